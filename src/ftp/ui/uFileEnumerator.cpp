/*
 * Paints and operates a three-column list whose rows stay with the owner: painting, hints and text
 * requests ask OnListDataGet for a row each time. Header and rows share the section positions, so
 * a width change goes through the header first and the rows are then painted from it. A header
 * click changes the sort orders under HeaderOrderCS, releases the lock and calls OnHeaderClick,
 * after which the owner can read the orders and sort its data. CreateControls makes the lock
 * before the base builds the controls that use it.
 */
#include "ftp/ui/uFileEnumerator.h"

#include <QPainter>
#include <algorithm>

#include "foundation/uByteSizes.h"
#include "foundation/uDateTime.h"
#include "foundation/uLocaleFormats.h"
#include "ftp/ui/uFileTypeIcons.h"
#include "i18n/uTranslations.h"
#include "platform/gfx/Colors.h"
#include "platform/gfx/GdiObjects.h"

namespace {

// Sizes at 96 dots per inch.
constexpr int kDateWidth = 150;
constexpr int kSizeWidth = 75;
constexpr int kMinRowHeight = 20;
constexpr int kRowPadding = 2;
constexpr int kCellPadding = 2;
constexpr int kIconGap = 4;
constexpr int kIconSize = 16;

// The columns, as they stand in the header.
constexpr int kNameColumn = 0;
constexpr int kSizeColumn = 1;
constexpr int kDateColumn = 2;
constexpr int kColumnCount = 3;

constexpr int kSlotFileName = 122;
constexpr int kSlotSize = 123;
constexpr int kSlotDate = 99;

// HeaderOrderParam gives each order a field of four values, so a value above 3 would spill into
// the field of the next column.
int OrderValue(THeaderOrder aOrder) { return TCommonEnumerator::ClampSortOrder(static_cast<int>(aOrder)); }

}  // namespace

// The widths are screen pixels from here on; SetDateWidth and SetSizeWidth store what they are
// given without scaling it again.
TFileEnumerator::TFileEnumerator(TComponent* AOwner)
    : TCommonEnumerator(AOwner),
      FIcons(std::make_unique<TFileTypeIcons>(ScaleToScreen(kIconSize))),
      FDateWidth(ScaleToScreen(kDateWidth)),
      FSizeWidth(ScaleToScreen(kSizeWidth)) {}

TFileEnumerator::~TFileEnumerator() {
  // The lock is missing if CreateControls never ran. Once it is marked, reads of the orders give
  // hoNone and writes are dropped.
  if (HeaderOrderCS) HeaderOrderCS->MarkDestroyed();
  // The list's painting reads the orders: it goes before their lock.
  DestroyComponents();
}

void TFileEnumerator::CreateControls() {
  // Made before the base call, so a paint or click during the building of the controls already
  // finds the lock.
  HeaderOrderCS = std::make_unique<TCriticalSectionWrapper>();
  TCommonEnumerator::CreateControls();
}

void TFileEnumerator::CreateColumns() {
  THeaderControlEx* H = Header();
  if (H == nullptr) return;
  // The name column starts at width 0 because ApplyColumnWidths gives it the rest of the header
  // once all three sections exist.
  const struct {
    int Width;
    TAlignment Alignment;
  } Columns[kColumnCount] = {{0, taLeftJustify}, {FSizeWidth, taRightJustify}, {FDateWidth, taRightJustify}};
  for (const auto& Column : Columns) {
    THeaderSection* Section = H->AddSection(QString(), Column.Width);
    Section->SetAlignment(Column.Alignment);
    // Owner drawing sends each section to HeaderDrawSection, which knows the sort order to show.
    Section->SetStyle(hsOwnerDraw);
  }
  ApplyColumnWidths();
  // The file name column sizes itself with the header.
  H->OnResize = [this](TObject*) { ApplyColumnWidths(); };
  // The sections were added with empty texts; their captions are set here.
  UpdateTranslation();
}

void TFileEnumerator::UpdateTranslation() {
  TCommonEnumerator::UpdateTranslation();
  // Without columns there is nothing to caption yet; CreateColumns calls this method again when
  // they exist.
  if (!HasColumns()) return;
  Header()->Section(kNameColumn)->SetText(Tr(kSlotFileName));
  Header()->Section(kSizeColumn)->SetText(Tr(kSlotSize));
  Header()->Section(kDateColumn)->SetText(Tr(kSlotDate));
}

bool TFileEnumerator::HasColumns() const { return Header() != nullptr && Header()->SectionCount() >= kColumnCount; }

void TFileEnumerator::ApplyColumnWidths() {
  if (!HasColumns()) return;
  THeaderControlEx* H = Header();
  // With a header 400 wide, a date of 150 and a size of 75, the name gets 175.
  H->Section(kNameColumn)->SetWidth(H->Width() - FDateWidth - FSizeWidth);
  H->Section(kSizeColumn)->SetWidth(FSizeWidth);
  H->Section(kDateColumn)->SetWidth(FDateWidth);
  H->Invalidate();
}

// Sets the width from code and does not itself raise OnDateResize; HeaderSectionResize does that.
void TFileEnumerator::SetDateWidth(int aValue) {
  FDateWidth = aValue;
  ApplyColumnWidths();
}

void TFileEnumerator::SetSizeWidth(int aValue) {
  FSizeWidth = aValue;
  ApplyColumnWidths();
}

// --- Sort orders -------------------------------------------------------------------

THeaderOrder TFileEnumerator::ReadOrder(const THeaderOrder& aOrder) const {
  const TCSGuard Guard(HeaderOrderCS.get());
  // aOrder refers to the member, so its value is read only here, with the lock held.
  return Guard ? aOrder : THeaderOrder::hoNone;
}

void TFileEnumerator::WriteOrder(THeaderOrder& aOrder, THeaderOrder aValue) {
  const TCSGuard Guard(HeaderOrderCS.get());
  if (Guard) aOrder = aValue;
}

int TFileEnumerator::HeaderOrderParam() const {
  const TCSGuard Guard(HeaderOrderCS.get());
  if (!Guard) return 0;
  // All three are read under one lock and so belong to the same click, which three separate getter
  // calls would not ensure. Order values 0, 2 and 0 give 8.
  return OrderValue(FHeaderOrder1) * 16 + OrderValue(FHeaderOrder2) * 4 + OrderValue(FHeaderOrder3);
}

void TFileEnumerator::HeaderMouseUp(TObject*, TMouseButton aButton, TShiftState, int X, int) {
  if (aButton != mbLeft || !HasColumns()) return;
  // The first section that contains X wins; a click outside all three changes no order and raises
  // no event.
  int Hit = -1;
  for (int Column = kNameColumn; Column < kColumnCount && Hit < 0; ++Column)
    if (InsideHeaderSection(Header()->Section(Column), X)) Hit = Column;
  if (Hit < 0) return;
  {
    // The block ends the lock before OnHeaderClick runs. The owner's model lock comes before this
    // one, and a handler taking it with HeaderOrderCS held would reverse that order.
    const TCSGuard Guard(HeaderOrderCS.get());
    if (!Guard) return;
    // Indexed by column: the first order belongs to the name, the second to the size, the third to
    // the date.
    THeaderOrder* Orders[kColumnCount] = {&FHeaderOrder1, &FHeaderOrder2, &FHeaderOrder3};
    for (int Column = kNameColumn; Column < kColumnCount; ++Column) {
      THeaderOrder& Order = *Orders[Column];
      // The clicked column goes to hoUp from hoNone or hoDown, and to hoDown from hoUp. The others
      // are reset, so a click leaves one column sorted.
      if (Column == Hit)
        Order = Order == THeaderOrder::hoUp ? THeaderOrder::hoDown : THeaderOrder::hoUp;
      else
        Order = THeaderOrder::hoNone;
    }
  }
  if (OnHeaderClick) OnHeaderClick(this);
  Header()->Invalidate();
}

// --- Header painting and sizing ----------------------------------------------------

void TFileEnumerator::HeaderDrawSection(THeaderControl*, THeaderSection* aSection, const TRect& aRect, bool aPressed) {
  if (aSection == nullptr) return;
  const int Column = aSection->Index();
  // A section past the third keeps hoNone and is painted without text.
  THeaderOrder Order = THeaderOrder::hoNone;
  if (Column == kNameColumn) Order = HeaderOrder1();
  if (Column == kSizeColumn) Order = HeaderOrder2();
  if (Column == kDateColumn) Order = HeaderOrder3();
  DrawHeaderSection(aRect, static_cast<int>(Order), aPressed);
  if (Column >= kNameColumn && Column < kColumnCount)
    DrawHeaderSectionText(aSection, aRect, Order != THeaderOrder::hoNone, Column == kDateColumn);
}

void TFileEnumerator::HeaderSectionResize(THeaderControl*, THeaderSection* aSection) {
  if (!HasColumns() || aSection == nullptr) return;
  THeaderControlEx* H = Header();
  const int NameWidth = H->Section(kNameColumn)->Width();
  // A drag of the name's right border is paid for by the size column while the date keeps its
  // width: with a header of 400, a date of 150 and a name dragged to 200, the size becomes 50.
  if (aSection->Index() == kNameColumn) {
    FSizeWidth = H->Width() - NameWidth - H->Section(kDateColumn)->Width();
    H->Section(kSizeColumn)->SetWidth(FSizeWidth);
    if (OnSizeResize) OnSizeResize(this);
  } else {
    // The date column always takes the rest: a drag of its own border is undone.
    FDateWidth = H->Width() - NameWidth - H->Section(kSizeColumn)->Width();
    H->Section(kDateColumn)->SetWidth(FDateWidth);
    if (OnDateResize) OnDateResize(this);
  }
  // The rows take their column positions from the sections, so they have to be painted again.
  InvalidateList();
}

// --- Rows -------------------------------------------------------------------------------

int TFileEnumerator::GetItemHeight() {
  const int Least = ScaleToScreen(kMinRowHeight);
  if (List() == nullptr) return Least;
  gfx::SIZE Text{};
  gfx::HDC DC = List()->Canvas().Handle();
  // The font has to be selected before measuring, or the height would be that of whatever font the
  // context held.
  DC->SelectObject(List()->Font().Handle());
  DC->GetTextExtentPoint32W(QStringLiteral("Wq"), Text);
  // At 96 dots per inch a text height of 24 gives 2 * 2 + 24 = 28, while a height of 12 gives 16
  // and falls back to 20.
  return std::max(Least, 2 * ScaleToScreen(kRowPadding) + Text.cy);
}

bool TFileEnumerator::ListScrollBarShown() const { return List() != nullptr && List()->Count() > List()->VisibleRows(); }

void TFileEnumerator::DrawListItem(int aIndex, const TRect& aRect, TOwnerDrawState aState, unsigned aAction) {
  TListBoxEx* L = List();
  if (L == nullptr || Header() == nullptr) return;
  bool Selected = false;
  if (!L->HideSelection()) {
    // A selection change carries the new state in aState; for other draw actions the list is
    // asked. With the selection hidden, the row is drawn as not selected.
    if (aAction & win::ODA_SELECT)
      Selected = (aState & odSelected) != 0;
    else
      Selected = L->MultiSelect() ? L->Selected(aIndex) : aIndex == L->ItemIndex();
  }
  TColor TextColor = clMenuText;
  TColor Secondary = clGrayText;
  DrawItemBkg(aRect, Selected, TextColor, Secondary);
  // The background is already painted, so a row without data or beyond the count stays blank.
  if (!OnListDataGet || !HasColumns() || aIndex < 0 || aIndex >= L->Count()) return;

  QString Name;
  qint64 Size = 0;
  TDateTime Date = 0;
  OnListDataGet(aIndex, Name, Size, Date);
  gfx::HDC DC = L->Canvas().Handle();
  // Without this, the text would be drawn on its own filled box over the row's background.
  DC->SetBkMode(gfx::TRANSPARENT);
  TFont Font = L->Font();
  Font.SetColor(TextColor);
  Font.SetStyle(TFontStyles(0));
  DC->SelectObject(Font.Handle());
  DC->SetTextColor(ColorToRGB(TextColor));
  const TRect Cell{aRect.Left + 1, aRect.Top + 1, aRect.Right - 1, aRect.Bottom - 1};
  const QImage* Icon = nullptr;
  if (!Name.isEmpty()) {
    // The pointer leads into the icon cache, where a later insertion can move entries; it is used
    // up before SmallIcon is called again.
    const QImage& Found = FIcons->SmallIcon(Name);
    if (!Found.isNull()) Icon = &Found;
  }
  DrawColumnText(kNameColumn, Name, Cell, Icon, 0);
  DrawColumnText(kSizeColumn, BytesToStr(Size, true), Cell, nullptr, 0);
  // The date stands at the right edge, so its text is moved in by the scroll bar's width when that
  // bar shows.
  DrawColumnText(kDateColumn, TimeToLocaleStr(Date) + QLatin1Char(' ') + DateToLocaleStr(Date), Cell, nullptr,
                 ListScrollBarShown() ? ScrollBarSize().cx : 0);
}

// Left and right come from the header section, top and bottom from the cell, which keeps the text
// in line with a dragged column border.
void TFileEnumerator::DrawColumnText(int aSection, const QString& aText, const TRect& aCell, const QImage* aIcon,
                                     int aRightMargin) {
  const THeaderSection* Section = Header()->Section(aSection);
  gfx::HDC DC = List()->Canvas().Handle();
  int Left = Section->Left() + ScaleToScreen(kCellPadding);
  if (aIcon != nullptr) {
    // The added 1 rounds an odd remainder down the row: a 16-pixel icon in a cell of 19 starts 2
    // pixels below its top.
    const int Top = aCell.Top + (aCell.Bottom - aCell.Top - aIcon->height() + 1) / 2;
    const QPoint At(Left, Top);
    DC->PaintWithQPainter([&](QPainter& aPainter) { aPainter.drawImage(At, *aIcon); });
    // The gap counts from the section's edge, not from the icon: at 96 dots per inch the icon
    // covers 2 to 18 and the text starts at 20.
    Left = Section->Left() + aIcon->width() + ScaleToScreen(kIconGap);
  }
  TRect Text{Left, aCell.Top, Section->Right() - aRightMargin - ScaleToScreen(kCellPadding), aCell.Bottom};
  // DT_NOPREFIX shows an "&" in a file name as it is, and DT_VCENTER works only together with
  // DT_SINGLELINE.
  gfx::UINT Format = gfx::DT_SINGLELINE | gfx::DT_VCENTER | gfx::DT_NOPREFIX;
  switch (Section->Alignment()) {
    case taRightJustify: Format |= gfx::DT_RIGHT; break;
    case taCenter: Format |= gfx::DT_CENTER; break;
    default: Format |= gfx::DT_LEFT; break;
  }
  DC->DrawTextW(aText, Text, Format);
}

bool TFileEnumerator::GetItemHint(int& aIndex, QString& aHint, int X, int Y) {
  if (!OnListDataGet || List() == nullptr) return false;
  aIndex = List()->ItemAtPos(TPoint{X, Y});
  // The pointer is still on the row of the last hint, so there is nothing new to tell.
  if (aIndex == FOldIndex) return false;
  // Below the last row there is no file to tell of: the old hint just goes.
  if (aIndex < 0) {
    aHint.clear();
    return true;
  }
  QString Name;
  qint64 Size = 0;
  TDateTime Date = 0;
  OnListDataGet(aIndex, Name, Size, Date);
  aHint = Tr(kSlotFileName) + QStringLiteral(" : ") + Name + QStringLiteral("\r\n") + Tr(kSlotSize) +
          QStringLiteral(" : ") + BytesToStr(Size, true) + QStringLiteral("\r\n") + Tr(kSlotDate) +
          QStringLiteral(" : ") + DateTimeToLocalStr(Date);
  return true;
}

void TFileEnumerator::ListData(TWinControl*, int aIndex, QString& aData) {
  if (!OnListDataGet) return;
  qint64 Size = 0;
  TDateTime Date = 0;
  // Only the name goes back as the row's text; size and date are fetched because the event
  // delivers all three.
  OnListDataGet(aIndex, aData, Size, Date);
}
