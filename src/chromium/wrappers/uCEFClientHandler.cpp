#include "chromium/wrappers/uCEFClientHandler.h"

#include "chromium/wrappers/uCEFContextMenuHandler.h"
#include "chromium/wrappers/uCEFDialogHandler.h"
#include "chromium/wrappers/uCEFDisplayHandler.h"
#include "chromium/wrappers/uCEFDownloadHandler.h"
#include "chromium/wrappers/uCEFExceptions.h"
#include "chromium/wrappers/uCEFFocusHandler.h"
#include "chromium/wrappers/uCEFJsDialogHandler.h"
#include "chromium/wrappers/uCEFKeyboardHandler.h"
#include "chromium/wrappers/uCEFLifeSpanHandler.h"
#include "chromium/wrappers/uCEFLoadHandler.h"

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
  if (aDevToolsClient) {
    FEvents.Forward([&](IChromiumEvents& aEvents) {
      if (aEvents.MustCreateKeyboardHandler()) FKeyboardHandler = MakeCounted<TCustomKeyboardHandler>(FEventsCell);
    });
    return;
  }
  FEvents.Forward([&](IChromiumEvents& aEvents) {
    if (aEvents.MustCreateLoadHandler()) FLoadHandler = MakeCounted<TCustomLoadHandler>(FEventsCell);
    if (aEvents.MustCreateFocusHandler()) FFocusHandler = MakeCounted<TCustomFocusHandler>(FEventsCell);
    if (aEvents.MustCreateContextMenuHandler())
      FContextMenuHandler = MakeCounted<TCustomContextMenuHandler>(FEventsCell);
    if (aEvents.MustCreateDialogHandler()) FDialogHandler = MakeCounted<TCustomDialogHandler>(FEventsCell);
    if (aEvents.MustCreateKeyboardHandler()) FKeyboardHandler = MakeCounted<TCustomKeyboardHandler>(FEventsCell);
    if (aEvents.MustCreateDisplayHandler()) FDisplayHandler = MakeCounted<TCustomDisplayHandler>(FEventsCell);
    if (aEvents.MustCreateDownloadHandler()) FDownloadHandler = MakeCounted<TCustomDownloadHandler>(FEventsCell);
    if (aEvents.MustCreateJsDialogHandler()) FJsDialogHandler = MakeCounted<TCustomJsDialogHandler>(FEventsCell);
    if (aEvents.MustCreateLifeSpanHandler()) FLifeSpanHandler = MakeCounted<TCustomLifeSpanHandler>(FEventsCell);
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
