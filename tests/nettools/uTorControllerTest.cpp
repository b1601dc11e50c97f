// The controller against Debian's tor on loopback, kept off the network.
#include <gtest/gtest.h>

#include <signal.h>

#include <QFile>
#include <QFileInfo>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "nettools/uTorController.h"
#include "nettools/uTorPassword.h"
#include "support/TorPeer.h"

namespace {

// What the controller raised, from its worker thread.
struct TRecorder {
  std::mutex Lock;  // guards everything below
  std::condition_variable Changed;
  int Started = 0;
  QList<bool> Stopped;
  QList<bool> IPChanged;
  QList<TTorBootstrapStatus> Bootstrap;
  int Timeouts = 0;

  // The handlers capture this recorder by address, so it has to outlive the calls of the
  // controller it is attached to.
  void Attach(TTorController& aController) {
    aController.OnControllerStarted = [this] { Note([this] { ++Started; }); };
    aController.OnControllerStopped = [this](bool aResult) { Note([&] { Stopped << aResult; }); };
    aController.OnIPChanged = [this](bool aResult) { Note([&] { IPChanged << aResult; }); };
    aController.OnBootstrapNotification = [this](const TTorBootstrapStatus& aStatus) {
      Note([&] { Bootstrap << aStatus; });
    };
    aController.OnBootStrapTimeout = [this] { Note([this] { ++Timeouts; }); };
  }
  template <class TChange>
  void Note(TChange&& aChange) {
    // The change and the wake-up happen under the lock, so a waiter cannot miss an event between
    // testing its predicate and going to sleep.
    const std::lock_guard Guard(Lock);
    aChange();
    Changed.notify_all();
  }
  template <class TPredicate>
  bool WaitFor(TPredicate&& aDone, int aMs = 30000) {
    // The predicate runs with Lock held and reads the fields directly; taking Lock again inside it
    // would deadlock. An event that came before the call counts too, and after aMs the result is
    // whatever the predicate says then.
    std::unique_lock Guard(Lock);
    return Changed.wait_for(Guard, std::chrono::milliseconds(aMs), aDone);
  }
};

class TorControllerTest : public ::testing::Test {
 protected:
  // Leaves the controller configured but without its worker, so that a test can still change
  // FilePath, the torrc or PendingStartTor before it calls AfterCreation itself.
  void SetUp() override {
    ASSERT_TRUE(Peer.Error().isEmpty()) << Peer.Error().toStdString();
    Password = MakeTorControlPassword();
    Torrc = Peer.Folder() + QStringLiteral("/torrc");
    QFile File(Torrc);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    File.write(TorrcContent(Password));
    File.close();
    Controller.FilePath = TTorPeer::TorPath();
    Controller.TorrcPath = Torrc;
    Controller.Password = Password;
    Controller.ControlPort = Peer.ControlPort();
    Controller.ExtraArguments = Peer.Arguments();
    Events.Attach(Controller);
  }

  TTorPeer Peer;
  QString Password;
  QString Torrc;
  // Declared before Controller and therefore destroyed after it, because the controller's handlers
  // write into it.
  TRecorder Events;
  TTorController Controller;
};

TEST_F(TorControllerTest, StartsSubscribesReconfiguresAndStops) {
  EXPECT_FALSE(Controller.StartTor(0x43020000));  // no worker yet
  Controller.AfterCreation();
  ASSERT_EQ(Controller.Status(), TTorController::kStatusIdle);
  EXPECT_FALSE(Controller.ChangeTorIP());  // nothing to ask yet
  ASSERT_TRUE(Controller.StartTor(0x43020000));
  EXPECT_FALSE(Controller.StartTor(0x43020000));  // only while idle
  // The start and the first bootstrap status are separate events, so both are awaited before
  // either is looked at.
  ASSERT_TRUE(Events.WaitFor([&] { return Events.Started == 1 && !Events.Bootstrap.isEmpty(); }))
      << Controller.Warnings().toStdString();
  EXPECT_EQ(Controller.Status(), TTorController::kStatusReady);
  {
    // The worker can still append events while the test reads the lists.
    const std::lock_guard Guard(Events.Lock);
    // Offline, Tor stays at its start.
    EXPECT_EQ(Events.Bootstrap.first().Progress, 0);
    EXPECT_EQ(Events.Bootstrap.first().Severity, TTorStatusSeverity::tssNotice);
  }
  QStringList Log;
  ASSERT_TRUE(Controller.CopyLogEntries(Log));
  const QString Text = Log.join(u'\n');
  EXPECT_TRUE(Text.contains(QStringLiteral("> SETEVENTS NETWORK_LIVENESS STATUS_CLIENT STATUS_GENERAL WARN")))
      << Text.toStdString();
  EXPECT_FALSE(Text.contains(Password)) << "the password reached the log";

  // The proxy settings reach Tor.
  Controller.SetProxyScheme(2);
  Controller.SetProxyServer(QStringLiteral("127.0.0.1"));
  Controller.SetProxyPort(1080);
  ASSERT_TRUE(Controller.UpdateConfig());
  bool Reached = false;
  // The recorder has no event for applied settings, so Tor itself is asked, up to 100 times with
  // 50 ms between. An empty reply makes value(0) an empty array, which counts as a miss and not as
  // a crash. Scheme 2 shows up as Socks5Proxy.
  for (int Try = 0; Try < 100 && !Reached; ++Try) {
    Reached = Peer.Ask(Password.toUtf8(), "GETCONF Socks5Proxy").value(0) ==
              QStringLiteral("250 Socks5Proxy=127.0.0.1:1080");
    if (!Reached) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_TRUE(Reached);
  // A wrong password is refused by Tor.
  EXPECT_TRUE(Peer.Ask("wrong", "GETINFO version").isEmpty());

  // True only says that the request was taken; the outcome comes later through OnIPChanged.
  ASSERT_TRUE(Controller.ChangeTorIP());
  ASSERT_TRUE(Events.WaitFor([&] { return !Events.IPChanged.isEmpty(); }));
  {
    const std::lock_guard Guard(Events.Lock);
    EXPECT_TRUE(Events.IPChanged.first());
  }

  ASSERT_TRUE(Controller.ShutdownTor());
  ASSERT_TRUE(Events.WaitFor([&] { return !Events.Stopped.isEmpty(); }));
  {
    const std::lock_guard Guard(Events.Lock);
    // Exactly one stop, and a wanted one: the failed start further down reports false instead.
    EXPECT_EQ(Events.Stopped, QList<bool>{true});
  }
  EXPECT_EQ(Controller.Status(), TTorController::kStatusIdle);
  EXPECT_TRUE(Peer.Ask(Password.toUtf8(), "GETINFO version").isEmpty()) << "Tor still answers";
}

TEST_F(TorControllerTest, RestoresAnEditedTorrcBeforeStarting) {
  // Replaces the torrc of SetUp by one with another port and another hash. Both lines use keys
  // that the program writes itself, so nothing of them may be left as an extra line.
  QFile File(Torrc);
  ASSERT_TRUE(File.open(QIODevice::WriteOnly));
  File.write("ControlPort 9999\nHashedControlPassword 16:0123\n");
  File.close();
  // With this set, AfterCreation starts Tor by itself and no call of StartTor is needed.
  Controller.PendingStartTor = true;
  Controller.AfterCreation();
  ASSERT_TRUE(Events.WaitFor([&] { return Events.Started == 1; })) << Controller.Warnings().toStdString();
  ASSERT_TRUE(File.open(QIODevice::ReadOnly));
  EXPECT_EQ(File.readAll(), TorrcContent(Password));
}

TEST_F(TorControllerTest, ReportsAFailedStartAndATimeout) {
  // A program that ends at once never opens the control port.
  Controller.FilePath = QStringLiteral("/bin/false");
  Controller.AfterCreation();
  // StartTor succeeds although the program fails, since the failure is only known later and
  // arrives as a stop with false, without any start before it.
  ASSERT_TRUE(Controller.StartTor(0));
  ASSERT_TRUE(Events.WaitFor([&] { return !Events.Stopped.isEmpty(); }));
  {
    const std::lock_guard Guard(Events.Lock);
    EXPECT_EQ(Events.Stopped, QList<bool>{false});
    EXPECT_EQ(Events.Started, 0);
  }
  EXPECT_TRUE(Controller.HasWarnings());
  EXPECT_EQ(Controller.Status(), TTorController::kStatusIdle);

  // Offline Tor never reaches 100 %: the time-out comes.
  Controller.FilePath = TTorPeer::TorPath();
  Controller.BootstrapTimeoutMs = 1500;
  // The same controller is used again, which works only because the failed start brought it back
  // to idle.
  ASSERT_TRUE(Controller.StartTor(0x43020000));
  ASSERT_TRUE(Events.WaitFor([&] { return Events.Timeouts == 1; }));
}

TEST_F(TorControllerTest, EndsTorWithTheController) {
  // A controller on the heap, so that the test can destroy it while Tor runs and still ask the
  // port afterwards.
  auto Own = std::make_unique<TTorController>();
  Own->FilePath = TTorPeer::TorPath();
  Own->TorrcPath = Torrc;
  Own->Password = Password;
  Own->ControlPort = Peer.ControlPort();
  Own->ExtraArguments = Peer.Arguments();
  TRecorder Recorder;
  Recorder.Attach(*Own);
  Own->PendingStartTor = true;
  Own->AfterCreation();
  ASSERT_TRUE(Recorder.WaitFor([&] { return Recorder.Started == 1; }));
  // Tor must be gone when the destructor returns, as the next line asks it without waiting.
  Own.reset();
  EXPECT_TRUE(Peer.Ask(Password.toUtf8(), "GETINFO version").isEmpty());
}

TEST(TorController, NamesItsEventsAlphabetically) {
  const QList<QByteArray>& Names = TTorController::EventNames();
  ASSERT_EQ(Names.size(), 31);
  QList<QByteArray> Sorted = Names;
  std::sort(Sorted.begin(), Sorted.end());
  EXPECT_EQ(Sorted, Names);
  // 0x43020000 has the bits 17, 24, 25 and 30 set: four bits, four names, listed in the order of
  // the alphabet.
  EXPECT_EQ(TTorController::EventNamesOf(0x43020000),
            (QList<QByteArray>{"NETWORK_LIVENESS", "STATUS_CLIENT", "STATUS_GENERAL", "WARN"}));
}

}  // namespace
