#pragma once
// What a tabbed window asks of the pages of its tab body and of the contents
// panels inside them (the page family and the panels come with later work; each
// implements the interface of its class). A page is a TTabPage; its contents
// panel is one of its child controls. The messages are numbered by their
// receivers, the panels.
#include <QString>

#include "platform/win/Types.h"
#include "platform/win/WinTypes.h"

class TTabInfoList;
struct TMessage;

// To a contents panel: LParam 0 toggles full screen, 2 leaves it.
constexpr win::UINT PANEL_SWITCH_FULL_SCREEN = 32809;
// To a web panel; WParam as given, LParam 0.
constexpr win::UINT WEB_PRINT = 33672;
constexpr win::UINT WEB_SEARCH = 33673;  // WParam 1: search for the next
constexpr win::UINT WEB_INC_ZOOM = 33674;
constexpr win::UINT WEB_DEC_ZOOM = 33675;
constexpr win::UINT WEB_RESET_ZOOM = 33676;
constexpr win::UINT WEB_FORCED_REFRESH = 33677;  // WParam 1: bypass the cache
constexpr win::UINT WEB_FAVORITES = 33678;
constexpr win::UINT WEB_BACK = 33679;
constexpr win::UINT WEB_FORWARD = 33680;
constexpr win::UINT WEB_STOP = 33681;
constexpr win::UINT WEB_DOWNLOADS = 33682;
constexpr win::UINT WEB_HISTORY = 33691;
constexpr win::UINT WEB_SWITCH_DEVTOOLS = 33844;

// --- Contents panels
class ITabContentsPanel {
 public:
  virtual ~ITabContentsPanel() = default;
  // Posts to the panel's own window; false without a window or when posting failed.
  virtual bool SendCompMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) = 0;
  // Posts PANEL_SWITCH_FULL_SCREEN with the action.
  virtual void SendSwitchToFullScreen(int aAction) = 0;
  virtual void CustomMouseWheelEvent(const TPoint& aScreenPoint, int aDelta) = 0;
  virtual void HandleMouseWheelMsg(TMessage& aMessage, bool& aHandled) = 0;
};

class IWebPanel : public virtual ITabContentsPanel {
 public:
  virtual void SendAddressBarFocused() = 0;
  virtual void SendSearchBarFocused() = 0;
  virtual void SendBrowserHome() = 0;
  virtual void SendAddBookMark() = 0;
  virtual void SendBrowserSwitchToFullScreen(int aAction) = 0;
  virtual bool IncZoomStep() = 0;
  virtual bool DecZoomStep() = 0;
  virtual bool IncZoomPct() = 0;
  virtual bool DecZoomPct() = 0;
};

// The Chromium web panel: it alone shows the downloads and the developer tools.
// A virtual base beside the web panel base's own IWebPanel, so the Chromium panel
// is one IWebPanel.
class ICEFPanel : public virtual IWebPanel {};

// --- Pages
// A page class derives these interfaces beside its base page class, which
// derives them too: they are virtual bases, so that a page is each of them once
// and a cast from the tab strip's page finds it.
class IBrowserTabPage {
 public:
  virtual ~IBrowserTabPage() = default;
  // Adds the page's item (page type, index, address, colour, window id) unless
  // the page is a hidden, pre-created one.
  virtual void ReadOpenTabInfo(TTabInfoList& aList) = 0;
};

// The page of one of the four web engines.
class IWebTabPage : public virtual IBrowserTabPage {
 public:
  virtual bool CanShowDevTools() = 0;
  virtual bool CanZoom() = 0;
  virtual void ShowExternalIPInfo(const QString& aIP) = 0;
};

// A page whose browser is a window of its engine's runtime: while the page
// moves to another tabbed window the browser's window is lent to the new
// parent, so the live browser goes with it and is never made anew.
class IBrowserWindowParent {
 public:
  virtual ~IBrowserWindowParent() = default;
  virtual void SetNewBrowserParent(win::HWND aNewParent) = 0;
  // Back under the page's own browser container.
  virtual void RestoreBrowserParent() = 0;
};

// A page (and its panel) whose gesture engine hears the keys that reach the
// page; true when the key belongs to a gesture.
class IGestureKeyTarget {
 public:
  virtual ~IGestureKeyTarget() = default;
  virtual bool NotifyKeyUp(int aKey) = 0;
  virtual bool NotifyKeyDown(int aKey) = 0;
};

class ICEFTabPage : public virtual IWebTabPage, public IBrowserWindowParent, public IGestureKeyTarget {};

// The WebView2 page.
class IWV2TabPage : public virtual IWebTabPage, public IBrowserWindowParent {};

class IMediaPlayerTabPage : public virtual IBrowserTabPage {
 public:
  // Opens a media file or a playlist; false when it could not.
  virtual bool OpenAnyFile(const QString& aFileName) = 0;
};
