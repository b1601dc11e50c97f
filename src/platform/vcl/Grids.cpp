/*
 * A grid of text cells that draws itself, handles its own selection and scrolls by whole rows.
 * Cell text is kept in a sparse map, while positions are worked out on demand from the column
 * widths, one shared row height and the top row; painting and mouse hits both go through CellRect
 * and so agree. The selection spans an anchor cell and the current cell, which the setters keep
 * outside the fixed rows and columns.
 */
#include "platform/vcl/Grids.h"

#include <algorithm>

#include "platform/win/DialogService.h"
#include "platform/gfx/FrameControls.h"
#include "platform/vcl/PaintHelpers.h"

namespace {

constexpr int kWheelDelta = 120;
constexpr int kWheelRows = 3;

}  // namespace

TStringGrid::TStringGrid(TComponent* AOwner) : TWinControl(AOwner), FColWidths(5, 64) {
  SetControlStyle(ControlStyle() & ~csAcceptsControls);
  SetColor(clWindow);
  SetTabStop(true);
  SetBounds(0, 0, 320, 120);
  FFont.SetColor(clWindowText);
}

int TStringGrid::ScrollBarWidth() {
  TSize Size;
  Size = win::ScrollBarSize();
  return Size.cx > 0 ? Size.cx : 17;
}

void TStringGrid::SetColCount(int aValue) {
  FColWidths.resize(static_cast<std::size_t>(std::max(aValue, 1)), FDefaultColWidth);
  // Fixed columns are cut first, as they are the lower bound of the clamps below and one column
  // has to stay free. Going from 5 columns with 2 fixed to 2 columns leaves 1 fixed and the
  // current column at 1. Text in dropped columns stays in FCells.
  FFixedCols = std::min(FFixedCols, ColCount() - 1);
  FCol = std::clamp(FCol, FFixedCols, ColCount() - 1);
  FAnchorCol = std::clamp(FAnchorCol, FFixedCols, ColCount() - 1);
  Invalidate();
}

void TStringGrid::SetRowCount(int aValue) {
  FRowCount = std::max(aValue, 1);
  FFixedRows = std::min(FFixedRows, FRowCount - 1);
  FRow = std::clamp(FRow, FFixedRows, FRowCount - 1);
  FAnchorRow = std::clamp(FAnchorRow, FFixedRows, FRowCount - 1);
  SetTopRow(FTopRow);
  Invalidate();
}

void TStringGrid::SetFixedCols(int aValue) {
  FFixedCols = std::clamp(aValue, 0, ColCount() - 1);
  FCol = std::max(FCol, FFixedCols);
  FAnchorCol = std::max(FAnchorCol, FFixedCols);
  Invalidate();
}

void TStringGrid::SetFixedRows(int aValue) {
  FFixedRows = std::clamp(aValue, 0, FRowCount - 1);
  FRow = std::max(FRow, FFixedRows);
  FAnchorRow = std::max(FAnchorRow, FFixedRows);
  FTopRow = std::max(FTopRow, FFixedRows);
  Invalidate();
}

void TStringGrid::SetDefaultColWidth(int aValue) {
  FDefaultColWidth = std::max(aValue, 0);
  std::fill(FColWidths.begin(), FColWidths.end(), FDefaultColWidth);
  Invalidate();
}

void TStringGrid::SetDefaultRowHeight(int aValue) {
  FDefaultRowHeight = std::max(aValue, 1);
  Invalidate();
}

int TStringGrid::ColWidths(int aCol) const {
  return aCol >= 0 && aCol < ColCount() ? FColWidths[static_cast<std::size_t>(aCol)] : 0;
}

void TStringGrid::SetColWidths(int aCol, int aValue) {
  if (aCol < 0 || aCol >= ColCount()) return;
  FColWidths[static_cast<std::size_t>(aCol)] = std::max(aValue, 0);
  Invalidate();
}

void TStringGrid::SetOptions(TGridOptions aValue) {
  FOptions = aValue;
  Invalidate();
}

QString TStringGrid::Cells(int aCol, int aRow) const {
  const auto Found = FCells.find({aCol, aRow});
  return Found == FCells.end() ? QString() : Found->second;
}

void TStringGrid::SetCells(int aCol, int aRow, const QString& aValue) {
  if (aCol < 0 || aRow < 0 || aCol >= ColCount() || aRow >= FRowCount) return;
  FCells[{aCol, aRow}] = aValue;
  Invalidate();
}

void TStringGrid::SetCurrent(int aCol, int aRow) {
  if (aCol < FFixedCols || aRow < FFixedRows || aCol >= ColCount() || aRow >= FRowCount) return;
  FCol = aCol;
  FRow = aRow;
  FAnchorCol = aCol;
  FAnchorRow = aRow;
  // Scrolls no further than needed: with 5 visible rows and top row 1, moving to row 8 makes row 4
  // the top, so row 8 is the last in view.
  if (aRow < FTopRow)
    SetTopRow(aRow);
  else if (aRow >= FTopRow + VisibleRows())
    SetTopRow(aRow - VisibleRows() + 1);
  Invalidate();
}

TGridRect TStringGrid::Selection() const {
  // The anchor may lie on either side of the current cell: anchor (3,5) and current (1,2) give
  // columns 1 to 3, rows 2 to 5.
  TGridRect Rect{std::min(FAnchorCol, FCol), std::min(FAnchorRow, FRow), std::max(FAnchorCol, FCol),
                 std::max(FAnchorRow, FRow)};
  if (FOptions & goRowSelect) {
    Rect.Left = FFixedCols;
    Rect.Right = ColCount() - 1;
  }
  return Rect;
}

void TStringGrid::SetSelection(const TGridRect& aRect) {
  const auto Inside = [this](int aCol, int aRow) {
    return aCol >= FFixedCols && aRow >= FFixedRows && aCol < ColCount() && aRow < FRowCount;
  };
  if (!Inside(aRect.Left, aRect.Top) || !Inside(aRect.Right, aRect.Bottom)) return;
  // SetCurrent moves the anchor onto the current cell, so the anchor has to be set after it.
  SetCurrent(aRect.Right, aRect.Bottom);
  FAnchorCol = aRect.Left;
  FAnchorRow = aRect.Top;
}

void TStringGrid::SetTopRow(int aValue) {
  // With 20 rows, 1 fixed and 5 visible, the top row can reach 15. When everything fits, the
  // maximum falls back to FFixedRows, which keeps the clamp's bounds in order.
  const int MaxTop = std::max(FFixedRows, FRowCount - VisibleRows());
  FTopRow = std::clamp(aValue, FFixedRows, MaxTop);
  Invalidate();
}

void TStringGrid::SetRightToLeft(bool aValue) {
  FRightToLeft = aValue;
  Invalidate();
}

int TStringGrid::ColumnsWidth() const {
  int Width = 0;
  for (int Col = 0; Col < ColCount(); ++Col) Width += ColWidths(Col) + FGridLineWidth;
  return Width;
}

int TStringGrid::RowsHeight() const { return FRowCount * (FDefaultRowHeight + FGridLineWidth); }

bool TStringGrid::VertScrollBarVisible() const {
  // Ignores the room the horizontal bar takes: HorzScrollBarVisible calls this method, so asking
  // it back would never end.
  return (FScrollBars == ssVertical || FScrollBars == ssBoth) && RowsHeight() > Height();
}

bool TStringGrid::HorzScrollBarVisible() const {
  return (FScrollBars == ssHorizontal || FScrollBars == ssBoth) &&
         ColumnsWidth() > Width() - (VertScrollBarVisible() ? ScrollBarWidth() : 0);
}

int TStringGrid::HorzGridExtent() const { return Width() - (VertScrollBarVisible() ? ScrollBarWidth() : 0); }

int TStringGrid::EffectiveLineWidth() const { return (FOptions & goVertLine) ? FGridLineWidth : 0; }

int TStringGrid::VisibleRows() const {
  // Counts whole scrolling rows: 120 pixels without a bar, less 1 fixed row of 24 plus a 1 pixel
  // line, leave 95, which hold 3. The minimum of 1 keeps SetCurrent from scrolling past the row it
  // wants to show.
  const int Room = Height() - (HorzScrollBarVisible() ? ScrollBarWidth() : 0) -
                   FFixedRows * (FDefaultRowHeight + FGridLineWidth);
  return std::max(Room / (FDefaultRowHeight + FGridLineWidth), 1);
}

int TStringGrid::ColLeft(int aCol) const {
  int Left = 0;
  for (int Col = 0; Col < aCol; ++Col) Left += ColWidths(Col) + FGridLineWidth;
  return Left;
}

int TStringGrid::RowTop(int aRow) const {
  // With 1 fixed row, top row 4 and 25 pixels a row, row 6 takes slot 3 and starts at 75. Row 3
  // would get slot 0, over the fixed row, so PaintWindow and MouseDown leave out rows scrolled off
  // the top.
  const int Row = aRow < FFixedRows ? aRow : FFixedRows + (aRow - FTopRow);
  return Row * (FDefaultRowHeight + FGridLineWidth);
}

TRect TStringGrid::CellRect(int aCol, int aRow) const {
  const int Left = ColLeft(aCol);
  const int Top = RowTop(aRow);
  TRect Rect{Left, Top, Left + ColWidths(aCol), Top + FDefaultRowHeight};
  // Mirrored within the full width: in a 320 pixel grid a 64 pixel column 0 runs from 256 to 320.
  if (FRightToLeft) {
    const int Extent = Width();
    Rect = TRect{Extent - Rect.Right, Rect.Top, Extent - Rect.Left, Rect.Bottom};
  }
  return Rect;
}

void TStringGrid::WndProc(TMessage& aMessage) {
  if (aMessage.Msg == win::WM_MOUSEWHEEL) {
    // The high word is a signed distance; read unsigned, one notch back (-120) would be 65416. One
    // notch forward moves the top row up by 3, and multiplying first lets a part notch of 40 still
    // move one row.
    SetTopRow(FTopRow - static_cast<std::int16_t>(win::HIWORD(aMessage.WParam)) * kWheelRows / kWheelDelta);
    aMessage.Result = 1;
    return;
  }
  TWinControl::WndProc(aMessage);
}

void TStringGrid::PaintWindow(gfx::HDC aDC) {
  const int Bar = ScrollBarWidth();
  const bool Vertical = VertScrollBarVisible();
  const bool Horizontal = HorzScrollBarVisible();
  const int CellsRight = FRightToLeft ? Width() : Width() - (Vertical ? Bar : 0);
  const int CellsLeft = FRightToLeft && Vertical ? Bar : 0;
  const int CellsBottom = Height() - (Horizontal ? Bar : 0);
  aDC->SaveDC();
  aDC->IntersectClipRect(CellsLeft, 0, CellsRight, CellsBottom);
  vclpaint::Fill(aDC, TRect{CellsLeft, 0, CellsRight, CellsBottom}, Color());
  const TGridRect Selected = Selection();
  for (int Row = 0; Row < FRowCount; ++Row) {
    if (Row >= FFixedRows && Row < FTopRow) continue;
    if (RowTop(Row) >= CellsBottom) break;
    for (int Col = 0; Col < ColCount(); ++Col) {
      const TRect Rect = CellRect(Col, Row);
      const bool Fixed = Col < FFixedCols || Row < FFixedRows;
      // True for the whole selection, so with the focus gdFocused goes to all selected cells, not
      // just the one at FCol, FRow.
      const bool Current = Row >= Selected.Top && Row <= Selected.Bottom && Col >= Selected.Left &&
                           Col <= Selected.Right;
      TGridDrawState State = Fixed ? gdFixed : 0;
      if (!Fixed && Current) State |= gdSelected | (Focused() ? gdFocused : 0);
      DrawCell(aDC, Col, Row, Rect, State);
      const TGridOptions VertLine = Fixed ? goFixedVertLine : goVertLine;
      const TGridOptions HorzLine = Fixed ? goFixedHorzLine : goHorzLine;
      const TColor LineColor = Fixed ? clBtnShadow : cl3DLight;
      if ((FOptions & VertLine) && FGridLineWidth > 0) {
        // A mirrored cell has its line on the left, in the gap before the next column.
        const int X = FRightToLeft ? Rect.Left - FGridLineWidth : Rect.Right;
        vclpaint::Fill(aDC, TRect{X, Rect.Top, X + FGridLineWidth, Rect.Bottom + FGridLineWidth}, LineColor);
      }
      if ((FOptions & HorzLine) && FGridLineWidth > 0)
        vclpaint::Fill(aDC, TRect{Rect.Left, Rect.Bottom, Rect.Right + FGridLineWidth, Rect.Bottom + FGridLineWidth},
                       LineColor);
    }
  }
  // The clip leaves out the bars' area, so it is lifted before they are drawn.
  aDC->RestoreDC(-1);
  const int BarLeft = FRightToLeft ? 0 : Width() - Bar;
  if (Vertical)
    vclpaint::ScrollBar(aDC, TRect{BarLeft, 0, BarLeft + Bar, CellsBottom}, true, FTopRow - FFixedRows,
                        VisibleRows(), FRowCount - FFixedRows);
  if (Horizontal)
    vclpaint::ScrollBar(aDC, TRect{CellsLeft, CellsBottom, CellsRight, Height()}, false, 0, CellsRight - CellsLeft,
                        ColumnsWidth());
}

void TStringGrid::DrawCell(gfx::HDC aDC, int ACol, int ARow, const TRect& ARect, TGridDrawState AState) {
  if (OnDrawCell) {
    OnDrawCell(this, ACol, ARow, ARect, AState);
    return;
  }
  const TColor Back = (AState & gdFixed) ? FFixedColor : (AState & gdSelected) ? clHighlight : Color();
  vclpaint::Fill(aDC, ARect, Back);
  vclpaint::Write(aDC, Cells(ACol, ARow), TRect{ARect.Left + 2, ARect.Top, ARect.Right - 2, ARect.Bottom},
                  gfx::DT_SINGLELINE | gfx::DT_VCENTER | gfx::DT_NOPREFIX | gfx::DT_END_ELLIPSIS, FFont,
                  (AState & gdSelected) ? clHighlightText : FFont.Color());
}

void TStringGrid::MouseDown(TMouseButton aButton, TShiftState aShift, int aX, int aY) {
  if (aButton == mbLeft) {
    if (CanFocus()) SetFocus();
    for (int Row = FFixedRows; Row < FRowCount; ++Row) {
      for (int Col = FFixedCols; Col < ColCount(); ++Col) {
        const TRect Rect = CellRect(Col, Row);
        // A scrolled-out row still has a rectangle, possibly over the fixed rows, hence the test
        // against FTopRow. Clicks on fixed cells or grid lines match nothing and leave the
        // selection alone.
        if (Row >= FTopRow && aX >= Rect.Left && aX < Rect.Right && aY >= Rect.Top && aY < Rect.Bottom) {
          // SetCurrent resets the anchor, so it is saved to be put back for Shift: anchor (1,2)
          // and a Shift click on (3,5) select columns 1 to 3, rows 2 to 5.
          const int AnchorCol = FAnchorCol;
          const int AnchorRow = FAnchorRow;
          SetCurrent(Col, Row);
          if ((FOptions & goRangeSelect) && (aShift & ssShift)) {
            FAnchorCol = AnchorCol;
            FAnchorRow = AnchorRow;
          }
          TWinControl::MouseDown(aButton, aShift, aX, aY);
          return;
        }
      }
    }
  }
  TWinControl::MouseDown(aButton, aShift, aX, aY);
}
