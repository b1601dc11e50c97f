/*
 * Keeps the text length as of construction; the node must not be null.
 */
#include "html/layout/uTextNodeSelListItem.h"

#include "html/dom/uTextNode.h"

TTextNodeSelListItem::TTextNodeSelListItem(qint32 aPosition, TTextNode* aNode)
    : FPosition(aPosition), FStrLength(static_cast<qint32>(aNode->TextString().size())), FNode(aNode) {}
