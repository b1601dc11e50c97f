/*
 * Builds the standard controls of the mail dialogs in code. MakeDialogPages sets up the button bar
 * and the page strip, and a TDialogRows then fills a page downwards from one running position,
 * FTop, which its row methods share. The order of the calls is therefore the order on the screen.
 * Controls are owned by the form and parented to the page or panel, so callers use the returned
 * pointers without deleting them.
 */
#include "mail/ui/uEmailAccountConfigFormPages.h"

#include "foundation/uDisplayMetrics.h"
#include "platform/vcl/Forms.h"
#include "ui/controls/uColorComboBox.h"
#include "ui/controls/uImgLibrary.h"
#include "ui/dialogs/uDialogControls.h"
#include "ui/tabs/uGenericTabHeader.h"
#include "ui/tabs/uSidePageStrip.h"

namespace {
constexpr int kTabWidth = 150;
constexpr int kTabHeight = 26;
constexpr int kGlyph = 16;
constexpr int kSideButton = 24;
}  // namespace

TDialogPages MakeDialogPages(TCustomForm& aForm, int aCount, int aButtonBarHeight) {
  TDialogPages Result;
  const TOkCancelBar Buttons = MakeOkCancelBar(aForm, aButtonBarHeight, TPadding{8, 6, 8, 6}, 75);
  Result.ButtonPnl = Buttons.Panel;
  Result.OkBtn = Buttons.OKBtn;
  Result.CancelBtn = Buttons.CancelBtn;
  const TSidePageStrip Strip = MakeSidePageStrip(aForm, kTabWidth, kTabWidth, kTabHeight);
  Result.Header = Strip.Header;
  Result.Body = Strip.Body;
  for (int I = 0; I < aCount; ++I) Result.Pages.push_back(AddSidePage(Strip));
  return Result;
}

// Leaves FTop alone, so the caller can put the field on the same row and move on afterwards. The
// label runs from 12 to 162, which keeps 8 clear before the field at 170.
TLabel* TDialogRows::Label() {
  auto* Label = TComponent::CreateOwned<TLabel>(FForm);
  Label->SetParent(&FParent);
  Label->SetBounds(12, FTop + 4, kDialogFieldLeft - 20, 16);
  return Label;
}

TEdit* TDialogRows::Edit(TLabel*& aLabel, int aWidth) {
  aLabel = Label();
  auto* Field = TComponent::CreateOwned<TEdit>(FForm);
  Field->SetParent(&FParent);
  Field->SetBounds(kDialogFieldLeft, FTop, aWidth, 22);
  // From the default start of 12 the rows fall at 12, 40, 68 and so on.
  FTop += kRowHeight;
  return Field;
}

TComboBox* TDialogRows::Combo(TLabel*& aLabel, int aWidth) {
  aLabel = Label();
  auto* Field = TComponent::CreateOwned<TComboBox>(FForm);
  Field->SetParent(&FParent);
  Field->SetStyle(csDropDownList);
  Field->SetBounds(kDialogFieldLeft, FTop, aWidth, 22);
  FTop += kRowHeight;
  return Field;
}

TColorComboBox* TDialogRows::ColorCombo(TLabel*& aLabel, int aWidth) {
  aLabel = Label();
  auto* Field = TComponent::CreateOwned<TColorComboBox>(FForm);
  Field->SetParent(&FParent);
  Field->SetBounds(kDialogFieldLeft, FTop, aWidth, 22);
  FTop += kRowHeight;
  return Field;
}

TLabel* TDialogRows::Text(TLabel*& aLabel) {
  aLabel = Label();
  auto* Value = TComponent::CreateOwned<TLabel>(FForm);
  Value->SetParent(&FParent);
  Value->SetBounds(kDialogFieldLeft, FTop + 4, 180, 16);
  FTop += kRowHeight;
  return Value;
}

TCheckBox* TDialogRows::Check() {
  auto* Box = TComponent::CreateOwned<TCheckBox>(FForm);
  Box->SetParent(&FParent);
  Box->SetBounds(12, FTop, 400, 20);
  FTop += kRowHeight;
  return Box;
}

// Reserves the rows on this page; rows inside the panel need a TDialogRows of their own with the
// panel as parent. Panel(3) is 470 wide and 84 high.
TPanel* TDialogRows::Panel(int aRows) {
  auto* Result = TComponent::CreateOwned<TPanel>(FForm);
  Result->SetParent(&FParent);
  Result->SetShowCaption(false);
  Result->SetParentColor(true);
  Result->SetBounds(0, FTop, kDialogFieldLeft + 300, aRows * kRowHeight);
  FTop += aRows * kRowHeight;
  return Result;
}

// FTop stays put, because the call that made aPanel has already counted these rows.
TPanel* TDialogRows::PanelOver(const TPanel& aPanel) {
  auto* Result = TComponent::CreateOwned<TPanel>(FForm);
  Result->SetParent(&FParent);
  Result->SetShowCaption(false);
  Result->SetParentColor(true);
  Result->SetBounds(aPanel.Left(), aPanel.Top(), aPanel.Width(), aPanel.Height());
  return Result;
}

TSpeedButton* TDialogRows::ButtonAfter(const TLabel& aField, int aIndex) {
  // Beside a value from Text, at 170 and 180 wide, button 0 lands at 354 and button 1 at 380.
  // Taking 4 off the top undoes the offset Text gave its label.
  return MakeSideButton(FForm, FParent, aField.Left() + aField.Width() + 4 + aIndex * (kSideButton + 2),
                        aField.Top() - 4);
}

TSpeedButton* MakeSideButton(TCustomForm& aForm, TWinControl& aParent, int aLeft, int aTop) {
  auto* Button = TComponent::CreateOwned<TSpeedButton>(aForm);
  Button->SetParent(&aParent);
  Button->SetBounds(aLeft, aTop, kSideButton, kSideButton);
  Button->SetFlat(true);
  Button->SetShowHint(true);
  return Button;
}

void LoadSideButtonImages(std::initializer_list<std::pair<TSpeedButton*, int>> aButtons) {
  if (GlobalImgLibrary == nullptr) return;
  const int Size = ScaleToScreen(kGlyph);
  // Null buttons are skipped and the result of LoadImage is dropped, so a picture reported as not
  // loaded does not keep the rest from being tried.
  for (const auto& [Button, Image] : aButtons)
    if (Button != nullptr) static_cast<void>(GlobalImgLibrary->LoadImage(Image, Button, clBtnFace, true, Size, Size));
}
