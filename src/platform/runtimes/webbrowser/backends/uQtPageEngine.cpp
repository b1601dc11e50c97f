#include "platform/runtimes/webbrowser/backends/uQtPageEngine.h"

#include "platform/runtimes/engine/uWindowResolverSlot.h"
#include "platform/runtimes/qtwebengine/uQtBrowserPage.h"
#include "platform/runtimes/qtwebengine/uQtBrowserWindow.h"
#include "platform/runtimes/qtwebengine/uQtLoginDialog.h"
#include "platform/runtimes/qtwebengine/uQtLoginQuestions.h"
#include "platform/runtimes/qtwebengine/uQtProtocols.h"
#include "platform/runtimes/qtwebengine/uQtUserInput.h"
#include "platform/runtimes/webbrowser/backends/uQtFrameLoads.h"
#include "platform/runtimes/webbrowser/library/uRuntime.h"

#include <QEvent>
#include <QImage>
#include <QPointer>
#include <QWebEngineCertificateError>
#include <QWebEngineHistory>
#include <QWebEngineHttpRequest>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <QWidget>
#include <algorithm>
#include <cstring>

namespace webbrowser::runtime {
namespace {

// The control's statuses of a load that failed before any answer.
constexpr std::int32_t kCannotConnect = static_cast<std::int32_t>(0x800C0004u);
constexpr std::int32_t kResourceNotFound = static_cast<std::int32_t>(0x800C0005u);
constexpr std::int32_t kInvalidCertificate = static_cast<std::int32_t>(0x800C0019u);
constexpr std::int32_t kDownloadFailure = static_cast<std::int32_t>(0x800C0008u);
// The engine's network error of a load the user or the page stopped.
constexpr int kAbortedError = -3;

[[nodiscard]] TPageLoadEnd EndOf(const QWebEngineLoadingInfo& aInfo) {
  TPageLoadEnd end;
  end.url = aInfo.url().toString();
  switch (aInfo.errorDomain()) {
    case QWebEngineLoadingInfo::NoErrorDomain:
      end.success = aInfo.status() == QWebEngineLoadingInfo::LoadSucceededStatus;
      end.httpStatus = end.success ? 200 : 0;
      break;
    // The server answered: an error status still shows its page, but the load failed.
    case QWebEngineLoadingInfo::HttpStatusCodeDomain:
      end.httpStatus = aInfo.errorCode();
      end.success = end.httpStatus < 400;
      break;
    case QWebEngineLoadingInfo::CertificateErrorDomain:
      end.error = kInvalidCertificate;
      break;
    case QWebEngineLoadingInfo::DnsErrorDomain:
      end.error = kResourceNotFound;
      break;
    case QWebEngineLoadingInfo::ConnectionErrorDomain:
      end.error = kCannotConnect;
      break;
    default:
      end.error = kDownloadFailure;
      break;
  }
  return end;
}

// The control's headers, "Name: value" lines, as the request's.
void AddHeaders(QWebEngineHttpRequest& aRequest, const QString& aHeaders) {
  for (const QString& line : aHeaders.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
    const qsizetype colon = line.indexOf(u':');
    if (colon <= 0) continue;
    aRequest.setHeader(line.left(colon).trimmed().toLatin1(), line.mid(colon + 1).trimmed().toUtf8());
  }
}

// Keeps the container filling the host window it sits in, as the host resizes it, and
// the one it is moved to.
class TFillParent final : public QObject {
 public:
  explicit TFillParent(QWidget& aContainer) : QObject(&aContainer), fContainer(aContainer) {
    aContainer.installEventFilter(this);
    Follow();
  }

 protected:
  bool eventFilter(QObject* aWatched, QEvent* aEvent) override {
    if (aEvent->type() == QEvent::ParentChange && aWatched == &fContainer)
      Follow();
    else if (aEvent->type() == QEvent::Resize && aWatched == fParent)
      fContainer.setGeometry(fParent->rect());
    return QObject::eventFilter(aWatched, aEvent);
  }

 private:
  void Follow() {
    if (fParent) fParent->removeEventFilter(this);
    fParent = fContainer.parentWidget();
    if (!fParent) return;
    fParent->installEventFilter(this);
    fContainer.setGeometry(fParent->rect());
  }

  QWidget& fContainer;  // its owner
  QPointer<QWidget> fParent;
};

// A page the engine opened for a new window, held until the opener's host has named the
// control it goes to.
class THeldQtPage final : public IHeldPage, public qtengine::TQtHeldPage {
 public:
  using TQtHeldPage::TQtHeldPage;
  [[nodiscard]] bool InPrivate() const override {
    const QWebEngineProfile* profile = Profile();
    return profile != nullptr && profile == LegacyProfileIfMade(true);
  }
};

}  // namespace

TQtPageEngine::TQtPageEngine(const TPageStart& aStart, IPageEvents& aEvents, QWebEngineProfile& aProfile)
    : fEvents(aEvents), fVisible(aStart.visible) {
  fWindow = std::make_unique<qtengine::TQtBrowserWindow>(WindowResolver().Get(), aStart.parentWindow, QRect(),
                                                         aStart.visible, &aProfile);
  fInput = std::make_unique<qtengine::TQtUserInput>(fWindow->View()).release();  // the view owns it
  (void)std::make_unique<TFillParent>(fWindow->Container()).release();  // the container owns it
  Connect(fWindow->Page());
  ConnectView(aProfile);
}

TQtPageEngine::~TQtPageEngine() {
  if (!fWindow->Alive()) return;
  // Nothing the page still does reaches a control that has let it go.
  QObject::disconnect(&fWindow->Page(), nullptr, &fWindow->View(), nullptr);
  fWindow->Page().OnNavigation = nullptr;
  fWindow->Page().OnConsole = nullptr;
  fWindow->Page().OnScriptDialog = nullptr;
  // The engine may be inside one of the page's calls: the page goes once it returned.
  fWindow->Container().hide();
  fWindow->DeleteLater();
}

QWebEngineView* TQtPageEngine::View() const { return fWindow->Alive() ? &fWindow->View() : nullptr; }

void TQtPageEngine::TellHistory() {
  if (QWebEngineView* view = View())
    fEvents.PageHistoryChanged(view->history()->canGoBack(), view->history()->canGoForward());
}

void TQtPageEngine::Connect(qtengine::TQtBrowserPage& aPage) {
  QWebEngineView& view = fWindow->View();
  // Plug-ins never run in a legacy page, whatever its download-control flags say.
  aPage.settings()->setAttribute(QWebEngineSettings::PluginsEnabled, false);
  aPage.OnNavigation = [this, alive = Alive()](const QUrl& aUrl, QWebEnginePage::NavigationType aType,
                                               bool aMainFrame) {
    if (alive.expired()) return false;
    TPageNavigation navigation;
    navigation.url = aUrl.toString();
    navigation.mainFrame = aMainFrame;
    navigation.redirected = aType == QWebEnginePage::NavigationTypeRedirect;
    // A redirect belongs to the navigation before it, and so does its user; a frame's
    // own navigation takes no input from the page's user.
    navigation.userInput = aMainFrame && !navigation.redirected && fInput->Take();
    const bool goOn = fEvents.PageNavigationStarting(navigation) && !alive.expired();
    // What the engine would hand to the desktop by itself never leaves it: the host's
    // before-navigate decides what such an address does.
    return goOn && qtengine::IsEngineScheme(aUrl.scheme());
  };
  WatchFrameLoads(aPage, [this, alive = Alive()](const TPageFrame& aFrame) {
    if (!alive.expired()) fEvents.PageFrameComplete(aFrame);
  });
  ConnectLoads(aPage);
  QObject::connect(&aPage, &QWebEnginePage::urlChanged, &view, [this, alive = Alive()](const QUrl& aUrl) {
    if (alive.expired()) return;
    fToldUrl = aUrl.toString();
    fEvents.PageNavigated(fToldUrl);
    if (!alive.expired()) TellHistory();
  });
  QObject::connect(&aPage, &QWebEnginePage::titleChanged, &view, [this, alive = Alive()](const QString& aTitle) {
    if (!alive.expired()) fEvents.PageTitleChanged(aTitle);
  });
  QObject::connect(&aPage, &QWebEnginePage::linkHovered, &view, [this, alive = Alive()](const QString& aUrl) {
    if (!alive.expired()) fEvents.PageStatusText(aUrl);
  });
  QObject::connect(&aPage, &QWebEnginePage::loadProgress, &view, [this, alive = Alive()](int aPercent) {
    if (!alive.expired()) fEvents.PageProgress(aPercent);
  });
  QObject::connect(&aPage, &QWebEnginePage::selectionChanged, &view, [this, alive = Alive()] {
    if (!alive.expired()) fEvents.PageCommandsChanged();
  });
  // Refused at once: no certificate that failed is ever accepted, and its page has no lock.
  QObject::connect(&aPage, &QWebEnginePage::certificateError, &view,
                   [this, alive = Alive()](QWebEngineCertificateError aError) {
                     aError.rejectCertificate();
                     if (!alive.expired()) fCertificateRefused = true;
                   });
  ConnectPageRequests(aPage);
}

void TQtPageEngine::ConnectLoads(qtengine::TQtBrowserPage& aPage) {
  QObject::connect(&aPage, &QWebEnginePage::loadingChanged, &fWindow->View(),
                   [this, alive = Alive()](const QWebEngineLoadingInfo& aInfo) {
                     if (!alive.expired()) LoadChanged(aInfo);
                   });
}

void TQtPageEngine::LoadChanged(const QWebEngineLoadingInfo& aInfo) {
  if (fAdoptedLoad.Retried(fWindow->View(), aInfo)) return;
  // The engine's error page of a failed load tells the failure, not a page of its own.
  const bool errorPage = aInfo.isErrorPage() && aInfo.status() != QWebEngineLoadingInfo::LoadFailedStatus;
  if (errorPage) return;
  if (aInfo.status() == QWebEngineLoadingInfo::LoadStartedStatus) {
    fCertificateRefused = false;
    fSource.clear();
    fEvents.PageLoadStarted();
    return;
  }
  // A load stopped by the user or replaced by another has no end of its own.
  if (aInfo.status() == QWebEngineLoadingInfo::LoadStoppedStatus || aInfo.errorCode() == kAbortedError) {
    TPageLoadEnd end;
    end.url = aInfo.url().toString();
    fEvents.PageLoadEnded(end);
    return;
  }
  const TPageLoadEnd end = EndOf(aInfo);
  // A page whose certificate failed is never secure: its load failed, or a part of it was refused.
  const bool secure = end.success && !fCertificateRefused &&
                      aInfo.url().scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
  if (!end.success || View() == nullptr) {
    const std::weak_ptr<int> alive = Alive();
    fEvents.PageSecure(false);
    if (!alive.expired()) fEvents.PageLoadEnded(end);
    return;
  }
  // A page adopted for a window shows the address it was opened for already: its
  // document replaced nothing the control heard of.
  if (aInfo.url().toString() != fToldUrl) {
    const std::weak_ptr<int> alive = Alive();
    fToldUrl = aInfo.url().toString();
    fEvents.PageNavigated(fToldUrl);
    if (alive.expired() || View() == nullptr) return;
    // Its title came before, for a document the control had not heard of yet.
    if (const QString title = View()->title(); !title.isEmpty()) fEvents.PageTitleChanged(title);
    if (alive.expired() || View() == nullptr) return;
  }
  // The page's source is at hand before its document is reported complete: the host's
  // save of it then answers at once.
  View()->page()->toHtml([this, alive = Alive(), end, secure](const QString& aHtml) {
    if (alive.expired()) return;
    fSource = aHtml;
    fEvents.PageSecure(secure);
    if (!alive.expired()) fEvents.PageLoadEnded(end);
  });
}

void TQtPageEngine::ConnectPageRequests(qtengine::TQtBrowserPage& aPage) {
  QWebEngineView& view = fWindow->View();
  // The engine wants the new window's page at once: it opens in a page of its own,
  // held until the opener's host names the control that shows it.
  QObject::connect(&aPage, &QWebEnginePage::newWindowRequested, &view,
                   [this, alive = Alive(), opener = &aPage](QWebEngineNewWindowRequest& aRequest) {
                     if (alive.expired()) return;
                     auto held = std::make_shared<THeldQtPage>(opener->profile(), aRequest);
                     TPageNewWindow request;
                     request.url = aRequest.requestedUrl().toString();
                     request.userInitiated = aRequest.isUserInitiated();
                     request.geometry = aRequest.requestedGeometry();
                     request.hasGeometry = request.geometry.isValid();
                     fEvents.PageNewWindow(request, held);
                   });
  QObject::connect(&aPage, &QWebEnginePage::windowCloseRequested, &view, [this, alive = Alive()] {
    if (!alive.expired()) fEvents.PageCloseRequested();
  });
  QObject::connect(&aPage, &QWebEnginePage::geometryChangeRequested, &view,
                   [this, alive = Alive()](const QRect& aGeometry) {
    if (alive.expired()) return;
    QWebEngineView* shown = View();
    if (shown == nullptr) return;
    const QRect now(shown->window()->pos(), shown->window()->size());
    fEvents.PageGeometryRequested(aGeometry, aGeometry.topLeft() != now.topLeft(), aGeometry.size() != now.size());
  });
  // A server's or a proxy's login is asked of the user over the control's window,
  // while the engine waits inside its signal; cancelled, the load ends with its error.
  qtengine::ConnectLoginQuestions(aPage, view,
                                  [this, alive = Alive()](const qtengine::TLoginAsked& aAsked,
                                                          QAuthenticator& aAuthenticator) {
                                    return !alive.expired() && View() != nullptr &&
                                           qtengine::AskLogin(fWindow->Container(), aAsked.Host, aAsked.Proxy,
                                                              aAuthenticator);
                                  });
  aPage.OnScriptDialog = [this, alive = Alive()](qtengine::TQtBrowserPage::TScriptDialog aType, const QUrl&,
                                                const QString& aMessage, const QString&,
                                                QString*) -> std::optional<bool> {
    if (alive.expired()) return false;
    switch (aType) {
      case qtengine::TQtBrowserPage::TScriptDialog::Alert:
        return fEvents.PageMessageBox(TPageMessageKind::Alert, aMessage);
      case qtengine::TQtBrowserPage::TScriptDialog::Confirm:
        return fEvents.PageMessageBox(TPageMessageKind::Confirm, aMessage);
      // The legacy page's prompt shows nothing and is dismissed; a page may always go.
      case qtengine::TQtBrowserPage::TScriptDialog::Prompt: return false;
      case qtengine::TQtBrowserPage::TScriptDialog::BeforeUnload: return true;
    }
    return false;
  };
}

void TQtPageEngine::Navigate(const TPageRequest& aRequest) {
  QWebEngineView* view = View();
  if (view == nullptr) return;
  QWebEngineHttpRequest request{QUrl(aRequest.url)};
  if (!aRequest.postData.isEmpty()) {
    request.setMethod(QWebEngineHttpRequest::Post);
    request.setPostData(aRequest.postData);
  }
  AddHeaders(request, aRequest.headers);
  view->load(request);
}

void TQtPageEngine::GoBack() {
  if (QWebEngineView* view = View()) view->back();
}
void TQtPageEngine::GoForward() {
  if (QWebEngineView* view = View()) view->forward();
}
void TQtPageEngine::Reload(bool aFromServer) {
  if (QWebEngineView* view = View())
    view->page()->triggerAction(aFromServer ? QWebEnginePage::ReloadAndBypassCache : QWebEnginePage::Reload);
}
void TQtPageEngine::Stop() {
  if (QWebEngineView* view = View()) view->stop();
}

void TQtPageEngine::Apply(const TPageSettings& aSettings) {
  fSettings = aSettings;
  QWebEngineView* view = View();
  if (view == nullptr) return;
  QWebEngineSettings* settings = view->page()->settings();
  settings->setAttribute(QWebEngineSettings::AutoLoadImages, aSettings.images);
  settings->setAttribute(QWebEngineSettings::JavascriptEnabled, aSettings.scripts);
  // Plug-ins never run, whatever the host's flags allow.
  settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
  // The agent is the legacy engine's, for every page of its profiles; a text that
  // would end the header line is none.
  const bool oneLine = !aSettings.userAgent.contains(u'\r') && !aSettings.userAgent.contains(u'\n');
  if (oneLine && !aSettings.userAgent.isEmpty()) SetLegacyUserAgent(aSettings.userAgent);
}

HRESULT TQtPageEngine::SetParentWindow(HWND aParent) {
  auto* widget = static_cast<QWidget*>(engine::HostWidgetOf(WindowResolver().Get(), aParent));
  if (widget == nullptr || View() == nullptr) return com::E_INVALIDARG;
  QWidget& container = fWindow->Container();
  container.setParent(widget);  // the container's filler follows it there
  container.setVisible(fVisible);
  return com::S_OK;
}

void TQtPageEngine::SetVisible(bool aVisible) {
  fVisible = aVisible;
  if (View() != nullptr) fWindow->Container().setVisible(aVisible);
}

void TQtPageEngine::Focus() {
  if (QWebEngineView* view = View()) view->setFocus(Qt::OtherFocusReason);
}

void TQtPageEngine::SetZoom(std::int32_t aPercent) {
  // The engine's zoom runs from 25 to 500 %.
  if (QWebEngineView* view = View()) view->setZoomFactor(std::clamp(aPercent / 100.0, 0.25, 5.0));
}

bool TQtPageEngine::Snapshot(std::int32_t aWidth, std::int32_t aHeight, std::uint32_t* aPixels) const {
  QWebEngineView* view = View();
  if (view == nullptr || aWidth <= 0 || aHeight <= 0) return false;
  const QImage picture = view->grab()
                             .toImage()
                             .scaled(aWidth, aHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .convertToFormat(QImage::Format_ARGB32);
  // A view with no size yet (its host window not laid out, or minimised) has no picture.
  if (picture.isNull() || picture.size() != QSize(aWidth, aHeight)) return false;
  for (int row = 0; row < aHeight; ++row)
    std::memcpy(aPixels + static_cast<std::size_t>(row) * static_cast<std::size_t>(aWidth), picture.constScanLine(row),
                static_cast<std::size_t>(aWidth) * sizeof(std::uint32_t));
  return true;
}

void TQtPageEngine::RunScript(const QString& aScript, std::function<void(const QJsonValue&)> aDone) {
  QWebEngineView* view = View();
  if (view == nullptr) {
    aDone(QJsonValue());
    return;
  }
  view->page()->runJavaScript(aScript, QWebEngineScript::ApplicationWorld,
                              [alive = Alive(), done = std::move(aDone)](const QVariant& aResult) {
                                if (!alive.expired()) done(QJsonValue::fromVariant(aResult));
                              });
}

void TQtPageEngine::Adopt(const std::shared_ptr<IHeldPage>& aPage, const QString& aUrl) {
  auto held = std::dynamic_pointer_cast<THeldQtPage>(aPage);
  if (!held || View() == nullptr) return;
  // The wait ends with the engine: what it hands over finds the engine still there.
  fHeldPage.Wait(held, [this, aUrl](std::unique_ptr<qtengine::TQtBrowserPage> aTaken) {
    TakeAdopted(std::move(aTaken), aUrl);
  });
}

void TQtPageEngine::TakeAdopted(std::unique_ptr<qtengine::TQtBrowserPage> aPage, const QString& aUrl) {
  if (View() == nullptr) {
    // It may come inside its own end-of-load signal: it goes from the loop.
    if (aPage) aPage.release()->deleteLater();
    return;
  }
  QObject::disconnect(&fWindow->Page(), nullptr, &fWindow->View(), nullptr);
  fWindow->AdoptPage(std::move(aPage));
  Connect(fWindow->Page());
  // The settings are the page's own: the adopted one runs with the control's.
  Apply(fSettings);
  ConnectDownloads(*fWindow->Page().profile());
  fAdoptedLoad.Start(fWindow->View(), QUrl(aUrl));
}

}  // namespace webbrowser::runtime
