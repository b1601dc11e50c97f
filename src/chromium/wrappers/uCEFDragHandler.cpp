#include "chromium/wrappers/uCEFDragHandler.h"

#include "chromium/wrappers/uCEFBrowser.h"
#include "chromium/wrappers/uCEFDragData.h"
#include "chromium/wrappers/uCEFExceptions.h"
#include "chromium/wrappers/uCEFFrame.h"

namespace {

[[nodiscard]] TCefDragHandlerOwn* Own(cef_drag_handler_t* aSelf) {
  return TCefBaseRefCountedOwn::ObjectAs<TCefDragHandlerOwn>(aSelf);
}

int CEF_CALLBACK cef_drag_handler_on_drag_enter(cef_drag_handler_t* aSelf, cef_browser_t* aBrowser,
                                                cef_drag_data_t* aDragData, cef_drag_operations_mask_t aMask) {
  return CefCallbackBoundary("cef_drag_handler_on_drag_enter", 0, [&] {
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    const TRefPtr<ICefDragData> dragData = TCefDragDataRef::UnWrap(aDragData);
    auto* object = Own(aSelf);
    return object != nullptr && object->OnDragEnter(browser, dragData, static_cast<std::uint32_t>(aMask)) ? 1 : 0;
  });
}

void CEF_CALLBACK cef_drag_handler_on_draggable_regions_changed(cef_drag_handler_t* aSelf, cef_browser_t* aBrowser,
                                                                cef_frame_t* aFrame, size_t aRegionsCount,
                                                                const cef_draggable_region_t* aRegions) {
  CefCallbackBoundary("cef_drag_handler_on_draggable_regions_changed", [&] {
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    const TRefPtr<ICefFrame> frame = TCefFrameRef::UnWrap(aFrame);
    if (auto* object = Own(aSelf)) object->OnDraggableRegionsChanged(browser, frame, aRegionsCount, aRegions);
  });
}

}  // namespace

TCefDragHandlerOwn::TCefDragHandlerOwn() : TCefBaseRefCountedOwn(sizeof(cef_drag_handler_t)) {
  auto* data = Data<cef_drag_handler_t>();
  data->on_drag_enter = cef_drag_handler_on_drag_enter;
  data->on_draggable_regions_changed = cef_drag_handler_on_draggable_regions_changed;
}

bool TCefDragHandlerOwn::OnDragEnter(const TRefPtr<ICefBrowser>&, const TRefPtr<ICefDragData>&, std::uint32_t) {
  return false;
}

void TCefDragHandlerOwn::OnDraggableRegionsChanged(const TRefPtr<ICefBrowser>&, const TRefPtr<ICefFrame>&, std::size_t,
                                                   const TCefDraggableRegion*) {}

TCustomDragHandler::TCustomDragHandler(TCefEventsCellRef aEvents) : FEvents(std::move(aEvents)) {}

TCustomDragHandler::~TCustomDragHandler() { RemoveReferences(); }

void TCustomDragHandler::RemoveReferences() { FEvents.RemoveReferences(); }

bool TCustomDragHandler::OnDragEnter(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefDragData>& aDragData,
                                     std::uint32_t aMask) {
  return FEvents.Forward(false,
                         [&](IChromiumEvents& aEvents) { return aEvents.DoDragEnter(aBrowser, aDragData, aMask); });
}

void TCustomDragHandler::OnDraggableRegionsChanged(const TRefPtr<ICefBrowser>& aBrowser,
                                                   const TRefPtr<ICefFrame>& aFrame, std::size_t aRegionsCount,
                                                   const TCefDraggableRegion* aRegions) {
  FEvents.Forward(
      [&](IChromiumEvents& aEvents) { aEvents.DoDraggableRegionsChanged(aBrowser, aFrame, aRegionsCount, aRegions); });
}
