#pragma once
// The DIV element: its tag, its name, its answers to the content-model tests, its
// rules and its RTF.
#include "html/layout/uElement.h"

class TDIV_Element : public TElement {
 public:
  explicit TDIV_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 26; }

  QString GetnodeName() const override { return StaticText(u"div"); }
  bool Is_DIV_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }

  // The direction rule, the fixed rule 39 and, for every align attribute, the rule
  // of its value (without a text-align value for a word the align table lacks).
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override;

  // The dataformatas attribute ("plaintext" when absent): plaintext 1, html 2, else 0.
  quint8 GetAttrib_DATAFORMATAS() const;
  QString GetAttrib_DATASRC() const;
  QString GetAttrib_DATAFLD() const;

 protected:
  // The alignment words of center and right, the content, then "\pard " when a
  // paragraph is open. Nothing for an empty DIV, nor for a message's signature block
  // (id "MsgSig") outside a signature document.
  void ConvertToRTFSubtree(TRTFConversionInfo& aRTFConversionInfo, TFontDim& aFontDim) override;
};
