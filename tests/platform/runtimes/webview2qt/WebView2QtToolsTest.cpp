// The DevTools methods a real page emulates with the engine's own tools: offline
// refuses every request, the snapshot is the page saved as MHTML, the find key opens
// the runtime's find bar, and printing (the editing command or the page's own
// window.print) opens the print dialog. A frame's navigation asks the owner first;
// the flags page lists the switches the engine was given; the owner's document
// scripts run in each new document until removed.
#include "WebView2QtFixture.h"

#include "platform/runtimes/webview2/WebView2TestObjects.h"
#include "platform/runtimes/qtwebengine/uQtPrinting.h"
#include "platform/runtimes/qtwebengine/uQtFindBar.h"
#include "support/EngineTestPages.h"
#include "support/ShownTopLevel.h"

#include <QApplication>
#include <QDialog>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QWebEngineView>

namespace webview2qt {
namespace {

using webview2test::Wide;

// The two addresses differ in their query, which leaves the served page the same but lets the
// access log tell the offline request from the online one.
TEST_F(WebView2QtTest, OfflineRefusesEveryRequestUntilTheBrowserIsOnlineAgain) {
  const TQtBrowser browser = Browser();
  ASSERT_TRUE(browser.webView);
  const QString offline = R"({"offline": true, "latency": 0, "downloadThroughput": 0, "uploadThroughput": 0})";
  EXPECT_EQ(DevTools(browser, "Network.emulateNetworkConditions", offline).first, com::S_OK);
  // Navigate itself succeeds even offline; the refusal arrives later, as a NavigationCompleted
  // without success.
  ASSERT_EQ(browser.webView->Navigate(Wide(Url("/one.html?while-offline"))), com::S_OK);
  ASSERT_TRUE(AwaitCompleted(browser, 1));
  EXPECT_FALSE(browser.Of("NavigationCompleted").value(0).success);

  QString online = offline;
  // The text holds "true" once, as the value of "offline", so the replacement changes that value
  // and nothing else.
  online.replace("true", "false");
  EXPECT_EQ(DevTools(browser, "Network.emulateNetworkConditions", online).first, com::S_OK);
  ASSERT_EQ(browser.webView->Navigate(Wide(Url("/one.html?online-again"))), com::S_OK);
  ASSERT_TRUE(AwaitCompleted(browser, 2));
  EXPECT_TRUE(browser.Of("NavigationCompleted").value(1).success);
  // The later request is awaited in the log first. Once it is there, an earlier one that had
  // reached the server would be expected there too, which gives the check for its absence a
  // meaning.
  ASSERT_TRUE(
      fServer->AwaitAccessLog([](const QStringList& aLines) { return aLines.join('\n').contains("online-again"); }));
  EXPECT_FALSE(fServer->AccessLogLines().join('\n').contains("while-offline"));
}

TEST_F(WebView2QtTest, TheSnapshotIsThePageSavedAsMhtml) {
  const TQtBrowser browser = Browser();
  ASSERT_TRUE(browser.webView);
  ASSERT_EQ(browser.webView->Navigate(Wide(Url("/block.html"))), com::S_OK);
  ASSERT_TRUE(AwaitCompleted(browser, 1));
  const auto [result, json] = DevTools(browser, "Page.captureSnapshot", R"({"format": "mhtml"})");
  ASSERT_EQ(result, com::S_OK) << json.toStdString();
  // The MHTML travels as a JSON string, with its line breaks and quotes escaped, so it is parsed
  // out before its headers are searched.
  const QString mhtml = QJsonDocument::fromJson(json.toUtf8()).object().value("data").toString();
  EXPECT_TRUE(mhtml.contains("Snapshot-Content-Location: " + Url("/block.html"))) << mhtml.left(400).toStdString();
  EXPECT_TRUE(mhtml.contains("multipart/related"));
  // The page's image goes with it.
  EXPECT_TRUE(mhtml.contains("Content-Location: " + Url("/dot.png")));
}

TEST_F(WebView2QtTest, TheFindKeyOpensTheRuntimesFindBar) {
  // The page has "apple" twice and no "plum", which fixes the counts expected below: two matches,
  // then none.
  ASSERT_TRUE(WriteEngineTestFile(fServer->DocumentRoot() + "/fruit.html",
                                  "<!DOCTYPE html><title>Fruit</title><p>apple pear apple</p>"));
  const TQtBrowser browser = Browser();
  ASSERT_TRUE(browser.webView);
  ASSERT_EQ(browser.webView->Navigate(Wide(Url("/fruit.html"))), com::S_OK);
  ASSERT_TRUE(AwaitCompleted(browser, 1));
  // 114 is the Windows virtual key code of F3, sent without modifiers.
  const QString f3 = R"({"type": "rawKeyDown", "modifiers": 0, "windowsVirtualKeyCode": 114})";
  EXPECT_EQ(DevTools(browser, "Input.dispatchKeyEvent", f3).first, com::S_OK);
  QFrame* bar = nullptr;
  // The bar may not exist yet or may exist hidden, so both are checked on each poll. Should it not
  // show in time, the ASSERT ends the test before the pointer is used.
  ASSERT_TRUE(Until([&] {
    bar = fParent->Widget()->findChild<QFrame*>(qtengine::CFindBarName);
    return bar != nullptr && bar->isVisible();
  }));
  auto* text = bar->findChild<QLineEdit*>("QuillFindText");
  const auto* count = bar->findChild<QLabel*>("QuillFindCount");
  ASSERT_TRUE(text && count);
  // Setting the text is enough to start the search, and the first match becomes the current one: 1
  // of 2.
  text->setText("apple");
  EXPECT_TRUE(Until([&] { return count->text() == "1/2"; })) << count->text().toStdString();
  // The signal is emitted directly, without a key event, and takes the search from match 1 to
  // match 2.
  emit text->returnPressed();
  EXPECT_TRUE(Until([&] { return count->text() == "2/2"; })) << count->text().toStdString();
  text->setText("plum");
  EXPECT_TRUE(Until([&] { return count->text() == "0/0"; })) << count->text().toStdString();
}

// The dialog is looked up afresh on each call and is null while none shows, so the same function
// serves to wait for its opening and for its closing.
QDialog* ShownPrintDialog() { return ShownTopLevel<QDialog>(qtengine::CPrintDialogName); }

TEST_F(WebView2QtTest, PrintingAsksForAPrinterInThePrintDialog) {
  const TQtBrowser browser = Browser();
  ASSERT_TRUE(browser.webView);
  ASSERT_EQ(browser.webView->Navigate(Wide(Url("/one.html"))), com::S_OK);
  ASSERT_TRUE(AwaitCompleted(browser, 1));
  // The editing command the tab's Print sends, then the page's own call.
  EXPECT_EQ(DevTools(browser, "Input.dispatchKeyEvent", R"({"type": "char", "commands": ["Print"]})").first,
            com::S_OK);
  ASSERT_TRUE(Until([] { return ShownPrintDialog() != nullptr; }));
  ShownPrintDialog()->reject();
  // The first dialog must be gone before the page prints, or the next wait would find it and pass
  // without a second one.
  ASSERT_TRUE(Until([] { return ShownPrintDialog() == nullptr; }));
  // The page's script may wait for the print to end: its result is not awaited.
  EXPECT_EQ(browser.webView->ExecuteScript(Wide("window.print()"), nullptr), com::S_OK);
  ASSERT_TRUE(Until([] { return ShownPrintDialog() != nullptr; }));
  ShownPrintDialog()->reject();
}

// A closed window counts as absent here even if its object lives on, because visibility is part of
// the test. The object name tells the tools from other web views at top level.
QWebEngineView* ShownDevTools() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* view = qobject_cast<QWebEngineView*>(widget);
        view && view->isVisible() && view->objectName() == "QuillDevTools")
      return view;
  return nullptr;
}

TEST_F(WebView2QtTest, TheDeveloperToolsOpenInAWindowOfTheirOwnOnThePage) {
  const TQtBrowser browser = Browser();
  ASSERT_TRUE(browser.webView);
  ASSERT_EQ(browser.webView->Navigate(Wide(Url("/one.html"))), com::S_OK);
  ASSERT_TRUE(AwaitCompleted(browser, 1));
  ASSERT_EQ(browser.webView->OpenDevToolsWindow(), com::S_OK);
  ASSERT_TRUE(Until([] { return ShownDevTools() != nullptr; }));
  // This pointer is kept across the close below, to tell whether the second request brings back
  // the same view or makes another.
  QWebEngineView* tools = ShownDevTools();
  ASSERT_NE(tools->page()->inspectedPage(), nullptr) << "attached to the browser's page";
  EXPECT_EQ(tools->page()->inspectedPage()->url(), QUrl(Url("/one.html")));
  // Closed by the user, asked again: the same window shows again.
  tools->close();
  // Without this wait the check after the second request could find the window still open from the
  // first.
  ASSERT_TRUE(Until([] { return ShownDevTools() == nullptr; }));
  ASSERT_EQ(browser.webView->OpenDevToolsWindow(), com::S_OK);
  ASSERT_TRUE(Until([tools] { return ShownDevTools() == tools; }));
}

// One frame is cancelled and its neighbour is let through, so the missing request can be put down
// to the cancel and not to frames failing to load at all.
TEST_F(WebView2QtTest, AFramesNavigationTheOwnerCancelsNeverReachesTheServer) {
  ASSERT_TRUE(WriteEngineTestFile(fServer->DocumentRoot() + "/frames.html",
                                  "<!DOCTYPE html><title>Frames</title>"
                                  "<iframe src=\"two.html?frame-cancelled\"></iframe>"
                                  "<iframe src=\"one.html?frame-kept\"></iframe>"));
  const TQtBrowser browser = Browser();
  ASSERT_TRUE(browser.webView);
  QStringList frames;
  using THandler = webview2test::TViewEventHandler<ICoreWebView2NavigationStartingEventHandler,
                                                   ICoreWebView2NavigationStartingEventArgs>;
  auto handler = com::MakeComObject<THandler>([&](ICoreWebView2*, ICoreWebView2NavigationStartingEventArgs* aArgs) {
    LPWSTR uri = nullptr;
    EXPECT_EQ(aArgs->get_Uri(&uri), com::S_OK);
    // get_Uri hands over a string that the caller must free, so it is copied into a QString before
    // CoTaskMemFree.
    frames.append(QString::fromUtf16(reinterpret_cast<const char16_t*>(uri)));
    com::CoTaskMemFree(uri);
    if (frames.last().contains("frame-cancelled")) EXPECT_EQ(aArgs->put_Cancel(1), com::S_OK);
    return com::S_OK;
  });
  EventRegistrationToken token{};
  ASSERT_EQ(browser.webView->add_FrameNavigationStarting(handler.Get(), &token), com::S_OK);
  ASSERT_EQ(browser.webView->Navigate(Wide(Url("/frames.html"))), com::S_OK);
  ASSERT_TRUE(AwaitCompleted(browser, 1));
  // The frames are waited for on their own, and their order is left open: the checks below ask
  // whether both addresses are in the list, not at which place.
  ASSERT_TRUE(Until([&] { return frames.size() >= 2; }));
  EXPECT_TRUE(frames.contains(Url("/two.html?frame-cancelled")));
  EXPECT_TRUE(frames.contains(Url("/one.html?frame-kept")));
  // Only the page's own navigations are the page's.
  EXPECT_EQ(browser.Of("NavigationStarting").size(), 1);
  // This navigation marks the end of the log: its entry is awaited before the cancelled frame's
  // absence is checked, so a request that was just slow to be logged is not taken for a cancelled
  // one.
  ASSERT_EQ(browser.webView->Navigate(Wide(Url("/one.html?after-frames"))), com::S_OK);
  ASSERT_TRUE(AwaitCompleted(browser, 2));
  ASSERT_TRUE(
      fServer->AwaitAccessLog([](const QStringList& aLines) { return aLines.join('\n').contains("after-frames"); }));
  const QString log = fServer->AccessLogLines().join('\n');
  EXPECT_TRUE(log.contains("frame-kept"));
  EXPECT_FALSE(log.contains("frame-cancelled"));
}

TEST_F(WebView2QtTest, TheFlagsPageListsTheSwitchesPassedOn) {
  // The switches of the environment made last; the debugging port never reaches the engine.
  ASSERT_TRUE(MakeEnvironmentWith("--autoplay-policy=no-user-gesture-required --remote-debugging-port=9"));
  const TQtBrowser browser = Browser();
  ASSERT_TRUE(browser.webView);
  // The page is the runtime's own, yet it has to behave like any other: the navigation completes
  // with success, and Source still gives the edge: address that was asked for.
  ASSERT_EQ(browser.webView->Navigate(Wide("edge://flags/")), com::S_OK);
  ASSERT_TRUE(AwaitCompleted(browser, 1));
  EXPECT_TRUE(browser.Of("NavigationCompleted").value(0).success);
  EXPECT_EQ(browser.Source(), "edge://flags/");
  EXPECT_EQ(browser.Title(), "Flags");
  // The switch given by the owner is matched with its value. The one held back is looked for by
  // the start of its name, so that neither the name nor its port can slip through.
  EXPECT_TRUE(Script(browser, "document.body.innerText").contains("autoplay-policy=no-user-gesture-required"));
  EXPECT_FALSE(Script(browser, "document.body.innerText").contains("remote-debugging"));
}

TEST_F(WebView2QtTest, ADocumentScriptRunsInEachNewDocumentUntilRemoved) {
  const TQtBrowser browser = Browser();
  ASSERT_TRUE(browser.webView);
  // The id arrives in the completion handler, not from the call itself. It is awaited before the
  // first navigation, and the removal at the end needs it.
  QString id;
  using TAdded = webview2test::TTestHandler<ICoreWebView2AddScriptToExecuteOnDocumentCreatedCompletedHandler, HRESULT,
                                            LPCWSTR>;
  auto added = com::MakeComObject<TAdded>([&](HRESULT aResult, LPCWSTR aId) {
    EXPECT_EQ(aResult, com::S_OK);
    id = QString::fromUtf16(reinterpret_cast<const char16_t*>(aId));
    return com::S_OK;
  });
  // It runs before the page's own script, which reads what it left.
  ASSERT_EQ(browser.webView->AddScriptToExecuteOnDocumentCreated(Wide("window.ownersMark = 41 + 1;"), added.Get()),
            com::S_OK);
  ASSERT_TRUE(Until([&] { return !id.isEmpty(); }));
  // The page's script copies the mark into the title as it runs. Had the owner's script come
  // later, the title would read "mark undefined" instead of "mark 42".
  ASSERT_TRUE(WriteEngineTestFile(fServer->DocumentRoot() + "/marked.html",
                                  "<!DOCTYPE html><title>Marked</title>"
                                  "<script>document.title = 'mark ' + window.ownersMark;</script>"));
  ASSERT_EQ(browser.webView->Navigate(Wide(Url("/marked.html"))), com::S_OK);
  ASSERT_TRUE(AwaitCompleted(browser, 1));
  EXPECT_EQ(browser.Title(), "mark 42");
  // Removal acts on documents created afterwards, so the page is loaded again. The new document
  // has a fresh window object, and with no script to set the mark the title ends in "undefined".
  ASSERT_EQ(browser.webView->RemoveScriptToExecuteOnDocumentCreated(Wide(id)), com::S_OK);
  ASSERT_EQ(browser.webView->Navigate(Wide(Url("/marked.html?again"))), com::S_OK);
  ASSERT_TRUE(AwaitCompleted(browser, 2));
  EXPECT_EQ(browser.Title(), "mark undefined");
}

}  // namespace
}  // namespace webview2qt
