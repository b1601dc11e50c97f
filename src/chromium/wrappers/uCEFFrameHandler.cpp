#include "chromium/wrappers/uCEFFrameHandler.h"

#include "chromium/wrappers/uCEFBrowser.h"
#include "chromium/wrappers/uCEFExceptions.h"
#include "chromium/wrappers/uCEFFrame.h"

namespace {

[[nodiscard]] TCefFrameHandlerOwn* Own(cef_frame_handler_t* aSelf) {
  return TCefBaseRefCountedOwn::ObjectAs<TCefFrameHandlerOwn>(aSelf);
}

void CEF_CALLBACK cef_frame_handler_on_frame_created(cef_frame_handler_t* aSelf, cef_browser_t* aBrowser,
                                                     cef_frame_t* aFrame) {
  CefCallbackBoundary("cef_frame_handler_on_frame_created", [&] {
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    const TRefPtr<ICefFrame> frame = TCefFrameRef::UnWrap(aFrame);
    if (auto* object = Own(aSelf)) object->OnFrameCreated(browser, frame);
  });
}

void CEF_CALLBACK cef_frame_handler_on_frame_attached(cef_frame_handler_t* aSelf, cef_browser_t* aBrowser,
                                                      cef_frame_t* aFrame, int aReattached) {
  CefCallbackBoundary("cef_frame_handler_on_frame_attached", [&] {
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    const TRefPtr<ICefFrame> frame = TCefFrameRef::UnWrap(aFrame);
    if (auto* object = Own(aSelf)) object->OnFrameAttached(browser, frame, aReattached != 0);
  });
}

void CEF_CALLBACK cef_frame_handler_on_frame_detached(cef_frame_handler_t* aSelf, cef_browser_t* aBrowser,
                                                      cef_frame_t* aFrame) {
  CefCallbackBoundary("cef_frame_handler_on_frame_detached", [&] {
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    const TRefPtr<ICefFrame> frame = TCefFrameRef::UnWrap(aFrame);
    if (auto* object = Own(aSelf)) object->OnFrameDetached(browser, frame);
  });
}

void CEF_CALLBACK cef_frame_handler_on_main_frame_changed(cef_frame_handler_t* aSelf, cef_browser_t* aBrowser,
                                                          cef_frame_t* aOldFrame, cef_frame_t* aNewFrame) {
  CefCallbackBoundary("cef_frame_handler_on_main_frame_changed", [&] {
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    const TRefPtr<ICefFrame> oldFrame = TCefFrameRef::UnWrap(aOldFrame);
    const TRefPtr<ICefFrame> newFrame = TCefFrameRef::UnWrap(aNewFrame);
    if (auto* object = Own(aSelf)) object->OnMainFrameChanged(browser, oldFrame, newFrame);
  });
}

}  // namespace

TCefFrameHandlerOwn::TCefFrameHandlerOwn() : TCefBaseRefCountedOwn(sizeof(cef_frame_handler_t)) {
  auto* data = Data<cef_frame_handler_t>();
  data->on_frame_created = cef_frame_handler_on_frame_created;
  data->on_frame_attached = cef_frame_handler_on_frame_attached;
  data->on_frame_detached = cef_frame_handler_on_frame_detached;
  data->on_main_frame_changed = cef_frame_handler_on_main_frame_changed;
}

void TCefFrameHandlerOwn::OnFrameCreated(const TRefPtr<ICefBrowser>&, const TRefPtr<ICefFrame>&) {}

void TCefFrameHandlerOwn::OnFrameAttached(const TRefPtr<ICefBrowser>&, const TRefPtr<ICefFrame>&, bool) {}

void TCefFrameHandlerOwn::OnFrameDetached(const TRefPtr<ICefBrowser>&, const TRefPtr<ICefFrame>&) {}

void TCefFrameHandlerOwn::OnMainFrameChanged(const TRefPtr<ICefBrowser>&, const TRefPtr<ICefFrame>&,
                                             const TRefPtr<ICefFrame>&) {}

TCustomFrameHandler::TCustomFrameHandler(TCefEventsCellRef aEvents) : FEvents(std::move(aEvents)) {}

TCustomFrameHandler::~TCustomFrameHandler() { RemoveReferences(); }

void TCustomFrameHandler::RemoveReferences() { FEvents.RemoveReferences(); }

void TCustomFrameHandler::OnFrameCreated(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame) {
  FEvents.Forward([&](IChromiumEvents& aEvents) { aEvents.DoFrameCreated(aBrowser, aFrame); });
}

void TCustomFrameHandler::OnFrameAttached(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                                          bool aReattached) {
  FEvents.Forward([&](IChromiumEvents& aEvents) { aEvents.DoFrameAttached(aBrowser, aFrame, aReattached); });
}

void TCustomFrameHandler::OnFrameDetached(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame) {
  FEvents.Forward([&](IChromiumEvents& aEvents) { aEvents.DoFrameDetached(aBrowser, aFrame); });
}

void TCustomFrameHandler::OnMainFrameChanged(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aOldFrame,
                                             const TRefPtr<ICefFrame>& aNewFrame) {
  FEvents.Forward([&](IChromiumEvents& aEvents) { aEvents.DoMainFrameChanged(aBrowser, aOldFrame, aNewFrame); });
}
