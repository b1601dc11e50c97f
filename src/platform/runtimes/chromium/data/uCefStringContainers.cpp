#include "platform/runtimes/chromium/data/uCefStringContainers.h"

#include <memory>

#include "platform/runtimes/chromium/capi/cef_exports.h"
#include "platform/runtimes/chromium/data/uCefLedger.h"
#include "platform/runtimes/chromium/data/uCefStrings.h"

namespace cef {

THeaderList MultimapItems(cef_string_multimap_t aMap) { return aMap != nullptr ? aMap->FItems : THeaderList(); }

void AppendToMultimap(cef_string_multimap_t aMap, const THeaderList& aItems) {
  if (aMap != nullptr) aMap->FItems += aItems;
}

}  // namespace cef

namespace {

template <class THandle>
THandle* Allocate(cef::TLedgerType aType) {
  cef::LedgerCount(aType, 1);
  return std::make_unique<THandle>().release();
}

template <class THandle>
void Free(THandle* aHandle, cef::TLedgerType aType) {
  if (aHandle == nullptr) return;
  cef::LedgerCount(aType, -1);
  std::unique_ptr<THandle> owner(aHandle);
}

// Index lookups of the map and the multimap: the key or the value at aIndex.
template <class THandle>
int PairAt(THandle aMap, size_t aIndex, cef_string_t* aOutput, bool aKey) {
  if (aMap == nullptr || aOutput == nullptr || aIndex >= static_cast<size_t>(aMap->FItems.size())) return 0;
  const auto& item = aMap->FItems.at(static_cast<qsizetype>(aIndex));
  cef::AssignString(aOutput, aKey ? item.first : item.second);
  return 1;
}

// The value of the aIndex-th entry named aKey.
template <class THandle>
int NthValueOf(THandle aMap, const cef_string_t* aKey, size_t aIndex, cef_string_t* aValue) {
  if (aMap == nullptr || aValue == nullptr) return 0;
  const QString wanted = cef::ToQString(aKey);
  size_t seen = 0;
  for (const auto& item : aMap->FItems) {
    if (item.first == wanted && seen++ == aIndex) {
      cef::AssignString(aValue, item.second);
      return 1;
    }
  }
  return 0;
}

}  // namespace

using cef::TLedgerType;

CEF_EXPORT cef_string_list_t cef_string_list_alloc(void) {
  return Allocate<_cef_string_list_t>(TLedgerType::StringList);
}
CEF_EXPORT size_t cef_string_list_size(cef_string_list_t list) {
  return list != nullptr ? static_cast<size_t>(list->FItems.size()) : 0;
}
CEF_EXPORT int cef_string_list_value(cef_string_list_t list, size_t index, cef_string_t* value) {
  if (list == nullptr || value == nullptr || index >= static_cast<size_t>(list->FItems.size())) return 0;
  cef::AssignString(value, list->FItems.at(static_cast<qsizetype>(index)));
  return 1;
}
CEF_EXPORT void cef_string_list_append(cef_string_list_t list, const cef_string_t* value) {
  if (list != nullptr) list->FItems.append(cef::ToQString(value));
}
CEF_EXPORT void cef_string_list_clear(cef_string_list_t list) {
  if (list != nullptr) list->FItems.clear();
}
CEF_EXPORT void cef_string_list_free(cef_string_list_t list) { Free(list, TLedgerType::StringList); }
CEF_EXPORT cef_string_list_t cef_string_list_copy(cef_string_list_t list) {
  if (list == nullptr) return nullptr;
  cef_string_list_t copy = cef_string_list_alloc();
  copy->FItems = list->FItems;
  return copy;
}

CEF_EXPORT cef_string_map_t cef_string_map_alloc(void) { return Allocate<_cef_string_map_t>(TLedgerType::StringMap); }
CEF_EXPORT size_t cef_string_map_size(cef_string_map_t map) {
  return map != nullptr ? static_cast<size_t>(map->FItems.size()) : 0;
}
CEF_EXPORT int cef_string_map_find(cef_string_map_t map, const cef_string_t* key, cef_string_t* value) {
  return NthValueOf(map, key, 0, value);
}
CEF_EXPORT int cef_string_map_key(cef_string_map_t map, size_t index, cef_string_t* key) {
  return PairAt(map, index, key, true);
}
CEF_EXPORT int cef_string_map_value(cef_string_map_t map, size_t index, cef_string_t* value) {
  return PairAt(map, index, value, false);
}
CEF_EXPORT int cef_string_map_append(cef_string_map_t map, const cef_string_t* key, const cef_string_t* value) {
  if (map == nullptr) return 0;
  const QString name = cef::ToQString(key);
  for (const auto& item : map->FItems) {
    if (item.first == name) return 0;
  }
  map->FItems.append({name, cef::ToQString(value)});
  return 1;
}
CEF_EXPORT void cef_string_map_clear(cef_string_map_t map) {
  if (map != nullptr) map->FItems.clear();
}
CEF_EXPORT void cef_string_map_free(cef_string_map_t map) { Free(map, TLedgerType::StringMap); }

CEF_EXPORT cef_string_multimap_t cef_string_multimap_alloc(void) {
  return Allocate<_cef_string_multimap_t>(TLedgerType::StringMultimap);
}
CEF_EXPORT size_t cef_string_multimap_size(cef_string_multimap_t map) {
  return map != nullptr ? static_cast<size_t>(map->FItems.size()) : 0;
}
CEF_EXPORT size_t cef_string_multimap_find_count(cef_string_multimap_t map, const cef_string_t* key) {
  if (map == nullptr) return 0;
  const QString wanted = cef::ToQString(key);
  return static_cast<size_t>(std::count_if(map->FItems.cbegin(), map->FItems.cend(),
                                           [&](const auto& item) { return item.first == wanted; }));
}
CEF_EXPORT int cef_string_multimap_enumerate(cef_string_multimap_t map, const cef_string_t* key, size_t value_index,
                                             cef_string_t* value) {
  return NthValueOf(map, key, value_index, value);
}
CEF_EXPORT int cef_string_multimap_key(cef_string_multimap_t map, size_t index, cef_string_t* key) {
  return PairAt(map, index, key, true);
}
CEF_EXPORT int cef_string_multimap_value(cef_string_multimap_t map, size_t index, cef_string_t* value) {
  return PairAt(map, index, value, false);
}
CEF_EXPORT int cef_string_multimap_append(cef_string_multimap_t map, const cef_string_t* key,
                                          const cef_string_t* value) {
  if (map == nullptr) return 0;
  map->FItems.append({cef::ToQString(key), cef::ToQString(value)});
  return 1;
}
CEF_EXPORT void cef_string_multimap_clear(cef_string_multimap_t map) {
  if (map != nullptr) map->FItems.clear();
}
CEF_EXPORT void cef_string_multimap_free(cef_string_multimap_t map) { Free(map, TLedgerType::StringMultimap); }
