#pragma once
// The per-tag attribute tables: which attribute number an attribute, named as in a
// start tag, gets on an element of a given tag number. Index 1 to 100 is the list of
// that tag number, index 0 the universal list (every attribute name but "wrap"),
// which serves every other tag number. A name has the same number in every list
// that holds it. Only attributes found here become typed, numbered attributes of an
// element; any other stays a plain named attribute.
//
// The lists are compile-time constants read from any thread without a lock; the one
// global instance (GlobalHtmlAttribList) exists for the foundation's table life cycle.
#include <QStringView>
#include <QtGlobal>
#include <span>

#include "html/dom/uHtmlAttribListTable.h"

class THtmlAttribList {
 public:
  THtmlAttribList() = default;
  THtmlAttribList(const THtmlAttribList&) = delete;
  THtmlAttribList& operator=(const THtmlAttribList&) = delete;

  // The result for a name the chosen list does not hold.
  static constexpr qint32 FUnknown = 0;

  // The list at index 0 to 100, sorted by name in UTF-16 code-unit order.
  static std::span<const THtmlAttribrSearchItem> ItemList(int aIndex);

  // The attribute number (1 to 148) of aName on an element of tag number
  // ElementTagNumber, or 0. A tag number outside 1 to 100 chooses the universal list.
  // Case-sensitive: callers lower-case the name first.
  static qint32 GetTagByName(qint32 ElementTagNumber, QStringView aName);
};
