#pragma once
// The HR element: an empty block drawn only by its borders and background, whose
// presentational attributes become rules of its document.
#include "html/layout/uElement.h"

class THR_Element : public TElement {
 public:
  explicit THR_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 43; }

  QString GetnodeName() const override { return StaticText(u"hr"); }
  bool Is_HR_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }
  bool EmptyNode() const override { return true; }
  bool HandledChildren() const override { return false; }
  // The used sizes are the border box: size and width give the outer measures.
  bool IsExtendedWidth() const override { return true; }
  // The rule keeps the enclosure its box was calculated in.
  bool KeepsBlockEnclosure() const override { return true; }

  // The direction rule, the fixed rule 55 (sunken grey borders, half-em margins,
  // centred), then align, noshade, color, size and width.
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override;
  // Never a table part: table displays are blocks, inline-table an inline block.
  void SetSpecifiedDisplayProperties(quint8 aDisplay) override;
  void SetComputedDisplayProperties(quint8 aDisplay) override;

  // Whether the element has the noshade attribute, whatever its value.
  bool GetAttrib_NOSHADE() const;
};
