// The Chromium tab's worker thread against a double of its panel and a real
// service object with its real bookmarks.db thread: real icon files decoded and
// stored (read back with sqlite3), undecodable bytes, the resource list named by
// its (document id, request id) pairs, private tabs and a stopped thread; the
// shared storing steps against a recording double of the service's calls.
#include <QFile>
#include <gtest/gtest.h>
#include <vector>

#include "ManagerTestDoubles.h"
#include "bookmarks/uBookmarksDBThread.h"
#include "bookmarks/uCommonBookmark.h"
#include "foundation/uGlobalVarInitialization.h"
#include "foundation/uURI.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/VclTestSupport.h"
#include "platform/win/Messages.h"
#include "service/manager/uBookmarkDatabaseCalls.h"
#include "service/manager/uSpeedDialCalls.h"
#include "service/manager/uSpeedDialItem.h"
#include "service/manager/uTabWorkerThreadCalls.h"
#include "storage/core/StorageTestSupport.h"
#include "support/ReplyWindow.h"
#include "support/manager/ManagerFixture.h"
#include "web/chromium/uHTTPCEFThread.h"
#include "web/common/uTabIconJob.h"

namespace {

using namespace Qt::StringLiterals;

// The upper limit handed to each wait. The waits depend on real threads and a real database file,
// so they poll for a result and do not count on a fixed delay.
constexpr win::DWORD kPatience = 30000;
// The page's address and the address the tab was first sent to differ on purpose: an icon is
// stored for both, and a test can tell which one was used.
const QString kCurrent = u"http://site.test/dir/page.html"_s;
const QString kInitial = u"http://site.test/"_s;

// A file that cannot be opened gives an empty array. The worker refuses empty downloads, so a
// missing icon shows up as a failed Queue and not as a decoding error.
QByteArray IconBytes(const char* aName) {
  QFile File(QStringLiteral(QUILL_TEST_DATA_DIR "/web/webview2/icons/") + QLatin1String(aName));
  return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

// Printed as a signed number because SQLite integers are signed 64-bit: a hash with its top bit
// set reads back negative, and the texts compared in the queries must agree.
QString HashOf(const QString& aURI) {
  TURI URI;
  URI.SetURI(aURI);
  return QString::number(static_cast<qint64>(URI.Hash()));
}

// The tab's side: the service object and private flag the worker asks for, and
// the answers posted to its window.
class TPanelDouble final : public TWinControl, public IHTTPCEFThreadPanel {
 public:
  TPanelDouble() : TWinControl(nullptr) {}
  TDownloadManager* ThreadServiceObject() const override { return Manager; }
  bool ThreadPrivateMode() const override { return Private; }

  // The answer to request aRequestID of document aDocID: its message, 0 when none came.
  [[nodiscard]] win::UINT ReplyTo(qint32 aDocID, qint32 aRequestID) const {
    // The document id travels in WParam and the request id in LParam. Both are cast back to signed
    // 32 bits, since Fence uses negative request ids that would not match otherwise.
    for (const TRecordedMessage& Message : Received)
      if ((Message.Msg == RESOURCE_COMPLETED_PANEL_MSG || Message.Msg == RESOURCE_ERROR_PANEL_MSG) &&
          static_cast<qint32>(Message.WParam) == aDocID && static_cast<qint32>(Message.LParam) == aRequestID)
        return Message.Msg;
    return 0;
  }

  TDownloadManager* Manager = nullptr;  // set before the thread runs
  bool Private = false;                 // likewise
  // Filled by WndProc and read by the tests on the same thread, as a window's posted messages are
  // handled on the thread that made it. No lock is needed.
  std::vector<TRecordedMessage> Received;

 protected:
  void WndProc(TMessage& aMessage) override {
    // Keeps the application's own messages and leaves out ordinary window traffic. Everything
    // still goes on to the base class.
    if (aMessage.Msg >= win::WM_APP) Received.push_back({aMessage.Msg, aMessage.WParam, aMessage.LParam});
    TWinControl::WndProc(aMessage);
  }
};

class HTTPCEFThreadTest : public testing::Test {
 protected:
  void SetUp() override {
    EnsureApplication();
    // The lookup lists are global to the process and may already exist from an earlier test, so
    // they are made once.
    if (GlobalSchemeList == nullptr) CreateGlobalLookupLists(u"/nonexistent-quill-test-data/"_s);
    fPanel = std::make_unique<TPanelDouble>();
  }
  // The order follows who points at whom. The worker uses the panel, and the panel hands out the
  // manager, so the worker ends first and the manager last. Tests that never called StartManager
  // have no manager to stop.
  void TearDown() override {
    fThread.reset();
    fPanel.reset();
    if (fManager) fManager->StopAllThreads();
    fManager.reset();
  }

  // A service object whose bookmarks.db thread runs in the test's own data folder.
  void StartManager() {
    fManager = std::make_unique<TManagerFixture>(&fOwner);
    // The factory has to be in place before StartThread, which then runs the real bookmarks thread
    // in this test's folder.
    fManager->SetThreadFactory(TManagedThread::BookmarksDB, [](TDownloadManager& aOwner) {
      return std::unique_ptr<win::TThread>(CreateDatabaseThread<TBookmarksDBThread>(DatabaseOwner(&aOwner)));
    });
    fManager->StartThread(TManagedThread::BookmarksDB);
    ASSERT_TRUE(win::RunUntil(
        [&] { return (fManager->InitializedThreads() & DM_STATUS_BOOKMARKSDB_READY) != 0; }, kPatience));
    // Set after the database reports ready. StartManager therefore comes before Start in a test:
    // the worker may ask for the service object once it runs.
    fPanel->Manager = fManager->Get();
  }
  void AddBookmark(const QString& aURI) {
    IBookmarkDatabaseCalls* Bookmarks = BookmarkDatabaseCalls(fManager->Get());
    Bookmarks->Bookmark_Insert(aURI, u"page"_s, BOOKMARK_TYPE_BOOKMARK, -1, 0, 0, 0.0);
    // Asked through the database's own thread: a reader of the file from outside
    // would hold a lock the insert's commit may meet.
    ASSERT_TRUE(win::RunUntil([&] { return Bookmarks->Bookmark_CheckURI(aURI); }, kPatience));
  }
  // The speed dial holds this one cell.
  void SetSpeedDialCell(const QString& aURI) {
    TSpeedDialItem Item;
    Item.SetURI(aURI);
    ASSERT_TRUE(SpeedDialCalls(fManager->Get())->SetSpeedDialList({&Item}));
    // Waits until the row can be read from the file itself, so the cell is there before an icon
    // for it is queued.
    ASSERT_TRUE(QueryBecomes(u"SELECT count(*) FROM speeddial WHERE spd_uri='"_s + aURI + u"';"_s, u"1"_s));
  }
  [[nodiscard]] QString Query(const QString& aSQL) const {
    // Reads the file with the separate sqlite3 program, so a test sees committed data and not the
    // service's memory. Trimming removes the line end the program prints.
    return QString::fromUtf8(SQLiteCli(fFolders.DataFolder() + u"bookmarks.db"_s, aSQL)).trimmed();
  }
  [[nodiscard]] bool QueryBecomes(const QString& aSQL, const QString& aValue) const {
    // The icon is written by another thread and may arrive after the worker's reply, so a stored
    // value is polled for.
    return win::RunUntil([&] { return Query(aSQL) == aValue; }, kPatience);
  }

  // The thread made and started; returns once its ready message arrived.
  void Start() {
    // A test may start a second worker on the same panel. The first one's ready message would
    // otherwise end the wait below at once.
    fPanel->Received.clear();
    fThread = std::make_unique<THTTPCEFThread>(fPanel.get());
    EXPECT_EQ(fThread->Status(), THREAD_STATUS_INITIALIZING);
    fThread->Start();
    ASSERT_TRUE(win::RunUntil(
        [this] {
          for (const TRecordedMessage& Message : fPanel->Received)
            if (Message.Msg == THREAD_READY_MSG) return true;
          return false;
        },
        kPatience));
    // The states on either side of Start are checked: initializing until the thread runs, idle
    // once it has reported ready and has nothing to do.
    EXPECT_EQ(fThread->Status(), THREAD_STATUS_IDLE);
  }
  // Adds a resource to the worker's list without starting any work; Process does that. The
  // parameters name the document first and the request second, whereas CopyFromStream takes the
  // request id, the type and then the document id.
  [[nodiscard]] bool Queue(const QByteArray& aBytes, qint32 aType, qint32 aDocID, qint32 aRequestID,
                           const QString& aURL = u"http://site.test/favicon.ico"_s,
                           const QString& aCurrent = kCurrent, const QString& aInitial = kInitial) {
    return fThread->CopyFromStream(aBytes, aURL, aCurrent, aInitial, aRequestID, aType, aDocID);
  }
  // One message covers everything queued so far. It goes to the thread's message queue, so call it
  // after Start has seen the ready message.
  void Process() { ASSERT_TRUE(win::PostThreadMessage(fThread->ThreadID(), PROCESS_RESOURCES_THREAD_MSG, 0, 0)); }
  // Returns 0 when the time runs out, which matches neither answer, so the caller's comparison
  // fails with a readable value.
  win::UINT AwaitReply(qint32 aDocID, qint32 aRequestID) {
    (void)win::RunUntil([&] { return fPanel->ReplyTo(aDocID, aRequestID) != 0; }, kPatience);
    return fPanel->ReplyTo(aDocID, aRequestID);
  }
  // Returns once the worker has done everything posted before.
  void Fence() {
    // A fresh id for each fence, first -1001, then -1002, so an earlier fence's answer cannot be
    // taken for this one. The bytes cannot be decoded, so the fence stores nothing; its error
    // reply means the messages before it have been handled.
    const qint32 ID = --fFenceID;
    ASSERT_TRUE(Queue("not an icon", PENDING_REQUEST_FAVICON, 0, ID));
    Process();
    ASSERT_EQ(AwaitReply(0, ID), RESOURCE_ERROR_PANEL_MSG);
  }

  // Declared first and so destroyed last: the data folder outlives the manager and the threads
  // that use it.
  TPrivateDataFolders fFolders;
  TMainModuleDouble fOwner;
  std::unique_ptr<TManagerFixture> fManager;
  std::unique_ptr<TPanelDouble> fPanel;
  std::unique_ptr<THTTPCEFThread> fThread;
  // Counts downwards from a negative start, clear of the small positive request ids the tests use.
  qint32 fFenceID = -1000;
};

TEST_F(HTTPCEFThreadTest, AnIcoAndAPngAreDecodedAndStoredAsFavicons) {
  StartManager();
  AddBookmark(kCurrent);
  AddBookmark(kInitial);
  Start();
  // Both icons belong to document 7 and to the same page. The second has to replace the first
  // one's hash on the bookmarks, so the second row also checks the update of an existing value.
  const struct {
    const char* File;
    QString URL;
    qint32 RequestID;
    int Size;
  } kRows[] = {{"favicon.ico", u"http://site.test/favicon.ico"_s, 1, 16},
               {"icon16.png", u"http://site.test/icon16.png"_s, 2, 16}};
  for (const auto& Row : kRows) {
    ASSERT_TRUE(Queue(IconBytes(Row.File), PENDING_REQUEST_FAVICON, 7, Row.RequestID, Row.URL));
    Process();
    ASSERT_EQ(AwaitReply(7, Row.RequestID), RESOURCE_COMPLETED_PANEL_MSG) << Row.File;
    TPendingCEFRscItem Item;
    // The answer carries just the two ids; the tab fetches the decoded image with them. The
    // resource is still in the worker's list after the reply.
    ASSERT_TRUE(fThread->CopyToItem(7, Row.RequestID, Item));
    ASSERT_NE(Item.Image(), nullptr);
    EXPECT_EQ(Item.Image()->Width(), Row.Size);
    EXPECT_TRUE(Item.Copied);
    // The hash is that of the icon's own address, not of the page that shows it.
    const QString Hash = HashOf(Row.URL);
    // The favicon row of the cache, and its hash on both bookmarks.
    EXPECT_TRUE(QueryBecomes(u"SELECT count(*) FROM cache WHERE rsc_urihash="_s + Hash + u";"_s, u"1"_s)) << Row.File;
    // Joins the hashes of both bookmarks into one text. With H as the hash the result is "H,H", so
    // one comparison proves that both were updated, and the order of the rows does not matter.
    EXPECT_TRUE(QueryBecomes(u"SELECT group_concat(bk_icon_hash) FROM bookmarks WHERE bk_uri IN ('"_s + kCurrent +
                                 u"','"_s + kInitial + u"');"_s,
                             Hash + u","_s + Hash))
        << Row.File << " " << Hash.toStdString() << " "
        << Query(u"SELECT bk_uri, bk_icon_hash FROM bookmarks;"_s).toStdString();
  }
}

TEST_F(HTTPCEFThreadTest, JunkBytesAnswerErrorAndAnEmptyDownloadNeverBecomesAnItem) {
  StartManager();
  Start();
  EXPECT_FALSE(Queue(QByteArray(), PENDING_REQUEST_FAVICON, 1, 1));
  EXPECT_EQ(fThread->PendingCount(), 0);
  // The length is given explicitly because the bytes contain a zero: without it the array would
  // end there, at 14 bytes in place of 16.
  ASSERT_TRUE(Queue(QByteArray("\x01\x02 junk bytes \x00\xff", 16), PENDING_REQUEST_FAVICON, 1, 2));
  Process();
  EXPECT_EQ(AwaitReply(1, 2), RESOURCE_ERROR_PANEL_MSG);
  // That something did not happen can be checked only once the worker is past the point where it
  // would have. After the fence, a missing reply and an empty cache table are conclusive.
  Fence();
  EXPECT_EQ(fPanel->ReplyTo(1, 1), 0u) << "nothing was queued for the empty download";
  EXPECT_EQ(Query(u"SELECT count(*) FROM cache;"_s), u"0"_s);
}

TEST_F(HTTPCEFThreadTest, APairNamesAResourceAndRemovingAnAbsentPairChangesNothing) {
  Start();
  // Both resources share request id 9 and differ in their document. Process is not called, so they
  // stay in the list undecoded and no manager is needed.
  ASSERT_TRUE(Queue("first", PENDING_REQUEST_FAVICON, 1, 9, u"http://a.test/one.ico"_s));
  ASSERT_TRUE(Queue("second", PENDING_REQUEST_FAVICON, 2, 9, u"http://a.test/two.ico"_s));
  TPendingCEFRscItem One;
  TPendingCEFRscItem Two;
  ASSERT_TRUE(fThread->CopyToItem(1, 9, One));
  ASSERT_TRUE(fThread->CopyToItem(2, 9, Two));
  EXPECT_EQ(One.URL, u"http://a.test/one.ico"_s);
  EXPECT_EQ(Two.Stream(), QByteArray("second"));

  // The worker takes its messages in order: the absent pairs are done before the last.
  ASSERT_TRUE(win::PostThreadMessage(fThread->ThreadID(), REMOVE_RESOURCE_THREAD_MSG, 3, 9));
  // Two near misses: the pair (3, 9) before this has a known request in an unknown document, and
  // (1, 8) a known document with an unknown request. Matching on one id alone would remove a
  // resource here.
  ASSERT_TRUE(win::PostThreadMessage(fThread->ThreadID(), REMOVE_RESOURCE_THREAD_MSG, 1, 8));
  ASSERT_TRUE(win::PostThreadMessage(fThread->ThreadID(), REMOVE_RESOURCE_THREAD_MSG, 1, 9));
  // The count alone does not say which resource is left, so both pairs are looked up afterwards.
  ASSERT_TRUE(win::RunUntil([&] { return fThread->PendingCount() == 1; }, kPatience)) << fThread->PendingCount();
  EXPECT_FALSE(fThread->CopyToItem(1, 9, One));
  EXPECT_TRUE(fThread->CopyToItem(2, 9, Two)) << "the other document's resource stays";
}

TEST_F(HTTPCEFThreadTest, APrivateTabsIconsAreDecodedButNeverStored) {
  StartManager();
  AddBookmark(kCurrent);
  // The cell has the initial address that Queue passes by default, so the large private icon would
  // have a place to land if it were stored.
  SetSpeedDialCell(kInitial);
  fPanel->Private = true;
  Start();
  ASSERT_TRUE(Queue(IconBytes("icon16.png"), PENDING_REQUEST_FAVICON, 1, 1, u"http://private.test/i.png"_s));
  ASSERT_TRUE(Queue(IconBytes("touch192.png"), PENDING_REQUEST_BIG_FAVICON, 1, 2, u"http://private.test/t.png"_s));
  // A single message for two queued icons; both must be answered.
  Process();
  EXPECT_EQ(AwaitReply(1, 1), RESOURCE_COMPLETED_PANEL_MSG);
  EXPECT_EQ(AwaitReply(1, 2), RESOURCE_COMPLETED_PANEL_MSG);
  TPendingCEFRscItem Item;
  ASSERT_TRUE(fThread->CopyToItem(1, 1, Item));
  EXPECT_NE(Item.Image(), nullptr) << "the tab still shows its icon";
  // A normal tab's icon afterwards: once it is stored, the private ones would be too.
  fThread.reset();
  // Changed while no worker is running, since the flag has to be set before the thread that reads
  // it starts.
  fPanel->Private = false;
  Start();
  ASSERT_TRUE(Queue(IconBytes("favicon.ico"), PENDING_REQUEST_FAVICON, 1, 3, u"http://normal.test/favicon.ico"_s));
  Process();
  EXPECT_EQ(AwaitReply(1, 3), RESOURCE_COMPLETED_PANEL_MSG);
  // Seeing the later icon's hash in the file marks the moment from which the counts below are
  // meaningful.
  ASSERT_TRUE(QueryBecomes(u"SELECT bk_icon_hash FROM bookmarks WHERE bk_uri='"_s + kCurrent + u"';"_s,
                           HashOf(u"http://normal.test/favicon.ico"_s)));
  EXPECT_EQ(Query(u"SELECT count(*) FROM cache;"_s), u"1"_s) << "only the normal tab's icon";
  // A missing icon may be NULL or empty in the table; both give 0 here.
  EXPECT_EQ(Query(u"SELECT ifnull(length(spd_favicon), 0) FROM speeddial;"_s), u"0"_s);
}

TEST_F(HTTPCEFThreadTest, ALargeIconReachesItsSpeedDialCell) {
  StartManager();
  SetSpeedDialCell(kInitial);
  Start();
  ASSERT_TRUE(Queue(IconBytes("touch192.png"), PENDING_REQUEST_BIG_FAVICON, 2, 8, u"http://site.test/touch.png"_s));
  Process();
  EXPECT_EQ(AwaitReply(2, 8), RESOURCE_COMPLETED_PANEL_MSG);
  // A 32-bit bitmap of 192 x 192: its header and 147,456 bytes of pixels.
  EXPECT_TRUE(QueryBecomes(u"SELECT length(spd_favicon) > 147456 FROM speeddial WHERE spd_uri='"_s + kInitial + u"';"_s,
                           u"1"_s));
  // Read after the speed dial has its icon, so the worker's storing for this resource has already
  // got that far.
  EXPECT_EQ(Query(u"SELECT count(*) FROM cache;"_s), u"0"_s) << "a large icon goes only to the speed dial";
}

TEST_F(HTTPCEFThreadTest, AfterTheTabStoppedTheThreadALateDownloadIsNeverReported) {
  StartManager();
  Start();
  // The shutdown goes in steps: the flag first, then a message that wakes the loop, then the end
  // of processing, and last the wait for the thread. The panel and the thread object both remain,
  // so a late call still has a valid object to reach.
  fThread->Terminate();
  // As the tab stops it (the loop may have ended at the termination already).
  (void)win::PostThreadMessage(fThread->ThreadID(), win::WM_QUIT, 0, 0);
  fThread->StopProcessing();
  (void)fThread->WaitFor();
  // The queue's completion can still arrive on the runtime's thread.
  (void)Queue(IconBytes("icon16.png"), PENDING_REQUEST_FAVICON, 1, 1);
  // A terminated worker refuses to pass a message on and says so. Pending messages are then
  // delivered before the panel's record is checked, so one that had slipped through would be seen.
  EXPECT_FALSE(fThread->SendCompMessage(RESOURCE_COMPLETED_PANEL_MSG, 1, 1));
  (void)win::ProcessMessages();
  EXPECT_EQ(fPanel->ReplyTo(1, 1), 0u);
  TPendingCEFRscItem Item;
  EXPECT_FALSE(fThread->CopyToItem(1, 1, Item)) << "nothing is copied from a terminated thread";
}

// --- The storing steps, as both tabs' workers run them --------------------------------

class TRecordingCalls final : public ITabWorkerThreadCalls {
 public:
  // Each call becomes a line of text in one list, so a test can compare which calls were made, in
  // what order and with what arguments in a single step.
  void Bookmark_StoreFavIcon(TResourceElement*) override { Calls << u"store"_s; }
  void Bookmark_UpdateFavIconHash(const QString& aURI, quint64 aHash) override {
    Calls << u"hash %1 %2"_s.arg(aURI).arg(aHash);
  }
  void SpeedDial_UpdateFavIcon(const QString& aCurrentURI, const QString& aInitialURI,
                               const ISpeedDialImage* aFavIcon) override {
    // The image is reduced to 1 or 0, for given or null.
    Calls << u"dial %1 %2 %3"_s.arg(aCurrentURI, aInitialURI).arg(aFavIcon != nullptr);
  }
  // Answers no for every address. The large-icon step tested below records its update all the
  // same.
  bool SpeedDial_URIExists(const QString&) override { return false; }
  bool UseGDIPlus() override { return false; }
  QStringList Calls;
};

TEST(TabIconJob, EqualAddressesUpdateOneHashTwiceAndALargeIconNamesBothAddresses) {
  EnsureApplication();
  if (GlobalSchemeList == nullptr) CreateGlobalLookupLists(u"/nonexistent-quill-test-data/"_s);
  const std::unique_ptr<TImageResourceElement> Image =
      DecodeTabIcon(IconBytes("icon16.png"), u"http://site.test/i.png"_s, 4, false);
  ASSERT_NE(Image, nullptr);
  const quint64 Hash = HashOf(u"http://site.test/i.png"_s).toULongLong();
  TRecordingCalls Calls;
  // With equal addresses the expected list is one store followed by two identical hash updates:
  // the step does not look for duplicates, and the repeated update writes the same value again.
  StoreTabFavIcon(Calls, kInitial, kInitial, *Image);
  EXPECT_EQ(Calls.Calls, QStringList({u"store"_s, u"hash %1 %2"_s.arg(kInitial).arg(Hash),
                                      u"hash %1 %2"_s.arg(kInitial).arg(Hash)}));
  Calls.Calls.clear();
  // An empty current address is skipped, leaving one store and one hash update for the initial
  // address.
  StoreTabFavIcon(Calls, QString(), kInitial, *Image);
  EXPECT_EQ(Calls.Calls, QStringList({u"store"_s, u"hash %1 %2"_s.arg(kInitial).arg(Hash)})) << "no current address";
  Calls.Calls.clear();
  // A large icon results in a single speed dial call that names both addresses. No favicon is
  // stored and no bookmark hash is touched.
  StoreTabBigFavIcon(Calls, kCurrent, kInitial, *Image);
  EXPECT_EQ(Calls.Calls, QStringList({u"dial %1 %2 1"_s.arg(kCurrent, kInitial)}));
  // Bytes that are no image give null, so a caller has to test the result before storing it.
  EXPECT_EQ(DecodeTabIcon("junk", u"http://site.test/j.png"_s, 5, false), nullptr);
}

}  // namespace
