#pragma once
// The I element: its tag, its name, its answers to the content-model tests,
// its user-agent rules and its RTF words.
#include "html/layout/uElement.h"
#include "html/elements/uElementHelpers.h"
#include "html/elements/uElementUADeclarations.h"

class TI_Element : public TElement {
 public:
  explicit TI_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 45; }

  QString GetnodeName() const override { return StaticText(u"i"); }
  bool Is_I_TAG() const override { return true; }

  // The direction rule, then the fixed rule of type 70.
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override {
    TElement::ReadAttributes(SelectedRulesList);
    SelectTableUARule(*this, SelectedRulesList, 70);
  }

 protected:
  void ConvertToRTFSubtree(TRTFConversionInfo& aRTFConversionInfo, TFontDim& aFontDim) override {
    ConvertWrappedToRTF(*this, aRTFConversionInfo, aFontDim, "\\i ", "\\i0 ");
  }
};
