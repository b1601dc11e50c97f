#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "foundation/uPublicSuffixList.h"
#include "support/ExternalTool.h"

namespace {
// The list as Debian's publicsuffix package ships it.
const QString kDebianList = QStringLiteral("/usr/share/publicsuffix/effective_tld_names.dat");

QString RuleText(const TRuleItem& aRule) {
  return (aRule.IsException ? QStringLiteral("!") : QString()) + (aRule.HasWildcard ? QStringLiteral("*.") : QString()) +
         aRule.domain + QStringLiteral(" %1").arg(aRule.dots);
}

QStringList RuleTexts(const TPublicSuffixList& aList) {
  QStringList texts;
  if (aList.Rules() == nullptr) return texts;
  for (int i = 0; i < aList.Rules()->Count(); ++i) texts << RuleText(*(*aList.Rules())[i]);
  return texts;
}

bool WriteFile(const QString& aPath, const QByteArray& aContent) {
  QFile file(aPath);
  return file.open(QIODevice::WriteOnly) && file.write(aContent) == aContent.size();
}
}  // namespace

// Every rule of the real list is kept, in file order, with the ASCII rules exactly as
// Python reads them from the same file.
TEST(PublicSuffixList, LoadsTheRealList) {
  const TToolResult python = RunTool(
      QStringLiteral("/usr/bin/python3"),
      {QStringLiteral("-c"),
       QStringLiteral("import sys\n"
                      "for l in open(sys.argv[1],encoding='utf-8'):\n"
                      "  l=l.strip()\n"
                      "  if not l or l.startswith('//'): continue\n"
                      "  e=l.startswith('!'); w=(not e) and l.startswith('*')\n"
                      "  d=l[1:] if e else (l[2:] if w else l)\n"
                      "  print(('!' if e else '')+('*.' if w else '')+(d if d.isascii() else '?'),d.count('.'))\n"),
       kDebianList});
  ASSERT_TRUE(python.finished && python.exitCode == 0) << python.errors.constData();
  const QStringList expected = QString::fromUtf8(python.output).split(u'\n', Qt::SkipEmptyParts);
  ASSERT_GT(expected.size(), 5000);

  TPublicSuffixList list;
  list.LoadRules(kDebianList);
  const QStringList rules = RuleTexts(list);
  ASSERT_EQ(rules.size(), expected.size());
  int nonAscii = 0;
  for (qsizetype i = 0; i < rules.size(); ++i) {
    if (expected[i].contains(u'?')) {
      ++nonAscii;
      EXPECT_TRUE(rules[i].contains(QLatin1String("xn--"))) << rules[i].toStdString();
      continue;
    }
    EXPECT_EQ(rules[i], expected[i]);
  }
  EXPECT_GT(nonAscii, 100);
}

TEST(PublicSuffixList, UnicodeRulesTakeTheAsciiFormIdn2Gives) {
  const struct {
    const char* line;
    const char* name;
    const char* flags;
  } rows[] = {{"公司.cn", "公司.cn", ""}, {"*.個人.香港", "個人.香港", "*."}, {"!www.ÄÖ.de", "www.ÄÖ.de", "!"}};
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString path = folder.filePath(QStringLiteral("rules.dat"));
  QByteArray content;
  for (const auto& row : rows) content += QByteArray(row.line) + '\n';
  ASSERT_TRUE(WriteFile(path, content));
  TPublicSuffixList list;
  list.LoadRules(path);
  const QStringList rules = RuleTexts(list);
  ASSERT_EQ(rules.size(), 3);
  for (qsizetype i = 0; i < rules.size(); ++i) {
    const TToolResult idn2 = RunTool(QStringLiteral("/usr/bin/idn2"), {QStringLiteral("--"), QString::fromUtf8(rows[i].name)});
    ASSERT_TRUE(idn2.finished && idn2.exitCode == 0) << idn2.errors.constData();
    const QString ascii = QString::fromUtf8(idn2.output).trimmed();
    EXPECT_EQ(rules[i], QLatin1String(rows[i].flags) + ascii + QStringLiteral(" %1").arg(ascii.count(u'.')));
  }
}

TEST(PublicSuffixList, SkipsCommentsBlankLinesAndRulesWithoutAsciiForm) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString path = folder.filePath(QStringLiteral("rules.dat"));
  ASSERT_TRUE(WriteFile(path,
                        "// comment\r\n\r\n   \t\n  com  \r\n*.ck\n!www.ck\n!\n*.\n*\nbad_label.test\n"
                        "\xff\xfe junk\n// ===END===\nco.uk"));
  TPublicSuffixList list;
  list.LoadRules(path);
  EXPECT_EQ(RuleTexts(list), QStringList({QStringLiteral("com 0"), QStringLiteral("*.ck 0"), QStringLiteral("!www.ck 1"),
                                          QStringLiteral("co.uk 1")}));
}

TEST(PublicSuffixList, AMissingFileKeepsTheRules) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString path = folder.filePath(QStringLiteral("rules.dat"));
  TPublicSuffixList list;
  list.LoadRules(path);
  EXPECT_EQ(list.Rules(), nullptr);

  ASSERT_TRUE(WriteFile(path, "com\nnet\n"));
  list.LoadRules(path);
  list.LoadRules(folder.filePath(QStringLiteral("missing.dat")));
  list.LoadRules(folder.path());  // a folder is no file
  EXPECT_EQ(RuleTexts(list), QStringList({QStringLiteral("com 0"), QStringLiteral("net 0")}));

  // A new file replaces the rules; an empty one leaves none.
  ASSERT_TRUE(WriteFile(path, "org\n"));
  list.LoadRules(path);
  EXPECT_EQ(RuleTexts(list), QStringList{QStringLiteral("org 0")});
  ASSERT_TRUE(WriteFile(path, ""));
  list.LoadRules(path);
  ASSERT_NE(list.Rules(), nullptr);
  EXPECT_EQ(list.Rules()->Count(), 0);

  list.ClearRules();
  EXPECT_EQ(list.Rules(), nullptr);
}

// A FIFO where the list should be would block the reader until someone writes; it is
// no file and is left alone. (Should it be opened after all, a writer that comes along
// after two seconds ends the wait, so the test fails instead of hanging.)
TEST(PublicSuffixList, OnlyARegularFileOfSaneSizeIsRead) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString fifo = folder.filePath(QStringLiteral("effective_tld_names.dat"));
  ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
  std::atomic<bool> returned = false;
  std::thread unblocker([&] {
    for (int waited = 0; waited < 2000 && !returned; waited += 20) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    const int fd = ::open(fifo.toLocal8Bit().constData(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0) ::close(fd);
  });
  TPublicSuffixList list;
  QElapsedTimer timer;
  timer.start();
  list.LoadRules(fifo);
  returned = true;
  EXPECT_LT(timer.elapsed(), 1000);
  EXPECT_EQ(list.Rules(), nullptr);
  unblocker.join();

  // A file far larger than any list is not read, even when it begins with rules.
  const QString huge = folder.filePath(QStringLiteral("huge.dat"));
  QFile file(huge);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write("com\nnet\n"), 8);
  ASSERT_TRUE(file.resize(17LL * 1024 * 1024));
  file.close();
  list.LoadRules(huge);
  ASSERT_NE(list.Rules(), nullptr);
  EXPECT_EQ(list.Rules()->Count(), 0);
}
