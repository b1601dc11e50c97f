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
  // Forget the browser component: from now on every callback gives its default.
  virtual void RemoveReferences() = 0;

 protected:
  ~ICefContextMenuHandler() = default;
};

class ICefDialogHandler : public virtual ICefBaseRefCounted {
 public:
  // Forget the browser component: from now on every callback gives its default.
  virtual void RemoveReferences() = 0;

 protected:
  ~ICefDialogHandler() = default;
};

class ICefDisplayHandler : public virtual ICefBaseRefCounted {
 public:
  // Forget the browser component: from now on every callback gives its default.
  virtual void RemoveReferences() = 0;

 protected:
  ~ICefDisplayHandler() = default;
};

class ICefDownloadHandler : public virtual ICefBaseRefCounted {
 public:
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
  // Forget the browser component: from now on every callback gives its default.
  virtual void RemoveReferences() = 0;

 protected:
  ~ICefJsDialogHandler() = default;
};

class ICefKeyboardHandler : public virtual ICefBaseRefCounted {
 public:
  // Forget the browser component: from now on every callback gives its default.
  virtual void RemoveReferences() = 0;

 protected:
  ~ICefKeyboardHandler() = default;
};

class ICefLifeSpanHandler : public virtual ICefBaseRefCounted {
 public:
  // Forget the browser component: from now on every callback gives its default.
  virtual void RemoveReferences() = 0;

 protected:
  ~ICefLifeSpanHandler() = default;
};

class ICefLoadHandler : public virtual ICefBaseRefCounted {
 public:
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
