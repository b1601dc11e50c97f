#pragma once
// The U element: its tag, its name, its answers to the content-model tests,
// its user-agent rules and its RTF words.
#include "html/layout/uElement.h"
#include "html/elements/uElementHelpers.h"
#include "html/elements/uElementUADeclarations.h"

class TU_Element : public TElement {
 public:
  explicit TU_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 96; }

  QString GetnodeName() const override { return StaticText(u"u"); }
  bool Is_U_TAG() const override { return true; }

  // The direction rule, then the fixed rule of type 120.
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override {
    TElement::ReadAttributes(SelectedRulesList);
    SelectTableUARule(*this, SelectedRulesList, 120);
  }

 protected:
  void ConvertToRTFSubtree(TRTFConversionInfo& aRTFConversionInfo, TFontDim& aFontDim) override {
    ConvertWrappedToRTF(*this, aRTFConversionInfo, aFontDim, "\\ul ", "\\ul0 ");
  }
};
