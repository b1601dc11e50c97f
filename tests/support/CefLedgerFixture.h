#pragma once
// The fixture of every test that talks to our Chromium-style runtime library: at the
// end of each test the library's reference ledger must read zero outstanding
// references and no reference the runtime was made to hold.
#include <gtest/gtest.h>

class TCefLedgerFixture : public ::testing::Test {
 public:
  // The library to ask: a dlopen handle; by default the library the test program
  // links or opened with RTLD_GLOBAL.
  static void UseLibrary(void* aHandle);

 protected:
  void TearDown() override;
};
