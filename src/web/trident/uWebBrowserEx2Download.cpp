// The control's downloads: they go to the program's user downloads, where the user
// picks the file when the settings ask for it. A downloaded file is never opened or
// run by itself.
#include "service/manager/uDownloadListCalls.h"
#include "web/trident/uWebBrowserEx2.h"

namespace {

// The user downloads' item kind of a download the program's own thread fetches.
constexpr int kOwnThreadDownload = 0;

}  // namespace

webbrowser::HRESULT TWebBrowserEx2::DownloadRequest(const QString& aURI) {
  if (!FAllowDownloads) return com::S_OK;
  (void)DownloadAndSaveFile(aURI);
  // The control's own handling is told to go on: here it ends in the user downloads.
  return com::E_NOTIMPL;
}

bool TWebBrowserEx2::DownloadAndSaveFile(const QString& aURI) {
  if (!FDownloadList || aURI.isEmpty()) return false;
  FDownloadList->DownloaderList_AddPendingDownload(aURI, false, kOwnThreadDownload);
  return true;
}
