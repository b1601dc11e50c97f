#pragma once
// A library opened by name at run time with a table of its entry points bound
// by name, as the program's optional libraries are: opened once, freed on
// request or when the process ends, and read without a lock once the start-up
// bound them.
#include <functional>
#include <mutex>

namespace win {

// Finds one entry point of an open library; null when it has none of that name.
using TSymbolLookup = std::function<void*(const char*)>;

// The operating system's side; the handle is null when the library cannot be opened.
void* OpenSharedLibrary(const char* aName);
void* SharedLibrarySymbol(void* aHandle, const char* aName);
void CloseSharedLibrary(void* aHandle);

template <class TTable>
class TSharedLibrary {
 public:
  // Binds the table against the open library and answers whether every name was found.
  using TBinder = std::function<bool(const TSymbolLookup&, TTable&)>;

  TSharedLibrary() = default;
  TSharedLibrary(const TSharedLibrary&) = delete;
  TSharedLibrary& operator=(const TSharedLibrary&) = delete;
  ~TSharedLibrary() {
    // The process is ending: nothing may call into the library any more.
    if (FHandle != nullptr) CloseSharedLibrary(FHandle);
  }

  // False when it was opened before (the binding is then left alone), when it
  // cannot be opened, or when a name is missing (it then stays open with what
  // was found).
  [[nodiscard]] bool Load(const char* aName, const TBinder& aBind) {
    const std::lock_guard Guard(FLock);
    if (FHandle != nullptr || aName == nullptr) return false;
    FHandle = OpenSharedLibrary(aName);
    if (FHandle == nullptr) return false;
    void* const Handle = FHandle;
    return aBind([Handle](const char* aSymbol) { return SharedLibrarySymbol(Handle, aSymbol); }, FTable);
  }

  void Free() {
    const std::lock_guard Guard(FLock);
    if (FHandle == nullptr) return;
    CloseSharedLibrary(FHandle);
    FHandle = nullptr;
    FTable = TTable{};
  }

  bool Loaded() const {
    const std::lock_guard Guard(FLock);
    return FHandle != nullptr;
  }

  const TTable& Table() const { return FTable; }

 private:
  mutable std::mutex FLock;  // guards FHandle and FTable while they are loaded or freed
  void* FHandle = nullptr;
  TTable FTable;
};

// Binds one entry point: dlsym hands out object pointers, which POSIX lets us
// convert to functions.
template <class TPointer>
bool BindSymbol(const TSymbolLookup& aLookup, const char* aName, TPointer& aPointer) {
  aPointer = reinterpret_cast<TPointer>(aLookup(aName));
  return aPointer != nullptr;
}

}  // namespace win
