#pragma once
// The SCRIPT element: kept in the tree and never fetched or run. An author rule may
// display it, but it lays out none of its text.
#include "html/elements/uElementHelpers.h"
#include "html/elements/uElementUADeclarations.h"
#include "html/layout/uElement.h"

class TSCRIPT_Element : public TElement {
 public:
  explicit TSCRIPT_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 77; }

  QString GetnodeName() const override { return StaticText(u"script"); }
  bool Is_SCRIPT_TAG() const override { return true; }
  bool IgnoreNode() const override { return true; }
  bool HandledChildren() const override { return false; }

  // The fixed rule 96 (display none); no direction rule.
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override {
    SelectTableUARule(*this, SelectedRulesList, 96);
  }

  bool GetAttrib_DEFER() const { return AttributeExistsByTagNumber(kAttrDEFER); }
  QString GetAttrib_CHARSET() const { return TrimmedAttribute(*this, kAttrCHARSET); }
  QString GetAttrib_TYPE() const { return TrimmedAttribute(*this, kAttrTYPE); }
  QString GetAttrib_SRC() const { return TrimmedAttribute(*this, kAttrSRC); }
  QString GetAttrib_EVENT() const { return TrimmedAttribute(*this, kAttrEVENT); }
  QString GetAttrib_FOR() const { return TrimmedAttribute(*this, kAttrFOR); }
  // The language attribute with its character references decoded, not trimmed.
  QString GetAttrib_LANGUAGE() const { return DecodeCharacterReferences(RawAttribute(*this, kAttrLANGUAGE)); }
};
