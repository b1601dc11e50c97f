// Saving an element's pictures where the user keeps downloads.
#include <QLoggingCategory>
#include <exception>

#include "html/document/uDocument.h"
#include "html/document/uImageResourceElement.h"
#include "html/dom/uHtmlLog.h"
#include "html/layout/uElement.h"
#include "i18n/uTranslations.h"
#include "platform/win/DialogService.h"
#include "resources/elements/uDocumentResourceRequests.h"

namespace {
// "Select a directory to store the downloaded file."
constexpr int kSlotSelectDownloadDir = 1;
}  // namespace

bool TElement::SaveBackgroundImage() { return HasBackgroundImage() && SaveImageResource(BG_ImageElement); }

bool TElement::SaveImageResource(TImageResourceElement* aImage) {
  const TDocument* const document = OwnerDoc();
  if (document == nullptr || document->DownloadManager == nullptr || aImage == nullptr) return false;
  try {
    const IDocumentResourceRequests& manager = *document->DownloadManager;
    QString folder = manager.SaveFolder();
    if (manager.AskForSaveFolder()) {
      const std::shared_ptr<IDialogService> dialogs = DialogService();
      QString picked;
      // No window of its own: the dialog service places the picker over the main form.
      if (!dialogs || !dialogs->BrowseForFolder(0, GlobalTranslations().GetItem(kSlotSelectDownloadDir), folder,
                                                picked))
        return false;
      folder = picked;
    }
    // The resource writes a bare, unique file name inside the folder.
    return aImage->SaveToDirectory(folder);
  } catch (const std::exception& e) {
    qCWarning(lcHtml).noquote() << "image not saved:" << e.what();
    return false;
  }
}
