/*
 * Fills a table of function pointers from an opened library and keeps the flag that says the
 * runtime may be called. Binding does not set the flag; SetCefLibLoaded is a separate step.
 */
#include "chromium/wrappers/uCEFLibFunctions.h"

#include <dlfcn.h>

#include <atomic>
#include <type_traits>

TCefExportTable GCefExports;

namespace {

std::atomic<bool> GLibLoaded{false};

}  // namespace

bool BindCefExportGroup(TCefExportTable& aTable, void* aLibrary, int aGroup) {
  bool complete = true;
  ForEachCefExport(aTable, [&](int aExportGroup, const char* aName, auto& aSlot) {
    if (aExportGroup != aGroup) return;
    aSlot = reinterpret_cast<std::remove_reference_t<decltype(aSlot)>>(dlsym(aLibrary, aName));
    // A missing name does not end the walk: the rest of the group is still looked up.
    if (aSlot == nullptr) complete = false;
  });
  return complete;
}

int BindCefExports(TCefExportTable& aTable, void* aLibrary) {
  for (int group = 1; group <= CEF_EXPORT_GROUP_COUNT; ++group) {
    if (!BindCefExportGroup(aTable, aLibrary, group)) return group;
  }
  return 0;
}

bool CefLibLoaded() { return GLibLoaded.load(std::memory_order_acquire); }

void SetCefLibLoaded(bool aLoaded) { GLibLoaded.store(aLoaded, std::memory_order_release); }
