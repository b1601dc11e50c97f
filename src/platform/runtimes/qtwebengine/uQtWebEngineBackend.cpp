/*
 * Drives browsers made of Qt WebEngine views for callers on other threads. The calls that touch a
 * view go through OnMain, which runs them on the application's thread, while the plain browser
 * data in FBrowsers is also read and changed on the caller's thread. MakeWindow creates the view
 * and Connect turns the engine's signals into events for the owner's UI thread; BrowserStarted
 * then loads the first address, and BrowserClosed takes everything apart. Calls that come before
 * the window exists leave their value behind for MakeWindow or BrowserStarted to pick up.
 */
#include "platform/runtimes/qtwebengine/uQtWebEngineBackend.h"

#include <QCoreApplication>
#include <algorithm>
#include <QJsonArray>
#include <QThread>
#include <QWebEngineFullScreenRequest>
#include <QWebEngineHistory>
#include <QWebEngineHttpRequest>
#include <QWebEngineLoadingInfo>
#include <QWebEngineView>
#include <QWidget>
#include <cmath>

#include <unistd.h>

#include "platform/runtimes/qtwebengine/shared/uQtEngineShared.h"
#include "platform/runtimes/qtwebengine/uQtBrowserPage.h"
#include "platform/runtimes/qtwebengine/uQtBrowserWindow.h"
#include "platform/runtimes/qtwebengine/uQtCertificateErrors.h"
#include "platform/runtimes/qtwebengine/uQtClientCertificates.h"
#include "platform/runtimes/qtwebengine/uQtContextMenu.h"
#include "platform/runtimes/qtwebengine/uQtLogins.h"
#include "platform/runtimes/qtwebengine/uQtProtocols.h"
#include "platform/runtimes/qtwebengine/uQtRequestContext.h"
#include "platform/runtimes/qtwebengine/uQtNestedWait.h"
#include "platform/runtimes/qtwebengine/uQtPageSecurity.h"
#include "platform/runtimes/qtwebengine/uQtReady.h"
#include "platform/runtimes/qtwebengine/uQtScriptDialogs.h"
#include "platform/runtimes/qtwebengine/uQtVersionPage.h"

namespace qtengine {
namespace {

using engine::TStepThread;

constexpr double CZoomBase = 1.2;
constexpr double CMinZoom = 0.25;
constexpr double CMaxZoom = 5.0;

// The runtime's transition type of a navigation the engine asks about (link 0, typed 1,
// form 7, reload 8, with the back-forward and server-redirect qualifier bits).
int TransitionOf(QWebEnginePage::NavigationType aType) {
  switch (aType) {
    case QWebEnginePage::NavigationTypeLinkClicked: return 0;
    case QWebEnginePage::NavigationTypeTyped: return 1;
    case QWebEnginePage::NavigationTypeFormSubmitted: return 7;
    // Back-forward and redirect give just their qualifier bit; the low part stays 0, the same as a
    // link.
    case QWebEnginePage::NavigationTypeBackForward: return 0x01000000;
    case QWebEnginePage::NavigationTypeReload: return 8;
    case QWebEnginePage::NavigationTypeRedirect: return 0x40000000;
    default: return 0;
  }
}

int ConsoleLevelOf(QWebEnginePage::JavaScriptConsoleMessageLevel aLevel) {
  switch (aLevel) {
    case QWebEnginePage::InfoMessageLevel: return 1;
    case QWebEnginePage::WarningMessageLevel: return 2;
    case QWebEnginePage::ErrorMessageLevel: return 3;
  }
  // Reached for a value outside the three enumerators, which then counts as information.
  return 1;
}

}  // namespace

// The lookup handed to the contexts goes through Window, so they get null for a browser whose
// window is not made yet, is closed or is no longer alive.
TQtWebEngineBackend::TQtWebEngineBackend(engine::IStepReceiver& aReceiver, engine::IStepThreads& aThreads,
                                         const engine::TWindowResolverSlot& aResolver, bool aAutomaticMediaGrant,
                                         bool aNoSandboxAsked, const QString& aUserAgent)
    : FRelay(aReceiver, aThreads),
      FResolver(aResolver),
      FNoSandboxAsked(aNoSandboxAsked),
      FPermissions(aAutomaticMediaGrant),
      FContexts(std::make_shared<TQtRequestContexts>(FBrowsers, FRelay, aNoSandboxAsked, aUserAgent)) {
  // The contexts go with the backend, so that the lookup never outlives the windows.
  FContexts->SetWindowLookup([this](int aBrowser) { return Window(aBrowser); });
}

// The pages go before their profiles.
TQtWebEngineBackend::~TQtWebEngineBackend() { FWindows.clear(); }

// On the application's thread the work has run by the time this returns; from elsewhere it is
// queued and the caller goes on. Work must therefore own what it captures, since the caller's
// locals may be gone when it runs.
void TQtWebEngineBackend::OnMain(std::function<void(TQtWebEngineBackend&)> aWork) {
  QCoreApplication* application = QCoreApplication::instance();
  if (application != nullptr && QThread::currentThread() == application->thread()) {
    aWork(*this);
    return;
  }
  // Before the program has made its application object the work waits for it.
  RunWhenLoopRuns([weak = weak_from_this(), work = std::move(aWork)]() {
    // Queued work does not keep the backend alive: if the backend is gone the work is dropped.
    // While the work runs, the locked pointer holds the backend. This needs the backend to be
    // owned by a shared_ptr, as weak_from_this gives an empty pointer otherwise.
    if (const auto backend = weak.lock()) work(*backend);
  });
}

int TQtWebEngineBackend::CreateBrowser(const QString& aUrl, int aOpenerId) {
  const int id = FBrowsers.Add(aUrl, aOpenerId, {});
  // The feed is looked at once, here, so it has to be set before the browser is created for this
  // mark to be made.
  if (FRenderFeed.Active()) (void)FBrowsers.Change(id, [](engine::TBrowserData& aData) { aData.RenderHost = true; });
  return id;
}

void TQtWebEngineBackend::SetRenderFeed(std::shared_ptr<engine::IRenderFeed> aFeed) {
  FRenderFeed.SetSink(std::move(aFeed));
}

int TQtWebEngineBackend::CreateBrowserIn(const QString& aUrl, int aOpenerId, quill_window_handle_t aParent,
                                         const QRect& aBounds) {
  const int id = CreateBrowser(aUrl, aOpenerId);
  // The id is returned even if the window is still to be made. A load asked for in between is kept
  // in the browser's data, and zoom and muting are kept for MakeWindow.
  OnMain([id, aParent, aBounds](TQtWebEngineBackend& aSelf) { aSelf.MakeWindow(id, aParent, aBounds, true); });
  return id;
}

void TQtWebEngineBackend::ShowPage(int aBrowser, quill_window_handle_t aWindow, std::function<void()> aShown) {
  OnMain([aBrowser, aWindow, shown = std::move(aShown)](TQtWebEngineBackend& aSelf) {
    // Without a parent window the view is made with aShown false. The callback below runs even
    // when MakeWindow did nothing because the browser was closed or already had its window.
    aSelf.MakeWindow(aBrowser, aWindow, QRect(0, 0, 800, 600), aWindow != 0);
    shown();
  });
}

void TQtWebEngineBackend::RuntimeStopped() {
  OnMain([](TQtWebEngineBackend& aSelf) {
    // A navigation question still waiting keeps its window until it has returned.
    for (const std::shared_ptr<TQtBrowserWindow>& window : std::as_const(aSelf.FWindows))
      if (window->PendingAnswer) window->PendingAnswer->Cancel();
    aSelf.FWindows.clear();
    aSelf.FMutedEarly.clear();
    aSelf.FContexts->DropProfiles();
  });
}

void TQtWebEngineBackend::WhenReady(std::function<void()> aReady) { RunWhenLoopRuns(std::move(aReady)); }

// Main thread only, as it changes FWindows without a lock. The steps have an order: the engine is
// prepared before the first view, the signals are connected before anything can load, and the
// values left by earlier calls are applied before the window can be found through Window.
void TQtWebEngineBackend::MakeWindow(int aBrowser, quill_window_handle_t aParent, const QRect& aBounds, bool aShown) {
  const auto data = FBrowsers.Find(aBrowser);
  if (!data || FWindows.contains(aBrowser)) return;  // closed before, or made already
  // The first view of the process starts the engine: the switches are collected by then.
  (void)PrepareEngine(geteuid(), FNoSandboxAsked);
  auto window = std::make_shared<TQtBrowserWindow>(FResolver.Get(), aParent, aBounds, aShown, PageProfile(*data));
  {
    // ViewHandle may be called from another thread, so the handle is kept in a map of its own
    // under a lock instead of being read from the window.
    const std::lock_guard lock(FHandlesLock);
    FViewHandles.insert(aBrowser, window->ViewHandle());
  }
  // BrowserStarted finds the window through FWindows, which it enters further down, so the first
  // load cannot begin before the signals are connected.
  Connect(aBrowser, window);
  // A zoom the owner set before the page existed.
  if (data->ZoomLevel != 0.0) window->View().setZoomFactor(std::pow(CZoomBase, data->ZoomLevel));
  // SetAudioMuted left this value because there was no window yet; it is used once and then
  // removed.
  if (const auto muted = FMutedEarly.constFind(aBrowser); muted != FMutedEarly.constEnd())
    window->View().page()->setAudioMuted(*muted);
  FMutedEarly.remove(aBrowser);
  FWindows.insert(aBrowser, std::move(window));
  // Comes after the insertion, so that a lookup through Window finds the new browser.
  if (!FDevToolsPairs.isEmpty()) AttachWaitingDevTools();
}

void TQtWebEngineBackend::BrowserStarted(int aBrowser) {
  OnMain([aBrowser](TQtWebEngineBackend& aSelf) {
    TQtBrowserWindow* window = aSelf.Window(aBrowser);
    const auto data = aSelf.FBrowsers.Find(aBrowser);
    if (window == nullptr || window->Started || !data) return;
    // From here on LoadUrl and LoadRequest go straight to the view instead of changing the stored
    // address. The flag is set even when there is nothing to load, and it makes a second call for
    // the same browser do nothing.
    window->Started = true;
    // The address it was made with, or the one the owner loaded since; a popup's page
    // is the one the engine opened for it.
    const QString url = data->Frames.isEmpty() || data->OpenerId != 0 ? QString() : data->Frames.first().Url;
    // A DevTools browser's page is filled by the page it inspects.
    if (!url.isEmpty() && !url.startsWith(QLatin1String("devtools:"))) window->View().load(QUrl(url));
  });
}

// The data, the open answers and the handle go at once on the caller's thread; the window follows
// on the main thread. Removing the data first matters: a MakeWindow still queued for this browser
// finds no data and makes nothing.
void TQtWebEngineBackend::BrowserClosed(int aBrowser) {
  FBrowsers.Remove(aBrowser);
  FAnswers.CancelBrowser(aBrowser);
  {
    const std::lock_guard lock(FHandlesLock);
    FViewHandles.remove(aBrowser);
  }
  // The window leaves the map before its answer is cancelled, so when the waiting question wakes
  // up Window already gives null for this browser. That question holds its own reference to the
  // window.
  OnMain([aBrowser](TQtWebEngineBackend& aSelf) {
    aSelf.FMutedEarly.remove(aBrowser);
    // A navigation question still waiting for this browser ends without an answer.
    if (const auto window = aSelf.FWindows.take(aBrowser); window && window->PendingAnswer)
      window->PendingAnswer->Cancel();
  });
}

void TQtWebEngineBackend::NoteLaterCall(qsizetype aIndex, const QJsonObject& aCall) {
  // A download's item callback may be called many times; the engine's item is the
  // main thread's.
  if (TQtDownloads::Owns(aIndex)) {
    OnMain([aIndex, aCall](TQtWebEngineBackend& aSelf) { aSelf.FDownloads.Act(aIndex, aCall); });
    return;
  }
  FAnswers.Note(aIndex, aCall);
}

std::optional<engine::TScenarioPage> TQtWebEngineBackend::Page(const QString&) const { return std::nullopt; }

// Gives null both for an unknown browser and for a window that is no longer alive, so callers need
// one check. The pointer does not own the window, and FWindows has no lock: use it on the main
// thread and do not keep it across a return to the event loop.
TQtBrowserWindow* TQtWebEngineBackend::Window(int aBrowser) const {
  const auto found = FWindows.constFind(aBrowser);
  return found == FWindows.constEnd() || !(*found)->Alive() ? nullptr : found->get();
}

quill_window_handle_t TQtWebEngineBackend::ViewHandle(int aBrowser) const {
  const std::lock_guard lock(FHandlesLock);
  // An unknown or closed browser gives the default handle, 0.
  return FViewHandles.value(aBrowser);
}

// True means that the request was taken, not that the page loaded: the work may still be queued.
// Before the start the address replaces that of the first frame, which BrowserStarted reads, so of
// two early calls the second one is loaded.
bool TQtWebEngineBackend::LoadUrl(int aBrowser, const QString& aUrl) {
  OnMain([aBrowser, aUrl](TQtWebEngineBackend& aSelf) {
    if (TQtBrowserWindow* window = aSelf.Window(aBrowser); window != nullptr && window->Started) {
      window->View().load(QUrl(aUrl));
      return;
    }
    // Before the owner has learned of the browser its first page becomes this one.
    (void)aSelf.FBrowsers.Change(aBrowser, [&](engine::TBrowserData& aData) {
      if (!aData.Frames.isEmpty()) aData.Frames.first().Url = aUrl;
    });
  });
  return true;
}

bool TQtWebEngineBackend::LoadRequest(int aBrowser, const engine::TPageRequest& aRequest) {
  OnMain([aBrowser, aRequest](TQtWebEngineBackend& aSelf) {
    TQtBrowserWindow* window = aSelf.Window(aBrowser);
    if (window == nullptr || !window->Started) {
      (void)aSelf.LoadUrl(aBrowser, aRequest.Url);
      return;
    }
    // The engine's request class knows two methods, so "post" in any case is sent as POST with its
    // body, and another method, such as "HEAD", goes out as GET.
    const bool post = aRequest.Method.compare("POST", Qt::CaseInsensitive) == 0;
    QWebEngineHttpRequest request(QUrl(aRequest.Url),
                                  post ? QWebEngineHttpRequest::Post : QWebEngineHttpRequest::Get);
    if (post) request.setPostData(aRequest.Body);
    if (!aRequest.ContentType.isEmpty()) request.setHeader("Content-Type", aRequest.ContentType);
    window->View().load(request);
  });
  return true;
}

bool TQtWebEngineBackend::CallPage(int aBrowser, TPageCall aCall) {
  OnMain([aBrowser, aCall](TQtWebEngineBackend& aSelf) {
    TQtBrowserWindow* window = aSelf.Window(aBrowser);
    if (window == nullptr) return;
    QWebEngineView& view = window->View();
    switch (aCall) {
      case TPageCall::GoBack: view.back(); break;
      case TPageCall::GoForward: view.forward(); break;
      case TPageCall::Reload: view.reload(); break;
      // The view has no call of its own for this, so it is triggered as an action of the page.
      case TPageCall::ReloadIgnoringCache: view.page()->triggerAction(QWebEnginePage::ReloadAndBypassCache); break;
      case TPageCall::Stop: view.stop(); break;
    }
  });
  return true;
}

// The stored level is derived back from the clamped factor, so it tells what the view really uses.
// Level 10 would be 1.2^10, about 6.19; the factor becomes 5.0 and the stored level about 8.83.
// Level 0 gives factor 1 and is stored as 0, which MakeWindow takes as nothing to apply.
bool TQtWebEngineBackend::SetZoomLevel(int aBrowser, double aLevel) {
  const double factor = std::clamp(std::pow(CZoomBase, aLevel), CMinZoom, CMaxZoom);
  const double level = std::log(factor) / std::log(CZoomBase);
  (void)FBrowsers.Change(aBrowser, [&](engine::TBrowserData& aData) { aData.ZoomLevel = level; });
  // The data was changed above on the caller's thread, so the level can be read back at once, and
  // a window made later takes it from there.
  OnMain([aBrowser, factor](TQtWebEngineBackend& aSelf) {
    if (TQtBrowserWindow* window = aSelf.Window(aBrowser)) window->View().setZoomFactor(factor);
  });
  return true;
}

bool TQtWebEngineBackend::SetAudioMuted(int aBrowser, bool aMuted) {
  OnMain([aBrowser, aMuted](TQtWebEngineBackend& aSelf) {
    // Without a window the wish waits in FMutedEarly for MakeWindow; a later call overwrites an
    // earlier one.
    if (TQtBrowserWindow* window = aSelf.Window(aBrowser))
      window->View().page()->setAudioMuted(aMuted);
    else
      aSelf.FMutedEarly.insert(aBrowser, aMuted);
  });
  return true;
}

bool TQtWebEngineBackend::Edit(int aBrowser, TEditCommand aCommand) {
  OnMain([aBrowser, aCommand](TQtWebEngineBackend& aSelf) {
    TQtBrowserWindow* window = aSelf.Window(aBrowser);
    if (window == nullptr) return;
    QWebEnginePage& page = *window->View().page();
    switch (aCommand) {
      case TEditCommand::Undo: page.triggerAction(QWebEnginePage::Undo); break;
      case TEditCommand::Redo: page.triggerAction(QWebEnginePage::Redo); break;
      case TEditCommand::Cut: page.triggerAction(QWebEnginePage::Cut); break;
      case TEditCommand::Copy: page.triggerAction(QWebEnginePage::Copy); break;
      case TEditCommand::Paste: page.triggerAction(QWebEnginePage::Paste); break;
      // The engine has no action of its own for it.
      case TEditCommand::Delete: page.runJavaScript(QStringLiteral("document.execCommand('delete')")); break;
      case TEditCommand::SelectAll: page.triggerAction(QWebEnginePage::SelectAll); break;
    }
  });
  return true;
}

bool TQtWebEngineBackend::ExecuteScript(int aBrowser, const QString& aCode) {
  OnMain([aBrowser, aCode](TQtWebEngineBackend& aSelf) {
    if (TQtBrowserWindow* window = aSelf.Window(aBrowser)) window->View().page()->runJavaScript(aCode);
  });
  return true;
}

bool TQtWebEngineBackend::VisitText(int aBrowser, TPageText aWhich, std::function<void(const QString&)> aVisitor) {
  // The visitor is shared because the lambdas that carry it are copied on the way through the main
  // thread, the engine and the UI thread; the copies then refer to one function object.
  auto visitor = std::make_shared<std::function<void(const QString&)>>(std::move(aVisitor));
  OnMain([aBrowser, aWhich, visitor](TQtWebEngineBackend& aSelf) {
    TSignalRelay& relay = aSelf.FRelay;
    // The engine delivers the text on the main thread, some time after the request; this passes it
    // on so that the visitor runs on the UI thread.
    const auto hand = [&relay, visitor](const QString& aText) {
      (void)relay.Run(TStepThread::UI, [visitor, aText] { (*visitor)(aText); });
    };
    TQtBrowserWindow* window = aSelf.Window(aBrowser);
    if (window == nullptr) {
      // The visitor still gets its call, with empty text, so that a caller waiting for it is not
      // left hanging when there is no window.
      hand(QString());
      return;
    }
    QWebEnginePage& page = *window->View().page();
    if (aWhich == TPageText::Source)
      page.toHtml(hand);
    else
      page.toPlainText(hand);
  });
  return true;
}

// With a live page this is a question, not a close: the page may run its beforeunload handler and
// the user may refuse. If the close is agreed to, the engine emits windowCloseRequested, and the
// slot made in Connect calls the same FOnCloseRequested as the branch below.
bool TQtWebEngineBackend::RequestClose(int aBrowser) {
  OnMain([aBrowser](TQtWebEngineBackend& aSelf) {
    if (TQtBrowserWindow* window = aSelf.Window(aBrowser))
      window->View().page()->triggerAction(QWebEnginePage::RequestClose);
    // A browser whose page is gone (or never came) closes at once.
    else if (aSelf.FOnCloseRequested)
      aSelf.FOnCloseRequested(aBrowser);
  });
  return true;
}

void TQtWebEngineBackend::SetCloseRequestHandler(std::function<void(int)> aOnCloseRequested) {
  // Set on the main thread, where RequestClose and the windowCloseRequested slot read it, so the
  // handler needs no lock.
  OnMain([handler = std::move(aOnCloseRequested)](TQtWebEngineBackend& aSelf) { aSelf.FOnCloseRequested = handler; });
}

// Copies the engine's history into the browser's data, so that other threads can read it without
// touching the view. The values are collected first and stored in a single change, which keeps the
// entries, the current index and the back and forward flags in step.
void TQtWebEngineBackend::NoteHistory(int aBrowser) {
  TQtBrowserWindow* window = Window(aBrowser);
  if (window == nullptr) return;
  const QWebEngineHistory* history = window->View().history();
  QList<engine::TNavigationEntry> entries;
  for (const QWebEngineHistoryItem& item : history->items())
    entries.append({item.url().toString(), item.title(), 0, 0, false, item.lastVisited().toSecsSinceEpoch()});
  const bool back = history->canGoBack(), forward = history->canGoForward();
  const int current = history->currentItemIndex();
  const engine::TPageSecurity security = SecurityOf(window->Page().url(), FContexts->CertificateExceptions());
  FBrowsers.Change(aBrowser, [&](engine::TBrowserData& aData) {
    aData.History = entries;
    aData.Current = current;
    aData.Security = security;
    aData.CanGoBack = back;
    aData.CanGoForward = forward;
  });
}

// The view is the context object of the connections made here, so they end with it and their slots
// do not run on a destroyed view. The order of calls inside the slots is what the owner sees as
// the order of events.
void TQtWebEngineBackend::Connect(int aBrowser, const std::shared_ptr<TQtBrowserWindow>& aShared) {
  TQtBrowserWindow& browserWindow = *aShared;
  QWebEngineView& view = browserWindow.View();
  TQtBrowserPage& page = browserWindow.Page();
  TSignalRelay& relay = FRelay;
  const auto raise = [&relay, aBrowser](const char* aFamily, const char* aMember, QJsonObject aArguments) {
    relay.Raise(aBrowser, TStepThread::UI, QString::fromLatin1(aFamily), QString::fromLatin1(aMember),
                std::move(aArguments));
  };
  // The owner learns of the page's render widget once the engine has made it.
  const auto noteRender = [&browserWindow, raise] {
    // Tried at the start and at the end of a load, as the widget may appear at either point;
    // NoteRenderWidget says whether there is something to report.
    if (browserWindow.NoteRenderWidget()) raise("request", "on_render_view_ready", {});
  };
  const auto loadingState = [&view, raise](bool aLoading) {
    const QWebEngineHistory* history = view.history();
    raise("load", "on_loading_state_change",
          {{"isLoading", aLoading}, {"canGoBack", history->canGoBack()}, {"canGoForward", history->canGoForward()}});
  };
  QObject::connect(&page, &QWebEnginePage::loadingChanged, &view,
                   [this, aBrowser, &browserWindow, raise, loadingState,
                    noteRender](const QWebEngineLoadingInfo& aInfo) {
                     switch (aInfo.status()) {
                       case QWebEngineLoadingInfo::LoadStartedStatus:
                         noteRender();
                         loadingState(true);
                         raise("load", "on_load_start", {{"transition_type", browserWindow.LastTransition}});
                         return;
                       // A stopped load raises neither an end nor an error; it just goes through
                       // the closing steps after the switch.
                       case QWebEngineLoadingInfo::LoadStoppedStatus:
                         break;
                       case QWebEngineLoadingInfo::LoadSucceededStatus:
                       case QWebEngineLoadingInfo::LoadFailedStatus:
                         // An HTTP error still brings a page, so a 404 ends with on_load_end and
                         // status 404, and a load without an error reports 200. Failures of other
                         // domains, such as a host name that does not resolve, go to
                         // on_load_error.
                         if (aInfo.errorDomain() == QWebEngineLoadingInfo::NoErrorDomain ||
                             aInfo.errorDomain() == QWebEngineLoadingInfo::HttpStatusCodeDomain) {
                           const int status = aInfo.errorDomain() == QWebEngineLoadingInfo::HttpStatusCodeDomain
                                                  ? aInfo.errorCode()
                                                  : 200;
                           // The render host has the page before the owner hears its end.
                           FRenderFeed.AfterSnapshot(aBrowser, browserWindow.Page(),
                                                     [this, aBrowser, raise, loadingState, noteRender, status] {
                                                       raise("load", "on_load_end", {{"httpStatusCode", status}});
                                                       noteRender();
                                                       NoteHistory(aBrowser);
                                                       loadingState(false);
                                                     });
                           // Skips the closing steps after the switch, as the callback above does
                           // them itself. Falling through could tell the owner that loading is
                           // over before on_load_end is raised.
                           return;
                         } else {
                           raise("load", "on_load_error",
                                 {{"errorCode", aInfo.errorCode()},
                                  {"errorText", aInfo.errorString()},
                                  {"failedUrl", aInfo.url().toString()}});
                           FRenderFeed.LoadFailed(aBrowser, aInfo.errorCode(), aInfo.errorString(),
                                                  aInfo.url().toString());
                         }
                         break;
                     }
                     noteRender();
                     // The history is stored before the loading state is raised, so an owner that
                     // reads it on that event finds this load in it.
                     NoteHistory(aBrowser);
                     loadingState(false);
                   });
  QObject::connect(&page, &QWebEnginePage::urlChanged, &view, [this, aBrowser, raise](const QUrl& aUrl) {
    const QString url = aUrl.toString();
    // Stored before the event is raised, so a handler that asks for the address gets the new one.
    FBrowsers.Change(aBrowser, [&](engine::TBrowserData& aData) {
      if (!aData.Frames.isEmpty()) aData.Frames.first().Url = url;
    });
    raise("display", "on_address_change", {{"url", url}});
  });
  QObject::connect(&page, &QWebEnginePage::titleChanged, &view, [this, aBrowser, raise](const QString& aTitle) {
    FBrowsers.Change(aBrowser, [&](engine::TBrowserData& aData) { aData.Title = aTitle; });
    raise("display", "on_title_change", {{"title", aTitle}});
  });
  QObject::connect(&page, &QWebEnginePage::iconUrlChanged, &view, [raise](const QUrl& aUrl) {
    raise("display", "on_favicon_urlchange", {{"icon_urls", QJsonArray{aUrl.toString()}}});
  });
  QObject::connect(&page, &QWebEnginePage::linkHovered, &view,
                   [raise](const QString& aUrl) { raise("display", "on_status_message", {{"value", aUrl}}); });
  QObject::connect(&page, &QWebEnginePage::loadProgress, &view, [raise](int aPercent) {
    // The engine counts in percent and the owner gets a fraction: 45 becomes 0.45.
    raise("display", "on_loading_progress_change", {{"progress", aPercent / 100.0}});
  });
  QObject::connect(&page, &QWebEnginePage::renderProcessTerminated, &view,
                   [raise](QWebEnginePage::RenderProcessTerminationStatus aStatus, int) {
                     raise("request", "on_render_process_terminated", {{"status", static_cast<int>(aStatus)}});
                   });
  QObject::connect(&page, &QWebEnginePage::featurePermissionRequested, &view,
                   [this, &page, &browserWindow](const QUrl& aOrigin, QWebEnginePage::Feature aFeature) {
                     FPermissions.Request(page, browserWindow.Container(), aOrigin, aFeature);
                   });
  QObject::connect(&page, &QWebEnginePage::windowCloseRequested, &view, [this, aBrowser] {
    if (FOnCloseRequested) FOnCloseRequested(aBrowser);
  });
  QObject::connect(&page, &QWebEnginePage::fullScreenRequested, &view,
                   [raise](QWebEngineFullScreenRequest aRequest) {
                     // The request has to be accepted for the page to change its mode; toggleOn is
                     // true on entering full screen and false on leaving it.
                     aRequest.accept();
                     raise("display", "on_fullscreen_mode_change", {{"fullscreen", aRequest.toggleOn()}});
                   });
  ConnectDialogs(aBrowser, aShared, FRelay, FAnswers);
  ConnectCertificateErrors(aBrowser, aShared, FRelay, FAnswers, FContexts->CertificateExceptions());
  ConnectLogins(aBrowser, aShared, FRelay, FAnswers);
  ConnectPopups(aBrowser, aShared);
  ConnectRequests(aBrowser, browserWindow);
  // The context menu and client certificates.
  ConnectContextMenu(aBrowser, aShared, FRelay, FAnswers);
  ConnectClientCertificates(aBrowser, aShared, FRelay, FAnswers);
  FRenderFeed.Install(page);
  page.OnConsole = [this, aBrowser, &page, raise](QWebEnginePage::JavaScriptConsoleMessageLevel aLevel,
                                                 const QString& aMessage, int aLine, const QString& aSource) {
    // The render feed sees the message first, and one that it takes is not passed on to the owner.
    if (FRenderFeed.TakeConsole(aBrowser, page, aLevel, aMessage, aLine, aSource)) return;
    raise("display", "on_console_message",
          {{"level", ConsoleLevelOf(aLevel)}, {"message", aMessage}, {"source", aSource}, {"line", aLine}});
  };
  // The engine asks on the main thread and wants the answer at once: the main thread
  // waits (serving its events) for the owner's before-browse on the UI thread.
  page.OnNavigation = [&relay, aBrowser, weak = std::weak_ptr(aShared)](
                          const QUrl& aUrl, QWebEnginePage::NavigationType aType, bool aMainFrame) {
    // The page holds this function and the window holds the page, so a strong pointer in the
    // capture would keep the window alive for good. The locked one keeps it through the wait
    // below, even if a close removes it from FWindows meanwhile.
    const std::shared_ptr<TQtBrowserWindow> window = weak.lock();
    if (window && TakeVersionPageLoad(window->Page(), aUrl)) return true;
    // What the engine would hand to the desktop is asked of the owner instead.
    if (!IsEngineScheme(aUrl.scheme())) {
      AskProtocolExecution(relay, aBrowser, aUrl, aType == QWebEnginePage::NavigationTypeLinkClicked);
      // False keeps the engine from handling the address itself. The main-frame check comes later,
      // so a subframe with such an address ends here too.
      return false;
    }
    // Subframes go on without a question to the owner.
    if (!aMainFrame || !window) return true;
    // Kept for the loadingChanged slot, which reports it with on_load_start.
    window->LastTransition = TransitionOf(aType);
    window->MainNavigation = aUrl;
    // Shared with the callback below, so an answer that comes after the timeout still has an
    // object to write to.
    const auto answer = std::make_shared<TNestedAnswer>();
    const bool posted = relay.Raise(
        aBrowser, TStepThread::UI, QStringLiteral("request"), QStringLiteral("on_before_browse"),
        {{"request", QJsonObject{{"url", aUrl.toString()}, {"method", "GET"}}},
         {"user_gesture", aType == QWebEnginePage::NavigationTypeLinkClicked},
         {"is_redirect", aType == QWebEnginePage::NavigationTypeRedirect}},
        [answer](const engine::TStepRecord& aRecord) {
          // A nonzero answer from the owner means stop. A step that was not delivered counts as 0
          // and lets the navigation go on.
          answer->Answer(aRecord.Delivered && aRecord.Answer.toInt() != 0);
        });
    // Nothing would answer a question that was not posted, so the navigation is refused without
    // waiting.
    if (!posted) return false;
    // Set before the wait, because BrowserClosed and RuntimeStopped may run from the events served
    // during it and cancel through this pointer.
    window->PendingAnswer = answer;
    const TNestedAnswer::TEnd end = answer->Wait(CAnswerTimeoutMs);
    // The close took the window while it waited: it goes once the engine's question
    // has returned, never under it.
    if (end == TNestedAnswer::TEnd::Cancelled) {
      // The queued call has an empty body; its capture is what counts, holding the window until
      // the event loop has run the call.
      QMetaObject::invokeMethod(QCoreApplication::instance(), [kept = window]() {}, Qt::QueuedConnection);
      return false;
    }
    // The wait is over, so a later close finds no answer to cancel.
    window->PendingAnswer.reset();
    // A runtime that does not answer in time lets the navigation go on, as no handler would.
    const bool goOn = end != TNestedAnswer::TEnd::Answered || !answer->Value().toBool();
    // The engine serves no version page: the runtime shows its own under that address.
    if (goOn && IsVersionPage(aUrl)) {
      // The page is shown from a later turn of the event loop, after the false below has ended the
      // engine's own attempt.
      ShowVersionPage(window->Page());
      return false;
    }
    return goOn;
  };
}

}  // namespace qtengine

namespace qtengine {

engine::IContextBackend* TQtWebEngineBackend::Contexts() { return FContexts.get(); }

TRequestValues TQtWebEngineBackend::RequestValues(int aContext) const { return FContexts->RequestValues(aContext); }

void TQtWebEngineBackend::SetRequestValues(int aContext, const TRequestValues& aValues) {
  FContexts->SetRequestValues(aContext, aValues);
}

QWebEngineProfile* TQtWebEngineBackend::ProfileOf(int aContext) { return FContexts->ProfileOf(aContext); }

QWebEngineProfile* TQtWebEngineBackend::PageProfile(const engine::TBrowserData& aData) {
  // An opener id of 0 means that the browser is no popup, and it uses the context it was created
  // with.
  if (aData.OpenerId == 0) return ProfileOf(aData.RequestContext);
  const auto opener = FBrowsers.Find(aData.OpenerId);
  // A popup uses its opener's context, so both share one profile with its cookies and storage. If
  // the opener has been closed and its data removed, the popup's own context is used.
  return ProfileOf(opener ? opener->RequestContext : aData.RequestContext);
}

}  // namespace qtengine
