// Who listens on a loopback port, as the test servers' start reads it: a listener
// of the process or of one it started is its own, anybody else's is another's.
#include <gtest/gtest.h>

#include <unistd.h>

#include "support/ListeningPorts.h"
#include "support/LoopbackListener.h"
#include "support/LoopbackServer.h"
#include "support/TestChild.h"

TEST(ListeningPortsTest, AListenerIsTheProcessTreesOwnOrAnothersAndAFreedPortIsNobodys) {
  int Port = 0;
  {
    const TLoopbackListener Listener(1);
    ASSERT_GT(Listener.Port(), 0);
    Port = Listener.Port();
    EXPECT_TRUE(PortInUse(Port));
    QSet<quint64> Own;
    EXPECT_EQ(PortListener(Port, static_cast<int>(::getpid()), Own), TPortListener::Ours);
    EXPECT_EQ(Own, ListeningSockets(Port));
    EXPECT_EQ(Own.size(), 1);
    // A child of this process does not hold its parent's listener.
    TChildProcess Child;
    ASSERT_TRUE(Child.Start(QStringLiteral("/bin/sleep"), {QStringLiteral("30")}));
    QSet<quint64> ChildsOwn;
    EXPECT_EQ(PortListener(Port, Child.Pid(), ChildsOwn), TPortListener::Other);
    EXPECT_TRUE(ChildsOwn.isEmpty());
    Child.Kill();
    (void)Child.Wait(5000);
  }
  EXPECT_FALSE(PortInUse(Port));
  QSet<quint64> Own;
  EXPECT_EQ(PortListener(Port, static_cast<int>(::getpid()), Own), TPortListener::None);
  EXPECT_TRUE(ListeningSockets(Port).isEmpty());
}
