#pragma once
// The table information records an element keeps for its table display (the table
// grid fills them): as far as the style stages read them, the cell's place in the
// grid and the table's column elements. The table layout adds its own fields.
#include <QList>
#include <QtGlobal>

#include "html/layout/uNodeInfo.h"

class TElement;

class TTableInfo : public TNodeInfo {
 public:
  // The column element of each grid column (COL, or nullptr where none stands); not
  // owned. Empty until the grid is built.
  QList<TElement*> TableColumnInfo;
  // The column element of a grid column; nullptr for an index outside the list.
  TElement* ColumnElement(qint32 aColIndex) const {
    return aColIndex >= 0 && aColIndex < TableColumnInfo.size() ? TableColumnInfo[aColIndex] : nullptr;
  }
};

class TTableRowInfo : public TNodeInfo {};

class TTableSectionInfo : public TNodeInfo {};

class TTableCellInfo : public TNodeInfo {
 public:
  // The cell's first grid column; -1 until the grid is built.
  qint32 ColIndex = -1;
  qint32 rowspan = 1;
  qint32 colspan = 1;
  bool RowSpanZero = false;
  bool ColSpanZero = false;
  // The cell's columns kept their width across a resize: its layout stays.
  bool SameWidth = false;
};

class TTableColInfo : public TNodeInfo {
 public:
  qint32 span = 1;
};
