// The document's answers to the DOM inspector.
#include "html/document/uDocument.h"
#include "html/document/uDocumentInspector.h"

#include <utility>

bool TDocument::CopyDOMInspectorResultsToSL(QStringList& aNamesSL, QStringList& aValuesSL) {
  const TCSGuard guard(&DOMInspectorResultsCS);
  if (!guard) return false;
  aNamesSL = std::exchange(FDOMInspectorNames, {});
  aValuesSL = std::exchange(FDOMInspectorValues, {});
  return true;
}

bool TDocument::CopyDOMInspectorResultsToSL(QStringList& aNamesSL) {
  const TCSGuard guard(&DOMInspectorResultsCS);
  if (!guard) return false;
  aNamesSL = std::exchange(FDOMInspectorNames, {});
  return true;
}

bool TDocument::CopyDOMInspectorResultsFromSL(const QStringList& aNamesSL, const QStringList& aValuesSL) {
  const TCSGuard guard(&DOMInspectorResultsCS);
  if (!guard) return false;
  FDOMInspectorNames = aNamesSL;
  FDOMInspectorValues = aValuesSL;
  return true;
}

bool TDocument::CopyDOMInspectorResultsFromSL(const QStringList& aNamesSL) {
  const TCSGuard guard(&DOMInspectorResultsCS);
  if (!guard) return false;
  FDOMInspectorNames = aNamesSL;
  return true;
}
