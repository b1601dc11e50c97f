#pragma once
// Where one text node's text stands in the document's flattened text, for the text
// search and the selection to map found positions back to nodes.
#include <QtGlobal>

class TTextNode;

class TTextNodeSelListItem {
 public:
  // Keeps the node's text length as it is now.
  TTextNodeSelListItem(qint32 aPosition, TTextNode* aNode);

  // The 1-based position of the text's last character.
  qint32 LastPosition() const { return FPosition + FStrLength - 1; }

  // 1-based.
  qint32 FPosition;
  qint32 FStrLength;
  // Not owned.
  TTextNode* FNode;
};
