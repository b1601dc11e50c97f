/*
 * Checks the message box helpers against a test dialog service that records the requests and
 * returns a preset answer, and then the text made from the last system error code. The helpers
 * reach the service through a global setting, so the tests install or remove it before calling
 * them. The error tests share the last-error value in the same way and set it first.
 */
#include <gtest/gtest.h>

#include "TestDialogService.h"
#include "foundation/uMessageBoxes.h"
#include "foundation/uShell.h"
#include "platform/win/LastError.h"

TEST(MessageBoxes, EachBoxGoesToTheServiceWithItsIconAndButtons) {
  TInstalledDialogService Service;
  ShowErrorMessage(11, QStringLiteral("Database error"), QStringLiteral("There was an error."));
  ShowInfoMessage(12, QStringLiteral("Info"), QStringLiteral("Done."));
  ShowWarningMessage(13, QStringLiteral("Warning"), QStringLiteral("Careful."));
  // The answer is set before the call, because the service replies with whatever it holds at that
  // moment.
  Service->BoxAnswer = TMessageBoxResult::Yes;
  EXPECT_TRUE(AskYesNo(14, QStringLiteral("Exit"), QStringLiteral("Are you sure?")));
  Service->BoxAnswer = TMessageBoxResult::No;
  EXPECT_FALSE(AskYesNo(15, QStringLiteral("Exit"), QStringLiteral("Are you sure?")));

  const struct {
    win::HWND Owner;
    const char* Title;
    TMessageBoxIcon Icon;
    TMessageBoxButtons Buttons;
  } Expected[] = {
      {11, "Database error", TMessageBoxIcon::Error, TMessageBoxButtons::Ok},
      {12, "Info", TMessageBoxIcon::Information, TMessageBoxButtons::Ok},
      {13, "Warning", TMessageBoxIcon::Warning, TMessageBoxButtons::Ok},
      {14, "Exit", TMessageBoxIcon::Question, TMessageBoxButtons::YesNo},
      {15, "Exit", TMessageBoxIcon::Question, TMessageBoxButtons::YesNo},
  };
  // Has to stop the test on a mismatch, since the loop below indexes the recorded boxes by the
  // expected count.
  ASSERT_EQ(Service->Boxes.size(), std::size(Expected));
  for (size_t I = 0; I < std::size(Expected); ++I) {
    SCOPED_TRACE(I);
    EXPECT_EQ(Service->Boxes[I].Owner, Expected[I].Owner);
    EXPECT_EQ(Service->Boxes[I].Title, QString::fromLatin1(Expected[I].Title));
    EXPECT_EQ(Service->Boxes[I].Icon, Expected[I].Icon);
    EXPECT_EQ(Service->Boxes[I].Buttons, Expected[I].Buttons);
  }
  EXPECT_EQ(Service->Boxes[0].Text, QStringLiteral("There was an error."));
}

TEST(MessageBoxes, WithoutAServiceNothingBlocksAndTheAnswerIsNo) {
  // With no service installed, the show call returns at once and the question counts as declined.
  SetDialogService(nullptr);
  ShowErrorMessage(0, QStringLiteral("t"), QStringLiteral("m"));
  EXPECT_FALSE(AskYesNo(0, QStringLiteral("t"), QStringLiteral("m")));
  TInstalledDialogService Service;
  // An answer that is neither yes nor no is also taken as no, so an action that needs consent
  // doesn't go ahead.
  Service->BoxAnswer = TMessageBoxResult::None;
  EXPECT_FALSE(AskYesNo(0, QStringLiteral("t"), QStringLiteral("m"))) << "a box that could not be shown";
}

TEST(LastErrorText, SystemTextWithoutItsFullStopThenTheCode) {
  const struct {
    win::DWORD Code;
    const char* Expected;
  } Rows[] = {
      {0, ""},
      {win::ERROR_FILE_NOT_FOUND, "The system cannot find the file specified (0x00000002)"},
      {win::ERROR_ACCESS_DENIED, "Access is denied (0x00000005)"},
      {0xDEADBEEF, "Unknown error 3735928559 (0xDEADBEEF)"},
  };
  for (const auto& R : Rows) {
    // The code is set right before the call that reads it, so nothing in between can overwrite it.
    // Code 0 gives an empty text, and an unknown code appears in decimal and in hex: 3735928559 is
    // 0xDEADBEEF.
    win::SetLastError(R.Code);
    EXPECT_EQ(GetLastErrorText(), QString::fromLatin1(R.Expected));
  }
}

TEST(LastErrorText, AfterAnOpenOfAMissingFile) {
  // Cleared first, so the code 2 found below must come from the failed open and not from an
  // earlier call.
  win::SetLastError(0);
  EXPECT_FALSE(ShellOpen(0, QStringLiteral("/nonexistent/quill-missing-file.txt"), QString()));
  EXPECT_TRUE(GetLastErrorText().endsWith(QStringLiteral("(0x00000002)"))) << GetLastErrorText().toStdString();
}
