#pragma once
// The UL element: its tag, its name, its answers to the content-model tests, its
// rules and its RTF.
#include "html/dom/uListElement.h"

class TUL_Element : public TListElement {
 public:
  explicit TUL_Element(TNode* aOwnerDocument) : TListElement(aOwnerDocument) { FTagNumber = 97; }

  QString GetnodeName() const override { return StaticText(u"ul"); }
  bool Is_UL_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }

  // The direction rule, the compact mark, the fixed rule 119, the type rule and the
  // context rules of lists.
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override {
    ReadListAttributes(SelectedRulesList, 119, true);
  }

 protected:
  // The items, then "\pard " when a paragraph is open.
  void ConvertToRTFSubtree(TRTFConversionInfo& aRTFConversionInfo, TFontDim& aFontDim) override;
  // "Symbol", the font of the bullets, joins the font table.
  void GetRTFFontColorInfoSubtree(TRTFConversionInfo& aRTFConversionInfo) override;
};
