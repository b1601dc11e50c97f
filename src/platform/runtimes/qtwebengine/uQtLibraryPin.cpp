#include "platform/runtimes/qtwebengine/uQtLibraryPin.h"

#include "platform/runtimes/engine/uEngineLog.h"

#include <dlfcn.h>

namespace qtengine {

bool KeepLibraryLoaded(const void* aAddress) {
  Dl_info self{};
  const bool pinned = dladdr(aAddress, &self) != 0 && self.dli_fname != nullptr &&
                      dlopen(self.dli_fname, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE) != nullptr;
  if (!pinned) {
    // A failed lookup of the address sets no error text.
    const char* why = dlerror();
    qCWarning(lcRuntimeEngine, "the runtime library could not be kept loaded: %s", why ? why : "no library found");
  }
  return pinned;
}

}  // namespace qtengine
