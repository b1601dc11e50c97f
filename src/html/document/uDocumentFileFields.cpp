// Which local files a form of the document may send: only those the user picked.
#include "foundation/uFormDataSet.h"
#include "html/document/uDocument.h"
#include "html/forms/uPickedFiles.h"

bool TDocument::IsUserPickedFile(const QString& aPath) const {
  if (aPath.isEmpty()) return false;
  if (WasPickedFile(aPath, FDocID)) return true;
  // A document loaded with a form's data answers for the page that sent it.
  const TFormDataSetList* const carried = FormDataSetList();
  if (carried == nullptr || !WasPickedFile(aPath, -1)) return false;
  for (int i = 0; i < carried->Count(); ++i) {
    const TFormDataSetItem& item = *(*carried)[i];
    if (item.ValueType == kFormDataFileValue && item.Value == aPath) return true;
  }
  return false;
}
