#include <QBuffer>
#include <QDateTime>

#include "MailFixture.h"
#include "platform/net/NntpClient.h"
#include "support/NewsServer.h"
#include "support/ScriptedServer.h"

using namespace net;

namespace {

constexpr int kArticles = 300;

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
  const qint64 Created = QDateTime::currentSecsSinceEpoch() - 3600;
  Server.AddGroup("test.fresh", Created);
  ASSERT_TRUE(Server.Start()) << Server.Error().toStdString();
  QList<QByteArray> Articles;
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
  EXPECT_EQ(Client.Group("no.such.group", Group).Error, TNetError::neServerReply);
  EXPECT_EQ(Client.LastReplyCode(), 411);

  QList<TNntpGroup> Listed;
  ASSERT_TRUE(Client.List([&Listed](const TNntpGroup& aGroup) {
                      Listed.append(aGroup);
                      return true;
                    }).Ok());
  bool Found = false;
  for (const TNntpGroup& Each : Listed) Found = Found || (Each.Name == "test.local" && Each.High == kArticles && Each.Status == "y");
  EXPECT_TRUE(Found);
  // A sink that stops early leaves the connection in step.
  int Taken = 0;
  ASSERT_TRUE(Client.List([&Taken](const TNntpGroup&) { return ++Taken < 2; }).Ok());
  EXPECT_EQ(Taken, 2);

  QList<QByteArray> New;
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

  ASSERT_TRUE(Client.Group("test.local", Group).Ok());
  QByteArray Head;
  ASSERT_TRUE(Client.Head("<article7@test.invalid>", Head).Ok());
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
  ASSERT_EQ(Subjects.size(), 20);
  EXPECT_EQ(Subjects.first(), qMakePair(QByteArray("101"), QByteArray("Article 101")));
  EXPECT_EQ(Subjects.last(), qMakePair(QByteArray("120"), QByteArray("Article 120")));

  for (const QByteArray& Which : {QByteArray("<article42@test.invalid>"), QByteArray("42")}) {
    QByteArray Text;
    QBuffer Sink(&Text);
    Sink.open(QIODevice::WriteOnly);
    ASSERT_TRUE(Client.Article(Which, &Sink).Ok()) << Which.constData();
    EXPECT_TRUE(Text.contains("Message-ID: <article42@test.invalid>\r\n"));
    EXPECT_TRUE(Text.endsWith("\r\nBody of article 42\r\n.leading dot\r\n")) << Text.right(60).constData();
  }

  const QByteArray Posted = "From: Quill <quill@test.invalid>\nNewsgroups: test.local\nSubject: posted\n"
                            "Message-ID: <posted@test.invalid>\n\n.dotted first line\nsecond\n";
  const TNetResult Post = Client.Post(Posted);
  ASSERT_TRUE(Post.Ok()) << Post.Message.toStdString();
  EXPECT_EQ(Client.LastReplyCode(), 240);
  EXPECT_TRUE(Client.Quit().Ok());
}

TEST_F(NntpTest, ScriptedRefusalsAndLogIn) {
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
                      return Values.size() < 2;
                    }).Ok());
  EXPECT_EQ(Values, (QList<QByteArray>{"1=one", "2=two"}));
  const TNetResult Post = Client.Post("Subject: x\n\nbody\n");
  EXPECT_EQ(Post.Error, TNetError::neServerReply);
  EXPECT_EQ(Client.LastReplyCode(), 441);
  EXPECT_TRUE(Client.Quit().Ok());
  EXPECT_TRUE(Server.Finished());
  EXPECT_TRUE(Server.Received().contains("Subject: x\r\n\r\nbody\r\n.\r\n"));

  TScriptedServer Refusing("200 hi\r\n", {{"CAPABILITIES", "101 caps\r\nVERSION 2\r\nREADER\r\n.\r\n"},
                                          {"AUTHINFO USER reader", "481 no\r\n"}});
  TNntpClient Refused;
  Configure(Refused, Refusing.Port());
  Refused.Settings().User = QStringLiteral("reader");
  const TNetResult Result = Refused.Connect();
  EXPECT_EQ(Result.Error, TNetError::neLoginRefused);
  TNntpGroup Group;
  EXPECT_EQ(Refused.Group("a b\r\nPOST", Group).Error, TNetError::neBadArgument);
}
