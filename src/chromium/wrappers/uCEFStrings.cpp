#include "chromium/wrappers/uCEFStrings.h"

#include "chromium/wrappers/uCEFLibFunctions.h"

namespace {

// The longest text a record may give: the length the Part's text type can hold.
constexpr size_t CMaxCefStringLength = 0x7FFFFFFF;

}  // namespace

QString CefStringToText(const cef_string_t* aRecord) {
  if (aRecord == nullptr || aRecord->str == nullptr || aRecord->length == 0 ||
      aRecord->length >= CMaxCefStringLength)
    return {};
  return QString(reinterpret_cast<const QChar*>(aRecord->str), static_cast<qsizetype>(aRecord->length));
}

QString CefStringToTextAndClear(cef_string_t* aRecord) {
  if (aRecord == nullptr || !CefLibLoaded()) return {};
  QString text = CefStringToText(aRecord);
  GCefExports.cef_string_utf16_clear(aRecord);
  return text;
}

QString CefUserFreeStringToText(cef_string_userfree_t aString) {
  if (aString == nullptr || !CefLibLoaded()) return {};
  QString text = CefStringToText(aString);
  GCefExports.cef_string_userfree_utf16_free(aString);
  return text;
}

cef_string_t TextToCefString(const QString& aText) {
  cef_string_t record{};
  // utf16() of an empty text is a terminated "" too, never null.
  record.str = const_cast<cef_char16_t*>(reinterpret_cast<const cef_char16_t*>(aText.utf16()));
  record.length = static_cast<size_t>(aText.size());
  return record;
}

void InitCefString(cef_string_t& aRecord) { aRecord = cef_string_t{}; }

void TextToNewCefString(cef_string_t& aRecord, const QString& aText) {
  InitCefString(aRecord);
  if (aText.isEmpty() || !CefLibLoaded()) return;
  (void)GCefExports.cef_string_utf16_set(reinterpret_cast<const cef_char16_t*>(aText.utf16()),
                                         static_cast<size_t>(aText.size()), &aRecord, 1);
}

void ClearCefString(cef_string_t* aRecord) {
  if (aRecord != nullptr && CefLibLoaded()) GCefExports.cef_string_utf16_clear(aRecord);
}

void CefStringSet(cef_string_t* aRecord, const QString& aText) {
  if (aRecord == nullptr || !CefLibLoaded()) return;
  GCefExports.cef_string_utf16_clear(aRecord);
  (void)GCefExports.cef_string_utf16_set(reinterpret_cast<const cef_char16_t*>(aText.utf16()),
                                         static_cast<size_t>(aText.size()), aRecord, 1);
}
