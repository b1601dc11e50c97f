// The Chromium tab's status bar: the widths of its six panels by the screen's
// pixels per inch, the status text painted over the loading progress, the five
// icons that follow the settings, their hints, and the external address asked
// for from the last icon.
#include <algorithm>
#include <cmath>

#include "foundation/uDisplayMetrics.h"
#include "i18n/uTranslations.h"
#include "platform/gfx/DeviceContext.h"
#include "platform/vcl/Forms.h"
#include "service/manager/uManagerSettings.h"
#include "ui/controls/uCustomUxTheme.h"
#include "ui/uDrawBitmaps.h"
#include "ui/uDrawColors.h"
#include "ui/uDrawGradients.h"
#include "ui/uDrawText.h"
#include "web/chromium/uHTTPCEFPanel.h"
#include "web/chromium/uHTTPCEFStatusBar.h"
#include "web/common/uStatusBarPainting.h"

namespace {

constexpr int kIconPanelWidth = 30;
constexpr int kIconPanelsWidth = 150;

// The web panel's proxy picture (the other indicators are the shared painter's).
constexpr int kIndicatorProxy = 1;

constexpr int kSlotProxy = 855;              // "Proxy"
constexpr int kSlotConnectionInfo = 1495;    // "Connection information"
constexpr int kSlotPopupBlocker = 1575;      // "Popup blocker"
constexpr int kSlotPopupModes = 1576;        // the three modes' captions, in order
constexpr int kSlotAdBlocker = 1593;         // "Ad blocker"
constexpr int kSlotEnabled = 1594;           // "Enabled"
constexpr int kSlotDisabled = 1595;          // "Disabled"
constexpr int kSlotUserAgentDefault = 1934;  // "Use default user agent in this tab"

// The user-agent menu's caption of an impersonation value.
int UserAgentSlot(int aValue) {
  switch (aValue) {
    case 0: return 1935;
    case 2: return 1936;
    case 3: return 1937;
    case 4: return 1938;
    case 5: return 1939;
    case 6: return 1941;
    default: return kSlotUserAgentDefault;
  }
}

// DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX.
constexpr gfx::UINT kStatusTextFormat = 0x824;

}  // namespace

int THTTPCEFPanel::GetStatusTextPanelWidth() const {
  return FStatusBar != nullptr ? FStatusBar->Width() - ScaleToScreen(kIconPanelsWidth) : 0;
}

int THTTPCEFPanel::GetStatusIconPanelWidth() { return ScaleToScreen(kIconPanelWidth); }

void THTTPCEFPanel::AssignStatusBarPainting(THTTPCEFStatusBar& aBar) {
  aBar.OnDrawPanel = [this](gfx::HDC aDC, int aPanel, const TRect& aRect) { StatusBarDrawPanel(aDC, aPanel, aRect); };
  aBar.OnMouseMoveAt = [this](int aX, int aY) { StatusBarMouseMove(aX, aY); };
}

void THTTPCEFPanel::Resize() {
  TWebPanel::Resize();
  if (FStatusBar != nullptr && !FStatusBar->Panels().empty())
    FStatusBar->Panels().front().Width = GetStatusTextPanelWidth();
}

bool THTTPCEFPanel::StatusBarThemed() { return ::StatusBarThemed(*this); }

// --- Drawing ----------------------------------------------------------------------------------------

void THTTPCEFPanel::StatusBarDrawPanel(gfx::HDC aDC, int aPanel, const TRect& aRect) {
  if (!Visible() || HiddenTabPage() || !FVisibleStatusBar || FStatusBar == nullptr) return;
  const bool Themed = StatusBarThemed();
  switch (aPanel) {
    case 0: DrawStatusTextPanel(aDC, aRect); break;
    case 1: DrawStatusIndicatorPanel(*this, *FStatusBar, TStatusIndicator::UserAgent, aDC, aRect, Themed); break;
    case 2:
      DrawStatusPanelBackground(*FStatusBar, aDC, aRect, Themed);
      if (TDMSettings* Settings = ManagerSettings(DownloadManager());
          Settings != nullptr && IndicatorBitmap(kIndicatorProxy) != nullptr)
        DrawSquareStripImage(IndicatorBitmap(kIndicatorProxy), aDC, aRect, true, Settings->CEFWBProxyType() == 0);
      break;
    case 3: DrawStatusIndicatorPanel(*this, *FStatusBar, TStatusIndicator::AdBlocker, aDC, aRect, Themed); break;
    case 4: DrawStatusIndicatorPanel(*this, *FStatusBar, TStatusIndicator::PopupBlocker, aDC, aRect, Themed); break;
    case 5: DrawStatusIndicatorPanel(*this, *FStatusBar, TStatusIndicator::Connection, aDC, aRect, Themed); break;
    default: break;
  }
}

void THTTPCEFPanel::DrawStatusTextPanel(gfx::HDC aDC, const TRect& aRect) {
  const float P = Progress();
  const QString Text = StatusBarText();
  const int Indent = (aRect.Bottom - aRect.Top) / 4;
  if (StatusBarThemed()) {
    TRect R{aRect.Left, aRect.Top, aRect.Right - 1, aRect.Bottom - 1};
    if (P > 0)
      TCustomUxTheme::DrawProgressBar(R, FStatusBar->Handle(), aDC, P);
    else
      TCustomUxTheme::DrawPanelBkg(R, R, aDC, false);
    if (Text.isEmpty()) return;
    R.Left += Indent;
    TCustomUxTheme::DrawPanelText(R, aDC, Text, kStatusTextFormat);
    return;
  }
  const TColor Face = static_cast<TColor>(ColorToRGB(FStatusBar->Color()));
  if (P > 0) {
    const TColor Shade = Face != clBlack ? DarkenColor10(Face) : static_cast<TColor>(gfx::RGB(178, 178, 178));
    const int W = aRect.Right - aRect.Left + 1;
    const qint64 Done = std::clamp<qint64>(std::llround(W * static_cast<double>(P)), 0, W);
    DrawGradientProgressBar(aDC, TRect{aRect.Left, aRect.Top, aRect.Right + 1, aRect.Bottom + 1}, TRect{1, 1, 1, 1},
                            Face, Face, clNone, Face, Shade, Done, 0, W);
  } else {
    aDC->FillRect(aRect, gfx::CreateSolidBrush(Face));
  }
  if (Text.isEmpty()) return;
  aDC->SelectObject(FStatusBar->Font().Handle());
  aDC->SetTextColor(ColorToRGB(FStatusBar->Font().Color()));
  DrawTextTransparent(aDC, Text, TRect{aRect.Left + Indent, aRect.Top, aRect.Right, aRect.Bottom}, kStatusTextFormat);
}

// --- Hints and the external address -----------------------------------------------------------------

QString THTTPCEFPanel::StatusPanelHint(int aPanel) {
  const QString Separator = QStringLiteral(" : ");
  TDMSettings* Settings = ManagerSettings(DownloadManager());
  switch (aPanel) {
    case 1: return Tr(UserAgentSlot(UAImpersonator()));
    case 2: return Tr(kSlotProxy) + Separator + GetProxyInfo();
    case 3:
      return Tr(kSlotAdBlocker) + Separator +
             Tr(Settings != nullptr && Settings->AdBlockerType() != TAdBlockerType::Disabled ? kSlotEnabled : kSlotDisabled);
    case 4: {
      const int Mode = PopUpBlocker();
      return Tr(kSlotPopupBlocker) + Separator + Tr(kSlotPopupModes + (Mode == 0 || Mode == 1 ? Mode : 2));
    }
    case 5: return Tr(kSlotConnectionInfo);
    default: return {};
  }
}

void THTTPCEFPanel::StatusBarMouseMove(int aX, int) {
  const int Panel = GetStatusPanelAt(aX);
  if (Panel < 0) return;
  if (Panel == 0) {
    SetScreenCursor();
    FStatusBar->SetHint(QString());
    FStatusBar->SetShowHint(false);
    return;
  }
  FStatusBar->SetHint(StatusPanelHint(Panel));
  ::SetScreenCursor(crHandPoint);
  FStatusBar->SetShowHint(true);
}

void THTTPCEFPanel::ShowExternalIP() {
  TDMSettings* Settings = ManagerSettings(DownloadManager());
  ICEFPanelModule* Module = PanelModule();
  if (Settings == nullptr || Module == nullptr) return;
  const QString Address = Settings->ExternalIPServiceURI().trimmed();
  if (!Address.isEmpty()) (void)Module->RequestURL(Address, PageID());
}
