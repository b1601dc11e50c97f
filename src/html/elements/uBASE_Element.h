#pragma once
// The BASE element: the base address and the default target of its document (the
// first BASE of a document only). Hidden, and without a table role when an author
// rule displays it.
#include <memory>

#include "foundation/uURI.h"
#include "html/elements/uElementHelpers.h"
#include "html/layout/uElement.h"

class TBASE_Element : public TElement {
 public:
  explicit TBASE_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 8; }

  QString GetnodeName() const override { return StaticText(u"base"); }
  bool Is_BASE_TAG() const override { return true; }
  bool EmptyNode() const override { return true; }
  bool HandledChildren() const override { return false; }
  void SetSpecifiedDisplayProperties(quint8 aDisplay) override {
    TElement::SetSpecifiedDisplayProperties(EmptyElementDisplay(aDisplay));
  }
  void SetComputedDisplayProperties(quint8 aDisplay) override {
    TElement::SetComputedDisplayProperties(EmptyElementDisplay(aDisplay));
  }
  // The target attribute, trimmed: links without a target of their own use it.
  QString GetTargetName() const override { return FTargetName; }

  // The fixed rule 21 (display none), then href, resolved against the document's
  // address (a relative base would leave every address of the page without a scheme
  // or host), and target. The document's first BASE gives it its base address.
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override;

  // nullptr until a non-empty href is read.
  const TURI* href() const { return FHREF.get(); }

 private:
  void SetBaseURI(const QString& aText);

  std::unique_ptr<TURI> FHREF;
  QString FTargetName;
};
