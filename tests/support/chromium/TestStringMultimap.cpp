/*
 * Wraps a runtime string multimap in an object that allocates the handle on construction and frees
 * it on destruction. Append converts both texts to runtime strings and passes them by address;
 * Entries and Values go the other way, asking for a size first and then reading by index through
 * ReadString.
 */
#include "support/chromium/TestStringMultimap.h"

#include "chromium/wrappers/uCEFLibFunctions.h"
#include "chromium/wrappers/uCEFStrings.h"

namespace {

// What aRead put into a runtime string; empty when it failed.
template <class TRead>
QString ReadString(TRead&& aRead) {
  cef_string_t record{};
  if (aRead(&record) == 0) return {};
  return CefStringToTextAndClear(&record);
}

}  // namespace

TTestStringMultimap::TTestStringMultimap() : FHandle(GCefExports.cef_string_multimap_alloc()) {}

// The delegated constructor allocates the handle before the first Append needs it. A pair the
// runtime refuses is skipped without notice, so the map can end up shorter than aEntries.
TTestStringMultimap::TTestStringMultimap(const TEntries& aEntries) : TTestStringMultimap() {
  for (const auto& [key, value] : aEntries) (void)Append(key, value);
}

TTestStringMultimap::~TTestStringMultimap() { GCefExports.cef_string_multimap_free(FHandle); }

bool TTestStringMultimap::Append(const QString& aKey, const QString& aValue) {
  const cef_string_t key = TextToCefString(aKey);
  const cef_string_t value = TextToCefString(aValue);
  return GCefExports.cef_string_multimap_append(FHandle, &key, &value) != 0;
}

// A key with two values gives two pairs, not one. A key or value that cannot be read becomes an
// empty string and the pair still counts.
TTestStringMultimap::TEntries TTestStringMultimap::Entries() const {
  TEntries entries;
  const std::size_t size = GCefExports.cef_string_multimap_size(FHandle);
  for (std::size_t i = 0; i < size; ++i) {
    entries.append({ReadString([&](cef_string_t* aKey) { return GCefExports.cef_string_multimap_key(FHandle, i, aKey); }),
                    ReadString([&](cef_string_t* aValue) {
                      return GCefExports.cef_string_multimap_value(FHandle, i, aValue);
                    })});
  }
  return entries;
}

// The index counts within the values of aKey, not over the whole map: with x=1, y=2, x=3, asking
// for x gives a count of 2, and indexes 0 and 1 read 1 and 3.
QStringList TTestStringMultimap::Values(const QString& aKey) const {
  const cef_string_t key = TextToCefString(aKey);
  QStringList values;
  const std::size_t count = GCefExports.cef_string_multimap_find_count(FHandle, &key);
  for (std::size_t i = 0; i < count; ++i) {
    values.append(ReadString([&](cef_string_t* aValue) {
      return GCefExports.cef_string_multimap_enumerate(FHandle, &key, i, aValue);
    }));
  }
  return values;
}
