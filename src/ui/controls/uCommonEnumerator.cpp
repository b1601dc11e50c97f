/*
 * Builds a header and a virtual list inside one control, routes their events to the owner or to
 * virtual methods, and paints header sections, sort arrows and row backgrounds for derived
 * classes. AfterCreation starts the building, and row painting runs from the list through
 * CustomDrawItem to DrawListItem. FUpdating, set from BeginUpdate to EndUpdate, holds back the
 * forwarded clicks, mouse buttons and keys as well as hints and position lookups. Until
 * CreateControls has made the list, the list getters answer 0, -1 or false.
 */
#include "ui/controls/uCommonEnumerator.h"

#include <algorithm>
#include <exception>

#include "foundation/uFontStyles.h"
#include "platform/gfx/FrameControls.h"
#include "platform/gfx/GdiObjects.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/StyleServices.h"
#include "ui/controls/uCustomUxTheme.h"
#include "ui/controls/uTabContentsCursor.h"
#include "ui/controls/uUiLog.h"
#include "ui/uDrawFaces.h"

namespace {

// Sizes at 96 dots per inch.
constexpr int kHeaderHeight = 28;
constexpr int kMinRowHeight = 20;
constexpr int kRowPadding = 2;
constexpr int kRowExtra = 3;
constexpr int kSectionInset = 4;
constexpr int kArrowSize = 5;
// A click closer than this to a section's edge belongs to the divider.
constexpr int kDividerMargin = 3;
// The arrow is drawn ten times larger and shrunk, so its slopes come out smooth.
constexpr int kArrowScale = 10;

// Turns the exclusive right and bottom edges into the last pixel covered, the form handed to the
// background helpers below: 0, 0, 100, 20 becomes 0, 0, 99, 19.
TRect Inclusive(const TRect& aRect) { return TRect{aRect.Left, aRect.Top, aRect.Right - 1, aRect.Bottom - 1}; }

}  // namespace

TCommonEnumerator::TCommonEnumerator(TComponent* AOwner) : TWinControlEx(AOwner) {}

TCommonEnumerator::~TCommonEnumerator() {
  // The children go before the bitmap their painting may use.
  DestroyComponents();
  FItemBitmap.reset();
}

// These steps are virtual, and a call from the base constructor would not reach a derived class's
// overrides. That is why building is a separate call after construction.
void TCommonEnumerator::AfterCreation() {
  CreateControls();
  AfterControlsCreated();
}

void TCommonEnumerator::CreateControls() {
  // This control owns both children as components; the raw pointers only refer to them, and
  // DestroyComponents in the destructor ends their life.
  FItemListHC = TComponent::CreateOwned<THeaderControlEx>(*this);
  FItemListHC->SetParent(this);
  FItemListHC->SetNoSizing(false);
  FItemListHC->SetStyle(hsFlat);
  FItemListHC->SetTabStop(false);
  FItemListHC->SetAlign(alTop);
  FItemListHC->SetHeight(ScaleToScreen(kHeaderHeight));
  FItemListHC->SetDoubleBuffered(true);
  // The header's handlers call virtual methods, so a derived class overrides those and need not
  // wire the events itself.
  FItemListHC->OnSectionResize = [this](THeaderControl* H, THeaderSection* S) { HeaderSectionResize(H, S); };
  FItemListHC->OnDrawSection = [this](THeaderControl* H, THeaderSection* S, const TRect& R, bool P) {
    HeaderDrawSection(H, S, R, P);
  };
  FItemListHC->OnMouseUp = [this](TObject* Sender, TMouseButton B, TShiftState S, int X, int Y) {
    HeaderMouseUp(Sender, B, S, X, Y);
  };
  FItemListHC->OnMouseMove = [this](TObject*, TShiftState, int, int) { SetTabContentsScreenCursor(FItemListHC); };

  // The columns are made when the header exists but the list does not, so an override of
  // CreateColumns can use Header() while List() is still null.
  CreateColumns();

  FItemListLb = TComponent::CreateOwned<TListBoxEx>(*this);
  TListBoxEx& List = *FItemListLb;
  List.SetParent(this);
  List.SetAlign(alClient);
  List.SetTabStop(true);
  List.SetTabOrder(0);
  List.SetShowFocusRect(false);
  List.SetShowHint(true);
  List.SetHint(QString());
  List.SetColor(clWhite);
  // FItemListLb is already set here, so GetItemHeight measures the list's font; before that it
  // would answer the bare minimum.
  List.SetItemHeight(GetItemHeight());
  List.SetMultiSelect(true);
  List.SetExtendedSelect(true);
  List.SetCustomDrawItem(true);
  List.SetDoubleBuffered(true);
  List.SetAutoComplete(false);
  // The style has to come before SetListCount, which ignores a list that is not
  // lbVirtualOwnerDraw.
  List.SetStyle(lbVirtualOwnerDraw);
  SetListCount(0);

  List.OnClick = [this](TObject*) {
    if (!FUpdating && OnListClick) OnListClick(FItemListLb);
  };
  List.OnDblClick = [this](TObject*) {
    if (!FUpdating && OnListDblClick) OnListDblClick(FItemListLb);
  };
  List.OnMouseDown = [this](TObject*, TMouseButton B, TShiftState S, int X, int Y) {
    // The header's height turns the list's Y into this control's: row position 10 under a header
    // of 28 is reported as 38. ItemAtPos takes the same height off again, so owners can pass these
    // coordinates straight to it.
    if (!FUpdating && OnListMouseDown) OnListMouseDown(this, B, S, X, Y + FItemListHC->Height());
  };
  List.OnMouseUp = [this](TObject*, TMouseButton B, TShiftState S, int X, int Y) {
    if (!FUpdating && OnListMouseUp) OnListMouseUp(this, B, S, X, Y + FItemListHC->Height());
  };
  List.OnKeyDown = [this](TObject*, int& Key, TShiftState S) {
    if (!FUpdating && OnListKeyDown) OnListKeyDown(this, Key, S);
  };
  List.OnKeyUp = [this](TObject*, int& Key, TShiftState S) {
    if (!FUpdating && OnListKeyUp) OnListKeyUp(this, Key, S);
  };
  List.OnKeyPress = [this](TObject*, QChar& Key) {
    if (!FUpdating && OnListKeyPress) OnListKeyPress(this, Key);
  };
  // Data, search, scroll and drawing events are not held back by FUpdating: the list stores no
  // text, so it must be able to ask for it at any time.
  List.OnData = [this](TWinControl* Control, int Index, QString& Data) { ListData(Control, Index, Data); };
  List.OnDataFind = [this](TWinControl* Control, const QString& Text) {
    // Without a search handler the answer is -1, no row found.
    return OnListDataFind ? OnListDataFind(Control, Text) : -1;
  };
  // Each scroll records the current and top rows, which RestoreItemListIndexes can bring back
  // after a reload.
  List.OnScroll = [this](TObject*) { SaveItemListIndexes(); };
  List.OnCustomDrawItem = [this](TWinControl* C, int I, const TRect& R, TOwnerDrawState S, unsigned A) {
    CustomDrawItem(C, I, R, S, A);
  };
  List.OnMouseMove = [this](TObject*, TShiftState S, int X, int Y) { ListMouseMove(S, X, Y); };
}

void TCommonEnumerator::CustomDrawItem(TWinControl*, int aIndex, const TRect& aRect, TOwnerDrawState aState,
                                       unsigned aAction) {
  if (FItemListLb == nullptr) return;
  TCanvas& Canvas = FItemListLb->Canvas();
  const TCanvasLock Lock(Canvas);
  try {
    // A change of focus alone does not repaint the row. CreateControls turns ShowFocusRect off, so
    // the focus frame below appears only after it has been turned on again.
    if (aAction & (win::ODA_DRAWENTIRE | win::ODA_SELECT)) DrawListItem(aIndex, aRect, aState, aAction);
    if (FItemListLb->ShowFocusRect() && (aAction & win::ODA_FOCUS) && (aState & odFocused) &&
        !(aState & odNoFocusRect))
      gfx::DrawFocusRect(Canvas.Handle(), TRect{aRect.Left, aRect.Top, aRect.Right, aRect.Bottom - 1});
  } catch (const std::exception& E) {
    // One failing row is logged and ends here, so the exception does not travel on through the
    // list's message handling.
    qCWarning(lcUi) << "list row painting failed:" << E.what();
  }
}

void TCommonEnumerator::ListMouseMove(TShiftState, int X, int Y) {
  if (!FUpdating && ShowHint()) {
    int Index = -1;
    QString Hint;
    // The hint on screen is cancelled before the new text goes in. FOldIndex then remembers the
    // row, which lets an override answer false while the mouse stays on it.
    if (GetItemHint(Index, Hint, X, Y)) {
      TWinControl::CancelHint();
      FOldIndex = Index;
      FItemListLb->SetHint(Hint);
    }
  }
  // The cursor is refreshed even during an update or with hints turned off.
  SetTabContentsScreenCursor(FItemListLb);
  SetTabContentsScreenCursor(FItemListHC);
}

bool TCommonEnumerator::GetItemHint(int&, QString&, int, int) { return false; }

int TCommonEnumerator::GetItemHeight() {
  const int Least = ScaleToScreen(kMinRowHeight);
  if (FItemListLb == nullptr) return Least;
  gfx::SIZE Text{};
  // The extent depends on the font selected in the device context, so the list's font has to go in
  // before measuring.
  FItemListLb->Canvas().Handle()->SelectObject(FItemListLb->Font().Handle());
  FItemListLb->Canvas().Handle()->GetTextExtentPoint32W(QStringLiteral("Wq"), Text);
  // The text height counts twice, which leaves room for two lines: at 96 dpi a height of 16 gives
  // 3 + 2 * (2 + 16) = 39.
  return std::max(Least, ScaleToScreen(kRowExtra) + 2 * (ScaleToScreen(kRowPadding) + Text.cy));
}

void TCommonEnumerator::DoEnter() {
  TWinControlEx::DoEnter();
  // Focus that arrives at the container is passed on to the list, which handles the keys.
  if (Showing() && FItemListLb != nullptr && FItemListLb->CanFocus()) FItemListLb->SetFocus();
}

void TCommonEnumerator::SetItemBitmap(TBitmap& aBitmap) {
  // The bitmap object is made on the first call and reused later, so a pointer from ItemBitmap
  // stays valid while its content changes.
  if (!FItemBitmap) FItemBitmap = std::make_unique<TBitmap>();
  AssignBitmap(*FItemBitmap, aBitmap);
}

int TCommonEnumerator::ListCount() const { return FItemListLb ? FItemListLb->Count() : 0; }

void TCommonEnumerator::SetListCount(int aValue) {
  if (FItemListLb == nullptr || FItemListLb->Style() != lbVirtualOwnerDraw) return;
  // With an equal count the list is not touched. Rows whose content changed under the same count
  // need InvalidateList to show it.
  if (aValue == FItemListLb->Count()) return;
  FItemListLb->SetCount(aValue);
  if (aValue == 0) FItemListLb->Clear();
}

int TCommonEnumerator::ListSelCount() const { return FItemListLb ? FItemListLb->SelCount() : 0; }

int TCommonEnumerator::ListItemIndex() const { return FItemListLb ? FItemListLb->ItemIndex() : -1; }

void TCommonEnumerator::SetListItemIndex(int aValue) {
  if (FItemListLb) FItemListLb->SetItemIndex(aValue);
}

bool TCommonEnumerator::GetListSelItem(int idx) const { return FItemListLb && FItemListLb->Selected(idx); }

void TCommonEnumerator::SetListSelItem(int idx, bool aValue) {
  if (FItemListLb) FItemListLb->SetSelected(idx, aValue);
}

bool TCommonEnumerator::ListShowHint() const { return FItemListLb && FItemListLb->ShowHint(); }

bool TCommonEnumerator::ListFocused() const { return FItemListLb && FItemListLb->Focused(); }

void TCommonEnumerator::SetListFocused(bool aValue) {
  if (aValue && Showing() && FItemListLb && FItemListLb->CanFocus()) FItemListLb->SetFocus();
}

void TCommonEnumerator::InvalidateList() {
  if (Showing() && FItemListLb) FItemListLb->Invalidate();
}

void TCommonEnumerator::RefreshList() { InvalidateList(); }

int TCommonEnumerator::ItemAtPos(const TPoint& aPos) const {
  if (FUpdating || FItemListHC == nullptr || FItemListLb == nullptr) return -1;
  return FItemListLb->ItemAtPos(TPoint{aPos.X, aPos.Y - FItemListHC->Height()});
}

void TCommonEnumerator::SaveItemListIndexes() {
  if (FItemListLb == nullptr) return;
  FItemListLbIdx = FItemListLb->ItemIndex();
  FItemListLbTopIdx = FItemListLb->TopIndex();
}

void TCommonEnumerator::RestoreItemListIndexes(int aCount) {
  if (FItemListLb == nullptr) {
    InitializeItemListIndexes();
    return;
  }
  // Both saved rows must fit the new count, or both go back to the top: rows 8 and 5 with a count
  // of 6 fail because of the 8. A saved -1, no current row, passes and is restored as such.
  if (FItemListLbIdx < aCount && FItemListLbTopIdx < aCount) {
    FItemListLb->SetItemIndex(FItemListLbIdx);
    FItemListLb->SetTopIndex(FItemListLbTopIdx);
  } else {
    InitializeItemListIndexes();
    FItemListLb->SetItemIndex(0);
    FItemListLb->SetTopIndex(0);
  }
}

void TCommonEnumerator::InitializeItemListIndexes() {
  FItemListLbIdx = 0;
  FItemListLbTopIdx = 0;
}

void TCommonEnumerator::SelectTopIndex() {
  // The saved rows are reset as well, so a later restore does not jump back to the old position.
  InitializeItemListIndexes();
  if (FItemListLb == nullptr) return;
  FItemListLb->SetItemIndex(0);
  FItemListLb->SetTopIndex(0);
}

void TCommonEnumerator::BeginUpdate() {
  FUpdating = true;
  if (FItemListLb) FItemListLb->BeginUpdate();
}

void TCommonEnumerator::EndUpdate() {
  // The flag falls before the list resumes, so events the list raises while catching up are
  // forwarded again.
  FUpdating = false;
  if (FItemListLb) FItemListLb->EndUpdate();
}

bool TCommonEnumerator::InsideHeaderSection(const THeaderSection* aSection, int x) {
  // Both comparisons are strict: a section from 0 to 100 accepts 4 to 96.
  return aSection != nullptr && aSection->Left() + kDividerMargin < x && x < aSection->Right() - kDividerMargin;
}

int TCommonEnumerator::ClampSortOrder(int aSortOrder) { return aSortOrder == 1 || aSortOrder == 2 ? aSortOrder : 0; }

bool TCommonEnumerator::ListScrollBarShowing() const {
  // The scroll bar is inferred from the rows: 50 rows with 20 visible need one, 20 with 20 do not.
  return FItemListLb != nullptr && FItemListLb->Count() > FItemListLb->VisibleRows();
}

// Paints the background and hands back the two text colours the caller should write with. Without
// a list both colours stay as they were passed in.
void TCommonEnumerator::DrawItemBkg(const TRect& aRect, bool aSelected, TColor& aTextColor,
                                    TColor& aSecondaryTextColor) {
  if (FItemListLb == nullptr) return;
  TCanvas& Canvas = FItemListLb->Canvas();
  gfx::HDC DC = Canvas.Handle();
  const TRect Last = Inclusive(aRect);
  if (!UseThemes()) {
    if (aSelected) {
      aTextColor = clHighlightText;
      aSecondaryTextColor = clHighlightText;
      FillHighlightRect(Last, Last, DC, false);
    } else {
      aTextColor = clMenuText;
      aSecondaryTextColor = clGrayText;
      // FillRect leaves out the right and bottom edges, so it takes the full rectangle, unlike the
      // highlight helper, which gets the last pixels.
      Canvas.FillRect(aRect);
    }
    return;
  }
  IStyleServices& Style = *StyleServices();
  aTextColor = Style.GetStyleFontColor(aSelected ? TStyleFont::sfListItemTextSelected : TStyleFont::sfListItemTextNormal);
  // On a selected row the secondary text shares the main text's colour; otherwise it takes the
  // style's disabled colour.
  aSecondaryTextColor =
      Style.GetStyleFontColor(aSelected ? TStyleFont::sfListItemTextSelected : TStyleFont::sfListItemTextDisabled);
  TCustomUxTheme::DrawListBoxItemBkg(Last, Last, DC, false, aSelected);
}

void TCommonEnumerator::DrawHeaderSection(const TRect& aRect, int aSortOrder, bool aPressed) {
  if (FItemListHC == nullptr) return;
  gfx::HDC DC = FItemListHC->Canvas().Handle();
  const TRect Last = Inclusive(aRect);
  TColor Arrow = clBlack;
  if (UseThemes()) {
    TCustomUxTheme::DrawHeaderBkg(Last, Last, DC, false, false, false, aPressed);
    Arrow = TCustomUxTheme::GetStyleHighLightColor();
  } else {
    DrawClassicButton(Last, Last, DC, false, false, aPressed, false, false, nullptr);
  }
  // Any other sort order leaves the section with its background alone.
  if (aSortOrder != 1 && aSortOrder != 2) return;

  const int Inset = ScaleToScreen(kSectionInset);
  const TRect R{aRect.Left + Inset, aRect.Top + Inset, aRect.Right - Inset, aRect.Bottom - Inset};
  const int A = ScaleToScreen(kArrowSize);
  const int Cx = ScrollBarSize().cx;
  const int Top = R.Top + (R.Bottom - R.Top - A + 1) / 2;
  // The arrow is centred in a strip one scroll bar wide at the right end: a right edge of 96, a
  // strip of 17 and an arrow of 5 give 96 - 17 + 1 + 6 = 86. DrawHeaderSectionText keeps the sort
  // column's text out of the same strip.
  const int Left = R.Right - Cx + 1 + (Cx - A) / 2;
  const int Side = A;  // the box is square
  const int Big = kArrowScale * Side;
  TBitmap Work;
  Work.SetPixelFormat(pf32bit);
  Work.SetSize(Big + 1, Big + 1);
  gfx::HDC WorkDC = Work.Canvas().Handle();
  WorkDC->SetStretchBltMode(gfx::HALFTONE);
  // The work bitmap starts as an enlarged copy of the painted background, so the arrow's edges
  // blend into it when the picture is shrunk back.
  WorkDC->StretchBlt(0, 0, Big + 1, Big + 1, DC, Left, Top, Side, Side, gfx::SRCCOPY);
  // With Big = 50 the height is 25 and Y is 12, so the upward arrow has its base at 37 and its tip
  // at (25, 12). Height also serves as the tip's x because it is half the width.
  const int Height = std::max((Big + 1) / 2, kArrowScale);
  const int Y = (Big - Height) / 2;
  const TPoint Up[3] = {{0, Y + Height}, {Big, Y + Height}, {Height, Y}};
  const TPoint Down[3] = {{0, Y}, {Big, Y}, {Height, Y + Height}};
  WorkDC->SelectObject(gfx::CreatePen(gfx::PS_SOLID, 1, ColorToRGB(Arrow)));
  WorkDC->SelectObject(gfx::CreateSolidBrush(ColorToRGB(Arrow)));
  WorkDC->Polygon(aSortOrder == 1 ? Up : Down, 3);
  // Halftone averages the large pixels into smooth edges. The old mode is put back because this
  // device context belongs to the header's canvas.
  const int OldMode = DC->SetStretchBltMode(gfx::HALFTONE);
  DC->StretchBlt(Left, Top, Side, Side, WorkDC, 0, 0, Big + 1, Big + 1, gfx::SRCCOPY);
  DC->SetStretchBltMode(OldMode);
}

void TCommonEnumerator::DrawHeaderSectionText(THeaderSection* aSection, const TRect& aRect, bool aIsSortColumn,
                                              bool aReserve) {
  if (FItemListHC == nullptr || FItemListLb == nullptr || aSection == nullptr || aSection->Text().isEmpty()) return;
  const int Inset = ScaleToScreen(kSectionInset);
  TRect Text{aRect.Left + Inset, aRect.Top + Inset, aRect.Right - Inset, aRect.Bottom - Inset};
  // Cut adds up the strips the text must leave free: one for the sort arrow, and one more when
  // aReserve is set and the list shows a scroll bar.
  int Cut = 0;
  if (aIsSortColumn) Cut += ScrollBarSize().cx;
  if (aReserve && ListScrollBarShowing()) Cut += ScrollBarSize().cx;
  Text.Right -= Cut;
  gfx::UINT Format = gfx::DT_SINGLELINE | gfx::DT_VCENTER | gfx::DT_NOPREFIX;
  switch (aSection->Alignment()) {
    case taRightJustify: Format |= gfx::DT_RIGHT; break;
    case taCenter:
      Format |= gfx::DT_CENTER;
      // The same cut on the left keeps the text centred in the whole section: 4 to 96 with a cut
      // of 17 becomes 21 to 79, still around 50.
      Text.Left += Cut;
      break;
    default: Format |= gfx::DT_LEFT; break;
  }
  TFont Font = FItemListHC->Font();
  // The style is set on a local TFont object. Bold marks the sort column, and other columns are
  // drawn plain whatever style the header's font has.
  Font.SetStyle(aIsSortColumn ? TFontStyles(fsBold) : TFontStyles(0));
  const TColor Ink = UseThemes() ? StyleServices()->GetStyleFontColor(TStyleFont::sfButtonTextNormal) : Font.Color();
  gfx::HDC DC = FItemListHC->Canvas().Handle();
  DC->SelectObject(Font.Handle());
  DC->SetBkMode(gfx::TRANSPARENT);
  DC->SetTextColor(ColorToRGB(Ink));
  DC->DrawTextW(aSection->Text(), Text, Format);
}
