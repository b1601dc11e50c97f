#pragma once
// The P element: its tag, its name, its answers to the content-model tests,
// its user-agent rules and its RTF words.
#include "html/layout/uElement.h"
#include "html/elements/uElementUADeclarations.h"
#include "html/elements/uElementHelpers.h"

class TP_Element : public TElement {
 public:
  explicit TP_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 70; }

  QString GetnodeName() const override { return StaticText(u"p"); }
  bool Is_P_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }

  // The direction rule, the fixed rule 92, the align rule and, in a loose document,
  // the first-child and last-child rules of cells.
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override {
    TElement::ReadAttributes(SelectedRulesList);
    SelectTableUARule(*this, SelectedRulesList, 92);
    SelectAlignUARule(*this, SelectedRulesList, false);
    RegisterContextUARules(*this);
  }

 protected:
  void ConvertToRTFSubtree(TRTFConversionInfo& aRTFConversionInfo, TFontDim& aFontDim) override {
    ConvertParagraphToRTF(*this, aRTFConversionInfo, aFontDim);
  }
};
