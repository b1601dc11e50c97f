// The four news tasks against inn2 on loopback, fetched by a fetch child thread of
// the service object and stored by its own newsgroups.db thread, with the real
// message model.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <mutex>

#include "FetchThreadSupport.h"
#include "NewsJobSupport.h"
#include "NewsPeerTest.h"
#include "TaskThreadSupport.h"
#include "editors/uArticleInfo.h"
#include "foundation/uNewsgroupList.h"
#include "foundation/uURI.h"
#include "mail/uArticle.h"
#include "mail/uArticleModel.h"
#include "news/uNNTPArticleResourceElement.h"
#include "news/uNNTPHeadersResourceElement.h"
#include "news/uNNTPListResourceElement.h"
#include "news/uNNTPPanelLink.h"
#include "news/uNNTPPostResourceElement.h"
#include "news/uNewsServerLogin.h"
#include "platform/win/Messages.h"
#include "resources/elements/uDownloadManagerChildThread.h"
#include "resources/elements/uOwnerInfo.h"
#include "storage/core/uMessageNumbers.h"
#include "service/manager/uNewsDatabaseCalls.h"

namespace {

// The news tab as owner of the tasks and as the receiver of their results; its
// coordinator thread records the notices.
class TNewsTabDouble final : public IResourceTabPanel, public INNTPPanel {
 public:
  explicit TNewsTabDouble(qint32 aPageID = 1) : FPageID(aPageID) {}
  win::HWND Handle() override { return Window.Handle(); }
  qint32 PageID() const override { return FPageID; }
  win::DWORD WorkerThreadID() const override { return Coordinator.ThreadID(); }
  void SetResponseText(const QString&) override {}

  bool SetNewsGroupList(const TNewsgroupList& aValue, const QString& aHost) override {
    const std::lock_guard Guard(Lock);
    Groups.clear();
    for (int I = 0; I < aValue.Count(); ++I) Groups.append(aValue[I]->Newsgroup());
    Host = aHost;
    return true;
  }
  qint32 HeaderOrder() override { return 0x01; }
  bool SetHeaderArray(const QString& aHost, const QString& aNewsgroup, qint32, const TNNTPHeaderInfoArray& aHeaders) override {
    const std::lock_guard Guard(Lock);
    Host = aHost;
    Newsgroup = aNewsgroup;
    HeaderCount = static_cast<int>(aHeaders.size());
    return true;
  }
  bool SetArticle(const TArticle& aArticle, const QString& aMessageID) override {
    const std::lock_guard Guard(Lock);
    Subject = aArticle.Subject();
    MessageID = aMessageID;
    return true;
  }

  TWindowRecorder Window;
  TMessageSink Coordinator;
  std::mutex Lock;  // guards the fields below
  QStringList Groups;
  QString Host;
  QString Newsgroup;
  QString Subject;
  QString MessageID;
  int HeaderCount = 0;

 private:
  const qint32 FPageID;
};

class NewsTasksTest : public NewsPeerTest {
 protected:
  void SetUp() override {
    StartManager();
    FThread = std::make_unique<TDownloadManagerChildThread>(FetchThreadOwner(FManager), &FLink, 1);
    FThread->Start();
  }
  void TearDown() override {
    FThread.reset();
    FElements.clear();
    NewsPeerTest::TearDown();
  }

  template <class Kind>
  Kind& NewTask(const QString& aAddress, qint32 aOwnerType = OWNER_TYPE_NEWSPANEL) {
    auto Task = std::make_unique<Kind>(static_cast<quint32>(FElements.size() + 1), FManager);
    Task->SetURI(aAddress);
    Kind& Result = *Task;
    FElements.push_back(std::move(Task));
    EXPECT_TRUE(Result.AddTabContentsPanel(&FTab, aOwnerType));
    return Result;
  }

  quint8 Fetch(TResourceElement& aTask) {
    EXPECT_TRUE(aTask.CheckIdleStatus());
    aTask.SetDownloaderThread(FThread.get());
    FThread->AddResource(&aTask);
    EXPECT_TRUE(AwaitFetched(aTask, *FThread, 60000)) << "status " << int(aTask.Status());
    return aTask.Status();
  }

  // The stored list of the server, as the list task merges it.
  int StoreServer() {
    TURI Server;
    Server.SetURI(Address());
    return NewsDatabaseCalls(FManager)->NNTP_StoreServer(Server);
  }

  TFetchLinkDouble FLink;
  TNewsTabDouble FTab;
  std::vector<std::unique_ptr<TResourceElement>> FElements;
  std::unique_ptr<TDownloadManagerChildThread> FThread;
};

TEST(NewsTaskAddress, SegmentsAndNumbers) {
  EnsureGlobalLists();
  struct TCase {
    const char* Address;
    bool UseMsgID;
    QString NewsGroup;
    QString MessageID;
    qint64 Number;
  };
  const TCase Cases[] = {
      {"nntp://news.example/comp.lang.c", true, QStringLiteral("comp.lang.c"), QStringLiteral("comp.lang.c"), 0},
      {"nntp://news.example/comp.lang.c/12x", false, QStringLiteral("comp.lang.c"), QString(), 0},
      {"nntp://news.example/comp.lang.c/-7", false, QStringLiteral("comp.lang.c"), QString(), -7},
      {"nntp://news.example/comp.lang.c/42", false, QStringLiteral("comp.lang.c"), QString(), 42},
      {"nntp://news.example/comp.lang.c/%3Cid@x%3E", true, QStringLiteral("comp.lang.c"), QStringLiteral("<id@x>"), 0},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Address);
    TNNTPArticleResourceElement Task(1, nullptr);
    Task.SetURI(QString::fromLatin1(Case.Address));
    Task.SetUseMsgID(Case.UseMsgID);
    EXPECT_EQ(Task.GetNewsGroup(), Case.NewsGroup);
    EXPECT_EQ(Task.MessageID(), Case.MessageID);
    EXPECT_EQ(Task.MessageNumber(), Case.Number);
  }
  EXPECT_EQ(NewsAddressWithoutUserInfo(QStringLiteral("nntp://user:secret@news.example:119/a.b")),
            QStringLiteral("nntp://news.example:119/a.b"));
  EXPECT_EQ(NewsAddressWithoutUserInfo(QStringLiteral("nntp://news.example/a@b")), QStringLiteral("nntp://news.example/a@b"));
  // The information text of every news kind shows neither the log-in nor its password.
  TNNTPListResourceElement List(1, nullptr);
  TNNTPHeadersResourceElement Headers(2, nullptr);
  TNNTPArticleResourceElement Article(3, nullptr);
  TNNTPPostResourceElement Post(4, nullptr);
  for (TNNTPResourceElement* Task : std::initializer_list<TNNTPResourceElement*>{&List, &Headers, &Article, &Post}) {
    Task->SetURI(QStringLiteral("nntp://reader-name:s3cret@news.example:119/comp.lang.c/%3Cid@x%3E"));
    const QString Info = Task->GetInfoString();
    SCOPED_TRACE(Info.toStdString());
    EXPECT_FALSE(Info.contains(QStringLiteral("reader-name")));
    EXPECT_FALSE(Info.contains(QStringLiteral("s3cret")));
    EXPECT_TRUE(Info.contains(QStringLiteral("news.example")));
  }
}

// What the user types for a server goes into its one record; each step reads the
// record back.
TEST_F(NewsTasksTest, ALogInIsKeptInTheServerRecord) {
  struct TStep {
    const char* What;
    QString Address;
    QString Username;
    QString Password;
    bool Stored;
    int Records;
    QString RecordUser;
    QString RecordPassword;
    int RecordPort;
  };
  const QString Pass = QStringLiteral("p%41ss:w@rd");
  const TStep Steps[] = {
      {"a new server", QStringLiteral("nntp://news.test.invalid:1119/"), QStringLiteral("ann"), Pass, true, 1,
       QStringLiteral("ann"), Pass, 1119},
      {"no user typed leaves it", QStringLiteral("nntp://news.test.invalid/"), QString(), QStringLiteral("x"), true, 1,
       QStringLiteral("ann"), Pass, 1119},
      {"a user part of the address is no log-in", QStringLiteral("nntp://eve:evil@NEWS.test.invalid/"),
       QStringLiteral("bob"), QString(), true, 1, QStringLiteral("bob"), QString(), 1119},
      {"another port replaces the stored one", QStringLiteral("nntp://news.test.invalid:563/a.b"),
       QStringLiteral("bob"), QStringLiteral("pw"), true, 1, QStringLiteral("bob"), QStringLiteral("pw"), 563},
      {"no host", QStringLiteral("nntp:///a.b"), QStringLiteral("bob"), QStringLiteral("pw"), false, 1,
       QStringLiteral("bob"), QStringLiteral("pw"), 563},
  };
  for (const TStep& Step : Steps) {
    SCOPED_TRACE(Step.What);
    EXPECT_EQ(StoreServerLogin(*NewsDatabaseCalls(FManager), Step.Address, Step.Username, Step.Password), Step.Stored);
    TNNTPServerInfoArray Servers;
    ASSERT_TRUE(NewsDatabaseCalls(FManager)->NNTP_GetServers(Servers));
    ASSERT_EQ(Servers.size(), Step.Records);
    EXPECT_EQ(Servers[0].host, QStringLiteral("news.test.invalid"));
    EXPECT_EQ(Servers[0].username, Step.RecordUser);
    EXPECT_EQ(Servers[0].password, Step.RecordPassword);
    EXPECT_EQ(Servers[0].port, Step.RecordPort);
  }
}

TEST_F(NewsTasksTest, GroupListIsMergedAndAChangedStoredDateFailsTheMerge) {
  ASSERT_GT(StoreServer(), 0);
  auto& List = NewTask<TNNTPListResourceElement>(Address());
  // A composer owner hears nothing of a news task.
  TNewsTabDouble Composer(2);
  ASSERT_TRUE(List.AddTabContentsPanel(&Composer, OWNER_TYPE_EDITORPANEL));
  ASSERT_EQ(Fetch(List), RES_STATUS_OK) << List.ResponseText.toStdString();
  ASSERT_TRUE(FTab.Coordinator.AwaitCount(1));
  EXPECT_EQ(FTab.Coordinator.Received()[0], (TPostedMessage{NNTP_LIST_DONE_MSG, static_cast<win::WPARAM>(List.ID()), 0}));
  ASSERT_TRUE(List.CopyToPanel(&FTab));
  {
    const std::lock_guard Guard(FTab.Lock);
    EXPECT_TRUE(FTab.Groups.contains(QStringLiteral("test.alpha")));
    EXPECT_TRUE(FTab.Groups.contains(QStringLiteral("test.beta")));
    EXPECT_EQ(FTab.Host, QStringLiteral("127.0.0.1"));
  }
  EXPECT_TRUE(List.GetInfoString().contains(QStringLiteral(", ListCount:")));
  EXPECT_TRUE(Composer.Coordinator.Received().empty());

  // A second download that still holds the date before the first one merged.
  auto& Stale = NewTask<TNNTPListResourceElement>(Address());
  Stale.SetListDate(0);
  EXPECT_EQ(Fetch(Stale), RES_STATUS_PROCESSING_ERROR);
  EXPECT_FALSE(Stale.HasContents);
  ASSERT_TRUE(FTab.Coordinator.AwaitCount(2));
  EXPECT_EQ(FTab.Coordinator.Received()[1], (TPostedMessage{NNTP_LIST_DONE_MSG, static_cast<win::WPARAM>(Stale.ID()), 0}));
}

TEST_F(NewsTasksTest, HeadersComeWithProgressAndAStoppedTaskPostsNoLastNotice) {
  const int Server = StoreServer();
  TNewsgroupList List;
  List.AddInfoItem(QStringLiteral("test.alpha"), kAlphaArticles, 1);
  ASSERT_TRUE(NewsDatabaseCalls(FManager)->NNTP_UpdateServerDate(QStringLiteral("127.0.0.1"), 0, List));
  const int Group = NewsDatabaseCalls(FManager)->NNTP_GetNewsgroupID(Server, QStringLiteral("test.alpha"));
  ASSERT_GT(Group, 0);

  auto& Headers = NewTask<TNNTPHeadersResourceElement>(Address(QStringLiteral("test.alpha")));
  Headers.SetNewsgroupID(Group);
  ASSERT_EQ(Fetch(Headers), RES_STATUS_OK) << Headers.ResponseText.toStdString();
  ASSERT_TRUE(WaitFor([&] {
    const auto Received = FTab.Coordinator.Received();
    return !Received.empty() && Received.back().LParam == TNNTPHeadersResourceElement::kLastNotice;
  }));
  const auto Received = FTab.Coordinator.Received();
  ASSERT_GE(Received.size(), 2u);
  for (std::size_t I = 0; I + 1 < Received.size(); ++I) {
    EXPECT_EQ(Received[I].Msg, NNTP_HEADERS_AVAILABLE_MSG);
    EXPECT_GE(Received[I].LParam, 25);
    EXPECT_LE(Received[I].LParam, 100);
  }
  ASSERT_TRUE(Headers.CopyToPanel(&FTab));
  {
    const std::lock_guard Guard(FTab.Lock);
    EXPECT_EQ(FTab.HeaderCount, kAlphaArticles);
    EXPECT_EQ(FTab.Newsgroup, QStringLiteral("test.alpha"));
  }

  // A stopped task tells nothing any more and hands nothing over.
  auto& Stopped = NewTask<TNNTPHeadersResourceElement>(Address(QStringLiteral("test.beta")));
  Stopped.StopThreadUsage(true);
  Stopped.OwnerSetCompleted();
  Stopped.SendHeadersAvailable(50);
  EXPECT_FALSE(Stopped.CopyToPanel(&FTab));
  EXPECT_EQ(FTab.Coordinator.Received().size(), Received.size());
}

TEST_F(NewsTasksTest, AnArticleIsStoredReadAndHandedToTheTab) {
  const int Server = StoreServer();
  TNewsgroupList List;
  List.AddInfoItem(QStringLiteral("test.beta"), kBetaArticles, 1);
  ASSERT_TRUE(NewsDatabaseCalls(FManager)->NNTP_UpdateServerDate(QStringLiteral("127.0.0.1"), 0, List));
  const int Group = NewsDatabaseCalls(FManager)->NNTP_GetNewsgroupID(Server, QStringLiteral("test.beta"));
  // An article is stored into the row of its header.
  auto& Headers = NewTask<TNNTPHeadersResourceElement>(Address(QStringLiteral("test.beta")));
  Headers.SetNewsgroupID(Group);
  ASSERT_EQ(Fetch(Headers), RES_STATUS_OK) << Headers.ResponseText.toStdString();
  ASSERT_TRUE(WaitFor([&] {
    const auto Received = FTab.Coordinator.Received();
    return !Received.empty() && Received.back().LParam == TNNTPHeadersResourceElement::kLastNotice;
  }));
  const std::size_t Before = FTab.Coordinator.Received().size();

  auto& Article = NewTask<TNNTPArticleResourceElement>(Address(QStringLiteral("test.beta/%3C7@test.beta.invalid%3E")));
  Article.SetNewsgroupID(Group);
  ASSERT_EQ(Fetch(Article), RES_STATUS_OK) << Article.ResponseText.toStdString();
  ASSERT_TRUE(FTab.Coordinator.AwaitCount(Before + 1));
  EXPECT_EQ(FTab.Coordinator.Received()[Before], (TPostedMessage{NNTP_ARTICLE_DONE_MSG, static_cast<win::WPARAM>(Article.ID()), 0}));
  ASSERT_TRUE(Article.CopyToPanel(&FTab));
  {
    const std::lock_guard Guard(FTab.Lock);
    EXPECT_EQ(FTab.Subject, QStringLiteral("test.beta article 7"));
  }
  TArticle Stored;
  ASSERT_TRUE(NewsDatabaseCalls(FManager)->NNTP_GetArticle(Group, Article.MessageID(), Stored));
  EXPECT_EQ(Stored.Subject(), QStringLiteral("test.beta article 7"));
  TNNTPHeaderInfo Header;
  ASSERT_TRUE(NewsDatabaseCalls(FManager)->NNTP_GetHeader(QStringLiteral("127.0.0.1"), QStringLiteral("test.beta"),
                                                          Article.MessageID(), Header));
  EXPECT_NE(Header.Flags & 0x20, 0) << "stored as read";
  EXPECT_TRUE(Article.GetInfoString().contains(QStringLiteral(", NewsGroup:test.beta, MessageID:")));

  // Copies are re-read articles of their own.
  TArticle Copy;
  ASSERT_TRUE(Article.CopyToArticle(Copy));
  EXPECT_EQ(Copy.Subject(), QStringLiteral("test.beta article 7"));
}

TEST_F(NewsTasksTest, PostsFileTheirArticleInSentFromATemplateOrADraft) {
  ASSERT_GT(StoreServer(), 0);
  TNewsgroupList List;
  List.AddInfoItem(QStringLiteral("test.alpha"), 1500, 1);
  ASSERT_TRUE(NewsDatabaseCalls(FManager)->NNTP_UpdateServerDate(QStringLiteral("127.0.0.1"), 0, List));
  const int Sent = NewsDatabaseCalls(FManager)->NNTP_GetFolderID(2);
  const int Drafts = NewsDatabaseCalls(FManager)->NNTP_GetFolderID(3);
  const int Templates = NewsDatabaseCalls(FManager)->NNTP_GetFolderID(4);
  ASSERT_GT(Sent, 0);
  ASSERT_GT(Drafts, 0);
  ASSERT_GT(Templates, 0);
  const auto LocalIDs = [&](int aFolder) {
    TNNTPHeaderInfoArray Headers;
    EXPECT_TRUE(NewsDatabaseCalls(FManager)->NNTP_GetLocalArtHeaders(aFolder, 0x01, Headers));
    QList<int> IDs;
    for (const TNNTPHeaderInfo& Header : Headers) IDs.append(Header.ID);
    return IDs;
  };
  const auto StoreLocal = [&](int aFolder, const QString& aSubject) {
    TArticle Local;
    Local.EditMessage().Subject = aSubject;
    Local.EditMessage().Body = QStringLiteral("local");
    EXPECT_TRUE(NewsDatabaseCalls(FManager)->NNTP_InsertLocalArticle(Local, aFolder, 0, 0, QString()));
    return LocalIDs(aFolder).value(0);
  };
  const int Template = StoreLocal(Templates, QStringLiteral("template"));
  const int Draft = StoreLocal(Drafts, QStringLiteral("draft"));
  ASSERT_GT(Template, 0);
  ASSERT_GT(Draft, 0);

  struct TCase {
    const char* Name;
    int LocalID;
    int TemplatesAfter;
    int DraftsAfter;
  };
  const TCase Cases[] = {{"from a template", Template, 1, 1}, {"from a draft", Draft, 1, 0}};
  int SentCount = 0;
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TArticleInfo Info;
    Info.ID = Case.LocalID;
    Info.SignatureID = 0;
    Info.Newsgroups = QStringLiteral("test.alpha");
    Info.FromName = QStringLiteral("Poster");
    Info.FromAddress = QStringLiteral("poster@test.invalid");
    Info.Subject = QStringLiteral("Posted ") + QString::fromLatin1(Case.Name);
    Info.Text = QStringLiteral(".dot line\r\nbody\r\n");
    auto& Post = NewTask<TNNTPPostResourceElement>(Address(QStringLiteral("test.alpha")), OWNER_TYPE_EDITORPANEL);
    // As news tab too: a post tells only its composer.
    TNewsTabDouble NewsTab(2);
    ASSERT_TRUE(Post.AddTabContentsPanel(&NewsTab, OWNER_TYPE_NEWSPANEL));
    ASSERT_TRUE(Post.CopyFromInfo(Info));
    EXPECT_EQ(Post.ArticleID(), Case.LocalID);
    EXPECT_EQ(Fetch(Post), RES_STATUS_OK) << Post.ResponseText.toStdString();
    ++SentCount;
    EXPECT_EQ(LocalIDs(Sent).size(), SentCount);
    EXPECT_EQ(LocalIDs(Templates).size(), Case.TemplatesAfter);
    EXPECT_EQ(LocalIDs(Drafts).size(), Case.DraftsAfter);
    EXPECT_TRUE(NewsTab.Coordinator.Received().empty());
  }
  // Each post told its composer once that it was done; the composer's thread
  // takes the last notice in its own time.
  const auto DoneCount = [&] {
    int Done = 0;
    for (const TPostedMessage& Message : FTab.Coordinator.Received())
      if (Message.Msg == POST_TASK_DONE_MSG) ++Done;
    return Done;
  };
  EXPECT_TRUE(win::RunUntil([&] { return DoneCount() >= 2; }, 10000));
  for (const TPostedMessage& Message : FTab.Coordinator.Received())
    EXPECT_TRUE(Message.Msg == POST_TASK_DONE_MSG || Message.Msg == POST_TASK_STATUS_MSG) << Message.Msg;
  EXPECT_EQ(DoneCount(), 2);

  // The server's log-in lives in its record, the password protected there. A post
  // made for an address that (carelessly) carries a user part files the address
  // without it.
  ASSERT_TRUE(StoreServerLogin(*NewsDatabaseCalls(FManager), Address(), QStringLiteral("reader"),
                               QStringLiteral("s3cret-pass")));
  TArticleInfo Info;
  Info.Newsgroups = QStringLiteral("test.alpha");
  Info.Subject = QStringLiteral("Filed with a log-in");
  Info.Text = QStringLiteral("body");
  auto& LoggedIn = NewTask<TNNTPPostResourceElement>(
      QStringLiteral("nntp://someone:other-pass@127.0.0.1:%1/test.alpha").arg(ServerPort()), OWNER_TYPE_EDITORPANEL);
  ASSERT_TRUE(LoggedIn.CopyFromInfo(Info));
  LoggedIn.ProcessElement();
  EXPECT_EQ(LoggedIn.Status(), RES_STATUS_OK);
  EXPECT_EQ(LocalIDs(Sent).size(), 3);
  int SignatureID = 0;
  int Flags = 0;
  QString StoredAddress;
  TArticle Filed;
  ASSERT_TRUE(NewsDatabaseCalls(FManager)->NNTP_GetLocalArticle(LocalIDs(Sent).last(), Filed, SignatureID, Flags,
                                                                StoredAddress));
  EXPECT_EQ(StoredAddress, Address(QStringLiteral("test.alpha")));
  EXPECT_FALSE(LoggedIn.GetInfoString().contains(QStringLiteral("pass")));
  TNNTPServerInfoArray Servers;
  ASSERT_TRUE(NewsDatabaseCalls(FManager)->NNTP_GetServers(Servers));
  ASSERT_EQ(Servers.size(), 1);
  EXPECT_EQ(Servers[0].username, QStringLiteral("reader"));
  EXPECT_EQ(Servers[0].password, QStringLiteral("s3cret-pass"));

  // No password in newsgroups.db or settings.db.
  FHarness.Stop();
  for (const QString& Name : {QStringLiteral("newsgroups.db"), QStringLiteral("settings.db")}) {
    QFile File(FHarness.DataFolder() + Name);
    // The harness makes no settings.db; newsgroups.db must be there.
    if (!File.exists() && Name == QStringLiteral("settings.db")) continue;
    ASSERT_TRUE(File.open(QIODevice::ReadOnly)) << Name.toStdString();
    const QByteArray Content = File.readAll();
    EXPECT_FALSE(Content.contains("s3cret-pass")) << Name.toStdString();
    EXPECT_FALSE(Content.contains("other-pass")) << Name.toStdString();
  }
}

}  // namespace
