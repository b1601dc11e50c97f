// The per-domain user-agent rules: the domain rule, the list operations and the
// XML files the list editor imports and exports.
#include "storage/settings/uUserAgentList.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// The file is closed when File goes out of scope, so the bytes are on disk before the caller opens
// the returned path. Opening for writing truncates, so one name can serve several rows of a test.
// EXPECT is used because ASSERT cannot return from a function that has a result.
QString WriteFile(const QTemporaryDir& aDir, const char* aName, const QByteArray& aBytes) {
  const QString Path = aDir.filePath(QLatin1String(aName));
  QFile File(Path);
  EXPECT_TRUE(File.open(QIODevice::WriteOnly));
  File.write(aBytes);
  return Path;
}

// Gives the domains in list order, so one comparison checks content, order and count together.
QStringList Domains(const TUserAgentList& aList) {
  QStringList Result;
  for (int I = 0; I < aList.Count(); ++I) Result << aList[I]->domain;
  return Result;
}

}  // namespace

// Each row holds the input, the text left in the argument and the result. A refused domain is
// still trimmed in place: "a." becomes "a" and returns false. In ". x.y ." the blanks only become
// outer ones once the dots are gone, so trimming blanks once at the start would not be enough.
TEST(UserAgentDomain, NormalisesAndRefuses) {
  const struct {
    const char* Name;
    QString In;
    QString Out;
    bool Valid;
  } Rows[] = {
      {"capitals, blanks and outer dots", QStringLiteral(" .Example.COM. "), QStringLiteral("example.com"), true},
      {"several outer dots", QStringLiteral("..a.b.."), QStringLiteral("a.b"), true},
      {"no dot", QStringLiteral("com"), QStringLiteral("com"), false},
      {"too short after the dots", QStringLiteral("a."), QStringLiteral("a"), false},
      {"blanks inside the dots", QStringLiteral(". x.y ."), QStringLiteral("x.y"), true},
      {"empty", QString(), QString(), false},
  };
  for (const auto& Row : Rows) {
    // NormalizeDomain changes its argument, and the rows are const, so it works on a copy.
    QString Domain = Row.In;
    EXPECT_EQ(TUserAgentList::NormalizeDomain(Domain), Row.Valid) << Row.Name;
    EXPECT_EQ(Domain, Row.Out) << Row.Name;
  }
}

TEST(UserAgentList, CopiesMovesRemovesAndSearchesIds) {
  TUserAgentList Source;
  (void)Source.AddItem(7, kUserAgentCustom, QStringLiteral("b.test"), QStringLiteral("Agent/2"));
  (void)Source.AddItem(9, kUserAgentEdge, QStringLiteral("a.test"), QString());
  // The result is a position, not an id: b.test was added first but sorts behind a.test, so id 7
  // is found at 1.
  EXPECT_EQ(Source.SearchID(7), 1);
  EXPECT_EQ(Source.SearchID(8), -1);

  TUserAgentList Copy;
  (void)Copy.AddItem(1, kUserAgentOwn, QStringLiteral("old.test"), QString());
  // CopyItems replaces what the target held: old.test is gone afterwards.
  ASSERT_TRUE(Copy.CopyItems(&Source));
  EXPECT_EQ(Domains(Copy), (QStringList{"a.test", "b.test"}));
  EXPECT_EQ(Copy[0]->id, 0) << "copies carry no row id";
  EXPECT_EQ(Copy[1]->text, QStringLiteral("Agent/2"));
  EXPECT_FALSE(Copy.AddItems(static_cast<const TUserAgentList*>(nullptr)));

  // Taken before the move, because Source is empty afterwards and the address is needed to prove
  // that no new object was made.
  TUserAgentItem* const Moved = Source[0];
  TUserAgentList Target;
  ASSERT_TRUE(Target.MoveItems(&Source));
  EXPECT_EQ(Source.Count(), 0);
  ASSERT_EQ(Target.Count(), 2);
  EXPECT_EQ(Target[0], Moved) << "the same rule objects change owner";

  // With two rules the valid positions are 0 and 1, so 2 is the first one past the end.
  EXPECT_FALSE(Target.RemoveItem(2));
  EXPECT_FALSE(Target.RemoveItem(-1));
  ASSERT_TRUE(Target.RemoveItem(0));
  EXPECT_EQ(Domains(Target), (QStringList{"b.test"}));

  // The object form appends unsorted, with or without the duplicate test.
  EXPECT_EQ(Target.AddItem(nullptr, false), -1);
  auto Rule = std::make_unique<TUserAgentItem>();
  Rule->domain = QStringLiteral("b.test");
  EXPECT_EQ(Target.AddItem(std::move(Rule), true), -1);
  // Rule was given up by std::move in the refused call, so the next call needs a new object.
  Rule = std::make_unique<TUserAgentItem>();
  Rule->domain = QStringLiteral("a.test");
  // The result 1 is the end of the list, although a.test sorts before b.test. The list stays out
  // of order until SortList runs.
  EXPECT_EQ(Target.AddItem(std::move(Rule), false), 1);
  Target.SortList();
  EXPECT_EQ(Domains(Target), (QStringList{"a.test", "b.test"}));
}

// The custom text holds characters that XML must escape, so the round trip checks the writing and
// the reading of them together. Ids 3 and 4 are not carried over: rules read from a file get id 0.
TEST(UserAgentListFile, ExportThenImportGivesTheSameRulesWithIdZero) {
  QTemporaryDir Dir;
  TUserAgentList List;
  (void)List.AddItem(3, kUserAgentCustom, QStringLiteral("z.test"), QStringLiteral("Agent <&> \"1\""));
  (void)List.AddItem(4, kUserAgentSafari, QStringLiteral("a.test"), QString());
  const QString Path = Dir.filePath(QStringLiteral("rules.xbel"));
  ASSERT_TRUE(List.SaveAsFile(Path));

  // Read as raw bytes, since an XML parser would hide a byte-order mark and the indentation.
  QFile File(Path);
  ASSERT_TRUE(File.open(QIODevice::ReadOnly));
  const QByteArray Bytes = File.readAll();
  EXPECT_TRUE(Bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")) << "no byte-order mark";
  EXPECT_TRUE(Bytes.contains("\n    <domain>")) << "indented";
  EXPECT_TRUE(Bytes.contains("<xbel>"));

  TUserAgentList Back;
  ASSERT_TRUE(Back.LoadFromFile(Path));
  ASSERT_EQ(Back.Count(), 2);
  for (int I = 0; I < 2; ++I) {
    EXPECT_EQ(Back[I]->id, 0);
    // Comparing by index works because both lists are sorted by domain: a.test comes first in
    // each, though z.test was added first.
    EXPECT_EQ(Back[I]->domain, List[I]->domain);
    EXPECT_EQ(Back[I]->uatype, List[I]->uatype);
    EXPECT_EQ(Back[I]->text, List[I]->text);
  }
}

// Of the five entries two survive. The first is normalised to "mixed.example"; "com" has no dot;
// the third has no address; the last is accepted with its kind placed before its address.
TEST(UserAgentListFile, ReadsLeniently) {
  QTemporaryDir Dir;
  const QString Path = WriteFile(Dir, "other.xml", R"(<?xml version="1.0" encoding="utf-8"?>
<rules>
  <DOMAIN><address> .Mixed.Example. </address><uatype>abc</uatype></DOMAIN>
  <domain><address>com</address><uatype>2</uatype></domain>
  <domain><uatype>2</uatype></domain>
  <folder><domain><address>deep.test</address></domain></folder>
  <Domain><uatype>-1</uatype><address>signed.test</address><text>T</text></Domain>
</rules>)");
  TUserAgentList List;
  ASSERT_TRUE(List.LoadFromFile(Path));
  // deep.test is absent too: a domain element inside a folder element is not read.
  EXPECT_EQ(Domains(List), (QStringList{"mixed.example", "signed.test"}))
      << "another root, any case of \"domain\", invalid and missing addresses skipped";
  EXPECT_EQ(List[0]->uatype, 0) << "a kind that is no number";
  EXPECT_EQ(List[0]->text, QString()) << "a missing text";
  EXPECT_EQ(List[1]->uatype, -1);
}

// The repeated domains in the file are not neighbours, so comparing an entry with the one before
// it would not find them. Of the five entries only the first z.test and the first b.test are
// added; m.test is already listed, and the result is sorted again.
TEST(UserAgentListFile, MergingKeepsTheListsRulesAndAddsNoRepeatedDomain) {
  QTemporaryDir Dir;
  const QString Path = WriteFile(Dir, "unsorted.xbel", R"(<xbel>
  <domain><address>z.test</address><uatype>3</uatype></domain>
  <domain><address>b.test</address><uatype>3</uatype></domain>
  <domain><address>m.test</address><uatype>3</uatype></domain>
  <domain><address>b.test</address><uatype>4</uatype></domain>
  <domain><address>z.test</address><uatype>4</uatype></domain>
</xbel>)");
  TUserAgentList List;
  (void)List.AddItem(5, kUserAgentEdge, QStringLiteral("m.test"), QString());
  (void)List.AddItem(6, kUserAgentEdge, QStringLiteral("a.test"), QString());
  ASSERT_TRUE(List.LoadFromFile(Path));
  EXPECT_EQ(Domains(List), (QStringList{"a.test", "b.test", "m.test", "z.test"}));
  EXPECT_EQ(List[List.SearchDomain(QStringLiteral("m.test"))]->id, 5) << "the listed rule stays";
  EXPECT_EQ(List[List.SearchDomain(QStringLiteral("m.test"))]->uatype, kUserAgentEdge);
  EXPECT_EQ(List[List.SearchDomain(QStringLiteral("b.test"))]->uatype, 3) << "the file's first rule wins";
}

// Each file but the last contains a complete, valid rule for ok.test. It must not reach the list,
// so a loader may add rules only after the whole file has been read without error.
TEST(UserAgentListFile, RefusesDtdsBrokenAndMissingFilesAddingNothing) {
  QTemporaryDir Dir;
  const struct {
    const char* Name;
    QByteArray Bytes;
  } Rows[] = {
      {"a DTD with an entity", R"(<?xml version="1.0"?>
<!DOCTYPE xbel [<!ENTITY e "evil.test">]>
<xbel><domain><address>&e;</address></domain><domain><address>ok.test</address></domain></xbel>)"},
      {"an external DTD", R"(<?xml version="1.0"?>
<!DOCTYPE xbel SYSTEM "file:///etc/passwd">
<xbel><domain><address>ok.test</address></domain></xbel>)"},
      {"cut short", R"(<xbel><domain><address>ok.test</address></domain><domain><addr)"},
      {"not XML", "ok.test\n"},
  };
  for (const auto& Row : Rows) {
    const QString Path = WriteFile(Dir, "bad.xbel", Row.Bytes);
    // A new list for each row, with one rule in it, shows that a failed load neither adds rules
    // nor clears the ones already there.
    TUserAgentList List;
    (void)List.AddItem(1, kUserAgentEdge, QStringLiteral("kept.test"), QString());
    EXPECT_FALSE(List.LoadFromFile(Path)) << Row.Name;
    EXPECT_EQ(Domains(List), QStringList{"kept.test"}) << Row.Name;
  }
  TUserAgentList List;
  EXPECT_FALSE(List.LoadFromFile(Dir.filePath(QStringLiteral("missing.xbel"))));
  // The parent folders do not exist, and saving does not create them.
  EXPECT_FALSE(List.SaveAsFile(Dir.filePath(QStringLiteral("no/such/folder/out.xbel"))));
}
