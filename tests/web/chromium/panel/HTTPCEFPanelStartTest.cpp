// The Chromium tab's start once its worker reports ready (the default task and
// the new-tab setting), and the worker's answers for the tab's own fetches: a
// favicon shows only for the current document, and every answer drops its
// resource from the worker.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QImage>
#include <QScopeGuard>

#include "chromium/component/ui/uCEFChromium.h"
#include "foundation/uURI.h"
#include "service/manager/uManagerSettings.h"
#include "support/web/RecordingSpeedDial.h"
#include "ui/pages/uBrowserTabPages.h"
#include "web/chromium/panel/HTTPCEFPanelFixture.h"
#include "web/chromium/uPendingURLRequestManager.h"
#include "platform/vcl/Gestures.h"
#include "web/common/uButtonBar.h"
#include "web/common/uKeyMouseGestureEngine.h"

namespace {

using namespace Qt::StringLiterals;

class HTTPCEFPanelStart : public HTTPCEFPanelFixture {};

QByteArray PngBytes() {
  QImage Picture(16, 16, QImage::Format_ARGB32);
  Picture.fill(Qt::red);
  QByteArray Png;
  QBuffer Stream(&Png);
  (void)Stream.open(QIODevice::WriteOnly);
  (void)Picture.save(&Stream, "PNG");
  return Png;
}

QString FileAddressOf(const QString& aFileName) {
  TURI URI;
  URI.SetFilePath(aFileName);
  return URI.URI();
}

}  // namespace

TEST_F(HTTPCEFPanelStart, TheFirstPageFollowsTheDefaultTaskAndTheNewTabSetting) {
  struct TRow {
    int DefaultTask;
    int NewBrowserTab;
    bool Browser;  // a runtime browser is made
    QString FirstPage;
    bool SpeedDial;
  };
  const QString Home = u"https://home.example.test/"_s;
  TRecordingSpeedDial::Install();
  const auto Uninstall = qScopeGuard([] { TRecordingSpeedDial::Uninstall(); });
  for (const TRow& Row : {TRow{0, 0, true, Home, false}, TRow{0, 1, false, {}, true}, TRow{0, 7, true, {}, false},
                          TRow{1, 0, false, {}, false}}) {
    SCOPED_TRACE(testing::Message() << "task " << Row.DefaultTask << ", setting " << Row.NewBrowserTab);
    Settings().SetNewBrowserTab(Row.NewBrowserTab);
    Settings().SetHomePage(Home);
    THTTPCEFPanel& Tab = MakePanel(false, [&](THTTPCEFTabPage& aPage) { aPage.SetDefaultTask(Row.DefaultTask); });
    if (Row.Browser) {
      ASSERT_TRUE(PumpUntil([&] { return Tab.InitializedBrowser() && !Tab.Initializing(); }));
      if (!Row.FirstPage.isEmpty()) {
        EXPECT_TRUE(PumpUntil([&] { return Tab.DocumentURL() == Row.FirstPage; }));
      }
    } else {
      PumpFor(std::chrono::milliseconds(200));
    }
    EXPECT_EQ(Tab.WebBrowser()->BrowserCount(), Row.Browser ? 1 : 0);
    EXPECT_EQ(Tab.SpeedDialVisible(), Row.SpeedDial);
    EXPECT_TRUE(Tab.ButtonBar()->EnabledComp());
    EXPECT_NE(Tab.Status(), kPanelStatusInitialising) << "the status was reset";
  }
}

TEST_F(HTTPCEFPanelStart, AFaviconShowsOnlyForTheCurrentDocumentAndEveryAnswerDropsItsResource) {
  THTTPCEFPanel& Tab = MakePanel();
  ASSERT_NE(Tab.Thread(), nullptr);
  const qint32 Current = static_cast<qint32>(Tab.DocID());
  const QByteArray Icon = PngBytes();
  // A favicon of an older document, one of the current one, and bytes that are no picture.
  ASSERT_TRUE(Tab.Thread()->CopyFromStream(Icon, u"https://a.example.test/old.png"_s, {}, {}, 1,
                                           PENDING_REQUEST_FAVICON, Current + 1));
  ASSERT_TRUE(Tab.Thread()->CopyFromStream("junk", u"https://a.example.test/junk.png"_s, {}, {}, 2,
                                           PENDING_REQUEST_FAVICON, Current));
  ASSERT_TRUE(Tab.SendPanelThreadMessage(PROCESS_RESOURCES_THREAD_MSG, 0, 0));
  ASSERT_TRUE(PumpUntil([&] { return Tab.Thread()->PendingCount() == 0; }));
  EXPECT_EQ(Watched->Served(RESOURCE_COMPLETED_PANEL_MSG), 1);
  EXPECT_EQ(Watched->Served(RESOURCE_ERROR_PANEL_MSG), 1);
  EXPECT_FALSE(Tab.HasFavIcon()) << "the older document's icon is not shown";

  ASSERT_TRUE(Tab.Thread()->CopyFromStream(Icon, u"https://a.example.test/new.png"_s, {}, {}, 3,
                                           PENDING_REQUEST_FAVICON, Current));
  ASSERT_TRUE(Tab.SendPanelThreadMessage(PROCESS_RESOURCES_THREAD_MSG, 0, 0));
  ASSERT_TRUE(PumpUntil([&] { return Tab.HasFavIcon(); }));
  EXPECT_TRUE(PumpUntil([&] { return Tab.Thread()->PendingCount() == 0; }));
}

TEST_F(HTTPCEFPanelStart, TheCommandLinesLastArgumentIsTheFirstTabsFirstPage) {
  QTemporaryDir Folder;
  ASSERT_TRUE(Folder.isValid());
  const auto Shortcut = [&](const QString& aName, const QString& aURL) {
    QFile File(Folder.filePath(aName));
    EXPECT_TRUE(File.open(QIODevice::WriteOnly));
    File.write("[InternetShortcut]\r\nURL=" + aURL.toUtf8() + "\r\n");
    return File.fileName();
  };
  const QString FtpShortcut = Shortcut(u"files.url"_s, u"ftp://files.example.test/pub/"_s);
  const QString WebShortcut = Shortcut(u"site.URL"_s, u"https://site.example.test/start"_s);
  const struct {
    QStringList Arguments;
    QString FirstPage;
    const char* Why;
  } kRows[] = {
      {{u"quillmere"_s, u"\"https://quoted.example.test/a b\""_s}, u"https://quoted.example.test/a%20b"_s,
       "a quoted web address, without its quotes"},
      {{u"quillmere"_s, FtpShortcut}, FileAddressOf(FtpShortcut), "a shortcut to ftp opens as its own file"},
      {{u"quillmere"_s, WebShortcut}, u"https://site.example.test/start"_s, "a shortcut to a web address"},
      {{u"quillmere"_s, Folder.filePath(u"page.html"_s)}, FileAddressOf(Folder.filePath(u"page.html"_s)),
       "anything else is a file's address"},
      {{u"quillmere"_s, u"javascript:alert(1)"_s}, FileAddressOf(u"javascript:alert(1)"_s),
       "a script address is never the page"},
  };
  for (const auto& Row : kRows) {
    SCOPED_TRACE(Row.Why);
    Module->Arguments = Row.Arguments;
    Module->Used = false;
    THTTPCEFPanel& Tab = MakePanel(false, [](THTTPCEFTabPage& aPage) { aPage.SetDefaultTask(2); });
    EXPECT_EQ(Tab.WebBrowser()->DefaultUrl(), Row.FirstPage);
    EXPECT_TRUE(Module->Used);
    EXPECT_TRUE(PumpUntil([&] { return Tab.InitializedBrowser() && !Tab.Initializing(); })) << "the browser is made";
  }
  // A second tab leaves the arguments alone, and still makes its browser.
  THTTPCEFPanel& Second = MakePanel(false, [](THTTPCEFTabPage& aPage) { aPage.SetDefaultTask(2); });
  EXPECT_NE(Second.WebBrowser()->DefaultUrl(), kRows[0].FirstPage);
  EXPECT_TRUE(PumpUntil([&] { return Second.InitializedBrowser() && !Second.Initializing(); }));
}

TEST_F(HTTPCEFPanelStart, TheGestureSettingsReachTheEngineAndTheProgramsSensitivity) {
  THTTPCEFPanel& Tab = MakePanel();
  ASSERT_NE(Tab.GestureEngine(), nullptr);
  Settings().SetUseGestures(true);
  Settings().SetGestureKey(1);
  Settings().SetGestureSensitivity(37);
  Tab.UpdateCfg();
  EXPECT_TRUE(Tab.UseGestures());
  EXPECT_TRUE(Tab.GestureEngine()->Active());
  EXPECT_EQ(Tab.GestureEngine()->Key(), 1);
  EXPECT_EQ(GestureSensitivity(), 37);
  Settings().SetUseGestures(false);
  Tab.UpdateCfg();
  EXPECT_FALSE(Tab.UseGestures());
  EXPECT_FALSE(Tab.GestureEngine()->Active());
  SetGestureSensitivity(80);
}

TEST_F(HTTPCEFPanelStart, TheTabsOwnFetchGoesThroughItsQueueAndWorkerAndLeavesNothingBehind) {
  // The scripted runtime answers this address with text: no picture.
  ASSERT_TRUE(LoadScenario(QUILL_SCENARIO_DIR "/stores.json"));
  THTTPCEFPanel& Tab = MakePanel();
  Tab.WebBrowser()->SetDefaultUrl(u"https://www.example.test/"_s);
  ASSERT_TRUE(CreateBrowserAndWait(Tab));
  ASSERT_NE(Tab.URLRequestManager(), nullptr);
  Tab.FetchFavIcon(u"file:///etc/passwd"_s);
  EXPECT_EQ(Tab.URLRequestManager()->Count(), 0) << "a file address is never fetched";
  Tab.FetchFavIcon(u"https://www.example.test/data.txt"_s);
  EXPECT_EQ(Tab.URLRequestManager()->Count(), 1);
  ASSERT_TRUE(PumpUntil([&] { return Watched->Served(RESOURCE_ERROR_PANEL_MSG) == 1; }));
  EXPECT_TRUE(PumpUntil([&] { return Tab.URLRequestManager()->Count() == 0 && Tab.Thread()->PendingCount() == 0; }));
  EXPECT_FALSE(Tab.HasFavIcon());
}
