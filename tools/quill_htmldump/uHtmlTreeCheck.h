#pragma once
// Checks what every parsed document must be, whatever its text: an HTML element at
// the document level holding a HEAD element and a BODY or FRAMESET element, every
// element pointer of the parser naming a node of the tree, no text left outside
// BODY when there is one, and consistent links everywhere (children, siblings,
// first and last child, attribute maps).
#include <QString>

class TDocumentProcessor;

// Empty when the tree is sound, else what is wrong with it.
QString CheckDocumentTree(const TDocumentProcessor& aDocument);
