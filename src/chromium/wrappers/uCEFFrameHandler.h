#pragma once
// The frame handler: the runtime reports frames created, attached and detached,
// and the change of the main frame. The Own class does nothing; the Custom
// class forwards to the browser component.
#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "chromium/wrappers/uCEFClientInterfaces.h"
#include "chromium/wrappers/uCEFEventsCell.h"

class TCefFrameHandlerOwn : public TCefBaseRefCountedOwn, public virtual ICefFrameHandler {
 public:
  TCefFrameHandlerOwn();
  void OnFrameCreated(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame) override;
  void OnFrameAttached(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                       bool aReattached) override;
  void OnFrameDetached(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame) override;
  void OnMainFrameChanged(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aOldFrame,
                          const TRefPtr<ICefFrame>& aNewFrame) override;
  void RemoveReferences() override {}
};

class TCustomFrameHandler : public TCefFrameHandlerOwn {
 public:
  explicit TCustomFrameHandler(TCefEventsCellRef aEvents);
  ~TCustomFrameHandler() override;
  void OnFrameCreated(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame) override;
  void OnFrameAttached(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                       bool aReattached) override;
  void OnFrameDetached(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame) override;
  void OnMainFrameChanged(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aOldFrame,
                          const TRefPtr<ICefFrame>& aNewFrame) override;
  void RemoveReferences() override;

 private:
  TCefEventsLink FEvents;
};
