#pragma once
// The column and row grid of a table: one entry per grid column (width,
// minimum, estimate, percentage, type, same-width mark and two saved copies of
// the widths) and one per grid row (height, type, two saved copies), with the
// arithmetic the table layout grows, shrinks and distributes them with. The
// grid builder sizes the lists; every other operation stays inside them.
//
// Lengths are 32-bit floats; a length exceeds another only beyond
// kLayoutEpsilon. The distributions serve the highest-indexed eligible entries
// first and stop once their amount is met, so lower entries keep their values.
#include <QList>
#include <QStringList>
#include <QtGlobal>

#include "html/layout/uNodeInfo.h"

// Column types; a larger value dominates a smaller one.
enum TTableColumnType : qint32 {
  ctAuto = 1,
  ctSpannedFixed = 2,
  ctFixed = 3,
  ctPercent = 4,
};

// Row types.
enum TTableRowType : qint32 {
  rtAuto = 1,
  rtFixed = 2,
};

class TTableArray : public TNodeInfo {
 public:
  // The inspector lines of the grid: counts, the column lists, the row lists.
  void GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const override;

  // Sizes the column lists to ColCount and the row lists to RowCount,
  // everything zero, auto or false.
  void SetLengthAndInitializeAll();
  // Widths, minimums, percentages, estimates and heights 0, every type auto;
  // the copies and the same-width marks stay.
  void InitializeAll();
  void InitColHeightLst();
  void InitColSameWidthLst();
  void InitRowTypeLst();
  void CopyWidthHeightLst();
  void CopyWidthLst2();
  void CopyHeightLst2();
  void RestoreWidthLst1();
  void RestoreHeightLst1();
  void RestoreHeightLst2();
  // A column keeps its width when it differs from its second copy by less than
  // the tolerance.
  void SetColSameWidthLst();

  // Counts; the Ex forms over FromColumn..ToColumn (inclusive).
  qint32 CountAutoColumns() const;
  qint32 CountAutoColumnsEx(qint32 FromColumn, qint32 ToColumn) const;
  qint32 CountAutoSpannedColumns() const;
  qint32 CountPercWidthColumns() const;
  qint32 CountPercWidthColumnsEx(qint32 FromColumn, qint32 ToColumn) const;
  // Percent columns whose percentage is exactly 0.
  qint32 CountZeroPercWidthColumns() const;
  qint32 CountZeroPercWidthColumnsEx(qint32 FromColumn, qint32 ToColumn) const;
  qint32 CountFixedWidthColumns() const;
  qint32 CountFixedWidthColumnsEx(qint32 FromColumn, qint32 ToColumn) const;
  qint32 CountSpannedFixedWidthColumns() const;
  qint32 CountSpannedFixedWidthColumnsEx(qint32 FromColumn, qint32 ToColumn) const;
  qint32 CountAutoRowsEx(qint32 FromRow, qint32 ToRow) const;

  // Sums, from the highest index down, the running sum a float after each step.
  void SumAllWidth(float& Result) const;
  void SumAllWidthEx(qint32 FromColumn, qint32 ToColumn, float& Result) const;
  void SumAllMinWidth(float& Result) const;
  void SumAllMinWidthEx(qint32 FromColumn, qint32 ToColumn, float& Result) const;
  void SumNonAutoWidth(float& Result) const;
  void SumNonAutoWidthEx(qint32 FromColumn, qint32 ToColumn, float& Result) const;
  void SumNonAutoSpannedWidth(float& Result) const;
  void SumFixedWidth(float& Result) const;
  void SumNonFixedWidth(float& Result) const;
  void SumNonFixedWidthEx(qint32 FromColumn, qint32 ToColumn, float& Result) const;
  void SumNonSpannedFixedWidth(float& Result) const;
  void SumNonSpannedFixedWidthEx(qint32 FromColumn, qint32 ToColumn, float& Result) const;
  void SumNonPercWidth(float& Result) const;
  void SumNonPercWidthEx(qint32 FromColumn, qint32 ToColumn, float& Result) const;
  void SumPercWidthEx(qint32 FromColumn, qint32 ToColumn, float& Result) const;
  void SumPercValue(float& Result) const;
  void SumPercValueEx(qint32 FromColumn, qint32 ToColumn, float& Result) const;
  void SumNonAutoMinWidth(float& Result) const;
  void SumNonAutoMinWidthEx(qint32 FromColumn, qint32 ToColumn, float& Result) const;
  void SumNonFixedMinWidth(float& Result) const;
  void SumNonFixedMinWidthEx(qint32 FromColumn, qint32 ToColumn, float& Result) const;
  void SumNonSpannedFixedMinWidth(float& Result) const;
  void SumNonSpannedFixedMinWidthEx(qint32 FromColumn, qint32 ToColumn, float& Result) const;
  void SumAllHeight(float& Result) const;
  void SumAllHeightEx(qint32 FromRow, qint32 ToRow, float& Result) const;
  void SumNonAutoHeightEx(qint32 FromRow, qint32 ToRow, float& Result) const;

  // Types, percentages and minimums.
  void SetSpannedFixedWidthEx(qint32 FromColumn, qint32 ToColumn);
  void SetFixedHeightEx(qint32 FromRow, qint32 ToRow);
  // Spreads a spanning cell's percentage over its columns, then makes them
  // percent columns. Over non-percent columns of no width the share is equal.
  void SetPercWidthEx(qint32 FromColumn, qint32 ToColumn, float SpannedPercValue);
  // Caps the running total of the percentages at 100.
  void FixPercValues();
  void CalculateFixedPercWidths(float AvlblWidth);
  // The widest table a percent column implies; kUnsetLength without one.
  void GetMaxCalculatedWidth(float& Result) const;
  // Minimums up to the estimates, widths up to the minimums.
  void KeepMinimumWidths();
  void SetToMinimum();
  void FL_SetNonFixedColsToZero();

  // Capped distributions over the whole table: NewTableWidth the width to
  // reach, MaximumTableWidth the current sum of the widths, MinimumTableWidth
  // the sum of the minimums; the count is the number of eligible columns as
  // counted.
  void IncAllWidths(float NewTableWidth, float MaximumTableWidth);
  void IncAutoSpannedWidths(qint32 AutoColCount, float NewTableWidth, float MaximumTableWidth);
  void IncFixedWidths(qint32 FixedColCount, float NewTableWidth, float MaximumTableWidth);
  // Equal widths and minimums share the remainder equally instead of dividing
  // by their zero difference.
  void DecAllWidths(float NewTableWidth, float MaximumTableWidth, float MinimumTableWidth);
  void DecAutoWidths(qint32 AutoColCount, float NewTableWidth, float MaximumTableWidth, float MinimumTableWidth);
  void DecFixedWidths(qint32 FixedColCount, float NewTableWidth, float MaximumTableWidth, float MinimumTableWidth);
  void DecSpannedFixedWidths(qint32 SpannedFixedColCount, float NewTableWidth, float MaximumTableWidth,
                             float MinimumTableWidth);
  // For a cell spanning FromColumn..ToColumn: NewWidth the width it needs,
  // OldWidth the current sum of its columns.
  void SC_IncAllWidths(float NewWidth, float OldWidth, qint32 FromColumn, qint32 ToColumn);
  void SC_IncAutoWidths(qint32 AutoColCount, float NewWidth, float OldWidth, qint32 FromColumn, qint32 ToColumn);
  void SC_IncSpannedFixedWidths(qint32 SpannedFixedColCount, float NewWidth, float OldWidth, qint32 FromColumn,
                                qint32 ToColumn);
  void SC_IncFixedWidths(qint32 FixedColCount, float NewWidth, float OldWidth, qint32 FromColumn, qint32 ToColumn);
  void SC_IncNonPercWidths(qint32 NonPercColCount, float NewWidth, float OldWidth, qint32 FromColumn, qint32 ToColumn);
  // Minimums of a spanning cell's columns up, never above their widths.
  void SC_IncAllMinWidths(float NewMinWidth, float OldMinWidth, float SumWidths, float TotalWidth, qint32 FromColumn,
                          qint32 ToColumn);
  void SC_IncAutoMinWidths(qint32 AutoColCount, float NewMinWidth, float OldMinWidth, float SumWidths, float TotalWidth,
                           qint32 FromColumn, qint32 ToColumn);
  void SC_IncSpannedFixedMinWidths(qint32 SpannedFixedColCount, float NewMinWidth, float OldMinWidth, float SumWidths,
                                   float TotalWidth, qint32 FromColumn, qint32 ToColumn);
  void SC_IncFixedMinWidths(qint32 FixedColCount, float NewMinWidth, float OldMinWidth, float SumWidths,
                            float TotalWidth, qint32 FromColumn, qint32 ToColumn);
  // The fixed table layout's distributions.
  void FL_IncAutoWidths(qint32 AutoColCount, float NewWidth);
  void FL_IncAllWidths(float NewWidth, float OldWidth);
  void FL_DecNonFixedWidths(qint32 NonFixedColCount, float NewWidth, float OldWidth);
  // Rows FromRow..ToRow grown to NewTotalHeight from RealHeights.
  void IncAllHeights(float NewTotalHeight, float RealHeights, qint32 FromRow, qint32 ToRow);
  void IncAutoHeights(qint32 AutoRowCount, float NewTotalHeight, float RealHeights, qint32 FromRow, qint32 ToRow);

  qint32 ColCount = 0;
  qint32 RowCount = 0;
  QList<float> ColWidthLst;
  QList<float> ColWidthCopy1Lst;
  QList<float> ColWidthCopy2Lst;
  QList<float> ColMinWidthLst;
  QList<float> ColEstWidthLst;
  QList<float> ColPercValueLst;
  QList<qint32> ColumnTypeLst;
  QList<bool> ColSameWidthLst;
  QList<float> ColHeightLst;
  QList<float> ColHeightCopy1Lst;
  QList<float> ColHeightCopy2Lst;
  QList<qint32> RowTypeLst;

 private:
  template <class Eligible>
  qint32 CountColumns(qint32 FromColumn, qint32 ToColumn, const Eligible& aEligible) const;
  template <class Eligible>
  float SumColumns(const QList<float>& aList, qint32 FromColumn, qint32 ToColumn, const Eligible& aEligible) const;
  void ShrinkTowardMinimums(qint32 aCount, bool aCounted, float NewTableWidth, float MaximumTableWidth,
                            float MinimumTableWidth, qint32 aType);
  void GrowMinimums(qint32 aCount, bool aCounted, float NewMinWidth, float OldMinWidth, float SumWidths,
                    float TotalWidth, qint32 FromColumn, qint32 ToColumn, qint32 aType);
};
