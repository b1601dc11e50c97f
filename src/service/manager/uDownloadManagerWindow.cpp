// The hidden window through which threads reach the main thread, and the small
// operations that reach the owner.
#include <QDir>
#include <QFileInfo>

#include "foundation/uMessageBoxes.h"
#include "foundation/uShell.h"
#include "i18n/uTranslations.h"
#include "platform/win/Messages.h"
#include "platform/win/PlatformLog.h"
#include "resources/downloads/uExecutableDownloads.h"
#include "service/manager/uDownloadManager.h"
#include "service/manager/uServiceLog.h"

namespace {
// Translation slots of the question before a download is opened.
constexpr int kOpenFileSlot = 1178;
constexpr int kContinueQuestionSlot = 7;
}  // namespace

win::HWND TDownloadManager::DMWindowHandle() const { return FWindowHandle.load(); }

void TDownloadManager::SendDMMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) {
  const win::HWND Window = FWindowHandle.load();
  if (Window != 0) win::PostMessage(Window, aMsg, aWParam, aLParam);
}

win::HWND TDownloadManager::OwnerHandle() const {
  if (FOwner != nullptr) {
    const win::HWND Handle = FOwner->Handle();
    if (Handle != 0) return Handle;
  }
  return FWindowHandle.load();
}

bool TDownloadManager::PostOwnerMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) {
  const win::HWND Handle = OwnerHandle();
  return Handle != 0 && win::PostMessage(Handle, aMsg, aWParam, aLParam);
}

void TDownloadManager::ForwardToOwner(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) {
  // Without an owner's window the message would come straight back here and go
  // round for ever.
  if (OwnerHandle() == FWindowHandle.load()) return;
  PostOwnerMessage(aMsg, aWParam, aLParam);
}

win::HWND TDownloadManager::ActiveFormHandle() const {
  return FOwner != nullptr ? FOwner->ActiveFormHandle() : 0;
}

void TDownloadManager::StartDownload(const QString& aURL) {
  if (FOwner != nullptr) FOwner->StartDownload(aURL);
}

void TDownloadManager::SendShowDownloadForm() { SendDMMessage(DM_SHOW_DOWNLOADS_MSG, 0, 0); }

void TDownloadManager::OpenDownloadedItem(int aItemID) {
  const QString Path = DownloaderList_GetItemPath(aItemID);
  // The request was kept for this alone.
  DownloaderList_DownloadEnded(static_cast<quint16>(aItemID), DOWNLOAD_ROW_UNLISTED);
  if (Path.isEmpty() || !QFileInfo(Path).isFile()) return;
  // A finished download is opened only when the user says so, and a program or
  // script never: its type and name came from the server.
  if (IsExecutableDownload(Path)) return;
  const QString Question = QDir::toNativeSeparators(Path) + QStringLiteral("\r\n\r\n") +
                           GlobalTranslations().GetItem(kContinueQuestionSlot);
  if (!AskYesNo(FWindowHandle.load(), GlobalTranslations().GetItem(kOpenFileSlot), Question)) return;
  ShellOpenEx(FWindowHandle.load(), Path, QString());
}

void TDownloadManager::DoUpdatedFavIcons() {
  if (OnUpdatedFavIcons) OnUpdatedFavIcons(this);
}

void TDownloadManager::DoRefreshDockedBookmarks() {
  if (OnRefreshDockedBookmarks) OnRefreshDockedBookmarks(this);
}

void TDownloadManager::DoRefreshSpeedDial() {
  if (OnRefreshSpeedDial) OnRefreshSpeedDial(this);
}

win::LRESULT TDownloadManager::WindowProc(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) {
  try {
    switch (aMsg) {
      case DM_STARTUP_DONE_MSG:
        FinishStartup();
        break;
      case DM_SHOW_DOWNLOADS_MSG:
        ShowDownloadDlg();
        break;
      case DM_OPEN_DOWNLOAD_MSG:
        OpenDownloadedItem(static_cast<int>(aWParam));
        break;
      case DM_SHOW_ANNOUNCEMENTS_MSG:
        ShowPendingAnnouncements();
        break;
      case DM_FAVICONS_UPDATED_MSG:
        if (aWParam != 0) DoUpdatedFavIcons();
        break;
      case DM_DOWNLOAD_COUNT_MSG:
        UpdateFileDownloaderItemCount(static_cast<int>(aLParam));
        break;
      case DM_FREE_ANNOUNCER_MSG:
        FreeAnnouncerForm(static_cast<int>(aWParam));
        break;
      case DM_REFRESH_DOCKED_BOOKMARKS_MSG:
        if (aWParam != 0) DoRefreshDockedBookmarks();
        break;
      case DM_REFRESH_SPEED_DIAL_MSG:
        if (aWParam != 0) {
          ReloadSpeedDialList();
          DoRefreshSpeedDial();
        }
        break;
      case DM_REFRESH_PROTOCOLS_MSG:
        // A failed post leaves the rules as they were; the next save asks again.
        (void)RefreshProtocolList();
        break;
      case DM_LOAD_PROTOCOLS_MSG:
        (void)LoadProtocolList();
        break;
      case SETTINGSDB_ADBLOCK_HOSTS_ADDED_MSG:
        PostThreadMsg(ThreadID(TManagedThread::SettingsDB), SETTINGSDB_LOAD_ADBLOCK_HOSTS_MSG, 0, 0);
        break;
      case DM_REMOVE_SUGGESTION_MSG:
        Suggestions_RemoveResource(static_cast<int>(aWParam));
        break;
      case DB_UPGRADING_MSG:
      case DB_CREATING_MSG:
        ForwardToOwner(aMsg, 0, 0);
        break;
      case DM_FLASH_WINDOW_MSG:
        ForwardToOwner(aMsg, aWParam, aLParam);
        break;
      case DM_REMOVE_EXTERNALIP_MSG:
        ExternalIP_RemoveResource(static_cast<int>(aWParam));
        break;
      default:
        // A message window has no default behaviour of its own.
        return 0;
    }
  } catch (...) {
    // The window procedure's boundary: a failing handler leaves the window working.
    qCWarning(lcService).noquote() << QStringLiteral("the service window's message 0x%1 failed:")
                                          .arg(aMsg, 4, 16, QLatin1Char('0'))
                                   << CurrentExceptionText();
  }
  return 0;
}
