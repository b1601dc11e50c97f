#pragma once
// The display handler: what a browser shows around its page (address, title,
// favicons, full screen, tooltip, status text, console messages, size, progress
// and cursor), handed to the browser component.
#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "chromium/wrappers/uCEFClientInterfaces.h"
#include "chromium/wrappers/uCEFEventsCell.h"

// The structure the runtime calls; by default nothing is handled here.
class TCefDisplayHandlerOwn : public TCefBaseRefCountedOwn, public virtual ICefDisplayHandler {
 public:
  TCefDisplayHandlerOwn();
  void OnAddressChange(const TRefPtr<ICefBrowser>&, const TRefPtr<ICefFrame>&, const QString&) override {}
  void OnTitleChange(const TRefPtr<ICefBrowser>&, const QString&) override {}
  void OnFaviconUrlChange(const TRefPtr<ICefBrowser>&, const QStringList&) override {}
  void OnFullScreenModeChange(const TRefPtr<ICefBrowser>&, bool) override {}
  bool OnTooltip(const TRefPtr<ICefBrowser>&, QString&) override { return false; }
  void OnStatusMessage(const TRefPtr<ICefBrowser>&, const QString&) override {}
  bool OnConsoleMessage(const TRefPtr<ICefBrowser>&, std::uint32_t, const QString&, const QString&, int) override {
    return false;
  }
  bool OnAutoResize(const TRefPtr<ICefBrowser>&, const TCefSize*) override { return false; }
  void OnLoadingProgressChange(const TRefPtr<ICefBrowser>&, double) override {}
  void OnCursorChange(const TRefPtr<ICefBrowser>&, TCefCursorHandle, TCefCursorType, const TCefCursorInfo*,
                      bool&) override {}
  void RemoveReferences() override {}
};

class TCustomDisplayHandler : public TCefDisplayHandlerOwn {
 public:
  explicit TCustomDisplayHandler(TCefEventsCellRef aEvents) : FEvents(std::move(aEvents)) {}
  void OnAddressChange(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                       const QString& aUrl) override;
  void OnTitleChange(const TRefPtr<ICefBrowser>& aBrowser, const QString& aTitle) override;
  void OnFaviconUrlChange(const TRefPtr<ICefBrowser>& aBrowser, const QStringList& aIconUrls) override;
  void OnFullScreenModeChange(const TRefPtr<ICefBrowser>& aBrowser, bool aFullscreen) override;
  bool OnTooltip(const TRefPtr<ICefBrowser>& aBrowser, QString& aText) override;
  void OnStatusMessage(const TRefPtr<ICefBrowser>& aBrowser, const QString& aValue) override;
  bool OnConsoleMessage(const TRefPtr<ICefBrowser>& aBrowser, std::uint32_t aLevel, const QString& aMessage,
                        const QString& aSource, int aLine) override;
  bool OnAutoResize(const TRefPtr<ICefBrowser>& aBrowser, const TCefSize* aNewSize) override;
  void OnLoadingProgressChange(const TRefPtr<ICefBrowser>& aBrowser, double aProgress) override;
  void OnCursorChange(const TRefPtr<ICefBrowser>& aBrowser, TCefCursorHandle aCursor, TCefCursorType aCursorType,
                      const TCefCursorInfo* aCustomCursorInfo, bool& aResult) override;
  void RemoveReferences() override { FEvents.RemoveReferences(); }

 private:
  TCefEventsLink FEvents;
};
