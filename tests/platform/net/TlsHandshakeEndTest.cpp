// A peer that ends the connection in the middle of the TLS handshake: the failure
// says what happened (the reset, the close) instead of a bare "TLS failure", on
// both of the program's own sockets.
#include <gtest/gtest.h>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <thread>

#include "platform/net/IrcTelnetLink.h"
#include "platform/net/Socket.h"
#include "support/LoopbackListener.h"

using namespace net;

namespace {

// Takes one connection, reads the client's first flight and ends the connection:
// with a reset (SO_LINGER of 0) or an ordinary close.
class THandshakeBreaker {
 public:
  explicit THandshakeBreaker(bool aReset) : FListener(1), FThread([this, aReset] { Serve(aReset); }) {}
  ~THandshakeBreaker() {
    FListener.Wake();
    FThread.join();
  }
  int Port() const { return FListener.Port(); }

 private:
  void Serve(bool aReset) {
    pollfd Wait[2] = {{FListener.Fd(), POLLIN, 0}, {FListener.WakeFd(), POLLIN, 0}};
    if (::poll(Wait, 2, 20000) <= 0 || (Wait[0].revents & POLLIN) == 0) return;
    const int Fd = ::accept(FListener.Fd(), nullptr, nullptr);
    if (Fd < 0) return;
    pollfd Read = {Fd, POLLIN, 0};
    char Hello[4096];
    if (::poll(&Read, 1, 20000) > 0) (void)!::read(Fd, Hello, sizeof(Hello));
    if (aReset) {
      const linger Now{1, 0};
      ::setsockopt(Fd, SOL_SOCKET, SO_LINGER, &Now, sizeof(Now));
    }
    ::close(Fd);
  }

  TLoopbackListener FListener;
  std::thread FThread;
};

struct TBreakCase {
  const char* Name;
  bool Reset;
  // What each socket's failure text names.
  const char* LinkSays;
  const char* SocketSays;
};

TEST(TlsHandshakeEndTest, AResetOrClosedConnectionIsNamedInTheFailure) {
  const QString ResetText = QString::fromLocal8Bit(std::strerror(ECONNRESET));
  const TBreakCase Cases[] = {
      {"reset", true, nullptr, nullptr},
      {"closed", false, "unexpected eof", "ended the TLS handshake"},
  };
  for (const TBreakCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    {
      THandshakeBreaker Peer(Case.Reset);
      TIrcTelnetLink Link;
      Link.Settings().UseTls = true;
      Link.Settings().ConnectTimeoutMs = 20000;
      const TNetResult Result = Link.Connect(QStringLiteral("127.0.0.1"), Peer.Port());
      EXPECT_EQ(Result.Error, TNetError::neTlsFailed) << Result.Message.toStdString();
      EXPECT_TRUE(Result.Message.contains(Case.LinkSays ? QString::fromLatin1(Case.LinkSays) : ResetText))
          << Result.Message.toStdString();
      EXPECT_FALSE(Result.Message.endsWith(QStringLiteral("TLS failure"))) << Result.Message.toStdString();
    }
    {
      THandshakeBreaker Peer(Case.Reset);
      TSocket Socket;
      Socket.Settings().ConnectTimeoutMs = 20000;
      ASSERT_TRUE(Socket.Connect(QStringLiteral("127.0.0.1"), Peer.Port()).Ok());
      const TNetResult Result = Socket.StartTls();
      EXPECT_FALSE(Result.Ok());
      EXPECT_TRUE(Result.Message.contains(Case.SocketSays ? QString::fromLatin1(Case.SocketSays) : ResetText))
          << Result.Message.toStdString();
      EXPECT_FALSE(Result.Message.endsWith(QStringLiteral("TLS failure"))) << Result.Message.toStdString();
    }
  }
}

}  // namespace
