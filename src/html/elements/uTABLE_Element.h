#pragma once
// The TABLE element: a table's default style, its legacy attributes as
// user-agent rules of its own, the three values its cells take (border
// presence, cell padding, rules), and a table box and grid whatever display it
// is given.
#include "html/css/uStyleValues.h"
#include "html/layout/uElement.h"

class TTABLE_Element : public TElement {
 public:
  explicit TTABLE_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 86; }

  QString GetnodeName() const override { return StaticText(u"table"); }
  bool Is_TABLE_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }
  // The element's lines, then "CellPadding" (empty when not set), "rules" and
  // "HasBorder".
  void GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const override;
  // The block-like displays (block, list-item, table-caption, table) make a
  // block table, none hides it, every other display makes an inline table.
  void SetSpecifiedDisplayProperties(quint8 aDisplay) override;
  void SetComputedDisplayProperties(quint8 aDisplay) override;
  // The direction rule, the table's fixed rule (separate borders, 2 px spacing,
  // display table), the cell padding and rules values, the loose-mode text
  // reset, then one rule per usable legacy attribute.
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override;

  // Published readers; nothing in the engine calls them.
  // "dataformatas": 1 plaintext (also when absent), 2 html, 0 otherwise.
  quint8 GetAttrib_DATAFORMATAS() const;
  QString GetAttrib_DATASRC() const;
  QString GetAttrib_DATAFLD() const;
  QString GetAttrib_DATAPAGESIZE() const;
  QString GetAttrib_SUMMARY() const;

  // A border attribute of a positive whole number was read; never reset.
  bool FHasBorderAttr = false;
  // The cell padding its cells take where they set none: percent, px or a plain
  // number; value type 0 when not set.
  float FCellPaddingValue = 0.0f;
  quint8 FCellPaddingType = 0;
  // Which cell borders are drawn: 1 none, 2 groups, 3 rows, 4 cols, 5 all.
  quint8 FTableRules = 5;
  quint8 CellBorderRules() const override { return FTableRules; }

 protected:
  // Without a table display (display none) the table still gets its grid.
  void SelectRulesSubtree(TNodeExt*& TempPrevInlinePosNode) override;
};
