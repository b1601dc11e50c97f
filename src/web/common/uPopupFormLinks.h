#pragma once
// What the main module asks of the popup windows of the web engines (their
// base and its Chromium kind come with the web tabs). A popup is a form of its
// own in the module's window list; the module finds these interfaces on it.
#include <QString>
#include <memory>

#include "platform/win/WinTypes.h"

// From a Chromium browser's close event to the window that holds it (a tab, a
// popup, the main module's hidden browser): free the browser's window parent.
constexpr win::UINT CEF_DESTROY_CONTAINER = 33643;

class TComponent;
class TCustomForm;
struct TMessage;

// What the runtimes hand the module with a popup request and what the module
// hands on, without looking inside: the engines' bindings derive their
// wrappers from these.
class ICefClientLink {
 public:
  virtual ~ICefClientLink() = default;
};
// The runtime's window info and browser settings of a new browser.
class ICefWindowInfoLink {
 public:
  virtual ~ICefWindowInfoLink() = default;
};
class ICefBrowserSettingsLink {
 public:
  virtual ~ICefBrowserSettingsLink() = default;
};
// A Chromium request context and the handler that serves it.
class ICefRequestContextLink {
 public:
  virtual ~ICefRequestContextLink() = default;
};
class ICefRequestContextHandlerLink {
 public:
  virtual ~ICefRequestContextHandlerLink() = default;
};
// The automation object of a legacy browser control, into which its engine
// opens the new page.
class IWebBrowserDispatchLink {
 public:
  virtual ~IWebBrowserDispatchLink() = default;
};
// The arguments of a WebView2 new-window request.
class IWV2NewWindowArgsLink {
 public:
  virtual ~IWV2NewWindowArgsLink() = default;
};

// The window features a page asks for its popup (the runtime's popup
// features): position and size where set, and which bars it shows.
struct TCefPopupFeaturesLink {
  int X = 0, Y = 0, Width = 0, Height = 0;
  bool XSet = false, YSet = false, WidthSet = false, HeightSet = false;
  bool MenuBarVisible = true, StatusBarVisible = true, ToolBarVisible = true, ScrollbarsVisible = true;
};
// A popup window's own position, size and features, as its opener learns them.
struct TPopUpInfo {
  int Left = 0, Top = 0, Width = 0, Height = 0;
  TCefPopupFeaturesLink Features;
};

class IPopupBrowserForm {
 public:
  virtual ~IPopupBrowserForm() = default;
  // Set before AfterCreation.
  virtual void SetPrivateMode(bool aValue) = 0;
  // Makes its controls once it is named and has its id.
  virtual void AfterCreation() = 0;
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
class ICEFPopupBrowserForm : public virtual IPopupBrowserForm {
 public:
  virtual bool NotifyKeyUp(int aKey) = 0;
  virtual bool NotifyKeyDown(int aKey) = 0;
  // A runtime's popup request was aimed at this window.
  virtual bool HasClientHandler() const = 0;
  // Runtime thread: makes the client of the page's new browser and the window
  // info that puts that browser inside this window.
  virtual bool CreateClientHandler(const QString& aTargetUrl, const QString& aTargetFrameName, int aTargetDisposition,
                                   const TCefPopupFeaturesLink& aFeatures, ICefWindowInfoLink& aWindowInfo,
                                   std::shared_ptr<ICefClientLink>& aClient, ICefBrowserSettingsLink& aSettings,
                                   bool aPrivateMode) = 0;
  virtual void CopyOwnPopUpInfo(TPopUpInfo& aPopUpInfo) = 0;
  // Loads the address in a browser of its own; false when that could not be asked.
  virtual bool OpenURI(const QString& aURI) = 0;
  // Its private request context, when it has one.
  virtual bool SharePrivateContext(std::shared_ptr<ICefRequestContextLink>& aContext,
                                   const std::shared_ptr<ICefRequestContextHandlerLink>& aHandler) = 0;
  // A window that shows a given address by itself (set before AfterCreation).
  virtual void SetDefaultURL(const QString& aURL) = 0;
  virtual void SetMustCreateBrowser(bool aValue) = 0;
  virtual void SetCanLoadChromeScheme(bool aValue) = 0;
};

// The legacy control's popup.
class IIEPopupBrowserForm : public virtual IPopupBrowserForm {
 public:
  // Its control's automation object; nullptr while the control is missing.
  virtual std::shared_ptr<IWebBrowserDispatchLink> ApplicationDispatch() = 0;
  // File downloads its control started and has not finished; the program asks
  // about them with the tabs' before it closes.
  virtual int ActiveFileDownloads() = 0;
};

// The WebView2 popup.
class IWV2PopupBrowserForm : public virtual IPopupBrowserForm {
 public:
  // Kept; the request completes once its own browser exists.
  virtual void SetArgs(std::shared_ptr<IWV2NewWindowArgsLink> aArgs) = 0;
  // Sizes and places itself from the request's window features.
  virtual void ApplyWindowFeatures() = 0;
};

// Makes the engines' popup windows, each owned by aOwner (as its component)
// and not yet shown; nullptr when the engine is missing.
class IPopupFormFactory {
 public:
  virtual ~IPopupFormFactory() = default;
  virtual TCustomForm* CreateCEFPopup(TComponent& aOwner) = 0;
  virtual TCustomForm* CreateIEPopup(TComponent& aOwner) = 0;
  virtual TCustomForm* CreateWV2Popup(TComponent& aOwner) = 0;
};
