/*
 * Paints single status bar panels, in the program's own style or in the bar's colours. The drawing
 * functions do not ask which applies: the caller passes aThemed, for which StatusBarThemed gives
 * the value. Each panel paints its background first, because text and pictures are laid over it.
 */
#include "web/common/uStatusBarPainting.h"

#include "foundation/uDisplayMetrics.h"
#include "platform/vcl/ComCtrls.h"
#include "service/manager/uManagerSettings.h"
#include "service/settings/uDMSettings.h"
#include "ui/controls/uCustomUxTheme.h"
#include "ui/uDrawBitmaps.h"
#include "ui/uDrawText.h"
#include "web/common/uWebPanel.h"

namespace {

// The web panel's indicator pictures.
constexpr int kIndicatorConnection = 0;
constexpr int kIndicatorAdBlocker = 2;
constexpr int kIndicatorUserAgent = 3;
constexpr int kIndicatorPopupBlockAll = 4;  // then allow all, then user generated

// DT_NOPREFIX keeps an "&" in the text, common in web addresses, from being taken as an underline
// mark.
constexpr gfx::UINT kStatusTextFormat = gfx::DT_SINGLELINE | gfx::DT_VCENTER | gfx::DT_NOPREFIX;

}  // namespace

bool StatusBarThemed(const TWebPanel& aPanel) {
  TDMSettings* Settings = ManagerSettings(aPanel.DownloadManager());
  // Without settings the bar is painted plain.
  return Settings != nullptr && !Settings->DefaultStyle() && AreStylesEnabled();
}

void DrawStatusPanelBackground(TStatusBar& aBar, gfx::HDC aDC, const TRect& aRect, bool aThemed) {
  if (aThemed)
    TCustomUxTheme::DrawPanelBkg(aRect, aRect, aDC, false);
  else
    aDC->FillRect(aRect, gfx::CreateSolidBrush(ColorToRGB(aBar.Color())));
}

void DrawStatusTextPanel(TStatusBar& aBar, gfx::HDC aDC, const TRect& aRect, const QString& aText, bool aThemed) {
  if (aThemed) {
    // The theme's panel frame keeps its last column and row.
    TRect R{aRect.Left, aRect.Top, aRect.Right - 1, aRect.Bottom - 1};
    TCustomUxTheme::DrawPanelBkg(R, R, aDC, false);
    // The background is already drawn, so an empty text still wipes out the previous one.
    if (aText.isEmpty()) return;
    // The inset follows the shortened rectangle: a panel 20 high leaves 19 here and gives 4
    // pixels, while the plain branch below gives 5.
    R.Left += (R.Bottom - R.Top) / 4;
    TCustomUxTheme::DrawPanelText(R, aDC, aText, kStatusTextFormat);
    return;
  }
  DrawStatusPanelBackground(aBar, aDC, aRect, false);
  if (aText.isEmpty()) return;
  // The font and colour must be set on the device context before the text is drawn with them.
  aDC->SelectObject(aBar.Font().Handle());
  aDC->SetTextColor(ColorToRGB(aBar.Font().Color()));
  DrawTextTransparent(aDC, aText, TRect{aRect.Left + (aRect.Bottom - aRect.Top) / 4, aRect.Top, aRect.Right, aRect.Bottom},
                      kStatusTextFormat);
}

void DrawStatusIndicatorPanel(TWebPanel& aPanel, TStatusBar& aBar, TStatusIndicator aIndicator, gfx::HDC aDC,
                              const TRect& aRect, bool aThemed) {
  // Unlike the themed text panel, an indicator's background fills the whole of aRect.
  DrawStatusPanelBackground(aBar, aDC, aRect, aThemed);
  switch (aIndicator) {
    case TStatusIndicator::Connection:
      DrawBitmapAspectFit(aPanel.IndicatorBitmap(kIndicatorConnection), aDC, aRect, true);
      break;
    case TStatusIndicator::UserAgent:
      DrawBitmapAspectFit(aPanel.IndicatorBitmap(kIndicatorUserAgent), aDC, aRect, true);
      break;
    case TStatusIndicator::AdBlocker:
      // Without settings or the picture strip only the background shows. The last argument is true
      // while the ad blocker is off.
      if (TDMSettings* Settings = ManagerSettings(aPanel.DownloadManager());
          Settings != nullptr && aPanel.IndicatorBitmap(kIndicatorAdBlocker) != nullptr)
        DrawSquareStripImage(aPanel.IndicatorBitmap(kIndicatorAdBlocker), aDC, aRect, true, !Settings->UseAdBlocker());
      break;
    case TStatusIndicator::PopupBlocker:
      // The mode is added to the first popup picture, so modes 0, 1 and 2 use pictures 4, 5 and 6;
      // the range check keeps others from reaching a wrong index.
      if (const int Mode = aPanel.PopUpBlocker(); Mode >= 0 && Mode <= 2)
        DrawBitmapAspectFit(aPanel.IndicatorBitmap(kIndicatorPopupBlockAll + Mode), aDC, aRect, true);
      break;
  }
}
