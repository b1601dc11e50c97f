/*
 * Builds a modal window with a two-column grid above a centred OK button and fills it from two
 * parallel string lists. ShowCEFServerInfo drives the order: it creates the form under its owner,
 * fills the grid, sets the popup parent, runs the form modally and then frees it. The captions are
 * set in the constructor and again on show, while the grid's header texts are written by
 * UpdateInfo alone.
 */
#include "web/chromium/uCEFServerInformation.h"

#include <algorithm>

#include "i18n/uTranslations.h"
#include "platform/vcl/Grids.h"
#include "platform/vcl/StdCtrls.h"
#include "ui/dialogs/uDialogControls.h"

namespace {

constexpr int kNameSlot = 1452;
constexpr int kValueSlot = 1453;
constexpr int kCaptionSlot = 1454;
constexpr int kOkSlot = 187;
constexpr int kNameWidth = 150;
// The columns take 150 + 392 = 542 of the 544 pixels of client width.
constexpr int kValueWidth = 392;

}  // namespace

TCEFServerInfoFrm::TCEFServerInfoFrm(TComponent* AOwner) : TChildFormEx(AOwner) {
  SetBorderStyle(bsSingle);
  SetBorderIcons(biSystemMenu);
  SetPosition(poScreenCenter);
  SetClientWidth(544);
  SetClientHeight(372);
  ButtonPnl = MakeDialogPanel(*this, *this, alBottom, 35, TPadding{});
  OkBtn = MakeDialogButton(*this, *ButtonPnl, alNone, 75, 25);
  OkBtn->SetTop(5);
  OkBtn->SetModalResult(mrOk);
  OkBtn->SetDefault(true);
  OkBtn->SetCancel(true);
  InformationVle = TComponent::CreateOwned<TStringGrid>(*this);
  InformationVle->SetParent(this);
  InformationVle->SetAlign(alClient);
  InformationVle->SetColCount(2);
  InformationVle->SetFixedCols(0);
  InformationVle->SetRowCount(1);
  InformationVle->SetFixedRows(1);
  InformationVle->SetColWidths(0, kNameWidth);
  InformationVle->SetColWidths(1, kValueWidth);
  InformationVle->SetOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine);
  ButtonPnl->OnResize = [this](TObject*) { ButtonPnlResize(); };
  OnShow = [this](TObject*) { FormShow(); };
  // Centres the button now instead of waiting for the panel's first resize.
  ButtonPnlResize();
  TranslateTexts();
}

TCEFServerInfoFrm::~TCEFServerInfoFrm() = default;

void TCEFServerInfoFrm::UpdateInfo(const QStringList* aNames, const QStringList* aValues) {
  if (aNames == nullptr || aValues == nullptr) return;
  FNames = *aNames;
  FValues = *aValues;
  // The shorter list sets the row count, so 5 names with 4 values give 4 rows; FNames and FValues
  // still keep the full lists.
  const int Rows = static_cast<int>(std::min(FNames.size(), FValues.size()));
  // One row more than there are pairs, because row 0 is the fixed header.
  InformationVle->SetRowCount(Rows + 1);
  InformationVle->SetCells(0, 0, Tr(kNameSlot));
  InformationVle->SetCells(1, 0, Tr(kValueSlot));
  for (int I = 0; I < Rows; ++I) {
    InformationVle->SetCells(0, I + 1, FNames.at(I));
    InformationVle->SetCells(1, I + 1, FValues.at(I));
  }
}

// The language may have changed since the window was made.
void TCEFServerInfoFrm::FormShow() { TranslateTexts(); }

void TCEFServerInfoFrm::TranslateTexts() {
  SetCaption(Tr(kCaptionSlot));
  OkBtn->SetCaption(Tr(kOkSlot));
}

void TCEFServerInfoFrm::ButtonPnlResize() {
  if (ButtonPnl == nullptr || OkBtn == nullptr) return;
  OkBtn->SetLeft((ButtonPnl->Width() - OkBtn->Width()) / 2);
}

void ShowCEFServerInfo(TComponent& aOwner, TCustomForm* aPopupParent, const QStringList& aNames,
                       const QStringList& aValues) {
  if (aNames.isEmpty()) return;
  auto* Form = TComponent::CreateOwned<TCEFServerInfoFrm>(aOwner);
  Form->UpdateInfo(&aNames, &aValues);
  Form->SetPopupParent(aPopupParent);
  Form->AfterCreation();
  Form->ShowModal();
  // Closed, it goes.
  (void)aOwner.FreeComponent(Form);
}
