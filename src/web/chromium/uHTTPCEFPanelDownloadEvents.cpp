// The runtime's downloads as its UI thread reports them. Only blob and
// filesystem addresses, which exist inside the page alone, are downloaded by
// the runtime; every other address goes to the program's download list, and a
// runtime download of an address the list already fetches is cancelled, so no
// file is fetched twice.

#include "chromium/wrappers/uCEFDownloadItem.h"
#include "foundation/uChromiumTypes.h"
#include "i18n/uTranslations.h"
#include "resources/downloads/uFileDownloaderManagerThread.h"
#include "service/manager/uHTTPCEFPanelCalls.h"
#include "web/chromium/uCEFEventHelpers.h"
#include "web/chromium/uHTTPCEFPanel.h"

namespace {

constexpr int kSlotDownloadComplete = 1660;
constexpr quint32 kAnnouncerColour = 0xFFFFFF;
constexpr int kAnnouncerOwnPopup = 1;
constexpr int kSystemNotification = 1;

}  // namespace

void THTTPCEFPanel::WebBrowserBeforeDownload(const TRefPtr<ICefDownloadItem>& aItem, const QString& aSuggestedName,
                                             const TRefPtr<ICefBeforeDownloadCallback>& aCallback) {
  CEFBeforeDownload(*this, aItem, aSuggestedName, aCallback);
}

void THTTPCEFPanel::WebBrowserDownloadUpdated(const TRefPtr<ICefDownloadItem>& aItem,
                                              const std::shared_ptr<ICefDownloadItemCallback>& aCallback) {
  if (!aItem || !FCalls) return;
  const QString Original = aItem->GetOriginalUrl();
  if (aCallback && !CEFIsPageOnlyScheme(Original) &&
      (IsPendingDownloadURL(Original) || FCalls->DownloaderList_CEFDownloadItemExists(Original))) {
    aCallback->Cancel();
    return;
  }
  if (TearingDown()) return;
  TCEFDownloadReport Report;
  Report.ID = aItem->GetId();
  Report.URL = aItem->GetUrl();
  Report.OriginalURL = Original;
  Report.RecBytes = aItem->GetReceivedBytes();
  Report.TotalBytes = aItem->GetTotalBytes();
  Report.Speed = aItem->GetCurrentSpeed();
  Report.Percent = aItem->GetPercentComplete();
  Report.IsValid = aItem->IsValid();
  Report.IsInProgress = aItem->IsInProgress();
  Report.IsComplete = aItem->IsComplete();
  Report.IsCanceled = aItem->IsCanceled();
  QString FileName;
  // True only for the report that completed the download.
  if (!FCalls->DownloaderList_UpdateCEFDownloadItem(Report, aCallback, FileName)) return;
  if (!FCalls->DownloadFormIsShowing())
    (void)FCalls->AddAnnouncerItem(Tr(kSlotDownloadComplete), FileName, kAnnouncerColour, kAnnouncerOwnPopup,
                                   kSystemNotification, false);
  else if (!FCalls->DownloadFormIsForeground())
    PendingTaskFlashDownloadForm();
}
