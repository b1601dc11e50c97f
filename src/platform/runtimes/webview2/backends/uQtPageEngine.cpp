#include "platform/runtimes/webview2/backends/uQtPageEngine.h"

#include "platform/runtimes/webview2/backends/uQtEngineCookies.h"

#include "platform/runtimes/engine/uWindowResolverSlot.h"
#include "platform/runtimes/qtwebengine/uQtAdoptedLoad.h"
#include "platform/runtimes/qtwebengine/uQtBrowserPage.h"
#include "platform/runtimes/qtwebengine/uQtBrowserWindow.h"
#include "platform/runtimes/qtwebengine/uQtHeldPage.h"
#include "platform/runtimes/qtwebengine/uQtNestedWait.h"
#include "platform/runtimes/qtwebengine/uQtProtocols.h"
#include "platform/runtimes/qtwebengine/uQtScriptResult.h"
#include "platform/runtimes/qtwebengine/uQtUserInput.h"
#include "platform/runtimes/webview2/backends/uQtFlagsPage.h"
#include "platform/runtimes/webview2/library/uHostWindows.h"

#include <QWebEngineCertificateError>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QWebEngineDownloadRequest>
#include <QWebEngineFullScreenRequest>
#include <QWebEngineNewWindowRequest>
#include <QDateTime>
#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEngineProfile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QThread>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>
#include <algorithm>

namespace webview2::runtime {
namespace {

constexpr double kMinZoom = 0.25;
constexpr double kMaxZoom = 5.0;
// The engine's network error of a load the user or the page stopped.
constexpr int kAbortedError = -3;
constexpr int kNameNotResolvedError = -105;

[[nodiscard]] QRect RectOf(const RECT& aBounds) {
  return QRect(aBounds.left, aBounds.top, std::max(0, aBounds.right - aBounds.left),
               std::max(0, aBounds.bottom - aBounds.top));
}

[[nodiscard]] TPageLoadEnd EndOf(const QWebEngineLoadingInfo& aInfo) {
  TPageLoadEnd end;
  end.uri = aInfo.url().toString();
  if (aInfo.status() == QWebEngineLoadingInfo::LoadStoppedStatus) {
    end.error = COREWEBVIEW2_WEB_ERROR_STATUS_OPERATION_CANCELED;
    return end;
  }
  switch (aInfo.errorDomain()) {
    case QWebEngineLoadingInfo::NoErrorDomain:
      end.success = aInfo.status() == QWebEngineLoadingInfo::LoadSucceededStatus;
      end.httpStatus = end.success ? 200 : 0;
      return end;
    // The server answered: an error status still shows its page, but the navigation failed.
    case QWebEngineLoadingInfo::HttpStatusCodeDomain:
      end.httpStatus = aInfo.errorCode();
      end.success = end.httpStatus < 400;
      return end;
    case QWebEngineLoadingInfo::CertificateErrorDomain:
      end.error = COREWEBVIEW2_WEB_ERROR_STATUS_CERTIFICATE_IS_INVALID;
      return end;
    case QWebEngineLoadingInfo::DnsErrorDomain:
      end.error = COREWEBVIEW2_WEB_ERROR_STATUS_HOST_NAME_NOT_RESOLVED;
      return end;
    default:
      break;
  }
  if (aInfo.errorCode() == kAbortedError)
    end.error = COREWEBVIEW2_WEB_ERROR_STATUS_OPERATION_CANCELED;
  else if (aInfo.errorCode() == kNameNotResolvedError)
    end.error = COREWEBVIEW2_WEB_ERROR_STATUS_HOST_NAME_NOT_RESOLVED;
  else if (aInfo.errorDomain() == QWebEngineLoadingInfo::ConnectionErrorDomain)
    end.error = COREWEBVIEW2_WEB_ERROR_STATUS_CANNOT_CONNECT;
  else
    end.error = COREWEBVIEW2_WEB_ERROR_STATUS_UNEXPECTED_ERROR;
  return end;
}

// The resource kinds a filter names, as the engine tells them.
constexpr COREWEBVIEW2_WEB_RESOURCE_CONTEXT kDocument = 1, kStylesheet = 2, kImage = 3, kMedia = 4, kFont = 5,
                                            kScript = 6, kXmlHttpRequest = 7, kPing = 14, kCspReport = 15, kOther = 16;

[[nodiscard]] COREWEBVIEW2_WEB_RESOURCE_CONTEXT ContextOf(QWebEngineUrlRequestInfo::ResourceType aType) {
  switch (aType) {
    case QWebEngineUrlRequestInfo::ResourceTypeMainFrame:
    case QWebEngineUrlRequestInfo::ResourceTypeSubFrame: return kDocument;
    case QWebEngineUrlRequestInfo::ResourceTypeStylesheet: return kStylesheet;
    case QWebEngineUrlRequestInfo::ResourceTypeImage:
    case QWebEngineUrlRequestInfo::ResourceTypeFavicon: return kImage;
    case QWebEngineUrlRequestInfo::ResourceTypeMedia: return kMedia;
    case QWebEngineUrlRequestInfo::ResourceTypeFontResource: return kFont;
    case QWebEngineUrlRequestInfo::ResourceTypeScript:
    case QWebEngineUrlRequestInfo::ResourceTypeWorker:
    case QWebEngineUrlRequestInfo::ResourceTypeSharedWorker:
    case QWebEngineUrlRequestInfo::ResourceTypeServiceWorker: return kScript;
    case QWebEngineUrlRequestInfo::ResourceTypeXhr: return kXmlHttpRequest;
    case QWebEngineUrlRequestInfo::ResourceTypePing: return kPing;
    case QWebEngineUrlRequestInfo::ResourceTypeCspReport: return kCspReport;
    default: return kOther;
  }
}

// Asks the view about each request of its page before the engine sends it.
class TResourceHook final : public QWebEngineUrlRequestInterceptor {
 public:
  using TBlocked = std::function<bool(QWebEngineUrlRequestInfo&)>;
  TResourceHook(TBlocked aBlocked, QObject* aParent) : QWebEngineUrlRequestInterceptor(aParent), fBlocked(std::move(aBlocked)) {}

  void interceptRequest(QWebEngineUrlRequestInfo& aInfo) override {
    // The view lives on the engine's main thread; a request asked elsewhere goes on.
    if (QThread::currentThread() != thread()) return;
    if (fBlocked(aInfo)) aInfo.block(true);
  }

 private:
  const TBlocked fBlocked;
};

// A download of the page, held by the engine (not accepted) until the owner answers.
class TQtPageDownload final : public IPageDownload {
 public:
  // The owner's answer can take this long (a dialog of its own); without one the
  // download is cancelled.
  static constexpr int kAnswerWaitMs = 60 * 60 * 1000;

  explicit TQtPageDownload(QWebEngineDownloadRequest& aRequest)
      : fRequest(&aRequest), fContext(std::make_unique<QObject>()) {
    QObject::connect(&aRequest, &QWebEngineDownloadRequest::receivedBytesChanged, fContext.get(), [this] {
      if (fProgress && fRequest) fProgress(fRequest->receivedBytes(), fRequest->totalBytes());
    });
    QObject::connect(&aRequest, &QWebEngineDownloadRequest::stateChanged, fContext.get(),
                     [this](QWebEngineDownloadRequest::DownloadState aState) {
                       if (!fEnded || !fRequest) return;
                       if (fProgress) fProgress(fRequest->receivedBytes(), fRequest->totalBytes());
                       switch (aState) {
                         case QWebEngineDownloadRequest::DownloadCompleted: fEnded(true, false); return;
                         case QWebEngineDownloadRequest::DownloadCancelled: fEnded(false, true); return;
                         case QWebEngineDownloadRequest::DownloadInterrupted: fEnded(false, false); return;
                         default: return;
                       }
                     });
  }

  void Report(TProgress aProgress, TEnded aEnded) override {
    fProgress = std::move(aProgress);
    fEnded = std::move(aEnded);
  }
  void Accept(const QString& aPath) override {
    fPath = aPath;
    fAnswer.Answer(true);
  }
  void Cancel() override {
    fAnswer.Answer(false);
    if (fRequest && fRequest->state() != QWebEngineDownloadRequest::DownloadRequested) fRequest->cancel();
  }
  // The engine's request does not stay open once its signal has returned: the owner's
  // answer is awaited inside it, the loop serving meanwhile. Cancelled unless accepted.
  void AwaitAnswer() {
    const bool accepted = fAnswer.Wait(kAnswerWaitMs) == qtengine::TNestedAnswer::TEnd::Answered &&
                          fAnswer.Value().toBool();
    if (!fRequest) return;
    if (!accepted) {
      fRequest->cancel();
      return;
    }
    const QFileInfo file(fPath);
    fRequest->setDownloadDirectory(file.absolutePath());
    fRequest->setDownloadFileName(file.fileName());
    fRequest->accept();
  }
  void Pause() override {
    if (fRequest) fRequest->pause();
  }
  void Resume() override {
    if (fRequest) fRequest->resume();
  }

 private:
  QPointer<QWebEngineDownloadRequest> fRequest;  // the profile's
  std::unique_ptr<QObject> fContext;             // its connections go with it
  qtengine::TNestedAnswer fAnswer;
  QString fPath;
  TProgress fProgress;
  TEnded fEnded;
};

// A page the engine opened for a new window, not shown yet: it keeps its opener, but
// asks for nothing before the owner has named the browser it goes to (a window the
// owner blocks fetches nothing).
class THeldQtPage final : public IHeldPage, public qtengine::TQtHeldPage {
 public:
  using TQtHeldPage::TQtHeldPage;
};

const QString kAgentScriptName = QStringLiteral("quill-user-agent");

// Before any script of each document and frame: navigator.userAgent (and appVersion,
// which the engine derives from it) answer aAgent.
[[nodiscard]] QWebEngineScript AgentScript(const QString& aAgent) {
  const QString quoted = QString::fromUtf8(QJsonDocument(QJsonArray{aAgent}).toJson(QJsonDocument::Compact));
  QWebEngineScript script;
  script.setName(kAgentScriptName);
  script.setSourceCode(QStringLiteral("(() => { const agent = %1[0];"
                                      " const answer = (name, value) => Object.defineProperty(Navigator.prototype, name,"
                                      " {get() { return value; }, configurable: true, enumerable: true});"
                                      " answer('userAgent', agent);"
                                      " answer('appVersion', agent.startsWith('Mozilla/') ? agent.slice(8) : agent); })();")
                           .arg(quoted));
  script.setInjectionPoint(QWebEngineScript::DocumentCreation);
  script.setWorldId(QWebEngineScript::MainWorld);
  script.setRunsOnSubFrames(true);
  return script;
}

}  // namespace

TQtPageEngine::TQtPageEngine(const TPageStart& aStart, IPageEvents& aEvents, QWebEngineProfile* aProfile,
                             std::unique_ptr<QWebEngineProfile> aOwnProfile)
    : fEvents(aEvents), fOwnProfile(std::move(aOwnProfile)), fVisible(aStart.visible) {
  QWebEngineProfile* profile = fOwnProfile ? fOwnProfile.get() : aProfile;
  fWindow = std::make_unique<qtengine::TQtBrowserWindow>(WindowResolver(), aStart.parentWindow, RectOf(aStart.bounds),
                                                         aStart.visible, profile);
  fInput = std::make_unique<qtengine::TQtUserInput>(fWindow->View()).release();  // the view owns it
  fOwnUserAgent = fWindow->Page().profile()->httpUserAgent();
  ServeFlagsPage(*fWindow->Page().profile());
  Connect(fWindow->Page());
  ConnectView();
  // The profile asks about every download of its pages: this view takes its own page's.
  QObject::connect(profile != nullptr ? profile : QWebEngineProfile::defaultProfile(),
                   &QWebEngineProfile::downloadRequested, &fWindow->View(),
                   [this, calls = fCalls](QWebEngineDownloadRequest* aRequest) {
                     if (aRequest == nullptr || aRequest->page() != &fWindow->Page()) return;
                     // The page saved as MHTML: its snapshot follows it.
                     if (aRequest->isSavePageDownload()) return;
                     TPageDownloadStart start;
                     start.uri = aRequest->url().toString();
                     start.mimeType = aRequest->mimeType();
                     start.totalBytes = aRequest->totalBytes();
                     start.suggestedPath = QDir(aRequest->downloadDirectory()).filePath(aRequest->downloadFileName());
                     auto download = std::make_shared<TQtPageDownload>(*aRequest);
                     fWaitingDownloads.push_back(download);
                     Inside(calls, [&] { fEvents.PageDownloadStarting(start, download); });
                     download->AwaitAnswer();
                     if (!calls->gone) std::erase_if(fWaitingDownloads, [](const auto& aHeld) { return aHeld.expired(); });
                   });
}

TQtPageEngine::~TQtPageEngine() {
  fCalls->gone = true;
  fDevTools.reset();  // the inspector before the page it inspects
  // A download still asked about is cancelled: nobody answers it any more.
  for (const std::weak_ptr<IPageDownload>& waiting : fWaitingDownloads)
    if (const auto download = waiting.lock()) download->Cancel();
  if (!fWindow->Alive()) return;
  QObject::disconnect(&fWindow->Page(), nullptr, &fWindow->View(), nullptr);
  if (fCalls->depth == 0) return;  // the page and its profile go now, in that order
  // The owner closed its browser inside one of the page's hooks: the page goes once
  // the engine's call has returned, its own profile after it.
  if (fOwnProfile) fOwnProfile.release()->setParent(&fWindow->Container());
  // Meanwhile nobody answers what it still shows (a permission question of this engine's).
  fWindow->Container().hide();
  fWindow->DeleteLater();
}

TPageHistory TQtPageEngine::History() const {
  const QWebEngineHistory* history = fWindow->View().history();
  return {history->canGoBack(), history->canGoForward()};
}

void TQtPageEngine::Connect(qtengine::TQtBrowserPage& aPage) {
  qtengine::TQtBrowserPage& page = aPage;
  QWebEngineView& view = fWindow->View();
  auto* hook = std::make_unique<TResourceHook>(
      [this, calls = fCalls](QWebEngineUrlRequestInfo& aInfo) {
        if (calls->gone) return false;
        // Offline, nothing leaves the page, and the owner is not asked.
        if (fOffline) return true;
        // The engine keeps one agent per profile; this page's goes with its requests.
        if (!fUserAgent.isEmpty()) aInfo.setHttpHeader("User-Agent", fUserAgent);
        bool blocked = false;
        Inside(calls, [&] {
          blocked = fEvents.PageResourceBlocked(aInfo.requestUrl().toString(),
                                                QString::fromLatin1(aInfo.requestMethod()),
                                                ContextOf(aInfo.resourceType()));
        });
        return blocked;
      },
      &page).release();  // the page owns it
  page.setUrlRequestInterceptor(hook);
  ConnectQuestions(page);
  InstallDocumentScripts(page);
  ShowAgentToScripts(page);
  page.OnNavigation = [this, calls = fCalls](const QUrl& aUrl, QWebEnginePage::NavigationType aType,
                                             bool aMainFrame) {
    if (calls->gone) return false;
    // The adopted page's address loaded again after the engine dropped it: the owner
    // has let it go already, and it is the same navigation.
    if (aMainFrame && fAdoptedLoad.IsRetry(aUrl)) return true;
    TPageNavigation navigation;
    navigation.uri = aUrl.toString();
    navigation.redirected = aType == QWebEnginePage::NavigationTypeRedirect;
    navigation.historyMove =
        aType == QWebEnginePage::NavigationTypeBackForward || aType == QWebEnginePage::NavigationTypeReload;
    // A redirect belongs to the navigation before it, and so does its user; a frame's
    // own navigation takes no input from the page's user.
    navigation.userInitiated = aMainFrame && !navigation.redirected && fInput->Take();
    bool goOn = false;
    if (!aMainFrame) {
      Inside(calls, [&] { goOn = fEvents.PageFrameNavigationStarting(navigation); });
      return goOn && !calls->gone && qtengine::IsEngineScheme(aUrl.scheme());
    }
    Inside(calls, [&] { goOn = fEvents.PageNavigationStarting(navigation); });
    if (calls->gone) return false;  // the owner closed the browser meanwhile
    // What the engine would hand to the desktop by itself never leaves it: the owner
    // decides in its NavigationStarting what such an address does.
    return goOn && (qtengine::IsEngineScheme(aUrl.scheme()) || IsFlagsPage(aUrl));
  };
  QObject::connect(&page, &QWebEnginePage::loadingChanged, &view, [this, calls = fCalls](const QWebEngineLoadingInfo& aInfo) {
    if (calls->gone || fAdoptedLoad.Retried(fWindow->View(), aInfo)) return;
    // The engine's error page of a failed load tells the failure, not a page of its own.
    if (aInfo.status() == QWebEngineLoadingInfo::LoadStartedStatus ||
        (aInfo.isErrorPage() && aInfo.status() == QWebEngineLoadingInfo::LoadSucceededStatus))
      return;
    Inside(calls, [&] { fEvents.PageLoadEnded(EndOf(aInfo), History()); });
  });
  QObject::connect(&page, &QWebEnginePage::urlChanged, &view,
                   [this, calls = fCalls](const QUrl& aUrl) {
                     Inside(calls, [&] { fEvents.PageCommitted(aUrl.toString(), History()); });
                   });
  QObject::connect(&page, &QWebEnginePage::titleChanged, &view,
                   [this, calls = fCalls](const QString& aTitle) {
                     Inside(calls, [&] { fEvents.PageTitleChanged(aTitle); });
                   });
  QObject::connect(&page, &QWebEnginePage::linkHovered, &view,
                   [this, calls = fCalls](const QString& aUrl) {
                     Inside(calls, [&] { fEvents.PageStatusText(aUrl); });
                   });
  QObject::connect(&page, &QWebEnginePage::recentlyAudibleChanged, &view,
                   [this, calls = fCalls](bool aAudible) {
                     Inside(calls, [&] { fEvents.PageAudible(aAudible); });
                   });
  // The engine asks before an element of the page takes the whole screen; the owner
  // hears of it and lays its window out, so every request is taken.
  page.settings()->setAttribute(QWebEngineSettings::FullScreenSupportEnabled, true);
  QObject::connect(&page, &QWebEnginePage::fullScreenRequested, &view,
                   [this, calls = fCalls](QWebEngineFullScreenRequest aRequest) {
                     aRequest.accept();
                     Inside(calls, [&] { fEvents.PageFullScreen(aRequest.toggleOn()); });
                   });
  // The engine wants the new window's page at once: it opens in a page of its own,
  // held until the owner names the browser it goes to.
  QObject::connect(&page, &QWebEnginePage::newWindowRequested, &view,
                   [this, calls = fCalls, opener = &page](QWebEngineNewWindowRequest& aRequest) {
                     auto held = std::make_shared<THeldQtPage>(opener->profile(), aRequest);
                     TPageNewWindow request;
                     request.uri = aRequest.requestedUrl().toString();
                     request.userInitiated = aRequest.isUserInitiated();
                     const QRect geometry = aRequest.requestedGeometry();
                     request.hasGeometry = geometry.isValid();
                     request.geometry = RECT{geometry.left(), geometry.top(), geometry.left() + geometry.width(),
                                             geometry.top() + geometry.height()};
                     Inside(calls, [&] { fEvents.PageNewWindow(request, held); });
                   });
  // Refused at once: no handler of the owner's can let a certificate through.
  QObject::connect(&page, &QWebEnginePage::certificateError, &view,
                   [this, calls = fCalls](QWebEngineCertificateError aError) {
                     aError.rejectCertificate();
                     Inside(calls, [&] { fEvents.PageCertificateRefused(); });
                   });
  QObject::connect(&page, &QWebEnginePage::windowCloseRequested, &view, [this, calls = fCalls] {
    Inside(calls, [&] { fEvents.PageCloseRequested(); });
  });
  QObject::connect(&page, &QWebEnginePage::renderProcessTerminated, &view,
                   [this, calls = fCalls](QWebEnginePage::RenderProcessTerminationStatus aStatus, int) {
                     Inside(calls,
                            [&] { fEvents.PageProcessEnded(aStatus != QWebEnginePage::NormalTerminationStatus); });
                   });
}

QWebEngineView* TQtPageEngine::View() const { return fWindow->Alive() ? &fWindow->View() : nullptr; }

void TQtPageEngine::Load(const QString& aUri) {
  if (QWebEngineView* view = View()) view->load(QUrl(aUri));
}
void TQtPageEngine::LoadHtml(const QString& aHtml) {
  if (QWebEngineView* view = View()) view->setHtml(aHtml);
}
void TQtPageEngine::Reload() {
  if (QWebEngineView* view = View()) view->reload();
}
void TQtPageEngine::ReloadIgnoringCache() {
  if (QWebEngineView* view = View()) view->page()->triggerAction(QWebEnginePage::ReloadAndBypassCache);
}
void TQtPageEngine::Stop() {
  if (QWebEngineView* view = View()) view->stop();
}
void TQtPageEngine::GoBack() {
  if (QWebEngineView* view = View()) view->back();
}
void TQtPageEngine::GoForward() {
  if (QWebEngineView* view = View()) view->forward();
}

void TQtPageEngine::Apply(const TPageSettings& aSettings) {
  // A text that would end the header line is no agent.
  const bool oneLine = !aSettings.userAgent.contains(u'\r') && !aSettings.userAgent.contains(u'\n');
  const QByteArray agent = oneLine ? aSettings.userAgent.toUtf8() : QByteArray();
  const bool agentChanged = agent != fUserAgent;
  fUserAgent = agent;
  fDefaultScriptDialogs = aSettings.defaultScriptDialogs;
  if (QWebEngineView* view = View()) {
    view->page()->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, aSettings.scriptEnabled);
    if (agentChanged) ShowAgentToScripts(*view->page());
  }
}

void TQtPageEngine::ShowAgentToScripts(QWebEnginePage& aPage) const {
  QWebEngineScriptCollection& scripts = aPage.scripts();
  for (const QWebEngineScript& script : scripts.find(kAgentScriptName)) scripts.remove(script);
  const QString agent = QString::fromUtf8(fUserAgent);
  if (!agent.isEmpty() && agent != fOwnUserAgent) scripts.insert(AgentScript(agent));
}

void TQtPageEngine::RunScript(const QString& aScript, std::function<void(const QString&)> aDone) {
  QWebEngineView* view = View();
  if (view == nullptr) {
    aDone(QStringLiteral("null"));
    return;
  }
  view->page()->runJavaScript(aScript, QWebEngineScript::MainWorld,
                              [alive = std::weak_ptr<int>(fAlive), done = std::move(aDone)](const QVariant& aResult) {
                                if (!alive.expired()) done(qtengine::ScriptResultJson(aResult));
                              });
}

void TQtPageEngine::SetBounds(const RECT& aBounds) {
  if (View() != nullptr) fWindow->Container().setGeometry(RectOf(aBounds));
}

void TQtPageEngine::SetVisible(bool aVisible) {
  fVisible = aVisible;
  if (View() != nullptr) fWindow->Container().setVisible(aVisible);
}

void TQtPageEngine::SetZoomFactor(double aFactor) {
  if (QWebEngineView* view = View()) view->setZoomFactor(std::clamp(aFactor, kMinZoom, kMaxZoom));
}

HRESULT TQtPageEngine::SetParentWindow(HWND aParent) {
  auto* widget = static_cast<QWidget*>(engine::HostWidgetOf(WindowResolver(), aParent));
  if (widget == nullptr || View() == nullptr) return com::E_INVALIDARG;
  QWidget& container = fWindow->Container();
  const QRect bounds = container.geometry();
  container.setParent(widget);
  container.setGeometry(bounds);
  container.setVisible(fVisible);
  return com::S_OK;
}

void TQtPageEngine::SetMuted(bool aMuted) {
  if (QWebEngineView* view = View()) view->page()->setAudioMuted(aMuted);
}

void TQtPageEngine::Html(std::function<void(const QString&)> aDone) {
  QWebEngineView* view = View();
  if (view == nullptr) {
    aDone(QString());
    return;
  }
  view->page()->toHtml([alive = std::weak_ptr<int>(fAlive), done = std::move(aDone)](const QString& aHtml) {
    if (!alive.expired()) done(aHtml);
  });
}

engine::TBrowserData TQtPageEngine::Entries() const {
  engine::TBrowserData data;
  QWebEngineView* view = View();
  if (view == nullptr) return data;
  const QWebEngineHistory* history = view->history();
  for (const QWebEngineHistoryItem& item : history->items())
    data.History.append({item.url().toString(), item.title(), 0, 0, false, item.lastVisited().toSecsSinceEpoch()});
  data.Current = history->currentItemIndex();
  data.CanGoBack = history->canGoBack();
  data.CanGoForward = history->canGoForward();
  return data;
}

QImage TQtPageEngine::Picture() const {
  QWebEngineView* view = View();
  return view != nullptr ? view->grab().toImage() : QImage();
}

void TQtPageEngine::Adopt(const std::shared_ptr<IHeldPage>& aPage, const QString& aUri) {
  auto held = std::dynamic_pointer_cast<THeldQtPage>(aPage);
  if (!held || View() == nullptr) return;
  // The wait ends with the engine: what it hands over finds the engine still there.
  fHeldPage.Wait(held, [this, aUri](std::unique_ptr<qtengine::TQtBrowserPage> aTaken) {
    TakeAdopted(std::move(aTaken), aUri);
  });
}

void TQtPageEngine::TakeAdopted(std::unique_ptr<qtengine::TQtBrowserPage> aPage, const QString& aUri) {
  if (View() == nullptr) {
    // It may come inside its own end-of-load signal: it goes from the loop.
    if (aPage) aPage.release()->deleteLater();
    return;
  }
  QObject::disconnect(&fWindow->Page(), nullptr, &fWindow->View(), nullptr);
  fWindow->AdoptPage(std::move(aPage));
  Connect(fWindow->Page());
  fAdoptedLoad.Start(fWindow->View(), QUrl(aUri));
}

std::shared_ptr<IEngineCookies> TQtPageEngine::Cookies() {
  QWebEngineView* view = View();
  return view != nullptr ? FollowEngineCookies(*view->page()->profile()) : nullptr;
}

void TQtPageEngine::ClearCache() {
  if (QWebEngineView* view = View()) view->page()->profile()->clearHttpCache();
}

}  // namespace webview2::runtime
