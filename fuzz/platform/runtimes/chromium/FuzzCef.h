#pragma once
// What the runtime library's fuzz targets share: views of texts, and the check that
// one input left no reference or allocation behind.
#include <QString>
#include <cstdlib>

#include "platform/runtimes/chromium/capi/cef_capi.h"

inline cef_string_t FuzzView(const QString& aText) {
  return {const_cast<cef_char16_t*>(reinterpret_cast<const cef_char16_t*>(aText.utf16())),
          static_cast<size_t>(aText.size()), nullptr};
}

inline QString FuzzTake(cef_string_userfree_t aString) {
  if (aString == nullptr) return QString();
  const QString text = aString->str != nullptr ? QString(reinterpret_cast<const QChar*>(aString->str),
                                                         static_cast<qsizetype>(aString->length))
                                               : QString();
  cef_string_userfree_utf16_free(aString);
  return text;
}

inline void FuzzCheckLedger() {
  if (quill_cef_ledger_outstanding(nullptr) != 0) abort();
}
