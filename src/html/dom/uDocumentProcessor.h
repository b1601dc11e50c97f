#pragma once
// The parser and tree builder that a document derives from.
#include "html/layout/uElement.h"

class TDocumentProcessor : public TElement {
 public:
  // The two root elements, set by the tree builder; not owned (they are nodes of the
  // tree).
  TElement* FHTMLNode = nullptr;
  TElement* FBODYNode = nullptr;
  // A document is read in loose mode until its document type selects another.
  bool FIsDocModeLoose = true;
  bool FIsDocModeStrict = false;

  bool IsDocModeLoose() const { return FIsDocModeLoose; }

 protected:
  TDocumentProcessor(TNode* aOwnerDocument, const QString& aQualifiedName) : TElement(aOwnerDocument, aQualifiedName) {}
};
