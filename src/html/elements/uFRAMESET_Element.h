#pragma once
// The FRAMESET element: its rows and columns resolved against the room it is given,
// and the size and place of each cell for the frame views inside it.
#include <vector>

#include "html/elements/uFrameView.h"

using TDoubleTypeDynArray = std::vector<TDoubleTypeStyle>;

// A frame set's list of lengths: split at commas, each piece trimmed and read as an
// HTML length (a lone "*" is 1*); a piece that does not parse is an entry of type 0.
TDoubleTypeDynArray ParseMultiLengthList(const QString& aText);
// Resolves aList against aAvailable into aResolved (as long as aList): every entry
// becomes a percentage or pixels; relative entries share what the others leave.
// Relative weights below 0 count as 0.
void ResolveFrameSizes(const TDoubleTypeDynArray& aList, float aAvailable, TDoubleTypeDynArray& aResolved);

class TFRAMESET_Element : public TFrameView {
 public:
  explicit TFRAMESET_Element(TNode* aOwnerDocument) : TFrameView(aOwnerDocument) { FTagNumber = 35; }

  QString GetnodeName() const override { return StaticText(u"frameset"); }
  bool Is_FRAMESET_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }
  // After the frame view's rows: "Cols", "Rows", "CalcCols" and "CalcRows" when
  // their lists are not empty.
  void GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const override;
  // The fixed rule 46, then cols and rows ("100%" when absent).
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override;
  // The columns against the available width and the rows against the height, then
  // the element's box.
  void CalculateBox(float AvlblWidth, float AvlblHeight) override;

  // Cell aIndex, counted row by row: its resolved width and height. False for a
  // negative index or no columns (outputs left), and for a row beyond the grid
  // (the height then 0 of type 0).
  bool GetFrameSize(qint32 aIndex, TDoubleTypeStyle& aWidth, TDoubleTypeStyle& aHeight) const;
  // Cell aIndex: the sums of the widths of the columns and the heights of the rows
  // before it, percentages taken of the available sizes.
  bool GetFramePosition(qint32 aIndex, float AvlblWidth, float AvlblHeight, float& aLeft, float& aTop) const;
  qint32 ColCount() const { return FCols.empty() ? 0 : static_cast<qint32>(FCalcCols.size()); }
  qint32 RowCount() const { return FRows.empty() ? 0 : static_cast<qint32>(FCalcRows.size()); }

  TDoubleTypeDynArray FCols;
  TDoubleTypeDynArray FRows;
  TDoubleTypeDynArray FCalcCols;
  TDoubleTypeDynArray FCalcRows;
  // The next index handed to a frame view child.
  qint32 FLastIdx = 0;
};
