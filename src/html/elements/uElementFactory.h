#pragma once
// Makes the element of a tag number: for 1 to 100 the class named after the tag
// (TA_Element to TXMP_Element). The parser makes every element through it.
#include <QtGlobal>
#include <memory>

class TElement;
class TNode;

using TElementClassCreator = std::unique_ptr<TElement> (*)(TNode* aOwnerDocument);

// The element of tag number 1 to 100 owned by aOwnerDocument; nullptr for any other
// number (the caller makes a generic element of the name).
std::unique_ptr<TElement> CreateElementOfTag(qint32 aTagNumber, TNode* aOwnerDocument);

// Replaces the class that a tag number makes, so that tests can stand in an element
// class of their own (derived from the tag's class); nullptr restores the tag's own
// class. Not for use while a document is being parsed on another thread.
void RegisterElementClass(qint32 aTagNumber, TElementClassCreator aCreator);
