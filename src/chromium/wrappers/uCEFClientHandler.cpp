#include "chromium/wrappers/uCEFClientHandler.h"

#include "chromium/wrappers/uCEFDialogHandler.h"
#include "chromium/wrappers/uCEFDownloadHandler.h"
#include "chromium/wrappers/uCEFExceptions.h"
#include "chromium/wrappers/uCEFJsDialogHandler.h"

namespace {

template <class THandler>
void RemoveHandlerReferences(const TRefPtr<THandler>& aHandler) {
  if (aHandler) aHandler->RemoveReferences();
}

}  // namespace

TCustomClientHandler::TCustomClientHandler(TCefEventsCellRef aEvents, bool aDevToolsClient)
    : FEventsCell(std::move(aEvents)), FEvents(FEventsCell) {
  // Each handler family, once it exists, asks its MustCreate question here, in this
  // order, and makes its Custom handler over FEventsCell on a true answer: audio,
  // command, load, focus, context menu, dialog, keyboard, display, download, script
  // dialog, life span, render, request, drag, find, print, frame. A developer-tools
  // client asks only the keyboard question; a client without events asks none.
  // A family not built yet hands out no handler, as for a false answer.
  if (aDevToolsClient) return;
  FEvents.Forward([&](IChromiumEvents& aEvents) {
    if (aEvents.MustCreateDialogHandler()) FDialogHandler = MakeCounted<TCustomDialogHandler>(FEventsCell);
    if (aEvents.MustCreateDownloadHandler()) FDownloadHandler = MakeCounted<TCustomDownloadHandler>(FEventsCell);
    if (aEvents.MustCreateJsDialogHandler()) FJsDialogHandler = MakeCounted<TCustomJsDialogHandler>(FEventsCell);
  });
}

TCustomClientHandler::~TCustomClientHandler() {
  // The handlers go in this order, before the structure.
  FAudioHandler.reset();
  FCommandHandler.reset();
  FLoadHandler.reset();
  FFocusHandler.reset();
  FContextMenuHandler.reset();
  FDialogHandler.reset();
  FKeyboardHandler.reset();
  FDisplayHandler.reset();
  FDownloadHandler.reset();
  FJsDialogHandler.reset();
  FLifeSpanHandler.reset();
  FRequestHandler.reset();
  FRenderHandler.reset();
  FDragHandler.reset();
  FFindHandler.reset();
  FPrintHandler.reset();
  FFrameHandler.reset();
}

bool TCustomClientHandler::OnProcessMessageReceived(const TRefPtr<ICefBrowser>& aBrowser,
                                                    const TRefPtr<ICefFrame>& aFrame, TCefProcessId aSourceProcess,
                                                    const TRefPtr<ICefProcessMessage>& aMessage) {
  return CefGuarded("TCustomClientHandler.OnProcessMessageReceived", false, [&] {
    return FEvents.Forward(false, [&](IChromiumEvents& aEvents) {
      return aEvents.DoProcessMessageReceived(aBrowser, aFrame, aSourceProcess, aMessage);
    });
  });
}

void TCustomClientHandler::RemoveReferences() {
  FEvents.RemoveReferences();
  RemoveHandlerReferences(FAudioHandler);
  RemoveHandlerReferences(FCommandHandler);
  RemoveHandlerReferences(FLoadHandler);
  RemoveHandlerReferences(FFocusHandler);
  RemoveHandlerReferences(FContextMenuHandler);
  RemoveHandlerReferences(FDialogHandler);
  RemoveHandlerReferences(FKeyboardHandler);
  RemoveHandlerReferences(FDisplayHandler);
  RemoveHandlerReferences(FDownloadHandler);
  RemoveHandlerReferences(FJsDialogHandler);
  RemoveHandlerReferences(FLifeSpanHandler);
  RemoveHandlerReferences(FRequestHandler);
  RemoveHandlerReferences(FRenderHandler);
  RemoveHandlerReferences(FDragHandler);
  RemoveHandlerReferences(FFindHandler);
  RemoveHandlerReferences(FPrintHandler);
  RemoveHandlerReferences(FFrameHandler);
}
