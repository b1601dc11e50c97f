#pragma once
// The built runtime library, opened once per test program by its absolute path and
// bound into the binding's table, with the ledger fixture reading it.
#include <cstdint>

#include "platform/runtimes/chromium/capi/cef_base.h"

// The absolute path of the built library, which differs between test programs (the
// program's copy or the plain one): each program that uses these fixtures names its
// own in a source the build writes for it.
extern const char* const kBuiltCefLibrary;

// Opens and binds the full library (once) and marks the runtime loaded; false when
// it cannot be bound.
[[nodiscard]] bool UseBuiltCefLibrary();
// Starts the bound library's runtime on threads of its own (no sandbox, no
// application object); the test ends it with cef_shutdown.
[[nodiscard]] bool StartBuiltCefRuntime();
// The library's ledger: references outstanding of one type (all for null), and the
// runtime holding one reference of a structure and giving it back.
[[nodiscard]] std::int64_t CefLedgerOutstanding(const char* aTypeName);
[[nodiscard]] bool CefLedgerHold(cef_base_ref_counted_t* aObject);
[[nodiscard]] bool CefLedgerReleaseHeld(cef_base_ref_counted_t* aObject);
