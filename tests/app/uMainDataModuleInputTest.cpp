// The program-wide shortcuts, the wheel from the mouse hook and file drops, as
// the main module handles them for the window in front: key-up acts through
// the registry's forwarders (recorded by the page and panel doubles), key-down
// only marks.
#include <QWheelEvent>

#include "AppTestSupport.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Desktop.h"
#include "platform/vcl/Keyboard.h"
#include "platform/vcl/ShellApi.h"
#include "support/manager/ManagerFixture.h"
#include "service/manager/uManagerSettings.h"
#include "ui/tabs/uTabBody.h"
#include "ui/tabs/uTabHeader.h"

namespace {

// AltGr is a state of its own because Windows reports it as Ctrl and Alt held together, and the
// module must not take that for either shortcut.
enum class TMods { Plain, Ctrl, CtrlShift, Alt, AltGr };

// The virtual key codes of the function keys run on from 0x70 for F1, so F3 is 0x72 and F12 is
// 0x7B.
constexpr int VK_F3 = 0x72;
constexpr int VK_F5 = 0x74;
constexpr int VK_F6 = 0x75;
constexpr int VK_F11 = 0x7A;
constexpr int VK_F12 = 0x7B;

// A started module with one tabbed window whose pages and panels write what reaches them into Log.
// Tests pick the window in front through Front, send keys or hook messages straight to the module,
// and then read Log or the tab strip.
class MainModuleInput : public TAppTest {
 protected:
  void SetUp() override {
    TAppTest::SetUp();
    // Has to come before the module starts, since the start already builds the first window and
    // its tab body; the cast to TRoutingTabBody below relies on it.
    SetBrowserTabFactory(std::make_shared<TRoutingTabFactory>());
    Module = &MakeModule(TestServices());
    ASSERT_TRUE(StartModule(*Module));
    Window = TabbedForms(*Module).front();
    // A fixed place on the screen, because the wheel tests aim at points in and around these
    // bounds.
    Window->SetBounds(100, 100, 800, 500);
    Log = dynamic_cast<TRoutingTabBody*>(Window->TabBody())->Log;
    // With gestures off the Chromium page is not told about Shift and Ctrl, and the rows that
    // expect "page key" entries would fail.
    ManagerSettings(Module->DownloadManager())->SetUseGestures(true);
    // The lambda reads Front at each call, so a test changes the window in front just by assigning
    // it; 0 stands for no window of the program.
    SetForegroundWindowOverride([this] { return Front; });
    Front = Window->Handle();
  }
  void TearDown() override {
    // The noted modifiers are not part of the fixture, so a Ctrl held by the last key would
    // otherwise carry over into the next test.
    NoteInputModifiers(Qt::NoModifier);
    TAppTest::TearDown();
  }

  // Brings a page of the given type to the front, lets the queued work finish and only then
  // empties the log, so that entries from opening the tab do not mix with those of the test.
  void Select(int aPageType) {
    ASSERT_GE(Window->AddClick(aPageType, 0), 0);
    Pump(20);
    Log->Calls.clear();
  }

  // Builds the lParam of a key message: a repeat count of 1, the Alt flag, and for key-up the two
  // top bits (key was down, key is being released). A plain key-up is 0xC0000001; the cast through
  // a signed 32-bit value turns it into -1073741823, so it is sign-extended in a wider LPARAM.
  static win::LPARAM KeyData(TMods aMods, bool aUp) {
    std::uint32_t Data = 1;
    if (aMods == TMods::Alt || aMods == TMods::AltGr) Data |= static_cast<std::uint32_t>(win::KF_ALTDOWN);
    if (aUp) Data |= 0xC0000000u;
    return static_cast<win::LPARAM>(static_cast<std::int32_t>(Data));
  }
  static void HoldModifiers(TMods aMods) {
    Qt::KeyboardModifiers Held;
    // AltGr appears here and in the Alt line below, so it sets both modifiers, while CtrlShift
    // sets Control here and adds Shift in its own line.
    if (aMods == TMods::Ctrl || aMods == TMods::CtrlShift || aMods == TMods::AltGr) Held |= Qt::ControlModifier;
    if (aMods == TMods::CtrlShift) Held |= Qt::ShiftModifier;
    if (aMods == TMods::Alt || aMods == TMods::AltGr) Held |= Qt::AltModifier;
    NoteInputModifiers(Held);
  }
  bool KeyDown(TMods aMods, int aKey) {
    HoldModifiers(aMods);
    // Only Alt by itself makes a system key message. With Ctrl also down, as for AltGr, Windows
    // sends the ordinary WM_KEYDOWN, and the helper does the same.
    TMessage Message{aMods == TMods::Alt ? win::WM_SYSKEYDOWN : win::WM_KEYDOWN, static_cast<win::WPARAM>(aKey),
                     KeyData(aMods, false), 0};
    // Starts as false, so a true result can only have been set by the module.
    bool Handled = false;
    Module->HandleKeyDownMsg(Message, Handled);
    return Handled;
  }
  // The counterpart of KeyDown, with the release bits set. The two are separate because a key can
  // be marked when it goes down and still do nothing when it comes up.
  bool KeyUp(TMods aMods, int aKey) {
    HoldModifiers(aMods);
    TMessage Message{aMods == TMods::Alt ? win::WM_SYSKEYUP : win::WM_KEYUP, static_cast<win::WPARAM>(aKey),
                     KeyData(aMods, true), 0};
    bool Handled = false;
    Module->HandleKeyUpMsg(Message, Handled);
    return Handled;
  }
  // Runs the queue before counting, as tabs may open and close through queued work; a bare
  // VisibleTabCount could still show the old number.
  int VisibleTabs() {
    Pump(30);
    return Window->VisibleTabCount();
  }
  // A message of the mouse hook at a point of the screen.
  void Hook(win::UINT aMsg, int X, int Y, int aDelta) {
    // Cuts each coordinate to 16 bits so that a negative one cannot spill into the other half. X
    // goes into the high word and Y into the low one: 110, 110 becomes 0x006E006E.
    const auto Word = [](int aValue) { return static_cast<win::WPARAM>(static_cast<std::uint16_t>(aValue)); };
    Module->Perform(aMsg, (Word(X) << 16) | Word(Y), aDelta);
  }

  TMainDataModule* Module = nullptr;
  TTabbedForm* Window = nullptr;
  std::shared_ptr<TRouteLog> Log;
  win::HWND Front = 0;
};

struct TKeyUpRow {
  TMods Mods;
  int Key;
  // What reaches the Chromium page's panel or page; nullptr: nothing is logged.
  const char* Logged;
  // Independent of Logged: the rows for Shift and Ctrl reach the page and are still not handled,
  // so the key goes on to its usual receiver.
  bool Handled;
};

}  // namespace

TEST_F(MainModuleInput, KeyUpActsOnTheChromiumPageInFrontForEachRow) {
  Select(24);
  // An entry such as "cef post 33677 1" holds the posted number and its argument. F5 and Ctrl+F5
  // post the same number and differ only in the argument, 0 and 1, and so do Ctrl+F and F3. Keys
  // with a twin, such as 0 on the main block and on the number pad, must give the same entry.
  const TKeyUpRow Rows[] = {
      {TMods::Ctrl, '0', "cef post 33676 0", true},
      {TMods::Ctrl, win::VK_NUMPAD0, "cef post 33676 0", true},
      {TMods::Ctrl, 'D', "cef bookmark", true},
      {TMods::Ctrl, 'E', "cef search bar", true},
      {TMods::Ctrl, 'F', "cef post 33673 0", true},
      {TMods::Ctrl, 'H', "cef post 33691 0", true},
      {TMods::Ctrl, 'J', "cef post 33682 0", true},
      {TMods::Ctrl, 'L', "cef address bar", true},
      {TMods::Ctrl, 'P', "cef post 33672 0", true},
      {TMods::Ctrl, win::VK_ADD, "cef post 33674 0", true},
      {TMods::Ctrl, win::VK_OEM_PLUS, "cef post 33674 0", true},
      {TMods::Ctrl, win::VK_SUBTRACT, "cef post 33675 0", true},
      {TMods::Ctrl, win::VK_OEM_MINUS, "cef post 33675 0", true},
      {TMods::Ctrl, VK_F5, "cef post 33677 1", true},
      {TMods::Alt, win::VK_LEFT, "cef post 33679 0", true},
      {TMods::Alt, win::VK_RIGHT, "cef post 33680 0", true},
      {TMods::Plain, VK_F12, "cef post 33844 0", true},
      {TMods::Plain, VK_F3, "cef post 33673 1", true},
      {TMods::Plain, win::VK_SHIFT, "page key up 1", false},
      {TMods::Plain, win::VK_CONTROL, "page key up 0", false},
      {TMods::Plain, win::VK_ESCAPE, nullptr, false},
      {TMods::Plain, VK_F5, "cef post 33677 0", true},
      {TMods::Plain, win::VK_BROWSER_REFRESH, "cef post 33677 0", true},
      {TMods::Plain, VK_F6, "cef address bar", true},
      {TMods::Plain, VK_F11, "cef browser full screen 0", true},
      {TMods::Plain, win::VK_BROWSER_BACK, "cef post 33679 0", true},
      {TMods::Plain, win::VK_BROWSER_FORWARD, "cef post 33680 0", true},
      {TMods::Plain, win::VK_BROWSER_STOP, "cef post 33681 0", true},
      {TMods::Plain, win::VK_BROWSER_FAVORITES, "cef post 33678 0", true},
      {TMods::Plain, win::VK_BROWSER_HOME, "cef home", true},
      // AltGr is no modifier: AltGr + F5 is F5.
      {TMods::AltGr, VK_F5, "cef post 33677 0", true},
      {TMods::Ctrl, win::VK_INSERT, nullptr, false},
  };
  for (const TKeyUpRow& Row : Rows) {
    // Emptied for each row, since the comparison below is with the whole log: exactly one entry,
    // or none for nullptr.
    Log->Calls.clear();
    EXPECT_EQ(KeyUp(Row.Mods, Row.Key), Row.Handled) << "key " << Row.Key;
    EXPECT_EQ(Log->Calls, Row.Logged != nullptr ? QStringList{QString::fromLatin1(Row.Logged)} : QStringList{})
        << "key " << Row.Key;
  }
}

TEST_F(MainModuleInput, KeyUpSelectsOpensAndClosesTabsThroughTheStrip) {
  Select(24);
  Select(2);
  Select(22);
  TTabHeader* Strip = Window->TabHeader();
  const int Tabs = VisibleTabs();
  // The tab from the start and the three opened above; with fewer, first, last and neighbour could
  // not be told apart.
  ASSERT_GE(Tabs, 4);
  EXPECT_TRUE(KeyUp(TMods::Ctrl, '1'));
  Pump(20);
  EXPECT_EQ(Strip->LastSelectIdx(), 0);
  // 9 means the last tab and not the ninth: with 4 tabs the index is 3.
  EXPECT_TRUE(KeyUp(TMods::Ctrl, '9'));
  Pump(20);
  EXPECT_EQ(Strip->LastSelectIdx(), Tabs - 1);
  EXPECT_TRUE(KeyUp(TMods::Ctrl, win::VK_TAB));
  Pump(20);
  EXPECT_EQ(Strip->LastSelectIdx(), 0) << "the next after the last is the first";
  // The same wrap the other way round, from index 0 back to the last tab.
  EXPECT_TRUE(KeyUp(TMods::CtrlShift, win::VK_TAB));
  Pump(20);
  EXPECT_EQ(Strip->LastSelectIdx(), Tabs - 1);

  // Ctrl+T opens a tab of the default engine, Ctrl+Shift+N a private one,
  // the mail key an e-mail tab; Ctrl+N without Shift does nothing.
  EXPECT_TRUE(KeyUp(TMods::Ctrl, 'T'));
  EXPECT_EQ(VisibleTabs(), Tabs + 1);
  // Compared with the module's own answer and not with a fixed number, so the check holds
  // whichever engine is the default.
  EXPECT_EQ(Window->TabBody()->SelectedPageType(), Module->GetDefaultWebPageType());
  EXPECT_TRUE(KeyUp(TMods::CtrlShift, 'N'));
  EXPECT_EQ(VisibleTabs(), Tabs + 2);
  EXPECT_EQ(Window->TabBody()->SelectedPageType(), Module->GetPrivateWebPageType());
  // Without Shift the key is neither marked on the way down nor acted on when released, so it
  // stays free for the page.
  EXPECT_FALSE(KeyDown(TMods::Ctrl, 'N'));
  EXPECT_FALSE(KeyUp(TMods::Ctrl, 'N'));
  EXPECT_TRUE(KeyDown(TMods::CtrlShift, 'N'));
  EXPECT_TRUE(KeyUp(TMods::Plain, win::VK_LAUNCH_MAIL));
  EXPECT_EQ(VisibleTabs(), Tabs + 3);
  EXPECT_EQ(Window->TabBody()->SelectedPageType(), 2);
  // AltGr + T is a T: no tab.
  EXPECT_FALSE(KeyUp(TMods::AltGr, 'T'));
  // Closes one of the three tabs opened since Tabs was counted, which leaves Tabs + 2.
  EXPECT_TRUE(KeyUp(TMods::Ctrl, 'W'));
  EXPECT_EQ(VisibleTabs(), Tabs + 2);
}

TEST_F(MainModuleInput, KeyDownMarksByTheTargetsKind) {
  struct TRow {
    TMods Mods;
    int Key;
    // Whether key-down is marked as handled, one column for each kind of page in front.
    bool Mail, Web, CEF, Media;
  };
  const TRow Rows[] = {
      {TMods::Ctrl, win::VK_TAB, true, true, true, true},
      {TMods::CtrlShift, win::VK_TAB, true, true, true, true},
      {TMods::Ctrl, '1', true, true, true, true},
      {TMods::Ctrl, '9', true, true, true, true},
      {TMods::Ctrl, 'H', true, true, true, true},
      {TMods::Ctrl, 'T', true, true, true, true},
      {TMods::Ctrl, 'W', true, true, true, true},
      {TMods::Ctrl, '0', false, true, true, false},
      {TMods::Ctrl, win::VK_OEM_PLUS, false, true, true, false},
      {TMods::Ctrl, win::VK_SUBTRACT, false, true, true, false},
      {TMods::Ctrl, 'D', false, true, true, false},
      {TMods::Ctrl, VK_F5, false, true, true, false},
      {TMods::Ctrl, 'J', false, false, true, false},
      {TMods::Ctrl, 'N', false, false, false, false},
      {TMods::CtrlShift, 'N', true, true, true, true},
      {TMods::Alt, win::VK_LEFT, false, true, true, false},
      {TMods::Plain, VK_F11, true, true, true, true},
      {TMods::Plain, win::VK_LAUNCH_MAIL, true, true, true, true},
      {TMods::Plain, win::VK_ESCAPE, false, false, false, true},
      {TMods::Plain, VK_F3, false, true, true, false},
      {TMods::Plain, win::VK_BROWSER_HOME, false, true, true, false},
      {TMods::Plain, VK_F12, false, false, true, false},
      {TMods::Plain, win::VK_SHIFT, false, false, false, false},
      {TMods::Plain, win::VK_CONTROL, false, false, false, false},
      {TMods::Ctrl, win::VK_INSERT, false, false, false, false},
      {TMods::AltGr, 'T', false, false, false, false},
  };
  const struct {
    int PageType;
    // A pointer to member picks the column of TRow for this page, so one table serves four pages.
    // For Ctrl+J only the CEF column is true: the key is marked on page type 24 and on none of the
    // other three.
    bool TRow::*Expected;
  } Pages[] = {{2, &TRow::Mail}, {22, &TRow::Web}, {24, &TRow::CEF}, {15, &TRow::Media}};
  for (const auto& Page : Pages) {
    Select(Page.PageType);
    for (const TRow& Row : Rows)
      EXPECT_EQ(KeyDown(Row.Mods, Row.Key), Row.*(Page.Expected)) << "key " << Row.Key << " on " << Page.PageType;
  }
  // The Chromium page hears its modifier keys go down, unmarked.
  Select(24);
  EXPECT_FALSE(KeyDown(TMods::Plain, win::VK_SHIFT));
  EXPECT_FALSE(KeyDown(TMods::Plain, win::VK_CONTROL));
  // Both entries in the order of the keys. Select emptied the log just before, so nothing of the
  // table run is left in it.
  EXPECT_EQ(Log->Calls, (QStringList{QStringLiteral("page key down 1"), QStringLiteral("page key down 0")}));
  // Without gestures the page is not told.
  ManagerSettings(Module->DownloadManager())->SetUseGestures(false);
  Log->Calls.clear();
  KeyDown(TMods::Plain, win::VK_SHIFT);
  EXPECT_TRUE(Log->Calls.isEmpty());
}

TEST_F(MainModuleInput, WithAPopupInFrontCtrlTIsMarkedButOpensNothing) {
  // The test owns this popup, and the module's list gets only a plain pointer to it; hence the
  // removal at the end.
  auto Popup = TComponent::Create<TCEFPopupFormDouble>();
  Popup->SetTag(Module->NextFormID());
  ASSERT_TRUE(Module->AddToFormList(Popup.get()));
  Front = Popup->Handle();
  const int Tabs = VisibleTabs();
  // The mark on the way down does not ask for a tabbed window, but the release does: it finds only
  // the popup, returns false and opens no tab behind it.
  EXPECT_TRUE(KeyDown(TMods::Ctrl, 'T'));
  EXPECT_FALSE(KeyUp(TMods::Ctrl, 'T'));
  EXPECT_EQ(VisibleTabs(), Tabs);
  // The popup's commands go to the popup.
  EXPECT_TRUE(KeyUp(TMods::Plain, VK_F5));
  EXPECT_EQ(Popup->Calls, QStringList{QStringLiteral("post 33677 0")});
  // Has to happen before Popup is destroyed at the end of the scope, or the form list would keep a
  // pointer to a deleted window.
  Module->Forms().Remove(Popup.get());
}

TEST_F(MainModuleInput, F11AndEscWithoutAWindowThatTakesThem) {
  Front = 0;
  EXPECT_TRUE(KeyDown(TMods::Plain, VK_F11)) << "marked even with no window in front";
  EXPECT_FALSE(KeyUp(TMods::Plain, VK_F11));
  Front = Window->Handle();
  Select(15);
  EXPECT_TRUE(KeyDown(TMods::Plain, win::VK_ESCAPE));
  EXPECT_FALSE(KeyUp(TMods::Plain, win::VK_ESCAPE)) << "the player leaves full screen only in a full-screen window";
  ASSERT_TRUE(Window->SwitchToFullScreen(1));
  // Emptied after the switch, so that entries from going to full screen do not count as the effect
  // of Esc.
  Log->Calls.clear();
  EXPECT_TRUE(KeyUp(TMods::Plain, win::VK_ESCAPE));
  EXPECT_EQ(Log->Calls, QStringList{QStringLiteral("media panel full screen 2")});
  // Esc has only reached the panel, which recorded the request, so the test itself brings the
  // window back.
  Window->SwitchToFullScreen(2);
}

TEST_F(MainModuleInput, CtrlWheelFromTheHookZoomsOnlyTheChromiumPageInFrontUnderThePointer) {
  Select(24);
  const TRect Bounds = Window->BoundsRect();
  // The window stands at 100, 100, so this point is 110, 110 and well inside. A positive delta
  // zooms in and a negative one zooms out.
  Hook(MOUSEHOOK_CTRL_WHEEL, Bounds.Left + 10, Bounds.Top + 10, 120);
  Hook(MOUSEHOOK_CTRL_WHEEL, Bounds.Left + 10, Bounds.Top + 10, -120);
  // The exact corners are used here and in the next call. With Shift the same wheel gives the
  // "pct" entries in place of the plain ones.
  Hook(MOUSEHOOK_CTRL_SHIFT_WHEEL, Bounds.Right, Bounds.Bottom, 120);
  Hook(MOUSEHOOK_CTRL_SHIFT_WHEEL, Bounds.Left, Bounds.Top, 0);
  EXPECT_EQ(Log->Calls, (QStringList{QStringLiteral("cef zoom in"), QStringLiteral("cef zoom out"),
                                     QStringLiteral("cef zoom in pct"), QStringLiteral("cef zoom out pct")}))
      << "both edges count; a delta of 0 zooms out";
  Log->Calls.clear();
  // One pixel to the right of the edge, and in the next call one above it: the smallest steps
  // outside, to match the corners that still counted.
  Hook(MOUSEHOOK_CTRL_WHEEL, Bounds.Right + 1, Bounds.Top + 10, 120);
  Hook(MOUSEHOOK_CTRL_WHEEL, Bounds.Left + 10, Bounds.Top - 1, 120);
  EXPECT_TRUE(Log->Calls.isEmpty()) << "outside the window in front";
  Select(22);
  Hook(MOUSEHOOK_CTRL_WHEEL, Bounds.Left + 10, Bounds.Top + 10, 120);
  EXPECT_TRUE(Log->Calls.isEmpty()) << "not a Chromium page";
  Select(24);
  // The Chromium page is selected again and the point is inside, so the missing window in front is
  // the only reason left for doing nothing.
  Front = 0;
  Hook(MOUSEHOOK_CTRL_WHEEL, Bounds.Left + 10, Bounds.Top + 10, 120);
  EXPECT_TRUE(Log->Calls.isEmpty()) << "the program is not active";
}

TEST_F(MainModuleInput, ThePlainWheelFromTheHookSwitchesTabsOverTheStrip) {
  Select(2);
  Select(22);
  TTabHeader* Strip = Window->TabHeader();
  // The tab opened last is selected, so there is one before it for the wheel to move to.
  const int Selected = Strip->LastSelectIdx();
  const TRect Over = Window->TabHeaderWindowRect();
  Hook(MOUSEHOOK_WHEEL, Over.Left + 5, Over.Top + 5, 120);
  Pump(20);
  // One wheel step of 120 moves one tab towards the start of the strip.
  EXPECT_EQ(Strip->LastSelectIdx(), Selected - 1);
  Hook(MOUSEHOOK_WHEEL, Over.Left + 5, Over.Bottom + 50, 120);
  Pump(20);
  EXPECT_EQ(Strip->LastSelectIdx(), Selected - 1) << "below the strip nothing changes";
}

TEST_F(MainModuleInput, TheApplicationFilterRoutesKeysWheelAndDrops) {
  Select(15);
  // The filter of the application is the module's.
  ASSERT_TRUE(Application()->OnMessage);
  // Made by hand because the filter takes a whole window message; the lParam of 1 is a repeat
  // count of 1 without the Alt flag.
  win::MSG Key{Window->Handle(), win::WM_KEYDOWN, static_cast<win::WPARAM>(win::VK_ESCAPE), 1, 0};
  NoteInputModifiers(Qt::NoModifier);
  EXPECT_TRUE(ApplicationFilter(Key)) << "Esc over the media player is the module's";
  // The wheel delta travels in the high word of wParam, and the low word, which holds the pressed
  // keys and buttons, stays 0.
  win::MSG Wheel{Window->Handle(), win::WM_MOUSEWHEEL, static_cast<win::WPARAM>(120) << 16, 0, 0};
  EXPECT_TRUE(ApplicationFilter(Wheel));
  // The log was not emptied after the Esc above, so this also shows that marking the key sent
  // nothing to the player.
  EXPECT_EQ(Log->Calls, QStringList{QStringLiteral("media wheel message")});
  // A drop goes to the last tabbed window, whose media player opens the file.
  const win::HDROP Drop = CreateDropHandle({QStringLiteral("/tmp/song.ogg"), QStringLiteral("/tmp/other.ogg")});
  // WM_DROPFILES carries the drop handle in wParam.
  win::MSG Dropped{Window->Handle(), win::WM_DROPFILES, static_cast<win::WPARAM>(Drop), 0, 0};
  Log->Calls.clear();
  EXPECT_TRUE(ApplicationFilter(Dropped));
  // Two files were dropped and only the first one is opened.
  EXPECT_EQ(Log->Calls, QStringList{QStringLiteral("media open /tmp/song.ogg")});
  win::MSG Other{Window->Handle(), win::WM_MOUSEMOVE, 0, 0, 0};
  // False leaves the message to the normal dispatch; a filter that claimed everything would cut
  // the windows off from their input.
  EXPECT_FALSE(ApplicationFilter(Other));
}
