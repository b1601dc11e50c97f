#pragma once
// The request-context handler: the runtime says a context is ready and asks which
// resource-request handler serves a request. The Custom form answers through the
// browser component.
#include <QString>

#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "chromium/wrappers/uCEFEventsCell.h"
#include "chromium/wrappers/uCEFRequestInterfaces.h"
#include "platform/runtimes/chromium/capi/cef_request_context.h"

class ICefBrowser;
class ICefFrame;
class ICefResourceRequestHandler;

class ICefRequestContextHandler : public virtual ICefBaseRefCounted {
 public:
  virtual void OnRequestContextInitialized(const TRefPtr<ICefRequestContext>& aRequestContext) = 0;
  virtual void GetResourceRequestHandler(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                                         const TRefPtr<ICefRequest>& aRequest, bool aIsNavigation, bool aIsDownload,
                                         const QString& aRequestInitiator, bool& aDisableDefaultHandling,
                                         TRefPtr<ICefResourceRequestHandler>& aResourceRequestHandler) = 0;
  virtual void RemoveReferences() = 0;

 protected:
  ~ICefRequestContextHandler() = default;
};

class TCefRequestContextHandlerOwn : public TCefBaseRefCountedOwn, public virtual ICefRequestContextHandler {
 public:
  TCefRequestContextHandlerOwn();
  void OnRequestContextInitialized(const TRefPtr<ICefRequestContext>&) override {}
  void GetResourceRequestHandler(const TRefPtr<ICefBrowser>&, const TRefPtr<ICefFrame>&, const TRefPtr<ICefRequest>&,
                                 bool, bool, const QString&, bool&,
                                 TRefPtr<ICefResourceRequestHandler>& aResourceRequestHandler) override;
  void RemoveReferences() override {}
};

class TCustomRequestContextHandler : public TCefRequestContextHandlerOwn {
 public:
  explicit TCustomRequestContextHandler(TCefEventsCellRef aEvents) : FEvents(std::move(aEvents)) {}
  ~TCustomRequestContextHandler() override { RemoveReferences(); }
  void OnRequestContextInitialized(const TRefPtr<ICefRequestContext>& aRequestContext) override;
  void GetResourceRequestHandler(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                                 const TRefPtr<ICefRequest>& aRequest, bool aIsNavigation, bool aIsDownload,
                                 const QString& aRequestInitiator, bool& aDisableDefaultHandling,
                                 TRefPtr<ICefResourceRequestHandler>& aResourceRequestHandler) override;
  void RemoveReferences() override { FEvents.RemoveReferences(); }

 private:
  TCefEventsLink FEvents;
};

// A handler the runtime hands back (a context's GetHandler).
class TCefRequestContextHandlerRef : public TCefBaseRefCountedRef, public virtual ICefRequestContextHandler {
 public:
  explicit TCefRequestContextHandlerRef(void* aData) : TCefBaseRefCountedRef(aData) {}
  void OnRequestContextInitialized(const TRefPtr<ICefRequestContext>& aRequestContext) override;
  void GetResourceRequestHandler(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                                 const TRefPtr<ICefRequest>& aRequest, bool aIsNavigation, bool aIsDownload,
                                 const QString& aRequestInitiator, bool& aDisableDefaultHandling,
                                 TRefPtr<ICefResourceRequestHandler>& aResourceRequestHandler) override;
  void RemoveReferences() override {}

  [[nodiscard]] static TRefPtr<ICefRequestContextHandler> UnWrap(void* aData);

 private:
  [[nodiscard]] cef_request_context_handler_t* S() const { return Data<cef_request_context_handler_t>(); }
};
