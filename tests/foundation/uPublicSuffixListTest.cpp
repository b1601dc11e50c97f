#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <memory>
#include <random>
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

namespace {
const TPublicSuffixList& DebianList() {
  static const std::unique_ptr<TPublicSuffixList> list = [] {
    auto loaded = std::make_unique<TPublicSuffixList>();
    loaded->LoadRules(kDebianList);
    return loaded;
  }();
  return *list;
}
}  // namespace

// The walk's own rules over the real list: normal, wildcard and exception rules, IDN
// labels, letter case, unlisted top-level labels.
TEST(PublicSuffixList, CheckDomainFollowsTheRulesOfTheList) {
  const TPublicSuffixList& list = DebianList();
  ASSERT_NE(list.Rules(), nullptr);
  const struct {
    const char* domain;
    bool allowed;
  } rows[] = {
      {"com", false},               {"example.com", true},        {"www.example.com", true},
      {"co.uk", false},             {"CO.Uk", false},             {"foo.co.uk", true},
      {"uk", false},                {"ck", false},                {"foo.ck", false},
      {"FOO.CK", false},            {"www.ck", true},             {"a.foo.ck", true},
      {"kawasaki.jp", false},       {"x.kawasaki.jp", false},     {"city.kawasaki.jp", true},
      {"City.Kawasaki.JP", true},   {"a.city.kawasaki.jp", true}, {"xn--55qx5d.cn", false},
      {"XN--55QX5D.cn", false},     {"shop.xn--55qx5d.cn", true}, {"unlisted", true},
      {"example.unlisted", true},   {"", true},                   {"com.", true},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(list.CheckDomain(QString::fromUtf8(row.domain)), row.allowed) << row.domain;
  }
  // A Unicode name is not compared with the rules' ASCII forms: the cookie code hands
  // over the ASCII form.
  EXPECT_TRUE(list.CheckDomain(QStringLiteral("公司.cn")));
  // Without rules every domain is allowed.
  EXPECT_TRUE(TPublicSuffixList().CheckDomain(QStringLiteral("com")));
}

// Every rule of the real list, and 100,000 names built from the rules, against libpsl's
// own reading of the same file (the `psl` tool). The answers differ only where this
// check differs on purpose: no implicit "*" rule (psl calls any unlisted single label a
// suffix) and no Unicode comparison (psl converts a Unicode name, the check does not).
TEST(PublicSuffixList, CheckDomainAgreesWithPslOverTheWholeList) {
  const TPublicSuffixList& list = DebianList();
  ASSERT_NE(list.Rules(), nullptr);
  QFile file(kDebianList);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QStringList lines;  // the rules as written in the file
  for (const QByteArray& raw : file.readAll().split('\n')) {
    const QString line = QString::fromUtf8(raw).trimmed();
    if (!line.isEmpty() && !line.startsWith(QLatin1String("//"))) lines << line;
  }
  const QSet<QString> written(lines.begin(), lines.end());

  QStringList names;
  QSet<QString> unicodeNames;
  for (int i = 0; i < list.Rules()->Count(); ++i) names << (*list.Rules())[i]->domain;
  for (const QString& line : lines) {
    const QString name = line.startsWith(u'!') ? line.mid(1) : line.startsWith(u'*') ? line.mid(2) : line;
    bool ascii = true;
    for (const QChar c : name) ascii = ascii && c.unicode() < 0x80;
    if (!ascii) {
      names << name;
      unicodeNames.insert(name);
    }
  }
  // Built names: a label or two below a rule, the rule in capitals, a wildcard's
  // child, and names under top-level labels the list does not have.
  std::mt19937 random(20240521);
  const int ruleCount = list.Rules()->Count();
  for (int i = 0; i < 100000; ++i) {
    const TRuleItem& rule = *(*list.Rules())[static_cast<int>(random() % ruleCount)];
    switch (random() % 6) {
      case 0: names << QStringLiteral("a%1.").arg(i) + rule.domain; break;
      case 1: names << QStringLiteral("b.c%1.").arg(i) + rule.domain; break;
      case 2: names << rule.domain.toUpper(); break;
      case 3: names << QStringLiteral("Www.") + rule.domain; break;
      case 4: names << QStringLiteral("site%1.unlisted%2").arg(i).arg(i % 7); break;
      default: names << QStringLiteral("unlisted%1").arg(i); break;
    }
  }

  const TToolResult psl = RunTool(QStringLiteral("/usr/bin/psl"),
                                  {QStringLiteral("--load-psl-file"), kDebianList, QStringLiteral("--is-public-suffix"),
                                   QStringLiteral("--batch")},
                                  names.join(u'\n').toUtf8() + '\n');
  ASSERT_TRUE(psl.finished && psl.exitCode == 0) << psl.errors.constData();
  const QList<QByteArray> answers = psl.output.split('\n');
  ASSERT_GE(answers.size(), names.size());

  int deliberate = 0;
  int suffixes = 0;
  for (qsizetype i = 0; i < names.size(); ++i) {
    const bool pslSuffix = answers[i].trimmed() == "1";
    suffixes += pslSuffix ? 1 : 0;
    const QString& name = names[i];
    const bool allowed = list.CheckDomain(name);
    const bool unlistedLabel = !name.contains(u'.') && !written.contains(name.toLower()) &&
                               !written.contains(QStringLiteral("*.") + name.toLower());
    if (pslSuffix && allowed && (unlistedLabel || unicodeNames.contains(name))) {
      ++deliberate;
      continue;
    }
    EXPECT_NE(allowed, pslSuffix) << name.toStdString() << " psl " << answers[i].constData();
  }
  EXPECT_GT(deliberate, 1000);  // the unlisted labels and the Unicode rules
  EXPECT_GT(suffixes, 8000);    // the rules themselves, their capitals, wildcard children
  EXPECT_GT(names.size() - suffixes, 5000);
}
