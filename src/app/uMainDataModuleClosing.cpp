// The main module's side of closing: the close query with its question, the
// watchdog, hiding the windows and the tray icon, the hidden browsers' cookie
// jobs that run one step per MDM_COOKIE_JOBS, and the close of the hidden
// Chromium browser. The browsers' events that move the jobs on are in
// uMainDataModuleBkgBrowsers.cpp, the wait for the runtime's child processes
// in uMainDataModuleMessages.cpp.
//
// Lock order: FBrowserStatusCS before the registry's FFormListCS.
#include <exception>

#include "app/uAppLog.h"
#include "app/uBrowserEngineLinks.h"
#include "app/uExitConfirmation.h"
#include "app/uGuardedSteps.h"
#include "app/uMainDataModule.h"
#include "app/uPopupFormLinks.h"
#include "app/uTabbedForm.h"
#include "foundation/uEventThread.h"
#include "platform/vcl/Application.h"
#include "platform/win/Messages.h"
#include "service/manager/uDownloadManager.h"
#include "ui/dialogs/uResourcelessChildForm.h"

namespace {

constexpr std::uint32_t kCloseWatchdogMs = 6000;

constexpr TGuardedSteps Guarded{"main module"};

}  // namespace

bool TMainDataModule::CloseQuery(bool aMustClose) {
  if (FForcedClose) return true;
  // The start-up stopped at the library test.
  if (!FBrowserStatusCS) return true;
  bool Result = false;
  bool StartJobs = false;
  bool StartWatchdog = false;
  {
    const TCSGuard Guard(FBrowserStatusCS.get());
    if (!Guard) return false;
    try {
      switch (FBrowserStatus) {
        case TBkgBrowserStatus::bsUninitialized:
          Result = true;
          break;
        case TBkgBrowserStatus::bsInitialized:
        case TBkgBrowserStatus::bsLoaded:
          if (!aMustClose && (FForms.GetVisibleTabCount() > 1 || FForms.GetActivePopupCount() > 0 ||
                              GetHasActiveDownloads())) {
            if (!ConfirmExit()) return false;
            aMustClose = true;
          }
          FBrowserStatus = TBkgBrowserStatus::bsClosingTabs;
          // Every window agreed: the jobs start now; windows that close their
          // tabs first answer no, and the jobs start when the last has gone.
          StartJobs = CloseAllTabbedForms(aMustClose);
          // A close that must happen (the session's end, an exit the user
          // confirmed) closes the popups too, and is watched from here on: a
          // window that does not go would otherwise keep the program waiting.
          if (aMustClose) CloseShownPopups();
          StartWatchdog = aMustClose;
          break;
        case TBkgBrowserStatus::bsClosingTabs:
          StartJobs = FForms.GetVisibleTabCount() == 0 && FForms.GetActivePopupCount() == 0;
          break;
        case TBkgBrowserStatus::bsDestroyed:
          if (FDownloadManager) FDownloadManager->SaveConfiguration();
          SetAllClosingTabs();
          ShutdownTor();
          DestroyDownloadForm();
          HideTrayIconAndForms();
          Result = true;
          break;
        default:
          // The cookie jobs and the hidden browser's close are running.
          break;
      }
    } catch (const std::exception& E) {
      qCWarning(lcApp, "main module: the close query failed: %s", E.what());
    }
  }
  // From here the watchdog may end the program whatever the hidden browsers do:
  // every window has agreed, or the close must happen anyway (a new window the
  // user opens meanwhile still gives it up: ResetBrowserStatus).
  if (StartJobs || StartWatchdog) CreateCloseTimer();
  if (StartJobs) {
    HideTrayIcon();
    SendCompMessage(MDM_COOKIE_JOBS, 0, 0);
  }
  return Result;
}

bool TMainDataModule::ConfirmExit() {
  if (!FDownloadManager || !FDownloadManager->AskCloseSeveralTabs()) return true;
  TExitConfirmationViewer Viewer;
  return Viewer.Execute(ActiveForm());
}

bool TMainDataModule::GetHasActiveDownloads() const {
  if (!FDownloadManager) return false;
  return FDownloadManager->DownloaderList_HasPending() || FDownloadManager->HasActiveDownloads() ||
         GetIEActiveFileDownloads() > 0;
}

int TMainDataModule::GetIEActiveFileDownloads() const {
  int Count = 0;
  FForms.ForEachTabbedForm([&](TTabbedForm& aForm) { Count += aForm.IE_ActiveFileDownloads(); });
  FForms.ForEachPopup([&](IPopupBrowserForm& aPopup) {
    if (auto* Legacy = dynamic_cast<IIEPopupBrowserForm*>(&aPopup)) Count += Legacy->ActiveFileDownloads();
  });
  return Count;
}

bool TMainDataModule::GetDownloadFormShowing() const {
  return FDownloadManager && FDownloadManager->DownloadFormIsShowing();
}

bool TMainDataModule::GetKeepTrayBarIconRunning() const {
  return FDownloadManager && FDownloadManager->KeepTrayBarIconRunning();
}

bool TMainDataModule::CloseAllTabbedForms(bool aMustClose) {
  bool Result = true;
  bool Stop = false;
  FForms.ForEachTabbedForm([&](TTabbedForm& aForm) {
    if (Stop) return;
    Result = aForm.BrowserCloseQuery(aMustClose);
    if (!Result && !aMustClose) Stop = true;
  });
  return Result;
}

void TMainDataModule::SetAllClosingTabs() {
  FForms.ForEachTabbedForm([](TTabbedForm& aForm) {
    if (!aForm.HandleAllocated()) return;
    aForm.SetClosingTabs(true);
    aForm.FinalizeDragAndDrop();
  });
}

void TMainDataModule::CreateCloseTimer() {
  if (FCloseTimer) return;
  FCloseTimer = std::make_unique<TEventThread>(EVENT_THREAD_TASK_PULSE);
  FCloseTimer->SetPriority(win::TThreadPriority::tpLower);
  FCloseTimer->SetInterval(kCloseWatchdogMs);
  FCloseTimer->SetOnTimerTick(
      [this](TEventThread*, std::uint32_t, std::uint32_t, std::uint32_t) { CloseWatchdogTick(); });
  FCloseTimerID = FCloseTimer->ThreadID();
  FCloseTimer->Start();
}

void TMainDataModule::DestroyCloseTimer() {
  if (!FCloseTimer) return;
  FCloseTimer->Terminate();
  FCloseTimer->StopTimer();
  win::PostThreadMessage(FCloseTimerID, win::WM_QUIT, 0, 0);
  FCloseTimer->WaitFor();
  FCloseTimer.reset();
}

void TMainDataModule::CloseWatchdogTick() {
  {
    const TCSGuard Guard(FBrowserStatusCS.get());
    if (Guard) FBrowserStatus = TBkgBrowserStatus::bsDestroyed;
  }
  FMustTerminateChildProcs.store(true);
  FClosingTrayBarIcon = true;
  CloseMainApplicationForm();
}

void TMainDataModule::HideAllForms() {
  FForms.ForEachPopup([&](IPopupBrowserForm& aPopup) {
    if (auto* Form = dynamic_cast<TResourcelessChildForm*>(&aPopup)) Form->HideForm();
  });
  FForms.ForEachTabbedForm([](TTabbedForm& aForm) { aForm.HideForm(); });
}

void TMainDataModule::CloseShownPopups() {
  FForms.ForEachPopup([](IPopupBrowserForm& aPopup) {
    auto* Form = dynamic_cast<TCustomForm*>(&aPopup);
    if (Form != nullptr && Form->Showing()) (void)win::PostMessage(Form->Handle(), win::WM_CLOSE, 0, 0);
  });
}

void TMainDataModule::HideTrayIcon() {
  if (FTrayIcon != nullptr) FTrayIcon->SetVisible(false);
}

void TMainDataModule::HideTrayIconAndForms() {
  HideTrayIcon();
  HideAllForms();
}

void TMainDataModule::DestroyDownloadForm() {
  if (FDownloadManager) Guarded("the downloads window", [this] { FDownloadManager->DestroyDownloadDlg(); });
}

bool TMainDataModule::CloseWebBrowser() {
  if (!FCEFWebBrowser || !FCEFWebBrowser->Initialized()) return false;
  FCEFWebBrowser->CloseBrowser(true);
  if (FDownloadManager && FDownloadManager->CEFWBChromeRuntime()) FCEFWebBrowser->DestroyContainer();
  return true;
}

bool TMainDataModule::BeginBkgBrowserClosing() {
  const TCSGuard Guard(FBrowserStatusCS.get());
  if (!Guard) return false;
  if (!CloseWebBrowser()) return false;
  FBrowserStatus = TBkgBrowserStatus::bsClosing;
  return true;
}

void TMainDataModule::FreeBkgCEFBrowser() {
  const TCSGuard Guard(FBrowserStatusCS.get());
  if (Guard && FCEFWebBrowser && FBrowserStatus == TBkgBrowserStatus::bsDestroyed) FCEFWebBrowser.reset();
}

void TMainDataModule::CookieJobs() {
  bool Again = false;
  {
    const TCSGuard Guard(FBrowserStatusCS.get());
    if (!Guard) return;
    switch (FBrowserStatus) {
      case TBkgBrowserStatus::bsInitialized:
      case TBkgBrowserStatus::bsLoaded:
      case TBkgBrowserStatus::bsClosingTabs: {
        FBrowserStatus = TBkgBrowserStatus::bsWV2PostProcessingEnded;
        Again = true;
        if (!FWV2WebBrowser || !FWV2WebBrowser->Initialized() || !FDownloadManager) break;
        const int Filter = FDownloadManager->WV2WBFilterCookies();
        if (Filter == 1) {
          FWV2WebBrowser->DeleteAllCookies();
        } else if (Filter == 2 && FWV2WebBrowser->GetCookies(QString())) {
          // The list comes back as WV2GetCookiesCompleted, which moves on.
          FBrowserStatus = TBkgBrowserStatus::bsWV2PostProcessing;
          Again = false;
        }
        break;
      }
      case TBkgBrowserStatus::bsWV2PostProcessingEnded:
        if (FWV2WebBrowserPM && FWV2WebBrowserPM->Initialized() && FWV2WebBrowserPM->IsInPrivateModeEnabled() &&
            FWV2WebBrowserPM->ClearDataForOrigin(QStringLiteral("*")))
          break;  // WV2PMClearDataForOriginCompleted moves on
        FBrowserStatus = TBkgBrowserStatus::bsWV2PMPostProcessingEnded;
        Again = true;
        break;
      case TBkgBrowserStatus::bsWV2PMPostProcessingEnded: {
        FBrowserStatus = TBkgBrowserStatus::bsCEFPostProcessing;
        if (!FDownloadManager || !FCEFWebBrowser || FDownloadManager->CEFWBDeleteCookies()) {
          (void)BeginBkgBrowserClosing();
          break;
        }
        // Each path ends in CEFCookiesFlushed, which closes the browser.
        switch (FDownloadManager->CEFWBFilterCookies()) {
          case 1:
            if (!DeleteAllCookies()) (void)FlushCookieStore(false);
            break;
          case 2:
            if (!FilterCookies()) (void)FlushCookieStore(false);
            break;
          default:
            (void)FlushCookieStore(false);
            break;
        }
        break;
      }
      default:
        break;
    }
  }
  if (Again) SendCompMessage(MDM_COOKIE_JOBS, 0, 0);
}
