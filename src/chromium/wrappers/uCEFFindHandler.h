#pragma once
// The find handler: the runtime reports the results of a find in the page. The
// Custom class forwards them to the browser component.
#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "chromium/wrappers/uCEFClientInterfaces.h"
#include "chromium/wrappers/uCEFEventsCell.h"

// A descendant says what a result does.
class TCefFindHandlerOwn : public TCefBaseRefCountedOwn, public virtual ICefFindHandler {
 public:
  TCefFindHandlerOwn();
  void RemoveReferences() override {}
};

class TCustomFindHandler : public TCefFindHandlerOwn {
 public:
  explicit TCustomFindHandler(TCefEventsCellRef aEvents);
  ~TCustomFindHandler() override;
  void OnFindResult(const TRefPtr<ICefBrowser>& aBrowser, int aIdentifier, int aCount, const TCefRect* aSelectionRect,
                    int aActiveMatchOrdinal, bool aFinalUpdate) override;
  void RemoveReferences() override;

 private:
  TCefEventsLink FEvents;
};
