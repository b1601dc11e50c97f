#pragma once
// The generated box of ::before and ::after content.
#include "html/layout/uElement.h"

class TAUTO_Element : public TElement {
 public:
  explicit TAUTO_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 103; }

  QString GetnodeName() const override { return StaticText(u"auto"); }
  bool Is_AUTO_TAG() const override { return true; }
  // After the element's rows: "IsAfter" and "IsBefore".
  void GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const override;

  // Which pseudo-element the box stands for; neither at creation.
  bool IsBefore = false;
  bool IsAfter = false;

 protected:
  // The box matches no rules of its own (its generator merged them): it decides
  // its display from its content and its parent, then selects as any element.
  void SelectRulesSubtree(TNodeExt*& TempPrevInlinePosNode) override;

 private:
  // No content: no box (display none, important). Inside an inline element the box
  // is inline; inside a block it keeps an inline, block or inline-block display and
  // is a block otherwise.
  void SetGeneratedNodeDisplay();
};
