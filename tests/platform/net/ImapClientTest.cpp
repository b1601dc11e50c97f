/*
 * Drives the IMAP client through log-in, mailbox commands, pipelining, TLS refusals and oversized
 * replies. Dovecot servers show that it works with a real peer, while scripted servers fix the
 * exact bytes on the wire and the tags Q0001, Q0002 and so on. Tests call Configure first, then
 * change Tls or Socket where they need to, then Connect. The flood test also measures this
 * process's memory through /proc.
 */
#include <QDir>
#include <QFile>

#include "MailFixture.h"
#include "platform/net/ImapClient.h"
#include "support/MailServers.h"
#include "support/MemoryBudget.h"
#include "support/ScriptedServer.h"

using namespace net;

namespace {

// A password that must travel as a quoted string with escapes.
const QString kQuotedPassword = QStringLiteral("pa\"ss\\word");

// Certificates seen by clients that keep the default socket settings add up in FRecorder over one
// test.
class ImapTest : public MailTest {
 protected:
  // Leaves Tls alone, so a test sets the mode itself, and a client configured a second time keeps
  // its earlier mode. The default password has to match the one given to the server's user.
  void Configure(TImapClient& aClient, int aPort, TImapAuth aAuth, const QString& aPassword = kQuotedPassword) {
    aClient.Settings().Host = QStringLiteral("localhost");
    aClient.Settings().Port = aPort;
    aClient.Settings().User = QStringLiteral("bob");
    aClient.Settings().Password = aPassword;
    aClient.Settings().Auth = aAuth;
    aClient.Settings().Socket = SocketSettings(FRecorder);
  }
  TCertificateRecorder FRecorder;
};

}  // namespace

TEST_F(ImapTest, LogInsCapabilitiesAndExamineAgainstDovecot) {
  TDovecotServer Server(Folder(QStringLiteral("tls")));
  Server.AddUser(QStringLiteral("bob"), kQuotedPassword);
  Server.SetTls(FCerts.Good);
  for (int Index = 0; Index < 3; ++Index)
    Server.AddMessage(QStringLiteral("bob"), "Subject: " + QByteArray::number(Index) + "\r\n\r\nbody\r\n");
  ASSERT_TRUE(Server.Start()) << Server.Error().toStdString();

  // In clear: STARTTLS is offered; after it the capabilities are asked again.
  TImapClient Plain;
  Configure(Plain, Server.ImapPort(), TImapAuth::iaLogin);
  ASSERT_TRUE(Plain.Connect().Ok());
  EXPECT_TRUE(Plain.HasCapability("IMAP4rev1"));
  EXPECT_FALSE(Plain.HasCapability("STARTTLS"));  // after the log-in it is gone
  EXPECT_TRUE(Plain.Logout().Ok());

  TImapClient Client;
  Configure(Client, Server.ImapPort(), TImapAuth::iaLogin);
  Client.Settings().Tls = mtRequireStartTls;
  const TNetResult Connected = Client.Connect();
  ASSERT_TRUE(Connected.Ok()) << Connected.Message.toStdString();
  // Plain was configured with the same recorder, so this count covers both connections.
  EXPECT_EQ(FRecorder.Seen().size(), 1);
  EXPECT_TRUE(Client.HasCapability("IMAP4rev1"));
  EXPECT_FALSE(Client.HasCapability("STARTTLS"));

  TImapMailbox Inbox;
  ASSERT_TRUE(Client.Examine(QStringLiteral("INBOX"), Inbox).Ok());
  EXPECT_EQ(Inbox.Exists, 3);
  // Plain logged out without opening INBOX, so the three messages are still recent. UIDs in the
  // new mailbox run from 1 to 3, which makes UidNext 4.
  EXPECT_EQ(Inbox.Recent, 3);
  EXPECT_GT(Inbox.UidValidity, 0);
  EXPECT_EQ(Inbox.UidNext, 4);
  EXPECT_TRUE(Inbox.ReadOnly);
  EXPECT_TRUE(Inbox.Flags.contains("\\Seen"));
  // A mailbox name that needs modified UTF-7, and one that does not exist.
  TImapReply Reply;
  ASSERT_TRUE(Client.Execute(TImapCommand("CREATE").Mailbox(QStringLiteral("Entw\u00fcrfe & Co")), Reply).Ok());
  ASSERT_TRUE(Client.Execute(TImapCommand("LIST").String(QByteArray()).String(QByteArray("*")), Reply).Ok());
  bool Listed = false;
  // Values of a LIST response are attributes, delimiter and name, so index 2 is the name, still in
  // its wire form. The bits of U+00FC, cut into groups of six and padded, give APw, hence "&APw-";
  // a plain "&" is written "&-". value() yields an empty entry when a response is too short.
  for (const TImapResponse& Response : Reply.Untagged)
    Listed = Listed || (Response.Keyword == "LIST" && Response.Values.value(2).Text == "Entw&APw-rfe &- Co");
  EXPECT_TRUE(Listed);
  TImapMailbox Missing;
  // neServerReply is a refusal by the server and not a broken connection, so the Logout below
  // still has a session to end.
  EXPECT_EQ(Client.Examine(QStringLiteral("No \"such\" box"), Missing).Error, TNetError::neServerReply);
  EXPECT_TRUE(Client.Logout().Ok());
  EXPECT_FALSE(Client.Connected());

  for (const TImapAuth Auth : {TImapAuth::iaSaslPlain, TImapAuth::iaSaslLogin, TImapAuth::iaSaslCramMd5}) {
    SCOPED_TRACE(static_cast<int>(Auth));
    TImapClient Sasl;
    Configure(Sasl, Server.ImapsPort(), Auth);
    Sasl.Settings().Tls = mtImplicit;
    const TNetResult Result = Sasl.Connect();
    EXPECT_TRUE(Result.Ok()) << Result.Message.toStdString();
    EXPECT_TRUE(Sasl.Logout().Ok());
  }
  TImapClient Wrong;
  Configure(Wrong, Server.ImapsPort(), TImapAuth::iaLogin, QStringLiteral("not-it"));
  Wrong.Settings().Tls = mtImplicit;
  const TNetResult Refused = Wrong.Connect();
  EXPECT_EQ(Refused.Error, TNetError::neLoginRefused);
  // The refusal's text must not repeat the password that was tried.
  EXPECT_FALSE(Refused.Message.contains(QStringLiteral("not-it")));
}

// Each script step pairs a regular expression for the client's line with the bytes sent back,
// which is why braces and backslashes are escaped. The password is six bytes in UTF-8, since the
// a-umlaut takes two, hence the {6}. The mailbox a\b goes out as "a\\b", and matching those two
// backslashes takes four in the expression and eight in the source.
TEST_F(ImapTest, ScriptedServersPinTheWireForms) {
  // An 8-bit password goes as a literal, after the server's go-ahead; untagged
  // data may come at any time.
  TScriptedServer Server("* OK [CAPABILITY IMAP4rev1 AUTH=PLAIN] hi\r\n",
                         {{"Q0001 LOGIN \"bob\" \\{6\\}", "* 7 EXISTS\r\n+ go ahead\r\n"},
                          {"p\xc3\xa4ss!", "* CAPABILITY IMAP4rev1 IDLE MOVE\r\nQ0001 OK done\r\n"},
                          {"Q0002 SELECT \"a\\\\\\\\b\"", "Q0002 NO [NONEXISTENT] no\r\n"}});
  TImapClient Client;
  Configure(Client, Server.Port(), TImapAuth::iaLogin, QStringLiteral("p\u00e4ss!"));
  const TNetResult Connected = Client.Connect();
  ASSERT_TRUE(Connected.Ok()) << Connected.Message.toStdString();
  // MOVE appears only in the untagged CAPABILITY sent during the log-in, not in the greeting. The
  // script's next command is the SELECT, so the client must take over that list without asking
  // again.
  EXPECT_TRUE(Client.HasCapability("MOVE"));
  TImapMailbox State;
  EXPECT_EQ(Client.Select(QStringLiteral("a\\b"), State).Error, TNetError::neServerReply);
  EXPECT_TRUE(Server.Finished());

  // LOGINDISABLED keeps the password home; a malformed response ends the session.
  TScriptedServer Disabled("* OK [CAPABILITY IMAP4rev1 LOGINDISABLED] hi\r\n", {});
  // The script has no steps: the refusal has to follow from the greeting alone.
  TImapClient Careful;
  Configure(Careful, Disabled.Port(), TImapAuth::iaLogin);
  EXPECT_EQ(Careful.Connect().Error, TNetError::neLoginRefused);
  TScriptedServer Broken("* OK hi\r\n", {{"Q0001 CAPABILITY", "* CAPABILITY (unclosed\r\n"}});
  // A greeting without capabilities makes the client ask for them first. The answer's line ends
  // inside an open list, which the parser reports as an error, and the connection must not be used
  // after that.
  TImapClient Victim;
  Configure(Victim, Broken.Port(), TImapAuth::iaLogin);
  EXPECT_EQ(Victim.Connect().Error, TNetError::neTransfer);
  EXPECT_FALSE(Victim.Connected());
}

// Send writes a command and hands back its tag without waiting; Receive then takes the answers,
// oldest first. The PREAUTH greeting skips the log-in, so the first FETCH gets Q0001.
TEST_F(ImapTest, CommandsSentAheadAreAnsweredInTheirOrderAndDroppedByTheNextCommand) {
  TScriptedServer Server("* PREAUTH [CAPABILITY IMAP4rev1] hi\r\n",
                         {{"Q0001 FETCH 1 \\(UID\\)", "* 1 FETCH (UID 7)\r\nQ0001 OK done\r\n"},
                          {"Q0002 FETCH 2 \\(UID\\)", "* 2 FETCH (UID 9)\r\nQ0002 NO gone\r\n"},
                          {"Q0003 FETCH 3 \\(UID\\)", "* 3 FETCH (UID 11)\r\nQ0003 OK done\r\n"},
                          {"Q0004 NOOP", "Q0004 OK done\r\n"}});
  TImapClient Client;
  Configure(Client, Server.Port(), TImapAuth::iaLogin);
  ASSERT_TRUE(Client.Connect().Ok());
  QList<QByteArray> Tags(3);
  for (int Index = 0; Index < 3; ++Index)
    ASSERT_TRUE(Client.Send(TImapCommand("FETCH").Atom(QByteArray::number(Index + 1)).Atom("(UID)"), Tags[Index]).Ok());
  EXPECT_TRUE(Client.HasUnanswered());
  QByteArray Refused;
  // The script expects the later NOOP as Q0004, so these two refused commands must neither reach
  // the server nor use up a tag. A literal would have to wait for the server's go-ahead.
  EXPECT_EQ(Client.Send(TImapCommand("SELECT").Mailbox(QStringLiteral("INBOX")), Refused).Error, TNetError::neBadArgument);
  EXPECT_EQ(Client.Send(TImapCommand("APPEND").Literal("x"), Refused).Error, TNetError::neBadArgument);

  TImapReply Reply;
  EXPECT_EQ(Client.Receive(Tags[1], Reply).Error, TNetError::neBadArgument);  // not the oldest
  // The refused Receive must not have consumed anything: the oldest answer is still there.
  ASSERT_TRUE(Client.Receive(Tags[0], Reply).Ok());
  ASSERT_EQ(Reply.Untagged.size(), 1);
  EXPECT_EQ(Reply.Untagged[0].Number, 1);
  // A tagged NO still delivers the untagged data that came before it, and it counts as answered.
  EXPECT_EQ(Client.Receive(Tags[1], Reply).Error, TNetError::neServerReply);
  ASSERT_EQ(Reply.Untagged.size(), 1);
  EXPECT_EQ(Reply.Untagged[0].Number, 2);
  // Nobody takes the third answer: the next command reads past it.
  ASSERT_TRUE(Client.Execute(TImapCommand("NOOP"), Reply).Ok());
  // The FETCH data for message 3 belongs to Q0003 and must not leak into the reply to NOOP.
  EXPECT_TRUE(Reply.Untagged.isEmpty());
  EXPECT_FALSE(Client.HasUnanswered());
  EXPECT_TRUE(Client.Connected());
  EXPECT_TRUE(Server.Finished());
}

TEST_F(ImapTest, TlsRefusalTableForImplicitTlsAndStartTls) {
  for (const TLeaf& Leaf : kLeaves) {
    TDovecotServer Server(Folder(QString::fromLatin1(Leaf.Name)));
    Server.AddUser(QStringLiteral("bob"), kQuotedPassword);
    // Leaf.Identity is a pointer to member that picks this row's certificate from FCerts. It is
    // set before Start, so each row needs its own server.
    Server.SetTls(FCerts.*Leaf.Identity);
    ASSERT_TRUE(Server.Start()) << Server.Error().toStdString();
    for (const int Mode : {mtImplicit, mtExplicitStartTls}) {
      SCOPED_TRACE(Mode);
      TCertificateRecorder Recorder;
      TImapClient Client;
      Configure(Client, Mode == mtImplicit ? Server.ImapsPort() : Server.ImapPort(), TImapAuth::iaLogin);
      // Replaces the recorder that Configure has just set, so it must come after that call.
      // ExpectVerdict then sees only this connection, and FRecorder stays empty for the check at
      // the end of the test.
      Client.Settings().Socket = SocketSettings(Recorder);
      Client.Settings().Tls = Mode;
      ExpectVerdict(Leaf, Client.Connect(), Recorder);
    }
  }
  TCommandServer Old(FFolder.path());
  StartTls11Server(Old);
  TImapClient Client;
  Configure(Client, Old.Port(), TImapAuth::iaLogin);
  Client.Settings().Tls = mtImplicit;
  EXPECT_EQ(Client.Connect().Error, TNetError::neTlsFailed);
  // The connection has to fail before a certificate reaches the recorder.
  EXPECT_TRUE(FRecorder.Seen().isEmpty());
}

namespace {

// A field of this process's /proc status in bytes ("VmRSS", "VmHWM").
qint64 ProcStatusBytes(const char* aField) {
  // Returns -1 if the file cannot be opened or the field is absent.
  QFile Status(QStringLiteral("/proc/self/status"));
  if (!Status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& Line : Status.readAll().split('\n')) {
    if (!Line.startsWith(QByteArray(aField) + ':')) continue;
    // The kernel gives the value in kB: "VmRSS:   51200 kB" is cut after the colon, trimmed to
    // "51200 kB", and its first part times 1024 gives 52428800.
    return Line.mid(qstrlen(aField) + 1).trimmed().split(' ').value(0).toLongLong() * 1024;
  }
  return -1;
}

}  // namespace

TEST_F(ImapTest, AFloodOfUntaggedLinesFailsTheCommandWithinItsMemoryBudget) {
  ASSERT_TRUE(QDir().mkpath(Folder(QStringLiteral("flood"))));
  TCommandServer Flood(Folder(QStringLiteral("flood")));
  ASSERT_TRUE(Flood.Start(QStringLiteral("flood"), QStringLiteral("/usr/bin/python3"),
                          {QStringLiteral(QUILL_TEST_DATA_DIR "/scripts/imap_flood.py"), QStringLiteral("%PORT%")}))
      << Flood.Error().toStdString();
  TImapClient Client;
  Configure(Client, Flood.Port(), TImapAuth::iaLogin, QStringLiteral("secret"));
  ASSERT_TRUE(Client.Connect().Ok());
  TImapMailbox Inbox;
  ASSERT_TRUE(Client.Select(QStringLiteral("INBOX"), Inbox).Ok());

  // The peak resident size starts again from here ("5" resets it).
  {
    // QFile buffers the write, so the closing of the file at the end of this block is what surely
    // hands the reset to the kernel before the baseline is read.
    QFile Reset(QStringLiteral("/proc/self/clear_refs"));
    ASSERT_TRUE(Reset.open(QIODevice::WriteOnly) && Reset.write("5") == 1);
  }
  const qint64 Baseline = ProcStatusBytes("VmRSS");
  ASSERT_GT(Baseline, 0);
  TImapReply Reply;
  const TNetResult Flooded = Client.Execute(TImapCommand("FETCH").Atom("1:*").Atom("(FLAGS)"), Reply);
  EXPECT_FALSE(Flooded.Ok());
  EXPECT_TRUE(Flooded.Message.contains(QStringLiteral("larger than this client accepts")))
      << Flooded.Message.toStdString();
  // A command that fails this way hands over none of the lines it had collected.
  EXPECT_TRUE(Reply.Untagged.isEmpty());
  EXPECT_FALSE(Client.Connected());
  // VmHWM is the highest resident size since the reset, so its distance from the baseline is the
  // growth during the flood, even if the memory has been freed by now.
  const qint64 Peak = ProcStatusBytes("VmHWM");
  EXPECT_LT(Peak - Baseline, 100LL * 1024 * 1024 + kSanitizerMemorySlack) << "baseline " << Baseline << ", peak " << Peak;

  // The same client works again against a real server.
  TDovecotServer Server(Folder(QStringLiteral("after-flood")));
  Server.AddUser(QStringLiteral("bob"), QStringLiteral("secret"));
  Server.AddMessage(QStringLiteral("bob"), "Subject: after\r\n\r\nbody\r\n");
  ASSERT_TRUE(Server.Start()) << Server.Error().toStdString();
  // Reuses the client object whose session was cut off, so leftovers of the flood would show up in
  // the counts below.
  Configure(Client, Server.ImapPort(), TImapAuth::iaLogin, QStringLiteral("secret"));
  ASSERT_TRUE(Client.Connect().Ok());
  ASSERT_TRUE(Client.Select(QStringLiteral("INBOX"), Inbox).Ok());
  EXPECT_EQ(Inbox.Exists, 1);
  TImapReply Fetched;
  EXPECT_TRUE(Client.Execute(TImapCommand("FETCH").Atom("1").Atom("(FLAGS)"), Fetched).Ok());
  EXPECT_EQ(Fetched.Untagged.size(), 1);
}
