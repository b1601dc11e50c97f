// Saving an element's pictures where the user keeps downloads.
#include <QLoggingCategory>
#include <exception>

#include "html/document/uDocument.h"
#include "html/document/uImageResourceElement.h"
#include "html/dom/uHtmlLog.h"
#include "html/layout/uElement.h"

bool TElement::SaveBackgroundImage() { return HasBackgroundImage() && SaveImageResource(BG_ImageElement); }

bool TElement::SaveImageResource(TImageResourceElement* aImage) {
  const TDocument* const document = OwnerDoc();
  if (document == nullptr || document->DownloadManager == nullptr || aImage == nullptr) return false;
  QString folder;
  if (!document->ChooseSaveFolder(folder)) return false;
  // The resource writes a bare, unique file name inside the folder.
  return aImage->SaveToDirectory(folder);
}
