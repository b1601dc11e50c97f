// The text node's part of the document's flattened text, which the text search
// runs over and maps back to nodes.
#include <memory>

#include "foundation/uFastList.h"
#include "html/dom/uTextNode.h"
#include "html/layout/uTextNodeSelListItem.h"

void TTextNode::GetAllTextExtSubtree(QString& aRsltText, TFastList<TTextNodeSelListItem>& aTextNodeSelList) {
  if (Style->FSp_Ignore) return;
  // The caller's list owns its items.
  aTextNodeSelList.Add(std::make_unique<TTextNodeSelListItem>(static_cast<qint32>(aRsltText.size()) + 1, this).release());
  aRsltText += FTextString;
  // Words of two lines, or around a trimmed space, stay apart.
  if (FTrimmedRight || NextInLineSibling() == nullptr) aRsltText += u' ';
}
