#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "ArchiveFixtures.h"
#include "resources/elements/uResourceArchives.h"
#include "support/ExternalTool.h"

namespace {

const QByteArray kPayload = QByteArray("Line of downloaded text.\n").repeated(200);

QByteArray Gzip() { return GzipOf(kPayload); }

QByteArray PythonZlib() {
  const TToolResult r = RunTool(QStringLiteral("/usr/bin/python3"),
                                {QStringLiteral("-c"),
                                 QStringLiteral("import sys,zlib;sys.stdout.buffer.write(zlib.compress(sys.stdin.buffer.read()))")},
                                kPayload);
  EXPECT_TRUE(r.finished && r.exitCode == 0);
  return r.output;
}

TEST(ResourceArchives, GzipAndZlibFromRealProducers) {
  QTemporaryDir dir;
  QString target;
  ASSERT_TRUE(DecompressZLIBData(Gzip(), dir.path(), QStringLiteral("a.tar.gz"), kDownloadDecompressLimit, &target));
  EXPECT_EQ(target, dir.path() + QStringLiteral("/a.tar"));
  EXPECT_EQ(ReadFile(target), kPayload);
  ASSERT_TRUE(DecompressZLIBData(PythonZlib(), dir.path(), QStringLiteral("a.tar.gz"), kDownloadDecompressLimit, &target));
  EXPECT_EQ(target, dir.path() + QStringLiteral("/a(1).tar"));
  EXPECT_EQ(ReadFile(target), kPayload);
  ASSERT_TRUE(DecompressZLIBData(Gzip(), dir.path(), QStringLiteral("noext.gz"), kDownloadDecompressLimit, &target));
  ASSERT_TRUE(DecompressZLIBData(Gzip(), dir.path(), QStringLiteral("noext"), kDownloadDecompressLimit, &target));
  EXPECT_EQ(target, dir.path() + QStringLiteral("/noext(1)"));
}

TEST(ResourceArchives, FailedInflationLeavesNoFileAndNamesStayInside) {
  QTemporaryDir dir;
  QByteArray broken = Gzip();
  broken.truncate(broken.size() / 2);
  EXPECT_FALSE(DecompressZLIBData(broken, dir.path(), QStringLiteral("b.txt.gz"), kDownloadDecompressLimit));
  EXPECT_FALSE(DecompressZLIBData(QByteArray("not compressed at all"), dir.path(), QStringLiteral("c.txt"),
                                  kDownloadDecompressLimit));
  EXPECT_FALSE(DecompressZLIBData(Gzip(), dir.path(), QStringLiteral("d.txt"), 100));  // over the cap
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());

  QString target;
  ASSERT_TRUE(DecompressZLIBData(Gzip(), dir.path(), QStringLiteral("../../escape.txt.gz"), kDownloadDecompressLimit,
                                 &target));
  EXPECT_EQ(target, dir.path() + QStringLiteral("/escape.txt"));
  EXPECT_FALSE(DecompressZLIBData(Gzip(), dir.path(), QStringLiteral(".."), kDownloadDecompressLimit));
}

TEST(ResourceArchives, ZipExtractsAndRefusesEscapesAndLinks) {
  QTemporaryDir work;
  QDir(work.path()).mkpath(QStringLiteral("stage/sub"));
  QDir(work.path()).mkpath(QStringLiteral("x"));
  {
    QFile f(work.path() + QStringLiteral("/stage/sub/in.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(kPayload);
  }
  {
    QFile f(work.path() + QStringLiteral("/x/outside.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("outside");
  }
  QTemporaryDir dest;

  const QByteArray good = ZipOf(work.path(), {QStringLiteral("sub/in.txt")});
  ASSERT_TRUE(DecompressZIPData(good, dest.path(), kDownloadDecompressLimit));
  EXPECT_EQ(ReadFile(dest.path() + QStringLiteral("/sub/in.txt")), kPayload);
  EXPECT_FALSE(DecompressZIPData(good, dest.path(), 100));  // over the cap

  QTemporaryDir dest2;
  const QByteArray escaping = ZipOf(work.path(), {QStringLiteral("sub/in.txt"), QStringLiteral("../x/outside.txt")});
  ASSERT_FALSE(escaping.isEmpty());
  EXPECT_FALSE(DecompressZIPData(escaping, dest2.path(), kDownloadDecompressLimit));
  EXPECT_TRUE(QDir(dest2.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());

  ASSERT_TRUE(QFile::link(QStringLiteral("/etc/passwd"), work.path() + QStringLiteral("/stage/link")));
  const QByteArray linked = ZipOf(work.path(), {QStringLiteral("link")}, {QStringLiteral("--symlinks")});
  EXPECT_FALSE(DecompressZIPData(linked, dest2.path(), kDownloadDecompressLimit));
  EXPECT_FALSE(DecompressZIPData(QByteArray("PK garbage"), dest2.path(), kDownloadDecompressLimit));
}

}  // namespace
