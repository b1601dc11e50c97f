// The popup's overlays over the page: the warning page, the sliding info panel,
// full screen and the autofill list with its two hover timers.
#include <QWidget>

#include "foundation/uEventThread.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/DragDrop.h"
#include "platform/vcl/StdCtrls.h"
#include "ui/controls/uListBoxEx.h"
#include "ui/controls/uPanelEx.h"
#include "ui/controls/uWarningPanel.h"
#include "web/common/uPopUpBrowserFrm.h"

namespace {

// The info panel slides in over 30 ticks, stays for 40 and slides out over 30.
constexpr quint32 kSlideTicks = 30;
constexpr quint32 kShownUntilTick = 70;

void BringToFront(TWinControl* aControl) { aControl->Widget()->raise(); }
void SendToBack(TWinControl* aControl) { aControl->Widget()->lower(); }

}  // namespace

const char* const TPopUpBrowserFrm::kAntiPhishingURL = "https://apwg.org/";
const char* const TPopUpBrowserFrm::kBadwareURL = "https://www.stopbadware.org/";
const char* const TPopUpBrowserFrm::kUnwantedSoftwareURL = "https://www.google.com/about/unwanted-software-policy.html";
const char* const TPopUpBrowserFrm::kPhishingListURL = "https://www.phishtank.com/";
const char* const TPopUpBrowserFrm::kSafeBrowsingURL = "https://developers.google.com/safe-browsing/v4/advisory";

// --- Warning page

void TPopUpBrowserFrm::ShowWarning(const QString& aURL, quint32 aType) {
  HideWebBrowser();
  if (FWarningBkgPnl == nullptr || FWarningBkgPnl->Visible() || aURL.isEmpty() || FWarningPnl == nullptr ||
      FURIPnl == nullptr)
    return;
  FWarningType = aType;
  QString Line = Tr(1351);
  if (const qsizetype At = Line.indexOf(QStringLiteral("%s")); At >= 0) Line.replace(At, 2, aURL);
  FWarningPnl->SetMessageText1(Line);
  if (aType == 1)
    FWarningPnl->SetFooter(Tr(1353) + QStringLiteral(" PhishTank."));
  else if (aType == 2)
    FWarningPnl->SetFooter(Tr(1353) + QStringLiteral(" Google."));
  const int Top = FURIPnl->Height();
  FWarningBkgPnl->SetBounds(0, Top, Width(), Height() - Top);
  CenterWarningPanel();
  FWarningBkgPnl->SetVisible(true);
  BringToFront(FWarningBkgPnl);
}

void TPopUpBrowserFrm::HideWarning() {
  if (FWarningBkgPnl != nullptr && FWarningBkgPnl->Visible()) {
    FWarningBkgPnl->SetVisible(false);
    SendToBack(FWarningBkgPnl);
  }
  ShowWebBrowser();
}

void TPopUpBrowserFrm::CenterWarningPanel() {
  if (FWarningBkgPnl == nullptr || FWarningPnl == nullptr) return;
  FWarningPnl->SetBounds((FWarningBkgPnl->Width() - FWarningPnl->Width()) / 2,
                         (FWarningBkgPnl->Height() - FWarningPnl->Height()) / 2, FWarningPnl->Width(),
                         FWarningPnl->Height());
}

void TPopUpBrowserFrm::WarningEvent(int aWhich) {
  HideWarning();
  switch (aWhich) {
    case 1: (void)OpenURI(QString::fromLatin1(kAntiPhishingURL)); break;
    case 2: (void)OpenURI(QString::fromLatin1(kBadwareURL)); break;
    case 3: (void)OpenURI(QString::fromLatin1(kUnwantedSoftwareURL)); break;
    case 4:
      if (FWarningType == 1)
        (void)OpenURI(QString::fromLatin1(kPhishingListURL));
      else if (FWarningType == 2)
        (void)OpenURI(QString::fromLatin1(kSafeBrowsingURL));
      break;
    case 5:
      (void)AddAllowedURI(FBlockedURI);
      (void)OpenURI(FBlockedURI);
      break;
    default: break;
  }
}

// --- Info panel

void TPopUpBrowserFrm::ShowInfoPanel(const QString& aTitle, const QString& aMessage, TColor aColor) {
  if (FInfoPnl == nullptr || aTitle.isEmpty() || aMessage.isEmpty()) return;
  FInfoTitleLbl->SetCaption(aTitle);
  FInfoMessageLbl->SetCaption(aMessage);
  FInfoTicks = 0;
  FInfoPnl->SetBounds((Width() - FInfoPnl->Width()) / 2, -FInfoPnl->Height(), FInfoPnl->Width(), FInfoPnl->Height());
  FInfoPnl->SetColor(aColor);
  FInfoPnl->SetVisible(true);
  FInfoPnl->SetEnabled(true);
  BringToFront(FInfoPnl);
  if (FInfoTimer) (void)FInfoTimer->StartTicking();
}

void TPopUpBrowserFrm::HideInfoPanel() {
  if (FInfoPnl != nullptr) {
    FInfoPnl->SetVisible(false);
    FInfoPnl->SetEnabled(false);
    SendToBack(FInfoPnl);
  }
  if (FInfoTimer) (void)FInfoTimer->StopTimer();
}

void TPopUpBrowserFrm::InfoTimerTick() {
  if (FInfoPnl == nullptr) return;
  FInfoTicks = FInfoTicks >= 0xFFFFFFFEu ? 0 : FInfoTicks + 1;
  const int PanelHeight = FInfoPnl->Height();
  if (FInfoTicks >= 1 && FInfoTicks <= kSlideTicks) {
    FInfoPnl->SetTop(-PanelHeight + PanelHeight * static_cast<int>(FInfoTicks) / static_cast<int>(kSlideTicks));
  } else if (FInfoTicks > kShownUntilTick) {
    const int Step = static_cast<int>(FInfoTicks - kShownUntilTick);
    FInfoPnl->SetTop(-PanelHeight * Step / static_cast<int>(kSlideTicks));
    if (FInfoPnl->Top() + PanelHeight <= 0) HideInfoPanel();
  }
}

// --- Full screen

void TPopUpBrowserFrm::SwitchToFullScreen(int aAction) {
  switch (aAction) {
    case 1: EnterFullScreen(); break;
    case 2: LeaveFullScreen(); break;
    default:
      if (FIsFullScreen)
        LeaveFullScreen();
      else
        EnterFullScreen();
      break;
  }
}

void TPopUpBrowserFrm::EnterFullScreen() {
  if (FStopping || FIsFullScreen) return;
  if (WindowState() == wsMaximized) SetWindowState(wsNormal);
  SetBorderIcons(0);
  SetBorderStyle(bsNone);
  SetWindowState(wsMaximized);
  FIsFullScreen = true;
  (void)SendCompMessage(WEB_FULL_SCREEN_CHANGED, 0, 0);
}

void TPopUpBrowserFrm::LeaveFullScreen() {
  if (FStopping || !FIsFullScreen) return;
  SetBorderIcons(biSystemMenu | biMinimize | biMaximize);
  SetBorderStyle(bsSizeable);
  SetWindowState(wsNormal);
  FIsFullScreen = false;
}

void TPopUpBrowserFrm::FullScreenChanged() {
  if (FStopping || FClosingBrowser) return;
  if (FIsFullScreen)
    ShowInfoPanel(Tr(1366), Tr(1367), clWhite);
  else
    HideInfoPanel();
}

// --- Autofill list

bool TPopUpBrowserFrm::AutoFillVisible() const { return FAutoFillPnl != nullptr && FAutoFillPnl->Visible(); }

bool TPopUpBrowserFrm::AutoFillFocused() const { return FAutoFillLbx != nullptr && FAutoFillLbx->Focused(); }

bool TPopUpBrowserFrm::MouseTimerEnabled() const {
  return FMouseExitTimer && FMouseExitTimer->Task() == EVENT_THREAD_TASK_TICKING;
}

void TPopUpBrowserFrm::SetMouseTimerEnabled(bool aValue) {
  if (!FMouseExitTimer) return;
  if (aValue)
    (void)FMouseExitTimer->StartTicking();
  else
    (void)FMouseExitTimer->StopTimer();
}

bool TPopUpBrowserFrm::ListBoxTimerEnabled() const {
  return FListBoxTimer && FListBoxTimer->Task() == EVENT_THREAD_TASK_TICKING;
}

void TPopUpBrowserFrm::SetListBoxTimerEnabled(bool aValue) {
  if (!FListBoxTimer) return;
  if (aValue)
    (void)FListBoxTimer->StartTicking();
  else
    (void)FListBoxTimer->StopTimer();
}

void TPopUpBrowserFrm::ShowAutoFill(const TRect& aRect) {
  if (FAutoFillLbx == nullptr || FAutoFillPnl == nullptr || FAutoFillPnl->Visible()) return;
  SetMouseTimerEnabled(false);
  SetListBoxTimerEnabled(false);
  FAutoFillPnl->SetBounds(aRect.Left, aRect.Bottom, aRect.Right - aRect.Left + 1,
                          4 * FAutoFillLbx->ItemHeight() + 4);
  FAutoFillPnl->SetVisible(true);
  BringToFront(FAutoFillPnl);
  FAutoFillLbx->SetItemIndex(-1);
}

void TPopUpBrowserFrm::HideAutoFill(bool aClear) {
  if (AutoFillVisible()) {
    FAutoFillPnl->SetVisible(false);
    SendToBack(FAutoFillPnl);
    if (aClear && FAutoFillLbx != nullptr) FAutoFillLbx->Clear();
  }
  SetMouseTimerEnabled(false);
}

void TPopUpBrowserFrm::AutoFillClick() {
  HideAutoFill(true);
  SetListBoxTimerEnabled(false);
}

void TPopUpBrowserFrm::MouseExitTimerTick() { AutoFillClick(); }

void TPopUpBrowserFrm::ListBoxTimerTick() {
  if (!AutoFillVisible()) {
    SetMouseTimerEnabled(false);
    SetListBoxTimerEnabled(false);
    return;
  }
  TPoint Pointer;
  if (FCursorSource) {
    if (!FCursorSource(Pointer)) return;
  } else {
    Pointer = CursorPos();
  }
  const TPoint Origin = FAutoFillPnl->ClientToScreen(TPoint{0, 0});
  const int X = Pointer.X - Origin.X, Y = Pointer.Y - Origin.Y;
  const bool Outside = X < 0 || Y < 0 || X >= FAutoFillPnl->ClientWidth() || Y >= FAutoFillPnl->ClientHeight();
  SetMouseTimerEnabled(Outside);
}

// --- Timer ticks

void TPopUpBrowserFrm::TimerTick(quint32 aThreadID) {
  if (!Showing()) return;
  if (aThreadID == FInfoTimerID)
    InfoTimerTick();
  else if (aThreadID == FMouseExitTimerID)
    MouseExitTimerTick();
  else if (aThreadID == FListBoxTimerID)
    ListBoxTimerTick();
}
