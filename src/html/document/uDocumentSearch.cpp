// Find in page: the find box's text in the document's flattened text, from after the
// current selection, wrapping to the start once; the match is selected over the
// text nodes it spans and the first of them is scrolled into view.
#include <algorithm>

#include "foundation/uFastList.h"
#include "html/document/uDocument.h"
#include "html/dom/uTextNode.h"
#include "html/layout/uElement.h"
#include "html/layout/uTextNodeSelListItem.h"

void TDocument::DoSearchText() {
  TElement* const html = HTMLNode();
  if (html == nullptr || FComponentObject == nullptr) return;
  const QString searched = FComponentObject->SearchText();
  if (searched.isEmpty()) {
    SetDocStatus_DRAWING(static_cast<TNodeExt*>(nullptr));
    return;
  }
  const qint32 length = static_cast<qint32>(searched.size());
  QString text;
  TFastObjectList<TTextNodeSelListItem> nodes;
  html->GetAllTextExt(text, nodes);

  // 1-based positions, as the nodes keep them.
  qint32 start = 1;
  if (FHasSelectedNodes) {
    for (int i = nodes.Count() - 1; i >= 0; --i) {
      if (nodes[i]->FNode->SelEnd() > 0) {
        start = nodes[i]->FPosition + nodes[i]->FNode->SelEnd();
        break;
      }
    }
  }
  qsizetype found = text.indexOf(searched, start - 1);
  if (found < 0 && start != 1) found = text.indexOf(searched);
  if (found < 0) {
    SetDocStatus_DRAWING(static_cast<TNodeExt*>(nullptr));
    return;
  }
  const qint32 position = static_cast<qint32>(found) + 1;
  qint32 covered = 0;
  TTextNode* first = nullptr;
  for (int i = 0; i < nodes.Count(); ++i) {
    const TTextNodeSelListItem& item = *nodes[i];
    TTextNode* const node = item.FNode;
    if (item.LastPosition() < position || covered >= length) {
      node->InitializeSelection();
      continue;
    }
    if (first == nullptr)
      first = node;
    else
      // The separating space the flattened text put between two nodes counts too.
      covered = std::max(covered, item.FPosition - position);
    FHasSelectedNodes = true;
    node->SetSelStart(position - item.FPosition + 1);
    node->SetSelEnd(length - covered + node->SelStart() - 1);
    covered += node->SelLength();
  }
  if (first != nullptr)
    ScrollNodeIntoView(first, false);
  else
    SetDocStatus_DRAWING(static_cast<TNodeExt*>(nullptr));
}
