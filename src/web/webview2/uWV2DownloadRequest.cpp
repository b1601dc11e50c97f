#include "web/webview2/uWV2DownloadRequest.h"

#include <QDir>
#include <QFileInfo>

#include "foundation/uFileNames.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/Forms.h"
#include "service/manager/uHTTPWV2PanelCalls.h"
#include "service/settings/uDMSettings.h"
#include "web/common/uPageFiles.h"
#include "web/webview2/uHTTPWV2PanelLog.h"
#include "webview2/uWVCoreWebView2Args.h"
#include "webview2/uWVCoreWebView2Deferral.h"
#include "webview2/uWVCoreWebView2DownloadOperation.h"

namespace {

constexpr int kSlotAllFiles = 580;  // "All files"

// The name the runtime suggests, without a folder and cleaned for a file name.
QString SuggestedName(const QString& aResultFilePath) {
  return SanitizeFileName(QFileInfo(aResultFilePath).fileName());
}

// aName inside aFolder; empty when the joined path would leave it.
QString JoinInside(const QString& aFolder, const QString& aName) {
  if (aFolder.isEmpty() || aName.isEmpty()) return {};
  const QString Folder = QDir::cleanPath(aFolder);
  const QString Joined = QDir::cleanPath(Folder + QLatin1Char('/') + aName);
  return Joined.startsWith(Folder + QLatin1Char('/')) ? Joined : QString();
}

}  // namespace

void ReleaseWV2Deferral(std::unique_ptr<TCoreWebView2Deferral>& aDeferral) {
  if (const std::unique_ptr<TCoreWebView2Deferral> Open = std::move(aDeferral); Open && !Open->Complete())
    qCWarning(lcWebWebView2) << "the runtime did not take a request's answer";
}

TWV2DownloadRequest::TWV2DownloadRequest() = default;

TWV2DownloadRequest::~TWV2DownloadRequest() { Release(); }

void TWV2DownloadRequest::Release() {
  ReleaseWV2Deferral(FDeferral);
  FArgs.reset();
}

bool TWV2DownloadRequest::Start(webview2::ICoreWebView2DownloadStartingEventArgs* aArgs, IHTTPWV2PanelCalls& aCalls,
                                TDMSettings& aSettings, const std::function<bool()>& aPostAsk) {
  // While one download waits for its file, the others keep the runtime's own handling.
  if (aArgs == nullptr || FArgs) return false;
  FArgs = std::make_unique<TCoreWebView2DownloadStartingEventArgs>(aArgs);
  bool Finished = true;
  bool Handled = false;
  TCoreWebView2DownloadOperation Operation(FArgs->DownloadOperation().Get(), 0);
  if (Operation.Initialized()) {
    Handled = true;
    if (aCalls.ExecuteEDM(Operation.URI())) {
      FArgs->SetHandled(true);
      (void)Operation.Cancel();
    } else if (aCalls.AskForDownloadDir()) {
      FDeferral = std::make_unique<TCoreWebView2Deferral>(FArgs->Deferral().Get());
      // Without the question the runtime keeps its own path, and is told so at once.
      Finished = !aPostAsk();
    } else {
      const QString Path = JoinInside(aSettings.DownloadsDir(), SuggestedName(FArgs->ResultFilePath()));
      if (!Path.isEmpty()) FArgs->SetResultFilePath(Path);
    }
  }
  // A request not left waiting is done with: the next download is handled again.
  if (Finished) Release();
  return Handled;
}

void TWV2DownloadRequest::AskPath(TDMSettings* aSettings, win::HWND aParent, const TAskReplace& aAskReplace) {
  if (!FArgs || !FDeferral) return;
  TCoreWebView2DownloadOperation Operation(FArgs->DownloadOperation().Get(), 0);
  TSaveDialog Dialog(Application()->MainForm());
  Dialog.SetFilter(Tr(kSlotAllFiles) + QStringLiteral("|*.*"));
  Dialog.SetFileName(SuggestedName(FArgs->ResultFilePath()));
  if (aSettings != nullptr) Dialog.SetInitialDir(aSettings->DownloadsDir());
  bool Chosen = Dialog.Execute(aParent) && !Dialog.FileName().isEmpty();
  if (Chosen) Chosen = MayReplaceFile(Dialog.FileName(), aAskReplace);
  if (Chosen) {
    FArgs->SetResultFilePath(Dialog.FileName());
  } else if (Operation.Initialized()) {
    (void)Operation.Cancel();
  }
  // Cancelled or not, the runtime is told the answer is final, so it never waits for ever.
  Release();
}
