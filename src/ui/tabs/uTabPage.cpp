#include "ui/tabs/uTabPage.h"

#include <QWidget>
#include <algorithm>
#include <climits>
#include <exception>

#include "foundation/uEventThread.h"
#include "i18n/uTranslations.h"
#include "platform/gfx/GdiObjects.h"
#include "platform/win/Messages.h"
#include "ui/tabs/uTabBody.h"
#include "ui/tabs/uTabFonts.h"
#include "ui/tabs/uTabHeader.h"
#include "ui/tabs/uTabMessages.h"
#include "ui/tabs/uTabsLog.h"
#include "ui/uDrawSupport.h"

namespace {

// Translation slot of "Page", the caption of a page without one of its own.
constexpr int kPageCaptionSlot = 638;
// How long a closed page waits before its components are freed: time for an
// embedded browser or worker of the page to finish.
constexpr std::uint32_t kDestructionDelay = 2000;

}  // namespace

TTabPage::TTabPage(TComponent* AOwner) : TWinControlEx(AOwner) {
  SetControlStyle(ControlStyle() | csAcceptsControls | csParentBackground);
  SetAlign(alClient);
}

TTabPage::~TTabPage() {
  BeginDestruction();
  try {
    // A page freed by the form that owns it, not by its body: the body hears
    // of it here, with only the page's base left to ask.
    TTabBody* Body = FTabBody != nullptr ? FTabBody : ParentBody();
    if (Body != nullptr) {
      if (!FClosedNotified) Body->DoOnPageClosed(this);
      Body->PageDestroyed(this);
    }
    DestroyComponents();
    StopDestructorThread();
  } catch (const std::exception& E) {
    qCWarning(lcTabs, "tab page %d: destruction failed: %s", FPageID, E.what());
  }
}

void TTabPage::AfterCreation() {
  CreateObjects();
  LoadTabBitmap();
  FInitialized = true;
  AfterShow();
}

void TTabPage::CreateObjects() {
  FTabBitmap = std::make_unique<TBitmap>();
  FTabBitmap->SetPixelFormat(pf32bit);
}

int TTabPage::GetPageType() { return 0; }

void TTabPage::LoadTabBitmap() {}

void TTabPage::AfterShow() { CheckSwitchToThisPage(); }

void TTabPage::DisablePage() {
  SetEnabled(false);
  SetVisible(false);
}

void TTabPage::EnablePage() {
  SetEnabled(true);
  SetVisible(true);
}

bool TTabPage::DestroyComponents() {
  FTabBitmap.reset();
  return true;
}

// --- Values of the parent body

TTabBody* TTabPage::ParentBody() const { return dynamic_cast<TTabBody*>(Parent()); }

int TTabPage::SelectedPageID() const { return ParentBody() ? ParentBody()->SelectedPageID() : -1; }
int TTabPage::PrevSelectedPageID() const { return ParentBody() ? ParentBody()->PrevSelectedPageID() : -1; }
int TTabPage::NextPageIndex() const { return ParentBody() ? ParentBody()->MaxPageIndex() + 1 : 0; }
TTabPosition TTabPage::TabPosition() const { return ParentBody() ? ParentBody()->TabPosition() : tpTop; }
int TTabPage::TabCloseIconWidth() const {
  return ParentBody() ? ParentBody()->TabCloseIconWidth() : ScaleToScreen(12);
}
bool TTabPage::AllowTabAdd() const { return ParentBody() ? ParentBody()->AllowTabAdd() : true; }
bool TTabPage::AllowTabClosing() const { return ParentBody() ? ParentBody()->AllowTabClosing() : true; }
bool TTabPage::SelectedPage() const { return ParentBody() && ParentBody()->SelectedPageID() == FPageID; }
bool TTabPage::HoverPage() const { return ParentBody() && ParentBody()->HoverPageID() == FPageID; }
bool TTabPage::DestroyingTabs() const { return ParentBody() && ParentBody()->DestroyingTabs(); }
bool TTabPage::ClosingTabs() const { return ParentBody() && ParentBody()->ClosingTabs(); }
bool TTabPage::CanUseThemes() const { return ParentBody() && ParentBody()->CanUseThemes(); }
int TTabPage::TabCount() const { return ParentBody() ? ParentBody()->TabCount() : 0; }
int TTabPage::VisiblePageCount() const { return ParentBody() ? ParentBody()->VisiblePageCount() : 0; }

bool TTabPage::Highlighted() const { return FTabBody != nullptr && FTabBody->GetTabHighlighted(FPageID); }

void TTabPage::SetHighlighted(bool aValue) {
  if (FTabBody == nullptr || (aValue && FTabBody->SelectedPageID() == FPageID)) return;
  FTabBody->SetTabHighlighted(FPageID, aValue);
}

bool TTabPage::TabVisible() const { return ParentBody() ? ParentBody()->GetTabVisible(FPageID) : true; }

void TTabPage::SetTabVisible(bool aValue) {
  if (ParentBody()) ParentBody()->SetTabVisible(FPageID, aValue);
}

void TTabPage::SetSwitchToThisPage(bool aValue) {
  FSwitchToThisPage = aValue;
  if (!aValue) UnFocus();
}

// --- Position and body

void TTabPage::SetPageIndex(int aValue) {
  TTabBody* Body = ParentBody();
  if (FPageIndex < 0) {
    // No place yet (a page being set up): the value is its place.
    FPageIndex = aValue;
    if (Body != nullptr) Body->UpdatePageIndex(FPageID, aValue);
    return;
  }
  const int Next = NextPageIndex();
  if (aValue < 0) {
    FPageIndex = Next;
    return;
  }
  aValue = std::min(aValue, Next);
  if (aValue != FPageIndex && Body != nullptr) Body->ReorderPageIndex(aValue, FPageIndex);
}

bool TTabPage::SetPageIndexForID(int aPageIndex, int aPageID) {
  if (aPageID != FPageID) return false;
  FPageIndex = aPageIndex;
  return true;
}

void TTabPage::DecPageIndex(int ToPageIndex) {
  if (FPageIndex > ToPageIndex) --FPageIndex;
}

void TTabPage::SetTabBody(TTabBody* aValue) {
  if (aValue == FTabBody) return;
  TTabBody* OldBody = FTabBody;
  TTabHeader* OldHeader = OldBody != nullptr ? OldBody->TabHeader() : nullptr;
  const bool Moving = OldHeader != nullptr;
  if (Moving) {
    OldHeader->SetPrevSelectIdx(-1);
    const int Visible = OldHeader->VisibleTabCount();
    if (Visible > 1) {
      if (OldHeader->LastSelectIdx() >= Visible - 1) OldHeader->SetLastSelectIdx(Visible - 2);
    } else {
      OldHeader->DoOnLastTabClosed();
      OldHeader->SetLastSelectIdx(-1);
    }
    OldBody->RemovePageSettings(this);
    OldBody->PostCheckLastClosed();
    if (Visible > 1) {
      OldHeader->ScrollToSelected();
      OldHeader->RefreshAll();
    }
  }
  FTabBody = aValue;
  if (aValue == nullptr || aValue->TabHeader() == nullptr) return;
  if (Moving) FPageIndex = -1;
  aValue->SetNewPageSettings(this);
  if (Moving) {
    TTabHeader* Header = aValue->TabHeader();
    Header->SetPrevSelectIdx(Header->LastSelectIdx());
    Header->SetLastSelectIdx(FPageIndex);
    Header->ScrollToSelected();
    Header->RefreshAll();
  }
}

// --- The body's questions

bool TTabPage::SearchPageID(int aPageID) { return aPageID == FPageID; }

bool TTabPage::RemovePageID(int) {
  if (!FDelayedDestruction) return true;
  FWaitingDestruction = true;
  if (CreateDestructorThread()) return false;
  FDelayedDestruction = false;
  return true;
}

bool TTabPage::AddPageID(int, int) { return true; }

bool TTabPage::ShowPageID(int) {
  Widget()->raise();
  SetFocusedComponent();
  Repaint();
  return true;
}

bool TTabPage::PageIndexExists(int aPageIndex, int aPageID) {
  return aPageID != FPageID && aPageIndex == FPageIndex;
}

bool TTabPage::IncWaitStatus() { return false; }

void TTabPage::UnFocus() { DisablePage(); }

bool TTabPage::CanClosePageID(int, bool) { return true; }

bool TTabPage::CloseQuery(bool) { return true; }

void TTabPage::CheckLoadDefault() {}

void TTabPage::SendCheckSwitchToThisPage() {
  if (FMustSwitch && FSwitchToThisPage && !FHidden) win::PostMessage(Handle(), TAB_CHECK_SWITCH, 0, 0);
}

void TTabPage::CheckSwitchToThisPage() {
  if (!FMustSwitch || !FSwitchToThisPage || FHidden) return;
  FMustSwitch = false;
  TTabBody* Body = ParentBody();
  if (Body != nullptr && Body->TabHeader() != nullptr)
    win::PostMessage(Body->TabHeader()->Handle(), TAB_SWITCH_TO_PAGE, 0, FPageID);
}

void TTabPage::SetFocusedComponent() { EnablePage(); }

void TTabPage::DoOnBeforeStyleChange() {}

void TTabPage::DoOnAfterStyleChange() {}

void TTabPage::UpdateTranslation() {}

// --- Forwarded to the body

bool TTabPage::OpenNewTab(int& aNewPageID, int& aNewPageIndex, bool aSwitchToNewPage, int aPageType, int aTask) {
  aNewPageID = -1;
  aNewPageIndex = -1;
  TTabBody* Body = ParentBody();
  if (FWaitingDestruction || Body == nullptr || Body->TabHeader() == nullptr) return false;
  const int Type = aPageType == INT_MIN ? PageType() : aPageType;
  if (!Body->TabHeader()->AddPageType(Type, aSwitchToNewPage, aNewPageID, aNewPageIndex, QString(), aTask, false))
    return false;
  Body->TabHeader()->RefreshTabs(false);
  return true;
}

void TTabPage::CloseCurrentTab() {
  if (ParentBody()) ParentBody()->CloseCurrentTab();
}

void TTabPage::ClosePage() {
  if (ParentBody()) ParentBody()->ClosePageIndex(FPageIndex);
}

void TTabPage::ClosePageID(int aPageID, bool aRefresh) {
  if (ParentBody()) ParentBody()->ClosePageID(aPageID, aRefresh);
}

void TTabPage::RefreshAll() {
  if (ParentBody()) ParentBody()->RefreshAll();
}

void TTabPage::RefreshTabs() {
  if (ParentBody()) ParentBody()->RefreshTabs();
}

TColor TTabPage::GetTabColor(int aPageIndex) const {
  return ParentBody() ? ParentBody()->GetTabColor(aPageIndex) : clNone;
}

// --- Delayed destruction

bool TTabPage::CreateDestructorThread() {
  if (ParentBody() == nullptr || FDestructorThread) return false;
  auto Thread = std::make_unique<TEventThread>(EVENT_THREAD_TASK_PULSE);
  Thread->SetPriority(win::TThreadPriority::tpLower);
  Thread->SetInterval(kDestructionDelay);
  Thread->SetCustomParam(static_cast<std::uintptr_t>(FPageID));
  // The handle, not the page: the thread never touches the page itself.
  Thread->SetCompHandle(Handle());
  FDestructorThreadID = Thread->ThreadID();
  Thread->Start();
  FDestructorThread = std::move(Thread);
  return true;
}

void TTabPage::StopDestructorThread() {
  if (!FDestructorThread) return;
  FDestructorThread->Terminate();
  FDestructorThread->StopTimer();
  win::PostThreadMessage(FDestructorThread->ThreadID(), win::WM_QUIT, 0, 0);
  FDestructorThreadID = 0;
  FDestructorThread->WaitFor();
  FDestructorThread.reset();
}

void TTabPage::DestroyAndNotify() {
  const bool Freed = DestroyComponents();
  if (TTabBody* Body = ParentBody())
    win::PostMessage(Body->Handle(), TAB_PAGE_DESTROY, Freed ? 1 : 0, FPageID);
}

void TTabPage::WndProc(TMessage& aMessage) {
  switch (aMessage.Msg) {
    case EVENT_THREAD_PULSE_MSG:
      if (FDestructorThreadID != 0 && static_cast<std::uint32_t>(aMessage.LParam) == FDestructorThreadID)
        DestroyAndNotify();
      return;
    case TAB_CHECK_SWITCH: CheckSwitchToThisPage(); return;
    default: TWinControlEx::WndProc(aMessage);
  }
}

// --- Drawing

TRect TTabPage::GetIconRect(const TRect& aRect) const {
  const int S = ScaleToScreen(16);
  const int M = ScaleToScreen(4);
  const int Top = aRect.Top + (aRect.Bottom - aRect.Top - S + 1) / 2;
  return TRect{aRect.Left + M, Top, aRect.Left + M + S - 1, Top + S - 1};
}

TRect TTabPage::GetSecondaryIconRect(const TRect& aRect) const {
  const int S = ScaleToScreen(16);
  const int M = ScaleToScreen(4);
  const int Top = aRect.Top + (aRect.Bottom - aRect.Top - S + 1) / 2;
  return TRect{aRect.Right - M - S + 1, Top, aRect.Right - M, Top + S - 1};
}

bool TTabPage::DrawIcon(gfx::HDC, int, const TRect&, const TRect&) { return false; }

bool TTabPage::DrawSecondaryIcon(gfx::HDC, int, const TRect&, const TRect&) { return false; }

QString TTabPage::GetTabCaption(int) {
  if (!FCustomCaption.isEmpty()) return FCustomCaption;
  return GlobalTranslations().GetItem(kPageCaptionSlot) + QLatin1Char(' ') + QString::number(FPageID);
}

void TTabPage::DrawTabContents(gfx::HDC aDC, int aPageID, const TRect& aRect, const TRect& aClipRect,
                               bool aHighlighted, TColor aFontColor) {
  if (FWaitingDestruction) return;
  const int M = ScaleToScreen(4);
  const int S = ScaleToScreen(16);
  TRect R = aRect;
  const TTabPosition Position = TabPosition();
  // Room for the close icon, or a margin where there is none.
  if (AllowTabClosing()) {
    if (Position == tpLeft)
      R.Left += TabCloseIconWidth() + M;
    else
      R.Right -= TabCloseIconWidth() + 2 * M;
  } else if (Position == tpTop || Position == tpBottom) {
    R.Right -= M;
  } else {
    R.Left += M;
  }
  DrawIcon(aDC, aPageID, R, aClipRect);
  const int CaptionX = R.Left + S + 2 * M;
  if (HasSecondaryIcon() && DrawSecondaryIcon(aDC, aPageID, R, aClipRect)) R.Right -= S + 2 * M;
  DrawCaption(aDC, aPageID, R, aClipRect, CaptionX, aHighlighted, aFontColor);
}

void TTabPage::DrawCaption(gfx::HDC aDC, int aPageID, const TRect& aRect, const TRect& aClipRect, int aCaptionX,
                           bool aBold, TColor aFontColor) {
  if (aDC == nullptr) return;
  aDC->SetTextColor(ColorToRGB(aFontColor));
  const gfx::HFONT Font =
      gfx::CreateFontIndirectW(TabMenuLogFont(aBold ? gfx::FW_BOLD : gfx::FW_NORMAL, gfx::LF_FACESIZE));
  if (!Font) return;
  const TSelection<gfx::HFONT> Selected(aDC, Font);
  gfx::TEXTMETRICW Metrics;
  const int Top = aDC->GetTextMetricsW(Metrics) ? aRect.Top + (aRect.Bottom - aRect.Top - Metrics.tmHeight + 1) / 2
                                                : aRect.Top + 1;
  const TRect Area{std::max(aRect.Left, aClipRect.Left), std::max(aRect.Top, aClipRect.Top),
                   std::min(aRect.Right, aClipRect.Right), std::min(aRect.Bottom, aClipRect.Bottom)};
  if (InclusiveRectIsEmpty(Area)) return;
  const int OldMode = aDC->SetBkMode(gfx::TRANSPARENT);
  const TRect Clip = InclusiveRectToExclusive(Area);
  aDC->ExtTextOutW(aCaptionX, Top, gfx::ETO_CLIPPED, &Clip, GetTabCaption(aPageID), nullptr);
  aDC->SetBkMode(OldMode);
}
