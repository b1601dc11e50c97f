/*
 * Runs TSmtpClient against a helper server that checks log-ins and keeps messages, an SMTP sink
 * that dumps what it gets, and scripted servers with fixed replies. A test fills in the client's
 * settings, then calls Connect and, where the session gets that far, Send and Quit. Results are
 * judged from both ends: the client's error and reply code, and the bytes or commands the server
 * took in. The servers store messages on their own schedule, so the tests poll for them with a
 * limit rather than reading once.
 */
#include <QThread>

#include "MailFixture.h"
#include "platform/net/SmtpClient.h"
#include "support/MailServers.h"
#include "support/ScriptedServer.h"

using namespace net;

namespace {

// FRecorder is shared by the clients that Configure sets up in one test, so an empty record at the
// end speaks for all of them. A test that needs a record for one connection alone swaps in its own
// recorder after Configure.
class SmtpTest : public MailTest {
 protected:
  // Only fills in settings, so it must run before Connect. Callers change single settings
  // afterwards, such as a wrong password or a TLS mode; calling it again would overwrite Password,
  // Auth and Socket.
  void Configure(TSmtpClient& aClient, int aPort, TSmtpAuth aAuth = TSmtpAuth::saNone) {
    aClient.Settings().Host = QStringLiteral("localhost");
    aClient.Settings().Port = aPort;
    aClient.Settings().User = QStringLiteral("carol");
    aClient.Settings().Password = QStringLiteral("s3cret");
    aClient.Settings().Auth = aAuth;
    aClient.Settings().Socket = SocketSettings(FRecorder);
  }
  TCertificateRecorder FRecorder;
};

// The helper writes a message's envelope after its body: wait for it.
QList<QByteArray> WaitForEnvelope(const TSmtpHelperServer& aServer, int aNumber) {
  // 500 rounds of 10 ms give the server about five seconds. An empty envelope means "not written
  // yet"; if that never changes, the empty list returned makes the caller's comparison fail
  // instead of hanging.
  for (int Round = 0; Round < 500; ++Round) {
    const QList<QByteArray> Envelope = aServer.Envelope(aNumber);
    if (!Envelope.isEmpty()) return Envelope;
    QThread::msleep(10);
  }
  return {};
}

}  // namespace

TEST_F(SmtpTest, TheHelperReceivesExactlyTheBytesSentAfterEachLogIn) {
  TSmtpHelperServer Server(Folder(QStringLiteral("helper")));
  ASSERT_TRUE(Server.Start(QStringLiteral("carol"), QStringLiteral("s3cret"))) << Server.Error().toStdString();
  // Mixes the awkward cases: LF, CRLF and a lone CR as line ends, lines that start with one or two
  // dots, a line that is only a dot, and no line end at the close.
  const QByteArray Message = "From: carol@test.invalid\nTo: dan@test.invalid\nSubject: dots\n\n.starts with a dot\n"
                             "..two dots\n.\nmixed\r\nends\rhere";
  // Each kind of line end arrives as CRLF, and one is added after "here". The dots arrive
  // unchanged: SMTP has the sender double a leading dot and the receiver strip it, and without
  // that the lone "." would end the message before "mixed".
  const QByteArray OnTheWire = "From: carol@test.invalid\r\nTo: dan@test.invalid\r\nSubject: dots\r\n\r\n"
                               ".starts with a dot\r\n..two dots\r\n.\r\nmixed\r\nends\r\nhere\r\n";
  // Counts messages from 1 across the four sessions, because the same server runs through the
  // whole loop and numbers them in order of arrival.
  int Number = 0;
  for (const TSmtpAuth Auth :
       {TSmtpAuth::saDefault, TSmtpAuth::saSaslPlain, TSmtpAuth::saSaslLogin, TSmtpAuth::saSaslCramMd5}) {
    SCOPED_TRACE(static_cast<int>(Auth));
    TSmtpClient Client;
    Configure(Client, Server.Port(), Auth);
    const TNetResult Connected = Client.Connect();
    ASSERT_TRUE(Connected.Ok()) << Connected.Message.toStdString();
    const TNetResult Sent = Client.Send("carol@test.invalid", {"dan@test.invalid", "eve@test.invalid"}, Message);
    ASSERT_TRUE(Sent.Ok()) << Sent.Message.toStdString();
    EXPECT_TRUE(Client.Quit().Ok());
    ++Number;
    // The sender comes first, then the recipients in the order given. Waiting here also makes the
    // next check sound: the envelope is written after the body, so once it is there the body is
    // complete.
    EXPECT_EQ(WaitForEnvelope(Server, Number),
              (QList<QByteArray>{"carol@test.invalid", "dan@test.invalid", "eve@test.invalid"}));
    EXPECT_EQ(Server.Message(Number), OnTheWire);
  }
  TSmtpClient Wrong;
  Configure(Wrong, Server.Port(), TSmtpAuth::saSaslPlain);
  Wrong.Settings().Password = QStringLiteral("guessed");
  const TNetResult Refused = Wrong.Connect();
  EXPECT_EQ(Refused.Error, TNetError::neLoginRefused);
  // The failure text may be shown to a user, so it must carry neither the password nor the AUTH
  // command line that held it.
  EXPECT_FALSE(Refused.Message.contains(QStringLiteral("guessed")));
  EXPECT_FALSE(Refused.Message.contains(QStringLiteral("AUTH")));
}

TEST_F(SmtpTest, APlainSessionWithSmtpSink) {
  TSmtpSinkServer Server(Folder(QStringLiteral("sink")));
  ASSERT_TRUE(Server.Start()) << Server.Error().toStdString();
  TSmtpClient Client;
  Configure(Client, Server.Port());
  ASSERT_TRUE(Client.Connect().Ok());
  EXPECT_FALSE(Client.Extensions().isEmpty());
  const TNetResult Sent = Client.Send("a@test.invalid", {"b@test.invalid"}, "Subject: sink\n\nhello sink\n");
  ASSERT_TRUE(Sent.Ok()) << Sent.Message.toStdString();
  EXPECT_TRUE(Client.Quit().Ok());
  QList<QByteArray> Dumps;
  // Stops at the first dump, or after about five seconds without one; the size check below then
  // fails before Dumps[0] is touched.
  for (int Round = 0; Round < 500 && Dumps.isEmpty(); ++Round) {
    Dumps = Server.Dumps();
    if (Dumps.isEmpty()) QThread::msleep(10);
  }
  ASSERT_EQ(Dumps.size(), 1);
  EXPECT_TRUE(Dumps[0].contains("hello sink")) << Dumps[0].constData();
}

TEST_F(SmtpTest, ScriptedServersPinHeloFallbackRefusalsAndProgress) {
  // Each pair is a command expected from the client and the reply to it. The 502 to EHLO makes the
  // client fall back to HELO, which announces no extensions, hence the empty list after Connect.
  TScriptedServer Old("220 old server\r\n", {{"EHLO localhost", "502 what?\r\n"},
                                             {"HELO localhost", "250 old server\r\n"},
                                             {"MAIL FROM:<a@test.invalid>", "250 ok\r\n"},
                                             {"RCPT TO:<b@test.invalid>", "550 no such user\r\n"},
                                             {"RSET", "250 ok\r\n"},
                                             {"QUIT", "221 bye\r\n"}});
  TSmtpClient Client;
  Configure(Client, Old.Port());
  ASSERT_TRUE(Client.Connect().Ok());
  EXPECT_TRUE(Client.Extensions().isEmpty());
  // An address with a line break is refused before anything of it is sent.
  EXPECT_EQ(Client.Send("a@test.invalid\r\nRCPT TO:<x@y>", {"b@test.invalid"}, "x").Error, TNetError::neBadArgument);
  EXPECT_EQ(Client.Send("a@test.invalid", {"b@test.invalid\nDATA"}, "x").Error, TNetError::neBadArgument);
  // The first Send to reach the server, as the two above fail on their arguments. Its only
  // recipient is refused with 550, so the client sends RSET instead of DATA and the session stays
  // usable for Quit. The last reply code is then that of RSET, and the 550 survives only in the
  // message text.
  const TNetResult Refused = Client.Send("a@test.invalid", {"b@test.invalid"}, "x");
  EXPECT_EQ(Refused.Error, TNetError::neServerReply);
  EXPECT_EQ(Client.LastReplyCode(), 250);  // the RSET after the refusal
  EXPECT_TRUE(Refused.Message.contains(QStringLiteral("550")));
  EXPECT_TRUE(Client.Quit().Ok());
  EXPECT_TRUE(Old.Finished());
  EXPECT_FALSE(Old.Received().contains("x@y"));
  EXPECT_FALSE(Old.Received().contains("DATA"));

  // The last pair answers the lone dot that ends the data. There is no QUIT in this script, as
  // Sender never calls Quit.
  TScriptedServer Quick("220 ready\r\n", {{"EHLO localhost", "250-quick\r\n250 8BITMIME\r\n"},
                                          {"MAIL FROM:<a@test.invalid>", "250 ok\r\n"},
                                          {"RCPT TO:<b@test.invalid>", "250 ok\r\n"},
                                          {"DATA", "354 go\r\n"},
                                          {"\\.", "250 stored\r\n"}});
  TSmtpClient Sender;
  Configure(Sender, Quick.Port());
  Sender.Settings().ChunkSize = 100;
  QList<int> Steps;
  Sender.Progress() = [&Steps](qint64 aSent, qint64 aTotal) {
    Steps.append(static_cast<int>(aSent * 100 / aTotal));
    return true;
  };
  ASSERT_TRUE(Sender.Connect().Ok());
  QByteArray Message(1000, 'm');
  // Puts line ends at 99, 199 and so on up to 899, making ten lines of 100 bytes; the last has no
  // line end.
  for (int Line = 1; Line < 10; ++Line) Message[Line * 100 - 1] = '\n';
  ASSERT_TRUE(Sender.Send("a@test.invalid", {"b@test.invalid"}, Message).Ok());
  // One step for each chunk of 100 bytes, the first being 100 * 100 / 1000 = 10. The exact tens
  // show that progress counts the message's own bytes: with the added CRs counted, the first step
  // would be 101 * 100 / 1011 = 9.
  EXPECT_EQ(Steps, (QList<int>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
  EXPECT_TRUE(Quick.Finished());
}

TEST_F(SmtpTest, TlsRefusalTableForImplicitTlsAndStartTls) {
  for (const TLeaf& Leaf : kLeaves) {
    TSmtpHelperServer Server(Folder(QString::fromLatin1(Leaf.Name)));
    // Leaf.Identity is a pointer to a member of FCerts, so one table row picks the certificate
    // files to serve. It is set before Start so that the server comes up with it.
    Server.SetTls(FCerts.*Leaf.Identity);
    ASSERT_TRUE(Server.Start(QStringLiteral("carol"), QStringLiteral("s3cret"))) << Server.Error().toStdString();
    for (const int Mode : {mtImplicit, mtRequireStartTls}) {
      SCOPED_TRACE(Mode);
      TCertificateRecorder Recorder;
      TSmtpClient Client;
      // Implicit TLS starts with the handshake and has a port of its own; STARTTLS begins in clear
      // on the ordinary port. The verdict must be the same by either road.
      Configure(Client, Mode == mtImplicit ? Server.ImplicitTlsPort() : Server.Port(), TSmtpAuth::saDefault);
      Client.Settings().Socket = SocketSettings(Recorder);
      Client.Settings().Tls = Mode;
      ExpectVerdict(Leaf, Client.Connect(), Recorder);
    }
  }
  TCommandServer Old(FFolder.path());
  StartTls11Server(Old);
  TSmtpClient Client;
  Configure(Client, Old.Port());
  Client.Settings().Tls = mtImplicit;
  EXPECT_EQ(Client.Connect().Error, TNetError::neTlsFailed);
  // A server without STARTTLS is refused when TLS is required.
  TScriptedServer Plain("220 ready\r\n", {{"EHLO localhost", "250-plain\r\n250 AUTH PLAIN\r\n"}});
  TSmtpClient Strict;
  Configure(Strict, Plain.Port(), TSmtpAuth::saDefault);
  Strict.Settings().Tls = mtExplicitStartTls;
  EXPECT_EQ(Strict.Connect().Error, TNetError::neTlsUnavailable);
  EXPECT_FALSE(Plain.Received().contains("AUTH"));
  // Client and Strict both report to FRecorder, so an empty record shows that neither attempt got
  // as far as judging a certificate.
  EXPECT_TRUE(FRecorder.Seen().isEmpty());
}
