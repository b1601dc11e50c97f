#pragma once
// The S element: its tag, its name, its answers to the content-model tests,
// its user-agent rules and its RTF words.
#include "html/layout/uElement.h"
#include "html/elements/uElementHelpers.h"
#include "html/elements/uElementUADeclarations.h"

class TS_Element : public TElement {
 public:
  explicit TS_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 75; }

  QString GetnodeName() const override { return StaticText(u"s"); }
  bool Is_S_TAG() const override { return true; }

  // The direction rule, then the fixed rule of type 106.
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override {
    TElement::ReadAttributes(SelectedRulesList);
    SelectTableUARule(*this, SelectedRulesList, 106);
  }

 protected:
  void ConvertToRTFSubtree(TRTFConversionInfo& aRTFConversionInfo, TFontDim& aFontDim) override {
    ConvertWrappedToRTF(*this, aRTFConversionInfo, aFontDim, "\\strike ", "\\strike0 ");
  }
};
