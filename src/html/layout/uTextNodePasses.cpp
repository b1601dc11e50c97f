// The text node's side of the preparation of a layout pass. Dropping white space
// that collapses away is the text layout's; here a text counts as long as its
// style is rendered.
#include "html/document/uDocument.h"
#include "html/dom/uTextNode.h"

void TTextNode::SetIgnoredSpacesCollapseThroughSubtree() {
  if (Style->FSp_Ignore) return;
  if (auto* const parent = dynamic_cast<TNodeExt*>(parentNode())) parent->SetStatus(HASCHILDREN, true);
  auto* const document = dynamic_cast<TDocument*>(ownerDocument());
  if (document == nullptr) return;
  document->IgnoredSpacesParams.CollapseThroughChildren = false;
  document->IgnoredSpacesParams.HasTextChildren = true;
}
