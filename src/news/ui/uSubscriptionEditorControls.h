#pragma once
// The controls the feed and the newsgroup editors are built from: a fixed
// dialog above the other windows, labels at their places, the announcer's
// type with its colour (which only the panel announcer has), and OK with
// Cancel beside it.
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

class TColorComboBox;

void SetUpSubscriptionEditor(TCustomForm& aForm, int aClientWidth, int aClientHeight);
TLabel* MakeEditorLabel(TCustomForm& aForm, int aLeft, int aTop);
TComboBox* MakeAnnouncerTypeBox(TCustomForm& aForm, int aLeft, int aTop, int aWidth);
TColorComboBox* MakeAnnouncerColorBox(TCustomForm& aForm, int aLeft, int aTop, int aWidth);
// The two announcer types in the user's language, the choice kept.
void FillAnnouncerTypes(TComboBox& aTypeBox);
void EnableAnnouncerColor(const TComboBox& aTypeBox, TLabel& aColorLbl, TColorComboBox& aColorBox);

struct TEditorButtons {
  TButton* OkBtn = nullptr;
  TButton* CancelBtn = nullptr;
};
// OK at aOkLeft, Cancel to its right, both 75 by 25.
TEditorButtons MakeEditorButtons(TCustomForm& aForm, int aOkLeft, int aTop);
