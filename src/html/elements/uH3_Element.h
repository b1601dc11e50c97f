#pragma once
// The H3 element: its tag, its name, its answers to the content-model tests,
// its user-agent rules and its RTF words.
#include "html/layout/uElement.h"
#include "html/elements/uElementUADeclarations.h"
#include "html/elements/uElementHelpers.h"

class TH3_Element : public TElement {
 public:
  explicit TH3_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 38; }

  QString GetnodeName() const override { return StaticText(u"h3"); }
  bool Is_H3_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }

  // The direction rule, the fixed rule 50, in a loose document the first-child rule
  // of cells, then the align rule.
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override {
    TElement::ReadAttributes(SelectedRulesList);
    SelectTableUARule(*this, SelectedRulesList, 50);
    RegisterContextUARules(*this);
    SelectAlignUARule(*this, SelectedRulesList, false);
  }

 protected:
  void ConvertToRTFSubtree(TRTFConversionInfo& aRTFConversionInfo, TFontDim& aFontDim) override {
    ConvertParagraphToRTF(*this, aRTFConversionInfo, aFontDim);
  }
};
