#include "platform/runtimes/qtwebengine/uQtLibraryPin.h"

#include "platform/runtimes/engine/uEngineLog.h"

#include <dlfcn.h>

namespace qtengine {

bool KeepLibraryLoaded(const void* aAddress) {
  Dl_info self{};
  const bool pinned = dladdr(aAddress, &self) != 0 && self.dli_fname != nullptr &&
                      dlopen(self.dli_fname, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE) != nullptr;
  if (!pinned) qCWarning(lcRuntimeEngine, "the runtime library could not be kept loaded: %s", dlerror());
  return pinned;
}

}  // namespace qtengine
