#pragma once
// The base of the list elements UL, OL, DIR and MENU: the compact mark and the
// counter by which the list's items are numbered.
#include "html/layout/uElement.h"

class TListInfo;

// Item numbers stay within this bound, so that counting on never overflows.
constexpr qint32 kMaxListItemValue = 1000000000;

class TListElement : public TElement {
 public:
  explicit TListElement(TNode* aOwnerDocument) : TElement(aOwnerDocument) {}

  // After the element's rows: "ItemValue" and "compact".
  void GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const override;

  // Numbers one item of the list: an item without a number of its own takes the
  // counter, one with a number sets the counter to it; then the counter grows by
  // one (held at the bound).
  void NumberItem(TListInfo& aItem);
  // The counter of a new numbering pass: 1, or the start value of an OL. UL, DIR and
  // MENU start again at 1 as OL starts again at its start value.
  virtual void RestartNumbering() { ItemValue = 1; }

  bool compact = false;
  // The number the next item of the list takes.
  qint32 ItemValue = 1;

 protected:
  // The list containers' rules: the direction rule, the compact mark, the fixed rule
  // of aRuleType, for UL and OL the type rule, then the context rules of lists.
  void ReadListAttributes(TFastList<TSelectedRule>& SelectedRulesList, qint32 aRuleType, bool aTypeRule);
};

// The list-style-type rule tag[type="value as written"] of aElement's trimmed type
// attribute, selected, when the list type table holds the word; nothing otherwise.
void SelectListTypeUARule(TElement& aElement, TFastList<TSelectedRule>& SelectedRulesList);
