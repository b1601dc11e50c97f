/*
 * Draws the tab strip with themed elements when FCanUseThemes is set, falling back to the base
 * strip otherwise, and supplies the body that makes the pages and the pages themselves. Selection
 * and hover are judged by comparing a page index with the last selected and last hovered index
 * kept by the header. A page holds its own caption, asks for a redraw when it changes, and takes
 * itself out of its body when destroyed.
 */
#include "ui/tabs/uGenericTabHeader.h"

#include <QWidget>
#include <exception>

#include "i18n/uTranslations.h"
#include "platform/vcl/StyleServices.h"
#include "ui/controls/uCustomUxTheme.h"
#include "ui/tabs/uTabsLog.h"
#include "ui/uDrawGradients.h"
#include "ui/uDrawSupport.h"

namespace {

// Translation slot of "Tab", the start of a new page's component name.
constexpr int kTabNameSlot = 633;

}  // namespace

TGenericTabHeader::TGenericTabHeader(TComponent* AOwner) : TTabHeader(AOwner) {
  FDelayedCreation = false;
  FAllowTabClose = false;
  FAllowTabAdd = false;
  FHasMenu = false;
}

TColor TGenericTabHeader::GetTabTextColor(int aIndex, int aPageIndex) {
  if (!FCanUseThemes) return TTabHeader::GetTabTextColor(aIndex, aPageIndex);
  return TCustomUxTheme::GetTabTextColor(aPageIndex == FLastSelectIdx, aPageIndex == FLastHoverIdx);
}

void TGenericTabHeader::DrawBackground() {
  if (!FCanUseThemes) {
    TTabHeader::DrawBackground();
    return;
  }
  // The rectangle is inclusive, its right and bottom being the last pixels: a width of 200 gives a
  // right edge of 199.
  const TRect Client{0, 0, Width() - 1, Height() - 1};
  TCustomUxTheme::DrawTabPaneBkg(Client, Client, MemDC(), false);
}

void TGenericTabHeader::DrawTab(int aIndex, int aPageIndex, const TRect& aRect, const TRect& aClipRect,
                                bool aIsTab) {
  if (!FCanUseThemes) {
    TTabHeader::DrawTab(aIndex, aPageIndex, aRect, aClipRect, aIsTab);
    return;
  }
  const TColor Color = GetTabBkgColor(aIndex, aPageIndex, aIsTab);
  const bool Selected = aPageIndex == FLastSelectIdx;
  TRect R = aRect;
  // Unselected tabs are drawn smaller on the strip's outer side, so the selected one stands out.
  // With tpTop and an offset of 2, a top of 10 becomes 12.
  if (!Selected) {
    switch (FTabPosition) {
      case tpLeft: R.Left += FBkgTabOffset; break;
      case tpTop: R.Top += FBkgTabOffset; break;
      case tpRight: R.Right -= FBkgTabOffset; break;
      case tpBottom: R.Bottom -= FBkgTabOffset; break;
    }
  }
  TCustomUxTheme::DrawTabItemBkg(R, aClipRect, MemDC(), FTabPosition, true, Selected,
                                 aPageIndex == FLastHoverIdx);
  // Only a colour of the tab's own gets the bar.
  const bool OwnColor = Selected ? Color != FSelectedBkg : Color != FNormalBkg && Color != FHoverBkg;
  if (!aIsTab || !OwnColor) return;
  // With H 24, R.Top 0, a text height of 14 and an offset of 2, the caption ends at 19, the bar
  // starts at 19 + (24 - 19 - 2 - 1) / 2 = 20 and ends at 21. A quarter of the width is left free
  // on each side.
  const double H = InclusiveRectHeight(R);
  const double W = InclusiveRectWidth(R) / 4.0;
  const double TextHeight = FFontMetrictmHeight;
  // The caption's bottom, or low in the tab when the font's height is unknown.
  const double CaptionBottom = FFontMetrictmHeight < 1 ? R.Bottom - 3.0 * FBkgTabOffset
                                                       : R.Top + (H - TextHeight) / 2 + TextHeight;
  TRect Bar;
  Bar.Left = Rnd(R.Left + W);
  Bar.Right = Rnd(R.Right - W);
  Bar.Top = Rnd(CaptionBottom + (H + R.Top - CaptionBottom - FBkgTabOffset - 1) / 2);
  Bar.Bottom = Bar.Top + FBkgTabOffset - 1;
  TColor Panel = clNone;
  if (!StyleServices()->GetElementColor(GetElementDetails(TThemedPanel::tpPanelBackground),
                                        TElementColor::ecFillColor, Panel))
    Panel = clNone;
  FillHorzGradientBand(Bar, aClipRect, MemDC(), ColorToRGB(Color), ColorToRGB(Panel), true);
}

TGenericTabBody::TGenericTabBody(TComponent* AOwner) : TTabBody(AOwner) { FDelayedCreation = false; }

TTabPage* TGenericTabBody::AddPage(int, bool aSwitchToNewPage, int aTask, bool aHidden) {
  auto* Page = TComponent::CreateOwned<TGenericTabPage>(*this);
  Page->SetParent(this);
  // The generated number keeps apart the names of pages that share the translated prefix.
  Page->SetName(GlobalTranslations().GetItem(kTabNameSlot) + QString::number(GetPageIDGen()));
  // Dialogs add their pages in code and then pick the first: a page that kept
  // the default would ask to be shown once its messages run, and the last one
  // added would win.
  Page->SetSwitchToThisPage(aSwitchToNewPage);
  Page->SetTabStop(true);
  Page->SetEnabled(true);
  Page->SetVisible(true);
  Page->SetDefaultTask(aTask);
  Page->SetHidden(aHidden);
  Page->SetTabBody(this);
  // A page added in the background goes beneath its siblings, since it was just made visible and
  // could otherwise cover the current one.
  if (!aSwitchToNewPage) Page->Widget()->lower();
  return Page;
}

void TGenericTabBody::SelectNextTab() {
  if (TabHeader() != nullptr) TabHeader()->SelectNextTab();
}

void TGenericTabBody::SelectPrevTab() {
  if (TabHeader() != nullptr) TabHeader()->SelectPrevTab();
}

TGenericTabPage::TGenericTabPage(TComponent* AOwner) : TTabPage(AOwner) {}

TGenericTabPage::~TGenericTabPage() {
  BeginDestruction();
  try {
    // An exception must not leave a destructor, as that would end the program, so a failed removal
    // is only logged.
    if (TTabBody* Body = ParentBody()) Body->RemoveTabPage(this);
  } catch (const std::exception& E) {
    qCWarning(lcTabs, "generic tab page: dropping its tab failed: %s", E.what());
  }
}

void TGenericTabPage::SetTabCaption(const QString& aValue) {
  FTabCaption = aValue;
  // The text is stored first because the redraw may read it back through GetTabCaption.
  RefreshTabs();
}

// One caption serves the whole page, so the page ID is ignored.
QString TGenericTabPage::GetTabCaption(int) { return FTabCaption; }
