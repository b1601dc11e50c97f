/*
 * Tests the POP3 client against Dovecot for log-ins, mailbox commands and TLS, and against
 * scripted servers for old or limited ones. The mailbox test is one long sequence on a single
 * mailbox, in which later counts depend on the deletion before them. The log-in tests check the
 * refusals as well as the successes, and that the password gets neither into clear text nor into
 * an error message.
 */
#include <QBuffer>
#include <thread>

#include "MailFixture.h"
#include "platform/net/LineReplies.h"
#include "platform/net/Pop3Client.h"
#include "support/MailServers.h"
#include "support/ScriptedServer.h"

using namespace net;

namespace {

// Holds the three cases of dots at a line's start: one dot with text, two dots with text, and a
// dot alone. On the wire each gets one more dot; without that, the lone one would end the message
// before "last line".
const QByteArray kDotted =
    "From: a@test.invalid\r\nSubject: dots\r\n\r\n.one leading dot\r\n..two\r\n.\r\nlast line\r\n";

QByteArray Numbered(int aNumber) {
  return "From: b@test.invalid\r\nSubject: number " + QByteArray::number(aNumber) + "\r\n\r\nbody\r\n";
}

class Pop3Test : public MailTest {
 protected:
  void Configure(TPop3Client& aClient, int aPort, TPop3Auth aAuth, const QString& aPassword = QStringLiteral("s3cret")) {
    aClient.Settings().Host = QStringLiteral("localhost");
    aClient.Settings().Port = aPort;
    aClient.Settings().User = QStringLiteral("alice");
    aClient.Settings().Password = aPassword;
    aClient.Settings().Auth = aAuth;
    aClient.Settings().Socket = SocketSettings(FRecorder);
  }
  TCertificateRecorder FRecorder;
};

}  // namespace

TEST_F(Pop3Test, EveryLogInAgainstDovecotAndTheMailboxJobs) {
  TDovecotServer Server(Folder(QStringLiteral("plain")));
  Server.AddUser(QStringLiteral("alice"), QStringLiteral("s3cret"));
  // The order of adding sets the message numbers, so kDotted is number 2 in the calls below.
  Server.AddMessage(QStringLiteral("alice"), Numbered(1));
  Server.AddMessage(QStringLiteral("alice"), kDotted);
  Server.AddMessage(QStringLiteral("alice"), Numbered(3));
  ASSERT_TRUE(Server.Start()) << Server.Error().toStdString();

  // The threads at the end take their log-in kind from this array by index, so its five entries
  // must match the size of Refused and the loop there.
  const TPop3Auth Kinds[] = {TPop3Auth::paUserPass, TPop3Auth::paApop, TPop3Auth::paSaslCramMd5,
                             TPop3Auth::paSaslLogin, TPop3Auth::paSaslPlain};
  for (const TPop3Auth Auth : Kinds) {
    SCOPED_TRACE(static_cast<int>(Auth));
    TPop3Client Right;
    Configure(Right, Server.Pop3Port(), Auth);
    const TNetResult LoggedIn = Right.Connect();
    ASSERT_TRUE(LoggedIn.Ok()) << LoggedIn.Message.toStdString();
    EXPECT_TRUE(Right.HasCapa());
    EXPECT_TRUE(Right.HasUidl());
    EXPECT_TRUE(Right.Quit().Ok());
  }

  TPop3Client Client;
  Configure(Client, Server.Pop3Port(), TPop3Auth::paUserPass);
  ASSERT_TRUE(Client.Connect().Ok());
  int Count = 0;
  qint64 Size = 0;
  ASSERT_TRUE(Client.Stat(Count, Size).Ok());
  EXPECT_EQ(Count, 3);
  // The size counts the messages as stored, with CR LF line ends and without the dots added for
  // sending.
  EXPECT_EQ(Size, Numbered(1).size() + kDotted.size() + Numbered(3).size());
  QList<QByteArray> Uids;
  ASSERT_TRUE(Client.Uidl(Uids).Ok());
  ASSERT_EQ(Uids.size(), 3);
  for (int Index = 0; Index < 3; ++Index) {
    int Number = 0;
    QByteArray Uid;
    EXPECT_TRUE(ParseUidlLine(Uids[Index], Number, Uid)) << Uids[Index].constData();
    // POP3 numbers messages from 1, the list from 0.
    EXPECT_EQ(Number, Index + 1);
  }
  QByteArray Message;
  QBuffer Sink(&Message);
  Sink.open(QIODevice::WriteOnly);
  ASSERT_TRUE(Client.Retrieve(2, &Sink).Ok());
  EXPECT_EQ(Message, kDotted);
  // There are three messages, so 9 is refused by the server. The connection stays usable after
  // that, unlike after the cut-off message below.
  EXPECT_EQ(Client.Retrieve(9, &Sink).Error, TNetError::neServerReply);
  // A message beyond the most the caller takes fails, and ends the connection
  // that the rest of it would still come down.
  QByteArray Cut;
  QBuffer Small(&Cut);
  Small.open(QIODevice::WriteOnly);
  // kDotted is far longer than the 8 bytes allowed here.
  const TNetResult TooLarge = Client.Retrieve(2, &Small, 8);
  EXPECT_EQ(TooLarge.Error, TNetError::neTransfer);
  EXPECT_TRUE(TooLarge.Message.contains(QStringLiteral("larger than 8 bytes"))) << TooLarge.Message.toStdString();
  EXPECT_FALSE(Client.Connected());
  ASSERT_TRUE(Client.Connect().Ok());
  // POP3 only marks a message as deleted; the server removes it at QUIT. That is why the count of
  // 2 is checked on a new connection.
  ASSERT_TRUE(Client.Delete(1).Ok());
  ASSERT_TRUE(Client.Quit().Ok());
  EXPECT_FALSE(Client.Connected());

  ASSERT_TRUE(Client.Connect().Ok());
  ASSERT_TRUE(Client.Stat(Count, Size).Ok());
  EXPECT_EQ(Count, 2);
  ASSERT_TRUE(Client.Quit().Ok());

  // Wrong passwords last and side by side: the server slows every log-in after a
  // failed one from the same address.
  std::vector<std::thread> Threads;
  // Each thread writes only its own element, and the results are read after the joins, so they
  // need no lock.
  TNetResult Refused[5];
  for (int Index = 0; Index < 5; ++Index) {
    // Index is captured by value because the loop goes on changing it while the threads run. The
    // rest is captured by reference and so must outlive the joins.
    Threads.emplace_back([&, Index] {
      TPop3Client Wrong;
      Configure(Wrong, Server.Pop3Port(), Kinds[Index], QStringLiteral("wrong-pass"));
      Refused[Index] = Wrong.Connect();
    });
  }
  for (std::thread& Thread : Threads) Thread.join();
  for (const TNetResult& Result : Refused) {
    EXPECT_EQ(Result.Error, TNetError::neLoginRefused) << Result.Message.toStdString();
    // No error text repeats what was sent to log in.
    EXPECT_FALSE(Result.Message.contains(QStringLiteral("wrong-pass")));
    EXPECT_FALSE(Result.Message.contains(QStringLiteral("PASS")));
  }
}

TEST_F(Pop3Test, AServerWithoutCapaOrUidlAndWithoutStls) {
  // UIDL is still tried although no capability list offered it, and its refusal must leave the
  // connection good for RETR. "..x" in that reply has to come out as ".x".
  TScriptedServer Server("+OK ancient server\r\n", {{"CAPA", "-ERR unknown command\r\n"},
                                                    {"USER alice", "+OK\r\n"},
                                                    {"PASS s3cret", "+OK logged in\r\n"},
                                                    {"STAT", "+OK 1 12\r\n"},
                                                    {"UIDL", "-ERR unknown command\r\n"},
                                                    {"RETR 1", "+OK\r\n..x\r\nbody\r\n.\r\n"},
                                                    {"QUIT", "+OK bye\r\n"}});
  TPop3Client Client;
  Configure(Client, Server.Port(), TPop3Auth::paUserPass);
  ASSERT_TRUE(Client.Connect().Ok());
  EXPECT_FALSE(Client.HasCapa());
  EXPECT_FALSE(Client.HasUidl());
  int Count = 0;
  qint64 Size = 0;
  ASSERT_TRUE(Client.Stat(Count, Size).Ok());
  EXPECT_EQ(Count, 1);
  QList<QByteArray> Uids;
  EXPECT_EQ(Client.Uidl(Uids).Error, TNetError::neServerReply);
  QByteArray Message;
  QBuffer Sink(&Message);
  Sink.open(QIODevice::WriteOnly);
  ASSERT_TRUE(Client.Retrieve(1, &Sink).Ok());
  EXPECT_EQ(Message, ".x\r\nbody\r\n");
  EXPECT_TRUE(Client.Quit().Ok());
  EXPECT_TRUE(Server.Finished());

  // No APOP time stamp in the greeting, and STLS required but refused.
  TScriptedServer NoApop("+OK plain\r\n", {{"CAPA", "+OK\r\nUSER\r\n.\r\n"}});
  TPop3Client Apop;
  Configure(Apop, NoApop.Port(), TPop3Auth::paApop);
  EXPECT_EQ(Apop.Connect().Error, TNetError::neLoginRefused);
  // The capability list lacks STLS, so the client has to give up before it sends the user name.
  TScriptedServer NoStls("+OK plain\r\n", {{"CAPA", "+OK\r\nUSER\r\n.\r\n"}});
  TPop3Client Stls;
  Configure(Stls, NoStls.Port(), TPop3Auth::paUserPass);
  Stls.Settings().Tls = mtExplicitStartTls;
  EXPECT_EQ(Stls.Connect().Error, TNetError::neTlsUnavailable);
  // Nothing of the log-in went out in clear.
  EXPECT_FALSE(NoStls.Received().contains("USER"));
}

TEST_F(Pop3Test, TlsRefusalTableForImplicitTlsAndStls) {
  for (const TLeaf& Leaf : kLeaves) {
    TDovecotServer Server(Folder(QString::fromLatin1(Leaf.Name)));
    Server.AddUser(QStringLiteral("alice"), QStringLiteral("s3cret"));
    Server.SetTls(FCerts.*Leaf.Identity);
    ASSERT_TRUE(Server.Start()) << Server.Error().toStdString();
    // The same server is tried on both ports, as the verdict must not depend on whether TLS starts
    // at once or after STLS.
    for (const int Mode : {mtImplicit, mtRequireStartTls}) {
      SCOPED_TRACE(Mode);
      // Made anew for each mode and set after Configure, which would otherwise leave the shared
      // FRecorder in place and mix up the connections.
      TCertificateRecorder Recorder;
      TPop3Client Client;
      Configure(Client, Mode == mtImplicit ? Server.Pop3sPort() : Server.Pop3Port(), TPop3Auth::paUserPass);
      Client.Settings().Socket = SocketSettings(Recorder);
      Client.Settings().Tls = Mode;
      ExpectVerdict(Leaf, Client.Connect(), Recorder);
    }
  }
  TCommandServer Old(FFolder.path());
  StartTls11Server(Old);
  TPop3Client Client;
  Configure(Client, Old.Port(), TPop3Auth::paUserPass);
  Client.Settings().Tls = mtImplicit;
  EXPECT_EQ(Client.Connect().Error, TNetError::neTlsFailed);
  // The handshake fails before a certificate is judged, so the hook that Configure set was not
  // called.
  EXPECT_TRUE(FRecorder.Seen().isEmpty());
}
