/*
 * Draws a strip of tabs and shows the one sheet whose tab is active. A sheet joins or leaves
 * through TTabSheet::SetPageControl, which keeps its own pointer and the control's FPages in step;
 * the order of FPages is the order of the tabs. UpdateTabArea turns the tab position into padding,
 * which keeps the client-aligned sheets clear of the tabs. Painting and hit testing both take
 * their geometry from TabRect, so a click lands on the tab that was drawn there, and from
 * MouseDown it goes on to SetActivePageIndex.
 */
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

// Leaving the control here takes the sheet out of FPages, which would otherwise keep a dangling
// pointer.
TTabSheet::~TTabSheet() { SetPageControl(nullptr); }

void TTabSheet::SetCaption(const QString& aValue) {
  FCaption = aValue;
  if (FPageControl) {
    FPageControl->UpdateTabArea();
    FPageControl->Invalidate();
  }
}

void TTabSheet::SetPageControl(TPageControl* aPageControl) {
  // InsertPage appends without looking for duplicates, so joining the same control again must stop
  // here or the sheet would be listed twice.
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
  // With the default tpTop this sets the padding to 2, 26, 2, 2 (left, top, right, bottom) before
  // any sheet arrives.
  UpdateTabArea();
}

TPageControl::~TPageControl() {
  // The pointers are cleared directly because SetPageControl would call RemovePage and erase from
  // FPages during this loop. Sheets that outlive the control then no longer call back into it.
  for (TTabSheet* Page : FPages) Page->FPageControl = nullptr;
}

// ActivePage relies on the null answer: without pages the active index is -1.
TTabSheet* TPageControl::Pages(int aIndex) const {
  return aIndex >= 0 && aIndex < PageCount() ? FPages[static_cast<std::size_t>(aIndex)] : nullptr;
}

void TPageControl::InsertPage(TTabSheet* aPage) {
  FPages.push_back(aPage);
  aPage->SetParent(this);
  aPage->SetAlign(alClient);
  // Only the first page becomes active by joining; later ones leave the selection alone and are
  // hidden by ShowActivePage.
  if (FActivePageIndex < 0) FActivePageIndex = 0;
  UpdateTabArea();
  ShowActivePage();
}

void TPageControl::RemovePage(TTabSheet* aPage) {
  const auto Found = std::find(FPages.begin(), FPages.end(), aPage);
  if (Found == FPages.end()) return;
  FPages.erase(Found);
  // With three pages and index 2 active, removing one leaves index 1; removing the only page gives
  // -1, the state InsertPage starts from.
  if (FActivePageIndex >= PageCount()) FActivePageIndex = PageCount() - 1;
  // The tab area keeps its size: pages leave while their owner is torn down,
  // when a new layout would reach sheets and controls already freed.
  ShowActivePage();
}

void TPageControl::SetActivePageIndex(int aIndex) {
  if (aIndex < 0 || aIndex >= PageCount() || aIndex == FActivePageIndex) return;
  FActivePageIndex = aIndex;
  ShowActivePage();
  // Called last, so a handler already sees the new index and sheet. Pages joining or leaving do
  // not raise it.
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
  // Without a handle, or when measuring gives nothing, a caption counts as 7 pixels per character:
  // four characters give 28, and 44 with both margins.
  if (Size.cx <= 0) Size.cx = 7 * static_cast<int>(aCaption.size());
  return Size.cx + 2 * kTabTextMargin;
}

int TPageControl::TabColumnWidth() {
  int Widest = 0;
  for (const TTabSheet* Page : FPages) Widest = std::max(Widest, TabWidth(Page->Caption()));
  return Widest;
}

void TPageControl::SetTabPosition(TTabPosition aValue) {
  FTabPosition = aValue;
  UpdateTabArea();
  Invalidate();
}

void TPageControl::UpdateTabArea() {
  const bool Side = FTabPosition == tpLeft || FTabPosition == tpRight;
  // TabRect reads this stored width, so side tabs keep their column until the next call, while top
  // and bottom tabs are measured afresh each time.
  FTabColumn = Side ? TabColumnWidth() : 0;
  TPadding Area{2, 2, 2, 2};
  switch (FTabPosition) {
    case tpTop: Area.Top += kTabHeight; break;
    case tpBottom: Area.Bottom += kTabHeight; break;
    case tpLeft: Area.Left += FTabColumn; break;
    case tpRight: Area.Right += FTabColumn; break;
  }
  const TPadding& Now = Padding();
  if (Area.Left != Now.Left || Area.Top != Now.Top || Area.Right != Now.Right || Area.Bottom != Now.Bottom)
    SetPadding(Area);
}

TRect TPageControl::TabRect(int aIndex) {
  if (aIndex < 0 || aIndex >= PageCount()) return TRect{};
  if (FTabPosition == tpLeft || FTabPosition == tpRight) {
    const int Left = FTabPosition == tpLeft ? 2 : Width() - 2 - FTabColumn;
    // Side tabs are stacked below a 2 pixel margin: index 2 runs from 50 to 74.
    const int Top = 2 + aIndex * kTabHeight;
    return TRect{Left, Top, Left + FTabColumn, Top + kTabHeight};
  }
  int Left = 2;
  for (int I = 0; I < aIndex; ++I) Left += TabWidth(FPages[static_cast<std::size_t>(I)]->Caption());
  const int Top = FTabPosition == tpTop ? 2 : Height() - 2 - kTabHeight;
  return TRect{Left, Top, Left + TabWidth(FPages[static_cast<std::size_t>(aIndex)]->Caption()), Top + kTabHeight};
}

int TPageControl::IndexOfTabAt(int aX, int aY) {
  for (int I = 0; I < PageCount(); ++I) {
    const TRect Tab = TabRect(I);
    // Right and bottom edges are exclusive, so a point on the border between two tabs belongs to
    // the later one only.
    if (aX >= Tab.Left && aX < Tab.Right && aY >= Tab.Top && aY < Tab.Bottom) return I;
  }
  return -1;
}

void TPageControl::PaintWindow(gfx::HDC aDC) {
  vclpaint::Fill(aDC, ClientRect(), clBtnFace);
  // The sheets' frame, and each tab reaching one pixel into it so that the
  // active tab opens onto its sheet.
  const TPadding Area = Padding();
  TRect Frame{0, 0, Width(), Height()};
  int ReachX = 0;
  int ReachY = 0;
  switch (FTabPosition) {
    // With top tabs the padding of 26 puts the frame's line in pixel row 25, the last row of the
    // tabs. The frame must therefore be drawn first, so that the tabs cover it.
    case tpTop: Frame.Top = Area.Top - 1; ReachY = 1; break;
    case tpBottom: Frame.Bottom = Height() - Area.Bottom + 1; ReachY = -1; break;
    case tpLeft: Frame.Left = Area.Left - 1; ReachX = 1; break;
    case tpRight: Frame.Right = Width() - Area.Right + 1; ReachX = -1; break;
  }
  vclpaint::Frame(aDC, Frame, clBtnShadow);
  const auto Reached = [&](const TRect& aTab) {
    // Only the side facing the sheets grows: a negative reach moves the left or top edge, a
    // positive one the right or bottom edge.
    return TRect{aTab.Left + std::min(ReachX, 0), aTab.Top + std::min(ReachY, 0), aTab.Right + std::max(ReachX, 0),
                 aTab.Bottom + std::max(ReachY, 0)};
  };
  for (int I = 0; I < PageCount(); ++I) {
    const TRect Tab = TabRect(I);
    const bool Active = I == FActivePageIndex;
    vclpaint::Fill(aDC, Active ? Reached(Tab) : Tab, Active ? clWindow : clBtnFace);
    vclpaint::Bevel(aDC, Reached(Tab), clBtnHighlight, clBtnShadow);
    vclpaint::Write(aDC, FPages[static_cast<std::size_t>(I)]->Caption(), Tab,
                    gfx::DT_CENTER | gfx::DT_VCENTER | gfx::DT_SINGLELINE | gfx::DT_NOPREFIX, FFont, FFont.Color());
  }
}

void TPageControl::MouseDown(TMouseButton aButton, TShiftState aShift, int aX, int aY) {
  TWinControl::MouseDown(aButton, aShift, aX, aY);
  if (aButton != mbLeft) return;
  if (const int Index = IndexOfTabAt(aX, aY); Index >= 0) SetActivePageIndex(Index);
}
