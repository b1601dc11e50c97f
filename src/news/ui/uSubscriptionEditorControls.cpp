#include "news/ui/uSubscriptionEditorControls.h"

#include "i18n/uTranslations.h"
#include "ui/controls/uColorComboBox.h"

namespace {

constexpr int kSlotPanel = 1100;
constexpr int kSlotNotification = 1101;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;
constexpr int kButtonGap = 6;
constexpr int kBoxHeight = 22;

QString T(int aSlot) { return GlobalTranslations().GetItem(aSlot); }

}  // namespace

void SetUpSubscriptionEditor(TCustomForm& aForm, int aClientWidth, int aClientHeight) {
  aForm.SetBorderStyle(bsDialog);
  aForm.SetPosition(poScreenCenter);
  aForm.SetStayOnTop(true);
  aForm.SetColor(clBtnFace);
  aForm.SetClientWidth(aClientWidth);
  aForm.SetClientHeight(aClientHeight);
}

TLabel* MakeEditorLabel(TCustomForm& aForm, int aLeft, int aTop) {
  auto* Label = TComponent::CreateOwned<TLabel>(aForm);
  Label->SetParent(&aForm);
  Label->SetLeft(aLeft);
  Label->SetTop(aTop);
  return Label;
}

TComboBox* MakeAnnouncerTypeBox(TCustomForm& aForm, int aLeft, int aTop, int aWidth) {
  auto* Box = TComponent::CreateOwned<TComboBox>(aForm);
  Box->SetParent(&aForm);
  Box->SetStyle(csDropDownList);
  Box->SetBounds(aLeft, aTop, aWidth, kBoxHeight);
  return Box;
}

TColorComboBox* MakeAnnouncerColorBox(TCustomForm& aForm, int aLeft, int aTop, int aWidth) {
  auto* Box = TComponent::CreateOwned<TColorComboBox>(aForm);
  Box->SetParent(&aForm);
  Box->SetBounds(aLeft, aTop, aWidth, kBoxHeight);
  return Box;
}

void FillAnnouncerTypes(TComboBox& aTypeBox) {
  const int Selected = aTypeBox.ItemIndex();
  aTypeBox.ClearItems();
  aTypeBox.AddItem(T(kSlotPanel));
  aTypeBox.AddItem(T(kSlotNotification));
  aTypeBox.SetItemIndex(Selected);
}

void EnableAnnouncerColor(const TComboBox& aTypeBox, TLabel& aColorLbl, TColorComboBox& aColorBox) {
  const bool Panel = aTypeBox.ItemIndex() == 0;
  aColorLbl.SetEnabled(Panel);
  aColorBox.SetEnabled(Panel);
}

TEditorButtons MakeEditorButtons(TCustomForm& aForm, int aOkLeft, int aTop) {
  TEditorButtons Buttons;
  Buttons.OkBtn = TComponent::CreateOwned<TButton>(aForm);
  Buttons.OkBtn->SetParent(&aForm);
  Buttons.OkBtn->SetBounds(aOkLeft, aTop, kButtonWidth, kButtonHeight);
  Buttons.CancelBtn = TComponent::CreateOwned<TButton>(aForm);
  Buttons.CancelBtn->SetParent(&aForm);
  Buttons.CancelBtn->SetBounds(aOkLeft + kButtonWidth + kButtonGap, aTop, kButtonWidth, kButtonHeight);
  return Buttons;
}
