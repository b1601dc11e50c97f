// What the main module does with each message its window receives: the
// start-up handshake, the windows' notices, the broadcasts and the wait for the
// Chromium runtime's processes while closing. Every handler catches its own
// failures, so a failing handler leaves the module running.
#include <QCoreApplication>
#include <QFileInfo>
#include <exception>
#include <utility>

#include "app/uAppLog.h"
#include "app/uBrowserEngineLinks.h"
#include "app/uGuardedSteps.h"
#include "app/uLoaderForm.h"
#include "app/uMainDataModule.h"
#include "app/uModuleCollaborators.h"
#include "app/uTabbedForm.h"
#include "editors/ui/uSpellCheckerDictSelectorFrm.h"
#include "foundation/uEventThread.h"
#include "foundation/uStartUpSettings.h"
#include "i18n/uTranslations.h"
#include "platform/win/DamagedFiles.h"
#include "service/manager/uDownloadManager.h"
#include "service/manager/uManagerMessages.h"
#include "service/manager/uStartUpFailure.h"

namespace {

constexpr TGuardedSteps Guarded{"main module"};
constexpr int kSlotUpgradingDatabase = 1388;
constexpr int kSlotCreatingDatabase = 1662;
// The wait for the Chromium runtime's child processes while closing: a first
// pause (short when the session ends), then checks every 100 ms, ten at most.
constexpr std::uint32_t kFirstProcessCheckMs = 1000;
constexpr std::uint32_t kSessionEndProcessCheckMs = 100;
constexpr std::uint32_t kProcessCheckMs = 100;
constexpr unsigned kMaxProcessChecks = 10;
// The runtime's own processes that stay to the end.
constexpr int kRuntimeOwnProcesses = 2;

unsigned Low32(std::uintptr_t aValue) { return static_cast<unsigned>(aValue & 0xFFFFFFFFu); }

}  // namespace

void TMainDataModule::WndProc(TMessage& aMessage) {
  try {
    switch (aMessage.Msg) {
      case DM_INIT_PROGRESS_MSG:
        InitProgress(Low32(aMessage.WParam));
        return;
      case DM_INIT_FAILED_MSG:
        InitFailed(Low32(aMessage.WParam));
        return;
      case DM_READY_MSG:
        DMReady();
        return;
      case DB_UPGRADING_MSG:
        ShowLoaderMessage(GlobalTranslations().GetItem(kSlotUpgradingDatabase));
        return;
      case DB_CREATING_MSG:
        ShowLoaderMessage(GlobalTranslations().GetItem(kSlotCreatingDatabase));
        return;
      case DM_FLASH_WINDOW_MSG:
        FlashActiveForm(aMessage.LParam != 0);
        return;
      case DM_RESUME_DOWNLOADS_MSG:
        FForms.ForEachTabbedForm([](TTabbedForm& aForm) { aForm.ResumeDownloads(); });
        return;
      case MDM_POPUP_DESTROYED:
      case MDM_TABBED_FORM_DESTROYED:
      case DM_DOWNLOADS_CLOSED_MSG:
        CloseIfIdle();
        return;
      case MDM_DESTROY_FORM:
        DestroyFormByID(static_cast<int>(Low32(static_cast<std::uintptr_t>(aMessage.LParam))));
        return;
      case MDM_RESTART_APPLICATION:
        RestartApplication();
        return;
      case MDM_OPEN_PARAMETERS:
        OpenParameters();
        return;
      case MDM_SHOW_DICT_SELECTOR: {
        // The chosen languages reach every browser through the configuration.
        TSpellCheckerDictSelectorLauncher Launcher;
        if (Launcher.Execute(ActiveForm())) UpdateAllCfg();
        return;
      }
      case MDM_REFRESH_WEB_BOOKMARKS:
        RefreshWebBookmarkExplorers();
        return;
      case MDM_REFRESH_SPEED_DIAL:
        RefreshSpeedDials();
        return;
      case MDM_REFRESH_MP_BOOKMARKS:
        FForms.ForEachTabbedForm([](TTabbedForm& aForm) { aForm.RequestMPBookmarksExplorerRefresh(); });
        return;
      case MDM_UI_LANGUAGE_LOADED:
        UILanguageLoaded(Low32(aMessage.WParam) != 0);
        return;
      case MDM_BKG_BROWSER_DESTROYED:
        BkgBrowserDestroyed();
        return;
      case EVENT_THREAD_PULSE_MSG:
        ProcessCheckPulse();
        return;
      case MDM_CREATE_BKG_CEF_BROWSER:
        CreateRuntimeBrowser(FCEFWebBrowser.get(), FCEFBrowserTimerCnt, aMessage.Msg, DM_STATUS_CEF_BROWSER_READY);
        return;
      case MDM_CEF_BROWSER_CREATED:
        // The browser loads its blank page once these are written.
        if (FDownloadManager && FServices.Engines && FCEFWebBrowser)
          Guarded("the hidden browser's settings",
                  [this] { FServices.Engines->CopyChromiumConfig(*FDownloadManager, *FCEFWebBrowser, true); });
        return;
      case MDM_CREATE_BKG_WV2_BROWSER:
        CreateRuntimeBrowser(FWV2WebBrowser.get(), FWV2BrowserTimerCnt, aMessage.Msg, DM_STATUS_WV2_BROWSER_READY);
        return;
      case MDM_CREATE_BKG_WV2PM_BROWSER:
        CreateRuntimeBrowser(FWV2WebBrowserPM.get(), FWV2PMBrowserTimerCnt, aMessage.Msg,
                             DM_STATUS_WV2_PRIVATE_BROWSER_READY);
        return;
      case MDM_SHOW_EXTERNAL_IP:
        ShowExternalIP();
        return;
      case MDM_ADD_URL_REQUEST:
        NextURLRequest();
        return;
      case MDM_COOKIE_JOBS:
        CookieJobs();
        return;
      case MDM_TOR_EVENTS:
        if (FTorControl) FTorControl->RunQueuedEvents();
        return;
      case MDM_FLASH_DOWNLOAD_FORM:
        if (FDownloadManager && FDownloadManager->DownloadFormIsShowing() &&
            !FDownloadManager->DownloadFormIsForeground())
          FDownloadManager->FlashDownloadForm();
        return;
      case MDM_SHOW_WV2_POPUP:
        ShowWV2Popup(static_cast<int>(aMessage.WParam));
        return;
      case CEF_DESTROY_CONTAINER:
        DestroyCEFContainer();
        return;
      case MOUSEHOOK_CTRL_WHEEL:
        MouseHookCtrlWheel(aMessage, false);
        return;
      case MOUSEHOOK_CTRL_SHIFT_WHEEL:
        MouseHookCtrlWheel(aMessage, true);
        return;
      case MOUSEHOOK_WHEEL:
        MouseHookWheel(aMessage);
        return;
      case win::CM_STYLECHANGED:
        TWinControlEx::WndProc(aMessage);
        if (FMainMenuManager) FMainMenuManager->ThemeChangeNotification();
        return;
      default:
        break;
    }
  } catch (const std::exception& E) {
    qCWarning(lcApp, "main module: message %u failed: %s", aMessage.Msg, E.what());
    return;
  }
  TWinControlEx::WndProc(aMessage);
}

void TMainDataModule::InitProgress(unsigned aMask) {
  if (FLoaderForm != nullptr) FLoaderForm->UpdateProgressBar(aMask);
}

void TMainDataModule::InitFailed(unsigned aBit) {
  const TStartUpFailureMessage Failure = StartUpFailureMessage(aBit);
  // A hidden browser that failed makes the close skip its questions and jobs.
  if (Failure.ForceClose) FForcedClose = true;
  // A database that cannot be opened would stop every later start too: the user may
  // put it aside (never deleted, it may hold all there is) and start with a new one.
  if (!Failure.DatabasePath.isEmpty() && QFileInfo(Failure.DatabasePath).isFile()) {
    if (AskModuleQuestion(Failure.Title,
                          Failure.Text + QStringLiteral("\n\n") + MoveDatabaseAsideQuestion(Failure.DatabasePath))) {
      QString KeptAs;
      if (win::MoveDamagedFileAside(Failure.DatabasePath, KeptAs)) {
        qCWarning(lcApp).noquote() << Failure.DatabasePath << "moved aside as" << KeptAs;
        SetMustRestart(true);
      } else {
        ShowModuleError(Failure.Title, Failure.Text);
      }
    }
  } else {
    ShowModuleError(Failure.Title, Failure.Text);
  }
  FClosingTrayBarIcon = true;
  CloseMainApplicationForm();
}

void TMainDataModule::DMReady() {
  // A missing dictionary is fetched in the background; a failure only means the
  // next start asks again.
  if (FDownloadManager) FDownloadManager->CheckInstalledDictionaries();
  (void)CreateCEFPopup(true);
  FStartUpWindowShown = CreateTabbedForm(kStartUpPages);
  FStartUpDone = true;
  if (!FStartUpWindowShown) {
    // Without its window the program would run on unseen: it ends, and says so.
    qCCritical(lcApp, "start-up: the tabbed window could not be made");
    FClosingTrayBarIcon = true;
    CloseMainApplicationForm();
  }
  CloseLoaderForm();
  OpenPendingHandOvers();
}

void TMainDataModule::UILanguageLoaded(bool aLoaded) {
  if (!aLoaded) return;
  UpdateTranslation();
  if (FDownloadManager) FDownloadManager->SetUILangID(GlobalTranslations().LangID());
}

void TMainDataModule::RestartApplication() {
  SetMustRestart(true);
  if (CloseQuery(true)) CloseMainApplicationForm();
}

void TMainDataModule::ShowExternalIP() {
  QString Text;
  int PageID = 0;
  TTabbedForm* Form = nullptr;
  if (GetURLRequestResult(Text, PageID) && FForms.GetForegroundTabbedForm(Form)) Form->ShowExternalIPInfo(Text, PageID);
  NextURLRequest();
}

void TMainDataModule::NextURLRequest() {
  const TCSGuard Guard(FURLRequestCS.get());
  if (!Guard || FPendingRequest.isEmpty()) return;
  if (FURLRequestStatus == 0 && FURLReqClient && !RuntimeNetworkClosed()) {
    FURLRequestStatus = 1;
    FURLReqClient->AddURLRequest();
  } else if (FURLRequestStatus == 2) {
    FURLRequestStatus = 3;
    if (FURLRequest) FURLRequest->Cancel();
  }
}

void TMainDataModule::BkgBrowserDestroyed() {
  const TCSGuard Guard(FBrowserStatusCS.get());
  if (!Guard || !FBrowserTimer) return;
  FBrowserStatus = TBkgBrowserStatus::bsDestroyed;
  FBrowserTimer->SetInterval(FEndingSession ? kSessionEndProcessCheckMs : kFirstProcessCheckMs);
  FBrowserTimer->StartPulse();
}

void TMainDataModule::ProcessCheckPulse() {
  const int Processes = FServices.Engines ? FServices.Engines->ChromiumChildProcessCount() : 0;
  if (FProcessCheckCount >= kMaxProcessChecks || Processes <= kRuntimeOwnProcesses) {
    FClosingTrayBarIcon = true;
    CloseMainApplicationForm();
    return;
  }
  ++FProcessCheckCount;
  if (FBrowserTimer) {
    FBrowserTimer->SetInterval(kProcessCheckMs);
    FBrowserTimer->StartPulse();
  }
}

void TMainDataModule::DestroyCEFContainer() {
  if (FCEFWebBrowser) FCEFWebBrowser->DestroyContainer();
}

// --- The parameters and the hand-over

void TMainDataModule::CopyParameters() {
  const QStringList Arguments = QCoreApplication::instance() != nullptr ? QCoreApplication::arguments() : QStringList();
  FParameters.AppendProcessParameters(Arguments.mid(1));
}

std::optional<QString> HandOverText(const win::COPYDATASTRUCT& aData) {
  if (aData.dwData != TMainDataModule::kHandOverMarker) return std::nullopt;
  if (aData.lpData == nullptr || aData.cbData == 0) return QStringLiteral("/w");
  return QString(static_cast<const QChar*>(aData.lpData), static_cast<qsizetype>(aData.cbData / 2));
}

bool TMainDataModule::HandleWMCopyData(TMessage& aMessage) {
  const auto* Data = reinterpret_cast<const win::COPYDATASTRUCT*>(aMessage.LParam);
  if (Data == nullptr) return false;
  const std::optional<QString> Text = HandOverText(*Data);
  if (!Text) return false;
  // Once closing has begun a hand-over has nowhere to go.
  if (BrowserStatus() >= TBkgBrowserStatus::bsClosingTabs) return false;
  qCDebug(lcHandOver, "taken%s: %s", FStartUpDone ? "" : " and kept until the start-up is done",
          qUtf8Printable(QString(*Text).replace(QChar(0x000D), QLatin1String("\\r"))));
  if (!FStartUpDone) {
    // Kept until the program is ready, then opened (not dropped).
    FPendingHandOvers << *Text;
  } else {
    CopyParameters(*Text);
    SendCompMessage(MDM_OPEN_PARAMETERS, 0, 0);
  }
  aMessage.Result = 1;
  return true;
}

void TMainDataModule::OpenParameters() {
  qCDebug(lcHandOver, "opening %d parameter(s)", FParameters.ParameterCount());
  TTabbedForm* Last = nullptr;
  if (ReadSettingBool(QStringLiteral("CEFOpenNewInstanceInTab"), true) && FForms.GetLastTabbedForm(Last))
    Last->AddParametersAndPage();
  else
    CreateTabbedForm(kParameterPages);
}

void TMainDataModule::OpenPendingHandOvers() {
  const QStringList Pending = std::exchange(FPendingHandOvers, {});
  for (const QString& Text : Pending) {
    // One at a time: each list is read before the next replaces it.
    CopyParameters(Text);
    OpenParameters();
  }
}
