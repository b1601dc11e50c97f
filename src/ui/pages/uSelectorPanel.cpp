/*
 * Builds the new-tab buttons from one constant table and turns a left click into a request to the
 * owning page. The table index ties the parts together: CreateObjects stores a button in FButtons
 * under its entry's index, and the icon and caption loops look the entry up again by it. The page
 * type travels in the button's Tag, so the click handler does not need the table. The icon and
 * caption loops skip buttons that do not exist yet.
 */
#include "ui/pages/uSelectorPanel.h"

#include "ui/pages/uBrowserTabPages.h"
#include "foundation/uDisplayMetrics.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/StdCtrls.h"
#include "service/manager/uDownloadManager.h"
#include "ui/controls/uCustomUxTheme.h"
#include "ui/controls/uImgLibrary.h"

namespace {

struct TSelectorButton {
  int PageType;  // 0: the default web page type when the selector is built
  int CaptionSlot;
  int Icon;
};
// Column 1 top to bottom, then column 2.
constexpr std::array<TSelectorButton, TSelectorPanel::kButtonCount> kButtons{{
    {0, 72, 121},
    {kPageTypeEmail, 76, 75},
    {kPageTypeNNTP, 75, 149},
    {kPageTypeFeed, 77, 83},
    {kPageTypeTelnet, 81, 119},
    {kPageTypeMediaPlayer, 78, 147},
    {kPageTypeChat, 80, 35},
    {kPageTypeFTP, 79, 113},
    {kPageTypeWhois, 73, 27},
    {kPageTypeDNS, 74, 51},
}};
constexpr int kRows = 5;
// Two columns and three gaps: 6 + 330 + 6 + 330 + 6 = 678. Change it together with kButtonWidth or
// kGap, or the columns no longer sit evenly in the block.
constexpr int kBlockWidth = 678;
constexpr int kButtonWidth = 330;
constexpr int kButtonHeight = 30;
constexpr int kGap = 6;
constexpr int kMargin = 4;
constexpr int kIconSide = 16;

// Multiplies before dividing to keep precision, then truncates: at 120 pixels per inch a 30 pixel
// height becomes 37.
int Scaled(int aPixels) { return aPixels * GetScreenPixelsPerInch() / 96; }

}  // namespace

TSelectorPanel::TSelectorPanel(TComponent* AOwner) : TTabContentsPanel(AOwner) {}

void TSelectorPanel::CreateObjects() {
  TTabContentsPanel::CreateObjects();
  const auto MouseMove = [this](TObject*, TShiftState, int, int) { NotifyMouseMove(); };
  FPanel = TComponent::CreateOwned<TPanel>(*this);
  FPanel->SetParent(this);
  FPanel->SetAlign(alClient);
  FPanel->SetColor(clWhite);
  FPanel->SetShowCaption(false);
  FPanel->SetTabStop(false);
  // CenterButtons tests both panels for null, so a resize that arrives before the button block
  // exists does nothing.
  FPanel->OnResize = [this](TObject*) { CenterButtons(); };
  FPanel->OnMouseMove = MouseMove;

  FButtonPnl = TComponent::CreateOwned<TPanel>(*this);
  FButtonPnl->SetParent(FPanel);
  FButtonPnl->SetColor(clWhite);
  FButtonPnl->SetShowCaption(false);
  FButtonPnl->SetTabStop(true);
  FButtonPnl->SetTabOrder(0);
  FButtonPnl->SetDoubleBuffered(true);
  FButtonPnl->SetWidth(Scaled(kBlockWidth));
  FButtonPnl->OnMouseMove = MouseMove;

  // The web button's kind is fixed now: a later change of the default engine
  // leaves this selector as it is.
  const int WebPageType = DefaultWebBrowserPageType();
  const int Left = Scaled(kGap);
  const int SecondLeft = Left + Scaled(kButtonWidth) + Scaled(kGap);
  for (int I = 0; I < kButtonCount; ++I) {
    const TSelectorButton& Entry = kButtons.at(static_cast<size_t>(I));
    auto* Button = TComponent::CreateOwned<TSpeedButton>(*this);
    Button->SetParent(FButtonPnl);
    const int Row = I % kRows;
    // Entry 7 falls in the second column at row 2: at 96 pixels per inch its left is 6 + 330 + 6 =
    // 342 and its top 6 + 2 * 36 = 78.
    Button->SetBounds(I < kRows ? Left : SecondLeft, Scaled(kGap) + Row * (Scaled(kButtonHeight) + Scaled(kGap)),
                      Scaled(kButtonWidth), Scaled(kButtonHeight));
    Button->SetMargin(Scaled(kMargin));
    Button->SetTag(Entry.PageType != 0 ? Entry.PageType : WebPageType);
    Button->OnMouseUp = [this](TObject* aSender, TMouseButton aButton, TShiftState, int, int) {
      ButtonMouseUp(aSender, aButton);
    };
    FButtons.at(static_cast<size_t>(I)) = Button;
  }
  // The bottom button of column 1 sets the block's height: at 96 pixels per inch 150 + 30 + 6 =
  // 186.
  const TSpeedButton* Last = FButtons.at(kRows - 1);
  FButtonPnl->SetHeight(Last->Top() + Last->Height() + Scaled(kGap));
  // AfterCreation loads the icons after this method but sets no captions, so they are set here.
  UpdateTranslation();
  CenterButtons();
}

void TSelectorPanel::CenterButtons() {
  if (FPanel == nullptr || FButtonPnl == nullptr) return;
  FButtonPnl->SetLeft((FPanel->Width() - FButtonPnl->Width()) / 2);
  FButtonPnl->SetTop((FPanel->Height() - FButtonPnl->Height()) / 2);
}

void TSelectorPanel::LoadStatusImages() {
  TTabContentsPanel::LoadStatusImages();
  if (GlobalImgLibrary == nullptr) return;
  TDownloadManager* Manager = DownloadManager();
  // The themed background needs a manager, a style other than the default and styles switched on;
  // otherwise the plain button face is used.
  const bool Styled = Manager != nullptr && !Manager->DefaultStyle() && AreStylesEnabled();
  const TColor Background = Styled ? TCustomUxTheme::GetToolBtnBkgColor() : clBtnFace;
  for (int I = 0; I < kButtonCount; ++I) {
    if (TSpeedButton* Button = FButtons.at(static_cast<size_t>(I)))
      (void)GlobalImgLibrary->LoadImage(kButtons.at(static_cast<size_t>(I)).Icon, Button, Background, false,
                                        kIconSide, kIconSide);
  }
}

void TSelectorPanel::UpdateTranslation() {
  for (int I = 0; I < kButtonCount; ++I)
    if (TSpeedButton* Button = FButtons.at(static_cast<size_t>(I)))
      Button->SetCaption(GlobalTranslations().GetItem(kButtons.at(static_cast<size_t>(I)).CaptionSlot));
}

void TSelectorPanel::SetFocusedComponent() {
  if (FButtonPnl != nullptr && Showing() && FButtonPnl->CanFocus()) FButtonPnl->SetFocus();
}

void TSelectorPanel::ButtonMouseUp(TObject* aSender, TMouseButton aButton) {
  if (aButton != mbLeft) return;
  auto* Button = dynamic_cast<TSpeedButton*>(aSender);
  // The page is reached through Owner, not Parent, so a selector owned by anything else ignores
  // clicks.
  auto* Page = dynamic_cast<TSelectorTabPage*>(Owner());
  if (Button == nullptr || Page == nullptr) return;
  // The new tab takes the selector's place.
  Page->SendOpenNewTab(static_cast<int>(Button->Tag()), true);
}
