// The news tab's coordinator thread with a recording tab, the service object's
// own fetch dispatcher, fetch children and newsgroups.db, and inn2 on loopback.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <functional>
#include <memory>

#include "FetchThreadSupport.h"
#include "NewsJobSupport.h"
#include "NewsPeerTest.h"
#include "RecordingNewsTab.h"
#include "TaskThreadSupport.h"
#include "editors/uArticleInfo.h"
#include "foundation/uNewsgroupList.h"
#include "foundation/uURI.h"
#include "mail/uArticle.h"
#include "mail/uArticleModel.h"
#include "news/uNNTPArticleResourceElement.h"
#include "news/uNNTPMessages.h"
#include "news/uNNTPPostResourceElement.h"
#include "news/uNNTPThread.h"
#include "news/uNewsMessageID.h"
#include "resources/elements/uOwnerInfo.h"
#include "support/LoopbackServer.h"
#include "service/manager/uNewsDatabaseCalls.h"
#include "service/manager/uResourceTasks.h"

namespace {

constexpr win::LPARAM kLastWord = NNTP_HEADERS_LAST_NOTICE + 100;

QString Reply(const TPostedMessage& aMessage) {
  return QStringLiteral("0x%1(%2, %3)").arg(aMessage.Msg, 0, 16).arg(aMessage.WParam).arg(aMessage.LParam);
}

class NNTPThreadTest : public NewsPeerTest {
 protected:
  void SetUp() override {
    StartManager(true);
    FThread = std::make_unique<TNNTPThread>(&FTab, FManager);
    FTab.ThreadID = FThread->ThreadID();
    FThread->Start();
    ASSERT_TRUE(FTab.AwaitReplies(1));
    EXPECT_EQ(FTab.Replies()[0], (TPostedMessage{NNTP_THREAD_READY_MSG, 0, 0}));
    EXPECT_TRUE(FThread->Ready());
  }
  void TearDown() override {
    StopThread();
    NewsPeerTest::TearDown();
    EXPECT_EQ(FTab.OffMainThreadReads.load(), 0);
  }

  void StopThread() {
    if (!FThread) return;
    FThread->Terminate();
    static_cast<void>(win::PostThreadMessage(FThread->ThreadID(), win::WM_QUIT, 0, 0));
    FThread->WaitFor();
    FThread.reset();
  }

  void Post(win::UINT aMsg, win::WPARAM aWParam = 0, win::LPARAM aLParam = 0) {
    ASSERT_TRUE(win::PostThreadMessage(FThread->ThreadID(), aMsg, aWParam, aLParam));
  }

  // The next reply to the tab; an empty message (number 0) on time-out.
  TPostedMessage NextReply() {
    const std::size_t Index = FSeen;
    if (!FTab.AwaitReplies(Index + 1)) return {};
    ++FSeen;
    return FTab.Replies()[Index];
  }

  // Replies until one of that number came (inclusive); empty on time-out.
  std::vector<TPostedMessage> RepliesUntil(win::UINT aMsg, win::LPARAM aLParam = -1) {
    std::vector<TPostedMessage> Result;
    for (;;) {
      const TPostedMessage Next = NextReply();
      if (Next.Msg == 0) return {};
      Result.push_back(Next);
      if (Next.Msg == aMsg && (aLParam < 0 || Next.LParam == aLParam)) return Result;
    }
  }

  // The replies that came within aMs more.
  std::vector<TPostedMessage> StrayReplies(int aMs) {
    static_cast<void>(win::RunUntil([] { return false; }, static_cast<win::DWORD>(aMs)));
    std::vector<TPostedMessage> Result(FTab.Replies().begin() + static_cast<std::ptrdiff_t>(FSeen),
                                       FTab.Replies().end());
    FSeen = FTab.Replies().size();
    return Result;
  }

  // The server and both groups in newsgroups.db, as a group list download leaves them.
  int SeedGroups() {
    TURI Server;
    Server.SetURI(Address());
    const int ID = NewsDatabaseCalls(FManager)->NNTP_StoreServer(Server);
    TNewsgroupList List;
    List.AddInfoItem(QStringLiteral("test.alpha"), kAlphaArticles, 1);
    List.AddInfoItem(QStringLiteral("test.beta"), kBetaArticles, 1);
    EXPECT_TRUE(NewsDatabaseCalls(FManager)->NNTP_UpdateServerDate(QStringLiteral("127.0.0.1"), 0, List));
    return ID;
  }

  // One article of test.beta in newsgroups.db: its header, as a download stores
  // it, then its body, as an opened article is stored.
  void StoreBetaArticle(int aNumber) {
    const QString MessageID = QStringLiteral("<%1@test.beta.invalid>").arg(aNumber);
    TNNTPHeaderInfoArray Headers(1);
    Headers[0].Subject = QStringLiteral("test.beta article %1").arg(aNumber);
    Headers[0].MessageID = MessageID;
    Headers[0].Number = aNumber;
    Headers[0].Used = true;
    ASSERT_TRUE(NewsDatabaseCalls(FManager)->NNTP_StoreHeaders(QStringLiteral("127.0.0.1"), QStringLiteral("test.beta"),
                                                               Headers, 0, 0, 0));
    TArticle Stored;
    ASSERT_TRUE(Stored.LoadFromPlainText(GeneratedArticles("test.beta", aNumber, aNumber)[0]));
    ASSERT_TRUE(NewsDatabaseCalls(FManager)->NNTP_StoreArticle(QStringLiteral("127.0.0.1"), QStringLiteral("test.beta"),
                                                               MessageID, Stored, 0));
  }

  TRecordingNewsTab FTab;
  std::unique_ptr<TNNTPThread> FThread;
  std::size_t FSeen = 1;  // the ready reply
};

TEST(NewsMessageIDs, ComparedInOneForm) {
  struct TCase {
    const char* Left;
    const char* Right;
    bool Same;
  };
  const TCase Cases[] = {
      {"<1@a.invalid>", "<1@a.invalid>", true},   {"1@a.invalid", "<1@a.invalid>", true},
      {" <1@a.invalid>\r\n", "<1@a.invalid>", true}, {"<<1@a.invalid>>", "<1@a.invalid>", true},
      {"<1@A.invalid>", "<1@a.invalid>", false},  {"", "", false},
      {"<>", "<>", false},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(std::string(Case.Left) + " / " + Case.Right);
    EXPECT_EQ(SameMessageID(QString::fromLatin1(Case.Left), QString::fromLatin1(Case.Right)), Case.Same);
  }
  EXPECT_EQ(NormalizedMessageID(QStringLiteral(" 7@x ")), QStringLiteral("<7@x>"));
}

// One row per command of the news block that the database answers; each row must
// bring exactly its one reply before the next is posted.
TEST_F(NNTPThreadTest, EveryCommandHasItsOneReply) {
  const int Server = SeedGroups();
  const int Alpha = NewsDatabaseCalls(FManager)->NNTP_GetNewsgroupID(Server, QStringLiteral("test.alpha"));
  const int Drafts = NewsDatabaseCalls(FManager)->NNTP_GetFolderID(3);
  const int Templates = NewsDatabaseCalls(FManager)->NNTP_GetFolderID(4);
  ASSERT_GT(Alpha, 0);
  ASSERT_GT(Drafts, 0);
  const auto LocalIDs = [&](int aFolder) {
    TNNTPHeaderInfoArray Headers;
    EXPECT_TRUE(NewsDatabaseCalls(FManager)->NNTP_GetLocalArtHeaders(aFolder, 0x01, Headers));
    QList<int> IDs;
    for (const TNNTPHeaderInfo& Header : Headers) IDs.append(Header.ID);
    return IDs;
  };
  for (const char* Subject : {"draft one", "draft two", "draft three"}) {
    TArticle Local;
    Local.EditMessage().Subject = QString::fromLatin1(Subject);
    Local.EditMessage().Body = QStringLiteral("local");
    ASSERT_TRUE(NewsDatabaseCalls(FManager)->NNTP_InsertLocalArticle(Local, Drafts, 0, 0,
                                                                     QStringLiteral("nntp://news.invalid/a.b")));
  }
  const QList<int> Locals = LocalIDs(Drafts);
  ASSERT_EQ(Locals.size(), 3);
  const auto FolderNamed = [&](const QString& aName) {
    TNNTPLocalFolderInfoArray Folders;
    EXPECT_TRUE(NewsDatabaseCalls(FManager)->NNTP_GetLocalFolders(Folders));
    for (const TNNTPLocalFolderInfo& Folder : Folders)
      if (Folder.Name == aName) return Folder.ID;
    return 0;
  };
  TWindowRecorder Editor;
  int Added = 0;

  struct TRow {
    const char* Name;
    std::function<void()> Prepare;
    win::UINT Msg;
    std::function<win::WPARAM()> WParam;
    win::LPARAM LParam;
    std::function<TPostedMessage()> Expected;
    std::function<void()> Check;
  };
  const auto W = [](int aValue) { return [aValue] { return static_cast<win::WPARAM>(aValue); }; };
  const auto Is = [](win::UINT aMsg, win::WPARAM aW = 0, win::LPARAM aL = 0) {
    return [=] { return TPostedMessage{aMsg, aW, aL}; };
  };
  const auto Nothing = [] {};
  const std::vector<TRow> Rows = {
      {"signatures saved", [&] { FTab.Signatures = {TSignatureInfo{0, QStringLiteral("sig"), QStringLiteral("-- me")}}; },
       SIGNATURES_SAVE_MSG, W(0), 0, Is(SIGNATURES_SAVED_MSG), Nothing},
      {"signatures loaded", [&] { FTab.Signatures.clear(); }, SIGNATURES_LOAD_MSG, W(0), 0, Is(SIGNATURES_LOADED_MSG),
       [&] {
         ASSERT_EQ(FTab.Signatures.size(), 1);
         EXPECT_EQ(FTab.Signatures[0].contents, QStringLiteral("-- me"));
       }},
      {"subscribed by ID", Nothing, NNTP_SUBSCRIBE_MSG, W(Alpha), 1, Is(NNTP_SUBSCRIPTIONS_LOADED_MSG, 1, 1),
       [&] { EXPECT_EQ(FTab.Subscriptions.size(), 1); }},
      {"subscribed by address", [&] { FTab.Address = Address(QStringLiteral("test.beta")); }, NNTP_SUBSCRIBE_MSG, W(0),
       1, Is(NNTP_SUBSCRIPTIONS_LOADED_MSG, 1, 1), [&] { EXPECT_EQ(FTab.Subscriptions.size(), 2); }},
      {"subscriptions read", [&] { FTab.Subscriptions.clear(); }, NNTP_LOAD_SUBSCRIPTIONS_MSG, W(0), 0,
       Is(NNTP_SUBSCRIPTIONS_LOADED_MSG, 1, 1),
       [&] { EXPECT_EQ(FTab.Subscriptions.size(), 2); }},
      {"local folders read", Nothing, NNTP_LOAD_LOCAL_FOLDERS_MSG, W(0), 0, Is(NNTP_LOCAL_FOLDERS_LOADED_MSG, 1, 0),
       [&] { EXPECT_GE(FTab.Folders.size(), 4); }},
      {"local headers read", Nothing, NNTP_LOAD_LOCAL_HEADERS_MSG, W(Drafts), 0x01,
       Is(NNTP_HEADERS_AVAILABLE_MSG, static_cast<win::WPARAM>(Drafts), kLastWord),
       [&] {
         EXPECT_EQ(FTab.HeaderCount, 3);
         EXPECT_EQ(FTab.HeadersFolder, Drafts);
       }},
      {"local article read and marked read", Nothing, NNTP_LOAD_LOCAL_ARTICLE_MSG, W(Locals[0]), 0,
       Is(NNTP_ARTICLE_DONE_MSG, 0, Locals[0]),
       [&] {
         EXPECT_EQ(FTab.LocalArticleID, Locals[0]);
         EXPECT_NE(FTab.LocalArticleFlags & 0x20, 0);
       }},
      {"label rules saved",
       [&] {
         FTab.Rules[0].Field = LABEL_FIELD_SUBJECT;
         FTab.Rules[0].SearchStr = QStringLiteral("draft");
       },
       NNTP_SAVE_ARTFLAGS_MSG, W(0), 0, Is(NNTP_ARTFLAGS_SAVED_MSG), Nothing},
      {"label rules read", [&] { FTab.Rules = {}; }, NNTP_LOAD_ARTFLAGS_MSG, W(0), 0, Is(NNTP_ARTFLAGS_LOADED_MSG),
       [&] { EXPECT_EQ(FTab.Rules[0].SearchStr, QStringLiteral("draft")); }},
      {"label toggled on the selection", [&] { FTab.Selection = {Locals[0]}; }, NNTP_TOGGLE_FLAGS_MSG, W(1), 0,
       Is(NNTP_FLAGS_TOGGLED_MSG), Nothing},
      {"local article moved", [&] { FTab.Selection = {Locals[0]}; }, NNTP_MOVE_LOCAL_ARTICLES_MSG, W(Locals[0]),
       Templates, Is(NNTP_LOCAL_ARTICLES_MOVED_MSG), [&] { EXPECT_TRUE(LocalIDs(Templates).contains(Locals[0])); }},
      {"local article trashed", [&] { FTab.Selection = {Locals[1]}; }, NNTP_TRASH_LOCAL_ARTICLES_MSG, W(Locals[1]), 0,
       Is(NNTP_LOCAL_ARTICLES_REMOVED_MSG), Nothing},
      {"local article deleted", [&] { FTab.Selection = {Locals[2]}; }, NNTP_DELETE_LOCAL_ARTICLES_MSG, W(Locals[2]),
       0, Is(NNTP_LOCAL_ARTICLES_REMOVED_MSG), [&] { EXPECT_TRUE(LocalIDs(Drafts).isEmpty()); }},
      {"trash emptied", Nothing, NNTP_EMPTY_TRASH_MSG, W(0), 0, Is(NNTP_TRASH_EMPTIED_MSG), Nothing},
      {"folder added", [&] { FTab.PendingAdd = {QStringLiteral("Kept"), 0, 0}; }, NNTP_ADD_FOLDER_MSG, W(0), 0,
       Is(NNTP_FOLDER_ADDED_MSG),
       [&] {
         Added = FolderNamed(QStringLiteral("Kept"));
         EXPECT_GT(Added, 0);
       }},
      {"folder for another parent refused", Nothing, NNTP_ADD_FOLDER_MSG, W(Drafts), 0,
       Is(NNTP_ERROR_MSG, NNTP_ERR_ADD_FOLDER, Drafts), Nothing},
      {"folder renamed", [&] { FTab.PendingRename = {QStringLiteral("Kept"), QStringLiteral("Renamed"), Added}; },
       NNTP_RENAME_FOLDER_MSG, [&] { return static_cast<win::WPARAM>(Added); }, 0,
       [&] { return TPostedMessage{NNTP_FOLDER_RENAMED_MSG, static_cast<win::WPARAM>(Added), 0}; },
       [&] { EXPECT_EQ(FolderNamed(QStringLiteral("Renamed")), Added); }},
      {"rename of a folder without a pending rename refused", Nothing, NNTP_RENAME_FOLDER_MSG, W(Drafts), 0,
       Is(NNTP_ERROR_MSG, NNTP_ERR_RENAME_FOLDER, Drafts), Nothing},
      {"folder moved", Nothing, NNTP_MOVE_FOLDER_MSG, [&] { return static_cast<win::WPARAM>(Added); }, Drafts,
       [&] { return TPostedMessage{NNTP_FOLDER_MOVED_MSG, static_cast<win::WPARAM>(Added), 0}; }, Nothing},
      {"folder trashed", Nothing, NNTP_TRASH_FOLDER_MSG, [&] { return static_cast<win::WPARAM>(Added); }, 0,
       Is(NNTP_FOLDER_TRASHED_MSG), Nothing},
      {"folder deleted", Nothing, NNTP_DELETE_FOLDER_MSG, [&] { return static_cast<win::WPARAM>(Added); }, 0,
       Is(NNTP_FOLDER_DELETED_MSG), [&] { EXPECT_EQ(FolderNamed(QStringLiteral("Renamed")), 0); }},
      {"stored headers read", [&] { FTab.Address = Address(QStringLiteral("test.alpha")); },
       NNTP_LOAD_STORED_HEADERS_MSG, W(Alpha), 0x01, Is(NNTP_HEADERS_AVAILABLE_MSG, 0, kLastWord),
       [&] {
         EXPECT_EQ(FTab.HeadersGroup, QStringLiteral("test.alpha"));
         EXPECT_EQ(FTab.HeadersFolder, 0);
       }},
      {"server update for a server without a record answered as failed", Nothing, NNTP_UPDATE_SERVER_MSG,
       W(Server + 1000), 0, Is(NNTP_SERVER_UPDATED_MSG, 0, Server + 1000), Nothing},
      {"group list of an address of another scheme refused", [&] { FTab.Address = QStringLiteral("http://127.0.0.1/"); },
       NNTP_LOAD_NEWSGROUPS_MSG, W(0), 0, Is(NNTP_ERROR_MSG, NNTP_ERR_LOAD_NEWSGROUPS), Nothing},
      {"headers of an address without a group refused", [&] { FTab.Address = Address(); }, NNTP_LOAD_HEADERS_MSG,
       W(0), 0, Is(NNTP_ERROR_MSG, NNTP_ERR_LOAD_HEADERS), Nothing},
      {"headers of a group holding a line break refused before connecting",
       [&] { FTab.Address = Address(QStringLiteral("test.alpha%0D%0AQUIT")); }, NNTP_LOAD_HEADERS_MSG, W(0), 0,
       Is(NNTP_ERROR_MSG, NNTP_ERR_LOAD_HEADERS), Nothing},
      {"article of an address without a message id refused",
       [&] { FTab.Address = Address(QStringLiteral("test.alpha")); }, NNTP_LOAD_ARTICLE_MSG, W(0), 0,
       Is(NNTP_ERROR_MSG, NNTP_ERR_LOAD_ARTICLE), Nothing},
  };
  for (const TRow& Row : Rows) {
    SCOPED_TRACE(Row.Name);
    {
      const std::lock_guard Guard(FTab.Lock);
      Row.Prepare();
    }
    Post(Row.Msg, Row.WParam(), Row.LParam);
    const TPostedMessage Got = NextReply();
    const TPostedMessage Expected = Row.Expected();
    EXPECT_EQ(Got, Expected) << Reply(Got).toStdString() << " instead of " << Reply(Expected).toStdString();
    const std::lock_guard Guard(FTab.Lock);
    Row.Check();
  }

  // A known server: the answer goes to the editor that asked, and the password is
  // stored protected.
  {
    const std::lock_guard Guard(FTab.Lock);
    FTab.PendingServer = {Server, ServerPort(), QStringLiteral("127.0.0.1"), QStringLiteral("reader"),
                          QStringLiteral("s3cret-pw"), Editor.Handle()};
  }
  Post(NNTP_UPDATE_SERVER_MSG, static_cast<win::WPARAM>(Server));
  ASSERT_TRUE(Editor.AwaitCount(1));
  EXPECT_EQ(Editor.Received()[0], (TPostedMessage{NNTP_SERVER_UPDATED_MSG, 1, 0}));
  EXPECT_TRUE(StrayReplies(200).empty());

  StopThread();
  FHarness.Stop();
  QFile Database(FHarness.DataFolder() + QStringLiteral("newsgroups.db"));
  ASSERT_TRUE(Database.open(QIODevice::ReadOnly));
  EXPECT_FALSE(Database.readAll().contains("s3cret-pw"));
}

TEST_F(NNTPThreadTest, ListHeadersArticleAndPostAgainstTheServer) {
  FTab.Address = Address();
  Post(NNTP_LOAD_NEWSGROUPS_MSG);
  EXPECT_EQ(NextReply(), (TPostedMessage{NNTP_LIST_DONE_MSG, 0, 0}));
  {
    const std::lock_guard Guard(FTab.Lock);
    EXPECT_TRUE(FTab.Groups.contains(QStringLiteral("test.alpha")));
    EXPECT_TRUE(FTab.Groups.contains(QStringLiteral("test.beta")));
  }

  // Subscribed on the way; the list grows with each notice, then the last one.
  FTab.Address = Address(QStringLiteral("test.alpha"));
  Post(NNTP_LOAD_HEADERS_MSG, 0, NNTP_HEADERS_CHANGE_SUBSCRIPTION | NNTP_HEADERS_SUBSCRIBED);
  const std::vector<TPostedMessage> Headers = RepliesUntil(NNTP_HEADERS_AVAILABLE_MSG, kLastWord);
  QStringList Seen;
  for (const TPostedMessage& Message : Headers) Seen.append(Reply(Message));
  ASSERT_GE(Headers.size(), 3u) << Seen.join(QLatin1Char(' ')).toStdString() << " " << FTab.ResponseText.toStdString();
  EXPECT_EQ(Headers[0], (TPostedMessage{NNTP_SUBSCRIPTIONS_LOADED_MSG, 1, 0}));
  for (std::size_t I = 1; I + 1 < Headers.size(); ++I) {
    EXPECT_EQ(Headers[I].Msg, NNTP_HEADERS_AVAILABLE_MSG) << Reply(Headers[I]).toStdString();
    EXPECT_GE(Headers[I].LParam, 25);
    EXPECT_LE(Headers[I].LParam, 100);
  }
  {
    const std::lock_guard Guard(FTab.Lock);
    EXPECT_EQ(FTab.HeaderCount, kAlphaArticles);
    EXPECT_EQ(FTab.HeadersGroup, QStringLiteral("test.alpha"));
    ASSERT_EQ(FTab.Subscriptions.size(), 1);
    EXPECT_EQ(FTab.Subscriptions[0].newsgroup, QStringLiteral("test.alpha"));
  }

  FTab.Address = Address(QStringLiteral("test.alpha/%3C42@test.alpha.invalid%3E"));
  Post(NNTP_LOAD_ARTICLE_MSG);
  EXPECT_EQ(NextReply(), (TPostedMessage{NNTP_ARTICLE_DONE_MSG, 0, 0}));
  {
    const std::lock_guard Guard(FTab.Lock);
    EXPECT_EQ(FTab.ArticleSubject, QStringLiteral("test.alpha article 42")) << FTab.ResponseText.toStdString();
    EXPECT_EQ(FTab.ArticleMessageID, QStringLiteral("<42@test.alpha.invalid>"));
  }
  TNNTPHeaderInfo Header;
  ASSERT_TRUE(NewsDatabaseCalls(FManager)->NNTP_GetHeader(QStringLiteral("127.0.0.1"), QStringLiteral("test.alpha"),
                                                          QStringLiteral("<42@test.alpha.invalid>"), Header));
  EXPECT_NE(Header.Flags & 0x20, 0) << "marked read";

  // The composer's post through the same queue: done only on the server's 240.
  TRecordingNewsTab Composer;
  TMessageSink ComposerThread;
  Composer.ThreadID = ComposerThread.ThreadID();
  TNNTPPostResourceElement PostTask(ResourceTasks(FManager)->GetNextResourceID(), FManager);
  ASSERT_TRUE(PostTask.AddTabContentsPanel(&Composer, OWNER_TYPE_EDITORPANEL));
  TArticleInfo Info;
  Info.Newsgroups = QStringLiteral("test.beta");
  Info.FromName = QStringLiteral("Poster");
  Info.FromAddress = QStringLiteral("poster@test.invalid");
  Info.Subject = QStringLiteral("Posted through the queue");
  Info.Text = QStringLiteral("body\r\n");
  ASSERT_TRUE(PostTask.CopyFromInfo(Info));
  ASSERT_TRUE(NewsDatabaseCalls(FManager)->NNTP_SendArticle(Address(QStringLiteral("test.beta")), &PostTask));
  ASSERT_TRUE(WaitFor([&] {
    for (const TPostedMessage& Message : ComposerThread.Received())
      if (Message.Msg == POST_TASK_DONE_MSG) return true;
    return false;
  }));
  EXPECT_EQ(PostTask.Status(), RES_STATUS_OK) << PostTask.ResponseText.toStdString();
  ResourceTasks(FManager)->RemoveResourceFromPending(PostTask.ID());
  PostTask.StopThreadUsage(false);
  // The news tab heard nothing of the composer's post.
  EXPECT_TRUE(StrayReplies(100).empty());
}

// A server that wants a log-in, on a second inn2: the log-in typed in the tab goes
// into the server record, every task logs in with the record's, and a user part in
// an address counts for nothing.
TEST_F(NNTPThreadTest, ALoggedInServerIsReadWithTheLogInOfItsRecord) {
  const QByteArray Secret = "s3cr:t@p%41ss";
  TNewsPeer Locked;
  ASSERT_TRUE(Locked.Start(20, 0, "reader", Secret)) << Locked.Server.Error().toStdString();
  struct TStep {
    const char* What;
    QString Address;
    QString Username;
    QByteArray Password;
    win::UINT Reply;
  };
  const QString WithUserPart =
      QStringLiteral("nntp://reader:%1@127.0.0.1:%2/").arg(QString::fromLatin1(QUrl::toPercentEncoding(Secret))).arg(Locked.Server.Port());
  const TStep Steps[] = {
      {"no record, so no log-in", Locked.Address(), QString(), {}, NNTP_ERROR_MSG},
      {"the right log-in in the address only", WithUserPart, QString(), {}, NNTP_ERROR_MSG},
      {"a wrong password typed", Locked.Address(), QStringLiteral("reader"), "wrong", NNTP_ERROR_MSG},
      {"the right one typed", Locked.Address(), QStringLiteral("reader"), Secret, NNTP_LIST_DONE_MSG},
      {"nothing typed: the record's", Locked.Address(), QString(), {}, NNTP_LIST_DONE_MSG},
  };
  for (const TStep& Step : Steps) {
    SCOPED_TRACE(Step.What);
    FTab.Address = Step.Address;
    FTab.Username = Step.Username;
    FTab.Password = QString::fromLatin1(Step.Password);
    Post(NNTP_LOAD_NEWSGROUPS_MSG);
    const TPostedMessage Answer = NextReply();
    EXPECT_EQ(Answer.Msg, Step.Reply) << Reply(Answer).toStdString() << " " << FTab.ResponseText.toStdString();
    if (Step.Reply == NNTP_ERROR_MSG) {
      EXPECT_EQ(Answer.WParam, static_cast<win::WPARAM>(NNTP_ERR_LIST_TASK));
    }
  }
  {
    const std::lock_guard Guard(FTab.Lock);
    EXPECT_TRUE(FTab.Groups.contains(QStringLiteral("test.alpha")));
  }

  // Headers and an article of the group, with the record's log-in; then a post
  // whose address names another user.
  FTab.Username.clear();
  FTab.Password.clear();
  FTab.Address = Locked.Address(QStringLiteral("test.alpha"));
  Post(NNTP_LOAD_HEADERS_MSG);
  const std::vector<TPostedMessage> Headers = RepliesUntil(NNTP_HEADERS_AVAILABLE_MSG, kLastWord);
  ASSERT_FALSE(Headers.empty());
  {
    const std::lock_guard Guard(FTab.Lock);
    EXPECT_EQ(FTab.HeaderCount, 20) << FTab.ResponseText.toStdString();
  }
  FTab.Address = Locked.Address(QStringLiteral("test.alpha/%3C3@test.alpha.invalid%3E"));
  Post(NNTP_LOAD_ARTICLE_MSG);
  EXPECT_EQ(NextReply(), (TPostedMessage{NNTP_ARTICLE_DONE_MSG, 0, 0}));
  {
    const std::lock_guard Guard(FTab.Lock);
    EXPECT_EQ(FTab.ArticleSubject, QStringLiteral("test.alpha article 3")) << FTab.ResponseText.toStdString();
  }

  TRecordingNewsTab Composer;
  TMessageSink ComposerThread;
  Composer.ThreadID = ComposerThread.ThreadID();
  TNNTPPostResourceElement PostTask(ResourceTasks(FManager)->GetNextResourceID(), FManager);
  ASSERT_TRUE(PostTask.AddTabContentsPanel(&Composer, OWNER_TYPE_EDITORPANEL));
  TArticleInfo Info;
  Info.Newsgroups = QStringLiteral("test.alpha");
  Info.FromName = QStringLiteral("Poster");
  Info.FromAddress = QStringLiteral("poster@test.invalid");
  Info.Subject = QStringLiteral("Posted with the record's log-in");
  Info.Text = QStringLiteral("body\r\n");
  ASSERT_TRUE(PostTask.CopyFromInfo(Info));
  ASSERT_TRUE(NewsDatabaseCalls(FManager)->NNTP_SendArticle(
      QStringLiteral("nntp://intruder:guess@127.0.0.1:%1/test.alpha").arg(Locked.Server.Port()), &PostTask));
  EXPECT_FALSE(PostTask.BaseURIStr().contains(QStringLiteral("intruder")));
  ASSERT_TRUE(WaitFor([&] {
    for (const TPostedMessage& Message : ComposerThread.Received())
      if (Message.Msg == POST_TASK_DONE_MSG) return true;
    return false;
  }));
  EXPECT_EQ(PostTask.Status(), RES_STATUS_OK) << PostTask.ResponseText.toStdString();
  ResourceTasks(FManager)->RemoveResourceFromPending(PostTask.ID());
  PostTask.StopThreadUsage(false);

  // The password is kept protected: neither newsgroups.db nor any other file of the
  // data folder holds it in the clear.
  StopThread();
  FHarness.Stop();
  QDirIterator Files(FHarness.DataFolder(), QDir::Files, QDirIterator::Subdirectories);
  int Read = 0;
  while (Files.hasNext()) {
    QFile File(Files.next());
    ASSERT_TRUE(File.open(QIODevice::ReadOnly)) << File.fileName().toStdString();
    EXPECT_FALSE(File.readAll().contains(Secret)) << File.fileName().toStdString();
    ++Read;
  }
  EXPECT_GT(Read, 0);
}

TEST_F(NNTPThreadTest, AStoredArticleCompletesWithoutTheServerAndIsNotStoredAgain) {
  SeedGroups();
  StoreBetaArticle(7);
  // Nothing listens on the port of the address: only newsgroups.db can answer.
  const QString Base = QStringLiteral("nntp://127.0.0.1:%1/test.beta").arg(PickFreePort());
  // The tab opens the group there: the stored headers, and the failure.
  FTab.Address = Base;
  Post(NNTP_LOAD_HEADERS_MSG);
  EXPECT_EQ(NextReply(), (TPostedMessage{NNTP_HEADERS_AVAILABLE_MSG, 0, kLastWord}));
  EXPECT_EQ(NextReply(), (TPostedMessage{NNTP_ERROR_MSG, NNTP_ERR_HEADERS_TASK, 0}));

  // The manager call by itself: complete at once, with no child ever involved.
  TNNTPArticleResourceElement Task(ResourceTasks(FManager)->GetNextResourceID(), FManager);
  ASSERT_TRUE(
      NewsDatabaseCalls(FManager)->NNTP_LoadArticle(Base + QStringLiteral("/%3C7@test.beta.invalid%3E"), &Task, 0));
  EXPECT_EQ(Task.Status(), RES_STATUS_OK);
  EXPECT_TRUE(Task.HasContents);
  EXPECT_EQ(Task.DownloaderThread(), nullptr);
  TArticle Copy;
  ASSERT_TRUE(Task.CopyToArticle(Copy));
  EXPECT_EQ(Copy.Subject(), QStringLiteral("test.beta article 7"));
  TNNTPHeaderInfo Before;
  ASSERT_TRUE(NewsDatabaseCalls(FManager)->NNTP_GetHeader(QStringLiteral("127.0.0.1"), QStringLiteral("test.beta"),
                                                          QStringLiteral("<7@test.beta.invalid>"), Before));

  // Through the thread, as the tab asks after the stored headers.
  FTab.Address = Base + QStringLiteral("/%3C7@test.beta.invalid%3E");
  Post(NNTP_LOAD_ARTICLE_MSG);
  const TPostedMessage Got = NextReply();
  EXPECT_EQ(Got, (TPostedMessage{NNTP_ARTICLE_DONE_MSG, 0, 0})) << Reply(Got).toStdString();
  TNNTPHeaderInfo After;
  ASSERT_TRUE(NewsDatabaseCalls(FManager)->NNTP_GetHeader(QStringLiteral("127.0.0.1"), QStringLiteral("test.beta"),
                                                          QStringLiteral("<7@test.beta.invalid>"), After));
  EXPECT_EQ(After.ID, Before.ID) << "not stored a second time";
  EXPECT_NE(After.Flags & 0x20, 0);
}

TEST_F(NNTPThreadTest, AFailedHeaderRequestCancelsTheArticlesThatFollow) {
  SeedGroups();
  StoreBetaArticle(9);
  FTab.Address = Address();
  Post(NNTP_LOAD_HEADERS_MSG);
  EXPECT_EQ(NextReply(), (TPostedMessage{NNTP_ERROR_MSG, NNTP_ERR_LOAD_HEADERS, 0}));
  // The article comes (from newsgroups.db) but the tab has no target: cancelled.
  FTab.Address = Address(QStringLiteral("test.beta/%3C9@test.beta.invalid%3E"));
  Post(NNTP_LOAD_ARTICLE_MSG);
  EXPECT_EQ(NextReply(), (TPostedMessage{NNTP_CANCELLED_MSG, NNTP_ARTICLE_DONE_MSG, 0}));
  {
    const std::lock_guard Guard(FTab.Lock);
    EXPECT_TRUE(FTab.ArticleSubject.isEmpty());
  }
  // A notice of no task of the thread's is passed on to nobody.
  Post(NNTP_HEADERS_AVAILABLE_MSG, 987654, kLastWord);
  Post(NNTP_ARTICLE_DONE_MSG, 987655, 0);
  Post(NNTP_LIST_DONE_MSG, 987656, 0);
  EXPECT_TRUE(StrayReplies(300).empty());
}

TEST_F(NNTPThreadTest, AHeaderDownloadThatFailsShowsTheStoredHeadersAndItsError) {
  FTab.Address = Address(QStringLiteral("test.beta"));
  Post(NNTP_LOAD_NEWSGROUPS_MSG);
  ASSERT_EQ(NextReply(), (TPostedMessage{NNTP_LIST_DONE_MSG, 0, 0}));
  Post(NNTP_LOAD_HEADERS_MSG);
  ASSERT_FALSE(RepliesUntil(NNTP_HEADERS_AVAILABLE_MSG, kLastWord).empty());
  int Stored = 0;
  {
    const std::lock_guard Guard(FTab.Lock);
    Stored = FTab.HeaderCount;
  }
  ASSERT_GE(Stored, 300);

  // The same host and group, but nothing listens there now.
  FTab.Address = QStringLiteral("nntp://127.0.0.1:%1/test.beta").arg(PickFreePort());
  {
    const std::lock_guard Guard(FTab.Lock);
    FTab.HeaderCount = -1;
  }
  Post(NNTP_LOAD_HEADERS_MSG);
  const std::vector<TPostedMessage> Replies = RepliesUntil(NNTP_ERROR_MSG);
  ASSERT_EQ(Replies.size(), 2u);
  EXPECT_EQ(Replies[0], (TPostedMessage{NNTP_HEADERS_AVAILABLE_MSG, 0, kLastWord}));
  EXPECT_EQ(Replies[1], (TPostedMessage{NNTP_ERROR_MSG, NNTP_ERR_HEADERS_TASK, 0}));
  const std::lock_guard Guard(FTab.Lock);
  EXPECT_EQ(FTab.HeaderCount, Stored) << "the stored headers are shown";
  EXPECT_FALSE(FTab.ResponseText.isEmpty());
}

TEST_F(NNTPThreadTest, ANewerArticleStopsTheOlderOne) {
  SeedGroups();
  FTab.Address = Address(QStringLiteral("test.alpha"));
  Post(NNTP_LOAD_HEADERS_MSG);
  ASSERT_FALSE(RepliesUntil(NNTP_HEADERS_AVAILABLE_MSG, kLastWord).empty());
  FTab.Address = Address(QStringLiteral("test.alpha/%3C100@test.alpha.invalid%3E"));
  Post(NNTP_LOAD_ARTICLE_MSG);
  FTab.Address = Address(QStringLiteral("test.alpha/%3C101@test.alpha.invalid%3E"));
  Post(NNTP_LOAD_ARTICLE_MSG);
  EXPECT_EQ(NextReply(), (TPostedMessage{NNTP_ARTICLE_DONE_MSG, 0, 0}));
  EXPECT_TRUE(StrayReplies(500).empty());
  const std::lock_guard Guard(FTab.Lock);
  EXPECT_EQ(FTab.ArticleSubject, QStringLiteral("test.alpha article 101"));
}

TEST_F(NNTPThreadTest, UnsubscribingCancelsTheRunningDownloads) {
  SeedGroups();
  FTab.Address = Address(QStringLiteral("test.alpha"));
  Post(NNTP_LOAD_HEADERS_MSG);
  Post(NNTP_SUBSCRIBE_MSG, 0, 0);
  // The download's one reply is its cancel, then the subscriptions.
  const std::vector<TPostedMessage> Replies = RepliesUntil(NNTP_SUBSCRIPTIONS_LOADED_MSG);
  ASSERT_FALSE(Replies.empty());
  // No subscription is left: the read answers 0, and the reply still comes.
  EXPECT_EQ(Replies.back(), (TPostedMessage{NNTP_SUBSCRIPTIONS_LOADED_MSG, 0, 1}));
  int Cancelled = 0;
  for (const TPostedMessage& Message : Replies) {
    if (Message.Msg == NNTP_CANCELLED_MSG) ++Cancelled;
    EXPECT_NE(Message.LParam, kLastWord) << Reply(Message).toStdString();
  }
  EXPECT_EQ(Cancelled, 1);
  EXPECT_TRUE(StrayReplies(500).empty());
}

TEST_F(NNTPThreadTest, AStopInTheMiddleOfADownloadPostsNothing) {
  SeedGroups();
  FTab.Address = Address(QStringLiteral("test.alpha"));
  Post(NNTP_LOAD_HEADERS_MSG, 0, NNTP_HEADERS_REFRESH);
  Post(NNTP_LOAD_NEWSGROUPS_MSG);
  Post(NNTP_STOP_TASKS_MSG);
  Post(NNTP_LOAD_LOCAL_FOLDERS_MSG);
  const std::vector<TPostedMessage> Replies = RepliesUntil(NNTP_LOCAL_FOLDERS_LOADED_MSG);
  ASSERT_FALSE(Replies.empty());
  for (const TPostedMessage& Message : Replies)
    EXPECT_EQ(Message.Msg, NNTP_LOCAL_FOLDERS_LOADED_MSG) << Reply(Message).toStdString();
  EXPECT_TRUE(StrayReplies(1500).empty());
}

TEST_F(NNTPThreadTest, ACommandAfterTerminateIsIgnored) {
  FThread->Terminate();
  Post(NNTP_LOAD_LOCAL_FOLDERS_MSG);
  static_cast<void>(win::PostThreadMessage(FThread->ThreadID(), win::WM_QUIT, 0, 0));
  FThread->WaitFor();
  EXPECT_TRUE(StrayReplies(200).empty());
  EXPECT_EQ(FThread->Status(), NNTP_THREAD_STEP_WAITING);
}

// Without newsgroups.db every read fails, and still answers.
TEST(NNTPThreadWithoutDatabase, ReadsAnswerAsFailed) {
  EnsureGlobalLists();
  TFetchManagerHarness Harness;
  TDownloadManager& Manager = Harness.Start();
  TRecordingNewsTab Tab;
  TNNTPThread Thread(&Tab, &Manager);
  Tab.ThreadID = Thread.ThreadID();
  Thread.Start();
  ASSERT_TRUE(Tab.AwaitReplies(1));
  ASSERT_TRUE(win::PostThreadMessage(Thread.ThreadID(), NNTP_LOAD_SUBSCRIPTIONS_MSG, 0, 0));
  ASSERT_TRUE(win::PostThreadMessage(Thread.ThreadID(), NNTP_LOAD_LOCAL_FOLDERS_MSG, 0, 0));
  ASSERT_TRUE(win::PostThreadMessage(Thread.ThreadID(), NNTP_EMPTY_TRASH_MSG, 0, 0));
  ASSERT_TRUE(Tab.AwaitReplies(4));
  EXPECT_EQ(Tab.Replies()[1], (TPostedMessage{NNTP_SUBSCRIPTIONS_LOADED_MSG, 0, 1}));
  EXPECT_EQ(Tab.Replies()[2], (TPostedMessage{NNTP_LOCAL_FOLDERS_LOADED_MSG, 0, 0}));
  EXPECT_EQ(Tab.Replies()[3], (TPostedMessage{NNTP_ERROR_MSG, NNTP_ERR_EMPTY_TRASH, 0}));
}

}  // namespace
