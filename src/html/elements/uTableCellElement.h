#pragma once
// The base of the table cells TD and TH: the row and column spans read into the
// cell's information, whether the cell has its own horizontal alignment, the
// cell attributes of HTML 4 and the default vertical alignment from its row,
// row group, column and table. TD and TH add the cell style and the legacy
// attributes.
#include "html/layout/uElement.h"

class TTableCellElement : public TElement {
 public:
  explicit TTableCellElement(TNode* aOwnerDocument) : TElement(aOwnerDocument) {}

  // Baseline unless the cell's computed display is a cell; then the nearest row
  // or row group with a vertical alignment of its own, else the cell's
  // column's, else the table's, else middle.
  qint32 DefaultVerticalAlign() const override;
  // rowspan and colspan (1 to 9 digits, default 1; 0 gives 1 with the zero
  // mark).
  void ReadNodeInfoAttributes() override;

  // Published readers; nothing in the engine calls them.
  QString GetAttrib_CHAR() const;
  QString GetAttrib_HEADERS() const;
  QString GetAttrib_SCOPE() const;
  QString GetAttrib_ABBR() const;
  QString GetAttrib_AXIS() const;
  qint32 GetAttrib_CHAROFF() const;

  // The cell has a recognised align attribute: it keeps its own text alignment
  // instead of its column's. Never reset.
  bool FHasAlignAttr = false;

 protected:
  // The rules TD and TH share after their own fixed rule.
  void ReadCellAttributes(TFastList<TSelectedRule>& SelectedRulesList);
  // A cell keeps its spans whatever display it is given.
  void SelectRulesSubtree(TNodeExt*& TempPrevInlinePosNode) override;
};
