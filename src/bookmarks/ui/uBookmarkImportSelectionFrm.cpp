/*
 * Asks which kind of bookmark source to import and leaves the answer in the viewer object. Execute
 * creates the dialog, links it to the viewer and runs it modally; AfterCreation builds the
 * controls in code. OKBtnClick writes the choice into the viewer, which outlives the dialog, so
 * the caller reads it there after Execute returns true.
 */
#include "bookmarks/ui/uBookmarkImportSelectionFrm.h"

#include "i18n/uTranslations.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/StdCtrls.h"

namespace {

constexpr int kSlotCancel = 186;
constexpr int kSlotOk = 187;
constexpr int kSlotImportBookmarks = 1607;
constexpr int kSlotSelectWhat = 1608;
constexpr int kSlotShortcuts = 1609;
constexpr int kSlotHTMLFile = 1610;
constexpr int kSlotJSONFile = 1799;

int Px(int aValue) { return ScaleToScreen(aValue); }

}  // namespace

TBookmarkImportSelectionFrm::TBookmarkImportSelectionFrm(TComponent* AOwner) : TResourcelessChildFormEx(AOwner) {}

void TBookmarkImportSelectionFrm::AfterCreation() {
  TResourcelessChildFormEx::AfterCreation();
  SetClientWidth(Px(348));
  SetClientHeight(Px(174));
  ButtonPnl = TComponent::CreateOwned<TPanel>(*this);
  ButtonPnl->SetParent(this);
  // The button panel takes the bottom 43 units and the alClient panel the rest, 131 of the 174.
  ButtonPnl->SetAlign(alBottom);
  ButtonPnl->SetHeight(Px(43));
  ButtonPnl->SetShowCaption(false);
  OKBtn = TComponent::CreateOwned<TButton>(*this);
  OKBtn->SetParent(ButtonPnl);
  OKBtn->SetBounds(Px(9), Px(9), Px(121), Px(25));
  OKBtn->SetCaption(Tr(kSlotOk));
  OKBtn->SetDefault(true);
  OKBtn->OnClick = [this](TObject*) { OKBtnClick(); };
  CancelBtn = TComponent::CreateOwned<TButton>(*this);
  CancelBtn->SetParent(ButtonPnl);
  // Mirrors the OK button's margin: 348 - 9 - 121 = 218, so the button ends at 339, 9 short of the
  // right edge.
  CancelBtn->SetBounds(Px(348 - 9 - 121), Px(9), Px(121), Px(25));
  CancelBtn->SetCaption(Tr(kSlotCancel));
  CancelBtn->SetCancel(true);
  CancelBtn->OnClick = [this](TObject*) {
    SetModalResult(mrCancel);
    Close();
  };
  SelectPnl = TComponent::CreateOwned<TPanel>(*this);
  SelectPnl->SetParent(this);
  SelectPnl->SetAlign(alClient);
  SelectPnl->SetShowCaption(false);
  SelectLbl = TComponent::CreateOwned<TLabel>(*this);
  SelectLbl->SetParent(SelectPnl);
  SelectLbl->SetBounds(Px(12), Px(24), Px(324), Px(20));
  SelectLbl->SetCaption(QStringLiteral(" ") + Tr(kSlotSelectWhat) + QStringLiteral(" "));
  SelectRGrp = TComponent::CreateOwned<TComboBox>(*this);
  SelectRGrp->SetParent(SelectPnl);
  SelectRGrp->SetBounds(Px(12), Px(56), Px(324), Px(23));
  // The order fixes the indexes that OKBtnClick translates; a change here needs the same change
  // there.
  for (const int Slot : {kSlotShortcuts, kSlotHTMLFile, kSlotJSONFile}) SelectRGrp->AddItem(Tr(Slot));
  SelectRGrp->SetItemIndex(0);
  SetCaption(Tr(kSlotImportBookmarks));
}

void TBookmarkImportSelectionFrm::OKBtnClick() {
  if (FViewer != nullptr) {
    const int Index = SelectRGrp->ItemIndex();
    // Index 0 gives 1, index 1 gives 2 and index 2 gives 3; an index outside the list also falls
    // back to 1.
    FViewer->SetSelectedType(Index == 1 ? 2 : (Index == 2 ? 3 : 1));
  }
  SetModalResult(mrOk);
}

bool TBookmarkImportSelectionFrmViewer::Execute(TCustomForm* aParentForm) {
  // Reset on each run, so a cancelled dialog leaves 0 and not the choice of an earlier run.
  FSelectedType = 0;
  auto Dialog = std::make_unique<TBookmarkImportSelectionFrm>(Application()->MainForm());
  Dialog->AfterConstruction();
  // The viewer must be set before the dialog runs, because OKBtnClick stores nothing without one.
  Dialog->SetViewer(this);
  Dialog->SetPopupParent(aParentForm);
  Dialog->AfterCreation();
  return Dialog->ShowModal() == mrOk;
}
