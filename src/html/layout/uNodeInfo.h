#pragma once
// The base of the layout information an element keeps for its table, table part
// or list item; the table and list layout derive their records from it.
#include <QStringList>

class TNodeInfo {
 public:
  TNodeInfo() = default;
  virtual ~TNodeInfo() = default;
  TNodeInfo(const TNodeInfo&) = delete;
  TNodeInfo& operator=(const TNodeInfo&) = delete;

  // Each record answers true to its own kind.
  virtual bool IsTableInfo() const { return false; }
  virtual bool IsTableRowInfo() const { return false; }
  virtual bool IsTableCellInfo() const { return false; }
  virtual bool IsTableSectionInfo() const { return false; }
  virtual bool IsTableColInfo() const { return false; }
  virtual bool IsListInfo() const { return false; }
  // The inspector lines: a name appended to NamesSL and its value to
  // PropertiesSL.
  virtual void GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const {
    Q_UNUSED(NamesSL);
    Q_UNUSED(PropertiesSL);
  }
};
