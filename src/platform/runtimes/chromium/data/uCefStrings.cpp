#include "platform/runtimes/chromium/data/uCefStrings.h"

#include <cstdlib>
#include <cstring>
#include <limits>

#include "platform/runtimes/chromium/capi/cef_exports.h"
#include "platform/runtimes/chromium/data/uCefLedger.h"

namespace {

// A record longer than this is not believed: QString holds at most 2^31-1 units.
constexpr size_t CMaxLength = static_cast<size_t>(std::numeric_limits<int>::max()) - 1;

template <class TChar>
void CEF_CALLBACK FreeBuffer(TChar* aBuffer) {
  std::free(aBuffer);
}

// Every string record type: clear first, then a view or an owned, terminated copy.
template <class TRecord, class TChar>
int SetRecord(const TChar* aSource, size_t aLength, TRecord* aOutput, int aCopy) {
  if (aOutput == nullptr) return 0;
  if (aOutput->dtor != nullptr && aOutput->str != nullptr) aOutput->dtor(aOutput->str);
  aOutput->str = nullptr;
  aOutput->length = 0;
  aOutput->dtor = nullptr;
  if (aSource == nullptr || aLength == 0) return 1;
  if (aLength > CMaxLength) return 0;
  if (!aCopy) {
    aOutput->str = const_cast<TChar*>(aSource);
    aOutput->length = aLength;
    return 1;
  }
  auto* buffer = static_cast<TChar*>(std::malloc((aLength + 1) * sizeof(TChar)));
  if (buffer == nullptr) return 0;
  std::memcpy(buffer, aSource, aLength * sizeof(TChar));
  buffer[aLength] = TChar(0);
  aOutput->str = buffer;
  aOutput->length = aLength;
  aOutput->dtor = &FreeBuffer<TChar>;
  return 1;
}

template <class TRecord>
void ClearRecord(TRecord* aString) {
  if (aString == nullptr) return;
  if (aString->dtor != nullptr && aString->str != nullptr) aString->dtor(aString->str);
  aString->str = nullptr;
  aString->length = 0;
  aString->dtor = nullptr;
}

template <class TRecord>
int CompareRecords(const TRecord* aFirst, const TRecord* aSecond) {
  const size_t firstLength = aFirst != nullptr && aFirst->str != nullptr ? aFirst->length : 0;
  const size_t secondLength = aSecond != nullptr && aSecond->str != nullptr ? aSecond->length : 0;
  const size_t common = std::min(firstLength, secondLength);
  for (size_t i = 0; i < common; ++i) {
    if (aFirst->str[i] != aSecond->str[i]) return aFirst->str[i] < aSecond->str[i] ? -1 : 1;
  }
  return firstLength == secondLength ? 0 : (firstLength < secondLength ? -1 : 1);
}

template <class TRecord>
TRecord* AllocUserFree() {
  auto* record = static_cast<TRecord*>(std::calloc(1, sizeof(TRecord)));
  if (record != nullptr) cef::LedgerCount(cef::TLedgerType::UserFreeString, 1);
  return record;
}

template <class TRecord>
void FreeUserFree(TRecord* aRecord) {
  if (aRecord == nullptr) return;
  ClearRecord(aRecord);
  std::free(aRecord);
  cef::LedgerCount(cef::TLedgerType::UserFreeString, -1);
}

QString FromWide(const wchar_t* aSource, size_t aLength) {
  if (aSource == nullptr || aLength == 0 || aLength > CMaxLength) return {};
  return QString::fromWCharArray(aSource, static_cast<qsizetype>(aLength));
}

QString FromUtf8(const char* aSource, size_t aLength) {
  if (aSource == nullptr || aLength == 0 || aLength > CMaxLength) return {};
  return QString::fromUtf8(aSource, static_cast<qsizetype>(aLength));
}

int SetUtf16(const QString& aText, cef_string_utf16_t* aOutput) {
  return SetRecord(reinterpret_cast<const cef_char16_t*>(aText.utf16()), static_cast<size_t>(aText.size()), aOutput,
                   1);
}

int SetUtf8(const QString& aText, cef_string_utf8_t* aOutput) {
  const QByteArray bytes = aText.toUtf8();
  return SetRecord(bytes.constData(), static_cast<size_t>(bytes.size()), aOutput, 1);
}

int SetWide(const QString& aText, cef_string_wide_t* aOutput) {
  std::wstring wide = aText.toStdWString();
  return SetRecord(wide.data(), wide.size(), aOutput, 1);
}

}  // namespace

namespace cef {

QString ToQString(const cef_string_t* aString) {
  if (aString == nullptr || aString->str == nullptr || aString->length == 0 || aString->length > CMaxLength) return {};
  return QString(reinterpret_cast<const QChar*>(aString->str), static_cast<qsizetype>(aString->length));
}

void AssignString(cef_string_t* aString, const QString& aText) {
  if (aString != nullptr) (void)SetUtf16(aText, aString);
}

cef_string_userfree_t NewUserFree(const QString& aText) {
  cef_string_userfree_t result = AllocUserFree<cef_string_utf16_t>();
  if (result != nullptr) (void)SetUtf16(aText, result);
  return result;
}

cef_string_t ViewOf(const QString& aText) {
  cef_string_t view{};
  view.str = const_cast<cef_char16_t*>(reinterpret_cast<const cef_char16_t*>(aText.utf16()));
  view.length = static_cast<size_t>(aText.size());
  return view;
}

}  // namespace cef

CEF_EXPORT int cef_string_wide_set(const wchar_t* src, size_t src_len, cef_string_wide_t* output, int copy) {
  return SetRecord(src, src_len, output, copy);
}
CEF_EXPORT int cef_string_utf8_set(const char* src, size_t src_len, cef_string_utf8_t* output, int copy) {
  return SetRecord(src, src_len, output, copy);
}
CEF_EXPORT int cef_string_utf16_set(const cef_char16_t* src, size_t src_len, cef_string_utf16_t* output, int copy) {
  return SetRecord(src, src_len, output, copy);
}
CEF_EXPORT void cef_string_wide_clear(cef_string_wide_t* str) { ClearRecord(str); }
CEF_EXPORT void cef_string_utf8_clear(cef_string_utf8_t* str) { ClearRecord(str); }
CEF_EXPORT void cef_string_utf16_clear(cef_string_utf16_t* str) { ClearRecord(str); }
CEF_EXPORT int cef_string_wide_cmp(const cef_string_wide_t* str1, const cef_string_wide_t* str2) {
  return CompareRecords(str1, str2);
}
CEF_EXPORT int cef_string_utf8_cmp(const cef_string_utf8_t* str1, const cef_string_utf8_t* str2) {
  return CompareRecords(str1, str2);
}
CEF_EXPORT int cef_string_utf16_cmp(const cef_string_utf16_t* str1, const cef_string_utf16_t* str2) {
  return CompareRecords(str1, str2);
}
CEF_EXPORT int cef_string_wide_to_utf8(const wchar_t* src, size_t src_len, cef_string_utf8_t* output) {
  return SetUtf8(FromWide(src, src_len), output);
}
CEF_EXPORT int cef_string_utf8_to_wide(const char* src, size_t src_len, cef_string_wide_t* output) {
  return SetWide(FromUtf8(src, src_len), output);
}
CEF_EXPORT int cef_string_wide_to_utf16(const wchar_t* src, size_t src_len, cef_string_utf16_t* output) {
  return SetUtf16(FromWide(src, src_len), output);
}
CEF_EXPORT int cef_string_utf16_to_wide(const cef_char16_t* src, size_t src_len, cef_string_wide_t* output) {
  const cef_string_t view{const_cast<cef_char16_t*>(src), src_len, nullptr};
  return SetWide(cef::ToQString(&view), output);
}
CEF_EXPORT int cef_string_utf8_to_utf16(const char* src, size_t src_len, cef_string_utf16_t* output) {
  return SetUtf16(FromUtf8(src, src_len), output);
}
CEF_EXPORT int cef_string_utf16_to_utf8(const cef_char16_t* src, size_t src_len, cef_string_utf8_t* output) {
  const cef_string_t view{const_cast<cef_char16_t*>(src), src_len, nullptr};
  return SetUtf8(cef::ToQString(&view), output);
}
CEF_EXPORT int cef_string_ascii_to_wide(const char* src, size_t src_len, cef_string_wide_t* output) {
  if (src == nullptr || src_len > CMaxLength) return SetWide(QString(), output);
  return SetWide(QString::fromLatin1(src, static_cast<qsizetype>(src_len)), output);
}
CEF_EXPORT int cef_string_ascii_to_utf16(const char* src, size_t src_len, cef_string_utf16_t* output) {
  if (src == nullptr || src_len > CMaxLength) return SetUtf16(QString(), output);
  return SetUtf16(QString::fromLatin1(src, static_cast<qsizetype>(src_len)), output);
}
CEF_EXPORT cef_string_userfree_wide_t cef_string_userfree_wide_alloc(void) {
  return AllocUserFree<cef_string_wide_t>();
}
CEF_EXPORT cef_string_userfree_utf8_t cef_string_userfree_utf8_alloc(void) {
  return AllocUserFree<cef_string_utf8_t>();
}
CEF_EXPORT cef_string_userfree_utf16_t cef_string_userfree_utf16_alloc(void) {
  return AllocUserFree<cef_string_utf16_t>();
}
CEF_EXPORT void cef_string_userfree_wide_free(cef_string_userfree_wide_t str) { FreeUserFree(str); }
CEF_EXPORT void cef_string_userfree_utf8_free(cef_string_userfree_utf8_t str) { FreeUserFree(str); }
CEF_EXPORT void cef_string_userfree_utf16_free(cef_string_userfree_utf16_t str) { FreeUserFree(str); }
CEF_EXPORT int cef_string_utf16_to_lower(const cef_char16_t* src, size_t src_len, cef_string_utf16_t* output) {
  const cef_string_t view{const_cast<cef_char16_t*>(src), src_len, nullptr};
  return SetUtf16(cef::ToQString(&view).toLower(), output);
}
CEF_EXPORT int cef_string_utf16_to_upper(const cef_char16_t* src, size_t src_len, cef_string_utf16_t* output) {
  const cef_string_t view{const_cast<cef_char16_t*>(src), src_len, nullptr};
  return SetUtf16(cef::ToQString(&view).toUpper(), output);
}
