#include "platform/vcl/CategoryPanels.h"

#include <algorithm>

#include "platform/win/DialogService.h"
#include "platform/gfx/FrameControls.h"
#include "platform/vcl/PaintHelpers.h"
#include "platform/vcl/StyleServices.h"

namespace {

constexpr int kWheelDelta = 120;
constexpr int kWheelPixels = 24;

}  // namespace

// --- TCategoryPanel

TCategoryPanel::TCategoryPanel(TComponent* AOwner) : TWinControl(AOwner) {
  SetColor(clBtnFace);
  SetBounds(0, 0, 185, FExpandedHeight);
  SetPadding(TPadding{0, HeaderHeight(), 0, 0});
}

TCategoryPanel::~TCategoryPanel() {
  if (FPanelGroup != nullptr) FPanelGroup->DeletePanel(this);
}

void TCategoryPanel::SetPanelGroup(TCategoryPanelGroup* aGroup) {
  if (aGroup == FPanelGroup) return;
  if (FPanelGroup != nullptr) FPanelGroup->DeletePanel(this);
  if (aGroup != nullptr) aGroup->AddPanel(this);
}

void TCategoryPanel::SetCaption(const QString& aValue) {
  FCaption = aValue;
  Invalidate();
}

void TCategoryPanel::SetAlignment(TAlignment aValue) {
  FAlignment = aValue;
  Invalidate();
}

int TCategoryPanel::HeaderHeight() const { return FPanelGroup ? FPanelGroup->HeaderHeight() : 24; }

int TCategoryPanel::GetCollapsedHeight() const { return HeaderHeight() + 6; }

void TCategoryPanel::SetExpandedHeight(int aValue) {
  FExpandedHeight = std::max(aValue, HeaderHeight());
  if (!FCollapsed) SetHeight(FExpandedHeight);
  if (FPanelGroup) FPanelGroup->ArrangePanels();
}

void TCategoryPanel::SetCollapsed(bool aValue) {
  if (aValue == FCollapsed) return;
  FCollapsed = aValue;
  SetHeight(aValue ? GetCollapsedHeight() : FExpandedHeight);
  if (FPanelGroup) FPanelGroup->ArrangePanels();
  Invalidate();
}

TRect TCategoryPanel::ChevronRect() const {
  const TSize Size = ChevronSize();
  const int Top = (HeaderHeight() - Size.cy) / 2;
  return TRect{Width() - Size.cx - 4, Top, Width() - 4, Top + Size.cy};
}

void TCategoryPanel::WndProc(TMessage& aMessage) {
  if (aMessage.Msg == win::WM_ERASEBKGND) {
    aMessage.Result = 1;
    return;
  }
  TWinControl::WndProc(aMessage);
}

void TCategoryPanel::PaintWindow(gfx::HDC aDC) {
  TCanvas Painting(*aDC);
  Painting.Brush().Color = Color();
  FCanvas = &Painting;
  if (FCollapsed) {
    vclpaint::Fill(aDC, TRect{0, HeaderHeight(), Width(), Height()}, Color());
    DrawCollapsedPanel(Painting);
  } else {
    DrawExpandedPanel(Painting);
  }
  DrawHeaderBackground(Painting);
  DrawChevron(Painting);
  DrawHeaderCaption(Painting);
  FCanvas = nullptr;
}

void TCategoryPanel::DrawExpandedPanel(TCanvas& aCanvas) {
  vclpaint::Fill(aCanvas.Handle(), TRect{0, HeaderHeight(), Width(), Height()}, Color());
}

void TCategoryPanel::DrawCollapsedPanel(TCanvas& aCanvas) {
  // A line under the header closes a folded panel.
  vclpaint::Fill(aCanvas.Handle(), TRect{0, HeaderHeight(), Width(), HeaderHeight() + 1}, clBtnShadow);
}

void TCategoryPanel::DrawHeaderBackground(TCanvas& aCanvas) {
  gfx::HDC DC = aCanvas.Handle();
  const TRect Header = HeaderRect();
  if (win::IsAppThemed() &&
      StyleServices()->DrawElement(DC, GetElementDetails(TThemedHeader::thHeaderItemNormal), Header, nullptr))
    return;
  vclpaint::Fill(DC, Header, clBtnFace);
  vclpaint::Bevel(DC, Header, clBtnHighlight, clBtnShadow);
}

void TCategoryPanel::DrawChevron(TCanvas& aCanvas) {
  gfx::HDC DC = aCanvas.Handle();
  const TRect Box = ChevronRect();
  const int MidX = (Box.Left + Box.Right) / 2;
  const int MidY = (Box.Top + Box.Bottom) / 2;
  // Two stacked arrows: down for a folded panel, up for an open one.
  for (const int Offset : {-3, 1}) {
    for (int Step = 0; Step < 3; ++Step) {
      const int Y = FCollapsed ? MidY + Offset + Step : MidY + Offset + 2 - Step;
      vclpaint::Fill(DC, TRect{MidX - 3 + Step, Y, MidX + 4 - Step, Y + 1}, clBtnText);
    }
  }
}

void TCategoryPanel::DrawHeaderCaption(TCanvas& aCanvas) {
  const TSize Chevron = ChevronSize();
  gfx::UINT Format = gfx::DT_SINGLELINE | gfx::DT_VCENTER | gfx::DT_NOPREFIX | gfx::DT_END_ELLIPSIS;
  if (FAlignment == taCenter) Format |= gfx::DT_CENTER;
  if (FAlignment == taRightJustify) Format |= gfx::DT_RIGHT;
  const TFont& Font = FPanelGroup ? FPanelGroup->HeaderFont() : aCanvas.Font();
  vclpaint::Write(aCanvas.Handle(), FCaption, TRect{8, 0, Width() - Chevron.cx - 8, HeaderHeight()}, Format, Font,
                  Font.Color());
}

void TCategoryPanel::MouseDown(TMouseButton aButton, TShiftState aShift, int aX, int aY) {
  if (aButton == mbLeft && aY >= 0 && aY < HeaderHeight()) {
    if (CanFocus() && TabStop()) SetFocus();
    SetCollapsed(!FCollapsed);
  }
  TWinControl::MouseDown(aButton, aShift, aX, aY);
}

// --- TCategoryPanelGroup

TCategoryPanelGroup::TCategoryPanelGroup(TComponent* AOwner) : TWinControl(AOwner) {
  SetColor(clBtnFace);
  SetBounds(0, 0, 200, 400);
  FHeaderFont.SetColor(clBtnText);
}

TCategoryPanelGroup::~TCategoryPanelGroup() {
  // Panels that outlive the group no longer point at it.
  for (TCategoryPanel* Panel : FPanels) Panel->FPanelGroup = nullptr;
  FPanels.clear();
  DestroyComponents();
}

void TCategoryPanelGroup::AfterConstruction() {
  TWinControl::AfterConstruction();
  CreateParams(FParams);
}

void TCategoryPanelGroup::CreateParams(TCreateParams& aParams) {
  aParams.Style |= win::WS_BORDER;
  aParams.ExStyle |= win::WS_EX_CLIENTEDGE;
}

int TCategoryPanelGroup::BorderWidthOfStyle() const {
  if (FParams.ExStyle & win::WS_EX_CLIENTEDGE) return 2;
  return (FParams.Style & win::WS_BORDER) ? 1 : 0;
}

void TCategoryPanelGroup::AddPanel(TCategoryPanel* aPanel) {
  if (aPanel == nullptr || std::find(FPanels.begin(), FPanels.end(), aPanel) != FPanels.end()) return;
  FPanels.push_back(aPanel);
  aPanel->FPanelGroup = this;
  aPanel->SetParent(this);
  aPanel->SetPadding(TPadding{0, FHeaderHeight, 0, 0});
  ArrangePanels();
  if (!FLoading) ScrollInView(aPanel);
}

void TCategoryPanelGroup::DeletePanel(TCategoryPanel* aPanel) {
  const auto Found = std::find(FPanels.begin(), FPanels.end(), aPanel);
  if (Found == FPanels.end()) return;
  FPanels.erase(Found);
  aPanel->FPanelGroup = nullptr;
  ArrangePanels();
}

int TCategoryPanelGroup::VertScrollRange() const {
  int Height = 0;
  for (const TCategoryPanel* Panel : FPanels)
    if (Panel->Visible()) Height += Panel->Height();
  return Height;
}

void TCategoryPanelGroup::ArrangePanels() {
  const int Border = BorderWidthOfStyle();
  const int Room = Height() - 2 * Border;
  FPosition = std::clamp(FPosition, 0, std::max(VertScrollRange() - Room, 0));
  int Top = Border - FPosition;
  for (TCategoryPanel* Panel : FPanels) {
    if (!Panel->Visible()) continue;
    Panel->SetBounds(Border, Top, Width() - 2 * Border, Panel->Height());
    Top += Panel->Height();
  }
  Invalidate();
}

void TCategoryPanelGroup::ScrollInView(TCategoryPanel* aPanel) {
  const int Room = Height() - 2 * BorderWidthOfStyle();
  int Top = 0;
  for (const TCategoryPanel* Panel : FPanels) {
    if (Panel == aPanel) break;
    if (Panel->Visible()) Top += Panel->Height();
  }
  if (Top < FPosition)
    FPosition = Top;
  else if (Top + aPanel->Height() > FPosition + Room)
    FPosition = Top + aPanel->Height() - Room;
  ArrangePanels();
}

void TCategoryPanelGroup::SetHeaderHeight(int aValue) {
  FHeaderHeight = std::max(aValue, 1);
  for (TCategoryPanel* Panel : FPanels) {
    Panel->SetPadding(TPadding{0, FHeaderHeight, 0, 0});
    if (Panel->Collapsed()) Panel->SetHeight(Panel->GetCollapsedHeight());
  }
  ArrangePanels();
}

void TCategoryPanelGroup::Resize() {
  TWinControl::Resize();
  ArrangePanels();
}

void TCategoryPanelGroup::WndProc(TMessage& aMessage) {
  if (aMessage.Msg == win::WM_MOUSEWHEEL) {
    FPosition -= static_cast<std::int16_t>(win::HIWORD(aMessage.WParam)) * kWheelPixels / kWheelDelta;
    ArrangePanels();
    aMessage.Result = 1;
    return;
  }
  TWinControl::WndProc(aMessage);
}

void TCategoryPanelGroup::PaintWindow(gfx::HDC aDC) {
  vclpaint::Fill(aDC, ClientRect(), Color());
  if (FParams.ExStyle & win::WS_EX_CLIENTEDGE)
    vclpaint::Sunken(aDC, ClientRect());
  else if (FParams.Style & win::WS_BORDER)
    vclpaint::Frame(aDC, ClientRect(), cl3DDkShadow);
}
