#include "ui/controls/uProgressPanel.h"

#include <QWidget>

#include "foundation/uDisplayMetrics.h"
#include "i18n/uTranslations.h"

namespace {

constexpr int kCancelTextSlot = 186;
constexpr int kCancelingTextSlot = 1851;

}  // namespace

TProgressPanel::TProgressPanel(TComponent* aOwner) : TWinControlEx(aOwner) {
  FFont.SetName(QStringLiteral("Tahoma"));
  FFont.SetPixelsPerInch(GetScreenPixelsPerInch());
  FFont.SetSize(8);
  FFont.SetColor(clWindowText);
}

void TProgressPanel::AfterCreation() { CreateProgressControls(); }

void TProgressPanel::CreateProgressControls() {
  FProgressPanel = TComponent::CreateOwned<TPanel>(*this);
  FProgressPanel->SetParent(this);
  FProgressPanel->SetAlign(alClient);
  FProgressPanel->SetParentColor(true);
  FProgressPanel->SetShowCaption(false);
  FProgressPanel->SetTabStop(false);
  FProgressPanel->OnResize = [this](TObject*) { ProgressPanelResize(); };

  FProgressBar = TComponent::CreateOwned<TProgressBarEx>(*this);
  FProgressBar->SetParent(FProgressPanel);
  FProgressBar->SetMin(0);
  FProgressBar->SetMax(100);
  FProgressBar->SetTabStop(false);
  FProgressBar->SetShowPercent(true);
  FProgressBar->Font().SetName(FFont.Name());
  FProgressBar->Font().SetSize(FFont.Size());

  FCancelBtn = TComponent::CreateOwned<TButton>(*this);
  FCancelBtn->SetParent(FProgressPanel);
  FCancelBtn->SetCaption(GlobalTranslations().GetItem(kCancelTextSlot));
  FCancelBtn->SetTabStop(false);
  FCancelBtn->OnClick = [this](TObject*) { CancelBtnClick(); };

  FTitleLbl = TComponent::CreateOwned<TLabel>(*this);
  FTitleLbl->SetParent(FProgressPanel);
  FTitleLbl->SetAutoSize(false);
  FTitleLbl->SetCaption(QString());
  ProgressPanelResize();
}

void TProgressPanel::ProgressPanelResize() {
  if (!FProgressPanel || !FProgressBar || !FCancelBtn || !FTitleLbl) return;
  const int M = ScaleToScreen(3);
  const int W = FProgressPanel->Width();
  const int H = FProgressPanel->Height();
  FTitleLbl->SetBounds(M, M, W - 2 * M, (H - 3 * M) / 2);
  FProgressBar->SetBounds(M, FTitleLbl->Top() + FTitleLbl->Height() + M, ((W - 3 * M) / 5) * 4, FTitleLbl->Height());
  const int ButtonLeft = FProgressBar->Left() + FProgressBar->Width() + M;
  FCancelBtn->SetBounds(ButtonLeft, FProgressBar->Top(), W - ButtonLeft - M, FProgressBar->Height());
}

void TProgressPanel::CancelBtnClick() {
  FCancelBtn->SetCaption(GlobalTranslations().GetItem(kCancelingTextSlot));
  FCancelBtn->SetEnabled(false);
  if (OnCancelClick) OnCancelClick(this);
}

void TProgressPanel::Show(bool aCentered) {
  if (aCentered && Parent() != nullptr)
    SetBounds((Parent()->Width() - Width()) / 2, (Parent()->Height() - Height()) / 2, Width(), Height());
  SetVisible(true);
  SetEnabled(true);
  Widget()->raise();
}

void TProgressPanel::Hide() {
  SetEnabled(false);
  SetVisible(false);
  Widget()->lower();
}

int TProgressPanel::Position() const { return FProgressBar ? FProgressBar->Position() : 0; }

void TProgressPanel::SetPosition(int aValue) {
  if (!FProgressBar) return;
  FProgressBar->SetPosition(aValue);
  FProgressBar->Font().SetName(FFont.Name());
  FProgressBar->Font().SetSize(FFont.Size());
  FProgressBar->Repaint();
}

int TProgressPanel::MaxPosition() const { return FProgressBar ? FProgressBar->Max() : 0; }

void TProgressPanel::SetMaxPosition(int aValue) {
  if (FProgressBar) FProgressBar->SetMax(aValue);
}

QString TProgressPanel::Title() const { return FTitleLbl ? FTitleLbl->Caption() : QString(); }

void TProgressPanel::SetTitle(const QString& aValue) {
  if (FTitleLbl) FTitleLbl->SetCaption(aValue);
}
