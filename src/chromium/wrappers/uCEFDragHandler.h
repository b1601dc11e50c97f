#pragma once
// The drag handler: the runtime reports a drag entering a browser and the
// draggable regions of its page. The Own class answers the defaults; the Custom
// class forwards to the browser component.
#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "chromium/wrappers/uCEFClientInterfaces.h"
#include "chromium/wrappers/uCEFEventsCell.h"

class TCefDragHandlerOwn : public TCefBaseRefCountedOwn, public virtual ICefDragHandler {
 public:
  TCefDragHandlerOwn();
  bool OnDragEnter(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefDragData>& aDragData,
                   std::uint32_t aMask) override;
  void OnDraggableRegionsChanged(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                                 std::size_t aRegionsCount, const TCefDraggableRegion* aRegions) override;
  void RemoveReferences() override {}
};

class TCustomDragHandler : public TCefDragHandlerOwn {
 public:
  explicit TCustomDragHandler(TCefEventsCellRef aEvents);
  ~TCustomDragHandler() override;
  bool OnDragEnter(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefDragData>& aDragData,
                   std::uint32_t aMask) override;
  void OnDraggableRegionsChanged(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                                 std::size_t aRegionsCount, const TCefDraggableRegion* aRegions) override;
  void RemoveReferences() override;

 private:
  TCefEventsLink FEvents;
};
