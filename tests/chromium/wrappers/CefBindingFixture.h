#pragma once
// The fixture of the binding's tests that call the runtime: the built library is
// bound into the binding's table and its ledger must balance after each test.
#include "chromium/wrappers/CefTestLibrary.h"
#include "support/CefLedgerFixture.h"

class TCefBindingFixture : public TCefLedgerFixture {
 protected:
  void SetUp() override { ASSERT_TRUE(UseBuiltCefLibrary()) << "the runtime library did not bind"; }
};
