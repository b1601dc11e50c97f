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
  // aResult says whether aParams, changed in place, are the ones to use.
  virtual void GetAudioParameters(const TRefPtr<ICefBrowser>& aBrowser, TCefAudioParameters& aParams,
                                  bool& aResult) = 0;
  virtual void OnAudioStreamStarted(const TRefPtr<ICefBrowser>& aBrowser, const TCefAudioParameters& aParams,
                                    int aChannels) = 0;
  // aData holds one pointer per channel, each to aFrames samples; valid for
  // this call only.
  virtual void OnAudioStreamPacket(const TRefPtr<ICefBrowser>& aBrowser, const float** aData, int aFrames,
                                   std::int64_t aPts) = 0;
  virtual void OnAudioStreamStopped(const TRefPtr<ICefBrowser>& aBrowser) = 0;
  virtual void OnAudioStreamError(const TRefPtr<ICefBrowser>& aBrowser, const QString& aMessage) = 0;
  // Forget the browser component: from now on every callback gives its default.
  virtual void RemoveReferences() = 0;

 protected:
  ~ICefAudioHandler() = default;
};

class ICefCommandHandler : public virtual ICefBaseRefCounted {
 public:
  // True when the command was handled here and the runtime must not run it.
  [[nodiscard]] virtual bool OnChromeCommand(const TRefPtr<ICefBrowser>& aBrowser, int aCommandId,
                                             TCefWindowOpenDisposition aDisposition) = 0;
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

class ICefDragData;

class ICefDragHandler : public virtual ICefBaseRefCounted {
 public:
  // True cancels the drag.
  [[nodiscard]] virtual bool OnDragEnter(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefDragData>& aDragData,
                                         std::uint32_t aMask) = 0;
  // aRegions holds aRegionsCount records, valid for this call only.
  virtual void OnDraggableRegionsChanged(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                                         std::size_t aRegionsCount, const TCefDraggableRegion* aRegions) = 0;
  // Forget the browser component: from now on every callback gives its default.
  virtual void RemoveReferences() = 0;

 protected:
  ~ICefDragHandler() = default;
};

class ICefFindHandler : public virtual ICefBaseRefCounted {
 public:
  virtual void OnFindResult(const TRefPtr<ICefBrowser>& aBrowser, int aIdentifier, int aCount,
                            const TCefRect* aSelectionRect, int aActiveMatchOrdinal, bool aFinalUpdate) = 0;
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
  virtual void OnFrameCreated(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame) = 0;
  virtual void OnFrameAttached(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                               bool aReattached) = 0;
  virtual void OnFrameDetached(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame) = 0;
  // Either frame may be null.
  virtual void OnMainFrameChanged(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aOldFrame,
                                  const TRefPtr<ICefFrame>& aNewFrame) = 0;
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

class ICefPrintSettings;
class ICefPrintDialogCallback;
class ICefPrintJobCallback;

class ICefPrintHandler : public virtual ICefBaseRefCounted {
 public:
  virtual void OnPrintStart(const TRefPtr<ICefBrowser>& aBrowser) = 0;
  virtual void OnPrintSettings(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefPrintSettings>& aSettings,
                               bool aGetDefaults) = 0;
  // aResult true: the dialog is shown and aCallback will be answered.
  virtual void OnPrintDialog(const TRefPtr<ICefBrowser>& aBrowser, bool aHasSelection,
                             const TRefPtr<ICefPrintDialogCallback>& aCallback, bool& aResult) = 0;
  // aResult true: the job is taken and aCallback will be answered.
  virtual void OnPrintJob(const TRefPtr<ICefBrowser>& aBrowser, const QString& aDocumentName,
                          const QString& aPdfFilePath, const TRefPtr<ICefPrintJobCallback>& aCallback,
                          bool& aResult) = 0;
  virtual void OnPrintReset(const TRefPtr<ICefBrowser>& aBrowser) = 0;
  virtual void GetPDFPaperSize(const TRefPtr<ICefBrowser>& aBrowser, int aDeviceUnitsPerInch, TCefSize& aResult) = 0;
  // Forget the browser component: from now on every callback gives its default.
  virtual void RemoveReferences() = 0;

 protected:
  ~ICefPrintHandler() = default;
};

class ICefAccessibilityHandler;

class ICefRenderHandler : public virtual ICefBaseRefCounted {
 public:
  virtual void GetAccessibilityHandler(TRefPtr<ICefAccessibilityHandler>& aAccessibilityHandler) = 0;
  // The Boolean results say whether the record or integers were filled.
  [[nodiscard]] virtual bool GetRootScreenRect(const TRefPtr<ICefBrowser>& aBrowser, TCefRect& aRect) = 0;
  virtual void GetViewRect(const TRefPtr<ICefBrowser>& aBrowser, TCefRect& aRect) = 0;
  [[nodiscard]] virtual bool GetScreenPoint(const TRefPtr<ICefBrowser>& aBrowser, int aViewX, int aViewY, int& aScreenX,
                                            int& aScreenY) = 0;
  [[nodiscard]] virtual bool GetScreenInfo(const TRefPtr<ICefBrowser>& aBrowser, TCefScreenInfo& aScreenInfo) = 0;
  virtual void OnPopupShow(const TRefPtr<ICefBrowser>& aBrowser, bool aShow) = 0;
  virtual void OnPopupSize(const TRefPtr<ICefBrowser>& aBrowser, const TCefRect* aRect) = 0;
  // The rectangles and pixels are the runtime's, valid for this call only.
  virtual void OnPaint(const TRefPtr<ICefBrowser>& aBrowser, TCefPaintElementType aType, std::size_t aDirtyRectsCount,
                       const TCefRect* aDirtyRects, const void* aBuffer, int aWidth, int aHeight) = 0;
  virtual void OnAcceleratedPaint(const TRefPtr<ICefBrowser>& aBrowser, TCefPaintElementType aType,
                                  std::size_t aDirtyRectsCount, const TCefRect* aDirtyRects, void* aSharedHandle) = 0;
  // True when the drag was started here.
  [[nodiscard]] virtual bool StartDragging(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefDragData>& aDragData,
                                           std::uint32_t aAllowedOps, int aX, int aY) = 0;
  virtual void UpdateDragCursor(const TRefPtr<ICefBrowser>& aBrowser, std::uint32_t aOperation) = 0;
  virtual void OnScrollOffsetChanged(const TRefPtr<ICefBrowser>& aBrowser, double aX, double aY) = 0;
  virtual void OnIMECompositionRangeChanged(const TRefPtr<ICefBrowser>& aBrowser, const TCefRange* aSelectedRange,
                                            std::size_t aCharacterBoundsCount, const TCefRect* aCharacterBounds) = 0;
  virtual void OnTextSelectionChanged(const TRefPtr<ICefBrowser>& aBrowser, const QString& aSelectedText,
                                      const TCefRange* aSelectedRange) = 0;
  virtual void OnVirtualKeyboardRequested(const TRefPtr<ICefBrowser>& aBrowser, TCefTextInpuMode aInputMode) = 0;
  // Forget the browser component: from now on every callback gives its default.
  virtual void RemoveReferences() = 0;

 protected:
  ~ICefRenderHandler() = default;
};

class ICefRequestHandler : public virtual ICefBaseRefCounted {
 public:
  // True cancels the navigation.
  [[nodiscard]] virtual bool OnBeforeBrowse(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                                            const TRefPtr<ICefRequest>& aRequest, bool aUserGesture,
                                            bool aIsRedirect) = 0;
  // True cancels the navigation.
  [[nodiscard]] virtual bool OnOpenUrlFromTab(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                                              const QString& aTargetUrl, TCefWindowOpenDisposition aTargetDisposition,
                                              bool aUserGesture) = 0;
  // Leaves aResourceRequestHandler null for the runtime's own handling.
  virtual void GetResourceRequestHandler(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                                         const TRefPtr<ICefRequest>& aRequest, bool aIsNavigation, bool aIsDownload,
                                         const QString& aRequestInitiator, bool& aDisableDefaultHandling,
                                         TRefPtr<ICefResourceRequestHandler>& aResourceRequestHandler) = 0;
  // True keeps aCallback and answers through it, now or later.
  [[nodiscard]] virtual bool GetAuthCredentials(const TRefPtr<ICefBrowser>& aBrowser, const QString& aOriginUrl,
                                                bool aIsProxy, const QString& aHost, int aPort, const QString& aRealm,
                                                const QString& aScheme,
                                                const std::shared_ptr<ICefAuthCallback>& aCallback) = 0;
  [[nodiscard]] virtual bool OnQuotaRequest(const TRefPtr<ICefBrowser>& aBrowser, const QString& aOriginUrl,
                                            std::int64_t aNewSize, const TRefPtr<ICefCallback>& aCallback) = 0;
  // True keeps aCallback: Cont overrides the error, Cancel refuses the page.
  [[nodiscard]] virtual bool OnCertificateError(const TRefPtr<ICefBrowser>& aBrowser, int aCertError,
                                                const QString& aRequestUrl, const TRefPtr<ICefSslInfo>& aSslInfo,
                                                const TRefPtr<ICefCallback>& aCallback) = 0;
  [[nodiscard]] virtual bool OnSelectClientCertificate(
      const TRefPtr<ICefBrowser>& aBrowser, bool aIsProxy, const QString& aHost, int aPort,
      std::size_t aCertificatesCount, const TCefX509CertificateArray& aCertificates,
      const TRefPtr<ICefSelectClientCertificateCallback>& aCallback) = 0;
  virtual void OnRenderViewReady(const TRefPtr<ICefBrowser>& aBrowser) = 0;
  virtual void OnRenderProcessTerminated(const TRefPtr<ICefBrowser>& aBrowser, TCefTerminationStatus aStatus) = 0;
  virtual void OnDocumentAvailableInMainFrame(const TRefPtr<ICefBrowser>& aBrowser) = 0;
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
