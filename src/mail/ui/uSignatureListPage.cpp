/*
 * Maps the rows of a list to an array that keeps its deleted entries, and applies Add, Edit and
 * Remove to that array. Row numbers become array positions through SignatureIndexOfListRow. The
 * functions for the three actions change only the array and return whether they did; the list and
 * its buttons follow once RefreshSignatureRows is called.
 */
#include "mail/ui/uSignatureListPage.h"

#include "mail/ui/uSignatureEditor.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ListControls.h"

int SignatureIndexOfListRow(const TSignatureInfoArray& aSignatures, int aRow) {
  if (aRow < 0) return -1;
  // aRow counts down over entries that are not deleted: with A, a deleted B and C, row 1 drops to
  // 0 at A, passes B uncounted and gives index 2 at C.
  for (int I = 0; I < aSignatures.size(); ++I)
    if (!aSignatures[I].deleted && aRow-- == 0) return I;
  return -1;
}

void ConnectSignatureRows(TListBox& aList, const TSignatureInfoArray& aSignatures) {
  aList.OnData = [&aSignatures](TWinControl*, int Index, QString& Data) {
    const int Position = SignatureIndexOfListRow(aSignatures, Index);
    Data = Position >= 0 ? aSignatures[Position].name : QString();
  };
  aList.OnDataFind = [&aSignatures](TWinControl*, const QString& Text) {
    // Names must match exactly, case included; of equal names the first row wins.
    for (int Row = 0; SignatureIndexOfListRow(aSignatures, Row) >= 0; ++Row)
      if (aSignatures[SignatureIndexOfListRow(aSignatures, Row)].name == Text) return Row;
    return -1;
  };
}

void RefreshSignatureRows(const TSignatureListControls& aControls, const TSignatureInfoArray& aSignatures) {
  int Rows = 0;
  while (SignatureIndexOfListRow(aSignatures, Rows) >= 0) ++Rows;
  aControls.List->SetCount(Rows);
  EnableSignatureButtons(aControls, aSignatures);
  if (aControls.List->Visible()) aControls.List->Invalidate();
}

void EnableSignatureButtons(const TSignatureListControls& aControls, const TSignatureInfoArray& aSignatures) {
  const bool Row = SignatureIndexOfListRow(aSignatures, aControls.List->ItemIndex()) >= 0;
  aControls.AddBtn->SetEnabled(true);
  aControls.RemoveBtn->SetEnabled(Row);
  aControls.EditBtn->SetEnabled(Row);
}

bool AddSignatureRow(TCustomForm& aOwner, TSignatureInfoArray& aSignatures) {
  TSignatureEditorViewer Editor;
  if (!Editor.Execute(&aOwner, QString(), QString())) return false;
  TSignatureInfo Signature;
  Signature.id = kNewSignatureInfoID;
  Signature.name = Editor.SigName();
  Signature.contents = Editor.SigContents();
  aSignatures.append(Signature);
  return true;
}

bool EditSignatureRow(TCustomForm& aOwner, TSignatureInfoArray& aSignatures, int aRow) {
  const int Position = SignatureIndexOfListRow(aSignatures, aRow);
  if (Position < 0) return false;
  TSignatureEditorViewer Editor;
  // Position was taken before the modal editor ran and is used after it, so no entry may be moved
  // or taken out of the array meanwhile.
  if (!Editor.Execute(&aOwner, aSignatures[Position].name, aSignatures[Position].contents)) return false;
  TSignatureInfo& Signature = aSignatures[Position];
  Signature.name = Editor.SigName();
  Signature.contents = Editor.SigContents();
  Signature.modified = true;
  return true;
}

bool RemoveSignatureRow(TSignatureInfoArray& aSignatures, int aRow) {
  const int Position = SignatureIndexOfListRow(aSignatures, aRow);
  if (Position < 0) return false;
  // The entry keeps its place, so array positions hold while the list rows after it move up by
  // one.
  aSignatures[Position].deleted = true;
  return true;
}
