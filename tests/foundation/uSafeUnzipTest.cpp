// The one unzip of archives from outside: what it writes, what it refuses, and
// that a refused archive leaves the folder as it was. Archives are written by
// Python's zipfile, which writes any name and link it is given.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "foundation/uSafeUnzip.h"
#include "support/ExternalTool.h"

namespace {

// Each entry "name", "name=size" (that many bytes of 'x') or "name->target" (a
// symbolic link).
QByteArray MakeZip(const QStringList& aEntries) {
  // Python gets the entries as sys.argv[1:], so no name has to be quoted into the script. The
  // arrow is looked for before the equals sign. A link is an entry made by Unix (create_system 3)
  // whose mode 0o120777 sits in the upper 16 bits of external_attr and whose content is the link's
  // target. A bare name gets its own name as content, and a name that ends in a slash becomes an
  // empty folder entry.
  QStringList Args{QStringLiteral("-c"),
                   QStringLiteral("import io, sys, zipfile\n"
                                  "out = io.BytesIO()\n"
                                  "with zipfile.ZipFile(out, 'w', zipfile.ZIP_DEFLATED) as z:\n"
                                  "    for e in sys.argv[1:]:\n"
                                  "        if '->' in e:\n"
                                  "            name, target = e.split('->')\n"
                                  "            info = zipfile.ZipInfo(name)\n"
                                  "            info.create_system = 3\n"
                                  "            info.external_attr = 0o120777 << 16\n"
                                  "            z.writestr(info, target)\n"
                                  "        elif '=' in e:\n"
                                  "            name, size = e.split('=')\n"
                                  "            z.writestr(name, b'x' * int(size))\n"
                                  "        else:\n"
                                  "            z.writestr(e, e.encode() if not e.endswith('/') else b'')\n"
                                  "sys.stdout.buffer.write(out.getvalue())\n")};
  Args << aEntries;
  const TToolResult Result = RunTool(QStringLiteral("/usr/bin/python3"), Args);
  // A fatal assertion can't be used in a function that returns a value, so a failed run is only
  // recorded here. The caller has to look at the returned bytes before going on.
  EXPECT_TRUE(Result.finished && Result.exitCode == 0) << Result.errors.constData();
  return Result.output;
}

// Every file and folder below aRoot, hidden ones included, sorted.
QStringList Tree(const QString& aRoot) {
  QStringList Names;
  // The System flag makes the iterator list dangling links and special files too, so something odd
  // left by an unzip shows up in the comparison.
  QDirIterator It(aRoot, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (It.hasNext()) Names << QDir(aRoot).relativeFilePath(It.next());
  // The iterator promises no order. Sorting puts "sub" before "sub/in.txt", and the expected lists
  // must be written in that order.
  Names.sort();
  return Names;
}

// One mebibyte is far above the few bytes in the ordinary rows, so only a row that brings its own
// limits can run into one.
constexpr TUnzipLimits kRoomy{.MaxTotalSize = 1 << 20, .MaxEntrySize = 1 << 20, .MaxEntries = 100};

TEST(SafeUnzip, WritesWhatIsSafeAndNothingOfARefusedArchive) {
  struct TRow {
    const char* Name;
    QStringList Entries;
    TUnzipLimits Limits;
    TUnzipEntries Which;
    QStringList Expected;  // empty: refused
  };
  // Limits written in braces are total size, entry size and entry count, in that order. Refused
  // rows start with an entry that is fine by itself, so an unzip that writes before it has judged
  // the whole archive leaves a trace. For the total, 600 + 600 = 1200 still fits 1500 and the
  // third entry makes 1800, while each stays below its own cap of 1000.
  const TRow Rows[] = {
      {"a tree with an empty folder",
       {"top.txt", "sub/in.txt", "empty/"},
       kRoomy,
       TUnzipEntries::All,
       {"empty", "sub", "sub/in.txt", "top.txt"}},
      {"backslashes are folders", {"win\\in.txt"}, kRoomy, TUnzipEntries::All, {"win", "win/in.txt"}},
      {"an entry that leaves the folder", {"ok.txt", "../out.txt"}, kRoomy, TUnzipEntries::All, {}},
      {"dot-dot inside a path", {"ok.txt", "sub/../../out.txt"}, kRoomy, TUnzipEntries::All, {}},
      {"an absolute name", {"ok.txt", "/tmp/abs.txt"}, kRoomy, TUnzipEntries::All, {}},
      {"a drive name", {"ok.txt", "C:evil.txt"}, kRoomy, TUnzipEntries::All, {}},
      {"a link", {"ok.txt", "link->/etc/passwd"}, kRoomy, TUnzipEntries::All, {}},
      {"more entries than allowed", {"a", "b", "c"}, {1 << 20, 1 << 20, 2}, TUnzipEntries::All, {}},
      {"an entry over its cap", {"a=10", "b=2000"}, {1 << 20, 1000, 100}, TUnzipEntries::All, {}},
      {"the total over its cap", {"a=600", "b=600", "c=600"}, {1500, 1000, 100}, TUnzipEntries::All, {}},
      {"at the caps exactly", {"a=750", "b=750"}, {1500, 750, 2}, TUnzipEntries::All, {"a", "b"}},
      {"root files only: the rest is skipped unjudged",
       {"../up.png", "sub/n.png", "sub/link->/etc/passwd", "001.png", "sub/"},
       kRoomy,
       TUnzipEntries::RootFilesOnly,
       {"001.png"}},
      {"root files only: a link at the root", {"001.png", "002.png->/etc/passwd"}, kRoomy,
       TUnzipEntries::RootFilesOnly, {}},
      {"root files only: skipped entries count", {"a", "sub/b", "sub/c"}, {1 << 20, 1 << 20, 2},
       TUnzipEntries::RootFilesOnly, {}},
  };
  for (const TRow& Row : Rows) {
    SCOPED_TRACE(Row.Name);
    QTemporaryDir Work;
    // The target is a subfolder of the work folder, so that "../out.txt" would land beside it,
    // where the test can still see it.
    const QString Target = Work.filePath(QStringLiteral("target"));
    ASSERT_TRUE(QDir().mkpath(Target));
    const QByteArray Archive = MakeZip(Row.Entries);
    ASSERT_FALSE(Archive.isEmpty());
    EXPECT_EQ(SafeUnzip(Archive, Target, Row.Limits, Row.Which), !Row.Expected.isEmpty());
    EXPECT_EQ(Tree(Target), Row.Expected);
    // The whole work folder may hold only the target and the expected names below it. For a
    // refused row that is the single name "target".
    EXPECT_EQ(Tree(Work.path()), QStringList{QStringLiteral("target")} + [&] {
      QStringList Inside;
      for (const QString& Name : Row.Expected) Inside << QStringLiteral("target/") + Name;
      return Inside;
    }());
  }
}

TEST(SafeUnzip, ReplacesFilesKeepsTheRestAndRefusesDamage) {
  QTemporaryDir Work;
  const QString Target = Work.filePath(QStringLiteral("target"));
  ASSERT_TRUE(QDir().mkpath(Target));
  QFile Old(Target + QStringLiteral("/a.txt"));
  ASSERT_TRUE(Old.open(QIODevice::WriteOnly));
  // The old content is longer than the five new bytes, so a file that was overwritten without
  // being cut would keep a tail and fail the comparison below.
  Old.write("old text that is longer than the new one");
  Old.close();
  QFile Mine(Target + QStringLiteral("/mine.txt"));
  ASSERT_TRUE(Mine.open(QIODevice::WriteOnly));
  Mine.close();

  const QByteArray Archive = MakeZip({QStringLiteral("a.txt"), QStringLiteral("b.txt")});
  ASSERT_TRUE(SafeUnzip(Archive, Target, kRoomy));
  ASSERT_TRUE(Old.open(QIODevice::ReadOnly));
  EXPECT_EQ(Old.readAll(), "a.txt");
  Old.close();
  // A file the archive does not name stays where it was.
  EXPECT_EQ(Tree(Target), (QStringList{"a.txt", "b.txt", "mine.txt"}));

  // Half an archive has lost the directory at its end, the second has only the first signature of
  // a zip, and the third has no bytes. The folder "other" does not exist beforehand, and a refusal
  // must not create it.
  for (const QByteArray& Damaged : {Archive.left(Archive.size() / 2), QByteArray("PK\3\4 garbage"), QByteArray()}) {
    EXPECT_FALSE(SafeUnzip(Damaged, Work.filePath(QStringLiteral("other")), kRoomy));
    EXPECT_FALSE(QFileInfo::exists(Work.filePath(QStringLiteral("other"))));
  }
}

// A folder of the target that is a link to elsewhere does not carry entries out.
TEST(SafeUnzip, AFolderLinkInTheTargetLeadsNowhere) {
  QTemporaryDir Work;
  const QString Target = Work.filePath(QStringLiteral("target"));
  const QString Outside = Work.filePath(QStringLiteral("outside"));
  ASSERT_TRUE(QDir().mkpath(Target));
  ASSERT_TRUE(QDir().mkpath(Outside));
  ASSERT_TRUE(QFile::link(Outside, Target + QStringLiteral("/sub")));
  // The name itself is harmless, so the refusal has to come from what stands on the disk at "sub".
  EXPECT_FALSE(SafeUnzip(MakeZip({QStringLiteral("sub/in.txt")}), Target, kRoomy));
  EXPECT_TRUE(QDir(Outside).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

}  // namespace
