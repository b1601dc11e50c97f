// Files of many cards, as other address books export them: which cards a text gives,
// embedded agents, loads that replace the cards, and writing them all back.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "contacts/VCardTestHelpers.h"
#include "contacts/uVCardParser.h"

namespace {
// Lists the cards by preferred full name in the parser's order, so one comparison checks both
// which cards were kept and how they are ordered.
QStringList Names(const TVCardParser& aParser) {
  QStringList names;
  for (const auto& card : aParser.VCards()) names.append(card->PreferredFullName());
  return names;
}

TEST(VCardParser, SplitsATextIntoCards) {
  struct TCase {
    const char* What;
    QStringList Lines;
    // The expected result of LoadFromString. A dropped card does not make it false as long as
    // another one is read.
    bool Read;
    QStringList Names;
  };
  const std::vector<TCase> cases = {
      {"three cards in file order",
       {"BEGIN:VCARD", "FN:A", "END:VCARD", "BEGIN:VCARD", "FN:B", "END:VCARD", "BEGIN:VCARD", "FN:C", "END:VCARD"},
       true,
       {"A", "B", "C"}},
      {"a card without END is dropped",
       {"BEGIN:VCARD", "FN:A", "END:VCARD", "BEGIN:VCARD", "FN:B", "BEGIN:VCARD", "FN:C", "END:VCARD"},
       true,
       {"A", "C"}},
      {"the last card without END", {"BEGIN:VCARD", "FN:A", "END:VCARD", "BEGIN:VCARD", "FN:B"}, true, {"A"}},
      {"no BEGIN at all", {"FN:A", "END:VCARD"}, false, {}},
      {"text and empty lines between cards",
       {"Received: by example.test", "", "BEGIN:VCARD", "FN:A", "END:VCARD", "", "", "-- ", "BEGIN:VCARD", "FN:B",
        "END:VCARD", "trailing words"},
       true,
       {"A", "B"}},
      // A vCard 2.1 agent's embedded card neither drops nor ends the card around it.
      {"an AGENT's embedded card",
       {"BEGIN:VCARD", "VERSION:2.1", "FN:Fred", "AGENT:", "BEGIN:VCARD", "FN:Thea", "AGENT:", "BEGIN:VCARD", "FN:Deep",
        "END:VCARD", "END:VCARD", "TEL:1", "END:VCARD", "BEGIN:VCARD", "FN:Next", "END:VCARD"},
       true,
       {"Fred", "Next"}},
  };
  for (const TCase& c : cases) {
    EnsureGlobalLookupLists();
    TVCardParser parser;
    EXPECT_EQ(parser.LoadFromString(CrLf(c.Lines)), c.Read) << c.What;
    EXPECT_EQ(Names(parser), c.Names) << c.What;
    for (const auto& card : parser.VCards()) {
      EXPECT_TRUE(card->IsNew());
      EXPECT_FALSE(card->IsOld());
    }
  }
  // Loads the agent case again through cases.back(), so that case has to stay last in the table.
  TVCardParser parser;
  ASSERT_TRUE(parser.LoadFromString(CrLf(cases.back().Lines)));
  // The lines of both nested cards are gone and AGENT keeps an empty value. TEL:1 follows the
  // nested END lines, yet it still belongs to Fred.
  EXPECT_EQ(PropertyLines(*parser.VCards()[0]),
            (QStringList{"BEGIN:VCARD", "VERSION:2.1", "FN:Fred", "AGENT:", "TEL:1", "END:VCARD"}));
}

TEST(VCardParser, EachLoadReplacesTheCards) {
  EnsureGlobalLookupLists();
  TVCardParser parser;
  ASSERT_TRUE(parser.LoadFromString(CrLf({"BEGIN:VCARD", "FN:A", "END:VCARD"})));
  // An empty text fails before the old cards are cleared, while a text without any card fails
  // after that. A false result alone therefore does not say whether the earlier cards are still
  // there.
  EXPECT_FALSE(parser.LoadFromString({})) << "refused before reading";
  EXPECT_EQ(Names(parser), QStringList{"A"});
  EXPECT_FALSE(parser.LoadFromString("no cards here"));
  EXPECT_TRUE(parser.VCards().empty());
  ASSERT_TRUE(parser.LoadFromString(CrLf({"BEGIN:VCARD", "FN:B", "END:VCARD"})));
  EXPECT_EQ(Names(parser), QStringList{"B"});
}

TEST(VCardParser, WritesAllCardsToOneFile) {
  EnsureGlobalLookupLists();
  QTemporaryDir folder;
  const QString path = folder.filePath("all.vcf");
  TVCardParser parser;
  EXPECT_FALSE(parser.SaveToFile(path)) << "no cards";
  // The line has 5 + 143 = 148 characters. Writing folds it once: 74 characters, then a
  // continuation of one space and the other 74, which makes 75.
  const QString longNote = "NOTE:" + QString(143, u'n');
  ASSERT_TRUE(parser.LoadFromString(CrLf({"BEGIN:VCARD", "VERSION:4.0", "FN:A", longNote, "END:VCARD", "BEGIN:VCARD",
                                          "VERSION:3.0", "FN:B", "LABEL:dropped", "END:VCARD"})));
  EXPECT_FALSE(parser.SaveToFile({}));
  ASSERT_TRUE(parser.SaveToFile(path));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  // The file starts with one UTF-8 byte order mark, not one for each card. Each card keeps its own
  // VERSION, and LABEL is left out because that kind is never written.
  EXPECT_EQ(bytes,
            "\xEF\xBB\xBF" + CrLf({"BEGIN:VCARD", "VERSION:4.0", "FN:A", longNote.left(74), " " + longNote.mid(74),
                                   "END:VCARD", "BEGIN:VCARD", "VERSION:3.0", "FN:B", "END:VCARD"})
                                 .toUtf8());
  TVCardParser back;
  ASSERT_TRUE(back.LoadFromFile(path));
  EXPECT_EQ(Names(back), (QStringList{"A", "B"}));
  // Index 3 is the note, after BEGIN, VERSION and FN. Equality shows that reading removes the fold
  // together with its leading space.
  EXPECT_EQ(back.VCards()[0]->PropertyItem(3)->AsString(), longNote);
}
}  // namespace
