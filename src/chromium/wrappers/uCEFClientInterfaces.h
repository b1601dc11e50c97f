#pragma once
// The client the runtime asks, aspect by aspect, for the handler of each family of
// callbacks, and that receives the render processes' messages. The handlers are
// the families' Custom objects; the client only hands them out and, through
// RemoveReferences, tells each to forget the browser component.
#include "chromium/wrappers/uCEFChromiumEvents.h"
#include "chromium/wrappers/uCEFInterfaces.h"
#include "chromium/wrappers/uCEFTypes.h"

class ICefBrowser;
class ICefFrame;
class ICefProcessMessage;

class ICefAudioHandler : public virtual ICefBaseRefCounted {
 public:
  // Forget the browser component: from now on every callback gives its default.
  virtual void RemoveReferences() = 0;

 protected:
  ~ICefAudioHandler() = default;
};

class ICefCommandHandler : public virtual ICefBaseRefCounted {
 public:
  // Forget the browser component: from now on every callback gives its default.
  virtual void RemoveReferences() = 0;

 protected:
  ~ICefCommandHandler() = default;
};

class ICefContextMenuHandler : public virtual ICefBaseRefCounted {
 public:
  // The model is the runtime's own: what is changed in it is what the menu shows.
  virtual void OnBeforeContextMenu(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                                   const TRefPtr<ICefContextMenuParams>& aParams,
                                   const TRefPtr<ICefMenuModel>& aModel) = 0;
  // True when the handler shows the menu itself and answers through aCallback.
  [[nodiscard]] virtual bool RunContextMenu(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                                            const TRefPtr<ICefContextMenuParams>& aParams,
                                            const TRefPtr<ICefMenuModel>& aModel,
                                            const TRefPtr<ICefRunContextMenuCallback>& aCallback) = 0;
  // True when the command was carried out here.
  [[nodiscard]] virtual bool OnContextMenuCommand(const TRefPtr<ICefBrowser>& aBrowser,
                                                  const TRefPtr<ICefFrame>& aFrame,
                                                  const TRefPtr<ICefContextMenuParams>& aParams, int aCommandId,
                                                  std::uint32_t aEventFlags) = 0;
  virtual void OnContextMenuDismissed(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame) = 0;
  // Forget the browser component: from now on every callback gives its default.
  virtual void RemoveReferences() = 0;

 protected:
  ~ICefContextMenuHandler() = default;
};

class ICefDialogHandler : public virtual ICefBaseRefCounted {
 public:
  // True keeps aCallback and answers through it, now or later.
  [[nodiscard]] virtual bool OnFileDialog(const TRefPtr<ICefBrowser>& aBrowser, std::uint32_t aMode,
                                          const QString& aTitle, const QString& aDefaultFilePath,
                                          const QStringList& aAcceptFilters,
                                          const TRefPtr<ICefFileDialogCallback>& aCallback) = 0;
  // Forget the browser component: from now on every callback gives its default.
  virtual void RemoveReferences() = 0;

 protected:
  ~ICefDialogHandler() = default;
};

class ICefDisplayHandler : public virtual ICefBaseRefCounted {
 public:
  virtual void OnAddressChange(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                               const QString& aUrl) = 0;
  virtual void OnTitleChange(const TRefPtr<ICefBrowser>& aBrowser, const QString& aTitle) = 0;
  virtual void OnFaviconUrlChange(const TRefPtr<ICefBrowser>& aBrowser, const QStringList& aIconUrls) = 0;
  virtual void OnFullScreenModeChange(const TRefPtr<ICefBrowser>& aBrowser, bool aFullscreen) = 0;
  // aText may be changed; the runtime shows what it holds afterwards.
  [[nodiscard]] virtual bool OnTooltip(const TRefPtr<ICefBrowser>& aBrowser, QString& aText) = 0;
  virtual void OnStatusMessage(const TRefPtr<ICefBrowser>& aBrowser, const QString& aValue) = 0;
  [[nodiscard]] virtual bool OnConsoleMessage(const TRefPtr<ICefBrowser>& aBrowser, std::uint32_t aLevel,
                                              const QString& aMessage, const QString& aSource, int aLine) = 0;
  [[nodiscard]] virtual bool OnAutoResize(const TRefPtr<ICefBrowser>& aBrowser, const TCefSize* aNewSize) = 0;
  virtual void OnLoadingProgressChange(const TRefPtr<ICefBrowser>& aBrowser, double aProgress) = 0;
  // aResult comes in false; true says the cursor was set here.
  virtual void OnCursorChange(const TRefPtr<ICefBrowser>& aBrowser, TCefCursorHandle aCursor,
                              TCefCursorType aCursorType, const TCefCursorInfo* aCustomCursorInfo,
                              bool& aResult) = 0;
  // Forget the browser component: from now on every callback gives its default.
  virtual void RemoveReferences() = 0;

 protected:
  ~ICefDisplayHandler() = default;
};

class ICefDownloadHandler : public virtual ICefBaseRefCounted {
 public:
  // True lets the download happen.
  [[nodiscard]] virtual bool CanDownload(const TRefPtr<ICefBrowser>& aBrowser, const QString& aUrl,
                                         const QString& aRequestMethod) = 0;
  // The download goes on only once aCallback's Cont is called, now or later.
  virtual void OnBeforeDownload(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefDownloadItem>& aDownloadItem,
                                const QString& aSuggestedName,
                                const TRefPtr<ICefBeforeDownloadCallback>& aCallback) = 0;
  virtual void OnDownloadUpdated(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefDownloadItem>& aDownloadItem,
                                 const std::shared_ptr<ICefDownloadItemCallback>& aCallback) = 0;
  // Forget the browser component: from now on every callback gives its default.
  virtual void RemoveReferences() = 0;

 protected:
  ~ICefDownloadHandler() = default;
};

class ICefDragHandler : public virtual ICefBaseRefCounted {
 public:
  // Forget the browser component: from now on every callback gives its default.
  virtual void RemoveReferences() = 0;

 protected:
  ~ICefDragHandler() = default;
};

class ICefFindHandler : public virtual ICefBaseRefCounted {
 public:
  // Forget the browser component: from now on every callback gives its default.
  virtual void RemoveReferences() = 0;

 protected:
  ~ICefFindHandler() = default;
};

class ICefFocusHandler : public virtual ICefBaseRefCounted {
 public:
  virtual void OnTakeFocus(const TRefPtr<ICefBrowser>& aBrowser, bool aNext) = 0;
  // True keeps the focus from the browser.
  [[nodiscard]] virtual bool OnSetFocus(const TRefPtr<ICefBrowser>& aBrowser, TCefFocusSource aSource) = 0;
  virtual void OnGotFocus(const TRefPtr<ICefBrowser>& aBrowser) = 0;
  // Forget the browser component: from now on every callback gives its default.
  virtual void RemoveReferences() = 0;

 protected:
  ~ICefFocusHandler() = default;
};

class ICefFrameHandler : public virtual ICefBaseRefCounted {
 public:
  // Forget the browser component: from now on every callback gives its default.
  virtual void RemoveReferences() = 0;

 protected:
  ~ICefFrameHandler() = default;
};

class ICefJsDialogHandler : public virtual ICefBaseRefCounted {
 public:
  // True keeps aCallback and answers through it, now or later; false with
  // aSuppressMessage true drops the dialog.
  [[nodiscard]] virtual bool OnJsdialog(const TRefPtr<ICefBrowser>& aBrowser, const QString& aOriginUrl,
                                        TCefJsDialogType aDialogType, const QString& aMessageText,
                                        const QString& aDefaultPromptText,
                                        const TRefPtr<ICefJsDialogCallback>& aCallback, bool& aSuppressMessage) = 0;
  // True keeps aCallback and answers through it, now or later.
  [[nodiscard]] virtual bool OnBeforeUnloadDialog(const TRefPtr<ICefBrowser>& aBrowser, const QString& aMessageText,
                                                  bool aIsReload, const TRefPtr<ICefJsDialogCallback>& aCallback) = 0;
  virtual void OnResetDialogState(const TRefPtr<ICefBrowser>& aBrowser) = 0;
  virtual void OnDialogClosed(const TRefPtr<ICefBrowser>& aBrowser) = 0;
  // Forget the browser component: from now on every callback gives its default.
  virtual void RemoveReferences() = 0;

 protected:
  ~ICefJsDialogHandler() = default;
};

class ICefKeyboardHandler : public virtual ICefBaseRefCounted {
 public:
  // True when the key was handled here; aIsKeyboardShortcut may be set to have the
  // key offered again after the page.
  [[nodiscard]] virtual bool OnPreKeyEvent(const TRefPtr<ICefBrowser>& aBrowser, const TCefKeyEvent* aEvent,
                                           TCefEventHandle aOsEvent, bool& aIsKeyboardShortcut) = 0;
  [[nodiscard]] virtual bool OnKeyEvent(const TRefPtr<ICefBrowser>& aBrowser, const TCefKeyEvent* aEvent,
                                        TCefEventHandle aOsEvent) = 0;
  // Forget the browser component: from now on every callback gives its default.
  virtual void RemoveReferences() = 0;

 protected:
  ~ICefKeyboardHandler() = default;
};

class ICefLifeSpanHandler : public virtual ICefBaseRefCounted {
 public:
  // True cancels the popup. The window information and the settings are the
  // runtime's own records; aClient and aExtraInfo may be kept, replaced or cleared.
  [[nodiscard]] virtual bool OnBeforePopup(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                                           const QString& aTargetUrl, const QString& aTargetFrameName,
                                           TCefWindowOpenDisposition aTargetDisposition, bool aUserGesture,
                                           const TCefPopupFeatures& aPopupFeatures, TCefWindowInfo& aWindowInfo,
                                           TRefPtr<ICefClient>& aClient, TCefBrowserSettings& aSettings,
                                           TRefPtr<ICefDictionaryValue>& aExtraInfo, bool& aNoJavascriptAccess) = 0;
  virtual void OnAfterCreated(const TRefPtr<ICefBrowser>& aBrowser) = 0;
  // True delays or cancels the close the runtime is about to make.
  [[nodiscard]] virtual bool DoClose(const TRefPtr<ICefBrowser>& aBrowser) = 0;
  virtual void OnBeforeClose(const TRefPtr<ICefBrowser>& aBrowser) = 0;
  // Forget the browser component: from now on every callback gives its default.
  virtual void RemoveReferences() = 0;

 protected:
  ~ICefLifeSpanHandler() = default;
};

class ICefLoadHandler : public virtual ICefBaseRefCounted {
 public:
  virtual void OnLoadingStateChange(const TRefPtr<ICefBrowser>& aBrowser, bool aIsLoading, bool aCanGoBack,
                                    bool aCanGoForward) = 0;
  virtual void OnLoadStart(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                           std::uint32_t aTransitionType) = 0;
  virtual void OnLoadEnd(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                         int aHttpStatusCode) = 0;
  virtual void OnLoadError(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame, int aErrorCode,
                           const QString& aErrorText, const QString& aFailedUrl) = 0;
  // Forget the browser component: from now on every callback gives its default.
  virtual void RemoveReferences() = 0;

 protected:
  ~ICefLoadHandler() = default;
};

class ICefPrintHandler : public virtual ICefBaseRefCounted {
 public:
  // Forget the browser component: from now on every callback gives its default.
  virtual void RemoveReferences() = 0;

 protected:
  ~ICefPrintHandler() = default;
};

class ICefRenderHandler : public virtual ICefBaseRefCounted {
 public:
  // Forget the browser component: from now on every callback gives its default.
  virtual void RemoveReferences() = 0;

 protected:
  ~ICefRenderHandler() = default;
};

class ICefRequestHandler : public virtual ICefBaseRefCounted {
 public:
  // Forget the browser component: from now on every callback gives its default.
  virtual void RemoveReferences() = 0;

 protected:
  ~ICefRequestHandler() = default;
};

class ICefClient : public virtual ICefBaseRefCounted {
 public:
  [[nodiscard]] virtual TRefPtr<ICefAudioHandler> GetAudioHandler() = 0;
  [[nodiscard]] virtual TRefPtr<ICefCommandHandler> GetCommandHandler() = 0;
  [[nodiscard]] virtual TRefPtr<ICefContextMenuHandler> GetContextMenuHandler() = 0;
  [[nodiscard]] virtual TRefPtr<ICefDialogHandler> GetDialogHandler() = 0;
  [[nodiscard]] virtual TRefPtr<ICefDisplayHandler> GetDisplayHandler() = 0;
  [[nodiscard]] virtual TRefPtr<ICefDownloadHandler> GetDownloadHandler() = 0;
  [[nodiscard]] virtual TRefPtr<ICefDragHandler> GetDragHandler() = 0;
  [[nodiscard]] virtual TRefPtr<ICefFindHandler> GetFindHandler() = 0;
  [[nodiscard]] virtual TRefPtr<ICefFocusHandler> GetFocusHandler() = 0;
  [[nodiscard]] virtual TRefPtr<ICefFrameHandler> GetFrameHandler() = 0;
  [[nodiscard]] virtual TRefPtr<ICefJsDialogHandler> GetJsdialogHandler() = 0;
  [[nodiscard]] virtual TRefPtr<ICefKeyboardHandler> GetKeyboardHandler() = 0;
  [[nodiscard]] virtual TRefPtr<ICefLifeSpanHandler> GetLifeSpanHandler() = 0;
  [[nodiscard]] virtual TRefPtr<ICefLoadHandler> GetLoadHandler() = 0;
  [[nodiscard]] virtual TRefPtr<ICefPrintHandler> GetPrintHandler() = 0;
  [[nodiscard]] virtual TRefPtr<ICefRenderHandler> GetRenderHandler() = 0;
  [[nodiscard]] virtual TRefPtr<ICefRequestHandler> GetRequestHandler() = 0;
  // True when the message was handled.
  [[nodiscard]] virtual bool OnProcessMessageReceived(const TRefPtr<ICefBrowser>& aBrowser,
                                                      const TRefPtr<ICefFrame>& aFrame, TCefProcessId aSourceProcess,
                                                      const TRefPtr<ICefProcessMessage>& aMessage) = 0;
  virtual void RemoveReferences() = 0;

 protected:
  ~ICefClient() = default;
};
