#include "platform/vcl/PageControl.h"

#include <algorithm>

#include "platform/vcl/PaintHelpers.h"

namespace {

// Pixels at 96 dots per inch; the control is sized by its owner.
constexpr int kTabHeight = 24;
constexpr int kTabTextMargin = 8;

}  // namespace

// --- TTabSheet

TTabSheet::TTabSheet(TComponent* AOwner) : TWinControl(AOwner) {}

TTabSheet::~TTabSheet() { SetPageControl(nullptr); }

void TTabSheet::SetCaption(const QString& aValue) {
  FCaption = aValue;
  if (FPageControl) FPageControl->Invalidate();
}

void TTabSheet::SetPageControl(TPageControl* aPageControl) {
  if (aPageControl == FPageControl) return;
  if (FPageControl) FPageControl->RemovePage(this);
  FPageControl = aPageControl;
  if (FPageControl) FPageControl->InsertPage(this);
}

int TTabSheet::PageIndex() const {
  if (FPageControl == nullptr) return -1;
  const auto& Pages = FPageControl->FPages;
  const auto Found = std::find(Pages.begin(), Pages.end(), this);
  return Found == Pages.end() ? -1 : static_cast<int>(Found - Pages.begin());
}

// --- TPageControl

TPageControl::TPageControl(TComponent* AOwner) : TWinControl(AOwner) {
  SetBounds(0, 0, 289, 193);
  SetPadding(TPadding{2, kTabHeight + 2, 2, 2});
}

TPageControl::~TPageControl() {
  for (TTabSheet* Page : FPages) Page->FPageControl = nullptr;
}

TTabSheet* TPageControl::Pages(int aIndex) const {
  return aIndex >= 0 && aIndex < PageCount() ? FPages[static_cast<std::size_t>(aIndex)] : nullptr;
}

void TPageControl::InsertPage(TTabSheet* aPage) {
  FPages.push_back(aPage);
  aPage->SetParent(this);
  aPage->SetAlign(alClient);
  if (FActivePageIndex < 0) FActivePageIndex = 0;
  ShowActivePage();
}

void TPageControl::RemovePage(TTabSheet* aPage) {
  const auto Found = std::find(FPages.begin(), FPages.end(), aPage);
  if (Found == FPages.end()) return;
  FPages.erase(Found);
  if (FActivePageIndex >= PageCount()) FActivePageIndex = PageCount() - 1;
  ShowActivePage();
}

void TPageControl::SetActivePageIndex(int aIndex) {
  if (aIndex < 0 || aIndex >= PageCount() || aIndex == FActivePageIndex) return;
  FActivePageIndex = aIndex;
  ShowActivePage();
  if (OnChange) OnChange(this);
}

void TPageControl::ShowActivePage() {
  for (int I = 0; I < PageCount(); ++I) FPages[static_cast<std::size_t>(I)]->SetVisible(I == FActivePageIndex);
  Invalidate();
}

int TPageControl::TabWidth(const QString& aCaption) {
  gfx::SIZE Size{};
  if (HandleAllocated()) {
    // Measured on a scratch context in the tabs' font.
    gfx::TDeviceContext Scratch;
    Scratch.SelectObject(FFont.Handle());
    if (!Scratch.GetTextExtentPoint32W(aCaption, Size)) Size.cx = 0;
  }
  if (Size.cx <= 0) Size.cx = 7 * static_cast<int>(aCaption.size());
  return Size.cx + 2 * kTabTextMargin;
}

TRect TPageControl::TabRect(int aIndex) {
  if (aIndex < 0 || aIndex >= PageCount()) return TRect{};
  int Left = 2;
  for (int I = 0; I < aIndex; ++I) Left += TabWidth(FPages[static_cast<std::size_t>(I)]->Caption());
  return TRect{Left, 2, Left + TabWidth(FPages[static_cast<std::size_t>(aIndex)]->Caption()), 2 + kTabHeight};
}

int TPageControl::IndexOfTabAt(int aX, int aY) {
  for (int I = 0; I < PageCount(); ++I) {
    const TRect Tab = TabRect(I);
    if (aX >= Tab.Left && aX < Tab.Right && aY >= Tab.Top && aY < Tab.Bottom) return I;
  }
  return -1;
}

void TPageControl::PaintWindow(gfx::HDC aDC) {
  vclpaint::Fill(aDC, ClientRect(), clBtnFace);
  vclpaint::Frame(aDC, TRect{0, kTabHeight + 1, Width(), Height()}, clBtnShadow);
  for (int I = 0; I < PageCount(); ++I) {
    const TRect Tab = TabRect(I);
    const bool Active = I == FActivePageIndex;
    vclpaint::Fill(aDC, TRect{Tab.Left, Tab.Top, Tab.Right, Tab.Bottom + (Active ? 1 : 0)},
                   Active ? clWindow : clBtnFace);
    vclpaint::Bevel(aDC, TRect{Tab.Left, Tab.Top, Tab.Right, Tab.Bottom + 1}, clBtnHighlight, clBtnShadow);
    vclpaint::Write(aDC, FPages[static_cast<std::size_t>(I)]->Caption(), Tab,
                    gfx::DT_CENTER | gfx::DT_VCENTER | gfx::DT_SINGLELINE | gfx::DT_NOPREFIX, FFont, FFont.Color());
  }
}

void TPageControl::MouseDown(TMouseButton aButton, TShiftState aShift, int aX, int aY) {
  TWinControl::MouseDown(aButton, aShift, aX, aY);
  if (aButton != mbLeft) return;
  if (const int Index = IndexOfTabAt(aX, aY); Index >= 0) SetActivePageIndex(Index);
}
