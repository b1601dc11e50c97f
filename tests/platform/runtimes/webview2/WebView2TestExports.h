#pragma once
// An export of the scripted runtime library bound by name, for the tests of exports
// the shared binding table does not carry.
#include <dlfcn.h>

namespace webview2test {

template <typename T>
[[nodiscard]] T RuntimeExport(const char* aName) {
  // Kept open to the end, as the runtime's state lives as long as the process.
  static void* const library = dlopen(QUILL_WEBVIEW2_LIBRARY_SCRIPTED, RTLD_NOW | RTLD_LOCAL);
  return library ? reinterpret_cast<T>(dlsym(library, aName)) : nullptr;
}

}  // namespace webview2test
