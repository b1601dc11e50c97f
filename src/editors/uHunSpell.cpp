#include "editors/uHunSpell.h"

#include <dlfcn.h>

#include <mutex>

namespace {

struct TLibraryState {
  std::mutex Lock;  // guards Handle and Table while they are loaded or freed
  void* Handle = nullptr;
  THunspellEntryPoints Table;

  ~TLibraryState() {
    // The process is ending: nothing may use the library any more.
    if (Handle != nullptr) dlclose(Handle);
  }
};

TLibraryState& State() {
  static TLibraryState Value;
  return Value;
}

template <class TPointer>
bool Bind(void* aHandle, const char* aName, TPointer& aPointer) {
  // dlsym hands out object pointers, which POSIX lets us convert to functions.
  aPointer = reinterpret_cast<TPointer>(dlsym(aHandle, aName));
  return aPointer != nullptr;
}

}  // namespace

bool LoadHunspellLibrary(const char* aLibraryName) {
  TLibraryState& Library = State();
  const std::lock_guard Guard(Library.Lock);
  if (Library.Handle != nullptr || aLibraryName == nullptr) return false;
  Library.Handle = dlopen(aLibraryName, RTLD_NOW | RTLD_LOCAL);
  if (Library.Handle == nullptr) return false;
  THunspellEntryPoints& Table = Library.Table;
  void* const Handle = Library.Handle;
  // Every name is looked up, found or not.
  bool Complete = Bind(Handle, "Hunspell_create", Table.Hunspell_create);
  Complete = Bind(Handle, "Hunspell_destroy", Table.Hunspell_destroy) && Complete;
  Complete = Bind(Handle, "Hunspell_spell", Table.Hunspell_spell) && Complete;
  Complete = Bind(Handle, "Hunspell_suggest", Table.Hunspell_suggest) && Complete;
  Complete = Bind(Handle, "Hunspell_free_list", Table.Hunspell_free_list) && Complete;
  Complete = Bind(Handle, "Hunspell_get_dic_encoding", Table.Hunspell_get_dic_encoding) && Complete;
  return Complete;
}

void FreeHunspellLibrary() {
  TLibraryState& Library = State();
  const std::lock_guard Guard(Library.Lock);
  if (Library.Handle == nullptr) return;
  dlclose(Library.Handle);
  Library.Handle = nullptr;
  Library.Table = THunspellEntryPoints{};
}

bool HunspellLibraryLoaded() {
  TLibraryState& Library = State();
  const std::lock_guard Guard(Library.Lock);
  return Library.Handle != nullptr;
}

const THunspellEntryPoints& Hunspell() { return State().Table; }
