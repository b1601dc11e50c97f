#pragma once
// The class library's string grid: a table of text cells with fixed rows and
// columns (drawn as buttons' faces) at its top and left, grid lines between
// the cells and scroll bars when the cells need more room than the grid has.
// A click makes a cell the current one; the wheel scrolls the rows. The
// corner square where both scroll bars meet is left to the background erase.
// Main thread only.
#include <QString>
#include <functional>
#include <map>
#include <vector>

#include "platform/gfx/Font.h"
#include "platform/vcl/Controls.h"

using TGridOptions = unsigned;
constexpr TGridOptions goFixedVertLine = 0x01;
constexpr TGridOptions goFixedHorzLine = 0x02;
constexpr TGridOptions goVertLine = 0x04;
constexpr TGridOptions goHorzLine = 0x08;
constexpr TGridOptions goRowSelect = 0x10;
// A shift-click moves the current cell and keeps the selection's other corner.
constexpr TGridOptions goRangeSelect = 0x20;

// Cells from column Left, row Top to column Right, row Bottom, both included.
struct TGridRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  friend bool operator==(const TGridRect&, const TGridRect&) = default;
};

using TGridDrawState = unsigned;
constexpr TGridDrawState gdSelected = 0x1;
constexpr TGridDrawState gdFocused = 0x2;
constexpr TGridDrawState gdFixed = 0x4;

class TStringGrid : public TWinControl {
 public:
  explicit TStringGrid(TComponent* AOwner);

  int ColCount() const { return static_cast<int>(FColWidths.size()); }
  void SetColCount(int aValue);
  int RowCount() const { return FRowCount; }
  void SetRowCount(int aValue);
  int FixedCols() const { return FFixedCols; }
  void SetFixedCols(int aValue);
  int FixedRows() const { return FFixedRows; }
  void SetFixedRows(int aValue);
  int DefaultColWidth() const { return FDefaultColWidth; }
  // Every column takes the width.
  void SetDefaultColWidth(int aValue);
  int DefaultRowHeight() const { return FDefaultRowHeight; }
  void SetDefaultRowHeight(int aValue);
  int ColWidths(int aCol) const;
  void SetColWidths(int aCol, int aValue);
  int GridLineWidth() const { return FGridLineWidth; }
  TGridOptions Options() const { return FOptions; }
  void SetOptions(TGridOptions aValue);
  QString Cells(int aCol, int aRow) const;
  void SetCells(int aCol, int aRow, const QString& aValue);
  int Col() const { return FCol; }
  int Row() const { return FRow; }
  // Makes a cell outside the fixed ones current; the selection shrinks to it.
  void SetCurrent(int aCol, int aRow);
  // The selected cells, between the selection's anchor and the current cell
  // (whole rows with goRowSelect).
  TGridRect Selection() const;
  // Anchors the selection at its top-left cell and makes its bottom-right one
  // current; nothing for cells outside the grid or among the fixed ones.
  void SetSelection(const TGridRect& aRect);
  int TopRow() const { return FTopRow; }
  void SetTopRow(int aValue);
  TScrollStyle ScrollBars() const { return FScrollBars; }
  void SetScrollBars(TScrollStyle aValue) {
    FScrollBars = aValue;
    Invalidate();
  }
  // Lays the columns out from the right, the vertical scroll bar on the left.
  bool RightToLeft() const { return FRightToLeft; }
  void SetRightToLeft(bool aValue);
  TColor FixedColor() const { return FFixedColor; }
  TFont& Font() { return FFont; }

  // The drawing facts the class library hands the grid's painters: the width
  // the columns may take (the client width less a vertical scroll bar that
  // shows), and the grid lines' width between non-fixed columns (0 without
  // vertical lines).
  int HorzGridExtent() const;
  int EffectiveLineWidth() const;
  bool VertScrollBarVisible() const;
  bool HorzScrollBarVisible() const;
  static int ScrollBarWidth();

  // A cell's client rectangle where it is drawn now (rows above the top one
  // included, above the client area).
  TRect CellRect(int aCol, int aRow) const;

  std::function<void(TObject* Sender, int ACol, int ARow, const TRect& Rect, TGridDrawState State)> OnDrawCell;

 protected:
  void WndProc(TMessage& aMessage) override;
  void PaintWindow(gfx::HDC aDC) override;
  // The cell's background and text; OnDrawCell when assigned.
  virtual void DrawCell(gfx::HDC aDC, int ACol, int ARow, const TRect& ARect, TGridDrawState AState);
  void MouseDown(TMouseButton aButton, TShiftState aShift, int aX, int aY) override;

 private:
  int ColumnsWidth() const;
  int RowsHeight() const;
  int VisibleRows() const;
  // Client x of a column's left edge, left to right; the grid mirrors it
  // for right-to-left.
  int ColLeft(int aCol) const;
  int RowTop(int aRow) const;

  std::vector<int> FColWidths;
  int FRowCount = 5;
  int FFixedCols = 1;
  int FFixedRows = 1;
  int FDefaultColWidth = 64;
  int FDefaultRowHeight = 24;
  int FGridLineWidth = 1;
  TGridOptions FOptions = goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine;
  std::map<std::pair<int, int>, QString> FCells;
  int FCol = 1;
  int FRow = 1;
  // The selection's other corner; the current cell when nothing is extended.
  int FAnchorCol = 1;
  int FAnchorRow = 1;
  int FTopRow = 1;
  TScrollStyle FScrollBars = ssBoth;
  bool FRightToLeft = false;
  TColor FFixedColor = clBtnFace;
  TFont FFont;
};
