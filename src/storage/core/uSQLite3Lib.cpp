#include "storage/core/uSQLite3Lib.h"

#include <array>

#include "platform/win/SharedLibrary.h"

namespace {
constexpr std::array<const char*, kSQLiteEntryPointCount> kEntryPointNames = {
#define QUILL_SQLITE3_NAME(name) #name,
    QUILL_SQLITE3_ENTRY_POINTS(QUILL_SQLITE3_NAME)
#undef QUILL_SQLITE3_NAME
};

win::TSharedLibrary<TSQLite3EntryPoints>& Library() {
  static win::TSharedLibrary<TSQLite3EntryPoints> Value;
  return Value;
}
}  // namespace

const char* SQLiteEntryPointName(int aIndex) {
  if (aIndex < 0 || aIndex >= kSQLiteEntryPointCount) return nullptr;
  return kEntryPointNames[static_cast<std::size_t>(aIndex)];
}

bool BindSQLiteEntryPoints(const TSQLiteSymbolLookup& aLookup, TSQLite3EntryPoints& aTable) {
  bool complete = true;
  // Each pointer takes the symbol's address as the published signature: dlsym hands
  // out object pointers, which POSIX guarantees to convert to function pointers.
#define QUILL_SQLITE3_BIND(name)                                  \
  aTable.name = reinterpret_cast<decltype(aTable.name)>(aLookup(#name)); \
  complete = complete && aTable.name != nullptr;
  QUILL_SQLITE3_ENTRY_POINTS(QUILL_SQLITE3_BIND)
#undef QUILL_SQLITE3_BIND
  return complete;
}

bool LoadSQLiteLibrary(const char* aLibraryName) { return Library().Load(aLibraryName, BindSQLiteEntryPoints); }

void FreeSQLiteLibrary() { Library().Free(); }

bool SQLiteLibraryLoaded() { return Library().Loaded(); }

const TSQLite3EntryPoints& SQLite3() { return Library().Table(); }
