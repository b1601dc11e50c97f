// Flag mappings, cursors, DPI and window information records.
#include <gtest/gtest.h>

#include "chromium/wrappers/uCEFHostServices.h"
#include "chromium/wrappers/uCEFInputFunctions.h"
#include "chromium/wrappers/uCEFWindowInfo.h"
#include "platform/win/HostVersion.h"

namespace {

// Compares the input and window helpers with tables of expected values, with a host whose answers
// are fixed. The helpers that depend on the machine ask whichever ICefHostServices is installed,
// so a test sets up a TFixedHost, hands it to TInstalledHost, and the answers hold until the scope
// ends. Window 7 is the one window this host knows, with 120 DPI; other handles get 0. Tests that
// install no host see the helpers' fallback values.
class TFixedHost : public ICefHostServices {
 public:
  int Dpi = 144;
  TCefKeyboardState Keys;
  int ScreenLogicalDPI() const override { return Dpi; }
  int DPIForWindow(cef_window_handle_t aWindow) const override { return aWindow == 7 ? 120 : 0; }
  TCefKeyboardState KeyboardState() const override { return Keys; }
  bool IsWindow(cef_window_handle_t aWindow) const override { return aWindow == 7; }
  cef_window_handle_t RegisterWindow(const QString&, const QString&, cef_window_handle_t) override { return 0; }
};

// Installs the host for the scope's life.
class TInstalledHost {
 public:
  // Registers the address only, so the host must be declared before this object and thus outlive
  // it.
  explicit TInstalledHost(ICefHostServices& aHost) { SetCefHostServices(&aHost); }
  // Puts null back, so the next test starts without a host and no pointer to a dead one remains.
  ~TInstalledHost() { SetCefHostServices(nullptr); }
  // A copy would uninstall the host when it died, while the original's scope was still running.
  TInstalledHost(const TInstalledHost&) = delete;
  TInstalledHost& operator=(const TInstalledHost&) = delete;
};

TEST(CefInputMappings, MouseKeyFlagsAndTheKeyboardStateBecomeEventFlags) {
  struct TRow {
    std::uint32_t Keys;
    std::uint32_t Flags;
  };
  // Run with no host installed, so the result comes from the mouse keys alone. The combined row is
  // the sum of its parts: 16 + 2 + 4 = 22.
  const TRow rows[] = {{MK_LBUTTON, 16}, {MK_RBUTTON, 64}, {MK_SHIFT, 2}, {MK_CONTROL, 4}, {MK_MBUTTON, 32},
                       {MK_LBUTTON | MK_SHIFT | MK_CONTROL, 22}, {0, 0}};
  for (const TRow& row : rows) EXPECT_EQ(MouseKeyFlagsToEventFlags(row.Keys), row.Flags) << row.Keys;

  TFixedHost host;
  host.Keys = {true, true, true};
  TInstalledHost installed(host);
  // The host reports all three keyboard states as set; they add 8, 256 and 1 to the button's 16,
  // giving 281.
  EXPECT_EQ(MouseKeyFlagsToEventFlags(MK_LBUTTON), 16u | 8u | 256u | 1u);
}

TEST(CefInputMappings, DropEffectsAndDragOperationsMapBothWays) {
  struct TRow {
    std::uint32_t Effect;
    std::uint32_t Operations;
  };
  // The two sides number their bits differently: move is 2 as a drop effect and 16 as an
  // operation, link is 4 and 2. Passing bits through unchanged would fail here. All three together
  // give 1 + 16 + 2 = 19.
  const TRow rows[] = {{DROPEFFECT_NONE, 0}, {DROPEFFECT_COPY, 1}, {DROPEFFECT_MOVE, 16}, {DROPEFFECT_LINK, 2},
                       {DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK, 19}};
  for (const TRow& row : rows) {
    EXPECT_EQ(DropEffectToDragOperations(row.Effect), row.Operations) << row.Effect;
    EXPECT_EQ(DragOperationsToDropEffect(row.Operations), row.Effect) << row.Operations;
  }
  // Operations without a matching drop effect are dropped, so this direction can lose information.
  EXPECT_EQ(DragOperationsToDropEffect(DRAG_OPERATION_GENERIC | DRAG_OPERATION_PRIVATE), DROPEFFECT_NONE);
}

TEST(CefInputMappings, TheCursorTable) {
  struct TRow {
    cef_cursor_type_t Type;
    Qt::CursorShape Shape;
  };
  // Many types share a shape, such as both directions of one resize axis. The last rows, from
  // CT_CUSTOM on, have no shape of their own and become the arrow.
  const TRow rows[] = {
      {CT_POINTER, Qt::ArrowCursor},         {CT_CROSS, Qt::CrossCursor},
      {CT_HAND, Qt::PointingHandCursor},     {CT_IBEAM, Qt::IBeamCursor},
      {CT_WAIT, Qt::WaitCursor},             {CT_HELP, Qt::WhatsThisCursor},
      {CT_EASTRESIZE, Qt::SizeHorCursor},    {CT_WESTRESIZE, Qt::SizeHorCursor},
      {CT_EASTWESTRESIZE, Qt::SizeHorCursor}, {CT_NORTHRESIZE, Qt::SizeVerCursor},
      {CT_SOUTHRESIZE, Qt::SizeVerCursor},   {CT_NORTHSOUTHRESIZE, Qt::SizeVerCursor},
      {CT_NORTHEASTRESIZE, Qt::SizeBDiagCursor}, {CT_SOUTHWESTRESIZE, Qt::SizeBDiagCursor},
      {CT_NORTHEASTSOUTHWESTRESIZE, Qt::SizeBDiagCursor}, {CT_NORTHWESTRESIZE, Qt::SizeFDiagCursor},
      {CT_SOUTHEASTRESIZE, Qt::SizeFDiagCursor}, {CT_NORTHWESTSOUTHEASTRESIZE, Qt::SizeFDiagCursor},
      {CT_COLUMNRESIZE, Qt::SplitHCursor},   {CT_ROWRESIZE, Qt::SplitVCursor},
      {CT_MOVE, Qt::SizeAllCursor},          {CT_PROGRESS, Qt::BusyCursor},
      {CT_NODROP, Qt::ForbiddenCursor},      {CT_NOTALLOWED, Qt::ForbiddenCursor},
      {CT_NONE, Qt::BlankCursor},            {CT_GRAB, Qt::DragMoveCursor},
      {CT_GRABBING, Qt::DragMoveCursor},     {CT_CUSTOM, Qt::ArrowCursor},
      {CT_ZOOMIN, Qt::ArrowCursor},          {CT_DND_LINK, Qt::ArrowCursor},
  };
  for (const TRow& row : rows) EXPECT_EQ(CursorFromCefCursorType(row.Type), row.Shape) << row.Type;
}

TEST(CefInputMappings, DpiComesFromTheHostAndScalingFloors) {
  // Must come before the host is installed, since it checks the fallback.
  EXPECT_EQ(GetScreenDPI(), 96) << "no host installed";
  // Starts at 1 so that the 0 below shows the failing call writes its output too.
  std::uint32_t dpi = 1;
  EXPECT_FALSE(GetDPIForHandle(7, dpi));
  EXPECT_EQ(dpi, 0u);
  TFixedHost host;
  TInstalledHost installed(host);
  EXPECT_EQ(GetScreenDPI(), 144);
  // 144 / 96 = 1.5.
  EXPECT_DOUBLE_EQ(GetDeviceScaleFactor(), 1.5);
  EXPECT_TRUE(GetDPIForHandle(7, dpi));
  EXPECT_EQ(dpi, 120u);
  // The host answers 0 DPI for both handles, and 0 is reported as failure.
  EXPECT_FALSE(GetDPIForHandle(0, dpi));
  EXPECT_FALSE(GetDPIForHandle(8, dpi));
  // 10 / 1.5 is 6.67 and becomes 6; -10 / 1.5 is -6.67 and becomes -7, where cutting off the
  // fraction would give -6. Points left of or above the origin depend on this.
  EXPECT_EQ(DeviceToLogicalPoint(QPoint(10, -10), 1.5), QPoint(6, -7));
  EXPECT_EQ(DeviceToLogical(3, 2.0), 1);
  EXPECT_EQ(MakeARGBColor(0x80, 0x12, 0x34, 0x56), 0x80123456u);
  cef_window_handle_t window = 42;
  // The installed host knows only window 7, yet 42 counts as valid: the check looks at the
  // handle's value and does not ask the host.
  EXPECT_TRUE(WindowHandleIsValid(window));
  ClearWindowHandle(window);
  EXPECT_FALSE(WindowHandleIsValid(window));
}

TEST(CefInputMappings, TheWindowsVersionIsTheHostsAnswer) {
  std::uint32_t major = 0;
  std::uint32_t minor = 0;
  ASSERT_TRUE(GetWindowsMajorMinorVersion(major, minor));
  EXPECT_EQ(major, win::HostVersion().MajorVersion);
  EXPECT_EQ(minor, win::HostVersion().MinorVersion);
  win::THostVersion failing;
  failing.QueryFails = true;
  // Replaces the version for the whole process, so ResetHostVersion has to follow or later tests
  // would see the failing query.
  win::SetHostVersion(failing);
  EXPECT_FALSE(GetWindowsMajorMinorVersion(major, minor));
  win::ResetHostVersion();
}

TEST(CefInputMappings, WindowInformationAsChildPopupAndWindowless) {
  const QString name = QStringLiteral("browser");
  cef_window_info_t info;
  // The rectangle is given by its edges: width 110 - 10 = 100, height 70 - 20 = 50.
  InitWindowInfoAsChild(info, 11, {10, 20, 110, 70}, name, 0x200);
  EXPECT_EQ(info.style, 0x56010000u);
  EXPECT_EQ(info.ex_style, 0x200u);
  EXPECT_EQ(info.bounds.x, 10);
  EXPECT_EQ(info.bounds.y, 20);
  EXPECT_EQ(info.bounds.width, 100);
  EXPECT_EQ(info.bounds.height, 50);
  EXPECT_EQ(info.parent_window, 11u);
  EXPECT_EQ(info.window_name.length, 7u);
  EXPECT_EQ(info.menu, 0u);
  EXPECT_EQ(info.windowless_rendering_enabled, 0);
  EXPECT_EQ(info.window, 0u);

  // Reuses the filled record on purpose useful to the checks: the child's ex_style of 0x200 must
  // be back at 0, so each initializer has to overwrite what an earlier one left.
  InitWindowInfoAsPopUp(info, 12, name);
  EXPECT_EQ(info.style, 0x16CF0000u);
  for (int value : {info.bounds.x, info.bounds.y, info.bounds.width, info.bounds.height})
    EXPECT_EQ(static_cast<std::uint32_t>(value), 0x80000000u);
  EXPECT_EQ(info.parent_window, 12u);
  EXPECT_EQ(info.ex_style, 0u);

  InitWindowInfoAsWindowless(info, 13, name);
  EXPECT_EQ(info.style, 0u);
  // The combined bits are 0 only if each of the four bounds is 0, so the popup's values are gone.
  EXPECT_EQ(info.bounds.x | info.bounds.y | info.bounds.width | info.bounds.height, 0);
  EXPECT_EQ(info.windowless_rendering_enabled, 1);
  EXPECT_EQ(info.shared_texture_enabled, 0);
  EXPECT_EQ(info.parent_window, 13u);
  EXPECT_EQ(info.window_name.length, 7u);
}

}  // namespace
