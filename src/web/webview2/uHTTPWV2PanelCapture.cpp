// The WebView2 tab's page as a PNG picture: where it goes (the save dialog and
// the overwrite question shared by every engine), the file stream the browser's
// capture writes into, and the error box of a failed capture.
#include <QFile>

#include "i18n/uTranslations.h"
#include "platform/runtimes/com/uComStream.h"
#include "service/manager/uManagerSettings.h"
#include "service/settings/uDMSettings.h"
#include "web/common/uPageFiles.h"
#include "web/webview2/uHTTPWV2Panel.h"
#include "web/webview2/uHTTPWV2PanelLog.h"
#include "webview2/uWVBrowser.h"

namespace {

constexpr int kSlotImageError = 2022;      // "Image error"
constexpr int kSlotImageSaveError = 2021;  // "There was an error saving the image"
// The capture's picture format.
constexpr webview2::COREWEBVIEW2_CAPTURE_PREVIEW_IMAGE_FORMAT kCapturePNG = 0;

}  // namespace

void THTTPWV2Panel::ButtonBarSaveAsImage(TObject*) { SaveAsImage(); }

void THTTPWV2Panel::SaveAsImage() {
  TDMSettings* Settings = ManagerSettings(DownloadManager());
  QString Path;
  if (!ChoosePagePicturePath(ParentFormHandle(), CurrentTitle(), Settings != nullptr ? Settings->DownloadsDir() : QString(),
                             [this](const QString& aCaption, const QString& aText) { return ShowQuestionMsg(aCaption, aText); },
                             Path))
    return;
  SaveAsPNG(Path);
}

void THTTPWV2Panel::SaveAsPNG(const QString& aFileName) {
  // An older capture's file is closed first.
  FImageStream = {};
  if (!FWebBrowser) return;
  auto File = std::make_unique<QFile>(aFileName);
  if (!File->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    qCWarning(lcWebWebView2) << "the picture's file could not be made:" << aFileName << File->errorString();
    ShowErrorMsg(Tr(kSlotImageError), Tr(kSlotImageSaveError));
    return;
  }
  FImageStream = com::CreateStreamOnDevice(std::move(File));
  if (!FImageStream || !FWebBrowser->CapturePreview(kCapturePNG, FImageStream.Get())) {
    FImageStream = {};
    ShowErrorMsg(Tr(kSlotImageError), Tr(kSlotImageSaveError));
  }
}

void THTTPWV2Panel::CapturePreviewCompleted(webview2::HRESULT aResult) {
  if (Leaving()) return;
  if (aResult < 0) ShowErrorMsg(Tr(kSlotImageError), Tr(kSlotImageSaveError));
  // Releasing the stream closes the file.
  FImageStream = {};
}
