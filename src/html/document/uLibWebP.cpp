#include "html/document/uLibWebP.h"

#include <dlfcn.h>

#include <mutex>

namespace {

struct TLibraryState {
  std::mutex Lock;  // guards Handle and Table while they are loaded or freed
  void* Handle = nullptr;
  TWebPEntryPoints Table;

  ~TLibraryState() {
    // The process is ending: nothing may decode any more.
    if (Handle != nullptr) dlclose(Handle);
  }
};

TLibraryState& State() {
  static TLibraryState Value;
  return Value;
}

}  // namespace

bool LoadWebPLibrary(const char* aLibraryName) {
  TLibraryState& Library = State();
  const std::lock_guard Guard(Library.Lock);
  if (Library.Handle != nullptr || aLibraryName == nullptr) return false;
  Library.Handle = dlopen(aLibraryName, RTLD_NOW | RTLD_LOCAL);
  if (Library.Handle == nullptr) return false;
  // dlsym hands out object pointers, which POSIX lets us convert to functions.
  Library.Table.WebPGetInfo =
      reinterpret_cast<decltype(Library.Table.WebPGetInfo)>(dlsym(Library.Handle, "WebPGetInfo"));
  Library.Table.WebPDecodeBGRAInto =
      reinterpret_cast<decltype(Library.Table.WebPDecodeBGRAInto)>(dlsym(Library.Handle, "WebPDecodeBGRAInto"));
  return Library.Table.WebPGetInfo != nullptr && Library.Table.WebPDecodeBGRAInto != nullptr;
}

void FreeWebPLibrary() {
  TLibraryState& Library = State();
  const std::lock_guard Guard(Library.Lock);
  if (Library.Handle == nullptr) return;
  dlclose(Library.Handle);
  Library.Handle = nullptr;
  Library.Table = TWebPEntryPoints{};
}

bool WebPLibraryLoaded() {
  TLibraryState& Library = State();
  const std::lock_guard Guard(Library.Lock);
  return Library.Handle != nullptr;
}

const TWebPEntryPoints& WebP() { return State().Table; }
