// The legacy tab's worker thread against a recording double of its panel: the
// head read (cut, icon choice, feeds, speed dial), the task list, termination,
// and the cache clearing on the scripted control's URL layer.
#include <QJsonArray>
#include <QJsonObject>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <mutex>
#include <set>
#include <thread>

#include "foundation/uGlobalVarInitialization.h"
#include "html/document/uPageHeadReader.h"
#include "platform/runtimes/webbrowser/api/uUrlLayer.h"
#include "platform/win/Messages.h"
#include "support/ReplyWindow.h"
#include "support/web/RecordedPanelCall.h"
#include "web/trident/TridentFixture.h"
#include "web/trident/uHTTPIEThread.h"
#include "web/trident/uWebBrowserRuntime.h"

namespace {

using namespace tridenttest;
using namespace Qt::StringLiterals;

// Upper limit in milliseconds for the waits on the worker. They end as soon as their condition or
// message arrives, so the full time passes only when an answer fails to come.
constexpr win::DWORD kTimeoutMs = 10000;

// The panel side: records the worker's calls (on the worker) and the messages
// posted to its window (on the main thread).
class TPanelDouble final : public TWinControl, public IHTTPIEThreadPanel {
 public:
  TPanelDouble() : TWinControl(nullptr) {}

  // Titles and addresses go into one list, titles first, so two feeds are recorded as four
  // strings: both titles, then both addresses.
  bool SetFeedInfo(const QStringList& aTitles, const QStringList& aURIs, quint32 aDocID) override {
    Record({QStringLiteral("SetFeedInfo"), aTitles + aURIs, aDocID});
    return true;
  }
  bool SetFavIconInfo(const QString& aURI, quint32 aDocID) override {
    // The hook runs before the call is recorded and without fLock held. While it blocks the
    // worker, the main thread can still read Calls(), and this call is not in the list yet.
    if (OnFavIcon) OnFavIcon();
    Record({QStringLiteral("SetFavIconInfo"), {aURI}, aDocID});
    return true;
  }
  bool SetBigFavIconInfo(const QString& aURI, quint32 aDocID) override {
    Record({QStringLiteral("SetBigFavIconInfo"), {aURI}, aDocID});
    return true;
  }
  bool SpeedDialURIExists(const QString& aURI) override {
    // This question is answered but not recorded, so it has no place in the expected call lists.
    std::lock_guard Lock(fLock);
    return SpeedDial.contains(aURI);
  }

  // Returns a copy made under the lock, so a test can walk the calls while the worker adds more.
  [[nodiscard]] std::vector<TPanelCall> Calls() const {
    std::lock_guard Lock(fLock);
    return fCalls;
  }
  [[nodiscard]] int CountOf(win::UINT aMsg) const {
    int Count = 0;
    for (const win::UINT Msg : Received) Count += Msg == aMsg ? 1 : 0;
    return Count;
  }

  std::set<QString> SpeedDial;  // set before the thread runs
  // Runs inside SetFavIconInfo on the worker's thread. Set it before posting a head read; left
  // empty, the favicon call is just recorded.
  std::function<void()> OnFavIcon;
  std::vector<win::UINT> Received;  // main thread only

 protected:
  void WndProc(TMessage& aMessage) override {
    // Messages below WM_APP are ordinary window traffic and are left out, so Received can be
    // compared or expected empty. Every message still goes on to the base class.
    if (aMessage.Msg >= win::WM_APP) Received.push_back(aMessage.Msg);
    TWinControl::WndProc(aMessage);
  }

 private:
  void Record(TPanelCall aCall) {
    std::lock_guard Lock(fLock);
    fCalls.push_back(std::move(aCall));
  }
  mutable std::mutex fLock;  // guards fCalls and SpeedDial while the worker runs
  std::vector<TPanelCall> fCalls;
};

class HTTPIEThreadTest : public TridentTest {
 protected:
  void SetUp() override {
    TridentTest::SetUp();
    // The schemes and content types that addresses and feed links are read with.
    if (GlobalSchemeList == nullptr) CreateGlobalLookupLists(u"/nonexistent-quill-test-data/"_s);
    // The lists are global and outlive a single test, so each is made only while its pointer is
    // still null.
    if (GlobalMimeTypeList == nullptr) CreateMimeTypeLists();
    fPanel = std::make_unique<TPanelDouble>();
  }
  void TearDown() override {
    // The worker was given a raw pointer to the panel, so it has to be gone before the panel is
    // destroyed.
    fThread.reset();
    fPanel.reset();
    TridentTest::TearDown();
  }

  // The thread made and started; returns once its ready message arrived.
  void Start() {
    fThread = std::make_unique<THTTPIEThread>(fPanel.get());
    // Checked before Start(), while the worker cannot yet have changed its own status.
    EXPECT_EQ(fThread->Status(), THREAD_STATUS_INITIALIZING);
    fThread->Start();
    // The ready message is posted to the panel's window, so this thread has to process messages
    // for it to arrive. ASSERT_TRUE needs a function returning void; the helpers that return a
    // value use EXPECT instead.
    ASSERT_TRUE(win::RunUntil([this] { return fPanel->CountOf(THREAD_READY_MSG) > 0; }, kTimeoutMs));
  }

  // The page's task added and its head read; the calls the read made.
  std::vector<TPanelCall> Read(quint32 aDocID, const QString& aHTML,
                               const QString& aCurrentURI = QStringLiteral("http://site.test/dir/page.html"),
                               const QString& aInitialURI = QStringLiteral("http://site.test/")) {
    // The task goes in before the message is posted, because the message carries only the document
    // number and the worker looks the rest up by it.
    EXPECT_TRUE(fThread->AddTaskInfo(aDocID, aCurrentURI, aInitialURI, aHTML));
    return ParseHead(aDocID);
  }
  // The read of a document number: the calls it made into the panel.
  std::vector<TPanelCall> ParseHead(quint32 aDocID) {
    // Earlier reads stay in the panel's list, so their count marks where this read begins. If the
    // first read made three calls, the second read's result starts at index 3.
    const std::size_t Before = fPanel->Calls().size();
    EXPECT_TRUE(win::PostThreadMessage(fThread->ThreadID(), IETHREAD_PARSE_HEAD_MSG, aDocID, 0));
    // Serves as a barrier: the worker answers the clearing only after finishing the head read
    // posted before it. An answer of -1 means none came, and the read may then be incomplete.
    EXPECT_GE(ClearCache(), 0);
    const std::vector<TPanelCall> All = fPanel->Calls();
    return {All.begin() + static_cast<std::ptrdiff_t>(Before), All.end()};
  }
  // The worker's answer to a cache clearing (-1 when none came). The worker takes
  // its messages in order, so this also waits for everything posted before.
  int ClearCache() {
    // The worker replies to this window's handle, so the window must live until Await returns.
    TReplyWindow Reply;
    EXPECT_TRUE(win::PostThreadMessage(fThread->ThreadID(), IETHREAD_CLEAR_CACHE_MSG, Reply.Handle(), 0));
    return Reply.Await(IETHREAD_CACHE_CLEARED_MSG, kTimeoutMs);
  }

  // Declared before fThread, so that even without TearDown the members are destroyed in reverse
  // order, thread first.
  std::unique_ptr<TPanelDouble> fPanel;
  std::unique_ptr<THTTPIEThread> fThread;
};

}  // namespace

namespace {

// --- Pure parts --------------------------------------------------------------------

TEST(HTTPIEThreadHead, TheSourceIsCutAtItsBodyInAnyLetterCase) {
  // A source with a body tag is cut there and closed with fixed lower-case text, even where the
  // source had no closing tags: "<head></head><Body><p>x" becomes
  // "<head></head><body></body></html>". A source without a body tag comes back unchanged.
  const struct {
    QString Source;
    QString Head;
  } kRows[] = {
      {u"<html><head><title>t</title></head><BODY class=x><p>big</p></BODY></html>"_s,
       u"<html><head><title>t</title></head><body></body></html>"_s},
      {u"<head></head><Body><p>x"_s, u"<head></head><body></body></html>"_s},
      {u"<head></head><body>"_s, u"<head></head><body></body></html>"_s},
      {u"<html><head><title>no body</title></head></html>"_s, u"<html><head><title>no body</title></head></html>"_s},
      {QString(), QString()},
  };
  for (const auto& Row : kRows) EXPECT_EQ(HeadOfSource(Row.Source), Row.Head) << Row.Source.toStdString();
}

TEST(HTTPIEThreadHead, IconChoiceTable) {
  const struct {
    QStringList Sizes;
    // Index of the first touch or tile icon, or -1 for none. It decides the large icon only when
    // no size can be read.
    qint32 FirstApple;
    // Small and Large are indexes into the candidates. Small is the first 16x16 entry, else 0.
    // Large has the greatest area, the earlier winning a tie: 64x16 and 32x32 both cover 1024, so
    // index 0 is taken.
    qsizetype Small;
    qsizetype Large;
    const char* Why;
  } kRows[] = {
      {{u"32x32"_s, u"16x16"_s}, -1, 1, 0, "the 16x16 one is small, the larger one large"},
      {{u"48x48"_s, u"32x32"_s}, -1, 0, 0, "no 16x16 entry: entry 0 is small"},
      {{u"16x16"_s, u"32x32"_s, u"32X32"_s}, -1, 0, 1, "equal largest areas: the earlier"},
      {{u"64x16"_s, u"32x32"_s}, -1, 0, 0, "areas, not widths, are compared"},
      {{u"16x16"_s, u"48x48 32x32"_s}, -1, 0, 1, "a list of sizes reads as its first"},
      {{QString(), u"any"_s, QString()}, 2, 0, 2, "no size reads: the first touch or tile icon"},
      {{QString(), u"any"_s}, -1, 0, 0, "no size reads and no touch icon: entry 0"},
      {{u"16x16"_s, u"16x16"_s}, -1, 0, 0, "the first 16x16 entry"},
      {{u"0x0"_s, u"x16"_s, u"16x"_s, u"axb"_s}, 1, 0, 1, "sizes that do not read count as none"},
      {{u"32x32"_s}, -1, 0, 0, "one candidate is both"},
  };
  for (const auto& Row : kRows) {
    const TPageHeadIcons Icons = ChooseHeadIcons(Row.Sizes, Row.Sizes.size(), Row.FirstApple);
    EXPECT_EQ(Icons.Small, Row.Small) << Row.Why;
    EXPECT_EQ(Icons.Large, Row.Large) << Row.Why;
  }
  // With no candidates there is no index to give, so both come back as -1 rather than the usual
  // fallback to 0.
  const TPageHeadIcons None = ChooseHeadIcons({}, 0, -1);
  EXPECT_EQ(None.Small, -1);
  EXPECT_EQ(None.Large, -1);
  // The second argument is the number of candidates and may exceed the number of size texts. Here
  // two of three have none, and the only readable size, at index 0, serves for both.
  const TPageHeadIcons Short = ChooseHeadIcons({u"32x32"_s}, 3, -1);
  EXPECT_EQ(Short.Small, 0) << "candidates without a size text";
  EXPECT_EQ(Short.Large, 0);
}

// --- The thread ----------------------------------------------------------------------

const QString kCurrent = u"http://site.test/dir/page.html"_s;
const QString kInitial = u"http://site.test/"_s;

// The page mixes addresses relative to its directory with ones relative to the site root, leaves
// one feed untitled, and puts the 16x16 icon second, so that picking icons by position would give
// the wrong answer.
const QString kPage = uR"(<html><head><title>T</title>
<link rel="alternate" type="application/rss+xml" title="News" href="feed.xml">
<link rel="alternate" type="application/atom+xml" href="/atom">
<link rel="icon" sizes="32x32" href="/big.png">
<link rel="icon" sizes="16x16" href="small.png">
</head><BODY><p>text</p></BODY></html>)"_s;

TEST_F(HTTPIEThreadTest, ReportsReadyOnceAndIdle) {
  Start();
  EXPECT_EQ(fThread->Status(), THREAD_STATUS_IDLE);
  (void)Read(1, kPage);
  // Delivers whatever is still queued for the panel, so a second ready message would show up in
  // the count below.
  Pump();
  EXPECT_EQ(fPanel->CountOf(THREAD_READY_MSG), 1);
  // A number other than THREAD_READY_MSG is sent, and the result is true while the worker runs;
  // after Terminate the same method returns false.
  EXPECT_TRUE(fThread->SendCompMessage(THREAD_READY_MSG + 1, 0, 0));
}

TEST_F(HTTPIEThreadTest, HeadGivesFeedsAndIconsResolvedAgainstThePage) {
  fPanel->SpeedDial = {kInitial};
  Start();
  // The untitled feed takes its resolved address as its title. "feed.xml" resolves below /dir/,
  // where the page lies, while "/atom" resolves from the site root.
  const std::vector<TPanelCall> Expected{
      {u"SetFeedInfo"_s,
       {u"News"_s, u"http://site.test/atom"_s, u"http://site.test/dir/feed.xml"_s, u"http://site.test/atom"_s},
       4},
      {u"SetFavIconInfo"_s, {u"http://site.test/dir/small.png"_s}, 4},
      {u"SetBigFavIconInfo"_s, {u"http://site.test/big.png"_s}, 4},
  };
  EXPECT_EQ(Read(4, kPage, kCurrent, kInitial), Expected);
}

TEST_F(HTTPIEThreadTest, TheLargeIconIsOfferedOnlyForASpeedDialAddress) {
  fPanel->SpeedDial = {u"http://dial.test/"_s};
  Start();
  // Keeps only the names of the calls, since this test is about which calls are made, not their
  // arguments.
  const auto Members = [](const std::vector<TPanelCall>& aCalls) {
    QStringList Names;
    for (const TPanelCall& Call : aCalls) Names.append(Call.Member);
    return Names;
  };
  const QStringList WithBig{u"SetFeedInfo"_s, u"SetFavIconInfo"_s, u"SetBigFavIconInfo"_s};
  const QStringList WithoutBig{u"SetFeedInfo"_s, u"SetFavIconInfo"_s};
  EXPECT_EQ(Members(Read(1, kPage, kCurrent, kInitial)), WithoutBig) << "neither address is a cell";
  EXPECT_EQ(Members(Read(2, kPage, u"http://dial.test/"_s, kInitial)), WithBig) << "the current address is";
  EXPECT_EQ(Members(Read(3, kPage, kCurrent, u"http://dial.test/"_s)), WithBig) << "the initial address is";
}

TEST_F(HTTPIEThreadTest, APageWithoutIconsStillAsksForTheFavicon) {
  fPanel->SpeedDial = {kInitial};
  Start();
  // No feeds means no SetFeedInfo call at all, whereas the icon calls are made with an empty
  // address. The large one appears because the initial address is a speed dial cell.
  const std::vector<TPanelCall> Expected{{u"SetFavIconInfo"_s, {QString()}, 5},
                                         {u"SetBigFavIconInfo"_s, {QString()}, 5}};
  EXPECT_EQ(Read(5, u"<html><head><title>plain</title></head><body>x</body></html>"_s, kCurrent, kInitial), Expected);
  // No HEAD tag in the source (the head the parser implies holds nothing), or no
  // source at all: the same two calls.
  const std::vector<TPanelCall> NoHead{{u"SetFavIconInfo"_s, {QString()}, 6},
                                       {u"SetBigFavIconInfo"_s, {QString()}, 6}};
  EXPECT_EQ(Read(6, u"<p>no head<link rel=icon href=in-body.png></p>"_s, kCurrent, kInitial), NoHead);
  const std::vector<TPanelCall> Empty{{u"SetFavIconInfo"_s, {QString()}, 8},
                                      {u"SetBigFavIconInfo"_s, {QString()}, 8}};
  EXPECT_EQ(Read(8, QString(), kCurrent, kInitial), Empty);
  // An icon written after the body is not read: the source was cut there.
  const std::vector<TPanelCall> Cut{{u"SetFavIconInfo"_s, {QString()}, 7},
                                    {u"SetBigFavIconInfo"_s, {QString()}, 7}};
  // Document numbers need not rise: 7 is added after 8 and its read still finds its task.
  EXPECT_EQ(Read(7, u"<html><head><title>t</title><BODY><p>x</p><head><link rel=icon href=late.png>"_s, kCurrent,
                 kInitial),
            Cut);
}

TEST_F(HTTPIEThreadTest, TasksAreFoundByDocumentNumberAndOlderOnesAreDropped) {
  // The worker is made but not started, so nothing else touches the task list while its rules are
  // checked from this thread.
  fThread = std::make_unique<THTTPIEThread>(fPanel.get());
  ASSERT_TRUE(fThread->AddTaskInfo(1, u"http://a.test/first"_s, u"http://a.test/"_s, u"one"_s));
  ASSERT_TRUE(fThread->AddTaskInfo(1, u"http://a.test/second"_s, u"http://b.test/"_s, u"two"_s));
  QString Current;
  QString Initial;
  QString HTML;
  ASSERT_TRUE(fThread->CopyTaskInfo(1, Current, Initial, HTML));
  EXPECT_EQ(Current, u"http://a.test/first"_s) << "the task added first";
  EXPECT_EQ(Initial, u"http://a.test/"_s);
  EXPECT_EQ(HTML, u"one"_s);
  EXPECT_FALSE(fThread->CopyTaskInfo(2, Current, Initial));

  // A new document's task: the older document's go, the new one reads.
  ASSERT_TRUE(fThread->AddTaskInfo(2, u"http://c.test/"_s, u"http://c.test/"_s, u"three"_s));
  // Both tasks of document 1 are gone, not just the one that lookups returned.
  EXPECT_FALSE(fThread->CopyTaskInfo(1, Current, Initial, HTML));
  ASSERT_TRUE(fThread->CopyTaskInfo(2, Current, Initial));
  EXPECT_EQ(Current, u"http://c.test/"_s);

  // An unknown number reads nothing and calls nothing.
  fThread->Start();
  // Waits here rather than through the fixture's Start(), which would replace this worker and its
  // task list with a new one.
  ASSERT_TRUE(win::RunUntil([this] { return fPanel->CountOf(THREAD_READY_MSG) > 0; }, kTimeoutMs));
  // No task is added for 9. The barrier inside ParseHead also shows that the worker still answers
  // after the failed lookup.
  EXPECT_TRUE(ParseHead(9).empty());
}

TEST_F(HTTPIEThreadTest, AfterTerminateNothingIsPostedOrCalled) {
  fPanel->SpeedDial = {kInitial};
  Start();
  // The favicon call waits for the main thread, as a tab-strip redraw once did:
  // the main thread terminating the worker meanwhile must serve it, not deadlock.
  std::atomic<bool> Inside{false};
  // Inside tells this thread that the worker has reached the favicon call; Served tells that the
  // main thread ran the work the call was waiting for.
  std::atomic<bool> Served{false};
  fPanel->OnFavIcon = [&] {
    Inside.store(true);
    (void)win::RunOnMainThread([&] { Served.store(true); });
  };
  ASSERT_TRUE(fThread->AddTaskInfo(1, kCurrent, kInitial, kPage));
  // Posted directly because ParseHead returns only after the whole read, and here the main thread
  // must be free to terminate the worker in the middle of it.
  ASSERT_TRUE(win::PostThreadMessage(fThread->ThreadID(), IETHREAD_PARSE_HEAD_MSG, 1, 0));
  while (!Inside.load()) std::this_thread::yield();
  // Until now this thread has only spun without processing messages, so the worker's request is
  // still waiting and has to be served from within Terminate.
  fThread->Terminate();
  EXPECT_TRUE(Served.load()) << "Terminate returns only after the call it found running";
  const std::size_t Calls = fPanel->Calls().size();
  EXPECT_FALSE(fThread->SendCompMessage(THREAD_READY_MSG, 0, 0));
  // Drops the ready message from Start(), so that whatever is found at the end arrived after
  // termination.
  fPanel->Received.clear();
  win::PostThreadMessage(fThread->ThreadID(), win::WM_QUIT, 0, 0);
  // Once the worker has ended it can add nothing more, so the Pump below delivers the last
  // messages it could have posted and the counts are final.
  fThread->WaitFor();
  Pump();
  EXPECT_EQ(fPanel->Calls().size(), Calls);
  // The initial address is a speed dial cell, so an undisturbed read would go on to offer the
  // large icon. Its absence shows that the read stopped after the favicon.
  for (const TPanelCall& Call : fPanel->Calls()) EXPECT_NE(Call.Member, u"SetBigFavIconInfo"_s);
  EXPECT_TRUE(fPanel->Received.empty());
}

TEST_F(HTTPIEThreadTest, ManyPagesClosedWhileTheFaviconArrives) {
  // The tab closes at every point of a favicon's delivery; every close ends.
  for (int Round = 0; Round < 40; ++Round) {
    fPanel = std::make_unique<TPanelDouble>();
    // Makes each favicon call wait for the main thread, which is the thread that closes the tab
    // below.
    fPanel->OnFavIcon = [] { (void)win::RunOnMainThread([] {}); };
    Start();
    for (quint32 Doc = 1; Doc <= 3; ++Doc) {
      ASSERT_TRUE(fThread->AddTaskInfo(Doc, kCurrent, kInitial, kPage));
      ASSERT_TRUE(win::PostThreadMessage(fThread->ThreadID(), IETHREAD_PARSE_HEAD_MSG, Doc, 0));
    }
    // Even rounds wait for the first recorded call, so the close falls amid the work; odd rounds
    // close at once, perhaps before any read began. No calls are compared: the test passes by
    // every close returning.
    if (Round % 2 == 0) (void)win::RunUntil([this] { return !fPanel->Calls().empty(); }, kTimeoutMs);
    fThread.reset();
    fPanel.reset();
  }
}

// --- Cache clearing --------------------------------------------------------------------

class HTTPIEThreadCacheTest : public HTTPIEThreadTest {
 protected:
  void SetUp() override {
    HTTPIEThreadTest::SetUp();
    // dlopen counts references and returns the same library if it is already loaded, so the reset
    // reaches the state in use and the dlclose in TearDown gives back only this reference.
    fLibrary = dlopen(QUILL_WEBBROWSER_LIBRARY_SCRIPTED, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(fLibrary, nullptr);
    const auto reset = reinterpret_cast<webbrowser::TQuillWebBrowserTestResetUrlLayer>(
        dlsym(fLibrary, webbrowser::kQuillWebBrowserTestResetUrlLayerName));
    ASSERT_NE(reset, nullptr);
    reset();
  }
  void TearDown() override {
    // Ends the worker and the fixture before the library reference is given up.
    HTTPIEThreadTest::TearDown();
    if (fLibrary != nullptr) dlclose(fLibrary);
  }
  [[nodiscard]] static com::TComPtr<webbrowser::IUrlHistoryStg2> History() {
    com::TComPtr<webbrowser::IClassFactory> factory;
    com::TComPtr<webbrowser::IUrlHistoryStg2> history;
    // A new history object is made on each call. An address added through one is found through the
    // next, so the entries belong to the layer behind them, not to the object.
    const webbrowser::TDllGetClassObject getClassObject = trident::WebBrowserClassObjects();
    if (getClassObject(&webbrowser::kUrlHistoryClsid, &webbrowser::IClassFactory::kIid,
                       reinterpret_cast<void**>(factory.Put())) == com::S_OK)
      (void)factory->CreateInstance(nullptr, webbrowser::IUrlHistoryStg2::kIid,
                                    reinterpret_cast<void**>(history.Put()));
    return history;
  }
  [[nodiscard]] static bool InHistory(const QString& aUrl) {
    return History()->QueryUrl(reinterpret_cast<const char16_t*>(aUrl.utf16())) == com::S_OK;
  }
  void* fLibrary = nullptr;
};

TEST_F(HTTPIEThreadCacheTest, EveryEntryIsDeletedAndTheHistoryCleared) {
  const QStringList Urls{u"http://one.test/"_s, u"http://two.test/"_s, u"http://three.test/"_s};
  QJsonArray Pages;
  for (const QString& Url : Urls)
    Pages.append(QJsonObject{{u"url"_s, Url},
                             {u"title"_s, u"Page"_s},
                             {u"document"_s, QJsonObject{{u"bodyText"_s, u"t"_s}}}});
  ServePages(Pages);
  Show();
  // Visiting the three pages is what fills the cache; the history entry is added by hand below.
  for (const QString& Url : Urls) NavigateTo(Url);
  ASSERT_EQ(History()->AddUrl(reinterpret_cast<const char16_t*>(Urls[0].utf16()), nullptr, 0), com::S_OK);
  // Proves the entry is there first, so that its absence at the end can be put down to the
  // clearing.
  ASSERT_TRUE(InHistory(Urls[0]));
  // Forgets the calls made while loading the pages, leaving only those of the clearing to be
  // counted.
  Exports().clearCallLog();
  Start();
  EXPECT_EQ(ClearCache(), 1);
  QStringList Deleted;
  for (const QJsonObject& Call : Calls(u"UrlLayer"_s, u"DeleteUrlCacheEntry"_s))
    Deleted.append(Call.value(QLatin1String("url")).toString());
  // The order of deletion is not part of the rule, so both lists are sorted. Comparing whole lists
  // still catches a missed address or one deleted twice.
  Deleted.sort();
  QStringList Sorted = Urls;
  Sorted.sort();
  EXPECT_EQ(Deleted, Sorted);
  EXPECT_FALSE(InHistory(Urls[0]));
}

TEST_F(HTTPIEThreadCacheTest, AnEmptyCacheCountsAsClearedAndTheHistoryStillGoes) {
  const QString Url = u"http://kept.test/"_s;
  ASSERT_EQ(History()->AddUrl(reinterpret_cast<const char16_t*>(Url.utf16()), nullptr, 0), com::S_OK);
  Start();
  // No page was visited, so there is nothing to delete, yet the answer is 1 just as for a filled
  // cache.
  EXPECT_EQ(ClearCache(), 1);
  EXPECT_TRUE(Calls(u"UrlLayer"_s, u"DeleteUrlCacheEntry"_s).isEmpty());
  EXPECT_FALSE(InHistory(Url));
}

}  // namespace
