// Saving an element's background image where the user keeps downloads.
#include <QLoggingCategory>
#include <exception>

#include "html/document/uDocument.h"
#include "html/document/uImageResourceElement.h"
#include "html/dom/uHtmlLog.h"
#include "html/layout/uElement.h"

bool TElement::SaveBackgroundImage() {
  const TDocument* const document = OwnerDoc();
  if (document == nullptr || document->DownloadManager == nullptr || !HasBackgroundImage()) return false;
  try {
    QString folder;
    if (!document->ChooseSaveFolder(folder)) return false;
    // The resource writes a bare, unique file name inside the folder.
    return BG_ImageElement->SaveToDirectory(folder);
  } catch (const std::exception& e) {
    qCWarning(lcHtml).noquote() << "background image not saved:" << e.what();
    return false;
  }
}
