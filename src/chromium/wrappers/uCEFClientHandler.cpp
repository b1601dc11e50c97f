#include "chromium/wrappers/uCEFClientHandler.h"

#include "chromium/wrappers/uCEFAudioHandler.h"
#include "chromium/wrappers/uCEFCommandHandler.h"
#include "chromium/wrappers/uCEFDragHandler.h"
#include "chromium/wrappers/uCEFExceptions.h"
#include "chromium/wrappers/uCEFFindHandler.h"
#include "chromium/wrappers/uCEFFrameHandler.h"
#include "chromium/wrappers/uCEFPrintHandler.h"
#include "chromium/wrappers/uCEFRenderHandler.h"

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
  const bool ask = !aDevToolsClient;
  const auto must = [this](bool (IChromiumEvents::*aQuestion)()) {
    return FEvents.Forward(false, [&](IChromiumEvents& aEvents) { return (aEvents.*aQuestion)(); });
  };
  if (ask && must(&IChromiumEvents::MustCreateAudioHandler))
    FAudioHandler = MakeCounted<TCustomAudioHandler>(FEventsCell);
  if (ask && must(&IChromiumEvents::MustCreateCommandHandler))
    FCommandHandler = MakeCounted<TCustomCommandHandler>(FEventsCell);
  if (ask && must(&IChromiumEvents::MustCreateRenderHandler))
    FRenderHandler = MakeCounted<TCustomRenderHandler>(FEventsCell);
  if (ask && must(&IChromiumEvents::MustCreateDragHandler)) FDragHandler = MakeCounted<TCustomDragHandler>(FEventsCell);
  if (ask && must(&IChromiumEvents::MustCreateFindHandler)) FFindHandler = MakeCounted<TCustomFindHandler>(FEventsCell);
  if (ask && must(&IChromiumEvents::MustCreatePrintHandler))
    FPrintHandler = MakeCounted<TCustomPrintHandler>(FEventsCell);
  if (ask && must(&IChromiumEvents::MustCreateFrameHandler))
    FFrameHandler = MakeCounted<TCustomFrameHandler>(FEventsCell);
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
