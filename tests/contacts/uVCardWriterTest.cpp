// The bytes a card is written as: byte-order mark, CR LF, the fixed line order, folding
// at 74 UTF-16 units, what is left out, the XHTML page and the zlib form.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include "contacts/VCardTestHelpers.h"
#include "foundation/uCompression.h"

namespace {
const QByteArray kBOM("\xEF\xBB\xBF");

QByteArray StreamBytes(const TVCard& aCard, bool* aWritten = nullptr) {
  QBuffer stream;
  stream.open(QIODevice::ReadWrite);
  const bool written = aCard.SaveToStream(&stream);
  if (aWritten != nullptr) *aWritten = written;
  return stream.data();
}

TEST(VCardWriter, GoldenBytesInTheFixedOrder) {
  TVCard card;
  for (const char* line : {"FN:Åsa Öberg", "BEGIN:VCARD", "REV:20240101T120000Z", "EMAIL;TYPE=work:asa@example.test",
                           "END:VCARD", "VERSION:4.0"}) {
    AddLine(card, QString::fromUtf8(line));
  }
  bool written = false;
  EXPECT_EQ(StreamBytes(card, &written), kBOM +
                                             "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:\xC3\x85sa \xC3\x96"
                                             "berg\r\nEMAIL;TYPE=work:asa@example.test\r\n"
                                             "REV:20240101T120000Z\r\nEND:VCARD\r\n");
  EXPECT_TRUE(written);
  EXPECT_EQ(card.AsString(), CrLf({"BEGIN:VCARD", "VERSION:4.0", "FN:Åsa Öberg", "EMAIL;TYPE=work:asa@example.test",
                                   "REV:20240101T120000Z", "END:VCARD"}));

  // The stream is written from its position on.
  QBuffer stream;
  stream.open(QIODevice::ReadWrite);
  stream.write("head");
  ASSERT_TRUE(card.SaveToStream(&stream));
  EXPECT_TRUE(stream.data().startsWith("head" + kBOM + "BEGIN:VCARD\r\n"));
}

// Only the last BEGIN, VERSION, REV and END are written, whatever their state; the body
// leaves out deleted and empty properties and the kinds vCard 4.0 dropped.
TEST(VCardWriter, WhatIsLeftOut) {
  TVCard card;
  for (const char* line : {"BEGIN:VCARD", "VERSION:3.0", "REV:1", "NOTE:", "NOTE;X-A=1:", "LABEL:l", "NAME:n",
                           "AGENT:a", "CLASS:c", "MAILER:m", "PROFILE:p", "X-UNKNOWN;X-B=2:kept", "TEL:gone",
                           "begin:vcard", "VERSION:2.1", "REV:20240101T000000Z", "END:VCARD", "end:vcard"}) {
    AddLine(card, QString::fromLatin1(line));
  }
  ASSERT_TRUE(card.DeleteProperty(card.PropertyItem(12)->ID()));
  ASSERT_TRUE(card.DeleteProperty(card.PropertyItem(17)->ID()));
  EXPECT_EQ(WrittenLines(card), (QStringList{"begin:vcard", "VERSION:2.1", "NOTE;X-A=1:", "X-UNKNOWN;X-B=2:kept",
                                             "REV:20240101T000000Z", "end:"}));
  TVCard noBegin;
  AddLine(noBegin, "FN:x");
  EXPECT_EQ(WrittenLines(noBegin), QStringList{"FN:x"});
}

// A card read from vCard 2.1 and written without repair keeps its version and its bare
// parameters; LABEL and NAME are gone.
TEST(VCardWriter, WritesAVersion21CardAsItWasRead) {
  const auto card =
      ReadCard({"BEGIN:VCARD", "VERSION:2.1", "N:Friday;Fred", "NAME:Fred", "TEL;HOME;VOICE:1",
                "LABEL;WORK;ENCODING=QUOTED-PRINTABLE:Main St=0D=0ATown", "EMAIL;PREF;INTERNET:f@x.test", "END:VCARD"});
  EXPECT_EQ(card->AsString(), CrLf({"BEGIN:VCARD", "VERSION:2.1", "N:Friday;Fred", "TEL;HOME;VOICE:1",
                                    "EMAIL;PREF;INTERNET:f@x.test", "END:VCARD"}));
}

// Dates, genders, kinds and languages that were not edited survive a read and a write.
TEST(VCardWriter, UneditedValuesSurvive) {
  const QStringList body = {"BDAY:--0412",
                            "ANNIVERSARY;VALUE=text:circa 1800",
                            "DEATHDATE:1985-04-12",
                            "GENDER:;it's complicated",
                            "KIND:x-robot",
                            "LANG:x-klingon",
                            "TZ:-05:00",
                            "GEO:37.386013;-122.082932"};
  QStringList lines = {"BEGIN:VCARD", "VERSION:4.0"};
  lines << body << "END:VCARD";
  const auto card = ReadCard(lines);
  EXPECT_EQ(WrittenLines(*card), lines);
}

TEST(VCardWriter, FoldsAt74Units) {
  struct TCase {
    qsizetype Length;
    QList<qsizetype> Pieces;  // lengths of the written lines, continuation space included
  };
  const std::vector<TCase> cases = {{74, {74}}, {75, {74, 2}}, {149, {74, 75, 2}}, {148, {74, 75}}, {5, {5}}};
  for (const TCase& c : cases) {
    const QString line = "NOTE:" + QString(c.Length - 5, u'x');
    QStringList folded;
    TVCard::FoldLine(line, folded);
    QList<qsizetype> lengths;
    for (const QString& piece : folded) lengths.append(piece.size());
    EXPECT_EQ(lengths, c.Pieces) << c.Length;
    for (int i = 1; i < folded.size(); ++i) EXPECT_TRUE(folded[i].startsWith(u' '));
    QStringList unfolded = folded;
    ASSERT_TRUE(TVCardDissector::UnfoldLines(unfolded));
    EXPECT_EQ(unfolded, QStringList{line});
  }
  QStringList none;
  TVCard::FoldLine({}, none);
  EXPECT_TRUE(none.isEmpty());

  // A fold never splits a surrogate pair: the pair moves to the next line whole.
  const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
  const QString line = "NOTE:" + QString(68, u'a') + emoji + "tail";
  QStringList folded;
  TVCard::FoldLine(line, folded);
  ASSERT_EQ(folded.size(), 2);
  EXPECT_EQ(folded[0].size(), 73);
  EXPECT_EQ(folded[1], " " + emoji + "tail");
  const auto card = ReadCard({"BEGIN:VCARD", line, "END:VCARD"});
  EXPECT_EQ(QString::fromUtf8(StreamBytes(*card).mid(3)).split("\r\n")[2], " " + emoji + "tail");
  EXPECT_EQ(card->PropertyItem(1)->Value(), line.mid(5));
}

// The whole list is folded on every call: the lines of a card saved before are folded
// again, which reads back to the same values.
TEST(VCardWriter, TwoCardsIntoOneList) {
  const QString note = "NOTE:" + QString(143, u'n');
  const auto first = ReadCard({"BEGIN:VCARD", "FN:First", note, "END:VCARD"});
  const auto second = ReadCard({"BEGIN:VCARD", "FN:Second", "END:VCARD"});
  QStringList lines;
  ASSERT_TRUE(first->SaveToStrings(&lines));
  const QStringList once = lines;
  ASSERT_TRUE(second->SaveToStrings(&lines));
  EXPECT_NE(lines.mid(0, once.size()), once) << "a 75-unit continuation is cut again";
  for (const QString& written : lines) EXPECT_LE(written.size(), 75);
  ASSERT_TRUE(TVCardDissector::UnfoldLines(lines));
  EXPECT_EQ(lines,
            (QStringList{"BEGIN:VCARD", "FN:First", note, "END:VCARD", "BEGIN:VCARD", "FN:Second", "END:VCARD"}));
  EXPECT_FALSE(first->SaveToStrings(nullptr));
}

// With nothing to write the stream stays empty, while a file still gets its byte-order
// mark and the answer true (kept as the address book has always done).
TEST(VCardWriter, EmptyCards) {
  TVCard card;
  EXPECT_EQ(card.AsString(), "");
  bool written = true;
  EXPECT_EQ(StreamBytes(card, &written), QByteArray());
  EXPECT_FALSE(written);
  EXPECT_FALSE(card.SaveToStream(nullptr));
  QTemporaryDir folder;
  const QString path = folder.filePath("empty.vcf");
  EXPECT_TRUE(card.SaveToFile(path));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), kBOM);
  EXPECT_FALSE(card.SaveToFile({}));
  EXPECT_FALSE(card.SaveToFile(folder.filePath("no/such/folder.vcf")));

  AddLine(card, "NOTE:");
  EXPECT_EQ(card.AsString(), "") << "a property with nothing to write";
  AddLine(card, "NOTE;X-A=1:");
  EXPECT_EQ(card.AsString(), "NOTE;X-A=1:\r\n");
}

TEST(VCardWriter, CompressedForm) {
  const auto card =
      ReadCard({"BEGIN:VCARD", "VERSION:4.0", "FN:Zlib Zebra", "NOTE:" + QString(200, u'z'), "END:VCARD"});
  QBuffer compressed;
  compressed.open(QIODevice::ReadWrite);
  ASSERT_TRUE(card->SaveToCompressedStream(&compressed));
  EXPECT_EQ(compressed.pos(), 0);
  EXPECT_TRUE(compressed.data().startsWith("\x78\x9C"));
  QBuffer inflated;
  inflated.open(QIODevice::ReadWrite);
  ASSERT_TRUE(DecompressStream(&compressed, &inflated, 1, 1 << 20));
  EXPECT_EQ(inflated.data(), StreamBytes(*card));

  TVCard back;
  ASSERT_TRUE(back.LoadFromCompressedStream(&compressed));
  EXPECT_EQ(back.AsString(), card->AsString());
  QBuffer garbage;
  garbage.setData("not zlib at all");
  garbage.open(QIODevice::ReadOnly);
  EXPECT_FALSE(back.LoadFromCompressedStream(&garbage));

  QBuffer nothing;
  nothing.open(QIODevice::ReadWrite);
  EXPECT_TRUE(TVCard().SaveToCompressedStream(&nothing));
  EXPECT_EQ(nothing.size(), 0);
}

TEST(VCardWriter, XhtmlPage) {
  const auto card = ReadCard({"BEGIN:VCARD", "VERSION:4.0", "FN:Ann <Lee>", "N:Lee;Ann;;;", "NOTE:not shown",
                              "TEL:+1 555 0100", "ORG:A & B;Unit", "PHOTO:data:image/png;base64,AA'A",
                              "PHOTO:http://tracker.example.test/p.gif", "END:VCARD"});
  QStringList page{"kept"};
  ASSERT_TRUE(card->SaveToHTML(&page));
  EXPECT_EQ(page, (QStringList{"kept",
                               "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
                               "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\"><html><head></head><body>",
                               "Ann &lt;Lee&gt;<br>", "Ann Lee <br>", "+1 555 0100<br>", "A &amp; B<br>Unit<br>",
                               "<img src='data:image/png;base64,AA&#39;A'>", "</body></html>"}));

  const auto hidden = ReadCard({"BEGIN:VCARD", "X-ONLY:x", "NOTE:n", "END:VCARD"});
  QStringList nothing;
  EXPECT_FALSE(hidden->SaveToHTML(&nothing));
  EXPECT_TRUE(nothing.isEmpty());
  EXPECT_FALSE(TVCard().SaveToHTML(&nothing));
}
}  // namespace
