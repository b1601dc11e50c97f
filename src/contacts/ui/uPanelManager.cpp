#include "contacts/ui/uPanelManager.h"

#include <algorithm>
#include <exception>

#include "contacts/ui/uContactsUiLog.h"
#include "foundation/uDisplayMetrics.h"
#include "i18n/uTranslations.h"
#include "platform/win/Messages.h"
#include "ui/controls/uCustomUxTheme.h"
#include "ui/controls/uImgLibrary.h"
#include "ui/controls/uScrollBoxEx.h"

namespace {

constexpr int kAddHintSlot = 1185;
constexpr int kTitleSlot = 113;
constexpr int kRemoveHintSlot = 1180;
constexpr int kAddIcon = 4;
constexpr int kRemoveIcon = 178;
// Sizes at 96 dots per inch.
constexpr int kTitleHeight = 26;
constexpr int kButtonWidth = 23;
constexpr int kButtonHeight = 22;
constexpr int kIconSize = 16;
constexpr int kMargin = 10;
constexpr int kRemoveTop = 11;
constexpr int kLineHeight = 24;
constexpr int kLineStep = 34;

int S(int aValue) { return ScaleToScreen(aValue); }

QString Text(int aSlot) { return GlobalTranslations().GetItem(aSlot); }

// The style's panel fill when themes are tried and a style other than the
// system's own is shown; clNone otherwise.
TColor StyledFill(bool aTryUseThemes) {
  if (!aTryUseThemes || !AreStylesEnabled() || IsSystemStyleActive()) return clNone;
  return TCustomUxTheme::GetPanelBkgColor();
}

void LoadGlyph(TSpeedButton* aButton, int aIcon, TColor aBkgColor) {
  if (aButton == nullptr || GlobalImgLibrary == nullptr) return;
  TBitmap Glyph;
  if (GlobalImgLibrary->LoadImage(aIcon, &Glyph, aBkgColor, false, kIconSize, kIconSize)) aButton->SetGlyph(Glyph);
}

}  // namespace

// --- TPanelManager

TPanelManager::TPanelManager(TComponent* AOwner) : TScrollBoxExChildPanel(AOwner) {}

TPanelManager::~TPanelManager() = default;

void TPanelManager::AfterCreation() {
  TScrollBoxExChildPanel::AfterCreation();
  UpdateColors();
}

TColor TPanelManager::GroupColor() const {
  const TColor Styled = StyledFill(FTryUseThemes);
  return Styled != clNone ? Styled : clBtnFace;
}

void TPanelManager::CreateControls() {
  const TColor Color = GroupColor();
  FTitlePnl = TComponent::CreateOwned<TPanelEx>(*this);
  FTitlePnl->SetParent(this);
  FTitlePnl->SetColor(Color);
  FTitlePnl->SetDoubleBuffered(true);
  FTitlePnl->SetBounds(0, 0, Width(), S(kTitleHeight));
  FTitlePnl->SetAlign(alTop);

  FAddBtn = TComponent::CreateOwned<TSpeedButton>(*FTitlePnl);
  FAddBtn->SetParent(FTitlePnl);
  FAddBtn->SetFlat(true);
  FAddBtn->SetBounds(0, 0, S(kButtonWidth), S(kButtonHeight));
  FAddBtn->SetShowHint(true);
  FAddBtn->SetHint(Text(kAddHintSlot));
  FAddBtn->OnClick = [this](TObject*) { (void)AddChildPanel(); };

  FTitleLbl = TComponent::CreateOwned<TLabel>(*FTitlePnl);
  FTitleLbl->SetParent(FTitlePnl);
  FTitleLbl->Font().SetStyle(FTitleLbl->Font().Style() | fsBold);
  FTitleLbl->SetCaption(Text(kTitleSlot));
  FTitleLbl->SetLeft(S(kMargin));
  ArrangeTitle();

  FPanelSBx = TComponent::CreateOwned<TScrollBox>(*this);
  FPanelSBx->SetParent(this);
  FPanelSBx->SetColor(Color);
  FPanelSBx->SetAlign(alClient);
  FPanelSBx->OnResize = [this](TObject*) { ResizeChildPanels(); };
}

void TPanelManager::ArrangeTitle() {
  if (FTitlePnl == nullptr || FTitleLbl == nullptr) return;
  FTitleLbl->AdjustBounds();
  FTitleLbl->SetTop((FTitlePnl->Height() - FTitleLbl->Height()) / 2);
  if (FAddBtn)
    FAddBtn->SetBounds(FTitleLbl->Left() + FTitleLbl->Width() + S(kMargin),
                       (FTitlePnl->Height() - FAddBtn->Height()) / 2, FAddBtn->Width(), FAddBtn->Height());
}

void TPanelManager::UpdateColors() { LoadGlyph(FAddBtn, kAddIcon, GroupColor()); }

void TPanelManager::UpdateTranslation() {
  if (FAddBtn) FAddBtn->SetHint(Text(kAddHintSlot));
  SetTitle(Text(kTitleSlot));
  for (auto It = FChildList.rbegin(); It != FChildList.rend(); ++It) (*It)->UpdateTranslation();
}

TChildPanel* TPanelManager::GetChildPanel(int aIndex) const {
  if (aIndex < 0 || aIndex >= ChildPanelCount()) return nullptr;
  return FChildList[static_cast<size_t>(aIndex)];
}

int TPanelManager::ChildPanelIndex(const TChildPanel* aPanel) const {
  const auto It = std::find(FChildList.begin(), FChildList.end(), aPanel);
  return It == FChildList.end() ? -1 : static_cast<int>(It - FChildList.begin());
}

void TPanelManager::SetAutoStretch(bool aValue) {
  FAutoStretch = aValue;
  StretchToChildren(false);
}

QString TPanelManager::Title() const { return FTitleLbl ? FTitleLbl->Caption() : QString(); }

void TPanelManager::SetTitle(const QString& aValue) {
  if (FTitleLbl == nullptr) return;
  FTitleLbl->SetCaption(aValue);
  ArrangeTitle();
}

TColor TPanelManager::TitleBkg() const { return FTitlePnl ? FTitlePnl->Color() : clNone; }

void TPanelManager::SetTitleBkg(TColor aValue) {
  if (FTitlePnl == nullptr) return;
  FTitlePnl->SetColor(aValue);
  FTitlePnl->Invalidate();
}

void TPanelManager::DoSetModified(bool aValue) {
  FModified = aValue;
  if (aValue) {
    if (auto* Box = dynamic_cast<TScrollBoxEx*>(Parent())) Box->SetModified(true);
    return;
  }
  for (auto It = FChildList.rbegin(); It != FChildList.rend(); ++It) (*It)->SetModified(false);
}

bool TPanelManager::CreateChildPanel(TChildPanel*& aPanel) {
  if (FPanelSBx == nullptr) return false;
  aPanel = TComponent::CreateOwned<TChildPanel>(*FPanelSBx);
  SetUpChildPanel(*aPanel, FTitlePnl ? FTitlePnl->Color() : clWhite);
  return true;
}

void TPanelManager::SetUpChildPanel(TChildPanel& aPanel, TColor aColor) {
  aPanel.SetParent(FPanelSBx);
  aPanel.SetParentMgr(this);
  AssignChildPanelID(aPanel);
  aPanel.SetColor(aColor);
  aPanel.SetPadding(TPadding{S(kMargin), S(kMargin), S(kMargin), S(kMargin)});
  aPanel.SetTryUseThemes(FTryUseThemes);
  aPanel.SetDoubleBuffered(true);
  aPanel.SetBounds(0, GetChildPanelsHeight(), FPanelSBx->ClientWidth(), aPanel.Height());
  aPanel.AfterCreation();
  aPanel.SetHeight(aPanel.MaxComponentBottom() + aPanel.Padding().Bottom);
}

void TPanelManager::AssignChildPanelID(TChildPanel& aPanel) {
  if (FLoading || !OnAddChildPanel) return;
  int NewID = -1;
  try {
    OnAddChildPanel(this, GetPanelType(), NewID);
  } catch (const std::exception& E) {
    qCWarning(lcContactsUi) << "the group's add handler failed:" << E.what();
    NewID = -1;
  }
  if (NewID != -1) aPanel.SetID(NewID);
}

bool TPanelManager::AddChildPanel() {
  if (FPanelSBx == nullptr) return false;
  TChildPanel* Panel = nullptr;
  const bool Added = CreateChildPanel(Panel) && Panel != nullptr;
  if (Added) {
    Panel->SetInitializing(false);
    FChildList.push_back(Panel);
  }
  StretchToChildren(true);
  ResizeChildPanels();
  return Added;
}

bool TPanelManager::SearchChildPanel(int aID, TChildPanel*& aPanel) const {
  for (TChildPanel* Panel : FChildList)
    if (Panel->ID() == aID) {
      aPanel = Panel;
      return true;
    }
  return false;
}

bool TPanelManager::DeleteChildPanel(TChildPanel*& aPanel) {
  bool Result = false;
  if (FPanelSBx != nullptr && aPanel != nullptr) {
    const auto It = std::find(FChildList.begin(), FChildList.end(), aPanel);
    if (It != FChildList.end()) FChildList.erase(It);
    TChildPanel* Freed = aPanel;
    aPanel = nullptr;
    Result = FPanelSBx->FreeComponent(Freed);
  }
  StackChildPanels();
  StretchToChildren(true);
  ResizeChildPanels();
  return Result;
}

void TPanelManager::RemoveChildPanelMsg(int aID) {
  TChildPanel* Panel = nullptr;
  if (!SearchChildPanel(aID, Panel)) return;
  if (OnRemoveChildPanel) OnRemoveChildPanel(this, aID);
  (void)DeleteChildPanel(Panel);
}

void TPanelManager::WndProc(TMessage& aMessage) {
  if (aMessage.Msg == PANELMGR_REMOVE_CHILD_MSG) {
    RemoveChildPanelMsg(static_cast<int>(aMessage.LParam));
    aMessage.Result = 0;
    return;
  }
  TScrollBoxExChildPanel::WndProc(aMessage);
}

void TPanelManager::Reset() {
  SetModified(false);
  while (FChildList.size() > 1) {
    TChildPanel* Last = FChildList.back();
    FChildList.pop_back();
    if (FPanelSBx) (void)FPanelSBx->FreeComponent(Last);
  }
  if (!FChildList.empty()) FChildList.front()->Reset();
  StackChildPanels();
  StretchToChildren(true);
}

void TPanelManager::StackChildPanels() {
  int Top = FPanelSBx ? -FPanelSBx->VertScrollPosition() : 0;
  for (TChildPanel* Panel : FChildList) {
    Panel->SetTop(Top);
    Top += Panel->Height();
  }
}

int TPanelManager::GetChildPanelsHeight() const {
  int Height = 0;
  for (const TChildPanel* Panel : FChildList) Height += Panel->Height();
  return Height;
}

void TPanelManager::ResizeChildPanels() {
  if (FPanelSBx == nullptr) return;
  int Width = this->Width();
  if (FPanelSBx->VertScrollBarVisible()) Width -= ScrollBarSize().cx;
  for (TChildPanel* Panel : FChildList) Panel->SetWidth(Width);
}

void TPanelManager::StretchToChildren(bool aNotifyParent) {
  if (!FAutoStretch || FTitlePnl == nullptr) return;
  SetHeight(FTitlePnl->Height() + GetChildPanelsHeight());
  if (aNotifyParent) PostParentMessage();
}

void TPanelManager::PostParentMessage() {
  // Asking for the handle on the main thread makes it, as a shown box has one.
  if (auto* Box = dynamic_cast<TScrollBoxEx*>(Parent()))
    (void)win::PostMessage(Box->Handle(), SBX_RESTACK_PANELS, 0, 0);
}

void TPanelManager::Resize() {
  TScrollBoxExChildPanel::Resize();
  ResizeChildPanels();
  StretchToChildren(false);
}

// --- TChildPanel

TChildPanel::TChildPanel(TComponent* AOwner) : TPanelEx(AOwner) {
  OnCustomDraw = [this](TPanelEx*, bool& aDefaultDraw) { PaintRow(aDefaultDraw); };
}

void TChildPanel::AfterCreation() {
  CreateControls();
  UpdateColors();
  UpdateTabOrder();
  int Right = Width() - S(kMargin);
  ArrangeControls(Right);
  CenterControlsInLines();
}

void TChildPanel::Reset() {
  FID = -1;
  SetModified(false);
}

void TChildPanel::UpdateTranslation() {
  if (FRemoveBtn) FRemoveBtn->SetHint(Text(kRemoveHintSlot));
}

int TChildPanel::SiblingsCount() const { return FParentMgr ? FParentMgr->ChildPanelCount() : 0; }

int TChildPanel::SiblingIndex() const { return FParentMgr ? FParentMgr->ChildPanelIndex(this) : 0; }

bool TChildPanel::ParentLoading() const { return FParentMgr != nullptr && FParentMgr->Loading(); }

int TChildPanel::MaxComponentBottom() const {
  int Bottom = 0;
  for (int I = 0; I < ControlCount(); ++I) {
    const TWinControl* Control = Controls(I);
    Bottom = std::max(Bottom, Control->Top() + Control->Height());
  }
  return Bottom + 2;
}

TColor TChildPanel::SeparatorColor() const {
  if (FParentMgr == nullptr) return clNone;
  const TColor Title = FParentMgr->TitleBkg();
  return Title == clNone || Title == Color() ? clNone : Title;
}

void TChildPanel::PaintRow(bool& aDefaultDraw) {
  TCanvas* PaintCanvas = Canvas();
  if (PaintCanvas == nullptr) return;
  aDefaultDraw = false;
  PaintCanvas->Brush().Color = Color();
  PaintCanvas->Brush().Style = bsSolid;
  PaintCanvas->FillRect(ClientRect());
  const TColor Line = SeparatorColor();
  if (Line == clNone) return;
  // A one-pixel line from (0, 0) to the right edge.
  PaintCanvas->Brush().Color = Line;
  PaintCanvas->FillRect(TRect{0, 0, Width(), 1});
}

void TChildPanel::DoSetModified(bool aValue) {
  FModified = aValue;
  if (aValue && FParentMgr) FParentMgr->SetModified(true);
}

void TChildPanel::CreateControls() {
  FRemoveBtn = TComponent::CreateOwned<TSpeedButton>(*this);
  FRemoveBtn->SetParent(this);
  FRemoveBtn->SetFlat(true);
  FRemoveBtn->SetBounds(0, S(kRemoveTop), S(kButtonWidth), S(kButtonHeight));
  FRemoveBtn->SetShowHint(true);
  FRemoveBtn->SetHint(Text(kRemoveHintSlot));
  FRemoveBtn->OnClick = [this](TObject*) { RemoveBtnClick(); };
}

void TChildPanel::RemoveBtnClick() {
  if (!CanClose()) return;
  (void)PostParentMgrMessage(PANELMGR_REMOVE_CHILD_MSG, 0, FID);
}

bool TChildPanel::GetCanClose() const { return SiblingsCount() > 1; }

void TChildPanel::CenterControlsInLines() { CenterInLine(FRemoveBtn, 1); }

void TChildPanel::ArrangeControls(int& aRight) {
  if (FRemoveBtn) {
    AlignRight(FRemoveBtn);
    aRight = FRemoveBtn->Left() - S(kMargin);
  } else {
    aRight = Width() - S(kMargin);
  }
}

void TChildPanel::UpdateColors() {
  const TColor Styled = StyledFill(FTryUseThemes);
  LoadGlyph(FRemoveBtn, kRemoveIcon, Styled != clNone ? Styled : clWhite);
}

void TChildPanel::Resize() {
  TPanelEx::Resize();
  int Right = Width() - S(kMargin);
  ArrangeControls(Right);
}

int TChildPanel::GetLineTop(int aLine) { return S(kMargin) + S(kLineStep) * (aLine - 1); }

void TChildPanel::SetControlTabOrder(TWinControl* aControl, int& aTabOrder) {
  if (aControl == nullptr) return;
  aControl->SetTabStop(true);
  aControl->SetTabOrder(aTabOrder);
  ++aTabOrder;
}

void TChildPanel::CenterInLine(TWinControl* aControl, int aLine) {
  if (aControl == nullptr) return;
  aControl->SetTop(GetLineTop(aLine) + (S(kLineHeight) - aControl->Height()) / 2);
}

void TChildPanel::StretchToRight(TWinControl* aControl) const {
  if (aControl == nullptr) return;
  aControl->SetWidth(std::max(0, Width() - S(kMargin) - aControl->Left()));
}

void TChildPanel::CenterHorizontally(TWinControl* aControl) const {
  if (aControl == nullptr) return;
  aControl->SetLeft((Width() - aControl->Width()) / 2);
}

void TChildPanel::AlignRight(TWinControl* aControl) const {
  if (aControl == nullptr) return;
  aControl->SetLeft(Width() - S(kMargin) - aControl->Width());
}

bool TChildPanel::PostParentMgrMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) const {
  if (FParentMgr == nullptr) return false;
  const win::HWND Window = FParentMgr->Handle();
  return Window != 0 && win::PostMessage(Window, aMsg, aWParam, aLParam);
}
