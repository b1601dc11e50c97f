#pragma once
// The class names of a selector compound or of an element, hashed once and kept in
// ascending hash order, so that a class test is one merge walk over two sorted
// lists. Names with equal hashes are equal names: texts are never compared here.
#include <QString>

#include "foundation/uFastList.h"
#include "foundation/uMyHashedString.h"

class TMyHashedStringList : public TFastObjectList<TMyHashedString> {
 public:
  // One item per piece of aText cut at every CR (an empty text, or a trailing CR,
  // gives an empty piece too); then every item is sorted by hash.
  void AddStrings(const QString& aText);
  // The same with every run of HTML white space in aText as one cut (a run at either
  // end gives an empty piece there): an element's class attribute, with no text made
  // in between.
  void AddSpaceSeparated(const QString& aText);
  // Every hash of aOther is in this list (repeated hashes of aOther may meet the same
  // item); false when this list is empty.
  bool IsSuperSetOf(const TMyHashedStringList& aOther) const;

 private:
  // One item per piece of aText between cuts (each cut character, or each run of
  // them), then sorted.
  void AddPieces(const QString& aText, bool (*aIsCut)(char16_t), bool aRunsCutOnce);
};
