#pragma once
// Text-dump tests: an input goes in, a text dump of what the code made of it
// comes out and is compared with an expected file that a reviewer reads instead
// of the code. Run a test program with QUILL_REWRITE_EXPECTED=1 in its
// environment to write the expected files from the dumps instead (`make test`
// never sets it), then review the change with git diff.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <functional>

// Whether this run writes the expected files.
bool RewritingExpectedFiles();

// aDump against the file's bytes; with the rewrite switch the file is written
// first.
testing::AssertionResult MatchesExpectedFile(const QByteArray& aDump, const QString& aExpectedFile);

// Every file of aFolder whose name ends in aInputSuffix (".rtf"): aDump of its
// bytes against the file of the same stem ending in aExpectedSuffix
// (".dump.html"). Returns how many inputs there were.
int RunTextDumps(const QString& aFolder, const QString& aInputSuffix, const QString& aExpectedSuffix,
                 const std::function<QByteArray(const QByteArray&)>& aDump);
