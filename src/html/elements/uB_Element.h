#pragma once
// The B element: its tag, its name, its answers to the content-model tests,
// its user-agent rules and its RTF words.
#include "html/layout/uElement.h"
#include "html/elements/uElementHelpers.h"
#include "html/elements/uElementUADeclarations.h"

class TB_Element : public TElement {
 public:
  explicit TB_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 7; }

  QString GetnodeName() const override { return StaticText(u"b"); }
  bool Is_B_TAG() const override { return true; }

  // The direction rule, then the fixed rule of type 28.
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override {
    TElement::ReadAttributes(SelectedRulesList);
    SelectTableUARule(*this, SelectedRulesList, 28);
  }

 protected:
  void ConvertToRTFSubtree(TRTFConversionInfo& aRTFConversionInfo, TFontDim& aFontDim) override {
    ConvertWrappedToRTF(*this, aRTFConversionInfo, aFontDim, "\\b ", "\\b0 ");
  }
};
