#pragma once
// The focus handler: focus leaving the browser, being asked for, and arriving,
// handed to the browser component.
#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "chromium/wrappers/uCEFClientInterfaces.h"
#include "chromium/wrappers/uCEFEventsCell.h"

// The structure the runtime calls; by default nothing happens and the browser
// may take the focus.
class TCefFocusHandlerOwn : public TCefBaseRefCountedOwn, public virtual ICefFocusHandler {
 public:
  TCefFocusHandlerOwn();
  void OnTakeFocus(const TRefPtr<ICefBrowser>&, bool) override {}
  bool OnSetFocus(const TRefPtr<ICefBrowser>&, TCefFocusSource) override { return false; }
  void OnGotFocus(const TRefPtr<ICefBrowser>&) override {}
  void RemoveReferences() override {}
};

class TCustomFocusHandler : public TCefFocusHandlerOwn {
 public:
  explicit TCustomFocusHandler(TCefEventsCellRef aEvents) : FEvents(std::move(aEvents)) {}
  void OnTakeFocus(const TRefPtr<ICefBrowser>& aBrowser, bool aNext) override;
  bool OnSetFocus(const TRefPtr<ICefBrowser>& aBrowser, TCefFocusSource aSource) override;
  void OnGotFocus(const TRefPtr<ICefBrowser>& aBrowser) override;
  void RemoveReferences() override { FEvents.RemoveReferences(); }

 private:
  TCefEventsLink FEvents;
};
