/*
 * Binds the built runtime library into the binding's table and reads the library's ledger. Binding
 * stores the handle through which the ledger functions look up their exports; before that they
 * answer -1 or false. Starting the runtime is a separate step that needs the bound table.
 */
#include "chromium/wrappers/CefTestLibrary.h"

#include <dlfcn.h>

#include "chromium/wrappers/uCEFLibFunctions.h"
#include "chromium/wrappers/uCEFLibraryLoader.h"
#include "support/CefLedgerFixture.h"

namespace {

void* GHandle = nullptr;

template <class TFunction>
TFunction* LedgerExport(const char* aName) {
  return GHandle != nullptr ? reinterpret_cast<TFunction*>(dlsym(GHandle, aName)) : nullptr;
}

}  // namespace

bool UseBuiltCefLibrary() {
  // The static local runs the load on the first call only and keeps its outcome, so a failed load
  // is not tried again.
  static const bool bound = [] {
    const TCefLibraryLoad load = LoadCefRuntimeLibrary(QString::fromUtf8(kBuiltCefLibrary));
    if (load.Status != TCefAplicationStatus::asLoaded) return false;
    GHandle = load.Handle;
    TCefLedgerFixture::UseLibrary(load.Handle);
    SetCefLibLoaded(true);
    return true;
  }();
  return bound;
}

bool StartBuiltCefRuntime() {
  cef_settings_t settings{};
  settings.size = sizeof(cef_settings_t);
  settings.no_sandbox = 1;
  settings.multi_threaded_message_loop = 1;
  const cef_main_args_t args{0, nullptr};
  return GCefExports.cef_initialize(&args, &settings, nullptr, nullptr) == 1;
}

std::int64_t CefLedgerOutstanding(const char* aTypeName) {
  auto* outstanding = LedgerExport<std::int64_t(const char*)>("quill_cef_ledger_outstanding");
  // A missing export gives -1, which cannot be mistaken for zero outstanding references.
  return outstanding != nullptr ? outstanding(aTypeName) : -1;
}

bool CefLedgerHold(cef_base_ref_counted_t* aObject) {
  auto* hold = LedgerExport<int(cef_base_ref_counted_t*)>("quill_cef_ledger_hold");
  return hold != nullptr && hold(aObject) != 0;
}

bool CefLedgerReleaseHeld(cef_base_ref_counted_t* aObject) {
  auto* release = LedgerExport<int(cef_base_ref_counted_t*)>("quill_cef_ledger_release_held");
  return release != nullptr && release(aObject) != 0;
}
