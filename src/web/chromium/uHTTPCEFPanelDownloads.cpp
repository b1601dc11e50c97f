// Downloads between the runtime and the program: a plain download goes to the
// program's download list; one the runtime performs itself (blob and filesystem
// addresses) waits with its callback until the main thread picked its file. A
// second one arriving while one waits queues behind it; a cancelled save dialog
// or a refused replacement ends the waiting one, so none stays unanswered.
#include <QFileInfo>

#include "chromium/component/ui/uCEFChromium.h"
#include "chromium/wrappers/uCEFDownloadCallbacks.h"
#include "foundation/uURI.h"
#include "resources/downloads/uDownloaderListItem.h"
#include "service/manager/uDownloadListCalls.h"
#include "service/manager/uHTTPCEFPanelCalls.h"
#include "service/manager/uManagerSettings.h"
#include "ui/pages/uBrowserTabPage.h"
#include "web/chromium/uCEFConfigLog.h"
#include "web/chromium/uCEFFileChoosers.h"
#include "web/chromium/uCEFPageHelpers.h"
#include "web/chromium/uHTTPCEFPanel.h"

namespace {

// The download list's item type of a plain download started in a Chromium tab.
constexpr int kPlainDownloadType = 1;

}  // namespace

// --- Runtime threads --------------------------------------------------------------------------------

void THTTPCEFPanel::StoreDownloadRequest(const QString& aURL, const QString& aSuggestedName,
                                         const TRefPtr<ICefBeforeDownloadCallback>& aCallback, quint32 aID) {
  TCEFDownloadRecord::TStored Stored = TCEFDownloadRecord::TStored::Queued;
  {
    TPanelMutexLock Lock(FBrowserInfoMutex);
    if (!Lock) return;
    Stored = FDownloads.Store(aURL, aSuggestedName, aCallback, aID);
  }
  if (Stored != TCEFDownloadRecord::TStored::Queued)
    (void)PostToSelf(Stored == TCEFDownloadRecord::TStored::Runtime ? CEF_SAVE_DOWNLOAD : CEF_DOWNLOAD_URL);
}

bool THTTPCEFPanel::IsPendingDownloadURL(const QString& aURL) {
  TPanelMutexLock Lock(FBrowserInfoMutex);
  return Lock && FDownloads.IsPendingPlain(aURL);
}

// --- Main thread ------------------------------------------------------------------------------------

bool THTTPCEFPanel::GetDownloadInfo(QString& aURL, QString& aSuggestedName) {
  TPanelMutexLock Lock(FBrowserInfoMutex);
  return Lock && FDownloads.Plain(aURL, aSuggestedName);
}

bool THTTPCEFPanel::GetBlobDownloadInfo(QString& aURL, QString& aSuggestedName, quint32& aID) {
  TPanelMutexLock Lock(FBrowserInfoMutex);
  return Lock && FDownloads.Runtime(aURL, aSuggestedName, aID);
}

bool THTTPCEFPanel::ContinueBlobDownload(const QString& aPath) {
  bool Continued = false;
  bool Next = false;
  {
    TPanelMutexLock Lock(FBrowserInfoMutex);
    if (!Lock) return false;
    Continued = FDownloads.Continue(aPath, Next);
  }
  if (Next) (void)PostToSelf(CEF_SAVE_DOWNLOAD);
  return Continued;
}

void THTTPCEFPanel::DownloadURLMsg() {
  QString URL, Name;
  IDownloadListCalls* List = DownloadListCalls(DownloadManager());
  if (GetDownloadInfo(URL, Name) && List != nullptr)
    List->DownloaderList_AddPendingDownload(Name, URL, false, kPlainDownloadType);
  // A tab a page opened only to download closes again, when others are left.
  TBrowserTabPage* Page = ParentBrowserPage();
  if (Page != nullptr && !ValidMainContentType() && !LoadInitByUser() && Page->VisiblePageCount() > 1)
    Page->SendClosePageID(PageID());
}

void THTTPCEFPanel::SaveDownloadMsg() {
  QString URL, Name;
  quint32 ID = 0;
  TDMSettings* Settings = ManagerSettings(DownloadManager());
  if (!GetBlobDownloadInfo(URL, Name, ID) || Settings == nullptr || !FCalls) return;
  const QString Path = CEFRuntimeDownloadPath(
      ParentFormHandle(), Settings->AskForDownloadDir(), Settings->DownloadsDir(), Name,
      [this](const QString& aTitle, const QString& aText) { return ShowQuestionMsg(aTitle, aText); });
  if (Path.isEmpty()) {
    (void)ContinueBlobDownload(QString());
    return;
  }
  const QFileInfo Target(Path);
  FCalls->DownloaderList_AddDownloaderChild(PageID(), ID, URL, Target.fileName(), Path, Target.absolutePath(),
                                            DOWNLOAD_ITEM_CHROMIUM_BROWSER);
  (void)ContinueBlobDownload(Path);
  if (Settings->ShowDownloadForm()) FCalls->SendShowDownloadForm();
}

// --- Saving a link ----------------------------------------------------------------------------------

QString THTTPCEFPanel::GetSuggestedFileName(const QString& aURL, const QString& aSuggestedName, int aCommand) {
  return CEFSuggestedFileName(aURL, aSuggestedName, aCommand);
}

void THTTPCEFPanel::SaveLinkAs(const QString& aURL, const QString& aSuggestedName) {
  if (FWebBrowser == nullptr || !FWebBrowser->Initialized()) return;
  TURI URI;
  URI.SetURI(aURL);
  if (URI.Scheme() == kSchemeBlob || URI.Scheme() == kSchemeFilesystem) {
    // The runtime alone can read these: it downloads them itself.
    FWebBrowser->StartDownload(aURL);
    return;
  }
  SetLoadInitByUser(true);
  StoreDownloadRequest(aURL, aSuggestedName, nullptr, 0);
}
