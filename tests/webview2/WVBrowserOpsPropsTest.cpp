// The component's properties as the runtime's settings, controller and core web view
// see them: each write reaches its runtime member and reads back.
#include "webview2/WVBrowserFixture.h"

#include <QJsonArray>
#include <QJsonObject>
#include <functional>

namespace webview2test {
namespace {

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class WVBrowserOpsProps : public WVBrowserFixture {};

TEST_F(WVBrowserOpsProps, EachSettingReadsAndWritesThroughTheSettings) {
  CreateBrowser();
  TWVBrowser& b = *fBrowser;
  // One boolean setting: the runtime member its write must reach, which also labels a failure, and
  // the component's getter and setter.
  struct TRow {
    const char* member;
    std::function<bool()> read;
    std::function<void(bool)> write;
  };
// The setter's name is pasted from the getter's: QUILL_ROW(ScriptEnabled, "put_IsScriptEnabled")
// reads b.ScriptEnabled() and writes b.SetScriptEnabled(aValue). The lambdas hold b by reference,
// so the rows must not outlive the browser.
#define QUILL_ROW(Property, Member) \
  TRow { Member, [&] { return b.Property(); }, [&](bool aValue) { b.Set##Property(aValue); } }
  const std::vector<TRow> rows = {
      QUILL_ROW(ScriptEnabled, "put_IsScriptEnabled"),
      QUILL_ROW(WebMessageEnabled, "put_IsWebMessageEnabled"),
      QUILL_ROW(DefaultScriptDialogsEnabled, "put_AreDefaultScriptDialogsEnabled"),
      QUILL_ROW(StatusBarEnabled, "put_IsStatusBarEnabled"),
      QUILL_ROW(DevToolsEnabled, "put_AreDevToolsEnabled"),
      QUILL_ROW(DefaultContextMenusEnabled, "put_AreDefaultContextMenusEnabled"),
      QUILL_ROW(AreHostObjectsAllowed, "put_AreHostObjectsAllowed"),
      QUILL_ROW(ZoomControlEnabled, "put_IsZoomControlEnabled"),
      QUILL_ROW(BuiltInErrorPageEnabled, "put_IsBuiltInErrorPageEnabled"),
      QUILL_ROW(AreBrowserAcceleratorKeysEnabled, "put_AreBrowserAcceleratorKeysEnabled"),
      QUILL_ROW(IsPasswordAutosaveEnabled, "put_IsPasswordAutosaveEnabled"),
      QUILL_ROW(IsGeneralAutofillEnabled, "put_IsGeneralAutofillEnabled"),
      QUILL_ROW(IsPinchZoomEnabled, "put_IsPinchZoomEnabled"),
      QUILL_ROW(IsSwipeNavigationEnabled, "put_IsSwipeNavigationEnabled"),
  };
#undef QUILL_ROW
  for (const TRow& row : rows) {
    // Emptied for each row, so that the count below covers this row's write alone.
    Runtime().clearCallLog();
    // The value is flipped instead of set to a fixed one, so the write is a real change whatever
    // the setting starts with.
    const bool before = row.read();
    row.write(!before);
    EXPECT_EQ(row.read(), !before) << row.member;
    EXPECT_EQ(ArgumentsOf(QLatin1String(row.member)).size(), 1) << row.member;
  }
  // These two settings are not boolean and so stand outside the table. The counts go by member
  // name, so the last row's call left in the log does not disturb them.
  b.SetUserAgent(QStringLiteral("Quill/1.0"));
  EXPECT_EQ(b.UserAgent(), QStringLiteral("Quill/1.0"));
  b.SetHiddenPdfToolbarItems(3);
  EXPECT_EQ(b.HiddenPdfToolbarItems(), 3);
  EXPECT_EQ(ArgumentsOf(QStringLiteral("put_UserAgent")).size(), 1);
  EXPECT_EQ(ArgumentsOf(QStringLiteral("put_HiddenPdfToolbarItems")).size(), 1);
}

TEST_F(WVBrowserOpsProps, ControllerAndViewPropertiesAndFocusReasons) {
  CreateBrowser();
  TWVBrowser& b = *fBrowser;
  // Calls made while the browser was being created must not count towards the single writes
  // checked below.
  Runtime().clearCallLog();
  b.SetBounds(webview2::RECT{10, 20, 310, 220});
  const webview2::RECT bounds = b.Bounds();
  EXPECT_EQ(bounds.left, 10);
  EXPECT_EQ(bounds.bottom, 220);
  // Hidden and then shown again. Being written twice, visibility is left out of the members
  // counted once below.
  b.SetIsVisible(false);
  EXPECT_FALSE(b.IsVisible());
  b.SetIsVisible(true);
  EXPECT_TRUE(b.IsVisible());
  b.SetParentWindow(Parent());
  EXPECT_EQ(b.ParentWindow(), Parent());
  b.SetZoomFactor(1.5);
  EXPECT_DOUBLE_EQ(b.ZoomFactor(), 1.5);
  // The percentage is the factor times 100: 1.5 gives 150.
  EXPECT_DOUBLE_EQ(b.ZoomPct(), 150);
  // The outer bytes differ, so a byte order swapped in one direction only would read back as
  // 0xFF0000.
  b.SetDefaultBackgroundColor(0x0000FF);
  EXPECT_EQ(b.DefaultBackgroundColor(), 0x0000FFu);
  for (const char* member : {"put_Bounds", "put_ParentWindow", "put_ZoomFactor", "put_DefaultBackgroundColor"})
    EXPECT_EQ(ArgumentsOf(QLatin1String(member)).size(), 1) << member;

  // The starting state is read, not assumed; two toggles must lead away from it and back.
  const bool muted = b.IsMuted();
  b.ToggleMuteState();
  EXPECT_EQ(b.IsMuted(), !muted);
  b.ToggleMuteState();
  EXPECT_EQ(b.IsMuted(), muted);

  ASSERT_TRUE(b.SetFocus());
  ASSERT_TRUE(b.FocusNext());
  ASSERT_TRUE(b.FocusPrevious());
  // The three focus calls share one runtime member and differ in the reason they pass: 0 for
  // setting the focus, 1 for next, 2 for previous.
  QList<int> reasons;
  for (const QJsonObject& call : ArgumentsOf(QStringLiteral("MoveFocus"))) reasons << call.value(u"reason").toInt();
  EXPECT_EQ(reasons, (QList<int>{0, 1, 2}));

  EXPECT_FALSE(b.BrowserVersionInfo().isEmpty());
  // The component's folder is compared with the environment's own answer, so no path has to be
  // known here.
  EXPECT_EQ(b.UserDataFolder(), b.CoreWebView2Environment()->UserDataFolder());
  // A windowed browser has no visual-hosting controller: its members read defaults.
  EXPECT_EQ(b.SystemCursorID(), 0u);
  EXPECT_FALSE(b.SendMouseInput(0, 0, 0, webview2::POINT{1, 1}));
}

}  // namespace
}  // namespace webview2test
