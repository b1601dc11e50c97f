/*
 * Tests the language file format from both sides: the exact bytes SaveToFile writes, how
 * ParseLanguageFile reads single lines, and what LoadFromFile changes in a translation that
 * already holds texts. The fixture provides a temporary folder, helpers for raw bytes, and
 * Marked(), whose known contents let a test tell an applied line from an untouched value. Python
 * acts as an independent judge of the layout and of UTF-8 validity. Keys in the file count from 1
 * and slots from 0, so key n belongs to slot n - 1 throughout.
 */
#include "i18n/uTranslationFile.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "i18n/uTranslations.h"
#include "support/ExternalTool.h"

namespace {

// Runs Debian's Python with a script and arguments; its exit code, or -1.
int RunPython(const char* aScript, const QStringList& aArgs) {
  const TToolResult result =
      RunTool(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral("-c"), QString::fromUtf8(aScript)} + aArgs);
  // An exit code means something only for a run that ended. The -1 keeps other runs apart from the
  // 0 and 3 that the tests look for.
  return result.finished ? result.exitCode : -1;
}

class LanguageFile : public testing::Test {
 protected:
  // A fatal failure in SetUp makes the test framework skip the test body, so no test goes on
  // without a folder.
  void SetUp() override { ASSERT_TRUE(FDir.isValid()); }

  // Uses EXPECT because the ASSERT macros return without a value and do not compile in a function
  // that returns one. Truncating lets a loop reuse the default name, and the QFile destructor
  // closes the file on return, so the bytes are written out before a caller loads the path.
  QString Write(const QByteArray& aBytes, const QString& aName = "file.tran") {
    const QString path = FDir.filePath(aName);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(aBytes);
    return path;
  }

  // A file that cannot be opened reads as empty, which then fails the caller's content checks.
  static QByteArray Read(const QString& aPath) {
    QFile file(aPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  // A translation with recognisable contents, to see what a file read changes.
  static std::unique_ptr<TTranslations> Marked() {
    auto t = std::make_unique<TTranslations>();
    // These values all differ from those of a new translation (empty name, codes 0, id INT_MIN),
    // so a reset shows up as clearly as an overwrite.
    t->SetLangName("before");
    t->SetLangCode(77);
    t->SetLangSubCode(5);
    t->SetLangID(3);
    for (int slot = 0; slot < TTranslations::Count(); ++slot) t->SetItem(slot, "old");
    return t;
  }

  QTemporaryDir FDir;
};

}  // namespace

TEST_F(LanguageFile, EnglishExportHasTheExactLayoutAndReadsBackIdentically) {
  TTranslationsEx english;
  english.SetLangName("English");
  // Gives the id a real value, so that its absence from the file and the INT_MIN after reading
  // prove that it is not saved.
  english.SetLangID(1);
  const QString path = FDir.filePath("english.tran");
  ASSERT_TRUE(english.SaveToFile(path));

  const QByteArray bytes = Read(path);
  EXPECT_TRUE(bytes.startsWith(
      "\xEF\xBB\xBF"
      "langname=English\r\nlangcode=9\r\nlangsubcode=0\r\n1=Select the downloads directory\r\n"
      "2=Select a directory to store the downloaded file.\r\n3=File\r\n"));
  EXPECT_TRUE(bytes.endsWith("\r\n2047=no date\r\n2048=A changed proxy takes effect when the program starts again: "
                             "until then no web tab loads a page.\r\n2049=These tabs go through the proxy of the "
                             "Chromium tabs, since one web engine serves the whole program: their own proxy is kept "
                             "but not used.\r\n2050=A changed QUIC choice takes effect the next time Quillmere starts.\r\n"
                             "2051=Multiple routes and non proxied UDP count only with the default IP handling "
                             "policy.\r\n2052=The changed WebRTC policies take effect the next time Quillmere "
                             "starts.\r\n2053=Media streaming is always on in this engine: a page needs permission for the camera and the microphone.\r\n"));
  EXPECT_TRUE(bytes.contains("\r\n278=\r\n")) << "an empty slot is written as its bare key";
  // Three header lines plus 2053 slots make 2056. Equal counts for the pair and for each of its
  // characters mean that no CR or LF stands alone.
  EXPECT_EQ(bytes.count("\r\n"), 2056);
  EXPECT_EQ(bytes.count('\n'), 2056);
  EXPECT_EQ(bytes.count('\r'), 2056);
  EXPECT_FALSE(bytes.contains("langid")) << "the database id is not part of the file";

  TTranslations read;
  ASSERT_TRUE(read.LoadFromFile(path));
  EXPECT_EQ(read.LangName(), "English");
  EXPECT_EQ(read.LangCode(), 9);
  EXPECT_EQ(read.LangSubCode(), 0);
  EXPECT_EQ(read.LangID(), INT_MIN);
  for (int slot = 0; slot < TTranslations::Count(); ++slot) {
    ASSERT_EQ(read.GetItem(slot), english.GetItem(slot)) << slot;
  }
}

// Python's strict UTF-8 codec reads our export as 2,056 CR LF lines with keys 1 to
// 2053 in order, and writes non-ASCII texts that we read back as they were.
TEST_F(LanguageFile, PythonAgreesOnTheFormat) {
  TTranslationsEx t;
  t.SetLangName(QString::fromUtf8("Español (España)"));
  t.SetLangCode(-3);
  t.SetItem(0, QString::fromUtf8("¿Está seguro? 日本語 😀"));
  const QString path = FDir.filePath("es.tran");
  ASSERT_TRUE(t.SaveToFile(path));
  // The script checks our export and then writes a file for us to read. Splitting at CR LF leaves
  // an empty piece after the final break, hence 2057 pieces for 2056 lines. The raw literal hands
  // the backslash escapes to Python unchanged. Its output uses LF, CR and CR LF in turn and pads
  // the first key and value; newline='' stops Python from altering those breaks.
  const char* script = R"(
import sys
data = open(sys.argv[1], 'rb').read()
assert data.startswith(b'\xef\xbb\xbf')
lines = data[3:].decode('utf-8', 'strict').split('\r\n')
assert lines[-1] == '' and len(lines) == 2057, len(lines)
assert lines[0] == 'langname=Español (España)' and lines[1] == 'langcode=-3' and lines[2] == 'langsubcode=0'
assert [l.split('=', 1)[0] for l in lines[3:-1]] == [str(n) for n in range(1, 2054)]
assert lines[3] == '1=¿Está seguro? 日本語 😀'
out = '\ufefflangname=Français\n1 = Êtes-vous sûr de vouloir continuer?\r2=日本語 😀\r\n'
open(sys.argv[2], 'w', encoding='utf-8', newline='').write(out)
)";
  // A failed Python assert ends the script with exit code 1, so 0 means that all its checks held.
  ASSERT_EQ(RunPython(script, {path, FDir.filePath("fr.tran")}), 0);

  TTranslations fr;
  ASSERT_TRUE(fr.LoadFromFile(FDir.filePath("fr.tran")));
  EXPECT_EQ(fr.LangName(), QString::fromUtf8("Français"));
  EXPECT_EQ(fr.GetItem(0), QString::fromUtf8("Êtes-vous sûr de vouloir continuer?"));
  EXPECT_EQ(fr.GetItem(1), QString::fromUtf8("日本語 😀"));
}

// Which lines name what, and what their value is.
TEST(LanguageFileParse, KeysAndValues) {
  struct Row {
    const char* name;
    const char* line;
    int slot;  // -1: no line; -2, -3, -4: langname, langcode, langsubcode
    const char* value;
  };
  // Valid keys are decimal numbers from 1 to 2053, with an optional plus sign and leading zeros:
  // "+5" and "05" both give slot 4. 4294967297 is 2^32 + 1 and would turn into key 1 if the number
  // wrapped at 32 bits. Padding covers spaces, tabs and the control character \x01, but not the
  // non-breaking space. The look-alike header contains a long s, which Unicode case folding would
  // treat as an s. Literals are split where a following digit would otherwise join the hex escape.
  const Row rows[] = {
      {"first slot", "1=a", 0, "a"},
      {"last slot", "2053=z", 2052, "z"},
      {"zero", "0=x", -1, ""},
      {"past the last slot", "2054=x", -1, ""},
      {"negative", "-1=x", -1, ""},
      {"plus sign", "+5=x", 4, "x"},
      {"leading zero", "05=x", 4, "x"},
      {"many leading zeros", "00000000000000000000012=x", 11, "x"},
      {"lone sign", "+=x", -1, ""},
      {"letter in key", "5a=x", -1, ""},
      {"hexadecimal", "0x5=x", -1, ""},
      {"inner space", "1 2=x", -1, ""},
      {"beyond 32 bits", "4294967297=x", -1, ""},
      {"huge key", "99999999999999999999999999999999999999999999=x", -1, ""},
      {"non-ASCII digit", "\xD9\xA5=x", -1, ""},
      {"empty key", "=x", -1, ""},
      {"no equals sign", "12 x", -1, ""},
      {"padded key and value", "  7 \t=  text with spaces \x01 ", 6, "text with spaces"},
      {"later equals signs belong to the value", "3=a=b==", 2, "a=b=="},
      {"empty value", "9=", 8, ""},
      {"header any case", "LangName=Deutsch", -2, "Deutsch"},
      {"header upper case", "LANGCODE=7", -3, "7"},
      {"header mixed case", "lAnGsUbCoDe= 2 ", -4, "2"},
      {"header look-alike", "lang\xC5\xBF" "ubcode=2", -1, ""},
      {"header with prefix", "xlangname=x", -1, ""},
      {"non-breaking space is not padding", "\xC2\xA0" "1=x", -1, ""},
      {"non-breaking space in the value stays", "1=\xC2\xA0x\xC2\xA0", 0, "\xC2\xA0x\xC2\xA0"},
  };
  for (const Row& row : rows) {
    // Unusable lines are dropped without an error, so a refused line shows as an empty result.
    const auto lines = ParseLanguageFile(QString::fromUtf8(row.line));
    if (row.slot == -1) {
      EXPECT_TRUE(lines.empty()) << row.name;
      continue;
    }
    ASSERT_EQ(lines.size(), 1u) << row.name;
    const TLanguageFileKey key = row.slot >= 0  ? TLanguageFileKey::Slot
                                 : row.slot == -2 ? TLanguageFileKey::LangName
                                 : row.slot == -3 ? TLanguageFileKey::LangCode
                                                  : TLanguageFileKey::LangSubCode;
    EXPECT_EQ(lines[0].Key, key) << row.name;
    // The slot number is checked for slot lines alone; this test sets no expectation on it for
    // headers.
    if (row.slot >= 0) {
      EXPECT_EQ(lines[0].Slot, row.slot) << row.name;
    }
    EXPECT_EQ(lines[0].Value, QString::fromUtf8(row.value)) << row.name;
  }
}

TEST(LanguageFileParse, LineBreaksOfEveryKindSplitLines) {
  // CR LF is one break, and a lone CR or LF is one too. Runs of breaks give empty lines that
  // produce no entry, so the five results carry slots 0 to 4 and the letters a to e without gaps.
  const auto lines = ParseLanguageFile(u"1=a\r\n2=b\r3=c\n\n\r\r\n4=d\n\r5=e");
  ASSERT_EQ(lines.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(lines[i].Slot, i);
    EXPECT_EQ(lines[i].Value, QString(QChar(char16_t(u'a' + i))));
  }
  EXPECT_TRUE(ParseLanguageFile(u"").empty());
  EXPECT_TRUE(ParseLanguageFile(u"\r\n\r\n").empty());
}

TEST_F(LanguageFile, ReadingAppliesLinesOverWhatIsHeldAndTheLastLineWins) {
  // "+5" and "05" are the same key, so slot 4 ends with the later text, just as the second line
  // for key 7 wins in slot 6. The headers stand out of their usual order, and the text after the
  // first equals sign belongs to the value, including later equals signs.
  const QString path = Write(
      "langcode=abc\r\n"
      "7=first\r\n"
      "7=second\r\n"
      "+5=five\r\n"
      "05=five again\r\n"
      "2053=last\r\n"
      "2054=ignored\r\n"
      "LANGSUBCODE=-2\r\n"
      "langname=  Name = with equals  \r\n"
      "junk line\r\n");
  auto t = Marked();
  ASSERT_TRUE(t->LoadFromFile(path));
  EXPECT_EQ(t->LangName(), "Name = with equals");
  EXPECT_EQ(t->LangCode(), 0) << "a code that is not a number reads as 0";
  EXPECT_EQ(t->LangSubCode(), -2);
  // The file format has no id, so loading leaves the one already set.
  EXPECT_EQ(t->LangID(), 3);
  EXPECT_EQ(t->GetItem(6), "second");
  EXPECT_EQ(t->GetItem(4), "five again");
  EXPECT_EQ(t->GetItem(2052), "last");
  // No line names key 1 or key 2043. Loading does not clear the slots first, so their old texts
  // remain.
  EXPECT_EQ(t->GetItem(0), "old");
  EXPECT_EQ(t->GetItem(2042), "old");
}

TEST_F(LanguageFile, TextsWithPaddingOrLineBreaksComeBackTrimmedAndCut) {
  TTranslations t;
  t.SetLangName(" padded ");
  t.SetItem(0, "  spaces  ");
  // The break inside this text ends its line in the file, and the rest is read as a line for key
  // 12. That puts "injected" into slot 11 until the slot's own empty line, written further down,
  // replaces it.
  t.SetItem(1, "line one\r\n12=injected");
  const QString path = FDir.filePath("odd.tran");
  ASSERT_TRUE(t.SaveToFile(path));
  TTranslations read;
  ASSERT_TRUE(read.LoadFromFile(path));
  EXPECT_EQ(read.LangName(), "padded");
  EXPECT_EQ(read.GetItem(0), "spaces");
  EXPECT_EQ(read.GetItem(1), "line one");
  EXPECT_TRUE(read.GetItem(11).isEmpty()) << "slot 12's own line comes later and wins";
}

// Files that are not language files: false, and the translation is untouched.
TEST_F(LanguageFile, UnreadableFilesChangeNothing) {
  QFile big(FDir.filePath("big.tran"));
  ASSERT_TRUE(big.open(QIODevice::WriteOnly));
  // One byte over the limit; resize extends the file, so no content has to be written for it.
  ASSERT_TRUE(big.resize(kMaxLanguageFileSize + 1));
  big.close();
  // The target comes first and is never created, so the link leads nowhere.
  ASSERT_TRUE(QFile::link(FDir.filePath("gone.tran"), FDir.filePath("dangling.tran")));
  // Arrays with zero bytes get an explicit length, since a plain literal would end at the first
  // zero: 23 bytes for the garbage, 8 for the UTF-16 text. "/dev/zero" never reaches an end, so
  // reading it until end of file would not return. Several rows begin with a good line such as
  // "1=ok", and still nothing may be applied: the whole content has to be found valid before the
  // first line takes effect.
  const struct {
    const char* name;
    QString path;
  } rows[] = {
      {"missing file", FDir.filePath("missing.tran")},
      {"empty name", QString()},
      {"folder", FDir.path()},
      {"dangling link", FDir.filePath("dangling.tran")},
      {"device", "/dev/zero"},
      {"larger than a language file", big.fileName()},
      {"binary garbage", Write(QByteArray("1=x\r\n\x89PNG\r\n\x1A\n\0\0\0\rIHDR\xFF\xFE", 23), "garbage.tran")},
      {"cut inside a character", Write("1=ok\r\n2=caf\xC3", "cut.tran")},
      {"overlong encoding", Write("1=\xC0\xBD", "overlong.tran")},
      {"surrogate encoded", Write("1=\xED\xA0\x80", "surrogate.tran")},
      {"UTF-16 with its mark", Write(QByteArray("\xFF\xFE" "1\0=\0x\0", 8), "utf16.tran")},
      {"Latin-1", Write("langname=Fran\xE7" "ais\r\n", "latin1.tran")},
  };
  for (const auto& row : rows) {
    // A new object for each row keeps a change made by one file from showing up under the next.
    auto t = Marked();
    EXPECT_FALSE(t->LoadFromFile(row.path)) << row.name;
    EXPECT_EQ(t->LangName(), "before") << row.name;
    EXPECT_EQ(t->LangCode(), 77) << row.name;
    EXPECT_EQ(t->GetItem(0), "old") << row.name;
  }
}

TEST_F(LanguageFile, FilesThatAreReadableButOdd) {
  // True means that the file was readable, not that it held a text: the first two rows succeed and
  // change nothing. One leading mark is removed; a second one stays as a character in front of the
  // 1, which then is no number. The last row has a key of 1,048,576 digits, which has to be
  // dropped without upsetting the line before it.
  const struct {
    const char* name;
    QByteArray bytes;
    const char* slot0;  // after reading
  } rows[] = {
      {"empty file", "", "old"},
      {"only a byte-order mark", "\xEF\xBB\xBF", "old"},
      {"without byte-order mark", "1=plain", "plain"},
      {"cut in the middle of a line", "\xEF\xBB\xBF" "1=whole\r\n2=ha", "whole"},
      {"second mark belongs to the key", "\xEF\xBB\xBF\xEF\xBB\xBF" "1=x", "old"},
      {"huge key", "1=y\r\n" + QByteArray(1 << 20, '7') + "=x\r\n", "y"},
  };
  for (const auto& row : rows) {
    auto t = Marked();
    EXPECT_TRUE(t->LoadFromFile(Write(row.bytes))) << row.name;
    EXPECT_EQ(t->GetItem(0), QString::fromUtf8(row.slot0)) << row.name;
  }
  auto withNul = Marked();
  // The length of 5 carries the zero byte into the file. It is an ordinary character of the value
  // here and does not end the text.
  ASSERT_TRUE(withNul->LoadFromFile(Write(QByteArray("1=a\0b", 5))));
  EXPECT_EQ(withNul->GetItem(0), QString::fromUtf8("a\0b", 3));
}

// Our validity rule for UTF-8 against Python's strict codec.
TEST_F(LanguageFile, Utf8ValidityAgreesWithPython) {
  // The samples sit on the borders of the encoding. F4 8F BF BF is U+10FFFF, the last code point,
  // and F4 90 80 80 is one past it. C0 80 and E0 80 AF are longer than their characters need, ED
  // BF BF is a surrogate, and EF BF BE is a noncharacter that is still valid UTF-8.
  const QByteArray samples[] = {
      "plain",          "caf\xC3\xA9",     "\xE2\x82\xAC",        "\xF0\x9F\x98\x80", "\xEF\xBF\xBE",
      "\xF4\x8F\xBF\xBF", "\xF4\x90\x80\x80", "\xC0\x80",          "\xE0\x80\xAF",    "\xED\xBF\xBF",
      "\xC3",           "\x80",            "\xF8\x88\x80\x80\x80", "\xFE",            "\xE2\x28\xA1",
  };
  for (const QByteArray& sample : samples) {
    // The bytes travel as hex because invalid UTF-8 would not survive as a text argument. Exit
    // code 3 marks a decoding error; any other Python failure ends with a different code and trips
    // the assertion below instead of passing for a rejection.
    const int python = RunPython("import sys\ntry:\n bytes.fromhex(sys.argv[1]).decode('utf-8')\n"
                                 "except UnicodeDecodeError:\n sys.exit(3)\n",
                                 {QString::fromLatin1(sample.toHex())});
    ASSERT_TRUE(python == 0 || python == 3) << sample.toHex().toStdString();
    const bool pythonAccepts = python == 0;
    auto t = Marked();
    // The "1=" in front makes the sample a value and keeps its first bytes away from the start of
    // the file, where a byte-order mark would be looked for.
    EXPECT_EQ(t->LoadFromFile(Write("1=" + sample)), pythonAccepts) << sample.toHex().toStdString();
  }
}
