// The one classifier of the process type that the start-up and the runtime share.
#include <gtest/gtest.h>

#include "foundation/uProcessType.h"

// Each row is checked through both functions. The cases fix that the switch name and its value
// ignore case, that two hyphens and the exact name are required, and that the last of several
// switches wins: renderer followed by utility gives ptUtility.
TEST(ProcessType, TheTypeSwitchDecidesThePath) {
  const struct {
    const char* Name;
    QStringList Arguments;
    TCefProcessType Type;
  } Rows[] = {
      {"no parameters", {}, TCefProcessType::ptBrowser},
      {"a plain address", {QStringLiteral("https://example.test/")}, TCefProcessType::ptBrowser},
      {"the switch in capitals", {QStringLiteral("--TYPE=renderer")}, TCefProcessType::ptRenderer},
      {"the value in capitals", {QStringLiteral("--type=GPU-PROCESS")}, TCefProcessType::ptGPU},
      {"an empty value is the main program", {QStringLiteral("--type=")}, TCefProcessType::ptBrowser},
      {"the last switch counts",
       {QStringLiteral("--type=renderer"), QStringLiteral("--lang=en"), QStringLiteral("--type=utility")},
       TCefProcessType::ptUtility},
      {"an unknown value", {QStringLiteral("--type=plugin")}, TCefProcessType::ptOther},
      {"one hyphen is no switch", {QStringLiteral("-type=renderer")}, TCefProcessType::ptBrowser},
      {"a longer switch name is another switch", {QStringLiteral("--types=renderer")}, TCefProcessType::ptBrowser},
      {"the other types",
       {QStringLiteral("--type=crashpad-handler")},
       TCefProcessType::ptCrashpad},
  };
  for (const auto& Row : Rows) {
    EXPECT_EQ(ProcessTypeOfArguments(Row.Arguments), Row.Type) << Row.Name;
    // The expected answer is derived from the type, so an unknown value such as "--type=plugin"
    // must count as a sub-process (ptOther), while an empty value must not (ptBrowser).
    EXPECT_EQ(IsChromiumSubProcess(Row.Arguments), Row.Type != TCefProcessType::ptBrowser) << Row.Name;
  }
}

TEST(ProcessType, SwitchValues) {
  // The preset text shows that a switch without "=" fails and leaves the output as it was.
  QString Value = QStringLiteral("unchanged");
  EXPECT_FALSE(GetCommandLineSwitchValue({QStringLiteral("--lang")}, QStringLiteral("lang"), Value));
  EXPECT_EQ(Value, QStringLiteral("unchanged"));
  // The name matches without regard to case and the value starts after the first "=", so
  // "--Lang=a=b" gives "a=b".
  ASSERT_TRUE(GetCommandLineSwitchValue({QStringLiteral("--Lang=a=b")}, QStringLiteral("lang"), Value));
  EXPECT_EQ(Value, QStringLiteral("a=b"));
}
