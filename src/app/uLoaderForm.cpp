/*
 * Shows the borderless start-up window: logo, program name, progress bar and a line of text. The
 * constructor builds and stacks the controls, and AfterCreation then fills in the name and logo,
 * using the download manager's style setting if there is one. During start-up the caller passes a
 * mask of ready parts for the bar and texts for the line below it.
 */
#include "app/uLoaderForm.h"

#include <exception>

#include "app/uAppLog.h"
#include "foundation/uDisplayMetrics.h"
#include "foundation/uNumberConversions.h"
#include "foundation/uUserAgents.h"
#include "platform/vcl/StdCtrls.h"
#include "service/manager/uManagerMessages.h"
#include "service/manager/uManagerSettings.h"
#include "ui/controls/uCustomUxTheme.h"
#include "ui/controls/uImgLibrary.h"
#include "ui/controls/uProgressBarEx.h"

namespace {

// The program's logo, in its resources.
constexpr const char* kLogoResource = "LOGOBITMAP";
constexpr int kClientWidth = 200;
constexpr int kClientHeight = 270;
constexpr int kPadding = 25;
constexpr int kLogoSide = 150;

// The product's name and version in the bold caption font, shrunk a pixel at a
// time where this screen's font runs wider than the label (not below 12).
void FitCaption(TLabel& aLabel) {
  constexpr int kSmallestHeight = 12;
  const auto DC = gfx::CreateCompatibleDC(nullptr);
  // Font heights are negative, so the loop counts on the positive value and negates it again. From
  // 19 it tries 19, 18 and on down to 13, stopping at the first that fits; if none does, 13 stays.
  for (int Height = -aLabel.Font().Height(); Height > kSmallestHeight; --Height) {
    aLabel.Font().SetHeight(-Height);
    DC->SelectObject(aLabel.Font().Handle());
    TRect Measured{0, 0, 0, 0};
    // DT_CALCRECT only measures, and DT_NOPREFIX counts an ampersand as a character of its own.
    DC->DrawTextW(aLabel.Caption(), Measured, gfx::DT_SINGLELINE | gfx::DT_NOPREFIX | gfx::DT_CALCRECT);
    if (Measured.Right - Measured.Left <= aLabel.Width()) break;
  }
  aLabel.Invalidate();
}

TLabel* MakeLabel(TLoaderForm& aForm, int aHeight, int aFontHeight) {
  auto* Label = TComponent::CreateOwned<TLabel>(aForm);
  Label->SetParent(&aForm);
  // With automatic sizing off, the label keeps its given height and has room to centre the text
  // in.
  Label->SetAutoSize(false);
  Label->SetHeight(aHeight);
  Label->SetAlignment(taCenter);
  Label->SetLayout(tlCenter);
  Label->Font().SetHeight(-aFontHeight);
  return Label;
}

}  // namespace

int LoaderProgressPosition(unsigned aReadyMask) {
  const int Full = CountBits(DM_STATUS_ALL_READY);
  const float Share = static_cast<float>(static_cast<double>(CountBits(aReadyMask)) / Full * 100.0);
  if (Share == 0.0F) return 0;
  // Adding a half before the cast rounds to the nearest whole: 3 ready bits of 8 would give 37.5
  // and so 38.
  return static_cast<int>(Share < 0 ? Share - 0.5F : Share + 0.5F);
}

TLoaderForm::TLoaderForm(TComponent* AOwner) : TCustomForm(AOwner) {
  SetBorderStyle(bsNone);
  SetBorderIcons(TBorderIcons{});
  SetColor(clWhite);
  SetPadding(TPadding{kPadding, kPadding, kPadding, kPadding});
  SetPosition(poScreenCenter);
  // Padding leaves 150 by 220 inside. Logo 150, name 32 and bar 17 take 199 of the height, so 21
  // remain for the text label, which fills the rest.
  SetBounds(0, 0, kClientWidth, kClientHeight);
  OnShow = [this](TObject*) { FormShow(); };

  FSplashLogoImg = TComponent::CreateOwned<TImage>(*this);
  FSplashLogoImg->SetParent(this);
  FSplashLogoImg->SetBounds(0, 0, kLogoSide, kLogoSide);
  FSplashLogoImg->SetCenter(true);
  FSplashLogoImg->SetAlign(alTop);

  FSplashLbl = MakeLabel(*this, 32, 19);
  FSplashLbl->Font().SetStyle(TFontStyles{fsBold});
  FSplashLbl->SetCaption(QStringLiteral("SplashLbl"));
  // Each top-aligned control is first put below the one before it, as their positions decide the
  // stacking order.
  FSplashLbl->SetTop(kLogoSide);
  FSplashLbl->SetAlign(alTop);

  FSplashPb = TComponent::CreateOwned<TProgressBarEx>(*this);
  FSplashPb->SetParent(this);
  FSplashPb->SetHeight(17);
  FSplashPb->SetTop(kLogoSide + 32);
  FSplashPb->SetAlign(alTop);
  FSplashPb->SetMin(0);
  FSplashPb->SetMax(100);

  FTextLbl = MakeLabel(*this, 20, 9);
  FTextLbl->SetAlign(alClient);
}

void TLoaderForm::FormShow() {
  // Start-up work blocks the message loop next: the form must be on the
  // screen before that.
  Repaint();
}

void TLoaderForm::AfterCreation() {
  FSplashLbl->SetCaption(GetAppNameAndVersion());
  // Has to follow the caption, since it measures the text the label holds.
  FitCaption(*FSplashLbl);
  const bool Themed = AreStylesEnabled() && FDownloadManager != nullptr && !ManagerSettings(FDownloadManager)->DefaultStyle();
  FLogoBackground = Themed ? TCustomUxTheme::GetPanelBkgColor() : clWhite;
  // A theme may have no panel colour, and the logo needs a real one behind it.
  if (FLogoBackground == clNone) FLogoBackground = clWhite;
  if (GlobalImgLibrary != nullptr)
    (void)GlobalImgLibrary->LoadResourceImage(QString::fromLatin1(kLogoResource), FSplashLogoImg, FLogoBackground);
}

void TLoaderForm::UpdateProgressBar(unsigned aValue) {
  FSplashPb->SetPosition(LoaderProgressPosition(aValue));
  FSplashPb->Invalidate();
}

void TLoaderForm::ShowLoaderText(const QString& aText) { FTextLbl->SetCaption(aText); }
