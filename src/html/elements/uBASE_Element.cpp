/*
 * Hides the element, reads its target and turns its href into a resolved address for the document.
 */
#include "html/elements/uBASE_Element.h"

#include "html/document/uDocument.h"
#include "html/elements/uElementUADeclarations.h"

void TBASE_Element::ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) {
  SelectTableUARule(*this, SelectedRulesList, 21);
  const QString address = TrimmedAttribute(*this, kAttrHREF);
  if (!address.isEmpty()) SetBaseURI(address);
  FTargetName = TrimmedAttribute(*this, kAttrTARGET);
}

void TBASE_Element::SetBaseURI(const QString& aText) {
  TDocument* const document = OwnerDoc();
  FHREF = std::make_unique<TURI>();
  FHREF->SetURI(aText);
  const TURI* const documentAddress = document != nullptr ? document->GetBaseURI() : nullptr;
  // Merging must come before the hand-over below, so that the document receives the resolved
  // address. FHREF keeps ownership of the object.
  if (documentAddress != nullptr) FHREF->MergeBaseURI(documentAddress);
  if (document != nullptr && document->BASENode() == this) document->SetBaseURI(FHREF.get());
}
