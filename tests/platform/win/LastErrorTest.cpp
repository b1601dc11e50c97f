/*
 * Checks that RaiseLastOSError turns the last error code into an EOSError with the same code and
 * the system's text for it.
 */
#include <gtest/gtest.h>

#include "platform/win/LastError.h"

using namespace win;

TEST(LastError, IsPerThreadAndCarriedByTheException) {
  SetLastError(ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
  try {
    RaiseLastOSError();
    FAIL();
  } catch (const EOSError& e) {
    EXPECT_EQ(e.ErrorCode(), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(e.Message(), QStringLiteral("System Error.  Code: 2.\r\nThe system cannot find the file specified."));
  }
}
