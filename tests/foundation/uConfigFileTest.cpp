/*
 * Tests TConfigFile, an ordered list of name=value entries kept as text lines, by way of real
 * files in a temporary folder. Some tests write raw bytes and look at what the typed readers make
 * of them; others write entries, save them and compare the file byte for byte. Round trips load
 * into a fresh object, so a value can only have come from the file. The rest covers the file
 * handling: replacing by rename, permissions, leftover copies, and which unsuccessful loads count
 * as damage.
 */
#include "foundation/uConfigFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "foundation/uDateTime.h"

namespace {

// GoogleTest builds a new fixture for each test, so each has its own folder, which QTemporaryDir
// deletes with its contents when the fixture goes.
class ConfigFileTest : public testing::Test {
 protected:
  // A fatal failure here keeps the test body from running without a folder.
  void SetUp() override { ASSERT_TRUE(FDir.isValid()); }

  QString Path(const char* aName = "settings.cfg") const { return FDir.filePath(QLatin1String(aName)); }

  // The file is closed on return, so its bytes are in place before the next step reads them.
  bool Write(const QByteArray& aBytes, const char* aName = "settings.cfg") const {
    QFile File(Path(aName));
    return File.open(QIODevice::WriteOnly | QIODevice::Truncate) && File.write(aBytes) == aBytes.size();
  }

  // The marker text keeps a file that cannot be opened apart from an empty one.
  QByteArray Read(const char* aName = "settings.cfg") const {
    QFile File(Path(aName));
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray("<missing>");
  }

  // A file of the given lines, loaded.
  TConfigFile Loaded(const QByteArray& aBytes) const {
    // Fit only for content with at least one name=value pair, since LoadFromFile returns false for
    // a file without any.
    TConfigFile Config;
    EXPECT_TRUE(Write(aBytes));
    EXPECT_TRUE(Config.LoadFromFile(Path()));
    return Config;
  }

  QTemporaryDir FDir;
};

TEST_F(ConfigFileTest, LinesAreTrimmedAndSplitAtTheFirstEqualsSign) {
  // The input mixes all three line ends: CR LF, LF and a lone CR after the orphan value. Trimming
  // takes off tabs and the control byte 0x01 as well as spaces, but not the no-break space (C2
  // A0).
  const TConfigFile Config = Loaded(
      "  Name  =  value = more  \r\n"
      "a line without the sign\n"
      "\n"
      "=orphan value\r"
      "\tTabbed\x01=\t x \t\r\n"
      "Empty=\n"
      "Spaced Name=\xC2\xA0kept\xC2\xA0\n");
  EXPECT_EQ(Config.ReadString(QStringLiteral("name"), QStringLiteral("d")), QStringLiteral("value = more"));
  EXPECT_EQ(Config.ReadString(QStringLiteral("TABBED"), QStringLiteral("d")), QStringLiteral("x"));
  // An empty value reads as the default, so ReadString does not tell it from a missing name.
  EXPECT_EQ(Config.ReadString(QStringLiteral("Empty"), QStringLiteral("d")), QStringLiteral("d"));
  EXPECT_EQ(Config.ReadString(QString(), QStringLiteral("d")), QStringLiteral("d"));  // the orphan is never found
  EXPECT_EQ(Config.ReadString(QStringLiteral("Spaced Name"), QStringLiteral("d")), QStringLiteral("\u00a0kept\u00a0"));
  EXPECT_EQ(Config.ReadString(QStringLiteral("a line without the sign"), QStringLiteral("d")), QStringLiteral("d"));
  // ASCII letters only are folded: the name does not match a look-alike.
  EXPECT_EQ(Config.ReadString(QStringLiteral("N\u0391me"), QStringLiteral("d")), QStringLiteral("d"));
}

TEST_F(ConfigFileTest, TypedReadersTakeOnlyTheirForms) {
  // The value of i11 is the Arabic-Indic digit three, which a Unicode-aware digit test would let
  // through. The integers i5 to i8 sit on both sides of the 32-bit limits and must be refused
  // beyond them, not wrapped.
  const TConfigFile Config = Loaded(
      "b1=True\nb2=TRUE\nb3=false\nb4=1\nb5=yes\nb6=\n"
      "i1=+5\ni2=-5\ni3=5a\ni4=-\ni5=2147483647\ni6=2147483648\ni7=-2147483648\ni8=-2147483649\n"
      "i9=99999999999999999999\ni10=+\ni11=\xD9\xA3\ni12=007\n"
      "d1=020107E900000000\nd2=0000000000000000\nd3=12\nd4=xyz\nd5=020107e900000000\nd6=020107E9000000 00\n");
  // Here -1 means that the value is not a boolean and the caller's default comes back. Each name
  // is read with both defaults, so a fixed answer cannot pass by luck.
  const std::pair<const char*, int> Bools[] = {{"b1", 1}, {"b2", 1}, {"b3", 0}, {"b4", -1},
                                               {"b5", -1}, {"b6", -1}, {"none", -1}};
  for (const auto& [Name, Expected] : Bools) {
    SCOPED_TRACE(Name);
    EXPECT_EQ(Config.ReadBool(QLatin1String(Name), true), Expected == -1 ? true : Expected == 1);
    EXPECT_EQ(Config.ReadBool(QLatin1String(Name), false), Expected == -1 ? false : Expected == 1);
  }
  // Differs from every number in the file, so a returned default cannot be mistaken for a parsed
  // value.
  constexpr qint32 kDefault = 4242;
  const std::pair<const char*, qint32> Ints[] = {
      {"i1", 5},        {"i2", -5},          {"i3", kDefault},           {"i4", kDefault}, {"i5", 2147483647},
      {"i6", kDefault}, {"i7", -2147483647 - 1}, {"i8", kDefault},       {"i9", kDefault}, {"i10", kDefault},
      {"i11", kDefault}, {"i12", 7},         {"none", kDefault}};
  for (const auto& [Name, Expected] : Ints) EXPECT_EQ(Config.ReadInteger(QLatin1String(Name), kDefault), Expected) << Name;

  double Day = 0;
  ASSERT_TRUE(TryEncodeDateTime({2025, 1, 2, 0, 0, 0, 0}, Day));
  // Dates are hexadecimal fields: 02 is the day, 01 the month, 07E9 the year 2025, then hour,
  // minute, second and milliseconds. Either letter case is read. A value that is too short but all
  // hex digits (d3) gives 0, while a character that is no hex digit (d4, and the space in d6)
  // gives the default.
  const std::pair<const char*, double> Dates[] = {{"d1", Day}, {"d2", 0},  {"d3", 0},   {"d4", -7},
                                                  {"d5", Day}, {"d6", -7}, {"none", -7}};
  for (const auto& [Name, Expected] : Dates) EXPECT_EQ(Config.ReadDateTime(QLatin1String(Name), -7), Expected) << Name;
}

TEST_F(ConfigFileTest, ValuesWrittenAreReadBackIdentically) {
  double Christmas = 0;
  double Odd = 0;
  ASSERT_TRUE(TryEncodeDateTime({2023, 12, 25, 13, 45, 30, 0}, Christmas));
  ASSERT_TRUE(TryEncodeDateTime({2025, 1, 2, 0, 0, 0, 300}, Odd));
  // Holds real line breaks beside a literal backslash followed by n, and ends in a backslash. The
  // two come back distinct only if backslashes are escaped as well as line breaks.
  const QString MultiLine = QStringLiteral("first line\r\nsecond \\n line\nthird\\");
  {
    TConfigFile Config;
    Config.WriteString(QStringLiteral("VisualStyleName"), QStringLiteral("Glow \u00e9\u4e2d = yes"));
    Config.WriteString(QStringLiteral("Signature"), MultiLine);
    Config.WriteString(QStringLiteral("DownloadFolder"), QStringLiteral("\\\\server\\share"));
    Config.WriteBool(QStringLiteral("CEFEnableGPU"), false);
    Config.WriteBool(QStringLiteral("CEFDarkMode"), true);
    Config.WriteInteger(QStringLiteral("WV2ProxyPort"), -8080);
    Config.WriteDateTime(QStringLiteral("CEFLastDeleteCache"), Christmas);
    Config.WriteDateTime(QStringLiteral("Odd"), Odd);
    Config.WriteDateTime(QStringLiteral("Never"), 0);
    // Must leave no line in the file compared below.
    Config.WriteString(QString(), QStringLiteral("an entry without a name is not written"));
    ASSERT_TRUE(Config.SaveToFile(Path()));
  }
  // The exact form on disk: a UTF-8 mark, CR LF line ends and entries in the order written.
  // Christmas reads 19 0C 07E7 0D 2D 1E 00, which is 25, 12, 2023, 13:45:30 and 0 ms. Milliseconds
  // take at least two digits and more when needed: 300 is 12C, which makes that value 17 digits
  // long instead of 16.
  EXPECT_EQ(Read(),
            QByteArray("\xEF\xBB\xBF"
                       "VisualStyleName=Glow \xC3\xA9\xE4\xB8\xAD = yes\r\n"
                       "Signature=first line\\r\\nsecond \\\\n line\\nthird\\\\\r\n"
                       "DownloadFolder=\\\\\\\\server\\\\share\r\n"
                       "CEFEnableGPU=False\r\n"
                       "CEFDarkMode=True\r\n"
                       "WV2ProxyPort=-8080\r\n"
                       "CEFLastDeleteCache=190C07E70D2D1E00\r\n"
                       "Odd=020107E900000012C\r\n"
                       "Never=0000000000000000\r\n"));
  TConfigFile Config;
  ASSERT_TRUE(Config.LoadFromFile(Path()));
  EXPECT_EQ(Config.ReadString(QStringLiteral("VisualStyleName"), {}), QStringLiteral("Glow \u00e9\u4e2d = yes"));
  EXPECT_EQ(Config.ReadString(QStringLiteral("Signature"), {}), MultiLine);
  EXPECT_EQ(Config.ReadString(QStringLiteral("DownloadFolder"), {}), QStringLiteral("\\\\server\\share"));
  // The defaults passed from here on differ from the values expected, so a lost entry shows up.
  EXPECT_FALSE(Config.ReadBool(QStringLiteral("CEFEnableGPU"), true));
  EXPECT_TRUE(Config.ReadBool(QStringLiteral("CEFDarkMode"), false));
  EXPECT_EQ(Config.ReadInteger(QStringLiteral("WV2ProxyPort"), 0), -8080);
  EXPECT_EQ(Config.ReadDateTime(QStringLiteral("CEFLastDeleteCache"), -1), Christmas);
  EXPECT_EQ(Config.ReadDateTime(QStringLiteral("Odd"), -1), Odd);  // 300 ms, not the 18 of two digits
  EXPECT_EQ(Config.ReadDateTime(QStringLiteral("Never"), -1), 0);
}

TEST_F(ConfigFileTest, BackslashesThatAreNoEscapeStayAsWritten) {
  // The file holds single backslashes, as in a path typed by hand. Before U, x, t or the end of
  // the line a backslash is an ordinary character.
  const TConfigFile Config = Loaded("Path=C:\\Users\\x\\\nTab=a\\tb\n");
  EXPECT_EQ(Config.ReadString(QStringLiteral("Path"), {}), QStringLiteral("C:\\Users\\x\\"));
  EXPECT_EQ(Config.ReadString(QStringLiteral("Tab"), {}), QStringLiteral("a\\tb"));
}

TEST_F(ConfigFileTest, RepeatedNamesAreAllWrittenAndTheFirstIsRead) {
  TConfigFile Config;
  Config.WriteInteger(QStringLiteral("Count"), 1);
  // Writing appends without looking for an entry of the same name, even one differing only in
  // case. The 2 is saved, but a lookup by name stops at the 1.
  Config.WriteInteger(QStringLiteral("COUNT"), 2);
  EXPECT_EQ(Config.ReadInteger(QStringLiteral("count"), 0), 1);
  ASSERT_TRUE(Config.SaveToFile(Path()));
  EXPECT_EQ(Read(), QByteArray("\xEF\xBB\xBF" "Count=1\r\nCOUNT=2\r\n"));
  TConfigFile Again;
  ASSERT_TRUE(Again.LoadFromFile(Path()));
  EXPECT_EQ(Again.ReadInteger(QStringLiteral("Count"), 0), 1);
}

TEST_F(ConfigFileTest, NothingToWriteWritesNoFile) {
  TConfigFile Empty;
  // With no entry to write, saving reports failure instead of leaving a file that holds only the
  // mark.
  EXPECT_FALSE(Empty.SaveToFile(Path()));
  TConfigFile Nameless;
  Nameless.WriteString(QString(), QStringLiteral("x"));
  EXPECT_FALSE(Nameless.SaveToFile(Path()));
  EXPECT_FALSE(QFile::exists(Path()));
  TConfigFile Config;
  Config.WriteBool(QStringLiteral("A"), true);
  // The folder must exist already; saving does not create it.
  EXPECT_FALSE(Config.SaveToFile(FDir.filePath(QStringLiteral("missing/settings.cfg"))));
}

TEST_F(ConfigFileTest, SavingReplacesTheFileWhole) {
  ASSERT_TRUE(Write("Old=1\r\n"));
  // Gives the old file wider permissions than a saved one gets, to show that they are not carried
  // over.
  ASSERT_EQ(::chmod(QFile::encodeName(Path()).constData(), 0644), 0);
  // The inode numbers tell a replacement from a rewrite: the old file still occupies its number
  // while the new one is being written, so a rename must bring a different one.
  struct stat Before {};
  ASSERT_EQ(::stat(QFile::encodeName(Path()).constData(), &Before), 0);
  TConfigFile Config;
  Config.WriteBool(QStringLiteral("New"), true);
  ASSERT_TRUE(Config.SaveToFile(Path()));
  struct stat After {};
  ASSERT_EQ(::stat(QFile::encodeName(Path()).constData(), &After), 0);
  // A new file renamed into place, not the old one rewritten in place.
  EXPECT_NE(Before.st_ino, After.st_ino);
  EXPECT_EQ(After.st_mode & 07777, 0600u) << "the user's alone, whatever the old file allowed";
  EXPECT_EQ(Read(), QByteArray("\xEF\xBB\xBF" "New=True\r\n"));
  // Hidden files are listed too, so a working copy left behind by the save would be noticed.
  EXPECT_EQ(QDir(FDir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("settings.cfg")});

  // The same permissions apply where there was no file to replace.
  ASSERT_TRUE(Config.SaveToFile(Path("new.cfg")));
  struct stat New {};
  ASSERT_EQ(::stat(QFile::encodeName(Path("new.cfg")).constData(), &New), 0);
  EXPECT_EQ(New.st_mode & 07777, 0600u);
}

TEST_F(ConfigFileTest, LoadingKeepsOrDropsEntriesAsTheFileSays) {
  // One object goes through all the loads, so LoadFoundDamaged has to describe the latest load and
  // not an earlier one.
  TConfigFile Config;
  Config.WriteInteger(QStringLiteral("Kept"), 1);
  EXPECT_FALSE(Config.LoadFromFile(Path("missing.cfg")));
  EXPECT_FALSE(Config.LoadFoundDamaged());
  EXPECT_EQ(Config.ReadInteger(QStringLiteral("Kept"), 0), 1);  // a missing file changes nothing

  // Unlike a missing file, one that exists but is empty drops the entries held so far.
  ASSERT_TRUE(Write(QByteArray(), "empty.cfg"));
  EXPECT_FALSE(Config.LoadFromFile(Path("empty.cfg")));
  EXPECT_FALSE(Config.LoadFoundDamaged()) << "an empty file is how a portable copy starts";
  EXPECT_EQ(Config.ReadInteger(QStringLiteral("Kept"), 0), 0);

  // Put back because the previous load removed it; the check after the next load would otherwise
  // prove nothing.
  Config.WriteInteger(QStringLiteral("Kept"), 1);
  ASSERT_TRUE(Write("no pairs here\r\n\r\n", "nopairs.cfg"));
  EXPECT_FALSE(Config.LoadFromFile(Path("nopairs.cfg")));
  EXPECT_EQ(Config.ReadInteger(QStringLiteral("Kept"), 0), 0);
  EXPECT_TRUE(Config.LoadFoundDamaged());

  ASSERT_TRUE(Write(QByteArray(64, '\0'), "zeros.cfg"));
  EXPECT_FALSE(Config.LoadFromFile(Path("zeros.cfg")));
  EXPECT_TRUE(Config.LoadFoundDamaged()) << "zeros are what a crash leaves, not an emptied file";

  ASSERT_TRUE(Write("\xEF\xBB\xBF \r\n\t\r\n", "blank.cfg"));
  EXPECT_FALSE(Config.LoadFromFile(Path("blank.cfg")));
  EXPECT_FALSE(Config.LoadFoundDamaged()) << "nothing but a mark and blanks";

  EXPECT_FALSE(Config.LoadFromFile(FDir.path()));  // a folder cannot be read as a file
  EXPECT_TRUE(Config.LoadFoundDamaged());
  // Opening a pipe for reading normally blocks until a writer appears, and none ever does here, so
  // a plain open would hang the test.
  ASSERT_EQ(::mkfifo(QFile::encodeName(Path("pipe.cfg")).constData(), 0600), 0);
  EXPECT_FALSE(Config.LoadFromFile(Path("pipe.cfg")));  // and a pipe is not waited on
  EXPECT_TRUE(Config.LoadFoundDamaged());
  QFile Huge(Path("huge.cfg"));  // sparse: costs no disk
  // The file starts with a valid pair and is then stretched to 17 MiB, so without a limit on size
  // it would yield an entry.
  ASSERT_TRUE(Huge.open(QIODevice::WriteOnly) && Huge.write("A=1\r\n") == 5 && Huge.resize(17 * 1024 * 1024));
  Huge.close();
  EXPECT_FALSE(Config.LoadFromFile(Path("huge.cfg")));
  EXPECT_TRUE(Config.LoadFoundDamaged());
  // A good load must clear the flag left by the refused one.
  ASSERT_TRUE(Write("A=1\r\n"));
  EXPECT_TRUE(Config.LoadFromFile(Path()));
  EXPECT_FALSE(Config.LoadFoundDamaged());
}

TEST_F(ConfigFileTest, ByteOrderMarksAndLegacyBytesDecode) {
  // Rows with zero bytes state their length, because a QByteArray built from a bare literal ends
  // at the first zero. The UTF-16 rows are 24 bytes: the mark and eleven two-byte units. A lone E9
  // before CR is not valid UTF-8, which is what sends those rows to Windows-1252; the zero byte in
  // the last row must neither pass for UTF-16 nor end the text.
  const std::pair<const char*, QByteArray> Rows[] = {
      {"UTF-8 with a mark", QByteArray("\xEF\xBB\xBFName=caf\xC3\xA9\r\n")},
      {"UTF-8 without a mark", QByteArray("Name=caf\xC3\xA9\r\n")},
      {"Windows-1252", QByteArray("Name=caf\xE9\r\n")},
      {"UTF-16 little-endian", QByteArray("\xFF\xFEN\0a\0m\0e\0=\0c\0a\0f\0\xE9\0\r\0\n\0", 24)},
      {"UTF-16 big-endian", QByteArray("\xFE\xFF\0N\0a\0m\0e\0=\0c\0a\0f\0\xE9\0\r\0\n", 24)},
      {"Windows-1252 with a stray zero byte", QByteArray("Name=caf\xE9\r\n\0\r\nLast=kept\r\n", 25)},
  };
  for (const auto& [Name, Bytes] : Rows) {
    SCOPED_TRACE(Name);
    const TConfigFile Config = Loaded(Bytes);
    EXPECT_EQ(Config.ReadString(QStringLiteral("Name"), {}), QStringLiteral("caf\u00e9"));
    if (Bytes.contains("Last")) {
      EXPECT_EQ(Config.ReadString(QStringLiteral("Last"), {}), QStringLiteral("kept")) << "read past the zero";
    }
  }
}

// Only the file's own byte-order mark is taken off: a name that begins with U+FEFF
// keeps it through a save and a load.
TEST_F(ConfigFileTest, ANameStartingWithAByteOrderMarkKeepsIt) {
  // The saved file thus begins with two marks, the file's and the name's, and loading may strip
  // only the first.
  const QString Name = QStringLiteral("\uFEFFName");
  {
    TConfigFile Config;
    Config.WriteString(Name, QStringLiteral("v"));
    ASSERT_TRUE(Config.SaveToFile(Path()));
  }
  TConfigFile Config;
  ASSERT_TRUE(Config.LoadFromFile(Path()));
  EXPECT_EQ(Config.ReadString(Name, {}), QStringLiteral("v"));
  EXPECT_EQ(Config.ReadString(QStringLiteral("Name"), QStringLiteral("absent")), QStringLiteral("absent"));
  // The same in UTF-16: the first FF FE is the file's mark, the second belongs to the name.
  const TConfigFile Wide = Loaded(QByteArray("\xFF\xFE\xFF\xFEN\0=\0w\0", 10));
  EXPECT_EQ(Wide.ReadString(QStringLiteral("\uFEFFN"), {}), QStringLiteral("w"));
}

// A save killed part way leaves its copy; the next load removes it once it is old
// enough that no other save can still be writing it.
TEST_F(ConfigFileTest, ALoadRemovesAStaleSaveCopy) {
  ASSERT_TRUE(Write("Kept=1\r\n"));
  // The name a save uses for its working copy: the target's name with .saving added.
  ASSERT_TRUE(Write("Half=", "settings.cfg.saving"));
  TConfigFile Config;
  ASSERT_TRUE(Config.LoadFromFile(Path()));
  EXPECT_TRUE(QFile::exists(Path("settings.cfg.saving"))) << "a young copy may be a save under way";
  QFile Copy(Path("settings.cfg.saving"));
  ASSERT_TRUE(Copy.open(QIODevice::ReadWrite));
  // Setting the time needs an open file, hence the ReadWrite open. An hour is old enough to count
  // as abandoned.
  ASSERT_TRUE(Copy.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
  Copy.close();
  // The removal is a side effect of loading; the settings still come from the real file, not from
  // the half-written copy.
  ASSERT_TRUE(Config.LoadFromFile(Path()));
  EXPECT_FALSE(QFile::exists(Path("settings.cfg.saving")));
  EXPECT_EQ(Config.ReadString(QStringLiteral("Kept"), {}), QStringLiteral("1"));
}

}  // namespace
