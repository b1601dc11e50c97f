#pragma once
// The life-span handler: a page asking for a popup, the browser made, asked to
// close, and about to go, handed to the browser component.
#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "chromium/wrappers/uCEFClientInterfaces.h"
#include "chromium/wrappers/uCEFEventsCell.h"

// The structure the runtime calls; by default popups open as the runtime
// planned and a browser closes at once.
class TCefLifeSpanHandlerOwn : public TCefBaseRefCountedOwn, public virtual ICefLifeSpanHandler {
 public:
  TCefLifeSpanHandlerOwn();
  bool OnBeforePopup(const TRefPtr<ICefBrowser>&, const TRefPtr<ICefFrame>&, const QString&, const QString&,
                     TCefWindowOpenDisposition, bool, const TCefPopupFeatures&, TCefWindowInfo&, TRefPtr<ICefClient>&,
                     TCefBrowserSettings&, TRefPtr<ICefDictionaryValue>&, bool&) override {
    return false;
  }
  void OnAfterCreated(const TRefPtr<ICefBrowser>&) override {}
  bool DoClose(const TRefPtr<ICefBrowser>&) override { return false; }
  void OnBeforeClose(const TRefPtr<ICefBrowser>&) override {}
  void RemoveReferences() override {}
};

class TCustomLifeSpanHandler : public TCefLifeSpanHandlerOwn {
 public:
  explicit TCustomLifeSpanHandler(TCefEventsCellRef aEvents) : FEvents(std::move(aEvents)) {}
  bool OnBeforePopup(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame, const QString& aTargetUrl,
                     const QString& aTargetFrameName, TCefWindowOpenDisposition aTargetDisposition, bool aUserGesture,
                     const TCefPopupFeatures& aPopupFeatures, TCefWindowInfo& aWindowInfo, TRefPtr<ICefClient>& aClient,
                     TCefBrowserSettings& aSettings, TRefPtr<ICefDictionaryValue>& aExtraInfo,
                     bool& aNoJavascriptAccess) override;
  void OnAfterCreated(const TRefPtr<ICefBrowser>& aBrowser) override;
  bool DoClose(const TRefPtr<ICefBrowser>& aBrowser) override;
  void OnBeforeClose(const TRefPtr<ICefBrowser>& aBrowser) override;
  void RemoveReferences() override { FEvents.RemoveReferences(); }

 private:
  TCefEventsLink FEvents;
};
