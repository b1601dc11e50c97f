#pragma once
// The BLOCKQUOTE element: its tag, its name, its answers to the content-model tests,
// its user-agent rules, its attribute accessors and its RTF words.
#include "html/layout/uElement.h"
#include "html/elements/uElementHelpers.h"
#include "html/elements/uElementUADeclarations.h"

class TBLOCKQUOTE_Element : public TElement {
 public:
  explicit TBLOCKQUOTE_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 12; }

  QString GetnodeName() const override { return StaticText(u"blockquote"); }
  bool Is_BLOCKQUOTE_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }

  // The direction rule, the fixed rule 24 and, in a loose document, the first-child
  // rule of cells.
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override {
    TElement::ReadAttributes(SelectedRulesList);
    SelectTableUARule(*this, SelectedRulesList, 24);
    RegisterContextUARules(*this);
  }

  // The cite attribute, trimmed.
  QString GetAttrib_CITE() const { return TrimmedAttribute(*this, kAttrCITE); }

 protected:
  void ConvertToRTFSubtree(TRTFConversionInfo& aRTFConversionInfo, TFontDim& aFontDim) override {
    ConvertParagraphToRTF(*this, aRTFConversionInfo, aFontDim);
  }
};
