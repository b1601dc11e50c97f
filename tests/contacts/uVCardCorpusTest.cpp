// Cards from real producers (abook, khard, python3-vobject, each with its command beside
// the file) and cards of our own covering the examples of vCard 3.0 and 4.0: every file
// reads, what is written reads back to exactly the properties written, nothing but the
// obsolete kinds and empty properties is left out, and python3-vobject reads every 3.0
// and 4.0 file we write. The same checks run through the quill_vcard tool.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "contacts/VCardTestHelpers.h"
#include "contacts/uVCardParser.h"
#include "contacts/uVCardPropertyVersion.h"
#include "support/ExternalTool.h"

namespace {
const QString kDataDir = QStringLiteral(QUILL_TEST_DATA_DIR "/contacts/data/");

struct TCorpusFile {
  const char* Name;
  size_t Cards;
};
// The card counts are checked after reading and again after writing. A new file that holds only
// cards of version 3.0 or later also raises the number of files expected in the python3-vobject
// test.
const TCorpusFile kCorpus[] = {
    {"corpus/abook-export.vcf", 3},
    {"corpus/khard-30.vcf", 1},
    {"corpus/khard-40.vcf", 1},
    {"corpus/own-phone21.vcf", 2},
    {"corpus/own-rfc2426.vcf", 2},
    {"corpus/own-rfc6350.vcf", 4},
    {"corpus/vobject-export.vcf", 2},
    {"card21.vcf", 1},
    {"card30.vcf", 1},
    {"card40.vcf", 1},
};

QByteArray FileBytes(const QString& aPath) {
  QFile file(aPath);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Looks only at the properties behind the given one. With VERSION at 1 and again at 5, the answer
// is false for 1 and true for 5.
bool IsLastOfItsKind(const TVCard& aCard, int aIndex) {
  const qint32 code = aCard.PropertyItem(aIndex)->NameCode();
  for (int i = aIndex + 1; i < aCard.PropertyCount(); ++i) {
    if (aCard.PropertyItem(i)->NameCode() == code) return false;
  }
  return true;
}

// Written, and read back, with nothing changed on the way.
TEST(VCardCorpus, EveryFileSurvivesAWriteAndARead) {
  // The tests in this program that use the parser in their own process call this before the first
  // card is read.
  EnsureGlobalLookupLists();
  QTemporaryDir folder;
  for (const TCorpusFile& entry : kCorpus) {
    SCOPED_TRACE(entry.Name);
    TVCardParser parser;
    ASSERT_TRUE(parser.LoadFromFile(kDataDir + QLatin1String(entry.Name)));
    ASSERT_EQ(parser.VCards().size(), entry.Cards);
    const QString written = folder.filePath("written.vcf");
    ASSERT_TRUE(parser.SaveToFile(written));
    TVCardParser back;
    ASSERT_TRUE(back.LoadFromFile(written));
    ASSERT_EQ(back.VCards().size(), entry.Cards);
    for (size_t i = 0; i < entry.Cards; ++i) {
      const TVCard& card = *parser.VCards()[i];
      const QStringList writtenLines = WrittenLines(card);
      // Compares all properties of the card read back with the lines the writer reports for the
      // original, so a property too many shows up as well as one lost or changed.
      EXPECT_EQ(PropertyLines(*back.VCards()[i]), writtenLines);
      // A property read is written as read, or is one the writer has reason to leave out.
      const QStringList read = PropertyLines(card);
      for (int p = 0; p < card.PropertyCount(); ++p) {
        const TVCardProperty& property = *card.PropertyItem(p);
        const qint32 code = property.NameCode();
        // BEGIN, VERSION, REV and END have a fixed place in a written card and appear once. If a
        // card holds one of them twice, the last one counts.
        const bool ownPlace =
            code == VCARD_PROP_BEGIN || code == VCARD_PROP_VERSION || code == VCARD_PROP_REV || code == VCARD_PROP_END;
        // Any other property is written if it has contents and is not of an obsolete kind.
        const bool expected =
            ownPlace ? IsLastOfItsKind(card, p) : property.HasContents() && !IsObsoleteVCardProperty(code);
        // The message is cut to 80 characters, as a line with a picture can be very long.
        EXPECT_EQ(writtenLines.contains(read[p]), expected) << read[p].left(80).toStdString();
      }
    }
    // The second writing has to match the first byte for byte, so saving a card again and again
    // does not keep changing the file.
    const QString again = folder.filePath("again.vcf");
    ASSERT_TRUE(back.SaveToFile(again));
    EXPECT_EQ(FileBytes(again), FileBytes(written));
  }
}

// What the other programs made of the written files: each card with its formatted name
// and its properties in order.
TEST(VCardCorpus, PythonVobjectReadsWhatWeWrite) {
  EnsureGlobalLookupLists();
  QTemporaryDir folder;
  QStringList files;
  // Built line by line in the form the script prints: a heading with the path for each file, then
  // one line for each card with its name, a tab and its property names.
  QStringList expected;
  for (const TCorpusFile& entry : kCorpus) {
    TVCardParser parser;
    ASSERT_TRUE(parser.LoadFromFile(kDataDir + QLatin1String(entry.Name)));
    bool modern = true;
    for (const auto& card : parser.VCards()) {
      // One card without a version, or with one below 3.0, rules out the whole file. The cast
      // comes after the search for the version has succeeded, as the pointer is null until then.
      TVCardProperty* version = nullptr;
      modern = modern && card->SearchPropertyCode(VCARD_PROP_VERSION, version) &&
               static_cast<TVCardPropertyVersion*>(version)->Version() >= VCARD_VERSION_30;
    }
    if (!modern) continue;  // vCard 2.1 is proven by our own reader above
    // Numbering by the count of files so far gives each a name of its own. The order matches that
    // of the expected lines.
    const QString path = folder.filePath(QString::number(files.size()) + ".vcf");
    ASSERT_TRUE(parser.SaveToFile(path));
    files.append(path);
    expected.append("== " + path);
    for (const auto& card : parser.VCards()) {
      QStringList names;
      QString fullName;
      for (const QString& line : WrittenLines(*card)) {
        QString group, name, params, value;
        ASSERT_TRUE(TVCardDissector::SplitContentLine(line, group, name, params, value));
        name = VCardNameUpperCase(name);
        // These two lines only enclose the card and are not among the properties the script lists.
        // VERSION stays in.
        if (name == "BEGIN" || name == "END") continue;
        names.append(name);
      }
      TVCardProperty* fn = nullptr;
      // The first FN in the card gives the name, since the loop stops once one is found. A card
      // without any gets an empty name.
      for (int i = 0; i < card->PropertyCount() && fn == nullptr; ++i) {
        if (card->PropertyItem(i)->NameCode() == VCARD_PROP_FN) fn = card->PropertyItem(i);
      }
      if (fn != nullptr) fullName = fn->UnEscapedValue();
      expected.append(fullName + "\t" + names.join(","));
    }
  }
  // Keeps the test from passing on fewer files than intended, should the version check start to
  // skip some.
  ASSERT_EQ(files.size(), 7);
  const TToolResult vobject = RunTool("/usr/bin/python3", QStringList{kDataDir + "vobject_read.py"} + files);
  ASSERT_TRUE(vobject.finished);
  ASSERT_EQ(vobject.exitCode, 0) << vobject.errors.toStdString();
  EXPECT_EQ(QString::fromUtf8(vobject.output).split('\n', Qt::SkipEmptyParts), expected);
}

// A vCard 2.1 card read in windows-1252 and written again: every CHARSET names the
// bytes written, quoted-printable values fold with soft line breaks, and both we and
// python3-vobject read the same texts back.
TEST(VCardCorpus, Version21CharsetsAndSoftLineBreaksReadBack) {
  EnsureGlobalLookupLists();
  const QString note = QStringLiteral(u"\u00C9glise du village pr\u00E8s de la rivi\u00E8re o\u00F9 l'on trouve "
                                      u"un tr\u00E8s vieux pont de pierre \u00E0 voir = 100 ans");
  QByteArray quoted;
  // Encodes the note by hand, so that the input does not depend on our own writer. Bytes from 0x80
  // up and the equals sign become "=" and two hex digits: É is =C9, and "=" itself is =3D. The
  // cast is needed because a plain char may be negative.
  for (const char byte : note.toLatin1()) {
    const auto code = static_cast<unsigned char>(byte);
    quoted += code >= 0x80 || code == '=' ? QByteArray("=") + QByteArray::number(code, 16).toUpper()
                                          : QByteArray(1, byte);
  }
  // The card mixes raw bytes and quoted-printable, and names two character sets, so that each
  // property has to be decoded by its own parameters.
  const QByteArray card = "BEGIN:VCARD\r\nVERSION:2.1\r\nN;CHARSET=WINDOWS-1252:Caf\xE9;Jos\xE9\r\n"
                          "FN;CHARSET=WINDOWS-1252:Jos\xE9 Caf\xE9\r\nNOTE;ENCODING=QUOTED-PRINTABLE;"
                          "CHARSET=WINDOWS-1252:" + quoted + "\r\nTITLE;CHARSET=ISO-8859-1:Ma\xEEtre d'h\xF4tel\r\n"
                          "END:VCARD\r\n";
  QTemporaryDir folder;
  QFile source(folder.filePath("phone.vcf"));
  ASSERT_TRUE(source.open(QIODevice::WriteOnly));
  ASSERT_EQ(source.write(card), card.size());
  // Closing writes out what is still buffered before the parser opens the file.
  source.close();
  TVCardParser parser;
  ASSERT_TRUE(parser.LoadFromFile(source.fileName()));
  const QString written = folder.filePath("written.vcf");
  ASSERT_TRUE(parser.SaveToFile(written));

  const QStringList lines = QString::fromUtf8(FileBytes(written)).split(QStringLiteral("\r\n"));
  // The values are now written in UTF-8, so the CHARSET must say so. Keeping the old name would
  // make readers decode the bytes wrongly.
  EXPECT_TRUE(lines.contains(QStringLiteral(u"FN;CHARSET=UTF-8:Jos\u00E9 Caf\u00E9")));
  EXPECT_TRUE(lines.contains(QStringLiteral(u"TITLE;CHARSET=UTF-8:Ma\u00EEtre d'h\u00F4tel")));
  // The expression has to match the whole line, hence the ".*" at its end.
  const qsizetype first = lines.indexOf(QRegularExpression(QStringLiteral("NOTE;.*")));
  ASSERT_GE(first, 0);
  // A line that ends in "=" is continued on the next one. The loop below follows these marks, so
  // that first to last spans the whole note.
  qsizetype last = first;
  while (lines[last].endsWith(u'=')) ++last;
  EXPECT_GE(last - first, 2) << "the note folds into three lines at least";
  for (qsizetype i = first; i <= last; ++i) {
    // Quoted-printable allows 76 characters to a line, the "=" at its end included.
    EXPECT_LE(lines[i].size(), 76) << lines[i].toStdString();
    // A leading blank is how the other kind of folding marks a continued line, which must not be
    // mixed with soft line breaks.
    if (i > first) {
      EXPECT_FALSE(lines[i].startsWith(u' ') || lines[i].startsWith(u'\t')) << lines[i].toStdString();
    }
  }

  TVCardParser back;
  ASSERT_TRUE(back.LoadFromFile(written));
  ASSERT_EQ(back.VCards().size(), 1u);
  QStringList ours;
  // The three properties are picked out in the order of the card, which is also the order of the
  // expected list.
  for (int i = 0; i < back.VCards()[0]->PropertyCount(); ++i) {
    const TVCardProperty& property = *back.VCards()[0]->PropertyItem(i);
    if (property.NameCode() == VCARD_PROP_FN || property.NameCode() == VCARD_PROP_NOTE ||
        property.NameCode() == VCARD_PROP_TITLE)
      ours.append(VCardNameUpperCase(property.Name()) + u'\t' + property.UnEscapedValue());
  }
  const QStringList expected = {QStringLiteral(u"FN\tJos\u00E9 Caf\u00E9"), QStringLiteral("NOTE\t") + note,
                                QStringLiteral(u"TITLE\tMa\u00EEtre d'h\u00F4tel")};
  EXPECT_EQ(ours, expected);
  const TToolResult vobject = RunTool("/usr/bin/python3", {kDataDir + "vobject_values.py", written});
  ASSERT_TRUE(vobject.finished);
  ASSERT_EQ(vobject.exitCode, 0) << vobject.errors.toStdString();
  QStringList theirs = QString::fromUtf8(vobject.output).split(u'\n', Qt::SkipEmptyParts);
  // The script also reports the version, which the expected list does not contain.
  theirs.removeIf([](const QString& aLine) { return aLine.startsWith(u"VERSION\t"); });
  EXPECT_EQ(theirs, expected);
}

// A vCard 2.1 card edited and saved becomes a 4.0 card that other programs read
// unchanged: UTF-8 values with neither CHARSET nor ENCODING, the picture a data:
// address.
TEST(VCardCorpus, EditedVersion21CardIsAValidVersion40Card) {
  EnsureGlobalLookupLists();
  const QByteArray card =
      "BEGIN:VCARD\r\nVERSION:2.1\r\nN;CHARSET=ISO-8859-1;ENCODING=QUOTED-PRINTABLE:M=FCller;J=FCrgen\r\n"
      "FN;CHARSET=ISO-8859-1;ENCODING=QUOTED-PRINTABLE:J=FCrgen M=FCller\r\n"
      "ADR;HOME;CHARSET=ISO-8859-1;ENCODING=QUOTED-PRINTABLE:;;M=FCllerstra=DFe 5;K=F6ln;;50667;Deutschland\r\n"
      "NOTE;QUOTED-PRINTABLE;CHARSET=ISO-8859-1:Erste Zeile=0D=0AZweite Zeile\r\n"
      "PHOTO;ENCODING=BASE64;TYPE=GIF:R0lGODlhAQABAIAAAP///wAAACH5BAEAAAAALAAAAAABAAEAAAICRAEAOw==\r\n"
      "END:VCARD\r\n";
  TVCard vcard;
  // The bytes are plain ASCII at this stage, since the umlauts are still quoted, as in =FC. The
  // conversion therefore changes nothing.
  ASSERT_TRUE(vcard.LoadFromString(QString::fromLatin1(card)));
  // Nothing is edited by hand here. The card loaded as 2.1 goes through this call and is saved
  // next, and that file has to be a 4.0 card.
  ASSERT_TRUE(vcard.CheckIntegrity());
  QTemporaryDir folder;
  const QString written = folder.filePath("edited.vcf");
  ASSERT_TRUE(vcard.SaveToFile(written));

  const QString text = QString::fromUtf8(FileBytes(written));
  EXPECT_TRUE(text.contains(QStringLiteral("\r\nVERSION:4.0\r\n"))) << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("CHARSET"), Qt::CaseInsensitive)) << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("QUOTED-PRINTABLE"), Qt::CaseInsensitive)) << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("ENCODING"), Qt::CaseInsensitive)) << text.toStdString();
  // The type GIF has become the media type image/gif in front of the data. Only the beginning is
  // compared here; the whole picture follows after reading back.
  EXPECT_TRUE(text.contains(QStringLiteral("PHOTO:data:image/gif;base64,R0lGODlhAQABAIAAAP"))) << text.toStdString();

  const QString street = QStringLiteral(u"M\u00FCllerstra\u00DFe 5");
  const QString name = QStringLiteral(u"J\u00FCrgen M\u00FCller");
  TVCard back;
  ASSERT_TRUE(back.LoadFromFile(written));
  EXPECT_EQ(back.PreferredFullName(), name);
  TVCardProperty* adr = nullptr;
  ASSERT_TRUE(back.SearchPropertyCode(VCARD_PROP_ADR, adr));
  // The value holds the other parts of the address too, so only the street is looked for.
  EXPECT_TRUE(adr->UnEscapedValue().contains(street)) << adr->UnEscapedValue().toStdString();
  TVCardProperty* note = nullptr;
  ASSERT_TRUE(back.SearchPropertyCode(VCARD_PROP_NOTE, note));
  // The quoted =0D=0A has become a real line break within the value.
  EXPECT_EQ(note->UnEscapedValue(), QStringLiteral("Erste Zeile\r\nZweite Zeile"));
  EXPECT_EQ(back.PreferredPhotoURI(),
            QStringLiteral("data:image/gif;base64,R0lGODlhAQABAIAAAP///wAAACH5BAEAAAAALAAAAAABAAEAAAICRAEAOw=="));

  const TToolResult vobject = RunTool("/usr/bin/python3", {kDataDir + "vobject_values.py", written});
  ASSERT_TRUE(vobject.finished);
  ASSERT_EQ(vobject.exitCode, 0) << vobject.errors.toStdString();
  // One line per property, but the note's own line break splits it in two. vobject
  // cuts a 4.0 data: address at its comma, so the picture is checked by our reader.
  const QString theirs = QString::fromUtf8(vobject.output);
  // The line breaks on both sides make sure that the whole line matches and not just a part of a
  // longer one.
  EXPECT_TRUE(theirs.contains(QStringLiteral("\nFN\t") + name + u'\n')) << theirs.toStdString();
  EXPECT_TRUE(theirs.contains(QStringLiteral("\nNOTE\tErste Zeile\nZweite Zeile\n"))) << theirs.toStdString();
  const TToolResult address = RunTool("/usr/bin/python3", {kDataDir + "vobject_address.py", written});
  ASSERT_EQ(address.exitCode, 0) << address.errors.toStdString();
  // A script of its own prints name, street, town and postcode separated by tabs, which shows that
  // the parts of the address still stand in their proper places.
  EXPECT_EQ(QString::fromUtf8(address.output), name + u'\t' + street + QStringLiteral(u"\tK\u00F6ln\t50667\n"));
}

TEST(VCardCorpus, TheQuillVcardTool) {
  const QString tool = QStringLiteral(QUILL_VCARD_TOOL);
  const QString file = kDataDir + "corpus/own-rfc6350.vcf";
  // The tool runs as a process of its own, so its results do not depend on anything set up in this
  // test.
  TToolResult result = RunTool(tool, {"roundtrip", file});
  EXPECT_EQ(result.exitCode, 0) << result.output.toStdString();
  EXPECT_EQ(result.output, "4 cards written and read back unchanged\n");
  result = RunTool(tool, {"read", file});
  EXPECT_EQ(result.exitCode, 0);
  // Only the beginning of the output is compared. The enclosing BEGIN line is among the properties
  // listed.
  EXPECT_TRUE(result.output.startsWith("card 1: 52 properties\n  BEGIN:VCARD\n  VERSION:4.0\n  KIND:individual\n"))
      << result.output.left(200).toStdString();

  EnsureGlobalLookupLists();
  TVCardParser parser;
  ASSERT_TRUE(parser.LoadFromFile(file));
  QTemporaryDir folder;
  // The same file is written here through the library. What the tool prints for "write" has to be
  // equal to it byte for byte.
  ASSERT_TRUE(parser.SaveToFile(folder.filePath("x.vcf")));
  result = RunTool(tool, {"write", file});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.output, FileBytes(folder.filePath("x.vcf")));

  // The exit code tells the kinds of failure apart: 2 for a file that is missing or, in the next
  // line, holds no card, and 1 for a command the tool does not know.
  EXPECT_EQ(RunTool(tool, {"read", kDataDir + "no-such-file.vcf"}).exitCode, 2);
  EXPECT_EQ(RunTool(tool, {"read", kDataDir + "vobject_read.py"}).exitCode, 2);
  EXPECT_EQ(RunTool(tool, {"convert", file}).exitCode, 1);
}
}  // namespace
