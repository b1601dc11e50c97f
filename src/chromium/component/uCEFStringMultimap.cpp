/*
 * Gives QString access to a runtime string multimap held by handle. The base class only works on
 * FHandle, while the owning class allocates it on construction and frees it on destruction. Each
 * operation tests the handle before it touches an export, because the handle stays null when the
 * library was not loaded.
 */
#include "chromium/component/uCEFStringMultimap.h"

#include "chromium/wrappers/uCEFLibFunctions.h"
#include "chromium/wrappers/uCEFStrings.h"

namespace {

// What aRead put into a runtime string; empty when the runtime reports failure.
template <class TRead>
QString ReadString(TRead&& aRead) {
  cef_string_t record{};
  // Zero means failure, so a failed read and a stored empty text look alike to the caller;
  // FindCount or GetSize tells them apart.
  if (aRead(&record) == 0) return {};
  return CefStringToTextAndClear(&record);
}

}  // namespace

std::size_t TCefCustomStringMultimap::GetSize() const {
  return FHandle == nullptr ? 0 : GCefExports.cef_string_multimap_size(FHandle);
}

std::size_t TCefCustomStringMultimap::FindCount(const QString& aKey) const {
  if (FHandle == nullptr) return 0;
  // The record views the characters of aKey, which outlives the runtime call.
  const cef_string_t key = TextToCefString(aKey);
  return GCefExports.cef_string_multimap_find_count(FHandle, &key);
}

QString TCefCustomStringMultimap::GetValueOfKey(const QString& aKey, std::size_t aValueIndex) const {
  if (FHandle == nullptr) return {};
  const cef_string_t key = TextToCefString(aKey);
  return ReadString([&](cef_string_t* aValue) {
    return GCefExports.cef_string_multimap_enumerate(FHandle, &key, aValueIndex, aValue);
  });
}

// The index counts entries, not distinct keys: two values under one key take two indexes, and
// GetValue with the same index gives the matching value.
QString TCefCustomStringMultimap::GetKey(std::size_t aIndex) const {
  if (FHandle == nullptr) return {};
  return ReadString([&](cef_string_t* aKey) { return GCefExports.cef_string_multimap_key(FHandle, aIndex, aKey); });
}

QString TCefCustomStringMultimap::GetValue(std::size_t aIndex) const {
  if (FHandle == nullptr) return {};
  return ReadString(
      [&](cef_string_t* aValue) { return GCefExports.cef_string_multimap_value(FHandle, aIndex, aValue); });
}

bool TCefCustomStringMultimap::Append(const QString& aKey, const QString& aValue) {
  if (FHandle == nullptr) return false;
  const cef_string_t key = TextToCefString(aKey);
  const cef_string_t value = TextToCefString(aValue);
  return GCefExports.cef_string_multimap_append(FHandle, &key, &value) != 0;
}

void TCefCustomStringMultimap::Clear() {
  if (FHandle != nullptr) GCefExports.cef_string_multimap_clear(FHandle);
}

TCefStringMultimapOwn::TCefStringMultimapOwn() {
  if (CefLibLoaded()) FHandle = GCefExports.cef_string_multimap_alloc();
}

TCefStringMultimapOwn::~TCefStringMultimapOwn() {
  // A null handle also covers construction without the library, when there is nothing to free.
  if (FHandle != nullptr) GCefExports.cef_string_multimap_free(FHandle);
}
