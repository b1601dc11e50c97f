#include "chromium/wrappers/uCEFStringMap.h"

#include "chromium/wrappers/uCEFLibFunctions.h"
#include "chromium/wrappers/uCEFStrings.h"

namespace {

// What aRead put into a runtime string; empty when it failed.
template <class TRead>
[[nodiscard]] QString ReadString(TRead&& aRead) {
  cef_string_t record{};
  if (aRead(&record) == 0) return {};
  return CefStringToTextAndClear(&record);
}

}  // namespace

std::size_t TCefCustomStringMap::GetSize() const {
  return FHandle != nullptr ? GCefExports.cef_string_map_size(FHandle) : 0;
}

QString TCefCustomStringMap::Find(const QString& aKey) const {
  if (FHandle == nullptr) return {};
  const cef_string_t key = TextToCefString(aKey);
  return ReadString([&](cef_string_t* aValue) { return GCefExports.cef_string_map_find(FHandle, &key, aValue); });
}

QString TCefCustomStringMap::GetKey(std::size_t aIndex) const {
  if (FHandle == nullptr) return {};
  return ReadString([&](cef_string_t* aKey) { return GCefExports.cef_string_map_key(FHandle, aIndex, aKey); });
}

QString TCefCustomStringMap::GetValue(std::size_t aIndex) const {
  if (FHandle == nullptr) return {};
  return ReadString([&](cef_string_t* aValue) { return GCefExports.cef_string_map_value(FHandle, aIndex, aValue); });
}

bool TCefCustomStringMap::Append(const QString& aKey, const QString& aValue) {
  if (FHandle == nullptr) return false;
  const cef_string_t key = TextToCefString(aKey);
  const cef_string_t value = TextToCefString(aValue);
  return GCefExports.cef_string_map_append(FHandle, &key, &value) != 0;
}

void TCefCustomStringMap::Clear() {
  if (FHandle != nullptr) GCefExports.cef_string_map_clear(FHandle);
}

TCefStringMapOwn::TCefStringMapOwn()
    : TCefCustomStringMap(CefLibLoaded() ? GCefExports.cef_string_map_alloc() : nullptr) {}

TCefStringMapOwn::~TCefStringMapOwn() {
  if (FHandle != nullptr) GCefExports.cef_string_map_free(FHandle);
}
