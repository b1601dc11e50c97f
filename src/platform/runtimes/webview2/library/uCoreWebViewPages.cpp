// A core web view over a real page: the owner's calls go to the page engine from the
// loop, and what the engine tells comes back as the view's events, one navigation id
// from a navigation's start to its end (its redirects included).
#include "platform/runtimes/webview2/library/uCoreWebView.h"
#include "platform/runtimes/webview2/api/uWebView2OtherEventArgs.h"
#include "platform/runtimes/webview2/library/uCallbackNotes.h"
#include "platform/runtimes/webview2/library/uDevToolsSteps.h"
#include "platform/runtimes/webview2/library/uNavigationArgs.h"
#include "platform/runtimes/webview2/library/uNewWindowArgs.h"
#include "platform/runtimes/webview2/library/uRuntimeLog.h"
#include "platform/runtimes/webview2/library/uValues.h"
#include "platform/runtimes/webview2/library/uWebResource.h"

#include <QJsonArray>
#include <algorithm>

namespace webview2::runtime {

// The rectangle is kept in fViewBounds even while there is no engine. The visibility and zoom
// setters below only pass their value on and keep nothing themselves.
void TCoreWebView::SetViewBounds(const RECT& aBounds) {
  fViewBounds = aBounds;
  if (fEngine) fEngine->SetBounds(aBounds);
}

void TCoreWebView::SetViewVisible(bool aVisible) {
  if (fEngine) fEngine->SetVisible(aVisible);
}

void TCoreWebView::SetViewZoom(double aFactor) {
  if (fEngine) fEngine->SetZoomFactor(aFactor);
}

// Without an engine there is nothing to reparent, which counts as success. With one, its own
// result goes back to the caller.
HRESULT TCoreWebView::SetViewParent(HWND aParent) { return fEngine ? fEngine->SetParentWindow(aParent) : com::S_OK; }

// Queues aCall to run from the loop, so the owner's call returns before the engine acts. The
// result tells only whether the step could be queued: S_OK does not mean that aCall ran or
// succeeded.
HRESULT TCoreWebView::EngineCall(std::function<void(IPageEngine&)> aCall) {
  const bool posted = fDelivery.Later(this, [this, call = std::move(aCall)] {
    // Checked when the step runs, not when it is queued, because the view can close or lose its
    // engine in between. The call is then dropped.
    if (fClosed || !fEngine) return;
    const TSettingsValues& values = fSettings->Values();
    // The settings are read here, at run time, and applied before the call. A script or user agent
    // setting the owner changes after asking for a navigation but before this step therefore still
    // counts for it.
    fEngine->Apply(TPageSettings{values.isScriptEnabled, values.areDefaultScriptDialogsEnabled, values.userAgent});
    call(*fEngine);
  });
  return posted ? com::S_OK : com::E_FAIL;
}

HRESULT TCoreWebView::EngineDevTools(const QString& aMethod, const QJsonObject& aParameters,
                                     ICoreWebView2CallDevToolsProtocolMethodCompletedHandler* aHandler) {
  // The step and the engine's callbacks outlive this call, so they share a reference of their own
  // to the handler. It may be null, and each path checks it before answering.
  auto handler = com::TComPtr<ICoreWebView2CallDevToolsProtocolMethodCompletedHandler>::Retain(aHandler);
  const bool posted = fDelivery.Later(this, [this, aMethod, aParameters, handler] {
    if (fClosed || !fEngine) return;
    // Commands the engine can follow act on it; the others answer as done and change
    // nothing (ignoring certificate errors above all: a failed one is never let through).
    if (aMethod == QLatin1String("Network.clearBrowserCache")) fEngine->ClearCache();
    // A missing or non-boolean "offline" reads as false, which puts the engine back online. Like
    // the cache and key commands, this one goes on to the common path below, which gives the
    // handler its answer.
    if (aMethod == QLatin1String("Network.emulateNetworkConditions"))
      fEngine->SetOffline(aParameters.value(QLatin1String("offline")).toBool());
    if (aMethod == QLatin1String("Input.dispatchKeyEvent")) RunKeyEvent(aParameters);
    // The page is really saved only when fAnswers has nothing for this method. Otherwise the call
    // falls through to CallDevToolsMethod, which is given fAnswers. The origin clearing below
    // follows the same rule.
    if (aMethod == QLatin1String("Page.captureSnapshot") && !fAnswers.DevToolsMethod(aMethod)) {
      fEngine->SaveMhtml([this, handler](const QByteArray& aMhtml) {
        if (fClosed || !handler) return;
        // Empty bytes stand for a failed save: the handler gets E_FAIL and an error object.
        // Anything else goes out as text under "data" with S_OK.
        const QString json = aMhtml.isEmpty()
                                 ? QStringLiteral("{\"code\":-32000,\"message\":\"The page could not be saved\"}")
                                 : JsonText(QJsonObject{{QStringLiteral("data"), QString::fromUtf8(aMhtml)}});
        (void)CallHandler(*handler, aMhtml.isEmpty() ? com::E_FAIL : com::S_OK, Wide(json));
      });
      // The callback above answers the handler. Going on to the common path would answer it a
      // second time.
      return;
    }
    if (aMethod == QLatin1String("Storage.clearDataForOrigin") && !fAnswers.DevToolsMethod(aMethod)) {
      ClearOrigin(aParameters, handler);
      return;
    }
    // The HTML comes through a callback, so the answer is put together only when it arrives, from
    // the address, title and entries the view has at that moment. The view may have closed by
    // then, hence the second check.
    fEngine->Html([this, aMethod, aParameters, handler](const QString& aHtml) {
      if (fClosed || !fEngine) return;
      const TDevToolsResult result = CallDevToolsMethod(fAnswers, aMethod, aParameters,
                                                        TPageContent{fSource, fTitle, aHtml}, fEngine->Entries(),
                                                        *fCookieManager->Jar());
      if (handler) (void)CallHandler(*handler, result.error, Wide(result.json));
    });
  });
  return posted ? com::S_OK : com::E_FAIL;
}

// Uses fEngine unchecked: the caller must have made sure there is one, as EngineDevTools does just
// before.
void TCoreWebView::ClearOrigin(const QJsonObject& aParameters,
                               const com::TComPtr<ICoreWebView2CallDevToolsProtocolMethodCompletedHandler>& aHandler) {
  TOriginClearing clearing;
  TDevToolsResult refusal;
  // Parameters that cannot be read are answered at once with the refusal, before any data is
  // touched.
  if (!ReadOriginClearing(aParameters, clearing, refusal)) {
    if (aHandler) (void)CallHandler(*aHandler, refusal.error, Wide(refusal.json));
    return;
  }
  // Cookies are deleted from the cookie manager's jar here. The set then goes on to
  // ClearSiteStores unchanged, cookies included.
  if (clearing.asked.Clear.contains(engine::TSiteStore::Cookies))
    (void)fCookieManager->Jar()->Delete(clearing.origin, QString());
  // The request is captured by value because this function may have returned when the engine
  // reports. A failure is logged even if the view has closed meanwhile, but the handler hears only
  // while it is open.
  const auto cleared = [this, aHandler, clearing](const QStringList& aFailures) {
    const TDevToolsResult result = OriginClearingResult(clearing, aFailures);
    if (com::Failed(result.error))
      qCWarning(lcRuntime, "site data of %s not cleared: %s", qPrintable(clearing.origin.toString()),
                qPrintable((aFailures + clearing.asked.Left).join(QLatin1String("; "))));
    if (!fClosed && aHandler) (void)CallHandler(*aHandler, result.error, Wide(result.json));
  };
  fEngine->ClearSiteStores(clearing.origin, clearing.asked.Clear, cleared);
}

// Like ClearOrigin, this relies on the caller having checked fEngine.
void TCoreWebView::RunKeyEvent(const QJsonObject& aParameters) {
  // The key events that reach the browser itself: F3 or Ctrl+F open its find bar.
  constexpr int kF3 = 114, kKeyF = 70, kControlModifier = 2;
  const QString type = aParameters.value(QLatin1String("type")).toString();
  const int key = aParameters.value(QLatin1String("windowsVirtualKeyCode")).toInt();
  const int modifiers = aParameters.value(QLatin1String("modifiers")).toInt();
  const bool down = type == QLatin1String("rawKeyDown") || type == QLatin1String("keyDown");
  // Only the press counts, so the release of the same key does not open the bar again. The control
  // bit is tested alone: key 70 with modifiers 2 or 10 (2 + 8) opens it, with 8 it does not. F3
  // does so with any modifiers.
  if (down && (key == kF3 || (key == kKeyF && (modifiers & kControlModifier) != 0))) fEngine->OpenFindBar();
  // The editing commands the browser carries out itself: printing asks for a printer.
  const QJsonArray commands = aParameters.value(QLatin1String("commands")).toArray();
  // Looked at whatever the event's type and key are. A missing list reads as empty and prints
  // nothing.
  if (commands.contains(QLatin1String("Print"))) fEngine->Print();
}

// Returns true only if the view is still open, this navigation is still the current one and no
// handler cancelled it. The handlers run inside this call and may change all three.
bool TCoreWebView::PageNavigationStarting(const TPageNavigation& aNavigation) {
  if (fClosed) return false;
  // A redirect goes on with the navigation it belongs to.
  if (!aNavigation.redirected || fNavigation == 0) {
    // The navigation in flight is given up before its id is replaced. If a start takes id 7, its
    // redirect skips this block and is announced with 7 again. A redirect with nothing in flight
    // counts as a new start.
    AbandonNavigation();
    fNavigation = TakeNavigationId();
    fCommitted = false;
  }
  const std::uint64_t id = fNavigation;
  // Also renewed on a redirect, since PageLoadEnded compares a failed load's address with the
  // latest one.
  fStartedUri = aNavigation.uri;
  const auto args = com::MakeComObject<TNavigationStartingArgs>(
      TNavigationStart{aNavigation.uri, id, aNavigation.userInitiated, aNavigation.redirected});
  fNavigationStarting.Raise(
      [&](ICoreWebView2NavigationStartingEventHandler* aHandler) { (void)aHandler->Invoke(this, args.Get()); });
  // A handler navigated elsewhere, stopped or closed the view meanwhile.
  if (fClosed || fNavigation != id) return false;
  if (!args->Cancelled()) return true;
  // With the id cleared, a load end the engine still reports for this navigation raises nothing in
  // PageLoadEnded. The completion comes from the step below instead.
  fNavigation = 0;
  (void)fDelivery.Later(this, [this, id] {
    // Raised from the loop, so the owner hears of the end only after the start event has returned.
    // The id is the captured one, as fNavigation no longer holds it.
    if (!fClosed) RaiseCompleted(id, false, COREWEBVIEW2_WEB_ERROR_STATUS_OPERATION_CANCELED, 0);
  });
  return false;
}

bool TCoreWebView::PageFrameNavigationStarting(const TPageNavigation& aNavigation) {
  if (fClosed) return false;
  // A frame's navigation has an id of its own and leaves the page's in flight alone.
  const auto args = com::MakeComObject<TNavigationStartingArgs>(
      TNavigationStart{aNavigation.uri, TakeNavigationId(), aNavigation.userInitiated, aNavigation.redirected});
  fFrameNavigationStarting.Raise(
      [&](ICoreWebView2NavigationStartingEventHandler* aHandler) { (void)aHandler->Invoke(this, args.Get()); });
  // A cancelled frame navigation is only refused; no completion is raised for it here.
  return !fClosed && !args->Cancelled();
}

// Called before the events of a commit or a load end are raised, so the flags are already current
// when handlers run.
void TCoreWebView::NoteHistory(const TPageHistory& aHistory) {
  fPage.CanGoBack = aHistory.canGoBack;
  fPage.CanGoForward = aHistory.canGoForward;
}

// Raises content loading, source changed and history changed, in that order. fCommitted is set
// first so that the same navigation is not committed twice, and fSource still holds the old
// address during the first event.
void TCoreWebView::RaiseCommitted(const QString& aUri) {
  fCommitted = true;
  const auto loading = com::MakeComObject<TOpaqueArgs<ICoreWebView2ContentLoadingEventArgs>>();
  fContentLoading.Raise(
      [&](ICoreWebView2ContentLoadingEventHandler* aHandler) { (void)aHandler->Invoke(this, loading.Get()); });
  // Any handler may close the view, so this is checked before each further event.
  if (fClosed) return;
  fSource = aUri;
  const auto source = com::MakeComObject<TOpaqueArgs<ICoreWebView2SourceChangedEventArgs>>();
  fSourceChanged.Raise(
      [&](ICoreWebView2SourceChangedEventHandler* aHandler) { (void)aHandler->Invoke(this, source.Get()); });
  if (fClosed) return;
  RaiseEmpty(fHistoryChanged);
}

void TCoreWebView::PageCommitted(const QString& aUri, const TPageHistory& aHistory) {
  if (fClosed) return;
  NoteHistory(aHistory);
  // The first commit of a navigation takes the full path. Later ones, and those with no navigation
  // in flight, are treated as moves within the document.
  if (fNavigation != 0 && !fCommitted) {
    RaiseCommitted(aUri);
    return;
  }
  // A move inside the document (an anchor, the page's own history entries).
  if (aUri == fSource) return;
  // Going from /a to /a#b, for example, raises source changed and history changed but no content
  // loading, as the document stays the same.
  fSource = aUri;
  const auto source = com::MakeComObject<TOpaqueArgs<ICoreWebView2SourceChangedEventArgs>>();
  fSourceChanged.Raise(
      [&](ICoreWebView2SourceChangedEventHandler* aHandler) { (void)aHandler->Invoke(this, source.Get()); });
  if (!fClosed) RaiseEmpty(fHistoryChanged);
}

void TCoreWebView::PageTitleChanged(const QString& aTitle) {
  if (fClosed || aTitle == fTitle) return;
  fTitle = aTitle;
  RaiseEmpty(fDocumentTitleChanged);
}

void TCoreWebView::PageLoadEnded(const TPageLoadEnd& aEnd, const TPageHistory& aHistory) {
  if (fClosed) return;
  NoteHistory(aHistory);
  // Kept aside because the handlers below may stop this navigation or begin another. A differing
  // fNavigation afterwards means the rest of this end no longer applies.
  const std::uint64_t id = fNavigation;
  if (id == 0) return;  // given up already (stopped, cancelled, another one began)
  // The end of a load this navigation took the place of.
  if (!aEnd.success && aEnd.uri != fStartedUri) return;
  // The engine may tell the address before the navigation started: its document counts.
  if (aEnd.success && !fCommitted) RaiseCommitted(fStartedUri);
  if (fClosed || fNavigation != id) return;
  if (aEnd.success) {
    const auto args = com::MakeComObject<TOpaqueArgs<ICoreWebView2DOMContentLoadedEventArgs>>();
    fDOMContentLoaded.Raise(
        [&](ICoreWebView2DOMContentLoadedEventHandler* aHandler) { (void)aHandler->Invoke(this, args.Get()); });
    if (fClosed || fNavigation != id) return;
  }
  // Cleared before the completion is raised, so a handler that navigates again from there keeps
  // its new id.
  fNavigation = 0;
  RaiseCompleted(id, aEnd.success, aEnd.error, aEnd.httpStatus);
}

// As with the title, audio and full screen reports, an unchanged value raises nothing, and the new
// one is stored before the event, which carries no value itself.
void TCoreWebView::PageStatusText(const QString& aText) {
  if (fClosed || aText == fStatusBarText) return;
  fStatusBarText = aText;
  RaiseEmpty(fStatusBarTextChanged);
}

void TCoreWebView::PageAudible(bool aAudible) {
  if (fClosed || aAudible == fPlayingAudio) return;
  fPlayingAudio = aAudible;
  RaiseEmpty(fIsDocumentPlayingAudioChanged);
}

void TCoreWebView::PageFullScreen(bool aOn) {
  if (fClosed || aOn == fFullScreen) return;
  fFullScreen = aOn;
  RaiseEmpty(fContainsFullScreenElementChanged);
}

void TCoreWebView::PageCloseRequested() {
  if (!fClosed) RaiseEmpty(fWindowCloseRequested);
}

void TCoreWebView::PageProcessEnded(bool aCrashed) {
  // An ordinary end of the process is not reported to the owner.
  if (fClosed || !aCrashed) return;
  AbandonNavigation();
  const auto args = com::MakeComObject<TOpaqueArgs<ICoreWebView2ProcessFailedEventArgs>>();
  fProcessFailed.Raise(
      [&](ICoreWebView2ProcessFailedEventHandler* aHandler) { (void)aHandler->Invoke(this, args.Get()); });
}

// Only tells the owner: nothing a handler does with the arguments is read back.
void TCoreWebView::PageCertificateRefused() {
  if (fClosed) return;
  const auto args = com::MakeComObject<TOpaqueArgs<ICoreWebView2ServerCertificateErrorDetectedEventArgs>>();
  fServerCertificateErrorDetected.Raise([&](ICoreWebView2ServerCertificateErrorDetectedEventHandler* aHandler) {
    (void)aHandler->Invoke(this, args.Get());
  });
}

// Returns true to block the request. Requests outside the owner's filters are never announced and
// go on.
bool TCoreWebView::PageResourceBlocked(const QString& aUri, const QString& aMethod,
                                       COREWEBVIEW2_WEB_RESOURCE_CONTEXT aContext) {
  if (fClosed || !FiltersTake(aUri, aContext)) return false;
  const auto args = com::MakeComObject<TWebResourceRequestedArgs>(TRequestData{aUri, aMethod, QString(), {}}, aContext);
  fWebResourceRequested.Raise(
      [&](ICoreWebView2WebResourceRequestedEventHandler* aHandler) { (void)aHandler->Invoke(this, args.Get()); });
  // The engine wants its answer at once: an answer still deferred lets the request go.
  if (args->Deferrals().Open() > 0) {
    qCWarning(lcRuntime, "a resource request's answer was deferred; the request goes on");
    return false;
  }
  // The owner's own answer is served only as a block: an empty "not found".
  const auto* response = dynamic_cast<const TWebResourceResponse*>(args->Response());
  // No response, or one of a class the runtime did not make, lets the request go on.
  if (response == nullptr) return false;
  std::uint64_t size = 0;
  if (response->Data().content) (void)response->Data().content->GetSize(&size);
  // A 404 without content, or with an empty one, blocks. A 404 with 12 bytes or an empty 200 does
  // not: the request goes on and the log says so.
  const bool blocked = response->Data().statusCode == 404 && size == 0;
  if (!blocked) qCWarning(lcRuntime, "a resource answered by the owner goes to the network instead: %s", qPrintable(aUri));
  return blocked;
}

void TCoreWebView::PageNewWindow(const TPageNewWindow& aRequest, std::shared_ptr<IHeldPage> aPage) {
  if (fClosed) return;
  qCDebug(lcRuntime, "the page asks for a new window%s", aRequest.userInitiated ? " after user input" : "");
  TWindowFeaturesData features;
  features.hasPosition = features.hasSize = aRequest.hasGeometry;
  if (aRequest.hasGeometry) {
    // The fields are unsigned, so a negative value would turn into a huge one. Left -8 and right
    // 300 give left 0 and width 308, the width being taken from the unclamped edges.
    features.left = static_cast<std::uint32_t>(std::max(0, aRequest.geometry.left));
    features.top = static_cast<std::uint32_t>(std::max(0, aRequest.geometry.top));
    features.width = static_cast<std::uint32_t>(std::max(0, aRequest.geometry.right - aRequest.geometry.left));
    features.height = static_cast<std::uint32_t>(std::max(0, aRequest.geometry.bottom - aRequest.geometry.top));
  }
  const auto args = com::MakeComObject<TNewWindowRequestedArgs>(
      TNewWindowRequest{aRequest.uri, QString(), aRequest.userInitiated, features});
  fNewWindowRequested.Raise(
      [&](ICoreWebView2NewWindowRequestedEventHandler* aHandler) { (void)aHandler->Invoke(this, args.Get()); });
  // The step holds a plain pointer; the reference to the arguments is the one handed to
  // AwaitAnswer.
  TNewWindowRequestedArgs* const answered = args.Get();
  // A page no browser is named for goes with its last reference: nothing opens.
  AwaitAnswer(com::TComPtr<IUnknown>::Retain(static_cast<ICoreWebView2NewWindowRequestedEventArgs*>(args.Get())),
              args->Deferrals(), [answered, page = std::move(aPage), aRequest] {
                // The page goes to the view the owner named, not to this one. The cast gives null
                // for no view or for one of another class, and the page is then not adopted.
                if (auto* view = dynamic_cast<TCoreWebView*>(answered->NewWindow())) view->AdoptNewWindow(page, aRequest);
              });
}

void TCoreWebView::AdoptNewWindow(const std::shared_ptr<IHeldPage>& aPage, const TPageNewWindow& aRequest) {
  // The named view may itself have closed or have no engine while the answer was awaited; it then
  // leaves the page alone.
  if (!fClosed && fEngine) fEngine->Adopt(aPage, aRequest.uri);
}

}  // namespace webview2::runtime
