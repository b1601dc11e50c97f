#pragma once
// Small helpers of the runtime tests: views of Qt texts and the text of user-free
// strings.
#include <QString>
#include <QStringList>

#include "platform/runtimes/chromium/capi/cef_capi.h"

// A view of aText (no destructor); aText must outlive it.
inline cef_string_t View(const QString& aText) {
  return {const_cast<cef_char16_t*>(reinterpret_cast<const cef_char16_t*>(aText.utf16())),
          static_cast<size_t>(aText.size()), nullptr};
}

// The text of a record without taking it.
inline QString Text(const cef_string_t& aString) {
  return aString.str != nullptr ? QString(reinterpret_cast<const QChar*>(aString.str),
                                          static_cast<qsizetype>(aString.length))
                                : QString();
}

// The text of a user-free string, which it frees.
inline QString TakeText(cef_string_userfree_t aString) {
  if (aString == nullptr) return QString();
  const QString text = Text(*aString);
  cef_string_userfree_utf16_free(aString);
  return text;
}

// The items of a string list, which it frees.
inline QStringList TakeItems(cef_string_list_t aList) {
  QStringList items;
  for (size_t i = 0; i < cef_string_list_size(aList); ++i) {
    cef_string_t value{};
    if (cef_string_list_value(aList, i, &value)) items << Text(value);
    cef_string_utf16_clear(&value);
  }
  cef_string_list_free(aList);
  return items;
}

// Gives a structure's reference back.
template <class TStruct>
void Release(TStruct* aStruct) {
  if (aStruct != nullptr) aStruct->base.release(&aStruct->base);
}
