/*
 * Fails a test that leaves references open in the runtime library. The ledger functions are looked
 * up by name when a test ends, so this code needs no link to the library.
 */
#include "support/CefLedgerFixture.h"

#include <dlfcn.h>

#include <cstdint>
#include <string>

namespace {

// Shared by all tests of the program: a handle stays in use until the next UseLibrary call.
void* GLibrary = RTLD_DEFAULT;

template <class TFunction>
TFunction* Export(const char* aName) {
  return reinterpret_cast<TFunction*>(dlsym(GLibrary, aName));
}

}  // namespace

void TCefLedgerFixture::UseLibrary(void* aHandle) { GLibrary = aHandle != nullptr ? aHandle : RTLD_DEFAULT; }

void TCefLedgerFixture::TearDown() {
  auto* outstanding = Export<int64_t(const char*)>("quill_cef_ledger_outstanding");
  auto* report = Export<char*()>("quill_cef_ledger_report");
  auto* freeText = Export<void(char*)>("quill_cef_ledger_free_text");
  auto* held = Export<int64_t()>("quill_cef_ledger_held_count");
  // ASSERT leaves TearDown here, before a null function pointer could be called.
  ASSERT_TRUE(outstanding != nullptr && report != nullptr && freeText != nullptr && held != nullptr)
      << "the runtime library's ledger is not loaded";
  if (outstanding(nullptr) != 0) {
    char* text = report();
    ADD_FAILURE() << "references still outstanding:\n" << (text != nullptr ? text : "");
    // The text belongs to the library, so its own function frees it.
    freeText(text);
  }
  EXPECT_EQ(held(), 0) << "the runtime still holds references the test made it take";
}
