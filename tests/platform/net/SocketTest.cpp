/*
 * Tests TSocket by itself, below any mail protocol: the change from a clear connection to TLS,
 * reading by lines, time-outs, aborting from another thread, and addresses that cannot be reached.
 * Connect opens the connection in clear, and StartTls then does the handshake and has the
 * certificate judged through the hook in the socket's settings. One socket is connected again and
 * again in the second test, so a failure must leave it fit for a new Connect. The peers are
 * openssl's s_server, scripted servers and a bare IPv6 listener.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <thread>

#include "MailFixture.h"
#include "platform/net/Socket.h"
#include "support/ScriptedServer.h"

using namespace net;

using SocketTest = MailTest;

TEST_F(SocketTest, TheTlsRefusalTableOnTheSocketItself) {
  for (const TLeaf& Leaf : kLeaves) {
    TCommandServer Server(FFolder.path());
    const TServerIdentityFiles& Identity = FCerts.*Leaf.Identity;
    ASSERT_TRUE(Server.Start(QStringLiteral("s_server ") + QLatin1String(Leaf.Name), QStringLiteral("/usr/bin/openssl"),
                             {QStringLiteral("s_server"), QStringLiteral("-accept"), QStringLiteral("127.0.0.1:%PORT%"),
                              QStringLiteral("-cert"), Identity.CertFile, QStringLiteral("-key"), Identity.KeyFile,
                              // The issuers too, as the mail servers send them.
                              QStringLiteral("-cert_chain"), Identity.CertFile, QStringLiteral("-quiet")}))
        << Server.Error().toStdString();
    TCertificateRecorder Recorder;
    TSocket Socket;
    Socket.Settings() = SocketSettings(Recorder);
    // Must succeed for the bad certificates too, since nothing is encrypted or judged until
    // StartTls.
    ASSERT_TRUE(Socket.Connect(QStringLiteral("localhost"), Server.Port()).Ok());
    const TNetResult Secured = Socket.StartTls();
    ExpectVerdict(Leaf, Secured, Recorder);
    EXPECT_EQ(Socket.Encrypted(), Leaf.Accepted);
    // A refused certificate also ends the connection, so a caller that overlooks the error cannot
    // go on writing in clear.
    EXPECT_EQ(Socket.Connected(), Leaf.Accepted);
    if (Leaf.Accepted) {
      // s_server -quiet echoes nothing back; a write must go through.
      EXPECT_TRUE(Socket.Write("hello\n").Ok());
    }
  }
  TCommandServer Old(FFolder.path());
  StartTls11Server(Old);
  TCertificateRecorder Recorder;
  TSocket Socket;
  Socket.Settings() = SocketSettings(Recorder);
  ASSERT_TRUE(Socket.Connect(QStringLiteral("localhost"), Old.Port()).Ok());
  const TNetResult Refused = Socket.StartTls();
  EXPECT_EQ(Refused.Error, TNetError::neTlsFailed) << Refused.Message.toStdString();
  // The handshake breaks off over the protocol version, before a certificate reaches the hook.
  EXPECT_TRUE(Recorder.Seen().isEmpty());
}

TEST_F(SocketTest, LinesTimeOutsAbortsAndRefusals) {
  TCertificateRecorder Recorder;
  // Lines with either line end; one longer than allowed; the end of the stream.
  TScriptedServer Lines("one\r\ntwo\nthree is long\r\n", {});
  TSocket Socket;
  Socket.Settings() = SocketSettings(Recorder);
  ASSERT_TRUE(Socket.Connect(QStringLiteral("127.0.0.1"), Lines.Port()).Ok());
  QByteArray Line;
  ASSERT_TRUE(Socket.ReadLine(Line, 100).Ok());
  EXPECT_EQ(Line, "one");
  ASSERT_TRUE(Socket.ReadLine(Line, 100).Ok());
  EXPECT_EQ(Line, "two");
  // The third line has 13 bytes against a limit of 5. The socket reports a transfer error and
  // drops the connection rather than returning part of a line.
  EXPECT_EQ(Socket.ReadLine(Line, 5).Error, TNetError::neTransfer);
  EXPECT_FALSE(Socket.Connected());

  // A silent server: the read time-out, then an abort from another thread.
  TScriptedServer Silent("", {{"never", ""}});
  Socket.Settings().ReadTimeoutMs = 200;
  ASSERT_TRUE(Socket.Connect(QStringLiteral("127.0.0.1"), Silent.Port()).Ok());
  QElapsedTimer Clock;
  Clock.start();
  EXPECT_EQ(Socket.ReadLine(Line, 100).Error, TNetError::neReadTimeout);
  EXPECT_LT(Clock.elapsed(), 5000);
  TScriptedServer Silent2("", {{"never", ""}});
  // With a minute's time-out, a return within five seconds can only be the work of Abort, which
  // the other thread calls after 100 ms while ReadLine waits.
  Socket.Settings().ReadTimeoutMs = 60000;
  ASSERT_TRUE(Socket.Connect(QStringLiteral("127.0.0.1"), Silent2.Port()).Ok());
  std::thread Stopper([&Socket] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    Socket.Abort();
  });
  Clock.restart();
  EXPECT_EQ(Socket.ReadLine(Line, 100).Error, TNetError::neAborted);
  EXPECT_LT(Clock.elapsed(), 5000);
  // The thread holds Socket by reference, so it has to finish before the socket is used again;
  // destroying a std::thread that was not joined would end the program.
  Stopper.join();
  EXPECT_FALSE(Socket.Connected());

  // Nothing listens; no such host; no host at all.
  EXPECT_EQ(Socket.Connect(QStringLiteral("127.0.0.1"), PickFreePort()).Error, TNetError::neConnectFailed);
  // The ending .invalid is reserved and never resolves. A failed look-up and a refused connection
  // give the same error, while an empty host counts as a bad address.
  EXPECT_EQ(Socket.Connect(QStringLiteral("no-such-host.invalid"), 25).Error, TNetError::neConnectFailed);
  EXPECT_EQ(Socket.Connect(QString(), 25).Error, TNetError::neBadAddress);
  // Bytes in clear after the answer to STARTTLS are refused rather than taken as secured.
  TScriptedServer Early("220 go ahead\r\ninjected\r\n", {});
  ASSERT_TRUE(Socket.Connect(QStringLiteral("127.0.0.1"), Early.Port()).Ok());
  ASSERT_TRUE(Socket.ReadLine(Line, 100).Ok());
  bool Ended = false;
  // ReadLine takes only the first line, and the second may still be on its way. Filling until
  // something is buffered makes sure the clear bytes are there when StartTls looks; Ended stops
  // the loop if the server closes first.
  while (Socket.Buffered().isEmpty() && Socket.Fill(Ended).Ok() && !Ended) {
  }
  EXPECT_EQ(Socket.StartTls().Error, TNetError::neTransfer);
}

TEST(SocketIpv6, ConnectsToTheIpv6Loopback) {
  const int Listener = ::socket(AF_INET6, SOCK_STREAM | SOCK_CLOEXEC, 0);
  ASSERT_GE(Listener, 0);
  sockaddr_in6 Address{};
  Address.sin6_family = AF_INET6;
  Address.sin6_addr = in6addr_loopback;
  // The port is left at 0, so the system picks a free one, and getsockname reads it back after
  // listen.
  socklen_t Length = sizeof(Address);
  if (::bind(Listener, reinterpret_cast<sockaddr*>(&Address), sizeof(Address)) != 0) {
    ::close(Listener);
    GTEST_SKIP() << "this machine has no IPv6 loopback";
  }
  ASSERT_EQ(::listen(Listener, 2), 0);
  ASSERT_EQ(::getsockname(Listener, reinterpret_cast<sockaddr*>(&Address), &Length), 0);
  const int Port = ntohs(Address.sin6_port);
  // Both spellings must reach the same listener: the bare address and the bracketed form used in
  // URLs.
  for (const QString& Host : {QStringLiteral("::1"), QStringLiteral("[::1]")}) {
    TSocket Socket;
    ASSERT_TRUE(Socket.Connect(Host, Port).Ok()) << Host.toStdString();
    // Calling accept after Connect on one thread works because the system completes connections to
    // a listening socket by itself and queues them.
    const int Peer = ::accept(Listener, nullptr, nullptr);
    ASSERT_GE(Peer, 0);
    // Eight characters and the CRLF make 10 bytes; ReadLine strips the line end.
    ASSERT_EQ(::send(Peer, "over six\r\n", 10, 0), 10);
    QByteArray Line;
    EXPECT_TRUE(Socket.ReadLine(Line, 100).Ok());
    EXPECT_EQ(Line, "over six");
    ::close(Peer);
  }
  ::close(Listener);
}
