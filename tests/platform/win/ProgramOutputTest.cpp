/*
 * Runs real programs through ReadProgramOutput and compares its return value, the output it hands
 * back and, for some failures, the last error. Most cases are short /bin/sh scripts built by
 * Shell, so exit codes, signals and closed streams can be chosen freely. Failing cases give an
 * empty output, even when the program had already printed something.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "platform/win/LastError.h"
#include "platform/win/ProgramOutput.h"

using namespace win;

namespace {
constexpr int kPatienceMs = 20000;

QStringList Shell(const char* aScript) { return {QStringLiteral("-c"), QString::fromUtf8(aScript)}; }
}  // namespace

TEST(ProgramOutput, OnlyAProgramThatEndsWellInTimeGivesItsOutput) {
  const struct {
    const char* Script;
    bool Succeeds;
    const char* Output;
  } Rows[] = {
      {"printf 'quill-desk.desktop\\n'", true, "quill-desk.desktop\n"},
      {"printf ''", true, ""},
      // Standard input is empty, so a program reading it ends at once.
      {"cat; printf done", true, "done"},
      // What goes to standard error is not mixed into the output.
      {"printf out; printf err >&2", true, "out"},
      {"printf partial; exit 3", false, ""},
      {"kill -9 $$", false, ""},
  };
  for (const auto& Row : Rows) {
    // Starting from a filled array makes the rows that expect "" also prove that old content is
    // cleared.
    QByteArray Output("left over");
    EXPECT_EQ(ReadProgramOutput(QStringLiteral("/bin/sh"), Shell(Row.Script), kPatienceMs, Output), Row.Succeeds)
        << Row.Script;
    EXPECT_EQ(Output, QByteArray(Row.Output)) << Row.Script;
  }
}

TEST(ProgramOutput, ArgumentsReachTheProgramAsTheyStandAndItIsFoundOnThePath) {
  QByteArray Output;
  // printf reuses its format while arguments remain, so two arguments give "a b;touch x|" and
  // "$HOME|". A shell in between would have split at the semicolon and expanded $HOME.
  ASSERT_TRUE(ReadProgramOutput(QStringLiteral("printf"), {QStringLiteral("%s|"), QStringLiteral("a b;touch x"),
                                                           QStringLiteral("$HOME")},
                                kPatienceMs, Output));
  EXPECT_EQ(Output, QByteArray("a b;touch x|$HOME|"));
}

TEST(ProgramOutput, OutputLargerThanAPipeIsReadWhole) {
  QByteArray Output;
  // A Linux pipe holds 65536 bytes by default, so the program blocks unless its output is drained
  // while it runs.
  ASSERT_TRUE(ReadProgramOutput(QStringLiteral("/bin/sh"), Shell("head -c 300000 /dev/zero"), kPatienceMs, Output));
  EXPECT_EQ(Output.size(), 300000);
}

TEST(ProgramOutput, AMissingProgramIsAFailure) {
  QByteArray Output;
  EXPECT_FALSE(ReadProgramOutput(QStringLiteral("quill-no-such-program"), {}, kPatienceMs, Output));
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
  EXPECT_FALSE(ReadProgramOutput(QString(), {}, kPatienceMs, Output));
}

TEST(ProgramOutput, AProgramThatRunsTooLongIsEnded) {
  // The second script closes its standard output and sleeps on, so the end of the output must not
  // be taken for the end of the program.
  for (const char* Script : {"printf early; sleep 30", "exec >&-; sleep 30"}) {
    const auto Start = std::chrono::steady_clock::now();
    QByteArray Output;
    EXPECT_FALSE(ReadProgramOutput(QStringLiteral("/bin/sh"), Shell(Script), 200, Output)) << Script;
    EXPECT_EQ(GetLastError(), ERROR_TIMEOUT) << Script;
    EXPECT_TRUE(Output.isEmpty()) << Script;
    EXPECT_LT(std::chrono::steady_clock::now() - Start, std::chrono::seconds(10)) << Script;
  }
}
