/*
 * Builds real gzip and zip data by running the command-line tools; a failed run marks the current
 * test as failed, yet the call still returns what it got.
 */
#include "ArchiveFixtures.h"

#include <gtest/gtest.h>

#include <QFile>

#include "support/ExternalTool.h"

QByteArray ReadFile(const QString& aPath) {
  QFile f(aPath);
  // A file that can't be opened gives the same empty array as an empty file.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray GzipOf(const QByteArray& aPayload) {
  const TToolResult r = RunTool(QStringLiteral("/usr/bin/gzip"), {QStringLiteral("-c")}, aPayload);
  EXPECT_TRUE(r.finished && r.exitCode == 0);
  return r.output;
}

QByteArray ZipOf(const QString& aWorkDir, const QStringList& aEntries, const QStringList& aExtraArgs) {
  const QString archive = aWorkDir + QStringLiteral("/out.zip");
  // zip adds to an archive that already exists, so entries of an earlier call would remain.
  QFile::remove(archive);
  QStringList args{QStringLiteral("-c"),
                   QStringLiteral("import os,subprocess,sys;os.chdir(sys.argv[1]);"
                                  "sys.exit(subprocess.call(['zip','-q']+sys.argv[2:]))"),
                   aWorkDir + QStringLiteral("/stage")};
  args << aExtraArgs << archive << aEntries;
  const TToolResult r = RunTool(QStringLiteral("/usr/bin/python3"), args);
  EXPECT_TRUE(r.finished && r.exitCode == 0) << r.errors.constData();
  return ReadFile(archive);
}
