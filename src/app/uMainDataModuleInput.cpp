// The program-wide keyboard shortcuts, the wheel and file drops. A shortcut is
// split in two: key-down only marks the keys the module owns, so that no
// control acts on them; key-up acts and marks the key when the action was
// carried out. The commands go to the window in front through the registry's
// forwarders.
#include <exception>

#include "app/uAppLog.h"
#include "app/uMainDataModule.h"
#include "app/uMainModuleMessages.h"
#include "app/uPopupFormLinks.h"
#include "app/uTabbedForm.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/Desktop.h"
#include "platform/vcl/Keyboard.h"
#include "platform/vcl/ShellApi.h"
#include "platform/win/MessageWindow.h"
#include "service/manager/uDownloadManager.h"

namespace {

// Page types the shortcuts open.
constexpr int kDefaultWebPageType = 24;
constexpr int kEmailPageType = 2;
// The number keys and function keys by code.
constexpr int kKey0 = '0';
constexpr int kKey1 = '1';
constexpr int kKey8 = '8';
constexpr int kKey9 = '9';
// Windows numbers the function keys without gaps, so Fn is VK_F1 + (n - 1): F3 is two codes after
// F1.
constexpr int VK_F3 = win::VK_F1 + 2;
constexpr int VK_F5 = win::VK_F1 + 4;
constexpr int VK_F6 = win::VK_F1 + 5;
constexpr int VK_F11 = win::VK_F1 + 10;
constexpr int VK_F12 = win::VK_F1 + 11;
// What the gesture engines are told of a modifier key.
constexpr int kGestureShift = 1;
constexpr int kGestureCtrl = 0;

// Shift alone has no value of its own: Shift+F5 comes out as Plain and acts like F5.
enum class TKeyModifiers { Plain, Ctrl, CtrlShift, Alt };

// The modifiers of a key message: Ctrl and Shift from the key state, Alt from
// the key data. Ctrl and Alt together (AltGr) count as no modifier. A modifier
// key is not its own modifier: a lone Ctrl is a plain key.
TKeyModifiers ModifiersOf(int aKey, win::LPARAM aKeyData) {
  // GetKeyState is negative while the key is held, since its top bit is the down flag.
  const bool Ctrl = aKey != win::VK_CONTROL && GetKeyState(win::VK_CONTROL) < 0;
  const bool Shift = aKey != win::VK_SHIFT && GetKeyState(win::VK_SHIFT) < 0;
  const bool Alt = (aKeyData & win::KF_ALTDOWN) != 0;
  // Shift is looked at only beside Ctrl; Alt+Shift+Left is therefore handled as Alt+Left.
  if (Ctrl && !Alt) return Shift ? TKeyModifiers::CtrlShift : TKeyModifiers::Ctrl;
  if (Alt && !Ctrl) return TKeyModifiers::Alt;
  return TKeyModifiers::Plain;
}

// Windows sends the SYSKEY forms when Alt is held, so both must be accepted or Alt+Left and
// Alt+Right would never reach the handlers.
bool IsKeyDownMessage(win::UINT aMsg) { return aMsg == win::WM_KEYDOWN || aMsg == win::WM_SYSKEYDOWN; }
bool IsKeyUpMessage(win::UINT aMsg) { return aMsg == win::WM_KEYUP || aMsg == win::WM_SYSKEYUP; }

// The point of a hook message: x in the high word, y in the low word, each signed.
TPoint HookPoint(win::WPARAM aWParam) {
  // The casts keep the sign, which screens to the left of or above the primary one need:
  // 0xFFF60014 gives X = -10 and Y = 20.
  return TPoint{static_cast<std::int16_t>((aWParam >> 16) & 0xFFFF), static_cast<std::int16_t>(aWParam & 0xFFFF)};
}

}  // namespace

// --- Targets

bool TMainDataModule::KeyTargetIsBrowser() const {
  // Any popup in front counts as a browser. Form is read only after GetForegroundTabbedForm has
  // returned true, as it may still be null otherwise.
  TCustomForm* Popup = nullptr;
  if (FForms.GetForegroundPopup(Popup)) return true;
  TTabbedForm* Form = nullptr;
  return FForms.GetForegroundTabbedForm(Form) && Form->SelectedPageIsBrowser();
}

// No popup is asked here, unlike in the other target tests: only the selected page of a tabbed
// window can answer yes.
bool TMainDataModule::KeyTargetIsMediaPlayer() const {
  TTabbedForm* Form = nullptr;
  return FForms.GetForegroundTabbedForm(Form) && Form->SelectedPageIsMediaPlayer();
}

bool TMainDataModule::KeyTargetIsChromium() const {
  // A popup in front settles the answer: if it is not a Chromium one the result is false, and the
  // tabbed window is not asked.
  TCustomForm* Popup = nullptr;
  if (FForms.GetForegroundPopup(Popup)) return dynamic_cast<ICEFPopupBrowserForm*>(Popup) != nullptr;
  TTabbedForm* Form = nullptr;
  return FForms.GetForegroundTabbedForm(Form) && Form->SelectedPageIsCEFBrowser();
}

bool TMainDataModule::KeyTargetCanShowDevTools() const {
  TCustomForm* Popup = nullptr;
  if (FForms.GetForegroundPopup(Popup)) return dynamic_cast<ICEFPopupBrowserForm*>(Popup) != nullptr;
  TTabbedForm* Form = nullptr;
  return FForms.GetForegroundTabbedForm(Form) && Form->SelectedPageCanShowDevTools();
}

bool TMainDataModule::KeyTargetCanZoom() const {
  TCustomForm* Popup = nullptr;
  if (FForms.GetForegroundPopup(Popup)) return dynamic_cast<ICEFPopupBrowserForm*>(Popup) != nullptr;
  TTabbedForm* Form = nullptr;
  return FForms.GetForegroundTabbedForm(Form) && Form->SelectedPageCanZoom();
}

// --- Commands

bool TMainDataModule::SendOpenNewTab(int aType, bool aClosePresentTab) {
  // False when no tabbed window is in front; the key-up handler then leaves the key unmarked.
  TTabbedForm* Form = nullptr;
  return FForms.GetForegroundTabbedForm(Form) && Form->SendOpenNewTab(aType, aClosePresentTab);
}

int TMainDataModule::GetDefaultWebPageType() const {
  // The fixed type serves only while there is no download manager to ask for the configured one.
  return FDownloadManager ? FDownloadManager->DefaultWebBrowserPageType() : kDefaultWebPageType;
}

bool TMainDataModule::SendBrowserNotifyKeyUp(int aKey) {
  // Without a download manager the gestures count as switched off.
  return FForms.SendBrowserNotifyKeyUp(aKey, FDownloadManager && FDownloadManager->UseGestures());
}

bool TMainDataModule::SendBrowserNotifyKeyDown(int aKey) {
  return FForms.SendBrowserNotifyKeyDown(aKey, FDownloadManager && FDownloadManager->UseGestures());
}

// --- Keys

void TMainDataModule::HandleKeyDownMsg(TMessage& aMessage, bool& aHandled) {
  // Decides from the key and the window in front whether the module owns the press. No command is
  // run here; the one thing sent is the notice of a lone Shift or Ctrl to a Chromium page.
  try {
    const int Key = static_cast<int>(aMessage.WParam);
    const TKeyModifiers Modifiers = ModifiersOf(Key, aMessage.LParam);
    bool Mark = false;
    switch (Modifiers) {
      case TKeyModifiers::Ctrl:
      case TKeyModifiers::CtrlShift: {
        // Shift makes a difference for N alone: Ctrl+Shift+N is marked, while Ctrl+N stays with
        // the control. Ctrl+Shift+W is marked just as Ctrl+W is.
        const bool Shift = Modifiers == TKeyModifiers::CtrlShift;
        // These act on tabs and windows, so they are marked whatever page is in front; the groups
        // after them first ask whether the target can use the key.
        if (Key == win::VK_TAB || (Key >= kKey1 && Key <= kKey9) || Key == 'H' || Key == 'T' || Key == 'W')
          Mark = true;
        else if (Key == kKey0 || Key == win::VK_NUMPAD0 || Key == win::VK_ADD || Key == win::VK_SUBTRACT ||
                 Key == win::VK_OEM_PLUS || Key == win::VK_OEM_MINUS)
          Mark = KeyTargetCanZoom();
        else if (Key == 'D' || Key == 'E' || Key == 'F' || Key == 'L' || Key == 'P' || Key == VK_F5)
          Mark = KeyTargetIsBrowser();
        else if (Key == 'J')
          Mark = KeyTargetIsChromium();
        else if (Key == 'N')
          Mark = Shift;
        break;
      }
      case TKeyModifiers::Alt:
        if (Key == win::VK_LEFT || Key == win::VK_RIGHT) Mark = KeyTargetIsBrowser();
        break;
      case TKeyModifiers::Plain:
        switch (Key) {
          case VK_F11:
          case win::VK_LAUNCH_MAIL: Mark = true; break;
          // Marked for a media player page only, so that dialogs and edit fields elsewhere keep
          // their Escape.
          case win::VK_ESCAPE: Mark = KeyTargetIsMediaPlayer(); break;
          case VK_F3:
          case VK_F5:
          case VK_F6:
          case win::VK_BROWSER_BACK:
          case win::VK_BROWSER_FORWARD:
          case win::VK_BROWSER_REFRESH:
          case win::VK_BROWSER_STOP:
          case win::VK_BROWSER_FAVORITES:
          case win::VK_BROWSER_HOME: Mark = KeyTargetIsBrowser(); break;
          case VK_F12: Mark = KeyTargetCanShowDevTools(); break;
          case win::VK_SHIFT:
          case win::VK_CONTROL:
            // Never marked: the page sees its modifier keys.
            if (KeyTargetIsChromium()) SendBrowserNotifyKeyDown(Key == win::VK_SHIFT ? kGestureShift : kGestureCtrl);
            break;
          default: break;
        }
        break;
    }
    // Only ever set, never cleared: a value the caller had already put there survives an unmarked
    // key.
    if (Mark) aHandled = true;
  } catch (const std::exception& E) {
    qCWarning(lcApp, "main module: a key press failed: %s", E.what());
  }
}

void TMainDataModule::HandleKeyUpMsg(TMessage& aMessage, bool& aHandled) {
  // Runs the command of the released key. The target tests of the key-down are not repeated; the
  // result of each forwarder alone tells whether the key was used. A new shortcut needs an entry
  // in both handlers, or the control would act on the press as well.
  try {
    const int Key = static_cast<int>(aMessage.WParam);
    // Not const, since the next step may turn CtrlShift into Ctrl: Ctrl+Shift+W then closes the
    // tab like Ctrl+W, while Ctrl+Shift+Tab keeps its own meaning.
    TKeyModifiers Modifiers = ModifiersOf(Key, aMessage.LParam);
    // Shift counts with Tab and N only.
    if (Modifiers == TKeyModifiers::CtrlShift && Key != win::VK_TAB && Key != 'N') Modifiers = TKeyModifiers::Ctrl;
    bool Done = false;
    switch (Modifiers) {
      case TKeyModifiers::Ctrl:
        // Tab indexes start at zero: Ctrl+3 gives '3' - '1' = 2, the third tab. Digits 1 to 8 are
        // taken here, which leaves 9 to the switch.
        if (Key == kKey0 || Key == win::VK_NUMPAD0)
          Done = FForms.SendResetZoomStep();
        else if (Key >= kKey1 && Key <= kKey8)
          Done = FForms.SendSelectTabIdx(Key - kKey1);
        else
          switch (Key) {
            // Ctrl+9 means the last tab, however many there are, not the ninth.
            case kKey9: Done = FForms.SendSelectLastTab(); break;
            case 'D': Done = FForms.SendAddBookMark(); break;
            case 'E': Done = FForms.SendSearchBarFocused(); break;
            case 'F': Done = FForms.SendBrowserSearch(false); break;
            case 'H': Done = FForms.SendBrowserShowHistory(); break;
            case 'J': Done = FForms.SendBrowserShowDownloads(); break;
            case 'L': Done = FForms.SendAddressBarFocused(); break;
            case 'P': Done = FForms.SendBrowserPrint(); break;
            case 'T': Done = SendOpenNewTab(GetDefaultWebPageType(), false); break;
            case 'W': Done = FForms.SendCloseCurrentTab(); break;
            case win::VK_ADD:
            case win::VK_OEM_PLUS: Done = FForms.SendIncZoomStep(); break;
            case win::VK_SUBTRACT:
            case win::VK_OEM_MINUS: Done = FForms.SendDecZoomStep(); break;
            // The argument is what sets Ctrl+F5 apart from F5, which passes false further down.
            case VK_F5: Done = FForms.SendBrowserRefresh(true); break;
            case win::VK_TAB: Done = FForms.SendSelectNextTab(); break;
            default: break;
          }
        break;
      case TKeyModifiers::CtrlShift:
        // Only Tab and N can arrive here, because every other key was turned into plain Ctrl
        // above.
        if (Key == win::VK_TAB) Done = FForms.SendSelectPrevTab();
        if (Key == 'N') Done = SendOpenNewTab(GetPrivateWebPageType(), false);
        break;
      case TKeyModifiers::Alt:
        if (Key == win::VK_LEFT) Done = FForms.SendBrowserBack();
        if (Key == win::VK_RIGHT) Done = FForms.SendBrowserForward();
        break;
      case TKeyModifiers::Plain:
        switch (Key) {
          case VK_F12: Done = FForms.SendBrowserSwitchDevTools(); break;
          // F3 and Ctrl+F share this forwarder: F3 passes true, Ctrl+F false.
          case VK_F3: Done = FForms.SendBrowserSearch(true); break;
          case win::VK_SHIFT:
          case win::VK_CONTROL:
            // The page still sees the key.
            if (KeyTargetIsChromium()) SendBrowserNotifyKeyUp(Key == win::VK_SHIFT ? kGestureShift : kGestureCtrl);
            break;
          case win::VK_ESCAPE: Done = FForms.SendMediaPlayerDisableFullScreen(); break;
          case VK_F5:
          case win::VK_BROWSER_REFRESH: Done = FForms.SendBrowserRefresh(false); break;
          case VK_F6: Done = FForms.SendAddressBarFocused(); break;
          case VK_F11: Done = FForms.SendFullScreen(); break;
          case win::VK_BROWSER_BACK: Done = FForms.SendBrowserBack(); break;
          case win::VK_BROWSER_FORWARD: Done = FForms.SendBrowserForward(); break;
          case win::VK_BROWSER_STOP: Done = FForms.SendBrowserStop(); break;
          case win::VK_BROWSER_FAVORITES: Done = FForms.SendBrowserFavorites(); break;
          case win::VK_BROWSER_HOME: Done = FForms.SendBrowserHome(); break;
          case win::VK_LAUNCH_MAIL: Done = SendOpenNewTab(kEmailPageType, false); break;
          default: break;
        }
        break;
    }
    // A command that nobody carried out leaves the flag as it was, so the release goes on its
    // normal way.
    if (Done) aHandled = true;
  } catch (const std::exception& E) {
    qCWarning(lcApp, "main module: a key release failed: %s", E.what());
  }
}

// --- The wheel

void TMainDataModule::HandleMouseWheelMsg(TMessage& aMessage, bool& aHandled) {
  try {
    // A popup in front takes the wheel for itself: even one that is no browser popup ends the
    // search here, and the tabbed window behind it does not scroll.
    TCustomForm* Popup = nullptr;
    if (FForms.GetForegroundPopup(Popup)) {
      if (auto* Browser = dynamic_cast<IPopupBrowserForm*>(Popup)) Browser->HandleMouseWheelMsg(aMessage, aHandled);
      return;
    }
    TTabbedForm* Form = nullptr;
    if (FForms.GetForegroundTabbedForm(Form)) Form->HandleMouseWheelMsg(aMessage, aHandled);
  } catch (const std::exception& E) {
    qCWarning(lcApp, "main module: a wheel message failed: %s", E.what());
  }
}

void TMainDataModule::MouseHookCtrlWheel(const TMessage& aMessage, bool aPercent) {
  // A turn of the wheel made while another program is active, or over a page that is not
  // Chromium's, must not zoom.
  if (!ApplicationActive() || !KeyTargetIsChromium()) return;
  const TCustomForm* Front = FForms.ActiveForm();
  if (Front == nullptr) return;
  const TPoint Point = HookPoint(aMessage.WParam);
  // The pointer must be over the front window itself: with edges at 100 and 900, X = 900 still
  // zooms and 901 does not.
  const TRect Bounds = Front->BoundsRect();
  // Both edges count, the system's right and bottom included.
  if (Point.X < Bounds.Left || Point.X > Bounds.Right || Point.Y < Bounds.Top || Point.Y > Bounds.Bottom) return;
  // Narrowed to 32 bits first so that the sign holds: 0xFFFFFF88 is -120 and zooms out, 120 zooms
  // in.
  const bool In = static_cast<std::int32_t>(aMessage.LParam) > 0;
  if (aPercent)
    In ? FForms.IncZoomPct() : FForms.DecZoomPct();
  else
    In ? FForms.IncZoomStep() : FForms.DecZoomStep();
}

void TMainDataModule::MouseHookWheel(const TMessage& aMessage) {
  // Popups get nothing from this notice; it goes to the tabbed window in front or is dropped.
  if (!ApplicationActive()) return;
  TTabbedForm* Form = nullptr;
  if (FForms.GetForegroundTabbedForm(Form)) Form->MouseHookScrollMsg(aMessage);
}

// --- Drops

void TMainDataModule::HandleDropFiles(TMessage& aMessage, bool& aHandled) {
  // The last tabbed window is asked for, not the one in front, because the program the files are
  // dragged from may still be in front during a drop.
  TTabbedForm* Form = nullptr;
  if (FForms.GetLastTabbedForm(Form)) Form->HandleDropFiles(aMessage, aHandled);
}

// --- The application's filter

void TMainDataModule::ApplicationMessage(win::MSG& aMsg, bool& aHandled) {
  // The handlers below may ask whose window got the message (a runtime's own or ours).
  const win::TFilteredMessageWindow Window(aMsg.hwnd);
  // The handlers work on a copy: what they change in Message does not reach aMsg, and only
  // aHandled carries an answer back. Messages of other kinds leave it untouched.
  TMessage Message{aMsg.message, aMsg.wParam, aMsg.lParam, 0};
  if (IsKeyDownMessage(aMsg.message))
    HandleKeyDownMsg(Message, aHandled);
  else if (IsKeyUpMessage(aMsg.message))
    HandleKeyUpMsg(Message, aHandled);
  else if (aMsg.message == win::WM_MOUSEWHEEL)
    HandleMouseWheelMsg(Message, aHandled);
  else if (aMsg.message == win::WM_DROPFILES)
    HandleDropFiles(Message, aHandled);
}
