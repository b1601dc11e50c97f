// What the owner of a browser component does with it: the rule every member keeps
// before the browser exists, zoom in its fixed steps, the operations the component
// builds from scripts and DevTools calls, and the exact parameter texts those calls
// carry, read back from the scripted runtime's call log.
#include "webview2/WVBrowserFixture.h"

#include "platform/win/Messages.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <functional>

namespace webview2test {
namespace {

class WVBrowserOps : public WVBrowserFixture {
 protected:
  // The parameter texts of the DevTools calls to aMethod, oldest first.
  [[nodiscard]] QStringList ParametersOf(const QString& aMethod) const {
    // Texts are kept exactly as sent, not parsed, so the comparisons below also pin the spacing
    // and the order of the fields.
    QStringList texts;
    for (const QJsonObject& call : ArgumentsOf(QStringLiteral("CallDevToolsProtocolMethod"))) {
      if (call.value(u"methodName").toString() == aMethod) texts << call.value(u"parametersAsJson").toString();
    }
    return texts;
  }
  // The texts of the scripts run since the log was last cleared, oldest first, whatever id they
  // were given.
  [[nodiscard]] QStringList Scripts() const {
    QStringList scripts;
    for (const QJsonObject& call : ArgumentsOf(QStringLiteral("ExecuteScript")))
      scripts << call.value(u"javaScript").toString();
    return scripts;
  }
  [[nodiscard]] QStringList KeyEvents() const { return ParametersOf(QStringLiteral("Input.dispatchKeyEvent")); }
};

// Before the browser exists every kind of member keeps the common rule, and a write
// made then is neither sent nor kept for the browser made afterwards.
TEST_F(WVBrowserOps, BeforeInitializedOperationsFailReadsGiveDefaultsAndWritesAreLost) {
  // The component exists but has no browser yet. The log is cleared next, so that it holds only
  // what the calls below might send.
  TWVBrowser& browser = NewBrowser();
  Runtime().clearCallLog();

  // One member and a check that is true when it fails or gives its default, as the rule demands.
  struct TRow {
    const char* member;
    std::function<bool()> holds;
  };
  // The names are labels for failures, not always the member called: the SimulateKeyEvent row goes
  // through KeyboardShortcutSearch, which fails when its first key does.
  const std::vector<TRow> rows = {
      {"Navigate", [&] { return !browser.Navigate(QStringLiteral("https://example.test/")); }},
      {"ExecuteScript", [&] { return !browser.ExecuteScript(QStringLiteral("1"), 5); }},
      {"Print", [&] { return !browser.Print(); }},
      {"ClearCache", [&] { return !browser.ClearCache(); }},
      {"SimulateKeyEvent", [&] { return !browser.KeyboardShortcutSearch(); }},
      {"PrintToPdf", [&] { return !browser.PrintToPdf(fData.filePath(QStringLiteral("a.pdf"))); }},
      {"CreateCookie",
       [&] { return !browser.CreateCookie(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("x.test"), {}); }},
      {"GetCookies", [&] { return !browser.GetCookies(QStringLiteral("https://x.test/")); }},
      {"DeleteAllCookies", [&] { return !browser.DeleteAllCookies(); }},
      {"ClearBrowsingDataAll", [&] { return !browser.ClearBrowsingDataAll(); }},
      {"FocusNext", [&] { return !browser.FocusNext(); }},
      {"ScriptEnabled", [&] { return !browser.ScriptEnabled(); }},
      {"UserAgent", [&] { return browser.UserAgent().isEmpty(); }},
      {"HiddenPdfToolbarItems", [&] { return browser.HiddenPdfToolbarItems() == TWVPDFToolbarItems{}; }},
      {"Bounds",
       [&] {
         const webview2::RECT bounds = browser.Bounds();
         return bounds.left == 0 && bounds.top == 0 && bounds.right == 0 && bounds.bottom == 0;
       }},
      {"ZoomFactor", [&] { return browser.ZoomFactor() == 0.0 && browser.ZoomPct() == 0.0; }},
      {"DefaultBackgroundColor", [&] { return browser.DefaultBackgroundColor() == clNone; }},
      {"ParentWindow", [&] { return browser.ParentWindow() == 0; }},
      {"DocumentTitle", [&] { return browser.DocumentTitle().isEmpty(); }},
      {"CookieManager", [&] { return !browser.CookieManager(); }},
      {"DefaultDownloadDialogMargin",
       [&] {
         const webview2::POINT margin = browser.DefaultDownloadDialogMargin();
         return margin.x == 0 && margin.y == 0;
       }},
      {"BrowserVersionInfo", [&] { return browser.BrowserVersionInfo().isEmpty(); }},
      {"Cursor", [&] { return browser.Cursor() == webview2::HCURSOR{} && !browser.RootVisualTarget(); }},
      {"ZoomStep", [&] { return browser.ZoomStep() == kWVZoomStepDefault; }},
  };
  // EXPECT lets the remaining rows run after a failure, so one run names every member that breaks
  // the rule.
  for (const TRow& row : rows) EXPECT_TRUE(row.holds()) << row.member;

  browser.SetScriptEnabled(false);
  browser.SetUserAgent(QStringLiteral("Lost/1.0"));
  browser.SetZoomFactor(2.0);
  browser.SetDefaultBackgroundColor(0x00FF00);
  browser.SetIsMuted(true);
  browser.ToggleMuteState();
  // Zoom steps are held by the component itself, yet they follow the same rule: after a step, a
  // percentage and an increment the default is still there.
  browser.SetZoomStep(3);
  browser.SetZoomPct(80);
  browser.IncZoomStep();
  EXPECT_EQ(browser.ZoomStep(), kWVZoomStepDefault);
  // The log is printed on failure to show which write got through.
  EXPECT_TRUE(CallLog().isEmpty()) << QJsonDocument(CallLog()).toJson().toStdString();

  // The reference taken at the start is used again below, so this relies on CreateBrowser going on
  // with the component NewBrowser made.
  CreateBrowser();
  EXPECT_TRUE(browser.ScriptEnabled());
  EXPECT_NE(browser.UserAgent(), QStringLiteral("Lost/1.0"));
  EXPECT_EQ(browser.ZoomFactor(), 1.0);
  EXPECT_FALSE(browser.IsMuted());
  EXPECT_NE(browser.DefaultBackgroundColor(), clNone);
  // An empty log for these members shows that the early writes are not replayed once the browser
  // comes up; the values read above are the runtime's own.
  for (const char* member : {"put_IsScriptEnabled", "put_UserAgent", "put_ZoomFactor", "put_IsMuted"})
    EXPECT_TRUE(ArgumentsOf(QLatin1String(member)).isEmpty()) << member;
}

// Zoom moves through sixteen fixed percentages; between two of them it moves to the
// neighbour on that side, and a step set by the page itself does not count.
TEST_F(WVBrowserOps, ZoomStepsThroughTheTableAndFromBetweenTwoSteps) {
  CreateBrowser();
  TWVBrowser& browser = *fBrowser;
  // A new browser stands at 100 %, which is step 6 of 0 to 15.
  EXPECT_EQ(browser.ZoomStep(), 6);

  // Step 15 is the last one, 500 %, and going up from it stays there.
  browser.SetZoomStep(15);
  browser.IncZoomStep();
  EXPECT_EQ(browser.ZoomStep(), 15);
  EXPECT_DOUBLE_EQ(browser.ZoomPct(), 500);
  // Step 0 is the first one, 25 %, and going down from it stays there.
  browser.SetZoomStep(0);
  browser.DecZoomStep();
  EXPECT_EQ(browser.ZoomStep(), 0);
  EXPECT_DOUBLE_EQ(browser.ZoomPct(), 25);
  // One past the last valid index: the write is ignored and step 0 remains.
  browser.SetZoomStep(16);
  EXPECT_EQ(browser.ZoomStep(), 0);

  // 80 lies between step 4 (75 %) and step 5 (90 %). The percentage is applied as given, while the
  // step reads as the special between value.
  browser.SetZoomPct(80);
  EXPECT_EQ(browser.ZoomStep(), kWVZoomStepBetween);
  EXPECT_DOUBLE_EQ(browser.ZoomPct(), 80);
  // From between two steps the move goes to the upper neighbour, 90 %, not one step beyond it.
  browser.IncZoomStep();
  EXPECT_EQ(browser.ZoomStep(), 5);
  EXPECT_DOUBLE_EQ(browser.ZoomPct(), 90);
  // Set again because the increment left the zoom on step 5; going down from 80 must land on step
  // 4.
  browser.SetZoomPct(80);
  browser.DecZoomStep();
  EXPECT_EQ(browser.ZoomStep(), 4);
  EXPECT_DOUBLE_EQ(browser.ZoomPct(), 75);

  // Out of range: ignored.
  browser.SetZoomPct(20);
  browser.SetZoomPct(600);
  // 20 is below the 25 % of step 0 and 600 above the 500 % of step 15, so both step and percentage
  // stay where the decrement left them.
  EXPECT_EQ(browser.ZoomStep(), 4);
  EXPECT_DOUBLE_EQ(browser.ZoomPct(), 75);
  // A table percentage is that step, 110 % included (1.1 × 100 is not exactly 110).
  browser.SetZoomPct(110);
  EXPECT_EQ(browser.ZoomStep(), 7);

  // The page changed its zoom by itself: stepping goes on from the stored step.
  browser.SetZoomStep(3);
  // Writing the factor directly stands for the page's own zooming: the zoom becomes 200 %, but the
  // stored step stays 3. The increment therefore gives step 4, 75 %, and not the first step above
  // 200 %.
  browser.SetZoomFactor(2.0);
  browser.IncZoomStep();
  EXPECT_EQ(browser.ZoomStep(), 4);
  EXPECT_DOUBLE_EQ(browser.ZoomPct(), 75);

  browser.ResetZoom();
  EXPECT_EQ(browser.ZoomStep(), 6);
  EXPECT_DOUBLE_EQ(browser.ZoomPct(), 100);

  // Between steps but exactly on a bound (or past the last interval): nothing moves.
  for (const double factor : {0.9, 0.25, 12.0}) {
    // 80 % puts the stored step into the between state, and the factor written next changes the
    // zoom without touching that state.
    browser.SetZoomPct(80);
    browser.SetZoomFactor(factor);
    browser.IncZoomStep();
    browser.DecZoomStep();
    // The neighbours are looked up strictly inside an interval. 0.9 is exactly step 5, 0.25 is
    // exactly step 0 and 12.0 lies beyond 5.0, so none of them is inside one, and both moves leave
    // the factor as it was.
    EXPECT_EQ(browser.ZoomStep(), kWVZoomStepBetween) << factor;
    EXPECT_DOUBLE_EQ(browser.ZoomFactor(), factor);
  }
}

// The four scripts and two DevTools calls the component builds, each raising its own
// event: the execution id it was given chose that event.
TEST_F(WVBrowserOps, BuiltOperationsRunTheirScriptsAndDevToolsCallsWithTheirIds) {
  CreateBrowser();
  TWVBrowser& browser = *fBrowser;
  // Collects the names of the events in the order they come; each row expects its own name and
  // nothing else.
  QStringList raised;
  browser.OnPrintCompleted = [&](TWVBrowserBase&, webview2::HRESULT, const wvstring&) { raised << "Print"; };
  browser.OnRetrieveHTMLCompleted = [&](TWVBrowserBase&, bool, const wvstring&) { raised << "HTML"; };
  browser.OnRetrieveTextCompleted = [&](TWVBrowserBase&, bool, const wvstring&) { raised << "Text"; };
  browser.OnRefreshIgnoreCacheCompleted = [&](TWVBrowserBase&, webview2::HRESULT, const wvstring&) {
    raised << "Refresh";
  };
  browser.OnRetrieveMHTMLCompleted = [&](TWVBrowserBase&, bool, const wvstring&) { raised << "MHTML"; };
  browser.OnClearCacheCompleted = [&](TWVBrowserBase&, bool) { raised << "Cache"; };
  // The two general events record names that no row expects, so an operation whose id is not
  // recognised fails the comparison instead of timing out silently.
  browser.OnExecuteScriptCompleted = [&](TWVBrowserBase&, webview2::HRESULT, const wvstring&, std::int32_t) {
    raised << "general script";
  };
  browser.OnCallDevToolsProtocolMethodCompleted = [&](TWVBrowserBase&, webview2::HRESULT, const wvstring&,
                                                      std::int32_t) { raised << "general DevTools"; };
  // Scripts or DevTools calls made during creation would otherwise appear in the exact lists
  // compared at the end.
  Runtime().clearCallLog();

  struct TRow {
    const char* event;
    std::function<bool()> run;
  };
  const std::vector<TRow> rows = {{"Print", [&] { return browser.Print(); }},
                                  {"HTML", [&] { return browser.RetrieveHTML(); }},
                                  {"Text", [&] { return browser.RetrieveText(); }},
                                  {"Refresh", [&] { return browser.RefreshIgnoreCache(); }},
                                  {"MHTML", [&] { return browser.RetrieveMHTML(); }},
                                  {"Cache", [&] { return browser.ClearCache(); }}};
  // One operation at a time, each waited for before the next starts, so an event cannot be
  // credited to the wrong row.
  for (const TRow& row : rows) {
    raised.clear();
    ASSERT_TRUE(row.run()) << row.event;
    EXPECT_TRUE(win::RunUntil([&] { return !raised.isEmpty(); }, kPumpMs)) << row.event;
    EXPECT_EQ(raised, QStringList{QLatin1String(row.event)});
  }
  // The first four rows run scripts, logged here in row order; the last two appear below as
  // DevTools calls. Both retrieving scripts encode their result as a URI, which the component has
  // to decode before it raises the event.
  EXPECT_EQ(Scripts(), (QStringList{QStringLiteral("window.print();"),
                                    QStringLiteral("encodeURI(document.documentElement.outerHTML);"),
                                    QStringLiteral("encodeURI(document.body.textContent);"),
                                    QStringLiteral("location.reload(true);")}));
  EXPECT_EQ(ParametersOf(QStringLiteral("Page.captureSnapshot")), QStringList{QStringLiteral("{\"format\": \"mhtml\"}")});
  EXPECT_EQ(ParametersOf(QStringLiteral("Network.clearBrowserCache")), QStringList{QStringLiteral("{}")});
}

TEST_F(WVBrowserOps, ClearDataForOriginNamesEachStorageKindAndEscapesTheOrigin) {
  CreateBrowser();
  TWVBrowser& browser = *fBrowser;
  // The origin's slashes are sent as \/, a valid JSON escape that reads back as a plain slash.
  const QString prefix = QStringLiteral("{\"origin\": \"https:\\/\\/a.test\", \"storageTypes\": \"");
  // The last pair casts 42, which is not one of the named kinds, to show that an unknown kind
  // falls back to "all".
  const std::vector<std::pair<TWVClearDataStorageTypes, const char*>> kinds = {
      {cdstAppCache, "appcache"},          {cdstCookies, "cookies"},
      {cdstFileSystems, "file_systems"},   {cdstIndexeddb, "indexeddb"},
      {cdstLocalStorage, "local_storage"}, {cdstShaderCache, "shader_cache"},
      {cdstWebsql, "websql"},              {cdstServiceWorkers, "service_workers"},
      {cdstCacheStorage, "cache_storage"}, {cdstAll, "all"},
      {static_cast<TWVClearDataStorageTypes>(42), "all"}};
  QStringList expected;
  // Expected texts are gathered in call order, the order in which ParametersOf returns them.
  for (const auto& [kind, name] : kinds) {
    ASSERT_TRUE(browser.ClearDataForOrigin(QStringLiteral("https://a.test"), kind)) << name;
    expected << prefix + QLatin1String(name) + QStringLiteral("\"}");
  }
  // A quote in the origin stays inside the origin's text.
  ASSERT_TRUE(browser.ClearDataForOrigin(QStringLiteral("https://a.test\", \"storageTypes\": \"cookies"), cdstWebsql));
  // Each quote inside the origin is sent as \", so the text that looks like a second storageTypes
  // field remains part of the origin's value.
  expected << QStringLiteral(
      "{\"origin\": \"https:\\/\\/a.test\\\", \\\"storageTypes\\\": \\\"cookies\", \"storageTypes\": \"websql\"}");
  EXPECT_EQ(ParametersOf(QStringLiteral("Storage.clearDataForOrigin")), expected);
  // Parsing confirms what the text comparison shows: the field holds websql, the kind that was
  // asked for, and not the cookies written inside the origin.
  const QJsonDocument last = QJsonDocument::fromJson(expected.last().toUtf8());
  EXPECT_EQ(last.object().value(u"storageTypes").toString(), QStringLiteral("websql"));
}

// Offline and ignoring certificate errors send their call only on a change; a value
// written before the browser exists is kept, its call goes nowhere.
TEST_F(WVBrowserOps, OfflineAndIgnoreCertificateErrorsSendOnlyChanges) {
  // With no browser yet the two values are stored and read back, unlike the settings, which lose
  // such writes.
  TWVBrowser& early = NewBrowser();
  early.SetOffline(true);
  early.SetIgnoreCertificateErrors(true);
  EXPECT_TRUE(early.Offline());
  EXPECT_TRUE(early.IgnoreCertificateErrors());
  EXPECT_TRUE(ArgumentsOf(QStringLiteral("CallDevToolsProtocolMethod")).isEmpty());
  // Frees the component together with its stored values, so the one created next starts with both
  // switched off and its first true is a change.
  fBrowser.reset();

  CreateBrowser();
  TWVBrowser& browser = *fBrowser;
  Runtime().clearCallLog();
  // On, on again, off: the repeated value sends nothing, which leaves two calls. The certificate
  // switch below is set to true twice and sends one.
  browser.SetOffline(true);
  browser.SetOffline(true);
  browser.SetOffline(false);
  browser.SetIgnoreCertificateErrors(true);
  browser.SetIgnoreCertificateErrors(true);
  EXPECT_EQ(ParametersOf(QStringLiteral("Network.emulateNetworkConditions")),
            (QStringList{QStringLiteral("{\"offline\": true, \"latency\": 0, \"downloadThroughput\": 0, "
                                        "\"uploadThroughput\": 0}"),
                         QStringLiteral("{\"offline\": false, \"latency\": 0, \"downloadThroughput\": 0, "
                                        "\"uploadThroughput\": 0}")}));
  EXPECT_EQ(ParametersOf(QStringLiteral("Security.setIgnoreCertificateErrors")),
            QStringList{QStringLiteral("{\"ignore\": true}")});
  bool offlineHeard = false;
  browser.OnOfflineCompleted = [&](TWVBrowserBase&, bool) { offlineHeard = true; };
  // The last value was false, so this is a change again and sends a call whose completion the loop
  // can deliver.
  browser.SetOffline(true);
  EXPECT_TRUE(win::RunUntil([&] { return offlineHeard; }, kPumpMs));
}

TEST_F(WVBrowserOps, KeyEventsCarryTheirFieldsInOrderWithNegativeNativeCodes) {
  CreateBrowser();
  TWVBrowser& browser = *fBrowser;
  Runtime().clearCallLog();
  // An editing command goes out as a char event carrying only the command's name, without any key
  // fields.
  ASSERT_TRUE(browser.SimulateEditingCommand(ecPrint));
  // The arguments come as type, modifiers, windows code, native code, timestamp, location, three
  // flags and five texts; the message has an order of its own, with the timestamp third and the
  // location last. The quote in a"b must be escaped, and -5 must keep its sign.
  ASSERT_TRUE(browser.SimulateKeyEvent(ketChar, 2, 65, -5, 77, 1, true, true, true, QStringLiteral("a\"b"),
                                       QStringLiteral("A"), QStringLiteral("U+0041"), QStringLiteral("KeyA"),
                                       QStringLiteral("a")));
  // Fields that are zero, false or empty are left out, so only the type remains.
  ASSERT_TRUE(browser.SimulateKeyEvent(ketKeyDown, 0, 0, 0, 0, 0, false, false, false, {}, {}, {}, {}, {}));
  EXPECT_EQ(KeyEvents(),
            (QStringList{QStringLiteral("{\"type\": \"char\", \"commands\": [\"Print\"]}"),
                         QStringLiteral("{\"type\": \"char\", \"modifiers\": 2, \"timestamp\": 77, \"text\": "
                                        "\"a\\\"b\", \"unmodifiedText\": \"A\", \"keyIdentifier\": \"U+0041\", "
                                        "\"code\": \"KeyA\", \"key\": \"a\", \"windowsVirtualKeyCode\": 65, "
                                        "\"nativeVirtualKeyCode\": -5, \"autoRepeat\": true, \"isKeypad\": true, "
                                        "\"isSystemKey\": true, \"location\": 1}"),
                         QStringLiteral("{\"type\": \"keyDown\"}")}));

  Runtime().clearCallLog();
  ASSERT_TRUE(browser.KeyboardShortcutSearch());
  ASSERT_TRUE(browser.KeyboardShortcutRefreshIgnoreCache());
  // Builds the text of a key event that has only a type, modifiers and the two codes, which is all
  // the shortcuts send.
  const auto key = [](const char* aType, int aModifiers, int aWindows, qint64 aNative) {
    return QStringLiteral("{\"type\": \"%1\", \"modifiers\": %2, \"windowsVirtualKeyCode\": %3, "
                          "\"nativeVirtualKeyCode\": %4}")
        .arg(QLatin1String(aType))
        .arg(aModifiers)
        .arg(aWindows)
        .arg(aNative);
  };
  // Search sends two events and the refresh four, with code 16 going down before 116 and up after
  // it. A keyUp carries the native code of its key with bits 30 and 31 set as well, read as a
  // signed 32-bit number: 3997697 - 1073741824 = -1069744127.
  EXPECT_EQ(KeyEvents(), (QStringList{key("rawKeyDown", 256, 114, 3997697), key("keyUp", 256, 114, -1069744127),
                                      key("rawKeyDown", 1282, 16, 2752513), key("rawKeyDown", 258, 116, 4128769),
                                      key("keyUp", 258, 116, -1069613055), key("keyUp", 256, 16, -1070989311)}));
}

// A browser whose key events fail from the n-th on, to see where a shortcut stops.
class TFailingKeys final : public TWVBrowserBase {
 public:
  // Number of the first attempt that fails, counted from 1. Left at 0 it makes every attempt fail,
  // so it is set once the browser is up.
  int failFrom = 0;
  // Counts attempts, including the one that fails.
  int sent = 0;
  bool SimulateKeyEvent(TWV2KeyEventType type_, std::int32_t modifiers, std::int32_t windowsVirtualKeyCode,
                        std::int32_t nativeVirtualKeyCode, std::int32_t timestamp, std::int32_t location,
                        bool autoRepeat, bool isKeypad, bool isSystemKey, const wvstring& text,
                        const wvstring& unmodifiedtext, const wvstring& keyIdentifier, const wvstring& code,
                        const wvstring& key) override {
    // The count goes up before the comparison: with failFrom 3, attempts 1 and 2 go through and
    // the third is refused.
    if (++sent >= failFrom) return false;
    // Attempts before the failing one take the real path, so they show up in the runtime's call
    // log.
    return TWVBrowserBase::SimulateKeyEvent(type_, modifiers, windowsVirtualKeyCode, nativeVirtualKeyCode, timestamp,
                                            location, autoRepeat, isKeypad, isSystemKey, text, unmodifiedtext,
                                            keyIdentifier, code, key);
  }
  // There is no form around this browser, so requests to move or resize one do nothing.
  void MoveFormTo(int, int) override {}
  void MoveFormBy(int, int) override {}
  void ResizeFormWidthTo(int) override {}
  void ResizeFormHeightTo(int) override {}
  void SetFormLeftTo(int) override {}
  void SetFormTopTo(int) override {}
};

TEST_F(WVBrowserOps, ShortcutsStopAtTheFirstKeyThatFails) {
  // The browsers below are made directly and not through the fixture's CreateBrowser, so the
  // loader has to be ready beforehand.
  StartLoader();
  // Which shortcut is pressed, the attempt that fails, and how many attempts may then have been
  // made.
  struct TRow {
    bool search;
    int failFrom;
    int sent;
  };
  // Search has two keys and the refresh four, so the rows fail at the first key, at the last one
  // and, for the refresh, at one in between. In each row sent equals failFrom: nothing is tried
  // after the failure.
  for (const TRow row : {TRow{true, 1, 1}, TRow{true, 2, 2}, TRow{false, 1, 1}, TRow{false, 3, 3}, TRow{false, 4, 4}}) {
    // A new component for each row, so that sent starts at 0 again.
    TFailingKeys browser;
    ASSERT_TRUE(browser.CreateBrowser(Parent(), true));
    // A true result above only means that creation has started; the browser is ready when the loop
    // has delivered its completion.
    ASSERT_TRUE(win::RunUntil([&] { return browser.Initialized(); }, kPumpMs));
    Runtime().clearCallLog();
    browser.failFrom = row.failFrom;
    EXPECT_FALSE(row.search ? browser.KeyboardShortcutSearch() : browser.KeyboardShortcutRefreshIgnoreCache());
    EXPECT_EQ(browser.sent, row.sent);
    // The refused key never reached the runtime, so the log is one shorter than the attempts:
    // failFrom 3 leaves two events.
    EXPECT_EQ(KeyEvents().size(), row.failFrom - 1);
  }
}

}  // namespace
}  // namespace webview2test
