// The Chromium tab's keys: the shortcuts it claims before the page, the keys
// the page left for the program's handlers, the gesture keys, and the mouse
// moves of the render widget for the gesture engine.
#include "web/chromium/uHTTPCEFPanelKeys.h"

#include <algorithm>
#include <initializer_list>

#include "chromium/wrappers/uCEFInputFunctions.h"
#include "platform/vcl/VclTypes.h"
#include "platform/win/Messages.h"
#include "ui/pages/uPageModuleLinks.h"
#include "web/chromium/uHTTPCEFPanel.h"
#include "web/chromium/uHTTPCEFPanelAutoFill.h"
#include "web/common/uKeyMouseGestureEngine.h"

namespace {

using namespace win;

constexpr int kGestureKeyCtrl = 0;
constexpr int kGestureKeyShift = 1;

// Ctrl without Shift: new tab, zoom, find, history, downloads, address, print, close...
constexpr int kCtrlKeys[] = {0x30, 'D', 'E', 'F', 'H', 'J', 'L', 'P', 'T', 'W', VK_NUMPAD0, VK_ADD, VK_SUBTRACT,
                             VK_F1 + 4, VK_OEM_PLUS, VK_OEM_MINUS};
// Without Alt: find next, refresh, address bar, full screen, tools, and the browser keys.
constexpr int kPlainKeys[] = {VK_F1 + 2, VK_F1 + 4, VK_F1 + 5, VK_F1 + 10, VK_F1 + 11, VK_BROWSER_BACK,
                              VK_BROWSER_FORWARD, VK_BROWSER_REFRESH, VK_BROWSER_STOP, VK_BROWSER_FAVORITES,
                              VK_BROWSER_HOME};

template <std::size_t N>
bool OneOf(const int (&aKeys)[N], int aKey) {
  return std::find(std::begin(aKeys), std::end(aKeys), aKey) != std::end(aKeys);
}

}  // namespace

bool IsAutoFillArrowKey(int aKey) { return aKey == VK_UP || aKey == VK_DOWN; }

TPreKeyClass ClassifyPreKey(int aWindowsKeyCode, int aNativeKeyCode, std::uint32_t aModifiers,
                            bool aAutoFillVisible) {
  const bool Ctrl = (aModifiers & EVENTFLAG_CONTROL_DOWN) != 0;
  const bool Shift = (aModifiers & EVENTFLAG_SHIFT_DOWN) != 0;
  const bool Alt = (aModifiers & EVENTFLAG_ALT_DOWN) != 0;
  const bool AltGr = (aModifiers & kEventFlagAltGrDown) != 0;
  const auto ShortcutIf = [](bool aIs) { return aIs ? TPreKeyClass::Shortcut : TPreKeyClass::NotShortcut; };
  if (Ctrl && Shift) return ShortcutIf(aWindowsKeyCode == 'N');
  if (Ctrl) return ShortcutIf(OneOf(kCtrlKeys, aWindowsKeyCode));
  if (!Alt || AltGr) {
    if (OneOf(kPlainKeys, aWindowsKeyCode) || (aAutoFillVisible && IsAutoFillArrowKey(aWindowsKeyCode)))
      return TPreKeyClass::Shortcut;
    return TPreKeyClass::EndsFind;
  }
  const auto LeftOrRight = [](int aKey) { return aKey == VK_LEFT || aKey == VK_RIGHT; };
  return ShortcutIf(LeftOrRight(aWindowsKeyCode) || LeftOrRight(aNativeKeyCode));
}

int GestureKeyOf(int aWindowsKeyCode) {
  if (aWindowsKeyCode == VK_SHIFT) return kGestureKeyShift;
  if (aWindowsKeyCode == VK_CONTROL) return kGestureKeyCtrl;
  return -1;
}

bool KeyEventMessage(const TCefKeyEvent& aEvent, TCefEventHandle aOsEvent, TMessage& aMessage, bool& aDown) {
  if (const auto* Os = static_cast<const win::MSG*>(aOsEvent)) {
    aMessage.Msg = Os->message;
    aMessage.WParam = Os->wParam;
    aMessage.LParam = Os->lParam;
  } else if (aEvent.type == KEYEVENT_KEYDOWN || aEvent.type == KEYEVENT_KEYUP) {
    aMessage.Msg = aEvent.type == KEYEVENT_KEYDOWN ? WM_KEYDOWN : WM_KEYUP;
    aMessage.WParam = static_cast<win::WPARAM>(aEvent.windows_key_code);
    aMessage.LParam = 1;
  } else {
    return false;
  }
  aDown = aMessage.Msg == WM_KEYDOWN || aMessage.Msg == WM_SYSKEYDOWN;
  return aDown || aMessage.Msg == WM_KEYUP || aMessage.Msg == WM_SYSKEYUP;
}

// --- The runtime's UI thread, for the tab and the popup window -------------------------------------

void CEFPreKeyEvent(const TCefKeyEvent* aEvent, bool& aIsKeyboardShortcut, bool& aHandled,
                    const TCEFKeyEventHost& aHost) {
  aIsKeyboardShortcut = false;
  aHandled = false;
  if (aEvent == nullptr || (aEvent->type != KEYEVENT_RAWKEYDOWN && aEvent->type != KEYEVENT_KEYUP)) return;
  if (const int GestureKey = GestureKeyOf(aEvent->windows_key_code); GestureKey >= 0)
    aHost.GestureKey(GestureKey, aEvent->type == KEYEVENT_RAWKEYDOWN);
  switch (ClassifyPreKey(aEvent->windows_key_code, aEvent->native_key_code, aEvent->modifiers,
                         aHost.AutoFillVisible())) {
    case TPreKeyClass::Shortcut:
      aIsKeyboardShortcut = true;
      break;
    case TPreKeyClass::EndsFind:
      // The find bar's state is the main thread's.
      aHost.HandToMainThread(aHost.EndFind);
      break;
    case TPreKeyClass::NotShortcut:
      break;
  }
}

void CEFKeyEvent(const TCefKeyEvent* aEvent, TCefEventHandle aOsEvent, bool& aHandled, const TCEFKeyEventHost& aHost) {
  aHandled = false;
  if (aEvent == nullptr) return;
  TMessage Message;
  bool Down = false;
  if (!KeyEventMessage(*aEvent, aOsEvent, Message, Down)) return;
  const int Key = static_cast<int>(Message.WParam);
  if (aOsEvent != nullptr && IsAutoFillArrowKey(Key) && aHost.AutoFillVisible()) {
    // The saved-login list takes the arrows; the page never sees them.
    aHandled = Down || aHost.AutoFillArrowKey(Key);
    return;
  }
  if (aHost.KeyModule() == nullptr) return;
  // The shortcut actions change windows: they run on the main thread. The
  // runtime cannot wait for their answer, so it learns at once that the program
  // took a key of its shortcut table; any other key stays the runtime's too.
  aHost.HandToMainThread([KeyModule = aHost.KeyModule, Message, Down]() mutable {
    ICEFPanelKeyModule* Module = KeyModule();
    if (Module == nullptr) return;
    bool Handled = false;
    if (Down)
      Module->HandleKeyDownMsg(Message, Handled);
    else
      Module->HandleKeyUpMsg(Message, Handled);
  });
  aHandled = ClassifyPreKey(Key, aEvent->native_key_code, aEvent->modifiers, false) == TPreKeyClass::Shortcut;
}

// --- The tab's runtime UI thread ---------------------------------------------------------------------

TCEFKeyEventHost THTTPCEFPanel::KeyEventHost() {
  return {[this](int aKey, bool aDown) { (void)(aDown ? NotifyKeyDown(aKey) : NotifyKeyUp(aKey)); },
          [this] { return AutoFillVisible(); },
          [this](int aKey) { return SendCompMessage(CEF_AUTOFILL_ARROW_KEY, 0, aKey); },
          [this](std::function<void()> aCall) { HandToMainThread(std::move(aCall)); },
          [this] { StopShowingSearchResults(); },
          [this] { return dynamic_cast<ICEFPanelKeyModule*>(MainDataModule()); }};
}

void THTTPCEFPanel::WebBrowserPreKeyEvent(const TCefKeyEvent* aEvent, bool& aIsKeyboardShortcut, bool& aHandled) {
  CEFPreKeyEvent(aEvent, aIsKeyboardShortcut, aHandled, KeyEventHost());
}

void THTTPCEFPanel::WebBrowserKeyEvent(const TCefKeyEvent* aEvent, TCefEventHandle aOsEvent, bool& aHandled) {
  CEFKeyEvent(aEvent, aOsEvent, aHandled, KeyEventHost());
}

void THTTPCEFPanel::WebBrowserRenderCompMsg(TMessage& aMessage, bool& aHandled) {
  aHandled = false;
  if (FUseGestures && FGestureEngine && aMessage.Msg == WM_MOUSEMOVE) (void)FGestureEngine->NotifyMouseMove(aMessage);
}
