/*
 * Runs the tab strip and the page area of a message viewer: one main page for the message body,
 * opened by AddInitialPage, and attachment pages that AddPageBkg adds without switching to them.
 * The strip remembers the main page's ID, and the body uses it to find that page and forward text,
 * save, print and load calls to its panel. Without such a panel these calls do nothing or give an
 * empty string. ClearTabs closes the attachment pages and blanks the main one. A page takes the
 * download manager the body has when the page is made, so that is set first.
 */
#include "mail/ui/uViewerTabs.h"

#include <cmath>
#include <exception>

#include "ui/pages/uBrowserTabPages.h"
#include "ui/pages/uPageTypes.h"
#include "ui/pages/uTabContentsPanel.h"
#include "i18n/uTranslations.h"
#include "mail/ui/uMailUiLog.h"
#include "mail/ui/uMessageBodyPanel.h"
#include "mail/ui/uMessageBodyPanelLink.h"
#include "foundation/uDisplayMetrics.h"
#include "platform/gfx/Colors.h"
#include "platform/vcl/StyleServices.h"
#include "platform/vcl/ThemedElements.h"
#include "ui/uDrawGradients.h"
#include "service/manager/uDownloadManager.h"
#include "ui/tabs/uTabSplitter.h"

namespace {

// Translation slots of the page captions.
constexpr int kBodyCaptionSlot = 336;
constexpr int kMessageCaptionSlot = 337;
constexpr int kImageCaptionSlot = 338;
constexpr int kContactCaptionSlot = 339;
// The splitter beside the strip, at 96 dots per inch.
constexpr int kSplitterSize = 5;

// Gives -1 for a type without a caption of its own here, such as the text attachment page; callers
// then leave the page's caption alone.
int CaptionSlot(int aPageType) {
  switch (aPageType) {
    case kPageTypeOwnEngineWeb: return kBodyCaptionSlot;
    case kPageTypeMessageViewer: return kMessageCaptionSlot;
    case kPageTypeImageViewer: return kImageCaptionSlot;
    case kPageTypeVCardViewer: return kContactCaptionSlot;
    default: return -1;
  }
}

// A null result makes AddPage hand the type to the base class.
TBrowserTabPage* CreateViewerPage(int aPageType, TComponent& aOwner) {
  switch (aPageType) {
    case kPageTypeOwnEngineWeb: return TComponent::CreateOwned<TMessageBodyTabPage>(aOwner);
    case kPageTypeMessageViewer: return TComponent::CreateOwned<TMessageViewerTabPage>(aOwner);
    case kPageTypeImageViewer: return TComponent::CreateOwned<TImageViewerTabPage>(aOwner);
    case kPageTypeVCardViewer: return TComponent::CreateOwned<TVCardViewerTabPage>(aOwner);
    case kPageTypeTextAtt: return TComponent::CreateOwned<TTextAttTabPage>(aOwner);
    default: return nullptr;
  }
}

}  // namespace

// Lays a thin band below the centred text, over the middle half of the tab. For a tab from 0,0 to
// 99,23 with text 14 high and a unit of 2, the text ends at 5 + 14 = 19, half of the remaining 24
// - 19 - 2 - 1 = 2 is 1, and the band runs from 25,20 to 74,21. Right and bottom count as part of
// the rectangle, hence the + 1 and - 1. With no text height, the text is taken to end three units
// above the bottom.
TRect ViewerTabColourBand(const TRect& aTab, int aTextHeight, int aUnit) {
  const auto N = [](double aValue) { return static_cast<int>(std::lround(aValue)); };
  const int W = aTab.Right - aTab.Left + 1;
  const int H = aTab.Bottom - aTab.Top + 1;
  const int LineEnd = aTextHeight > 0 ? aTab.Top + N((H - aTextHeight) / 2.0) + aTextHeight : aTab.Bottom - 3 * aUnit;
  const int Top = LineEnd + N((H - (LineEnd - aTab.Top) - aUnit - 1) / 2.0);
  return TRect{aTab.Left + N(W / 4.0), Top, aTab.Right - N(W / 4.0), Top + aUnit - 1};
}

// --- TViewerTabHeader

TViewerTabHeader::TViewerTabHeader(TComponent* AOwner) : TTabHeader(AOwner) { InitializeIndexes(); }

TViewerTabHeader::~TViewerTabHeader() = default;

void TViewerTabHeader::InitializeIndexes() {
  FMainPageID = -1;
  FMainPageIndex = -1;
}

// Asks the manager of the body, not the strip's own FDownloadManager. While there is none the
// default style is assumed, which keeps themed drawing off.
bool TViewerTabHeader::DefaultStyle() const {
  const auto* Body = dynamic_cast<const TViewerTabBody*>(TabBody());
  return Body == nullptr || Body->DownloadManager() == nullptr || Body->DownloadManager()->DefaultStyle();
}

void TViewerTabHeader::SetDownloadManager(TDownloadManager* aValue) {
  FDownloadManager = aValue;
  if (aValue != nullptr) SetCanUseThemes(AreStylesEnabled() && !aValue->DefaultStyle());
}

void TViewerTabHeader::AddInitialPage() {
  if (TabBody() == nullptr) return;
  int PageID = -1;
  int PageIndex = -1;
  if (!AddPageType(kPageTypeOwnEngineWeb, true, PageID, PageIndex, QString(), 1, false)) return;
  // Stored only once the page was added, so a failed attempt does not change which page counts as
  // the main one.
  FMainPageID = PageID;
  FMainPageIndex = PageIndex;
  // The strip selects the tab and its body shows the page.
  ShowPageID(PageID);
  RefreshAll();
}

// Gives the new page's ID, or -1 when there is no body, the page was refused or an exception was
// caught.
int TViewerTabHeader::AddPageBkg(int aType) {
  if (TabBody() == nullptr) return -1;
  try {
    int PageID = -1;
    int PageIndex = -1;
    const bool Added = AddPageType(aType, false, PageID, PageIndex, QString(), 1, false);
    RefreshAll();
    return Added ? PageID : -1;
  } catch (const std::exception& E) {
    qCWarning(lcMailUi, "viewer strip: a page of type %d could not be added: %s", aType, E.what());
    return -1;
  }
}

void TViewerTabHeader::CloseAttachmentTabs() {
  // Closing is allowed only for the loop below. It is switched off again after the catch, so a
  // caught exception does not leave the tabs closable.
  SetAllowTabClosing(true);
  SetScrollPos(0);
  try {
    // Going downwards, a close that renumbers the pages above it does not disturb those still to
    // be visited. The main page is passed over.
    for (int PageIndex = MaxPageIndex(); PageIndex >= 0; --PageIndex) {
      if (PageIndex == FMainPageIndex) continue;
      const int ListIndex = SearchPageIndex(PageIndex);
      if (ListIndex >= 0) ItemMouseUp(ListIndex, false, true);
    }
  } catch (const std::exception& E) {
    qCWarning(lcMailUi, "viewer strip: an attachment tab could not be closed: %s", E.what());
  }
  // The user never closes a tab of this strip.
  SetAllowTabClosing(false);
  RefreshAll();
}

void TViewerTabHeader::DoOnTimerTick() {
  if (FClosingTab) return;
  TTabHeader::DoOnTimerTick();
}

bool TViewerTabHeader::Themed() const { return !DefaultStyle() && AreStylesEnabled(); }

// The base class paints when themes are off, when there is no drawing surface, or when the style
// fails to draw the pane.
void TViewerTabHeader::DrawBackground() {
  if (!Themed() || MemDC() == nullptr ||
      !StyleServices()->DrawElement(MemDC(), GetElementDetails(TThemedTab::ttPane), ClientRect(), nullptr))
    TTabHeader::DrawBackground();
}

void TViewerTabHeader::DrawTab(int aIndex, int aPageIndex, const TRect& aRect, const TRect& aClipRect, bool aIsTab) {
  if (!Themed() || MemDC() == nullptr) {
    TTabHeader::DrawTab(aIndex, aPageIndex, aRect, aClipRect, aIsTab);
    return;
  }
  const bool Selected = aPageIndex == LastSelectIdx();
  const bool Hot = aPageIndex == LastHoverIdx();
  const int U = ScaleToScreen(2);
  TRect Item = aRect;
  // A tab that is not selected stands back from the strip's side.
  if (!Selected) {
    switch (TabPosition()) {
      case tpLeft: Item.Left += U; break;
      case tpRight: Item.Right -= U; break;
      case tpBottom: Item.Bottom -= U; break;
      default: Item.Top += U; break;
    }
  }
  // Selected goes before hot, so the selected tab looks the same under the mouse.
  const TThemedTab Part = Selected ? TThemedTab::ttTabItemSelected : Hot ? TThemedTab::ttTabItemHot : TThemedTab::ttTabItemNormal;
  if (!StyleServices()->DrawElement(MemDC(), GetElementDetails(Part), Item, &aClipRect)) {
    // Falls back with the full aRect, not the inset Item, so the base class draws the tab at its
    // usual size.
    TTabHeader::DrawTab(aIndex, aPageIndex, aRect, aClipRect, aIsTab);
    return;
  }
  const TColor Own = aIsTab ? GetTabColor(aPageIndex) : clNone;
  // A colour equal to the strip's own background is no mark of its own and gets no band. A tab
  // that is not selected is compared with both the normal and the hover background, since it can
  // carry either.
  const bool Standard = Selected ? Own == SelectedBkg() : (Own == NormalBkg() || Own == HoverBkg());
  if (Own == clNone || Standard) return;
  // The font has to be selected before measuring, because the metrics are those of the font now in
  // the surface. If measuring fails, the height of 0 makes ViewerTabColourBand count from the
  // tab's bottom.
  SelectTabFont();
  gfx::TEXTMETRICW Metrics{};
  const int TextHeight = MemDC()->GetTextMetricsW(Metrics) ? Metrics.tmHeight : 0;
  FillHorzGradientBand(ViewerTabColourBand(Item, TextHeight, U), aClipRect, MemDC(), ColorToRGB(Own),
                       StyleServices()->GetStyleColor(TStyleColor::scPanel), true);
}

void TViewerTabHeader::SetTabPosition(TTabPosition aValue) {
  // The base class takes the position first, because UpdateTabLayout reads it back through
  // TabPosition.
  TTabHeader::SetTabPosition(aValue);
  if (FSplitter != nullptr) FSplitter->SetTabPosition(aValue);
  UpdateTabLayout();
}

void TViewerTabHeader::UpdateTabLayout() {
  // Nothing is laid out until splitter, body and manager are all set, nor while tabs are being
  // destroyed or closed.
  if (FSplitter == nullptr || TabBody() == nullptr || FDownloadManager == nullptr || DestroyingTabs() ||
      ClosingTabs())
    return;
  TWinControl* Owner = Parent();
  if (Owner == nullptr) return;
  const int S = ScaleToScreen(kSplitterSize);
  const int W = Owner->ClientWidth();
  const int H = Owner->ClientHeight();
  // Alignment is switched off for all three, so that it does not move them while their bounds are
  // being set. The strip goes to the outer edge and the splitter against its inner side: in a
  // parent 800 wide, with tabs 200 wide on the right and a splitter of 5, they start at 600 and
  // 595. The body is aligned last and fills what remains.
  SetAlign(alNone);
  FSplitter->SetAlign(alNone);
  TabBody()->SetAlign(alNone);
  switch (TabPosition()) {
    case tpLeft:
      SetBounds(0, 0, TabWidth(), H);
      FSplitter->SetBounds(Width(), 0, S, H);
      SetAlign(alLeft);
      FSplitter->SetAlign(alLeft);
      break;
    case tpRight:
      SetBounds(W - TabWidth(), 0, TabWidth(), H);
      FSplitter->SetBounds(Left() - S, 0, S, H);
      SetAlign(alRight);
      FSplitter->SetAlign(alRight);
      break;
    case tpBottom:
      SetBounds(0, H - TabHeight(), W, TabHeight());
      FSplitter->SetBounds(0, Top() - S, W, S);
      SetAlign(alBottom);
      FSplitter->SetAlign(alBottom);
      break;
    default:
      SetBounds(0, 0, W, TabHeight());
      FSplitter->SetBounds(0, Height(), W, S);
      SetAlign(alTop);
      FSplitter->SetAlign(alTop);
      break;
  }
  TabBody()->SetAlign(alClient);
  FSplitter->Invalidate();
}

// --- TMessageBodyTabPage

TMessageBodyTabPage::TMessageBodyTabPage(TComponent* AOwner) : TWebTabPage(AOwner, kPageTypeOwnEngineWeb) {}

TTabContentsPanel* TMessageBodyTabPage::MakeOwnPanel() { return TComponent::CreateOwned<TMessageBodyPanel>(*this); }

// --- TViewerTabBody

TViewerTabBody::TViewerTabBody(TComponent* AOwner) : TTabBody(AOwner) {}

void TViewerTabBody::SetDownloadManager(TDownloadManager* aValue) {
  FDownloadManager = aValue;
  if (aValue == nullptr) return;
  // The strip gets only the theme switch from here. Its manager comes through its own
  // SetDownloadManager, and UpdateTabLayout does nothing without it.
  if (auto* Header = dynamic_cast<TViewerTabHeader*>(TabHeader()))
    Header->SetCanUseThemes(AreStylesEnabled() && !aValue->DefaultStyle());
}

TTabPage* TViewerTabBody::AddPage(int aPageType, bool aSwitchToNewPage, int aTask, bool aHidden) {
  TBrowserTabPage* Page = CreateViewerPage(aPageType, *this);
  if (Page == nullptr) return TTabBody::AddPage(aPageType, aSwitchToNewPage, aTask, aHidden);
  try {
    Page->SetParent(this);
    Page->SetTabBody(this);
    Page->SetDelayedDestruction(false);
    Page->SetSwitchToThisPage(aSwitchToNewPage);
    Page->SetDownloadManager(FDownloadManager);
    // Puts the new page beneath its siblings, so that one added in the background does not cover
    // the page on show.
    Page->Widget()->lower();
    Page->SetDefaultTask(aTask);
    if (const int Slot = CaptionSlot(aPageType); Slot >= 0)
      Page->SetCustomCaption(GlobalTranslations().GetItem(Slot));
    if (auto* Body = dynamic_cast<TMessageBodyTabPage*>(Page)) {
      Body->SetHasMultiplePageIDs(false);
      Body->SetVisibleButtons(false);
    }
  } catch (const std::exception& E) {
    qCWarning(lcMailUi, "viewer body: a page of type %d could not be set up: %s", aPageType, E.what());
    return nullptr;
  }
  return Page;
}

// Searches by ID on each call instead of keeping a pointer, so no pointer is left behind when the
// page goes. A page of another type under that ID counts as none.
TTabPage* TViewerTabBody::MainPage() const {
  const auto* Header = dynamic_cast<const TViewerTabHeader*>(TabHeader());
  if (Header == nullptr) return nullptr;
  int Index = -1;
  TTabPage* Page = SearchPageID(Header->MainPageID(), Index);
  return dynamic_cast<TMessageBodyTabPage*>(Page) != nullptr ? Page : nullptr;
}

IMessageBodyPanel* TViewerTabBody::BodyPanel() const {
  auto* Page = dynamic_cast<TMessageBodyTabPage*>(MainPage());
  // The cast gives null both for a page without a panel and for a panel that is not a message
  // body, so callers need only one check.
  return Page != nullptr ? dynamic_cast<IMessageBodyPanel*>(Page->Panel()) : nullptr;
}

QString TViewerTabBody::TextString() {
  IMessageBodyPanel* Body = BodyPanel();
  return Body != nullptr ? Body->TextString() : QString();
}

void TViewerTabBody::SaveText(win::HWND aPanelHandle) {
  if (IMessageBodyPanel* Body = BodyPanel()) Body->SaveText(aPanelHandle);
}

void TViewerTabBody::Print() {
  if (IMessageBodyPanel* Body = BodyPanel()) Body->Print();
}

void TViewerTabBody::LoadFromHTMLMessage(const QString& aString, const TArticle* aArticle) {
  if (IMessageBodyPanel* Body = BodyPanel()) Body->LoadFromHTMLMessage(aString, aArticle);
}

void TViewerTabBody::LoadFromMessage(const QString& aString, const TArticle* aArticle) {
  // An empty text leaves the page as it is; LoadFromHTMLMessage has no such check and passes an
  // empty string on.
  if (aString.isEmpty()) return;
  if (IMessageBodyPanel* Body = BodyPanel()) Body->LoadFromMessage(aString, aArticle);
}

void TViewerTabBody::ReloadSelectedDoc(bool aMustLoadExternalLinks, const TArticle* aArticle) {
  if (IMessageBodyPanel* Body = BodyPanel()) Body->ReloadSelectedDoc(aMustLoadExternalLinks, aArticle);
}

void TViewerTabBody::SetCIDSource(IDocPanelCIDSource* aSource) {
  if (IMessageBodyPanel* Body = BodyPanel()) Body->SetCIDSource(aSource);
}

void TViewerTabBody::ClearTabs() {
  try {
    // CloseAttachmentTabs catches a failed close itself, so the main page is still cleared
    // afterwards.
    if (auto* Header = dynamic_cast<TViewerTabHeader*>(TabHeader())) Header->CloseAttachmentTabs();
    if (IMessageBodyPanel* Body = BodyPanel()) Body->ClearPage();
  } catch (const std::exception& E) {
    qCWarning(lcMailUi, "viewer body: the pages could not be cleared: %s", E.what());
  }
}

void TViewerTabBody::UpdateCfg() {
  try {
    for (int I = PageListCount() - 1; I >= 0; --I)
      if (auto* Page = dynamic_cast<TBrowserTabPage*>(Pages(I))) Page->UpdateCfg();
  } catch (const std::exception& E) {
    qCWarning(lcMailUi, "viewer body: a page could not take the settings: %s", E.what());
  }
}

void TViewerTabBody::UpdateTranslation() {
  TTabBody::UpdateTranslation();
  try {
    for (int I = PageListCount() - 1; I >= 0; --I) {
      auto* Page = dynamic_cast<TBrowserTabPage*>(Pages(I));
      if (Page == nullptr) continue;
      // AddPage stored the caption as finished text, so a change of language has to set it again.
      // Types without a slot keep the caption they have.
      if (const int Slot = CaptionSlot(Page->PageType()); Slot >= 0)
        Page->SetCustomCaption(GlobalTranslations().GetItem(Slot));
    }
  } catch (const std::exception& E) {
    qCWarning(lcMailUi, "viewer body: a page could not be captioned: %s", E.what());
  }
}
