#pragma once
// The H1 element: its tag, its name, its answers to the content-model tests,
// its user-agent rules and its RTF words.
#include "html/layout/uElement.h"
#include "html/elements/uElementUADeclarations.h"
#include "html/elements/uElementHelpers.h"

class TH1_Element : public TElement {
 public:
  explicit TH1_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 36; }

  QString GetnodeName() const override { return StaticText(u"h1"); }
  bool Is_H1_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }

  // The direction rule, the fixed rule 48, in a loose document the first-child rule
  // of cells, then the align rule.
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override {
    TElement::ReadAttributes(SelectedRulesList);
    SelectTableUARule(*this, SelectedRulesList, 48);
    RegisterContextUARules(*this);
    SelectAlignUARule(*this, SelectedRulesList, false);
  }

 protected:
  void ConvertToRTFSubtree(TRTFConversionInfo& aRTFConversionInfo, TFontDim& aFontDim) override {
    ConvertParagraphToRTF(*this, aRTFConversionInfo, aFontDim);
  }
};
