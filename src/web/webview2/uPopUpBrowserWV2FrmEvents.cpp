// The WebView2 popup's browser events: each records what changed and raises a
// pending-task bit of the base; the request that made the window is completed once
// its browser exists; the page's own new windows follow the tab's decision; every
// address is classified as the tab classifies it; ad blocking and downloads are the
// tab's. Every handler but the resource filter returns at once while the window
// closes, and each catches at its boundary: the browser calls in from the runtime.
#include <exception>

#include "i18n/uTranslations.h"
#include "platform/win/Messages.h"
#include "service/manager/uHTTPWV2PanelCalls.h"
#include "service/manager/uManagerSettings.h"
#include "service/settings/uDMSettings.h"
#include "ui/dialogs/uMainDataModuleLink.h"
#include "ui/pages/uPageModuleLinks.h"
#include "web/common/uOutsideLaunch.h"
#include "web/common/uPopUpModuleLinks.h"
#include "web/webview2/uHTTPWV2NewWindowArgs.h"
#include "web/webview2/uHTTPWV2PanelLog.h"
#include "web/webview2/uPopUpBrowserWV2Frm.h"
#include "web/webview2/uHTTPWV2PanelTasks.h"
#include "web/webview2/uWV2AdBlocking.h"
#include "webview2/uWVBrowser.h"
#include "webview2/uWVCoreWebView2.h"
#include "webview2/uWVCoreWebView2Args.h"
#include "webview2/uWVCoreWebView2WindowFeatures.h"
#include "webview2/ui/uWVWindowParent.h"

namespace {

constexpr int kSlotPrivateMode = 1622;     // "Private mode"
constexpr int kSlotProcessFailure = 2034;  // "Browser process failure"
constexpr int kSlotProcessFailed = 2035;   // "One of the browser processes has failed."
constexpr TColor kInfoPanelColor = 0xFFFFFF;
constexpr TWVWebResourceContext kAllContexts{0};
// WebView2's user agent choice that keeps the runtime's own.
constexpr int kOwnUserAgent = 5;

bool SecureAddress(const QString& aURI) { return aURI.left(5).compare(QLatin1String("https"), Qt::CaseInsensitive) == 0; }

}  // namespace

void TPopUpBrowserWV2Frm::WireBrowserEvents() {
  TWVBrowser& B = *FWebBrowser;
  // Only the resource filter still runs while the window closes.
  const auto Guarded = [this](const char* aWhat, auto&& aBody) {
    if (ClosingBrowser()) return;
    try {
      aBody();
    } catch (const std::exception& E) {
      qCWarning(lcWebWebView2) << "popup:" << aWhat << "failed:" << E.what();
    }
  };
  B.OnAfterCreated = [this, Guarded](TWVBrowserBase&) { Guarded("the browser's creation", [&] { AfterCreated(); }); };
  // A browser that is never made ends its creation here: the request is answered all the same.
  B.OnInitializationError = [this, Guarded](TWVBrowserBase&, webview2::HRESULT, const wvstring& aMessage) {
    Guarded("the browser's creation", [&] {
      qCWarning(lcWebWebView2) << "the popup's browser was not made:" << aMessage;
      AfterCreated();
    });
  };
  B.OnNewWindowRequested = [this, Guarded](TWVBrowserBase&, webview2::ICoreWebView2*,
                                           webview2::ICoreWebView2NewWindowRequestedEventArgs* aArgs) {
    Guarded("a new window", [&] { NewWindowRequested(aArgs); });
  };
  B.OnNavigationStarting = [this, Guarded](TWVBrowserBase&, webview2::ICoreWebView2*,
                                           webview2::ICoreWebView2NavigationStartingEventArgs* aArgs) {
    Guarded("a navigation's start", [&] { NavigationStarting(aArgs); });
  };
  B.OnSourceChanged = [this, Guarded](TWVBrowserBase&, webview2::ICoreWebView2*,
                                      webview2::ICoreWebView2SourceChangedEventArgs*) {
    Guarded("a source change", [&] { SourceChanged(); });
  };
  B.OnNavigationCompleted = [this, Guarded](TWVBrowserBase&, webview2::ICoreWebView2*,
                                            webview2::ICoreWebView2NavigationCompletedEventArgs*) {
    Guarded("a navigation's end", [&] { PendingTaskStatus(); });
  };
  B.OnDocumentTitleChanged = [this, Guarded](TWVBrowserBase&) {
    Guarded("a title change", [&] { DocumentTitleChanged(); });
  };
  B.OnContainsFullScreenElementChanged = [this, Guarded](TWVBrowserBase&) {
    Guarded("full screen", [&] { FullScreenElementChanged(); });
  };
  B.OnWindowCloseRequested = [this, Guarded](TWVBrowserBase&) {
    Guarded("the page's close", [&] { (void)SendCompMessage(win::WM_CLOSE, 0, 0); });
  };
  B.OnProcessFailed = [this, Guarded](TWVBrowserBase&, webview2::ICoreWebView2*,
                                      webview2::ICoreWebView2ProcessFailedEventArgs*) {
    Guarded("a process failure", [&] { ProcessFailed(); });
  };
  B.OnFrameNavigationStarting = [this, Guarded](TWVBrowserBase&, webview2::ICoreWebView2*,
                                                webview2::ICoreWebView2NavigationStartingEventArgs* aArgs) {
    Guarded("a frame's navigation", [&] { FrameNavigationStarting(aArgs); });
  };
  B.OnWebResourceRequested = [this](TWVBrowserBase&, webview2::ICoreWebView2*,
                                    webview2::ICoreWebView2WebResourceRequestedEventArgs* aArgs) {
    try {
      WebResourceRequested(aArgs);
    } catch (const std::exception& E) {
      qCWarning(lcWebWebView2) << "popup: a resource request failed:" << E.what();
    }
  };
  B.OnDownloadStarting = [this, Guarded](TWVBrowserBase&, webview2::ICoreWebView2*,
                                         webview2::ICoreWebView2DownloadStartingEventArgs* aArgs) {
    Guarded("a download", [&] { DownloadStarting(aArgs); });
  };
}

// --- Creation

void TPopUpBrowserWV2Frm::AfterCreated() {
  if (FFeaturesPending) ApplyWindowFeatures();
  // The request that made this window shows in its browser; without one the runtime
  // is told the window is handled all the same, and opens nothing here.
  TCoreWebView2* View = InitializedBrowser() ? FWebBrowser->CoreWebView2() : nullptr;
  FNewWindow.Complete(View != nullptr ? View->BaseIntf() : nullptr);
  // The whole settings push, so a page here runs scripts only where the user allows them.
  ApplyBrowserConfig();
  if (TDMSettings* Settings = ManagerSettings(DownloadManager());
      Settings != nullptr && FWebBrowser && Settings->WV2WBUserAgentIdx() != kOwnUserAgent &&
      !Settings->WV2WBUserAgent().isEmpty())
    FWebBrowser->SetUserAgent(Settings->WV2WBUserAgent());
  if (FWebBrowser && !FWebBrowser->AddWebResourceRequestedFilter(QStringLiteral("*"), kAllContexts))
    qCWarning(lcWebWebView2) << "the runtime took no resource filter for the popup";
  if (FWebBrowserContainer != nullptr) FWebBrowserContainer->UpdateSize();
  SetInitializing(false);
}

// --- New windows

void TPopUpBrowserWV2Frm::NewWindowRequested(webview2::ICoreWebView2NewWindowRequestedEventArgs* aArgs) {
  if (aArgs == nullptr) return;
  auto Args = std::make_unique<TCoreWebView2NewWindowRequestedEventArgs>(aArgs);
  const TCoreWebView2WindowFeatures Features(Args->WindowFeatures().Get());
  const TWV2NewWindowTarget Target = WV2NewWindowTarget(PopUpBlocker(), Args->IsUserInitiated(), PopUpsAsTabs(),
                                                        Features.HasSize(), Features.HasPosition());
  if (Target == TWV2NewWindowTarget::Blocked) {
    Args->SetHandled(true);
    return;
  }
  const auto Link = std::make_shared<TWV2NewWindowArgsLink>(std::move(Args));
  IPopupModule* Module = PopupModule();
  if (Module == nullptr) return;
  const bool Received = Target == TWV2NewWindowTarget::Tab ? Module->RequestNewTab_Web_WV2(Link, false, PrivateMode())
                                                           : Module->RequestNewPopup_Web_WV2(Link, PrivateMode());
  // Not received: the wrapper goes with the link and the runtime answers by its default.
  if (!Received) qCDebug(lcWebWebView2) << "no window took the popup's new window";
}

// --- Navigations

void TPopUpBrowserWV2Frm::NavigationStarting(webview2::ICoreWebView2NavigationStartingEventArgs* aArgs) {
  if (Initializing() || aArgs == nullptr) return;
  TCoreWebView2NavigationStartingEventArgs Args(aArgs);
  const QString Address = Args.URI().trimmed();
  const bool ByUser = Args.IsUserInitiated();
  QString Path;
  const int Action = GetExternalProtocolAction(Address, Path);
  bool Allowed = Action == kWV2LoadLocal || Action == kWV2LoadInternal;
  if (Action == kWV2LoadChecked) {
    QStringList Hashes;
    const quint32 Kind = IsAllowedURI(Address, Hashes);
    Allowed = Kind != 1 && Kind != 2;
    SetBlockedURI(Allowed ? QString() : Address);
    if (!Allowed) (void)SendCompMessage(WV2_POPUP_BLOCKED_URI, static_cast<win::WPARAM>(Kind), 0);
  } else if (!Allowed && ByUser) {
    // Only what the user started leaves the window, and another program is asked first.
    if (Action == kWV2OpenTabbedForm) {
      if (auto* Module = dynamic_cast<IPageModule*>(MainDataModule()))
        (void)Module->RequestNewTabbedForm_URL(Address, PrivateMode());
    } else if (Action == kWV2DefaultApp || Action == kWV2RuleProgram) {
      (void)LaunchOutside(Action, Address, Path, Handle());
    }
  }
  if (!Allowed) {
    Args.SetCancel(true);
    return;
  }
  SetPendingURI(QString());
  PendingTaskLock(SecureAddress(Address) ? 6 : 0);
}

void TPopUpBrowserWV2Frm::ShowBlockedURI(quint32 aKind) {
  StopNavigation();
  SetPendingURI(QString());
  UpdateCursor();
  ShowWarning(BlockedURI(), aKind);
}

void TPopUpBrowserWV2Frm::SourceChanged() {
  if (!FWebBrowser) return;
  const QString Source = FWebBrowser->Source();
  if (Source == CurrentURI()) return;
  SetCurrentURI(Source);
  PendingTaskURI();
  PendingTaskSecure(SecureAddress(Source));
}

void TPopUpBrowserWV2Frm::DocumentTitleChanged() {
  if (!FWebBrowser) return;
  QString Title = FWebBrowser->DocumentTitle();
  if (PrivateMode()) Title += QStringLiteral(" - ") + Tr(kSlotPrivateMode);
  SetCurrentTitle(Title);
  PendingTaskTitle();
}

void TPopUpBrowserWV2Frm::FullScreenElementChanged() {
  if (!FWebBrowser) return;
  const bool PageFull = FWebBrowser->ContainsFullScreenElement();
  if (PageFull && !IsFullScreen())
    SendBrowserSwitchToFullScreen(1);
  else if (!PageFull && IsFullScreen())
    SendBrowserSwitchToFullScreen(2);
}

void TPopUpBrowserWV2Frm::ProcessFailed() {
  TDMSettings* Settings = ManagerSettings(DownloadManager());
  if (Settings == nullptr) return;
  switch (Settings->WV2WBProcessFailedAction()) {
    case TBrowserErrorAction::beShowWarning:
      if (!Initializing()) SetPendingURI(QString());
      PendingTaskErrorMsg(Tr(kSlotProcessFailure), Tr(kSlotProcessFailed), CurrentURI());
      break;
    case TBrowserErrorAction::beRefresh:
      PendingTaskInfoPanel(Tr(kSlotProcessFailure), Tr(kSlotProcessFailed), kInfoPanelColor);
      RequestForcedRefresh();
      break;
    case TBrowserErrorAction::beIgnore: break;
  }
}

// --- Ad blocking and downloads, as the tab's

void TPopUpBrowserWV2Frm::FrameNavigationStarting(webview2::ICoreWebView2NavigationStartingEventArgs* aArgs) {
  WV2BlockFrameNavigation(FCalls.get(), ManagerSettings(DownloadManager()), aArgs);
}

void TPopUpBrowserWV2Frm::WebResourceRequested(webview2::ICoreWebView2WebResourceRequestedEventArgs* aArgs) {
  WV2BlockResource(FCalls.get(), ManagerSettings(DownloadManager()), FWebBrowser.get(), aArgs);
}

void TPopUpBrowserWV2Frm::DownloadStarting(webview2::ICoreWebView2DownloadStartingEventArgs* aArgs) {
  TDMSettings* Settings = ManagerSettings(DownloadManager());
  if (!FCalls || Settings == nullptr) return;
  if (!FDownload.Start(aArgs, *FCalls, *Settings,
                       [this] { return SendCompMessage(WV2_POPUP_DOWNLOAD_ASK_PATH, 0, 0); }))
    return;
  SetPendingURI(QString());
  PendingTaskStatus();
}

void TPopUpBrowserWV2Frm::AskDownloadPath() {
  if (ClosingBrowser()) return;
  FDownload.AskPath(ManagerSettings(DownloadManager()), Handle(), [this](const QString& aCaption, const QString& aText) {
    return ShowQuestionMsg(aCaption, aText);
  });
}

// --- The pending tasks

void TPopUpBrowserWV2Frm::HandlePendingTasks() {
  if (EndingSession()) return;
  UpdateStatus();
  (void)UpdateURILabel(CurrentURI());
  // Taken under the pending-task mutex; the work below runs outside it.
  const TPendingTasks Tasks = TakePendingTasks();
  UpdateCursor();
  UpdateCaption();
  if ((Tasks.Mask & PENDINGTASK_ERRORMSG) != 0) ShowErrorMsg(Tasks.ErrorTitle, Tasks.ErrorMsg);
  if ((Tasks.Mask & PENDINGTASK_LOCK) != 0) {
    SetShowLock(Tasks.SecureLockIcon > 0);
    UpdateLockIcon();
  }
  if ((Tasks.Mask & PENDINGTASK_INFOPANEL) != 0) ShowInfoPanel(Tasks.InfoTitle, Tasks.InfoMessage, Tasks.InfoColor);
}
