#pragma once
// The H5 element: its tag, its name, its answers to the content-model tests,
// its user-agent rules and its RTF words.
#include "html/layout/uElement.h"
#include "html/elements/uElementUADeclarations.h"
#include "html/elements/uElementHelpers.h"

class TH5_Element : public TElement {
 public:
  explicit TH5_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 40; }

  QString GetnodeName() const override { return StaticText(u"h5"); }
  bool Is_H5_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }

  // The direction rule, the fixed rule 52, in a loose document the first-child rule
  // of cells, then the align rule.
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override {
    TElement::ReadAttributes(SelectedRulesList);
    SelectTableUARule(*this, SelectedRulesList, 52);
    RegisterContextUARules(*this);
    SelectAlignUARule(*this, SelectedRulesList, false);
  }

 protected:
  void ConvertToRTFSubtree(TRTFConversionInfo& aRTFConversionInfo, TFontDim& aFontDim) override {
    ConvertParagraphToRTF(*this, aRTFConversionInfo, aFontDim);
  }
};
