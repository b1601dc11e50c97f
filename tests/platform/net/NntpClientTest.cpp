/*
 * Drives the NNTP client against two kinds of server: a real INN for ordinary reading, posting and
 * STARTTLS, and scripted ones for replies that a real server would not give on demand. The tests
 * look at both ends, at what the client reports and, through the script or a tap on the wire, at
 * what it sent. Much of the checking is indirect: a command that succeeds after an aborted or
 * refused one shows that the connection did not lose its place among the replies.
 */
#include <QBuffer>
#include <QDateTime>

#include "MailFixture.h"
#include "platform/net/NntpClient.h"
#include "support/LoopbackTap.h"
#include "support/NewsServer.h"
#include "support/ScriptedServer.h"

using namespace net;

namespace {

constexpr int kArticles = 300;

// The number appears in the subject, the message id and the body, so each reply can be traced to
// one article. The last line starts with a dot because NNTP doubles such a dot on the wire and the
// reader has to take the extra one off again.
QByteArray Article(int aNumber) {
  return "Path: quill\nFrom: Poster <poster@test.invalid>\nNewsgroups: test.local\nSubject: Article " +
         QByteArray::number(aNumber) + "\nMessage-ID: <article" + QByteArray::number(aNumber) +
         "@test.invalid>\nDate: " + QDateTime::currentDateTimeUtc().toString(Qt::RFC2822Date).toLatin1() +
         "\n\nBody of article " + QByteArray::number(aNumber) + "\n.leading dot\n";
}

class NntpTest : public MailTest {
 protected:
  void Configure(TNntpClient& aClient, int aPort) {
    aClient.Settings().Host = QStringLiteral("127.0.0.1");
    aClient.Settings().Port = aPort;
    aClient.Settings().Socket = SocketSettings(FRecorder);
  }
  TCertificateRecorder FRecorder;
};

}  // namespace

TEST_F(NntpTest, ReaderJobsAgainstInn) {
  TInnServer Server(Folder(QStringLiteral("news")));
  // One hour back, so that the NEWGROUPS question below can start just before this moment and find
  // this group alone.
  const qint64 Created = QDateTime::currentSecsSinceEpoch() - 3600;
  Server.AddGroup("test.fresh", Created);
  ASSERT_TRUE(Server.Start()) << Server.Error().toStdString();
  QList<QByteArray> Articles;
  // Fed in rising order to a new server, which is why article number 42 is expected to be the one
  // with id article42.
  for (int Number = 1; Number <= kArticles; ++Number) Articles.append(Article(Number));
  ASSERT_TRUE(Server.Feed(Articles)) << Server.Error().toStdString();

  TNntpClient Client;
  Configure(Client, Server.Port());
  const TNetResult Connected = Client.Connect();
  ASSERT_TRUE(Connected.Ok()) << Connected.Message.toStdString();
  EXPECT_TRUE(Client.HasCapability("READER"));
  EXPECT_TRUE(Client.HasCapability("VERSION"));

  TNntpGroup Group;
  ASSERT_TRUE(Client.Group("test.local", Group).Ok());
  EXPECT_EQ(Group.Count, kArticles);
  EXPECT_EQ(Group.Low, 1);
  EXPECT_EQ(Group.High, kArticles);
  // 411 is the NNTP reply for an unknown group. It counts as a server reply and not as a broken
  // connection, so the client goes on being used below.
  EXPECT_EQ(Client.Group("no.such.group", Group).Error, TNetError::neServerReply);
  EXPECT_EQ(Client.LastReplyCode(), 411);

  QList<TNntpGroup> Listed;
  ASSERT_TRUE(Client.List([&Listed](const TNntpGroup& aGroup) {
                      Listed.append(aGroup);
                      return true;
                    }).Ok());
  bool Found = false;
  // The server may list groups of its own as well, so this looks for one matching entry and does
  // not compare the whole list. Status "y" means that posting is allowed.
  for (const TNntpGroup& Each : Listed) Found = Found || (Each.Name == "test.local" && Each.High == kArticles && Each.Status == "y");
  EXPECT_TRUE(Found);
  // A sink that stops early leaves the connection in step.
  int Taken = 0;
  // The sink returns true for the first group and false for the second, so it is called twice. The
  // rest of the list must still be read off the connection, or the NEWGROUPS below would take
  // leftover lines for its reply.
  ASSERT_TRUE(Client.List([&Taken](const TNntpGroup&) { return ++Taken < 2; }).Ok());
  EXPECT_EQ(Taken, 2);

  QList<QByteArray> New;
  // Starts 60 seconds before the group's creation time, so the group falls inside the range
  // without resting on an exact match of seconds.
  ASSERT_TRUE(Client.NewGroups(QDateTime::fromSecsSinceEpoch(Created - 60, Qt::UTC), [&New](const TNntpGroup& aGroup) {
                      New.append(aGroup.Name);
                      return true;
                    }).Ok());
  EXPECT_EQ(New, QList<QByteArray>{"test.fresh"});

  QList<QByteArray> Ids;
  const TNetResult Newest = Client.NewNews("test.local", QDateTime::currentDateTimeUtc().addDays(-1), Ids);
  ASSERT_TRUE(Newest.Ok()) << Newest.Message.toStdString();
  EXPECT_EQ(Ids.size(), kArticles);
  EXPECT_TRUE(Ids.contains("<article7@test.invalid>"));

  // The XHDR range and the plain number 42 below count within the selected group, so a group has
  // to be selected before them.
  ASSERT_TRUE(Client.Group("test.local", Group).Ok());
  QByteArray Head;
  ASSERT_TRUE(Client.Head("<article7@test.invalid>", Head).Ok());
  // For a request by message id a server may answer with 0 or with the article's number in the
  // current group; both are correct.
  EXPECT_TRUE(Client.LastReply().startsWith("0 <article7@test.invalid>") ||
              Client.LastReply().startsWith("7 <article7@test.invalid>"))
      << Client.LastReply().constData();
  EXPECT_TRUE(Head.contains("Subject: Article 7\r\n"));
  EXPECT_FALSE(Head.contains("Body of article"));

  QList<QPair<QByteArray, QByteArray>> Subjects;
  ASSERT_TRUE(Client.Xhdr("Subject", "101-120", [&Subjects](const QByteArray& aNumber, const QByteArray& aValue) {
                      Subjects.append({aNumber, aValue});
                      return true;
                    }).Ok());
  // Both ends of the range count: 101 to 120 is 20 articles.
  ASSERT_EQ(Subjects.size(), 20);
  EXPECT_EQ(Subjects.first(), qMakePair(QByteArray("101"), QByteArray("Article 101")));
  EXPECT_EQ(Subjects.last(), qMakePair(QByteArray("120"), QByteArray("Article 120")));

  // The same article by message id and by number; the text must be the same either way.
  for (const QByteArray& Which : {QByteArray("<article42@test.invalid>"), QByteArray("42")}) {
    QByteArray Text;
    QBuffer Sink(&Text);
    Sink.open(QIODevice::WriteOnly);
    ASSERT_TRUE(Client.Article(Which, &Sink).Ok()) << Which.constData();
    EXPECT_TRUE(Text.contains("Message-ID: <article42@test.invalid>\r\n"));
    // The articles were built with bare line feeds, yet they arrive with CR LF. The last line has
    // one dot, so the doubled dot of the wire was undone and the closing dot line was left out.
    EXPECT_TRUE(Text.endsWith("\r\nBody of article 42\r\n.leading dot\r\n")) << Text.right(60).constData();
  }

  // The body starts with a dotted line, which has to be doubled when sent, as a line with a single
  // dot would end the article.
  const QByteArray Posted = "From: Quill <quill@test.invalid>\nNewsgroups: test.local\nSubject: posted\n"
                            "Message-ID: <posted@test.invalid>\n\n.dotted first line\nsecond\n";
  const TNetResult Post = Client.Post(Posted);
  ASSERT_TRUE(Post.Ok()) << Post.Message.toStdString();
  EXPECT_EQ(Client.LastReplyCode(), 240);
  EXPECT_TRUE(Client.Quit().Ok());
}

TEST_F(NntpTest, ScriptedRefusalsAndLogIn) {
  // The steps stand in the order the client must take them. MODE-READER in the first list calls
  // for MODE READER, after which the capabilities are asked again, and once more after the log-in.
  // That last question gets a 500, which must not make Connect fail.
  TScriptedServer Server("201 read-only server\r\n",
                         {{"CAPABILITIES", "101 caps\r\nVERSION 2\r\nMODE-READER\r\n.\r\n"},
                          {"MODE READER", "201 reader, no posting\r\n"},
                          {"CAPABILITIES", "101 caps\r\nVERSION 2\r\nREADER\r\nAUTHINFO USER\r\n.\r\n"},
                          {"AUTHINFO USER reader", "381 password\r\n"},
                          {"AUTHINFO PASS hidden", "281 ok\r\n"},
                          {"CAPABILITIES", "500 what\r\n"},
                          {"XHDR Subject 1-", "221 Subject\r\n1 one\r\n2 two\r\n..3 dotted\r\n.\r\n"},
                          {"POST", "340 send it\r\n"},
                          {"\\.", "441 posting failed\r\n"},
                          {"QUIT", "205 bye\r\n"}});
  TNntpClient Client;
  Configure(Client, Server.Port());
  Client.Settings().User = QStringLiteral("reader");
  Client.Settings().Password = QStringLiteral("hidden");
  const TNetResult Connected = Client.Connect();
  ASSERT_TRUE(Connected.Ok()) << Connected.Message.toStdString();
  QList<QByteArray> Values;
  ASSERT_TRUE(Client.Xhdr("Subject", "1-", [&Values](const QByteArray& aNumber, const QByteArray& aValue) {
                      Values.append(aNumber + '=' + aValue);
                      // Stops after the second row. The third, "..3 dotted", must be read and
                      // dropped, or POST would find it in place of its 340.
                      return Values.size() < 2;
                    }).Ok());
  EXPECT_EQ(Values, (QList<QByteArray>{"1=one", "2=two"}));
  const TNetResult Post = Client.Post("Subject: x\n\nbody\n");
  EXPECT_EQ(Post.Error, TNetError::neServerReply);
  EXPECT_EQ(Client.LastReplyCode(), 441);
  EXPECT_TRUE(Client.Quit().Ok());
  EXPECT_TRUE(Server.Finished());
  // The line feeds given to Post went out as CR LF, followed by the closing dot line.
  EXPECT_TRUE(Server.Received().contains("Subject: x\r\n\r\nbody\r\n.\r\n"));

  // Offers READER at once, so no MODE READER comes between the capabilities and the log-in.
  TScriptedServer Refusing("200 hi\r\n", {{"CAPABILITIES", "101 caps\r\nVERSION 2\r\nREADER\r\n.\r\n"},
                                          {"AUTHINFO USER reader", "481 no\r\n"}});
  TNntpClient Refused;
  Configure(Refused, Refusing.Port());
  Refused.Settings().User = QStringLiteral("reader");
  const TNetResult Result = Refused.Connect();
  EXPECT_EQ(Result.Error, TNetError::neLoginRefused);
  TNntpGroup Group;
  // The line break in the name would put a second command on the wire. The argument itself is
  // reported as the error, even though the log-in before it has failed.
  EXPECT_EQ(Refused.Group("a b\r\nPOST", Group).Error, TNetError::neBadArgument);
}

// A server that offers STARTTLS gets it before the log-in: on the wire after the
// command there is nothing but TLS records, and the password never shows.
TEST_F(NntpTest, StartTlsAgainstInnKeepsTheLogInOffTheWire) {
  TInnServer Server(Folder(QStringLiteral("news")));
  Server.RequireLogin("reader", "n3ws-secret");
  Server.SetTls(FCerts.Good.CertFile, FCerts.Good.KeyFile);
  ASSERT_TRUE(Server.Start()) << Server.Error().toStdString();
  // The client connects to the tap's port and not to the server's, so the tap can keep what the
  // client sends.
  TLoopbackTap Tap(Server.Port());

  TNntpClient Client;
  Configure(Client, Tap.Port());
  Client.Settings().User = QStringLiteral("reader");
  Client.Settings().Password = QStringLiteral("n3ws-secret");
  const TNetResult Connected = Client.Connect();
  ASSERT_TRUE(Connected.Ok()) << Connected.Message.toStdString();
  EXPECT_TRUE(Client.Encrypted());
  // A server stops offering STARTTLS once TLS is on, so its absence shows that the capabilities
  // were asked again inside TLS and the list read in clear was dropped.
  EXPECT_FALSE(Client.HasCapability("STARTTLS"));
  TNntpGroup Group;
  // The server demands a log-in, so an accepted GROUP shows that the log-in did take place, though
  // it cannot be seen on the wire.
  ASSERT_TRUE(Client.Group("test.local", Group).Ok());
  EXPECT_TRUE(Client.Quit().Ok());

  const QByteArray Wire = Tap.FromClient();
  const qsizetype Asked = Wire.indexOf("STARTTLS\r\n");
  ASSERT_GE(Asked, 0) << Wire.left(200).toStdString();
  // In clear before it: only the capability questions.
  EXPECT_FALSE(Wire.left(Asked).contains("AUTHINFO"));
  // "STARTTLS" and its CR LF are 10 bytes, so this starts at the first byte the client sent after
  // the command.
  const QByteArray After = Wire.mid(Asked + 10);
  // Five bytes are the length of a TLS record header.
  ASSERT_GE(After.size(), 5);
  EXPECT_EQ(After.at(0), '\x16');  // a TLS handshake record
  EXPECT_FALSE(Wire.contains("n3ws-secret"));
  EXPECT_FALSE(Wire.contains("AUTHINFO"));
}

// A refused or failed STARTTLS after the offer ends the connection: the log-in is
// never sent in clear instead.
TEST_F(NntpTest, ARefusedStartTlsSendsNoLogIn) {
  const struct {
    const char* name;
    QByteArray answer;
    TNetError error;
  } rows[] = {
      {"refused", "580 cannot\r\n", TNetError::neTlsUnavailable},
      {"refused otherwise", "502 not now\r\n", TNetError::neTlsUnavailable},
      {"clear bytes after the go-ahead", "382 go\r\n200 posing as protected\r\n", TNetError::neTransfer},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // The script ends with STARTTLS and has no step for a log-in; the check on Received below
    // makes sure that none was tried.
    TScriptedServer Server("200 hi\r\n", {{"CAPABILITIES", "101 caps\r\nVERSION 2\r\nREADER\r\nSTARTTLS\r\n.\r\n"},
                                           {"STARTTLS", row.answer}});
    TNntpClient Client;
    Configure(Client, Server.Port());
    Client.Settings().User = QStringLiteral("reader");
    Client.Settings().Password = QStringLiteral("hidden");
    EXPECT_EQ(Client.Connect().Error, row.error);
    EXPECT_FALSE(Client.Connected());
    EXPECT_FALSE(Server.Received().contains("AUTHINFO"));
  }
  // Without a log-in a server whose offer fails (580) is still read, in clear.
  TScriptedServer Anonymous("200 hi\r\n", {{"CAPABILITIES", "101 caps\r\nVERSION 2\r\nREADER\r\nSTARTTLS\r\n.\r\n"},
                                            {"STARTTLS", "580 cannot\r\n"},
                                            {"GROUP test.local", "211 3 1 3 test.local\r\n"}});
  TNntpClient Reader;
  Configure(Reader, Anonymous.Port());
  ASSERT_TRUE(Reader.Connect().Ok());
  EXPECT_FALSE(Reader.Encrypted());
  TNntpGroup Group;
  EXPECT_TRUE(Reader.Group("test.local", Group).Ok());
  // The 211 reply gives count, lowest and highest number and then the name: here 3, 1 and 3.
  EXPECT_EQ(Group.Count, 3);
}

// STARTTLS judges the server as every mail client does.
TEST_F(NntpTest, StartTlsJudgesTheCertificateAsForMail) {
  for (const TLeaf& Leaf : kLeaves) {
    // inn.conf takes no space in its paths.
    TInnServer Server(Folder(QString::fromLatin1(Leaf.Name).replace(u' ', u'-')));
    // Leaf.Identity is a pointer to a member of FCerts, so each row of the table picks its own
    // certificate and key.
    Server.SetTls((FCerts.*Leaf.Identity).CertFile, (FCerts.*Leaf.Identity).KeyFile);
    ASSERT_TRUE(Server.Start()) << Server.Error().toStdString();
    // A new recorder for each leaf, so that ExpectVerdict sees this connection's certificate and
    // none from an earlier round.
    TCertificateRecorder Recorder;
    TNntpClient Client;
    Client.Settings().Host = QStringLiteral("localhost");
    Client.Settings().Port = Server.Port();
    Client.Settings().Socket = SocketSettings(Recorder);
    ExpectVerdict(Leaf, Client.Connect(), Recorder);
  }
}

// NNTPS: TLS from the first byte, before the greeting.
TEST_F(NntpTest, ImplicitTlsComesBeforeTheGreeting) {
  const QString Script = Folder(QStringLiteral("nntps.sh"));
  // Sends the greeting, reads one line, answers it as the capabilities question, then waits in a
  // second read so that the connection does not close under the client.
  ASSERT_TRUE(WriteTextFile(Script, "printf '200 hi\\r\\n'\nread l\nprintf '101 caps\\r\\nVERSION 2\\r\\nREADER\\r\\n.\\r\\n'\n"
                                    "read l\n"));
  TCommandServer Server(FFolder.path());
  // arg() fills in %1 and %2 and leaves %PORT% alone, as no digit follows its percent sign. socat
  // ends the TLS itself and joins the script's input and output to the decrypted stream, so the
  // script knows nothing of TLS.
  ASSERT_TRUE(Server.Start(QStringLiteral("nntps"), QStringLiteral("/usr/bin/socat"),
                           {QStringLiteral("OPENSSL-LISTEN:%PORT%,bind=127.0.0.1,reuseaddr,fork,verify=0,cert=%1,key=%2")
                                .arg(FCerts.Good.CertFile, FCerts.Good.KeyFile),
                            QStringLiteral("EXEC:/bin/sh ") + Script}))
      << Server.Error().toStdString();
  TCertificateRecorder Recorder;
  TNntpClient Client;
  Client.Settings().Host = QStringLiteral("localhost");
  Client.Settings().Port = Server.Port();
  Client.Settings().Socket = SocketSettings(Recorder);
  Client.Settings().ImplicitTls = true;
  const TNetResult Connected = Client.Connect();
  ASSERT_TRUE(Connected.Ok()) << Connected.Message.toStdString();
  EXPECT_TRUE(Client.Encrypted());
  // One connection means one handshake and so one call of the hook.
  EXPECT_EQ(Recorder.Seen().size(), 1);
  EXPECT_TRUE(Client.HasCapability("READER"));
}

TEST_F(NntpTest, PipelinedXhdrAnswersComeInTurnAndAnUnreadOneIsDropped) {
  // Four XHDR answers, the second of them a refusal, and then a GROUP that comes while one answer
  // is still unread.
  TScriptedServer Server("200 hi\r\n", {{"CAPABILITIES", "101 caps\r\nVERSION 2\r\nREADER\r\n.\r\n"},
                                        {"XHDR Subject 1-2", "221 Subject\r\n1 one\r\n2 two\r\n.\r\n"},
                                        {"XHDR From 1-2", "423 no articles\r\n"},
                                        {"XHDR Date 1-2", "221 Date\r\n1 d1\r\n2 d2\r\n.\r\n"},
                                        {"XHDR Subject 3-", "221 Subject\r\n3 three\r\n.\r\n"},
                                        {"GROUP test\\.local", "211 3 1 3 test.local\r\n"}});
  TNntpClient Client;
  Configure(Client, Server.Port());
  ASSERT_TRUE(Client.Connect().Ok());
  // All four commands go out before any answer is read; the answers carry no mark of their
  // command, so their order alone pairs them.
  for (const QByteArray& Field : {QByteArray("Subject"), QByteArray("From"), QByteArray("Date")})
    ASSERT_TRUE(Client.SendXhdr(Field, "1-2").Ok());
  ASSERT_TRUE(Client.SendXhdr("Subject", "3-").Ok());
  EXPECT_EQ(Client.PendingXhdr(), 4);
  QList<QByteArray> Values;
  const auto Each = [&Values](const QByteArray& aNumber, const QByteArray& aValue) {
    Values.append(aNumber + '=' + aValue);
    return true;
  };
  ASSERT_TRUE(Client.ReadXhdr(Each).Ok());
  // The 423 belongs to "From". It uses up one place in the queue and adds nothing to Values, and
  // the next read must get the "Date" answer.
  EXPECT_EQ(Client.ReadXhdr(Each).Error, TNetError::neServerReply);
  EXPECT_EQ(Client.LastReplyCode(), 423);
  ASSERT_TRUE(Client.ReadXhdr(Each).Ok());
  EXPECT_EQ(Values, (QList<QByteArray>{"1=one", "2=two", "1=d1", "2=d2"}));
  // The last answer is never read: the next command takes it off the line first.
  TNntpGroup Group;
  // The answer still waiting is the one with "3 three". If it stayed on the line, GROUP would take
  // its 221 for its own reply.
  ASSERT_TRUE(Client.Group("test.local", Group).Ok());
  EXPECT_EQ(Group.High, 3);
  EXPECT_EQ(Client.PendingXhdr(), 0);
  // With nothing sent there is nothing to wait for, so this fails at once instead of blocking on
  // the socket.
  EXPECT_EQ(Client.ReadXhdr(Each).Error, TNetError::neBadArgument);
  EXPECT_TRUE(Server.Finished());
}
