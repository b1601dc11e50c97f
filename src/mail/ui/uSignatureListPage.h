#pragma once
// The signatures page of the e-mail and the news options: a virtual list of
// the signatures not marked deleted, with Add, Remove and Edit beside it.
// Signatures stay in the array while the dialog is open: a removed one is
// marked deleted, an edited one modified, a new one has the lowest id, so that
// the store knows what to do with each.
#include "foundation/uMessageRecords.h"

class TCustomForm;
class TListBox;
class TSpeedButton;

// The id of a signature the store has not seen yet (it takes any id of 0 or
// below as a new row).
inline constexpr int kNewSignatureInfoID = -2147483647 - 1;

struct TSignatureListControls {
  TListBox* List = nullptr;
  TSpeedButton* AddBtn = nullptr;
  TSpeedButton* RemoveBtn = nullptr;
  TSpeedButton* EditBtn = nullptr;
};

// The array index of a list row, the deleted signatures skipped; -1 for none.
int SignatureIndexOfListRow(const TSignatureInfoArray& aSignatures, int aRow);
// The list's virtual rows read the names from the array, which outlives it.
void ConnectSignatureRows(TListBox& aList, const TSignatureInfoArray& aSignatures);
// The row count again, and the buttons for the selection.
void RefreshSignatureRows(const TSignatureListControls& aControls, const TSignatureInfoArray& aSignatures);
// Remove and Edit need a selected signature.
void EnableSignatureButtons(const TSignatureListControls& aControls, const TSignatureInfoArray& aSignatures);
// The signature editor's answers; false when the user cancelled or no
// signature stands at the row.
[[nodiscard]] bool AddSignatureRow(TCustomForm& aOwner, TSignatureInfoArray& aSignatures);
[[nodiscard]] bool EditSignatureRow(TCustomForm& aOwner, TSignatureInfoArray& aSignatures, int aRow);
[[nodiscard]] bool RemoveSignatureRow(TSignatureInfoArray& aSignatures, int aRow);
