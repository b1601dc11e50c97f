#pragma once
// The table information records an element keeps for its table display: the
// table (its grid with the caption, the head and foot groups and the column
// elements), its rows, cells, row groups and column elements. The grid builder
// fills them and the table layout reads and adds to them.
#include <QList>
#include <QtGlobal>

#include "html/layout/uTableArray.h"

class TElement;

// The most columns a cell or a column element may span and the most rows a cell
// may span (the limits of HTML): beyond them one cell would ask for millions of
// grid positions, so the attribute readers and the grid builder cut spans to them.
constexpr qint32 kMaxColSpan = 1000;
constexpr qint32 kMaxRowSpan = 65534;

class TTableInfo : public TTableArray {
 public:
  bool IsTableInfo() const override { return true; }
  // The grid's lines, then "ColElementsCnt", "BorderTop", "BorderHeight",
  // "HasPercWidths", "OmitFirstPass".
  void GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const override;
  // Before the table is laid out again.
  void Initialize2ndPass();
  // Set once any column is a percent column; never cleared.
  void SetHasPercWidths();

  TElement* CaptionNode() const { return FCaptionNode; }
  TElement* TableHeadSection() const { return FTableHeadSection; }
  TElement* TableFootSection() const { return FTableFootSection; }
  // The column element of a grid column; nullptr for an index outside the list.
  TElement* ColumnElement(qint32 aColIndex) const {
    return aColIndex >= 0 && aColIndex < TableColumnInfo.size() ? TableColumnInfo[aColIndex] : nullptr;
  }

  // None of the references is owned.
  TElement* FCaptionNode = nullptr;
  TElement* FTableHeadSection = nullptr;
  TElement* FTableFootSection = nullptr;
  // The column or column-group element of each grid column, or nullptr where
  // none stands. Empty until the grid is built.
  QList<TElement*> TableColumnInfo;
  // The columns the column elements declare (fixed table layout only).
  qint32 ColElementsCnt = 0;
  float BorderTop = 0.0f;
  float BorderHeight = 0.0f;
  bool HasPercWidths = false;
  bool OmitFirstPass = false;
  // The most rounds one fitting loop of the table has run, for the tests that
  // check they stay bounded.
  qint32 FitRounds = 0;
};

class TTableRowInfo : public TNodeInfo {
 public:
  bool IsTableRowInfo() const override { return true; }
  // "RowIndex".
  void GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const override;
  // The row's grid row; -1 until numbered.
  qint32 RowIndex = -1;
};

class TTableSectionInfo : public TNodeInfo {
 public:
  bool IsTableSectionInfo() const override { return true; }
  // "RowIndex", "RowCount".
  void GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const override;
  // The grid row of the group's first row and the number of its rows.
  qint32 RowIndex = 0;
  qint32 RowCount = 0;
};

class TTableCellInfo : public TNodeInfo {
 public:
  bool IsTableCellInfo() const override { return true; }
  // "colspan", "rowspan", "RowIndex", "RowSectionIndex", "ColIndex",
  // "ColSpanZero", "RowSpanZero", "SameWidth".
  void GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const override;
  qint32 colspan = 1;
  qint32 rowspan = 1;
  // The grid row of the cell's row; -1 until numbered.
  qint32 RowIndex = -1;
  // The row's index within its row group (among the table's own rows for a row
  // directly in the table).
  qint32 RowSectionIndex = -1;
  // The cell's first grid column; -1 until the grid is built.
  qint32 ColIndex = -1;
  // A span attribute of 0: the cell extends to the end of its column group or
  // its row group.
  bool ColSpanZero = false;
  bool RowSpanZero = false;
  // No rendered child and empty-cells hide.
  bool HideBorder = false;
  // The cell's columns kept their width across a resize: its layout stays.
  bool SameWidth = false;
};

class TTableColInfo : public TNodeInfo {
 public:
  bool IsTableColInfo() const override { return true; }
  // "span", "StartColIdx".
  void GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const override;
  qint32 span = 1;
  qint32 StartColIdx = 0;
};
