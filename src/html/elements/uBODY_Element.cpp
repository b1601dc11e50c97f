#include "html/elements/uBODY_Element.h"

#include "html/document/uDocument.h"

TBODY_Element::TBODY_Element(TNode* aOwnerDocument) : TDocRoot_Element(aOwnerDocument) {
  FTagNumber = 13;
  if (const auto* document = dynamic_cast<const TDocument*>(aOwnerDocument)) FLinkColor = document->FDefaultLinkColor;
}
