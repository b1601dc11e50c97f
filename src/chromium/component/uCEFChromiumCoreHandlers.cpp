// Which handler families the runtime gets (from the events the owner assigned), the
// component's own handler objects, and their release.
#include "chromium/component/uCEFChromiumCore.h"
#include "chromium/component/uCEFDevToolsMessageObserver.h"
#include "chromium/component/uCEFMediaObserver.h"
#include "chromium/wrappers/uCEFClientInterfaces.h"
#include "chromium/wrappers/uCEFExtensionHandler.h"
#include "chromium/wrappers/uCEFRequestContextHandler.h"
#include "chromium/wrappers/uCEFResourceRequestHandler.h"

namespace {

template <class... TEvents>
bool AnyAssigned(const TEvents&... aEvents) {
  return (static_cast<bool>(aEvents) || ...);
}

// Tells a handler to forget the component, then lets it go.
template <class THandler>
void Release(TRefPtr<THandler>& aHandler) {
  if (aHandler) aHandler->RemoveReferences();
  aHandler.reset();
}

}  // namespace

bool TChromiumCore::MustCreateAudioHandler() {
  return AnyAssigned(OnGetAudioParameters, OnAudioStreamStarted, OnAudioStreamPacket, OnAudioStreamStopped,
                     OnAudioStreamError);
}

bool TChromiumCore::MustCreateCommandHandler() { return AnyAssigned(OnChromeCommand); }

bool TChromiumCore::MustCreateDevToolsMessageObserver() {
  return AnyAssigned(OnDevToolsMessage, OnDevToolsRawMessage, OnDevToolsMethodResult, OnDevToolsMethodRawResult,
                     OnDevToolsEvent, OnDevToolsRawEvent, OnDevToolsAgentAttached, OnDevToolsAgentDetached);
}

bool TChromiumCore::MustCreateLoadHandler() {
  return AnyAssigned(OnLoadStart, OnLoadEnd, OnLoadError, OnLoadingStateChange);
}

bool TChromiumCore::MustCreateFocusHandler() { return AnyAssigned(OnTakeFocus, OnSetFocus, OnGotFocus); }

bool TChromiumCore::MustCreateContextMenuHandler() {
  return AnyAssigned(OnBeforeContextMenu, OnRunContextMenu, OnContextMenuCommand, OnContextMenuDismissed);
}

bool TChromiumCore::MustCreateDialogHandler() { return AnyAssigned(OnFileDialog); }

bool TChromiumCore::MustCreateKeyboardHandler() { return AnyAssigned(OnPreKeyEvent, OnKeyEvent); }

bool TChromiumCore::MustCreateDisplayHandler() {
  return AnyAssigned(OnAddressChange, OnTitleChange, OnFavIconUrlChange, OnFullScreenModeChange, OnTooltip,
                     OnStatusMessage, OnConsoleMessage, OnAutoResize, OnLoadingProgressChange, OnCursorChange);
}

bool TChromiumCore::MustCreateDownloadHandler() {
  return AnyAssigned(OnCanDownload, OnBeforeDownload, OnDownloadUpdated);
}

bool TChromiumCore::MustCreateJsDialogHandler() {
  return AnyAssigned(OnJsdialog, OnBeforeUnloadDialog, OnResetDialogState, OnDialogClosed);
}

bool TChromiumCore::MustCreateLifeSpanHandler() { return true; }

bool TChromiumCore::MustCreateRenderHandler() { return FIsOSR.load(); }

bool TChromiumCore::MustCreateRequestHandler() { return true; }

bool TChromiumCore::MustCreateDragHandler() { return AnyAssigned(OnDragEnter, OnDraggableRegionsChanged); }

bool TChromiumCore::MustCreateFindHandler() { return AnyAssigned(OnFindResult); }

bool TChromiumCore::MustCreateResourceRequestHandler() {
  return AnyAssigned(OnBeforeResourceLoad, OnGetResourceHandler, OnResourceRedirect, OnResourceResponse,
                     OnGetResourceResponseFilter, OnResourceLoadComplete, OnProtocolExecution) ||
         MustCreateCookieAccessFilter();
}

bool TChromiumCore::MustCreateCookieAccessFilter() { return AnyAssigned(OnCanSendCookie, OnCanSaveCookie); }

bool TChromiumCore::MustCreateMediaObserver() {
  return AnyAssigned(OnSinks, OnRoutes, OnRouteStateChanged, OnRouteMessageReceived);
}

bool TChromiumCore::MustCreateExtensionHandler() {
  return AnyAssigned(OnExtensionLoadFailed, OnExtensionLoaded, OnExtensionUnloaded,
                     OnExtensionBeforeBackgroundBrowser, OnExtensionBeforeBrowser, OnExtensionGetActiveBrowser,
                     OnExtensionCanAccessBrowser, OnExtensionGetExtensionResource);
}

bool TChromiumCore::MustCreatePrintHandler() {
  return AnyAssigned(FOnPrintStart, FOnPrintSettings, FOnPrintDialog, FOnPrintJob, FOnPrintReset,
                     FOnGetPDFPaperSize);
}

bool TChromiumCore::MustCreateFrameHandler() {
  return AnyAssigned(OnFrameCreated, OnFrameAttached, OnFrameDetached, OnMainFrameChanged);
}

void TChromiumCore::CreateResourceRequestHandler() {
  if (!MustCreateResourceRequestHandler()) return;
  const TCefEventsCellRef cell = EventsCell();
  {
    const std::lock_guard lock(FHandlersCS);
    if (FResourceRequestHandler) return;
  }
  // Made outside the lock: the handler asks the cookie-filter question.
  TRefPtr<ICefResourceRequestHandler> handler = MakeCounted<TCustomResourceRequestHandler>(cell);
  const std::lock_guard lock(FHandlersCS);
  if (!FResourceRequestHandler) FResourceRequestHandler = std::move(handler);
}

void TChromiumCore::CreateMediaObserver() {
  if (!MustCreateMediaObserver()) return;
  const std::lock_guard lock(FHandlersCS);
  if (!FMediaObserver) FMediaObserver = MakeCounted<TCustomMediaObserver>(FEventsCell);
}

void TChromiumCore::CreateDevToolsMessageObserver() {
  if (!MustCreateDevToolsMessageObserver()) return;
  const std::lock_guard lock(FHandlersCS);
  if (!FDevToolsMsgObserver) FDevToolsMsgObserver = MakeCounted<TCustomDevToolsMessageObserver>(FEventsCell);
}

void TChromiumCore::CreateExtensionHandler() {
  if (!MustCreateExtensionHandler()) return;
  const std::lock_guard lock(FHandlersCS);
  if (!FExtensionHandler) FExtensionHandler = MakeCounted<TCustomExtensionHandler>(FEventsCell);
}

void TChromiumCore::DestroyAllHandlersAndObservers() {
  TRefPtr<ICefExtensionHandler> extension;
  TRefPtr<ICefRegistration> devToolsReg;
  TRefPtr<TCustomDevToolsMessageObserver> devTools;
  TRefPtr<ICefRegistration> mediaReg;
  TRefPtr<TCustomMediaObserver> media;
  TRefPtr<ICefResourceRequestHandler> resource;
  TRefPtr<ICefRequestContextHandler> context;
  TRefPtr<ICefClient> client;
  TCefEventsCellRef cell;
  {
    const std::lock_guard lock(FHandlersCS);
    extension = std::move(FExtensionHandler);
    devToolsReg = std::move(FDevToolsMsgObserverReg);
    devTools = std::move(FDevToolsMsgObserver);
    mediaReg = std::move(FMediaObserverReg);
    media = std::move(FMediaObserver);
    resource = std::move(FResourceRequestHandler);
    context = std::move(FReqContextHandler);
    client = std::move(FHandler);
    cell = FEventsCell;
  }
  // Clearing the cell waits for forwards still running on other runtime threads;
  // afterwards every handler answers its own default.
  cell->Clear();
  Release(extension);
  devToolsReg.reset();
  Release(devTools);
  mediaReg.reset();
  Release(media);
  Release(resource);
  Release(context);
  Release(client);
}
