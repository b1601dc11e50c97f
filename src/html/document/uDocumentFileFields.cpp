// The document's side of its file fields: the panel's file dialog, and which local
// files a form of the document may send.
#include "foundation/uFormDataSet.h"
#include "html/document/uDocument.h"
#include "html/forms/uPickedFiles.h"
#include "platform/win/DialogService.h"
#include "platform/win/Messages.h"

bool TDocument::SelectFile(QString& aFileName) {
  aFileName.clear();
  const std::shared_ptr<IDialogService> dialogs = DialogService();
  if (!dialogs) return false;
  const win::HWND owner = FComponentObject != nullptr ? FComponentObject->ExistingHandle() : 0;
  bool chosen = false;
  QString name;
  // The dialog is the main thread's; the engine thread waits for the answer.
  if (!win::RunOnMainThread(
          [&] { chosen = dialogs->ExecuteFileDialog(owner, TFileDialogKind::Open, TFileDialogOptions{}, name); }))
    return false;
  if (!chosen || name.isEmpty()) return false;
  aFileName = name;
  return true;
}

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
