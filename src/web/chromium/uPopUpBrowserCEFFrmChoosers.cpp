// The Chromium popup window's choosers on the main thread: the page's file
// chooser and the target of a download the runtime makes itself, each taken
// from its record and answered once.
#include <QFileInfo>

#include "chromium/component/uCEFFileDialogInfo.h"
#include "chromium/wrappers/uCEFFileDialogCallback.h"
#include "resources/downloads/uDownloaderListItem.h"
#include "service/manager/uHTTPCEFPanelCalls.h"
#include "service/manager/uManagerSettings.h"
#include "web/chromium/uCEFFileChoosers.h"
#include "web/chromium/uPopUpBrowserCEFFrm.h"

void TPopUpBrowserCEFFrm::FileDialogMsg() {
  TFileDialogRequest Request;
  if (!TakeFileDialogInfo(Request) || !Request.Callback) return;
  QStringList Paths;
  if (CEFShowFileChooser(Handle(), static_cast<TCEFDialogType>(Request.DialogType), Request.Title,
                         Request.DefaultFilePath, Request.Filter, Paths))
    Request.Callback->Cont(Paths);
  else
    Request.Callback->Cancel();
}

void TPopUpBrowserCEFFrm::SaveDownloadMsg() {
  QString URL, Name;
  quint32 ID = 0;
  TDMSettings* Settings = ManagerSettings(DownloadManager());
  if (!GetBlobDownloadInfo(URL, Name, ID)) return;
  if (Settings == nullptr || !FCalls) {
    ContinueBlobDownload(QString());
    return;
  }
  const QString Path =
      CEFRuntimeDownloadPath(Handle(), Settings->AskForDownloadDir(), Settings->DownloadsDir(), Name,
                             [this](const QString& aTitle, const QString& aText) { return ShowQuestionMsg(aTitle, aText); });
  if (Path.isEmpty()) {
    ContinueBlobDownload(QString());
    return;
  }
  const QFileInfo Target(Path);
  FCalls->DownloaderList_AddDownloaderChild(0, ID, URL, Target.fileName(), Path, Target.absolutePath(),
                                            DOWNLOAD_ITEM_CHROMIUM_BROWSER);
  ContinueBlobDownload(Path);
  if (Settings->ShowDownloadForm()) FCalls->SendShowDownloadForm();
}
