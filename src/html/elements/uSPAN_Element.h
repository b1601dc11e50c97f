#pragma once
// The SPAN element: its tag, its name, its answers to the content-model tests and
// its attribute accessors.
#include "html/layout/uElement.h"
#include "html/css/uAttributeKeywords.h"
#include "html/elements/uElementHelpers.h"

class TSPAN_Element : public TElement {
 public:
  explicit TSPAN_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 80; }

  QString GetnodeName() const override { return StaticText(u"span"); }
  bool Is_SPAN_TAG() const override { return true; }

  // The dataformatas attribute ("plaintext" when absent): plaintext 1, html 2, else 0.
  quint8 GetAttrib_DATAFORMATAS() const {
    return ParseDataFormatAsAttribute(TrimmedAttribute(*this, kAttrDATAFORMATAS, QStringLiteral("plaintext")));
  }
  QString GetAttrib_DATASRC() const { return TrimmedAttribute(*this, kAttrDATASRC); }
  QString GetAttrib_DATAFLD() const { return TrimmedAttribute(*this, kAttrDATAFLD); }
};
