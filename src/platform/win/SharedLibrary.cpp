/*
 * Forwards to the dynamic loader; RTLD_NOW makes an unresolved symbol fail the open, not a later
 * call.
 */
#include "platform/win/SharedLibrary.h"

#include <dlfcn.h>

namespace win {

void* OpenSharedLibrary(const char* aName) { return dlopen(aName, RTLD_NOW | RTLD_LOCAL); }

void* SharedLibrarySymbol(void* aHandle, const char* aName) { return dlsym(aHandle, aName); }

void CloseSharedLibrary(void* aHandle) { dlclose(aHandle); }

}  // namespace win
