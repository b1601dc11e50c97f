#pragma once
// The load handler: the loading state of a browser and the start, end and
// failure of each frame's load, handed to the browser component.
#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "chromium/wrappers/uCEFClientInterfaces.h"
#include "chromium/wrappers/uCEFEventsCell.h"

// The structure the runtime calls; every operation does nothing by default.
class TCefLoadHandlerOwn : public TCefBaseRefCountedOwn, public virtual ICefLoadHandler {
 public:
  TCefLoadHandlerOwn();
  void OnLoadingStateChange(const TRefPtr<ICefBrowser>&, bool, bool, bool) override {}
  void OnLoadStart(const TRefPtr<ICefBrowser>&, const TRefPtr<ICefFrame>&, std::uint32_t) override {}
  void OnLoadEnd(const TRefPtr<ICefBrowser>&, const TRefPtr<ICefFrame>&, int) override {}
  void OnLoadError(const TRefPtr<ICefBrowser>&, const TRefPtr<ICefFrame>&, int, const QString&,
                   const QString&) override {}
  void RemoveReferences() override {}
};

class TCustomLoadHandler : public TCefLoadHandlerOwn {
 public:
  explicit TCustomLoadHandler(TCefEventsCellRef aEvents) : FEvents(std::move(aEvents)) {}
  void OnLoadingStateChange(const TRefPtr<ICefBrowser>& aBrowser, bool aIsLoading, bool aCanGoBack,
                            bool aCanGoForward) override;
  void OnLoadStart(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                   std::uint32_t aTransitionType) override;
  void OnLoadEnd(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame, int aHttpStatusCode) override;
  void OnLoadError(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame, int aErrorCode,
                   const QString& aErrorText, const QString& aFailedUrl) override;
  void RemoveReferences() override { FEvents.RemoveReferences(); }

 private:
  TCefEventsLink FEvents;
};
