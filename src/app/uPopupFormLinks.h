#pragma once
// What the main module asks of the popup windows of the web engines (their
// base and its Chromium kind come with the web tabs). A popup is a form of its
// own in the module's window list; the module finds these interfaces on it.
#include "platform/win/WinTypes.h"

struct TMessage;

class IPopupBrowserForm {
 public:
  virtual ~IPopupBrowserForm() = default;
  // The popup finished setting itself up.
  virtual bool InitializedPopup() const = 0;
  // It is closing its browser.
  virtual bool ClosingBrowser() const = 0;
  virtual void UpdateCfg() = 0;
  virtual void UpdateTranslation() = 0;
  virtual void BrowserRefresh(bool aIgnoreCache) = 0;
  virtual void IncZoomStep() = 0;
  virtual void DecZoomStep() = 0;
  virtual void IncZoomPct() = 0;
  virtual void DecZoomPct() = 0;
  virtual void SendBrowserHome() = 0;
  // aAction: 0 toggle, 1 enter, 2 leave.
  virtual void SendBrowserSwitchToFullScreen(int aAction) = 0;
  virtual void SendAddBookMark() = 0;
  // Posts to the popup's own window; false when that failed.
  virtual bool SendCompMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) = 0;
  // A wheel message of the program's loop, for the popup's page.
  virtual void HandleMouseWheelMsg(TMessage& aMessage, bool& aHandled) = 0;
};

// The Chromium popup: it also feeds keys to its mouse-gesture engine.
class ICEFPopupBrowserForm : public IPopupBrowserForm {
 public:
  virtual bool NotifyKeyUp(int aKey) = 0;
  virtual bool NotifyKeyDown(int aKey) = 0;
};
