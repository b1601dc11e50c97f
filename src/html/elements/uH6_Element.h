#pragma once
// The H6 element: its tag, its name, its answers to the content-model tests,
// its user-agent rules and its RTF words.
#include "html/layout/uElement.h"
#include "html/elements/uElementUADeclarations.h"
#include "html/elements/uElementHelpers.h"

class TH6_Element : public TElement {
 public:
  explicit TH6_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 41; }

  QString GetnodeName() const override { return StaticText(u"h6"); }
  bool Is_H6_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }

  // The direction rule, the fixed rule 53, in a loose document the first-child rule
  // of cells, then the align rule.
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override {
    TElement::ReadAttributes(SelectedRulesList);
    SelectTableUARule(*this, SelectedRulesList, 53);
    RegisterContextUARules(*this);
    SelectAlignUARule(*this, SelectedRulesList, false);
  }

 protected:
  void ConvertToRTFSubtree(TRTFConversionInfo& aRTFConversionInfo, TFontDim& aFontDim) override {
    ConvertParagraphToRTF(*this, aRTFConversionInfo, aFontDim);
  }
};
