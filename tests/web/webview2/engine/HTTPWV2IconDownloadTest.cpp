// The WebView2 tab's icon downloads end to end: the page's head names its icon, the
// tab queues it for the Chromium URL requests, the program's Chromium runtime fetches
// it from nginx on loopback, the worker decodes it and the tab shows it. The runtime
// is started once, before the application object, as the program starts it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <cstdlib>

#include "chromium/wrappers/uCEFApplication.h"
#include "foundation/uTextHelpers.h"
#include "foundation/uURI.h"
#include "platform/gfx/DeviceContext.h"
#include "storage/core/StorageTestSupport.h"
#include "support/NginxServer.h"
#include "uCefViewRuntime.h"
#include "platform/vcl/VclTestSupport.h"
#include "platform/win/Messages.h"
#include "web/chromium/uPendingURLRequestManager.h"
#include "web/webview2/HTTPWV2PanelFixture.h"
#include "web/webview2/uHTTPWV2Thread.h"

namespace {

class TRuntimeEnvironment final : public testing::Environment {
 public:
  void SetUp() override {
    QString Error;
    TCefApplication* Runtime = StartCefViewRuntime(Error);
    ASSERT_NE(Runtime, nullptr) << Error.toStdString();
    (void)EnsureApplication();
    ASSERT_TRUE(WaitForCefViewContext(*Runtime, 30000)) << "the runtime's context did not become ready";
  }
  void TearDown() override { DestroyGlobalCEFApp(); }
};

[[maybe_unused]] testing::Environment* const GEnvironment =
    testing::AddGlobalTestEnvironment(new TRuntimeEnvironment);  // gtest owns it

const QString kPath = QStringLiteral("/today/index.html");

// The runtime's UI thread is the program's main thread on this engine: its tasks come
// with Qt's events, served here beside the program's own messages.
bool ServeUntil(const std::function<bool()>& aDone) {
  QElapsedTimer Waited;
  Waited.start();
  while (!aDone()) {
    if (Waited.elapsed() > 20000) return false;
    (void)win::ProcessMessages();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return true;
}

QJsonObject Answer(const char* aMethod, const QJsonObject& aAnswer) {
  return {{"family", "devtools"}, {"member", "call_method"}, {"arguments", QJsonObject{{"method", aMethod}}},
          {"answer", aAnswer}};
}

class HTTPWV2IconDownload : public HTTPWV2PanelFixture {
 protected:
  static void SetUpTestSuite() {
    FFolder = std::make_unique<QTemporaryDir>();
    FServer = std::make_unique<TNginxServer>(FFolder->path());
    ASSERT_TRUE(FServer->Start()) << FServer->Error().toStdString();
    const QString Root = FServer->DocumentRoot();
    ASSERT_TRUE(QDir().mkpath(Root + QStringLiteral("/pics")));
    for (const char* Name : {"icon16.png", "touch192.png"})
      ASSERT_TRUE(QFile::copy(QStringLiteral(QUILL_TEST_DATA_DIR "/web/webview2/icons/") + QLatin1String(Name),
                              Root + QStringLiteral("/pics/") + QLatin1String(Name)));
  }
  static void TearDownTestSuite() {
    if (FServer) EXPECT_TRUE(FServer->Stop());
    FServer.reset();
    FFolder.reset();
  }
  // A ready panel showing the page whose head names aIcon as its 16 x 16 icon.
  THTTPWV2Panel& Showing(const QString& aIcon, int aPageType = kPageTypeWebView2Web, const QString& aMore = {}) {
    const QString Head = QStringLiteral("<html><head><title>Today</title><link rel=\"icon\" sizes=\"16x16\" href=\"%1\">"
                                        "%2</head><body></body></html>")
                             .arg(aIcon, aMore);
    EXPECT_TRUE(UseScenario(QJsonArray{Answer("DOM.getDocument", {{"root", QJsonObject{{"nodeId", 5}}}}),
                                       Answer("DOM.getOuterHTML", {{"outerHTML", Head}})},
                            QJsonArray{QJsonObject{{"url", FServer->Url(kPath)}, {"title", "Today"}, {"status", 200}}}));
    THTTPWV2Panel& Tab = MakePanel(96, {}, aPageType);
    EXPECT_TRUE(WaitReady());
    EXPECT_TRUE(Tab.OpenURI(FServer->Url(kPath), true));
    EXPECT_TRUE(ServeUntil([&] { return !Tab.FavIconURI().isEmpty(); }));
    return Tab;
  }
  static bool Settled(THTTPWV2Panel& aTab) {
    return aTab.URLRequestManager()->Count() == 0 && aTab.Thread()->PendingCount() == 0;
  }

  static std::unique_ptr<QTemporaryDir> FFolder;
  static std::unique_ptr<TNginxServer> FServer;
};

std::unique_ptr<QTemporaryDir> HTTPWV2IconDownload::FFolder;
std::unique_ptr<TNginxServer> HTTPWV2IconDownload::FServer;

TEST_F(HTTPWV2IconDownload, TheHeadsIconIsFetchedFromTheServerShownInTheTabAndStoredForItsBookmark) {
  AddBookmark(QStringLiteral("Today"), FServer->Url(kPath));
  THTTPWV2Panel& Tab = Showing(QStringLiteral("/pics/icon16.png"));
  EXPECT_EQ(Tab.FavIconURI(), FServer->Url(QStringLiteral("/pics/icon16.png")));
  ASSERT_TRUE(ServeUntil([&] { return Tab.HasFavIcon(); }));
  EXPECT_TRUE(ServeUntil([&] { return Settled(Tab); })) << "worker and queue dropped the pair";
  EXPECT_EQ(Tab.ResFavIconURI(), FServer->Url(QStringLiteral("/pics/icon16.png")));
  // The tab draws the server's picture.
  const QImage Served(QStringLiteral(QUILL_TEST_DATA_DIR "/web/webview2/icons/icon16.png"));
  QImage Drawn(16, 16, QImage::Format_ARGB32);
  Drawn.fill(Qt::black);
  gfx::TDeviceContext DC(Drawn);
  ASSERT_TRUE(Tab.DrawIcon(&DC, 0, TRect{0, 0, 16, 16}, TRect{0, 0, 16, 16}));
  // The decoder's colour rounding differs from Qt's a little on the gradient.
  const auto Near = [](QRgb aA, QRgb aB) {
    return std::abs(qRed(aA) - qRed(aB)) <= 24 && std::abs(qGreen(aA) - qGreen(aB)) <= 24 &&
           std::abs(qBlue(aA) - qBlue(aB)) <= 24;
  };
  for (const QPoint At : {QPoint(1, 1), QPoint(8, 8), QPoint(14, 14)})
    EXPECT_TRUE(Near(Drawn.pixel(At), Served.pixel(At))) << At.x() << "," << At.y();
  EXPECT_EQ(QColor(Drawn.pixel(8, 8)), QColor(Qt::white));
  // The bookmarks' favicon cache has it, and the page's bookmark its hash.
  TURI Icon;
  Icon.SetURI(FServer->Url(QStringLiteral("/pics/icon16.png")));
  const QString Hash = QString::number(static_cast<qint64>(Icon.Hash()));
  const QString Bookmarks = Folders->DataFolder() + QStringLiteral("bookmarks.db");
  const auto Query = [&](const QString& aSQL) { return QString::fromUtf8(SQLiteCli(Bookmarks, aSQL)).trimmed(); };
  EXPECT_TRUE(ServeUntil([&] {
    return Query(QStringLiteral("SELECT bk_icon_hash FROM bookmarks WHERE bk_uri='%1';").arg(FServer->Url(kPath))) ==
           Hash;
  }));
  EXPECT_TRUE(ServeUntil(
      [&] { return Query(QStringLiteral("SELECT count(*) FROM cache WHERE rsc_urihash=%1;").arg(Hash)) == "1"; }));
}

TEST_F(HTTPWV2IconDownload, ARedirectedIconArrivesAllAndKeepsTheAddressItCameFrom) {
  const QString Icon = FServer->Url(QStringLiteral("/pics/icon16.png"));
  for (const char* Redirect : {"/moved", "/found"}) {
    SCOPED_TRACE(Redirect);
    THTTPWV2Panel& Tab = Showing(QLatin1String(Redirect) + QStringLiteral("/pics/icon16.png"));
    EXPECT_TRUE(ServeUntil([&] { return Tab.HasFavIcon(); }));
    EXPECT_TRUE(ServeUntil([&] { return Settled(Tab); }));
    EXPECT_EQ(Tab.ResFavIconURI(), Icon) << "the redirected address";
    EXPECT_EQ(Tab.ResFavIconURIHash(), HashString(Icon));
    FreePage();
    Form.reset();
  }
}

TEST_F(HTTPWV2IconDownload, ACompletionWithoutBytesForTheWorkerStartsTheNextQueuedRequest) {
  // The icon's answer stalls after its first line, so its request is still running.
  THTTPWV2Panel& Tab = Showing(QStringLiteral("/stall"));
  TPendingURLRequestManager& Queue = *Tab.URLRequestManager();
  ASSERT_TRUE(ServeUntil([&] { return Queue.HasWorkingItems(); }));
  // Queued behind it, with no request asked for: only the next-request message starts it.
  const QString Icon = FServer->Url(QStringLiteral("/pics/icon16.png"));
  ASSERT_TRUE(Queue.AddItem(Icon, Tab.CurrentURI(), Tab.GetInitialURI(), {}, static_cast<qint32>(Tab.DocID()),
                            PENDING_REQUEST_FAVICON));
  ASSERT_TRUE(Queue.HasPendingItems());
  // The stalled request is cancelled: its completion hands the worker nothing.
  ASSERT_TRUE(Queue.CancelAllRequests());
  EXPECT_TRUE(ServeUntil([&] { return Tab.HasFavIcon(); })) << "the queued icon was fetched";
  EXPECT_EQ(Tab.ResFavIconURI(), Icon);
  EXPECT_FALSE(Queue.HasPendingItems());
}

TEST_F(HTTPWV2IconDownload, AMissingIconLeavesTheDefaultIconAndNothingQueued) {
  THTTPWV2Panel& Tab = Showing(QStringLiteral("/pics/missing.png"));
  ASSERT_TRUE(ServeUntil([&] { return Settled(Tab); }));
  EXPECT_FALSE(Tab.HasFavIcon());
}

TEST_F(HTTPWV2IconDownload, ASpeedDialPagesLargeIconIsFetchedForItsCell) {
  ASSERT_TRUE(Service->SetSpeedDialInfo(2, FServer->Url(kPath), QStringLiteral("Today"), {}, {}, {}, 0));
  THTTPWV2Panel& Tab = Showing(QStringLiteral("/pics/icon16.png"), kPageTypeWebView2Web,
                               QStringLiteral("<link rel=\"icon\" sizes=\"192x192\" href=\"/pics/touch192.png\">"));
  ASSERT_TRUE(ServeUntil([&] { return !Tab.BigFavIconURI().isEmpty(); }));
  EXPECT_EQ(Tab.BigFavIconURI(), FServer->Url(QStringLiteral("/pics/touch192.png")));
  EXPECT_TRUE(ServeUntil([&] { return Tab.HasFavIcon() && Settled(Tab); })) << "both icons went through";
}

TEST_F(HTTPWV2IconDownload, APrivateTabFetchesNothing) {
  THTTPWV2Panel& Tab = Showing(QStringLiteral("/pics/icon16.png"), kPageTypeWebView2WebPrivate);
  ASSERT_TRUE(ServeUntil([&] { return Tab.PendingTaskMask() == 0; })) << "the favicon's bit was served";
  EXPECT_EQ(Tab.URLRequestManager()->Count(), 0);
  EXPECT_FALSE(Tab.HasFavIcon());
}

}  // namespace
