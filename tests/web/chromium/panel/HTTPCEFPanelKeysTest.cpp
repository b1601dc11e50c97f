// The Chromium tab's keys: which raw key events it claims as shortcuts before
// the page sees them, the find session a plain key ends, and the saved-login
// list that keeps Up and Down from the page.
#include <gtest/gtest.h>

#include "HTTPCEFPanelEventsSupport.h"
#include "HTTPCEFPanelTasksFixture.h"
#include "platform/vcl/ComboBox.h"
#include "chromium/wrappers/uCEFInputFunctions.h"
#include "platform/vcl/Keyboard.h"
#include "web/chromium/uHTTPCEFPanelKeys.h"

namespace {

class HTTPCEFPanelKeys : public HTTPCEFPanelTasksFixture {};

// The key code comes from the key alone and the modifiers are passed separately, as event flags.
// Both code fields get the same virtual key, and the fields not set here stay zero.
TCefKeyEvent KeyEvent(cef_key_event_type_t aType, int aQtKey, std::uint32_t aModifiers) {
  TCefKeyEvent Event{};
  Event.type = aType;
  Event.windows_key_code = VirtualKeyFor(aQtKey, Qt::NoModifier, 0);
  Event.native_key_code = Event.windows_key_code;
  Event.modifiers = aModifiers;
  return Event;
}

constexpr std::uint32_t kCtrl = EVENTFLAG_CONTROL_DOWN;
constexpr std::uint32_t kShift = EVENTFLAG_SHIFT_DOWN;
constexpr std::uint32_t kAlt = EVENTFLAG_ALT_DOWN;

// Needs no tab: the classification depends only on the two key codes, the modifier flags and
// whether the login list is shown.
TEST(HTTPCEFPanelKeyTable, TheShortcutsByKeyAndModifiers) {
  struct TCase {
    const char* Label;
    int QtKey;
    std::uint32_t Modifiers;
    bool AutoFill;
    TPreKeyClass Expected;
  };
  // Neighbouring rows differ in one thing. Ctrl+T is claimed, but adding Shift leaves it to the
  // page. Down ends a find, yet becomes a shortcut while the login list is shown. Alt+F5 is not
  // claimed, but with the AltGr flag set the same key is, so that Alt does not count as a held
  // Alt.
  const TCase cases[] = {
      {"Ctrl+Shift+N", Qt::Key_N, kCtrl | kShift, false, TPreKeyClass::Shortcut},
      {"Ctrl+Alt+Shift+N", Qt::Key_N, kCtrl | kAlt | kShift, false, TPreKeyClass::Shortcut},
      {"Ctrl+Shift+T", Qt::Key_T, kCtrl | kShift, false, TPreKeyClass::NotShortcut},
      {"Ctrl+T", Qt::Key_T, kCtrl, false, TPreKeyClass::Shortcut},
      {"Ctrl+0", Qt::Key_0, kCtrl, false, TPreKeyClass::Shortcut},
      {"Ctrl+plus", Qt::Key_Plus, kCtrl, false, TPreKeyClass::Shortcut},
      {"Ctrl+F5", Qt::Key_F5, kCtrl, false, TPreKeyClass::Shortcut},
      {"Ctrl+X", Qt::Key_X, kCtrl, false, TPreKeyClass::NotShortcut},
      {"F3", Qt::Key_F3, 0, false, TPreKeyClass::Shortcut},
      {"F11", Qt::Key_F11, 0, false, TPreKeyClass::Shortcut},
      {"browser back", Qt::Key_Back, 0, false, TPreKeyClass::Shortcut},
      {"plain letter", Qt::Key_A, 0, false, TPreKeyClass::EndsFind},
      {"Shift+letter", Qt::Key_A, kShift, false, TPreKeyClass::EndsFind},
      {"Down", Qt::Key_Down, 0, false, TPreKeyClass::EndsFind},
      {"Down with the login list", Qt::Key_Down, 0, true, TPreKeyClass::Shortcut},
      {"AltGr+F5", Qt::Key_F5, kAlt | kEventFlagAltGrDown, false, TPreKeyClass::Shortcut},
      {"Alt+Left", Qt::Key_Left, kAlt, false, TPreKeyClass::Shortcut},
      {"Alt+Right", Qt::Key_Right, kAlt, false, TPreKeyClass::Shortcut},
      {"Alt+F5", Qt::Key_F5, kAlt, false, TPreKeyClass::NotShortcut},
  };
  for (const TCase& c : cases) {
    const TCefKeyEvent Event = KeyEvent(KEYEVENT_RAWKEYDOWN, c.QtKey, c.Modifiers);
    // A code of zero would mean that the key has no mapping, and the row would then test nothing;
    // the label tells which one.
    ASSERT_NE(Event.windows_key_code, 0) << c.Label;
    EXPECT_EQ(ClassifyPreKey(Event.windows_key_code, Event.native_key_code, c.Modifiers, c.AutoFill), c.Expected)
        << c.Label;
  }
  // Alt+Left is known by the native key code too.
  EXPECT_EQ(ClassifyPreKey(0, 0x25, kAlt, false), TPreKeyClass::Shortcut);
  // Shift gives 1 and Control 0, so zero is a valid answer here and -1 is the one that means no
  // gesture key.
  EXPECT_EQ(GestureKeyOf(VirtualKeyFor(Qt::Key_Shift, Qt::NoModifier, 0)), 1);
  EXPECT_EQ(GestureKeyOf(VirtualKeyFor(Qt::Key_Control, Qt::NoModifier, 0)), 0);
  EXPECT_EQ(GestureKeyOf(VirtualKeyFor(Qt::Key_A, Qt::NoModifier, 0)), -1);
}

TEST_F(HTTPCEFPanelKeys, APlainLetterEndsARunningFindAndShortcutsAreReported) {
  TTaskPanel& Tab = MakeTaskPanel();
  ASSERT_TRUE(CreateBrowserAndWait(Tab));
  Tab.ShowSearchBar(false);
  Tab.SearchBox()->SetText(QStringLiteral("Qu"));
  Tab.FindNext(false);
  ASSERT_TRUE(Tab.ShowingSearchResults());
  // Both start as true, so the false values expected below must have been written by the call and
  // not left over.
  bool Shortcut = true, Handled = true;
  const TCefKeyEvent NewWindow = KeyEvent(KEYEVENT_RAWKEYDOWN, Qt::Key_N, kCtrl | kShift);
  // The runtime raises this event on a thread of its own, so the test calls it there and not on
  // the main thread.
  ASSERT_TRUE(RunOnRuntimeThread([&] { Tab.WebBrowserPreKeyEvent(&NewWindow, Shortcut, Handled); }));
  EXPECT_TRUE(Shortcut);
  EXPECT_FALSE(Handled) << "the page is offered the shortcut first";
  Pump();
  // Checked after the pump, since an end of the session posted by the key would only have taken
  // effect then.
  EXPECT_TRUE(Tab.ShowingSearchResults()) << "a shortcut leaves the find session";
  const TCefKeyEvent Letter = KeyEvent(KEYEVENT_RAWKEYDOWN, Qt::Key_A, 0);
  ASSERT_TRUE(RunOnRuntimeThread([&] { Tab.WebBrowserPreKeyEvent(&Letter, Shortcut, Handled); }));
  EXPECT_FALSE(Shortcut);
  EXPECT_FALSE(Handled);
  // The key arrives on the runtime's thread but the session ends on the main one, so the effect
  // has to be waited for.
  ASSERT_TRUE(PumpUntil([&] { return !Tab.ShowingSearchResults(); })) << "the letter ends the find session";
  // A character event is not looked at.
  const TCefKeyEvent Char = KeyEvent(KEYEVENT_CHAR, Qt::Key_F5, 0);
  // Shortcut goes in as false from the letter before. F5 is used because a raw press of it can be
  // a shortcut; as a character event it must not be claimed.
  Tab.WebBrowserPreKeyEvent(&Char, Shortcut, Handled);
  EXPECT_FALSE(Shortcut);
}

// For each key the raw press is first claimed as a shortcut, and then the key-down and the key-up
// are both reported as handled, which keeps them from the page. Once the list is hidden the same
// key-up is let through.
TEST_F(HTTPCEFPanelKeys, WithTheLoginListShownUpAndDownNeverReachThePage) {
  TTaskPanel& Tab = MakeTaskPanel();
  ASSERT_TRUE(CreateBrowserAndWait(Tab));
  Tab.ShowAutoFill(TRect{10, 10, 200, 100});
  ASSERT_TRUE(Tab.AutoFillVisible());
  for (const int Key : {Qt::Key_Up, Qt::Key_Down}) {
    const int VirtualKey = VirtualKeyFor(Key, Qt::NoModifier, 0);
    bool Shortcut = false, Handled = false;
    const TCefKeyEvent Down = KeyEvent(KEYEVENT_RAWKEYDOWN, Key, 0);
    Tab.WebBrowserPreKeyEvent(&Down, Shortcut, Handled);
    EXPECT_TRUE(Shortcut) << Key;
    // 0x0100 is WM_KEYDOWN and 0x0101 below is WM_KEYUP; the virtual key travels in wParam, as in
    // a real window message.
    win::MSG KeyDown{0, 0x0100, static_cast<win::WPARAM>(VirtualKey), 1, 0};
    Tab.WebBrowserKeyEvent(&Down, &KeyDown, Handled);
    EXPECT_TRUE(Handled) << "key-down swallowed " << Key;
    win::MSG KeyUp{0, 0x0101, static_cast<win::WPARAM>(VirtualKey), 1, 0};
    const TCefKeyEvent Up = KeyEvent(KEYEVENT_KEYUP, Key, 0);
    // Reset, because the key-down has just left it true and the key-up must earn its own answer.
    Handled = false;
    Tab.WebBrowserKeyEvent(&Up, &KeyUp, Handled);
    EXPECT_TRUE(Handled) << "key-up posted to the list " << Key;
  }
  Tab.HideAutoFill(true);
  win::MSG KeyUp{0, 0x0101, static_cast<win::WPARAM>(VirtualKeyFor(Qt::Key_Down, Qt::NoModifier, 0)), 1, 0};
  const TCefKeyEvent Up = KeyEvent(KEYEVENT_KEYUP, Qt::Key_Down, 0);
  // Starts as true, so the call itself has to clear it for the key to count as the page's.
  bool Handled = true;
  Tab.WebBrowserKeyEvent(&Up, &KeyUp, Handled);
  EXPECT_FALSE(Handled) << "without the list and without the key handlers the key stays the page's";
}

}  // namespace
