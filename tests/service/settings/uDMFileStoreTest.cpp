// The settings file of portable mode: the golden file of the defaults, the
// parsing of hand-edited lines, and what a rewrite keeps.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "foundation/uDamagedFiles.h"
#include "foundation/uDateTime.h"
#include "foundation/uStartUpFlags.h"
#include "foundation/uStartUpSettings.h"
#include "foundation/uStoredPasswords.h"
#include "service/settings/TestDMSettings.h"
#include "support/TextDump.h"

namespace {

// A file that is missing or cannot be opened gives the same empty result as an empty file, so
// tests that care about the difference check for existence themselves.
QByteArray ReadAll(const QString& aFileName) {
  QFile File(aFileName);
  return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

// ASSERT_TRUE needs a void function and leaves only this one: when the open fails, the test is
// marked failed but the caller carries on.
void WriteAll(const QString& aFileName, const QByteArray& aBytes) {
  QFile File(aFileName);
  ASSERT_TRUE(File.open(QIODevice::WriteOnly | QIODevice::Truncate));
  File.write(aBytes);
}

class DMFileStore : public testing::Test {
 protected:
  // Runs before each test body and selects portable mode with a writable program folder, so that
  // loads and saves go to the settings file. A test that needs a read-only folder calls
  // SetPortable again.
  void SetUp() override { Env.SetPortable(true); }

  // Settings loaded from a file of these lines.
  std::unique_ptr<TTestDMSettings> LoadLines(const QByteArray& aLines) {
    // The file has to be in place before the load. A new settings object each time means that a
    // setting the lines do not mention, or whose value is refused, shows its default and nothing
    // left from an earlier load.
    WriteAll(Env.SettingsFile(), aLines);
    auto Settings = std::make_unique<TTestDMSettings>();
    Settings->LoadConfiguration();
    return Settings;
  }

  // GoogleTest builds a new fixture for each test, so each one starts with an empty temporary
  // folder and no settings file.
  TSettingsEnvironment Env;
};

TEST_F(DMFileStore, DefaultsMatchTheGoldenFileAndReloadIdentically) {
  TTestDMSettings Settings;
  Settings.LoadConfiguration();  // no file yet: the defaults stay, marked modified
  ASSERT_TRUE(Settings.ConfigModified());
  Settings.SaveConfiguration();
  // The bytes are compared as written, so a change of order, spelling or line ending in the file
  // fails here even if the values still load.
  const QByteArray Written = ReadAll(Env.SettingsFile());
  EXPECT_TRUE(MatchesExpectedFile(Written, QStringLiteral(QUILL_TEST_DATA_DIR "/service/settings/data/settings-defaults.cfg")));

  TTestDMSettings Reloaded;
  Reloaded.LoadConfiguration();
  // Walking the catalogue covers a newly added row without a change to this test.
  for (const TSettingRow& Row : SettingsCatalogue())
    EXPECT_EQ(Reloaded.Value(Row.Name), Settings.Value(Row.Name)) << Row.Name.toStdString();
  EXPECT_FALSE(Reloaded.ConfigModified());
}

TEST_F(DMFileStore, HandEditedLines) {
  double March5 = 0;
  ASSERT_TRUE(TryEncodeDateTime(TDateTimeParts{2024, 3, 5, 14, 7, 9, 45}, March5));
  // Never loaded, so it holds the defaults of the constructor to compare with.
  const TTestDMSettings Defaults;
  struct TRow {
    const char* Name;
    QByteArray Lines;
    const char* Setting;
    // Must hold the row's own type: variants with different alternatives never compare equal,
    // which is why dates expect 0.0 and ports 0.
    TSettingValue Expected;
  };
  for (const TRow& Row : {
           // A number that does not parse as a whole is dropped, not cut short: 7.5, 0x10 and an
           // empty text all leave the default of 5. In the compact date the hexadecimal fields are
           // day 05, month 03, year 07E8 (2024), then 0E, 07, 09 and 2D for 14:07:09.045.
           // Out-of-range values follow their row's rule: port 70000 is refused and stays 0, while
           // a list width of 12 is raised to 50.
           TRow{"lower-case name, blanks", "  connectionsperhost =  7 \r\n", "ConnectionsPerHost", 7},
           TRow{"fraction", "ConnectionsPerHost=7.5\r\n", "ConnectionsPerHost", 5},
           TRow{"hexadecimal", "ConnectionsPerHost=0x10\r\n", "ConnectionsPerHost", 5},
           TRow{"empty number", "ConnectionsPerHost=\r\nTabWidth=1\r\n", "ConnectionsPerHost", 5},
           TRow{"plus sign", "ConnectionsPerHost=+12\r\n", "ConnectionsPerHost", 12},
           TRow{"TRUE", "AskForDownloadDir=TRUE\r\n", "AskForDownloadDir", true},
           TRow{"1 is no Boolean", "AskForDownloadDir=1\r\n", "AskForDownloadDir", false},
           TRow{"empty home page", "HomePage=\r\n", "HomePage", Defaults.Value(QStringLiteral("HomePage"))},
           TRow{"compact date", "LastVersionCheck=050307E80E07092D\r\n", "LastVersionCheck", March5},
           TRow{"zero date", "LastVersionCheck=0\r\n", "LastVersionCheck", 0.0},
           TRow{"ISO date", "LastVersionCheck=2024-03-05\r\n", "LastVersionCheck", 0.0},
           TRow{"engine 1 is 2", "DefaultWebBrowserEngine=1\r\n", "DefaultWebBrowserEngine", 2},
           TRow{"first duplicate wins", "TabWidth=100\r\nTabWidth=200\r\n", "TabWidth", 100},
           TRow{"rejected port", "Proxy_Port=70000\r\n", "Proxy_Port", 0},
           TRow{"rejected type", "Proxy_Type=-1\r\n", "Proxy_Type", 0},
           TRow{"list floor", "NNTPEnumeratorWidth=12\r\n", "NNTPEnumeratorWidth", 50},
           TRow{"corners", "RoundedCorners=9\r\n", "RoundedCorners", 0},
           TRow{"gesture", "GestureActions34=12\r\n", "GestureActions34", 12},
       }) {
    SCOPED_TRACE(Row.Name);
    const auto Settings = LoadLines(Row.Lines);
    const TSettingValue Actual = Settings->Value(QString::fromLatin1(Row.Setting));
    EXPECT_EQ(Actual, Row.Expected) << ValueText(Actual).toStdString();
    // A file with values, rejected or not, needs no rewrite.
    EXPECT_FALSE(Settings->ConfigModified());
  }
}

TEST_F(DMFileStore, LongMillisecondsKeepTheirValue) {
  double Date = 0;
  // 999 milliseconds do not fit into two hexadecimal digits, which end at 255, unlike the 45 of
  // the compact date above.
  ASSERT_TRUE(TryEncodeDateTime(TDateTimeParts{2025, 12, 31, 23, 59, 58, 999}, Date));
  {
    TTestDMSettings Saved;
    Saved.Put(QStringLiteral("LastTLDCheck"), Date);
    // A save with nothing marked modified writes nothing, so the flag is set by hand after the
    // direct Put.
    Saved.SetModified(true);
    Saved.SaveConfiguration();
  }
  TTestDMSettings Loaded;
  Loaded.LoadConfiguration();
  // Compared without a tolerance: the date must come back as the same double.
  EXPECT_EQ(Loaded.LastTLDCheck(), Date);
}

TEST_F(DMFileStore, ValuesOfSeveralLinesComeBackWhole) {
  // The file holds one setting per line, so the line break inside this value must be stored in a
  // form that does not end the line; otherwise the second bridge would be lost.
  const QString Bridges = QStringLiteral("obfs4 192.0.2.1:443 cert=a\nobfs4 192.0.2.2:443 cert=b");
  {
    TTestDMSettings Saved;
    Saved.SetTORBridges(Bridges);
    Saved.SetTORAllowedPorts(QStringLiteral("80,443"));
    // No SetModified here: the test also relies on the setters marking the settings as modified.
    Saved.SaveConfiguration();
  }
  TTestDMSettings Loaded;
  Loaded.LoadConfiguration();
  EXPECT_EQ(Loaded.TORBridges(), Bridges);
  EXPECT_EQ(Loaded.TORAllowedPorts(), QStringLiteral("80,443"));
}

TEST_F(DMFileStore, RewriteKeepsThePassPhrase) {
  // The pass phrase stands in the same file but is read through the start-up settings, so a save
  // that wrote only the catalogue rows would drop it.
  WriteAll(Env.SettingsFile(), "PortablePassPhrase=correct horse battery\r\nTabWidth=222\r\n");
  TTestDMSettings Settings;
  Settings.LoadConfiguration();
  EXPECT_EQ(Settings.TabWidth(), 222);
  Settings.SetTORProxyPassword(QStringLiteral("tor-word"));
  Settings.SaveConfiguration();
  EXPECT_EQ(ReadSettingString(kPortablePassPhraseSetting), QStringLiteral("correct horse battery"));
  EXPECT_EQ(StoredPasswordPassPhrase(), QStringLiteral("correct horse battery"));

  // A new object has only the rewritten file to go by, so this shows that the password can still
  // be read with the phrase that was kept.
  TTestDMSettings Loaded;
  Loaded.LoadConfiguration();
  EXPECT_EQ(Loaded.TORProxyPassword(), QStringLiteral("tor-word"));
}

TEST_F(DMFileStore, PasswordThatDoesNotOpenLoadsEmpty) {
  // The user name follows the bad password on purpose: it shows that an unreadable password
  // empties only its own setting and does not end the load.
  const auto Settings = LoadLines("TorProxyPassword=plain-text-from-an-old-file\r\nTorProxyUsername=me\r\n");
  EXPECT_EQ(Settings->TORProxyPassword(), QString());
  EXPECT_EQ(Settings->TORProxyUsername(), QStringLiteral("me"));
}

TEST_F(DMFileStore, ReadOnlyFolderWritesNothingAndStaysModified) {
  // Replaces the writable mode chosen in SetUp, before the settings object is created.
  Env.SetPortable(true, false);
  TTestDMSettings Settings;
  Settings.SetTabWidth(300);
  Settings.SaveConfiguration();
  EXPECT_FALSE(QFileInfo::exists(Env.SettingsFile()));
  // The flag must survive the failed save, or the change would be taken as stored and never be
  // tried again.
  EXPECT_TRUE(Settings.ConfigModified());
}

// The copies a damaged settings file was kept as.
QStringList DamagedCopies(const QString& aSettingsFile) {
  const QFileInfo Info(aSettingsFile);
  QStringList Copies;
  // Hidden and system entries are included so that a copy is counted whatever attributes it
  // carries. QDir sorts by name by default, so two lists of the same copies compare equal.
  for (const QString& Name : QDir(Info.absolutePath()).entryList({Info.fileName() + QStringLiteral(".damaged-*")},
                                                                  QDir::Files | QDir::System | QDir::Hidden))
    Copies.append(Info.absolutePath() + u'/' + Name);
  return Copies;
}

TEST_F(DMFileStore, ADamagedFileIsKeptAsideToldOnceAndNeverWrittenOver) {
  const QByteArray Lines = "PortablePassPhrase=my phrase\r\nTabWidth=222\r\n";
  struct TCase {
    const char* Name;
    QByteArray Bytes;
    qint64 Size;  // made this large (sparse) after the bytes; 0 leaves them as they are
  };
  // Three ways to be unreadable: bytes that are no text, a byte-order mark that does not fit the
  // text after it, and valid lines in a file grown to 17 MiB, past the limit of 16.
  const TCase Cases[] = {
      {"garbage", QByteArray::fromHex("009cff13") + "binary" + QByteArray::fromHex("0102") + " junk", 0},
      {"wrong byte-order mark", "\xFF\xFE" + Lines, 0},
      {"over 16 MiB", Lines, 17 * 1024 * 1024},
  };
  TTestDMSettings Defaults;
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    WriteAll(Env.SettingsFile(), Case.Bytes);
    if (Case.Size > 0) {
      ASSERT_TRUE(QFile::resize(Env.SettingsFile(), Case.Size));
    }
    // The environment outlives the loop pass, so notices of the previous case must go before this
    // one is counted.
    Env.Screen().Boxes.clear();

    TTestDMSettings Settings;
    Settings.LoadConfiguration();
    EXPECT_EQ(Settings.TabWidth(), Defaults.TabWidth()) << "the settings start from their defaults";
    EXPECT_TRUE(Settings.ConfigModified());
    const QStringList Copies = DamagedCopies(Env.SettingsFile());
    // An ASSERT, because the checks below index the first copy; the same goes for the message
    // boxes.
    ASSERT_EQ(Copies.size(), 1);
    ASSERT_EQ(Env.Screen().Boxes.size(), 1u);
    EXPECT_EQ(Env.Screen().Boxes[0].Icon, TMessageBoxIcon::Warning);
    EXPECT_EQ(Env.Screen().Boxes[0].Text, DamagedFileNoticeText(Env.SettingsFile(), Copies[0]));
    EXPECT_TRUE(IsPortableMode()) << "an empty file keeps the copy portable until it saves";

    Settings.SaveConfiguration();
    EXPECT_FALSE(Settings.ConfigModified());
    EXPECT_EQ(Env.Screen().Boxes.size(), 1u) << "said once";
    // The damaged file is still there, whole, beside the new one.
    EXPECT_EQ(QFileInfo(Copies[0]).size(), Case.Size > 0 ? Case.Size : Case.Bytes.size());
    if (Case.Size == 0) {
      EXPECT_EQ(ReadAll(Copies[0]), Case.Bytes);
    }
    TTestDMSettings Reloaded;
    Reloaded.LoadConfiguration();
    EXPECT_FALSE(Reloaded.ConfigModified()) << "the new file reads";
    // Loading the new file must not set anything aside again.
    EXPECT_EQ(DamagedCopies(Env.SettingsFile()), Copies);
    // The next case expects exactly one copy, so this one has to go.
    ASSERT_TRUE(QFile::remove(Copies[0]));
  }

  // Damaged between load and save: set aside before the save writes.
  TTestDMSettings Settings;
  Settings.LoadConfiguration();
  // The file left by the last case loads cleanly, so without the flag the save would return
  // without touching the disk and the damage would go unnoticed.
  Settings.SetModified(true);
  WriteAll(Env.SettingsFile(), "no pairs in here");
  Env.Screen().Boxes.clear();
  // The save has to look at the file on disk before it replaces it; writing straight over it would
  // lose the text checked below.
  Settings.SaveConfiguration();
  const QStringList Copies = DamagedCopies(Env.SettingsFile());
  ASSERT_EQ(Copies.size(), 1);
  EXPECT_EQ(ReadAll(Copies[0]), QByteArray("no pairs in here"));
  EXPECT_EQ(Env.Screen().Boxes.size(), 1u);
  EXPECT_FALSE(Settings.ConfigModified());
}

}  // namespace
