/*
 * Compares dumps with expected files and words the failure by the first differing line.
 * RunTextDumps feeds each matching input of a folder through the caller's function and hands the
 * result to MatchesExpectedFile, which in rewrite mode first writes the file and then compares as
 * usual.
 */
#include "support/TextDump.h"

#include <QDir>
#include <QFile>

bool RewritingExpectedFiles() { return qEnvironmentVariableIntValue("QUILL_REWRITE_EXPECTED") == 1; }

testing::AssertionResult MatchesExpectedFile(const QByteArray& aDump, const QString& aExpectedFile) {
  QFile File(aExpectedFile);
  if (RewritingExpectedFiles() &&
      (!File.open(QIODevice::WriteOnly | QIODevice::Truncate) || File.write(aDump) != aDump.size()))
    return testing::AssertionFailure() << "cannot write " << aExpectedFile.toStdString();
  // Flushes a rewrite to disk before the file is read back below.
  File.close();
  if (!File.open(QIODevice::ReadOnly))
    return testing::AssertionFailure() << "no expected file " << aExpectedFile.toStdString();
  const QByteArray Expected = File.readAll();
  if (Expected == aDump) return testing::AssertionSuccess();
  // The first line that differs, which is where a reviewer starts reading.
  const QList<QByteArray> Got = aDump.split('\n');
  const QList<QByteArray> Want = Expected.split('\n');
  qsizetype Line = 0;
  while (Line < Got.size() && Line < Want.size() && Got[Line] == Want[Line]) ++Line;
  return testing::AssertionFailure() << "the dump differs from " << aExpectedFile.toStdString() << " at line "
                                     << Line + 1 << ":\n  dump:     " << Got.value(Line).toStdString()
                                     << "\n  expected: " << Want.value(Line).toStdString()
                                     << "\n(QUILL_REWRITE_EXPECTED=1 writes the dump there)";
}

int RunTextDumps(const QString& aFolder, const QString& aInputSuffix, const QString& aExpectedSuffix,
                 const std::function<QByteArray(const QByteArray&)>& aDump) {
  const QStringList Inputs = QDir(aFolder).entryList({QLatin1Char('*') + aInputSuffix}, QDir::Files, QDir::Name);
  for (const QString& Name : Inputs) {
    SCOPED_TRACE(Name.toStdString());
    QFile Input(aFolder + QLatin1Char('/') + Name);
    if (!Input.open(QIODevice::ReadOnly)) {
      ADD_FAILURE() << "cannot read the input";
      continue;
    }
    const QString Expected = aFolder + QLatin1Char('/') + Name.chopped(aInputSuffix.size()) + aExpectedSuffix;
    EXPECT_TRUE(MatchesExpectedFile(aDump(Input.readAll()), Expected));
  }
  // Unreadable inputs count too. An empty folder returns 0 without a failure, so a caller that
  // expects inputs must check the number.
  return static_cast<int>(Inputs.size());
}
