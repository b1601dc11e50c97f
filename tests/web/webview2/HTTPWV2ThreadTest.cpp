// The WebView2 tab's worker thread against a recording double of its panel and a
// real service object with its real bookmarks.db thread: the page-head read
// (icon choice, body cut, feeds, speed dial), the job queue, the icon decodes
// and where they are stored, private tabs, termination, and the queue fed from
// another thread as the URL-request queue feeds it.
#include <QBuffer>
#include <QFile>
#include <atomic>
#include <functional>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

#include "ManagerTestDoubles.h"
#include "bookmarks/uBookmarksDBThread.h"
#include "bookmarks/uCommonBookmark.h"
#include "foundation/uGlobalVarInitialization.h"
#include "foundation/uURI.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/VclTestSupport.h"
#include "platform/win/GdiPlus.h"
#include "platform/win/Messages.h"
#include "service/manager/uBookmarkDatabaseCalls.h"
#include "service/manager/uSpeedDialCalls.h"
#include "service/manager/uSpeedDialItem.h"
#include "storage/core/StorageTestSupport.h"
#include "support/ReplyWindow.h"
#include "support/web/RecordedPanelCall.h"
#include "support/manager/ManagerFixture.h"
#include "web/webview2/uHTTPWV2PanelLinks.h"
#include "web/webview2/uHTTPWV2Thread.h"

namespace {

using namespace Qt::StringLiterals;

// Runs the worker with TPanelDouble in the panel's place and, where a test needs one, a real
// service object. Tests queue jobs with QueueIcon or CopyFromString and wake the worker through
// Process. It answers in two ways: by direct calls on the double, kept under a lock, and by
// messages to the double's window, which arrive while the main thread runs its message loop. Icon
// jobs stay queued until a remove message comes, page jobs leave once read. Read and Fence turn
// this into question and answer; what was stored is polled from bookmarks.db.
constexpr win::DWORD kPatience = 30000;
const QString kCurrent = u"http://site.test/dir/page.html"_s;
const QString kInitial = u"http://site.test/"_s;

// A file that cannot be opened gives empty bytes. The queue refuses an empty stream, so a missing
// file fails the test at the queuing.
QByteArray IconBytes(const char* aName) {
  QFile File(QStringLiteral(QUILL_TEST_DATA_DIR "/web/webview2/icons/") + QLatin1String(aName));
  return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

// The panel side: records the worker's calls (on the worker) and the messages
// posted to its window (on the main thread).
class TPanelDouble final : public TWinControl, public IHTTPWV2ThreadPanel {
 public:
  TPanelDouble() : TWinControl(nullptr) {}

  // Titles and addresses are kept in one list, titles first: two feeds give title, title, address,
  // address. The hook runs before the call is recorded, so a test can hold the worker here and
  // still find the call in the list.
  bool SetFeedInfo(const QStringList& aTitles, const QStringList& aURIs, quint32 aDocID) override {
    if (OnSetter) OnSetter();
    Record({u"SetFeedInfo"_s, aTitles + aURIs, aDocID});
    return true;
  }
  bool SetFavIconInfo(const QString& aURI, quint32 aDocID) override {
    Record({u"SetFavIconInfo"_s, {aURI}, aDocID});
    return true;
  }
  bool SetBigFavIconInfo(const QString& aURI, quint32 aDocID) override {
    Record({u"SetBigFavIconInfo"_s, {aURI}, aDocID});
    return true;
  }
  // The worker comes here in the middle of an icon job, which makes it the place to hold that job
  // through the hook and to note whether GDI+ is up. With no Manager set the answer is null, a
  // case of its own: icon jobs then end in an error.
  TDownloadManager* ThreadServiceObject() const override {
    if (OnServiceObject) OnServiceObject();
    DrawingUp.store(win::GdiplusActive());
    return Manager;
  }
  bool ThreadPrivateMode() const override { return Private.load(); }

  // Returns a copy, so that a test can walk through it without the lock while the worker adds more
  // calls.
  [[nodiscard]] std::vector<TPanelCall> Calls() const {
    std::lock_guard Lock(FLock);
    return FCalls;
  }
  [[nodiscard]] std::vector<TRecordedMessage> MessagesOf(win::UINT aMsg) const {
    std::vector<TRecordedMessage> Found;
    for (const TRecordedMessage& Message : Received)
      if (Message.Msg == aMsg) Found.push_back(Message);
    return Found;
  }
  // The answer to request aRequestID: its message, Msg 0 when none came.
  [[nodiscard]] TRecordedMessage ReplyTo(qint32 aRequestID) const {
    // The request ID comes back in LParam and is cut to 32 bits again, so the fence's negative IDs
    // compare correctly. The first match wins; a test therefore gives each answer it waits for an
    // ID of its own.
    for (const TRecordedMessage& Message : Received)
      if ((Message.Msg == RESOURCE_COMPLETED_PANEL_MSG || Message.Msg == RESOURCE_ERROR_PANEL_MSG) &&
          static_cast<qint32>(Message.LParam) == aRequestID)
        return Message;
    return {0, 0, 0};
  }

  // Set before the thread runs.
  TDownloadManager* Manager = nullptr;
  // The worker reads these two hooks without a lock, so changing one while it runs would be a data
  // race.
  std::function<void()> OnServiceObject;
  std::function<void()> OnSetter;
  std::function<void(const TRecordedMessage&)> OnMessage;  // main thread
  // Atomic because tests switch it between jobs while the worker is alive and may read it.
  std::atomic<bool> Private{false};
  mutable std::atomic<bool> DrawingUp{false};  // the drawing library ran when the service object was asked
  std::vector<TRecordedMessage> Received;      // main thread only

 protected:
  void WndProc(TMessage& aMessage) override {
    // Messages below WM_APP are the system's own and are not recorded, though they are still
    // passed on to TWinControl.
    if (aMessage.Msg >= win::WM_APP) {
      Received.push_back({aMessage.Msg, aMessage.WParam, aMessage.LParam});
      // The hook gets a reference into Received. It should post messages rather than send them to
      // this window, since a nested push_back may move the vector under it.
      if (OnMessage) OnMessage(Received.back());
    }
    TWinControl::WndProc(aMessage);
  }

 private:
  void Record(TPanelCall aCall) {
    std::lock_guard Lock(FLock);
    FCalls.push_back(std::move(aCall));
  }
  mutable std::mutex FLock;  // guards FCalls while the worker runs
  std::vector<TPanelCall> FCalls;
};

class HTTPWV2ThreadTest : public testing::Test {
 protected:
  void SetUp() override {
    EnsureApplication();
    // The schemes and content types that addresses and feed links are read with.
    if (GlobalSchemeList == nullptr) CreateGlobalLookupLists(u"/nonexistent-quill-test-data/"_s);
    // These lists belong to the whole process. They are made when no earlier test has done so, and
    // TearDown leaves them standing.
    if (GlobalMimeTypeList == nullptr) CreateMimeTypeLists();
    fPanel = std::make_unique<TPanelDouble>();
  }
  void TearDown() override {
    // The worker calls into the panel double and reaches the service object through it, so it ends
    // first. The manager's own threads are stopped before the manager goes, and a test without a
    // service object has none to stop.
    fThread.reset();
    fPanel.reset();
    if (fManager) fManager->StopAllThreads();
    fManager.reset();
  }

  // A service object; with aBookmarks its bookmarks.db thread runs in a data
  // folder of the test's own.
  void StartManager(bool aBookmarks) {
    fManager = std::make_unique<TManagerFixture>(&fOwner);
    if (aBookmarks) {
      // The factory has to be in place before StartThread, which makes the thread through it.
      fManager->SetThreadFactory(TManagedThread::BookmarksDB, [](TDownloadManager& aOwner) {
        return std::unique_ptr<win::TThread>(CreateDatabaseThread<TBookmarksDBThread>(DatabaseOwner(&aOwner)));
      });
      fManager->StartThread(TManagedThread::BookmarksDB);
      // Tests insert and query right after this, so the database must have reported ready. A
      // failed assertion leaves just this helper, and the panel then gets no manager.
      ASSERT_TRUE(win::RunUntil(
          [&] { return (fManager->InitializedThreads() & DM_STATUS_BOOKMARKSDB_READY) != 0; }, kPatience));
    }
    // Read by the worker without a lock, so StartManager belongs before Start.
    fPanel->Manager = fManager->Get();
  }
  // The speed dial holds exactly these cells.
  void SetSpeedDial(const QStringList& aURIs) {
    // Given its full size up front because Cells holds pointers into it; growing it in the loop
    // would move the items and leave those pointers dangling.
    std::vector<TSpeedDialItem> Items(static_cast<std::size_t>(aURIs.size()));
    std::vector<const TSpeedDialItem*> Cells;
    for (qsizetype I = 0; I < aURIs.size(); ++I) {
      Items[static_cast<std::size_t>(I)].SetURI(aURIs[I]);
      Cells.push_back(&Items[static_cast<std::size_t>(I)]);
    }
    (void)SpeedDialCalls(fManager->Get())->SetSpeedDialList(Cells);
  }
  // Reads the database file itself instead of asking its thread, so a write shows up only once it
  // is committed. That is why tests repeat a query under RunUntil.
  [[nodiscard]] QString Query(const QString& aSQL) const {
    return QString::fromUtf8(SQLiteCli(fFolders.DataFolder() + u"bookmarks.db"_s, aSQL)).trimmed();
  }

  // The thread made and started; returns once its ready message arrived.
  void Start() {
    // A test may start a second worker on the same double; the ready message of the first must not
    // pass for the new one's.
    fPanel->Received.clear();
    fThread = std::make_unique<THTTPWV2Thread>(fPanel.get());
    // Creating the object does not run it, so the status can be checked here without racing the
    // worker.
    EXPECT_EQ(fThread->Status(), THREAD_STATUS_INITIALIZING);
    fThread->Start();
    ASSERT_TRUE(win::RunUntil([this] { return !fPanel->MessagesOf(THREAD_READY_MSG).empty(); }, kPatience));
  }
  // CopyFromStream takes request, type and document in that order, this helper type, document and
  // request; all are integers, so the compiler will not catch a swap. The local buffer dies on
  // return while the job is read later, so the queue needs its own copy of the bytes. Returns
  // false for empty bytes.
  [[nodiscard]] bool QueueIcon(const QByteArray& aBytes, qint32 aType, quint32 aDocID, qint32 aRequestID,
                               const QString& aURL = u"http://site.test/favicon.ico"_s) {
    QBuffer Stream;
    Stream.setData(aBytes);
    if (!Stream.open(QIODevice::ReadOnly)) return false;
    return fThread->CopyFromStream(&Stream, aURL, kCurrent, kInitial, aRequestID, aType, aDocID);
  }
  // One message is enough for several jobs: tests queue a batch and post once.
  void Process() { ASSERT_TRUE(win::PostThreadMessage(fThread->ThreadID(), WV2_THREAD_PROCESS_ITEMS, 0, 0)); }
  // The answer to request aRequestID, once it came.
  TRecordedMessage AwaitReply(qint32 aRequestID) {
    (void)win::RunUntil([&] { return fPanel->ReplyTo(aRequestID).Msg != 0; }, kPatience);
    // After a timeout this is the empty message with Msg 0, so the caller's own check on Msg
    // reports the missing answer.
    return fPanel->ReplyTo(aRequestID);
  }
  // Returns once the worker has done everything queued before: an undecodable
  // job behind it has been answered (and stays queued, as the panel has not
  // removed it).
  void Fence() {
    // Fence IDs count down from -1001 and so stay clear of the positive IDs that the tests use.
    const qint32 ID = --fFenceID;
    // The bytes must not be empty, or the job would not be queued and no answer would come. Being
    // no icon, they end in an error with or without a service object.
    ASSERT_TRUE(QueueIcon("not an icon", WV2_RSC_FAVICON, 0, ID));
    Process();
    ASSERT_EQ(AwaitReply(ID).Msg, RESOURCE_ERROR_PANEL_MSG);
  }
  // A page's head read: the calls it made into the panel.
  std::vector<TPanelCall> Read(quint32 aDocID, const QString& aHTML, const QString& aCurrentURI = kCurrent,
                               const QString& aInitialURI = kInitial) {
    // The call list keeps growing through a test, so its length before the read marks where this
    // page's calls start. The fence behind the page is an icon job and adds no setter call.
    const std::size_t Before = fPanel->Calls().size();
    EXPECT_TRUE(fThread->CopyFromString(aHTML, aCurrentURI, aInitialURI, aDocID, 77, WV2_RSC_PAGE_HTML));
    Process();
    Fence();
    const std::vector<TPanelCall> All = fPanel->Calls();
    return {All.begin() + static_cast<std::ptrdiff_t>(Before), All.end()};
  }

  // Members are destroyed from the last to the first, so the data folders and the owner declared
  // here outlast the manager that uses them.
  TPrivateDataFolders fFolders;
  TMainModuleDouble fOwner;
  std::unique_ptr<TManagerFixture> fManager;
  std::unique_ptr<TPanelDouble> fPanel;
  std::unique_ptr<THTTPWV2Thread> fThread;
  qint32 fFenceID = -1000;
};

// --- The head of a page ---------------------------------------------------------------

TEST_F(HTTPWV2ThreadTest, ReportsReadyOnceAndIdle) {
  Start();
  EXPECT_EQ(fThread->Status(), THREAD_STATUS_IDLE);
  (void)Read(1, u"<html><head></head></html>"_s);
  // The read above ran the message loop up to the fence's answer, so a second ready message posted
  // before that would be counted here.
  EXPECT_EQ(fPanel->MessagesOf(THREAD_READY_MSG).size(), 1u);
}

TEST_F(HTTPWV2ThreadTest, IconChoiceTable) {
  StartManager(false);
  // The large icon is reported only for a page in the speed dial. Without this cell the second
  // expected call of each row would be missing.
  SetSpeedDial({kCurrent});
  Start();
  // Small and large are chosen separately. In the fourth row the 48 of multi.png beats 40 for the
  // large icon, yet multi.png is also the small one although 40 is nearer to 16: with no 16 on
  // offer, the small icon there is the first link and not the smallest.
  const struct {
    QString Links;
    QString Small;
    QString Large;
    const char* Why;
  } kRows[] = {
      {uR"(<link rel="icon" sizes="32x32" href="/i32.png"><link rel="icon" sizes="16x16" href="/i16.png">
           <link rel="icon" sizes="192x192" href="/i192.png">)"_s,
       u"http://site.test/i16.png"_s, u"http://site.test/i192.png"_s, "32, 16, 192: the 16 one and the 192 one"},
      {uR"(<link rel="icon" href="/a.png"><link rel="icon" sizes="any" href="/b.png">)"_s,
       u"http://site.test/a.png"_s, u"http://site.test/a.png"_s, "no readable size: the first for both"},
      {uR"(<link rel="icon" href="/a.png"><link rel="apple-touch-icon" href="/touch.png">)"_s,
       u"http://site.test/a.png"_s, u"http://site.test/touch.png"_s, "no readable size: the touch icon is large"},
      {uR"(<link rel="icon" sizes="48x48 32x32" href="/multi.png"><link rel="icon" sizes="40x40" href="/b.png">)"_s,
       u"http://site.test/multi.png"_s, u"http://site.test/multi.png"_s, "a list counts by its first size (48)"},
      {uR"(<link rel="icon" sizes="0x16" href="/zero.png"><link rel="icon" sizes="any" href="/any.png">
           <link rel="apple-touch-icon" href="/t.png">)"_s,
       u"http://site.test/zero.png"_s, u"http://site.test/t.png"_s, "\"0x16\" and \"any\" do not read"},
      {QString(), QString(), QString(), "no icon: empty addresses (the panel takes its default)"},
  };
  quint32 Doc = 0;
  for (const auto& Row : kRows) {
    ++Doc;
    const std::vector<TPanelCall> Expected{{u"SetFavIconInfo"_s, {Row.Small}, Doc},
                                           {u"SetBigFavIconInfo"_s, {Row.Large}, Doc}};
    // Comparing whole lists also checks the order, small icon before large, and that a page
    // without feed links makes no feed call.
    EXPECT_EQ(Read(Doc, u"<html><head><title>t</title>"_s + Row.Links + u"</head><body></body></html>"_s), Expected)
        << Row.Why;
  }
}

TEST_F(HTTPWV2ThreadTest, TheTextIsCutAtItsBodyInAnyCaseAndReadWholeWithoutOne) {
  Start();
  // There is no service object here and so no speed dial to find the page in; the favicon call is
  // the only one expected.
  const auto FavIcon = [](const QString& aURI, quint32 aDoc) {
    return std::vector<TPanelCall>{{u"SetFavIconInfo"_s, {aURI}, aDoc}};
  };
  // What follows "<BODY" is not read, though it names a head and an icon.
  EXPECT_EQ(Read(1, u"<html><head><title>t</title></head><BODY><p>x</p><head><link rel=icon href=/late.png>"_s),
            FavIcon(QString(), 1));
  // The mixed case and the attribute show that the cut goes by the start of the tag, not by one
  // exact spelling of it.
  EXPECT_EQ(Read(2, u"<html><head></head><Body class=a><head><link rel=icon href=/late.png></head>"_s),
            FavIcon(QString(), 2));
  // Without a body tag the whole text is the head's.
  EXPECT_EQ(Read(3, u"<html><head><title>t</title><link rel=icon href=/whole.png></head></html>"_s),
            FavIcon(u"http://site.test/whole.png"_s, 3));
}

TEST_F(HTTPWV2ThreadTest, ARelativeFeedLinkResolvesToThePagesFolder) {
  Start();
  const QString Page = uR"(<html><head>
<link rel="alternate" type="application/rss+xml" title="News" href="feed.xml">
<link rel="alternate" type="application/atom+xml" title="Root" href="/atom">
</head><body></body></html>)"_s;
  const std::vector<TPanelCall> Calls = Read(4, Page);
  // Calling front on an empty vector is undefined, so a read without calls has to stop here.
  ASSERT_FALSE(Calls.empty());
  // The page is /dir/page.html: feed.xml loses the page's name and becomes /dir/feed.xml, while
  // /atom starts at the root and loses the folder as well.
  const TPanelCall Expected{u"SetFeedInfo"_s,
                            {u"News"_s, u"Root"_s, u"http://site.test/dir/feed.xml"_s, u"http://site.test/atom"_s},
                            4};
  // The feeds must be the first call of the read, ahead of the favicon's.
  EXPECT_EQ(Calls.front(), Expected);
}

TEST_F(HTTPWV2ThreadTest, TheLargeIconIsOfferedOnlyForASpeedDialPageAndNeverInAPrivateTab) {
  StartManager(false);
  SetSpeedDial({u"http://dial.test/"_s});
  Start();
  const QString Page = u"<html><head><link rel=icon href=/i.png></head></html>"_s;
  // Keeps just the names of the calls, as these rows differ in which setters are called and not in
  // the addresses passed.
  const auto Members = [](const std::vector<TPanelCall>& aCalls) {
    QStringList Names;
    for (const TPanelCall& Call : aCalls) Names.append(Call.Member);
    return Names;
  };
  const QStringList WithBig{u"SetFavIconInfo"_s, u"SetBigFavIconInfo"_s};
  const QStringList WithoutBig{u"SetFavIconInfo"_s};
  EXPECT_EQ(Members(Read(1, Page, kCurrent, kInitial)), WithoutBig) << "neither address is a cell";
  EXPECT_EQ(Members(Read(2, Page, u"http://dial.test/"_s, kInitial)), WithBig) << "the current address is";
  EXPECT_EQ(Members(Read(3, Page, kCurrent, u"http://dial.test/"_s)), WithBig) << "the initial address is";
  // The next read uses the addresses of the second, which did offer the large icon, so the private
  // flag alone makes the difference.
  fPanel->Private.store(true);
  EXPECT_EQ(Members(Read(4, Page, u"http://dial.test/"_s, kInitial)), WithoutBig) << "a private tab";
}

// --- The queue ------------------------------------------------------------------------

TEST_F(HTTPWV2ThreadTest, CopyToItemTakesTheNewerOfTwoEqualJobsAndRemoveDropsOnlyThat) {
  Start();
  // Nothing is posted to the worker yet, so both jobs wait untouched and their bytes need not be
  // icons. They share document 5 and request 9 and differ in content and address.
  ASSERT_TRUE(QueueIcon("older", WV2_RSC_FAVICON, 5, 9, u"http://a.test/older.ico"_s));
  ASSERT_TRUE(QueueIcon("newer", WV2_RSC_FAVICON, 5, 9, u"http://a.test/newer.ico"_s));
  TPendingWV2RscItem Item;
  ASSERT_TRUE(fThread->CopyToItem(5, 9, Item));
  EXPECT_EQ(Item.URL, u"http://a.test/newer.ico"_s);
  EXPECT_EQ(Item.Stream(), QByteArray("newer"));
  EXPECT_EQ(Item.CurrentDocURI, kCurrent);
  EXPECT_EQ(Item.InitialDocURI, kInitial);
  EXPECT_EQ(Item.RequestType, WV2_RSC_FAVICON);
  EXPECT_TRUE(Item.Copied);
  EXPECT_FALSE(fThread->CopyToItem(5, 8, Item)) << "another request";
  EXPECT_FALSE(fThread->CopyToItem(6, 9, Item)) << "another document";

  // Document and request travel as WParam and LParam. The removal takes the newest match, the same
  // job that CopyToItem hands out, so a panel that copies and then removes drops the one it has
  // copied.
  ASSERT_TRUE(win::PostThreadMessage(fThread->ThreadID(), WV2_THREAD_REMOVE_ITEM, 5, 9));
  Fence();  // the removal is done: the worker takes its messages in order
  // Two jobs less the removed one plus the fence's makes 2. The fence also has the worker try the
  // older job, which cannot be decoded but stays queued like any icon job that was not removed.
  EXPECT_EQ(fThread->PendingCount(), 2) << "the older job and the fence's";
  TPendingWV2RscItem Older;
  ASSERT_TRUE(fThread->CopyToItem(5, 9, Older));
  EXPECT_EQ(Older.URL, u"http://a.test/older.ico"_s);
}

TEST_F(HTTPWV2ThreadTest, AnEmptyStreamIsNotQueuedAndGetsNoReply) {
  Start();
  EXPECT_FALSE(QueueIcon(QByteArray(), WV2_RSC_FAVICON, 1, 1));
  // A null stream is refused in the same way as an empty one.
  EXPECT_FALSE(fThread->CopyFromStream(nullptr, u"http://a.test/i.ico"_s, kCurrent, kInitial, 2, WV2_RSC_FAVICON, 1));
  EXPECT_EQ(fThread->PendingCount(), 0);
  Process();
  Fence();
  // The worker's messages arrive in the order it posted them, so an answer to request 1 or 2 would
  // have come before the fence's.
  EXPECT_EQ(fPanel->ReplyTo(1).Msg, 0u);
  EXPECT_EQ(fPanel->ReplyTo(2).Msg, 0u);
  // A stream read part-way is taken whole, from its start.
  QBuffer Stream;
  Stream.setData("whole");
  ASSERT_TRUE(Stream.open(QIODevice::ReadOnly));
  // From position 3 only "le" is left to read; the job must still hold all five letters.
  ASSERT_TRUE(Stream.seek(3));
  ASSERT_TRUE(fThread->CopyFromStream(&Stream, u"http://a.test/i.ico"_s, kCurrent, kInitial, 3, WV2_RSC_FAVICON, 1));
  TPendingWV2RscItem Item;
  ASSERT_TRUE(fThread->CopyToItem(1, 3, Item));
  EXPECT_EQ(Item.Stream(), QByteArray("whole"));
}

TEST_F(HTTPWV2ThreadTest, AProcessedPageJobLeavesTheQueue) {
  Start();
  ASSERT_TRUE(fThread->CopyFromString(u"<html><head></head></html>"_s, kCurrent, kInitial, 3, 7, WV2_RSC_PAGE_HTML));
  ASSERT_TRUE(fThread->CopyFromString(u"odd"_s, kCurrent, kInitial, 3, 7, 3));
  EXPECT_EQ(fThread->PendingCount(), 2);
  Process();
  Fence();
  // Both text jobs are gone after the read, the second one too although it is not queued as page
  // HTML, and the fence adds one.
  EXPECT_EQ(fThread->PendingCount(), 1) << "only the fence's job, which waits for the panel's removal";
  TPendingWV2RscItem Item;
  EXPECT_FALSE(fThread->CopyToItem(3, 0, Item));
}

// --- Icons ----------------------------------------------------------------------------

TEST_F(HTTPWV2ThreadTest, AFaviconIsDecodedStoredAndMarkedOnTheBookmarksOfBothAddresses) {
  StartManager(true);
  IBookmarkDatabaseCalls* const Bookmarks = BookmarkDatabaseCalls(fManager->Get());
  for (const QString& URI : {kCurrent, kInitial})
    Bookmarks->Bookmark_Insert(URI, u"page"_s, BOOKMARK_TYPE_BOOKMARK, -1, 0, 0, 0.0);
  // The inserts are carried out on the database's thread. Both rows must be there before the icon
  // is marked, or there would be no bookmark to mark.
  ASSERT_TRUE(win::RunUntil(
      [&] {
        return Query(u"SELECT count(*) FROM bookmarks WHERE bk_uri IN ('"_s + kCurrent + u"','"_s + kInitial +
                     u"');"_s) == u"2"_s;
      },
      kPatience));
  Start();
  const QString IconURI = u"http://site.test/icon16.png"_s;
  ASSERT_TRUE(QueueIcon(IconBytes("icon16.png"), WV2_RSC_FAVICON, 12, 34, IconURI));
  Process();
  const TRecordedMessage Reply = AwaitReply(34);
  EXPECT_EQ(Reply.Msg, RESOURCE_COMPLETED_PANEL_MSG);
  // The answer carries the document number in WParam and the request in LParam.
  EXPECT_EQ(Reply.WParam, 12u);
  EXPECT_TRUE(fPanel->DrawingUp.load()) << "the drawing library runs for the job";
  // Read straight after the answer arrived, so the worker has to shut the library down before it
  // posts that answer.
  EXPECT_FALSE(win::GdiplusActive()) << "and is shut down after it";

  TPendingWV2RscItem Item;
  ASSERT_TRUE(fThread->CopyToItem(12, 34, Item));
  ASSERT_NE(Item.Image(), nullptr);
  EXPECT_EQ(Item.Image()->Width(), 16);
  EXPECT_EQ(Item.Image()->Height(), 16);
  ASSERT_NE(Item.Image()->URI(), nullptr);
  // The decoded image carries the address the job was queued with, which is also what its hash
  // below is taken from.
  EXPECT_EQ(Item.Image()->URI()->URI(), IconURI);

  TURI Icon;
  Icon.SetURI(IconURI);
  // SQLite keeps integers as signed 64-bit values; the cast makes the text match what the column
  // prints, even for a hash beyond the signed range.
  const QString Hash = QString::number(static_cast<qint64>(Icon.Hash()));
  // The icon is marked on the database's thread, so this is polled. group_concat joins the rows
  // with a comma and skips nulls: the text equals hash, comma, hash only when both bookmarks are
  // marked.
  ASSERT_TRUE(win::RunUntil(
      [&] {
        return Query(u"SELECT group_concat(bk_icon_hash) FROM bookmarks WHERE bk_uri IN ('"_s + kCurrent + u"','"_s +
                     kInitial + u"');"_s) == Hash + u","_s + Hash;
      },
      kPatience))
      << Query(u"SELECT bk_uri, bk_icon_hash FROM bookmarks;"_s).toStdString();
  // Two bookmarks were marked, yet the cache has to hold a single row for the icon they share.
  ASSERT_TRUE(win::RunUntil(
      [&] { return Query(u"SELECT count(*) FROM cache WHERE rsc_urihash="_s + Hash + u";"_s) == u"1"_s; },
      kPatience))
      << Query(u"SELECT rsc_urihash FROM cache;"_s).toStdString();
}

TEST_F(HTTPWV2ThreadTest, AnUndecodableIconOrOneWithoutServiceObjectAnswersError) {
  Start();
  // Both files decode in other tests, so the errors below come from the absent service object and
  // not from the bytes.
  ASSERT_TRUE(QueueIcon(IconBytes("icon16.png"), WV2_RSC_FAVICON, 1, 1));
  ASSERT_TRUE(QueueIcon(IconBytes("touch192.png"), WV2_RSC_BIG_FAVICON, 1, 2));
  Process();
  EXPECT_EQ(AwaitReply(1).Msg, RESOURCE_ERROR_PANEL_MSG) << "no service object";
  EXPECT_EQ(AwaitReply(2).Msg, RESOURCE_ERROR_PANEL_MSG) << "no service object";
  // The worker reads Manager without a lock, so it has to end before StartManager sets it on the
  // same double.
  fThread.reset();
  StartManager(false);
  Start();
  QByteArray Truncated = IconBytes("icon16.png");
  // A PNG's signature and header chunk take 8 + 25 = 33 bytes. The 40 kept therefore include the
  // picture's size but no complete chunk after it.
  Truncated.truncate(40);
  ASSERT_TRUE(QueueIcon(Truncated, WV2_RSC_FAVICON, 1, 3));
  // The signature is that of a GIF, but the data breaks off after two of the seven bytes of the
  // screen descriptor.
  ASSERT_TRUE(QueueIcon("GIF89a\xff\xff", WV2_RSC_BIG_FAVICON, 1, 4));
  ASSERT_TRUE(QueueIcon(IconBytes("huge.gif"), WV2_RSC_FAVICON, 1, 6));
  // Queued behind three jobs that fail, so its success also shows that the worker carries on after
  // a failure.
  ASSERT_TRUE(QueueIcon(IconBytes("favicon.ico"), WV2_RSC_FAVICON, 1, 5));
  Process();
  EXPECT_EQ(AwaitReply(3).Msg, RESOURCE_ERROR_PANEL_MSG);
  EXPECT_EQ(AwaitReply(4).Msg, RESOURCE_ERROR_PANEL_MSG);
  EXPECT_EQ(AwaitReply(6).Msg, RESOURCE_ERROR_PANEL_MSG) << "a site's icon beyond the decoders' pixel cap";
  EXPECT_EQ(AwaitReply(5).Msg, RESOURCE_COMPLETED_PANEL_MSG) << "an ICO file decodes";
  TPendingWV2RscItem Failed;
  // A failed job stays queued and can be copied out; it simply holds no image.
  ASSERT_TRUE(fThread->CopyToItem(1, 3, Failed));
  EXPECT_EQ(Failed.Image(), nullptr);
}

TEST_F(HTTPWV2ThreadTest, ALargeIconReachesItsSpeedDialCell) {
  StartManager(true);
  // The icon's page matches the second cell by its initial address. The other cell is there to
  // show that it stays untouched.
  SetSpeedDial({u"http://other.test/"_s, kInitial});
  // The cell's row must be stored first, or the icon would find no row to go to.
  ASSERT_TRUE(win::RunUntil(
      [&] { return Query(u"SELECT count(*) FROM speeddial WHERE spd_uri='"_s + kInitial + u"';"_s) == u"1"_s; },
      kPatience));
  Start();
  ASSERT_TRUE(QueueIcon(IconBytes("touch192.png"), WV2_RSC_BIG_FAVICON, 2, 8, u"http://site.test/touch.png"_s));
  Process();
  EXPECT_EQ(AwaitReply(8).Msg, RESOURCE_COMPLETED_PANEL_MSG);
  // A 32-bit bitmap of 192 x 192: its header and 147,456 bytes of pixels.
  ASSERT_TRUE(win::RunUntil(
      [&] {
        return Query(u"SELECT length(spd_favicon) > 147456 FROM speeddial WHERE spd_uri='"_s + kInitial + u"';"_s) ==
               u"1"_s;
      },
      kPatience));
  // ifnull turns the missing picture of the other cell into 0, where the bare query would print an
  // empty text.
  EXPECT_EQ(Query(u"SELECT ifnull(length(spd_favicon), 0) FROM speeddial WHERE spd_uri='http://other.test/';"_s),
            u"0"_s);
}

TEST_F(HTTPWV2ThreadTest, APrivateTabStoresNothingButStillDecodesForItself) {
  StartManager(true);
  SetSpeedDial({kInitial});
  IBookmarkDatabaseCalls* const Bookmarks = BookmarkDatabaseCalls(fManager->Get());
  Bookmarks->Bookmark_Insert(kCurrent, u"page"_s, BOOKMARK_TYPE_BOOKMARK, -1, 0, 0, 0.0);
  // Both places an icon could go to exist before the private jobs run, so finding nothing stored
  // later is not for want of a row.
  ASSERT_TRUE(win::RunUntil(
      [&] {
        return Query(u"SELECT count(*) FROM bookmarks WHERE bk_uri='"_s + kCurrent + u"';"_s) == u"1"_s &&
               Query(u"SELECT count(*) FROM speeddial WHERE spd_uri='"_s + kInitial + u"';"_s) == u"1"_s;
      },
      kPatience));
  fPanel->Private.store(true);
  Start();
  ASSERT_TRUE(QueueIcon(IconBytes("icon16.png"), WV2_RSC_FAVICON, 1, 1, u"http://private.test/icon.png"_s));
  ASSERT_TRUE(QueueIcon(IconBytes("touch192.png"), WV2_RSC_BIG_FAVICON, 1, 2, u"http://private.test/touch.png"_s));
  Process();
  // The jobs of a private tab are answered as completed; that the storing was left out does not
  // count as an error.
  EXPECT_EQ(AwaitReply(1).Msg, RESOURCE_COMPLETED_PANEL_MSG);
  EXPECT_EQ(AwaitReply(2).Msg, RESOURCE_COMPLETED_PANEL_MSG);
  TPendingWV2RscItem Item;
  ASSERT_TRUE(fThread->CopyToItem(1, 1, Item));
  ASSERT_NE(Item.Image(), nullptr) << "the tab still shows its icon";

  // A normal tab's icon afterwards: once it is stored, the private one would be too.
  fPanel->Private.store(false);
  ASSERT_TRUE(QueueIcon(IconBytes("favicon.ico"), WV2_RSC_FAVICON, 1, 3, u"http://normal.test/favicon.ico"_s));
  Process();
  EXPECT_EQ(AwaitReply(3).Msg, RESOURCE_COMPLETED_PANEL_MSG);
  TURI Normal;
  Normal.SetURI(u"http://normal.test/favicon.ico"_s);
  const QString NormalHash = QString::number(static_cast<qint64>(Normal.Hash()));
  // The bookmark is the page's in both modes, so its hash turning into the normal icon's tells
  // that the database has caught up.
  ASSERT_TRUE(win::RunUntil(
      [&] {
        return Query(u"SELECT bk_icon_hash FROM bookmarks WHERE bk_uri='"_s + kCurrent + u"';"_s) == NormalHash;
      },
      kPatience));
  // The bookmark's hash alone would not show a private icon stored earlier, as the later one
  // overwrites it; the number of cached rows does.
  EXPECT_EQ(Query(u"SELECT count(*) FROM cache;"_s), u"1"_s) << "only the normal tab's icon";
  // The speed dial has one cell, so the query without a condition gives one value. The normal job
  // was a small favicon and does not fill it either.
  EXPECT_EQ(Query(u"SELECT ifnull(length(spd_favicon), 0) FROM speeddial;"_s), u"0"_s);
}

// --- Termination ----------------------------------------------------------------------

TEST_F(HTTPWV2ThreadTest, AfterTerminateAJobInProgressEndsWithoutReplyOrCall) {
  StartManager(false);
  // An icon job: terminated while it asks the panel for its service object.
  std::atomic<bool> Inside{false};
  // Holds the worker inside the job: the test waits for Inside, and Terminate then ends the loop.
  // Yielding leaves the processor to the main thread meanwhile.
  fPanel->OnServiceObject = [&] {
    Inside.store(true);
    while (!fThread->Terminated()) std::this_thread::yield();
  };
  Start();
  ASSERT_TRUE(QueueIcon(IconBytes("icon16.png"), WV2_RSC_FAVICON, 1, 1));
  Process();
  ASSERT_TRUE(win::RunUntil([&] { return Inside.load(); }, kPatience));
  fThread->Terminate();
  // After Terminate a message to the panel is refused, even one sent from the main thread.
  EXPECT_FALSE(fThread->SendCompMessage(THREAD_READY_MSG, 0, 0));
  // Terminate sets a flag and does not wake a thread that waits for messages; WM_QUIT ends its
  // loop, so WaitFor can return.
  win::PostThreadMessage(fThread->ThreadID(), win::WM_QUIT, 0, 0);
  fThread->WaitFor();
  (void)win::ProcessMessages();
  // The worker has ended and its posted messages were delivered, so an answer still to come is
  // ruled out.
  EXPECT_EQ(fPanel->ReplyTo(1).Msg, 0u);

  // A page job: terminated inside its first setter; the others never come.
  fPanel->OnServiceObject = nullptr;
  // The worker has ended, so the hooks can be exchanged without a lock. Left true, this flag would
  // let the wait below pass before the new worker reaches its setter.
  Inside.store(false);
  fPanel->OnSetter = [&] {
    Inside.store(true);
    while (!fThread->Terminated()) std::this_thread::yield();
  };
  fThread.reset();
  Start();
  ASSERT_TRUE(fThread->CopyFromString(
      u"<html><head><link rel=alternate type=application/rss+xml href=f.xml><link rel=icon href=i.png></head>"_s,
      kCurrent, kInitial, 2, 1, WV2_RSC_PAGE_HTML));
  Process();
  ASSERT_TRUE(win::RunUntil([&] { return Inside.load(); }, kPatience));
  fThread->Terminate();
  win::PostThreadMessage(fThread->ThreadID(), win::WM_QUIT, 0, 0);
  fThread->WaitFor();
  // The icon job above called no setter, so the one call is the interrupted one, recorded after
  // its hook returned. The page also links an icon, whose setter must not follow.
  ASSERT_EQ(fPanel->Calls().size(), 1u);
  EXPECT_EQ(fPanel->Calls().front().Member, u"SetFeedInfo"_s);
}

// --- The queue fed from another thread (a ThreadSanitizer row) -------------------------

class HTTPWV2ThreadRace : public HTTPWV2ThreadTest {};

TEST_F(HTTPWV2ThreadRace, CopyFromStreamFromAnotherThreadWhileTheWorkerDecodesAndThePanelCopies) {
  StartManager(false);
  fPanel->Private.store(true);  // decoded, never stored: the race is the queue's
  constexpr int kJobs = 200;
  const QByteArray Icon = IconBytes("icon16.png");
  ASSERT_FALSE(Icon.isEmpty());
  // Plain integers are enough, as the hook that counts them runs on the main thread.
  int Copied = 0;
  int Answers = 0;
  // The panel's part on the main thread: copy the decoded job out, then have it removed.
  fPanel->OnMessage = [&](const TRecordedMessage& aMessage) {
    if (aMessage.Msg != RESOURCE_COMPLETED_PANEL_MSG && aMessage.Msg != RESOURCE_ERROR_PANEL_MSG) return;
    ++Answers;
    TPendingWV2RscItem Item;
    // Document numbers repeat, since ID % 3 gives 0, 1 or 2; the pair with the request ID is what
    // finds the right job.
    if (fThread->CopyToItem(static_cast<quint32>(aMessage.WParam), static_cast<qint32>(aMessage.LParam), Item) &&
        Item.Image() != nullptr)
      ++Copied;
    (void)win::PostThreadMessage(fThread->ThreadID(), WV2_THREAD_REMOVE_ITEM, aMessage.WParam, aMessage.LParam);
  };
  Start();
  std::thread Queue([&] {
    // The URL-request queue's completion, on its own thread.
    for (qint32 ID = 1; ID <= kJobs; ++ID) {
      QBuffer Stream;
      Stream.setData(Icon);
      if (!Stream.open(QIODevice::ReadOnly)) continue;
      if (fThread->CopyFromStream(&Stream, u"http://site.test/i.png"_s, kCurrent, kInitial, ID, WV2_RSC_FAVICON,
                                  static_cast<quint32>(ID % 3)))
        (void)win::PostThreadMessage(fThread->ThreadID(), WV2_THREAD_PROCESS_ITEMS, 0, 0);
      (void)fThread->Status();
    }
  });
  // The answers are counted only while messages are delivered, so this wait is also what runs the
  // panel's part.
  const bool AllAnswered = win::RunUntil([&] { return Answers == kJobs; }, kPatience);
  // Joined before any assertion can return from the test: destroying a std::thread that is still
  // joinable ends the whole program.
  Queue.join();
  ASSERT_TRUE(AllAnswered) << Answers;
  // Each answer must have found its job still queued and with an image, although new jobs were
  // being added at the same time.
  EXPECT_EQ(Copied, kJobs);
  // The last removal is posted after the last answer, so the queue may not be empty yet when the
  // count is reached.
  ASSERT_TRUE(win::RunUntil([&] { return fThread->PendingCount() == 0; }, kPatience));
}

}  // namespace
