#include "storage/core/uSQLite3Lib.h"

#include <dlfcn.h>

#include <array>
#include <mutex>

namespace {
constexpr std::array<const char*, kSQLiteEntryPointCount> kEntryPointNames = {
#define QUILL_SQLITE3_NAME(name) #name,
    QUILL_SQLITE3_ENTRY_POINTS(QUILL_SQLITE3_NAME)
#undef QUILL_SQLITE3_NAME
};

struct TLibraryState {
  std::mutex lock;  // load and free run once each, on the main thread; the lock is cheap insurance
  void* handle = nullptr;
  TSQLite3EntryPoints table;

  ~TLibraryState() {
    // The process is ending: nothing may use the library any more.
    if (handle != nullptr) dlclose(handle);
  }
};

TLibraryState& State() {
  static TLibraryState state;
  return state;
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

bool LoadSQLiteLibrary(const char* aLibraryName) {
  TLibraryState& state = State();
  std::lock_guard guard(state.lock);
  if (state.handle != nullptr || aLibraryName == nullptr) return false;
  state.handle = dlopen(aLibraryName, RTLD_NOW | RTLD_LOCAL);
  if (state.handle == nullptr) return false;
  void* handle = state.handle;
  return BindSQLiteEntryPoints([handle](const char* aName) { return dlsym(handle, aName); }, state.table);
}

void FreeSQLiteLibrary() {
  TLibraryState& state = State();
  std::lock_guard guard(state.lock);
  if (state.handle == nullptr) return;
  dlclose(state.handle);
  state.handle = nullptr;
  state.table = TSQLite3EntryPoints{};
}

bool SQLiteLibraryLoaded() {
  TLibraryState& state = State();
  std::lock_guard guard(state.lock);
  return state.handle != nullptr;
}

const TSQLite3EntryPoints& SQLite3() { return State().table; }
