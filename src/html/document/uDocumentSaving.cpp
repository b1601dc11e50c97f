// Saving what a document downloaded: its source into the downloads folder (or one
// the user picks), and its text resource into a named file.
#include <QLoggingCategory>
#include <exception>

#include "html/document/uDocument.h"
#include "html/document/uDocumentStatus.h"
#include "html/dom/uHtmlLog.h"
#include "i18n/uTranslations.h"
#include "platform/win/DialogService.h"
#include "resources/elements/uDocumentResourceRequests.h"
#include "resources/elements/uTextResourceElement.h"

namespace {
// "Select a directory to store the downloaded file."
constexpr int kSlotSelectDownloadDir = 1;
}  // namespace

bool TDocument::ChooseSaveFolder(QString& aFolder) const {
  if (DownloadManager == nullptr) return false;
  aFolder = DownloadManager->SaveFolder();
  if (!DownloadManager->AskForSaveFolder()) return true;
  const std::shared_ptr<IDialogService> dialogs = DialogService();
  QString picked;
  // No window of its own: the dialog service places the picker over the main form.
  if (!dialogs ||
      !dialogs->BrowseForFolder(0, GlobalTranslations().GetItem(kSlotSelectDownloadDir), aFolder, picked))
    return false;
  aFolder = picked;
  return true;
}

bool TDocument::SaveSource() {
  if (FCentral == nullptr || ResourceElement == nullptr) return false;
  QString folder;
  if (!ChooseSaveFolder(folder)) return false;
  // The resource keeps a cleaned, unique file name inside the folder.
  return ResourceElement->SaveToDirectory(folder);
}

void TDocument::SaveToFile(const QString& aFilename) {
  if (DocStatus() != DOC_STATUS_IDLE || ResourceElement == nullptr) return;
  if (!ResourceElement->SaveToFile(aFilename)) qCWarning(lcHtml).noquote() << "document not saved to" << aFilename;
}
