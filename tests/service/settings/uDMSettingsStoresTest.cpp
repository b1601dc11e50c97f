// What both stores share: every setting of the catalogue comes back as it was
// saved, the passwords never stand in clear, and the requests to delete the
// Chromium cache and cookies are consumed by the load.
#include <gtest/gtest.h>

#include <QFile>

#include "foundation/uDateTime.h"
#include "foundation/uUserAgents.h"
#include "service/settings/TestDMSettings.h"

namespace {

// Saves settings through one object and loads them through a second, once against the registry
// hive and once against the portable settings file. The fixture picks the store from the test
// parameter before a test body builds its first settings object, and both objects use the same
// environment. The saving object lives in an inner scope, so it is gone before the stored bytes
// are read or the loading object is built. Results are compared by catalogue name or through the
// typed accessors.
enum class TStore { Registry, File };

class DMSettingsStores : public testing::TestWithParam<TStore> {
 protected:
  void SetUp() override { Env.SetPortable(GetParam() == TStore::File); }

  // A file that cannot be opened gives an empty array, in which a search for clear text would find
  // nothing. Callers therefore check for an empty result first.
  QByteArray StoredBytes() {
    QFile File(GetParam() == TStore::File ? Env.SettingsFile() : Env.HiveFile());
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
  }

  TSettingsEnvironment Env;
};

// The load consumes these two, so they cannot come back as saved.
bool IsConsumedOnLoad(const TSettingRow& aRow) {
  return aRow.Name == QLatin1String("CEFDeleteCache") || aRow.Name == QLatin1String("CEFDeleteCookies");
}

TEST_P(DMSettingsStores, EverySettingRoundTrips) {
  // A visual style survives only while styles are enabled.
  Env.Screen().Styles = true;
  std::vector<TSettingValue> Expected;
  {
    TTestDMSettings Saved;
    std::vector<TSettingValue> Defaults;
    int Index = 0;
    for (const TSettingRow& Row : SettingsCatalogue()) {
      Defaults.push_back(Saved.Value(Row.Name));
      if (!IsConsumedOnLoad(Row))
        Saved.Put(Row.Name, NonDefaultValue(Row, Defaults.back(), Index, Saved.FormMinWidth(), Saved.FormMinHeight()));
      ++Index;
    }
    // The stores write the style and icon set chosen for the next start.
    Saved.SetNextVisualStyleName(Saved.VisualStyleName());
    Saved.SetNextImageStyleName(Saved.ImageStyleName());
    Index = 0;
    for (const TSettingRow& Row : SettingsCatalogue()) {
      // Read only after all rows and both next-start names are set, so the expectation is what the
      // object holds when it is saved, not what was passed in.
      Expected.push_back(Saved.Value(Row.Name));
      if (!IsConsumedOnLoad(Row)) {
        // A value equal to its default would seem to survive even if the store skipped the row, so
        // each changed row must really differ.
        EXPECT_NE(Expected.back(), Defaults[Index]) << Row.Name.toStdString();
      }
      ++Index;
    }
    Saved.SaveConfiguration();
    EXPECT_FALSE(Saved.ConfigModified());
  }
  TTestDMSettings Loaded;
  Loaded.LoadConfiguration();
  size_t Index = 0;
  for (const TSettingRow& Row : SettingsCatalogue()) {
    const TSettingValue Actual = Loaded.Value(Row.Name);
    EXPECT_EQ(Actual, Expected[Index]) << Row.Name.toStdString() << ": " << ValueText(Actual).toStdString()
                                       << " instead of " << ValueText(Expected[Index]).toStdString();
    ++Index;
  }
}

// Every password of the catalogue, including one added later: a row that forgot
// to say it is secret would stand in clear in the store.
QStringList PasswordNames() {
  QStringList Names;
  for (const TSettingRow& Row : SettingsCatalogue())
    if (Row.Name.endsWith(QLatin1String("Password"))) Names.append(Row.Name);
  return Names;
}

TEST_P(DMSettingsStores, PasswordsAreStoredProtected) {
  const QString Secret = QStringLiteral("s3cret-proxy-word");
  const QStringList Names = PasswordNames();
  // Without this check an empty list would let the loops below pass with no password tested.
  ASSERT_GE(Names.size(), 4);
  {
    TTestDMSettings Saved;
    // Each password ends in its own row name, so two rows mixed up by the save or the load would
    // show.
    for (const QString& Name : Names) Saved.Put(Name, Secret + Name);
    Saved.SetModified(true);
    Saved.SaveConfiguration();
  }
  const QByteArray Stored = StoredBytes();
  ASSERT_FALSE(Stored.isEmpty());
  EXPECT_FALSE(Stored.contains("s3cret")) << "clear text in the store";
  const QString Word = QStringLiteral("s3cret");
  // Text may also be stored as UTF-16, where the byte search above would miss it. The six
  // characters are searched again as 12 raw bytes.
  EXPECT_FALSE(Stored.contains(QByteArray(reinterpret_cast<const char*>(Word.utf16()), Word.size() * 2)));

  TTestDMSettings Loaded;
  Loaded.LoadConfiguration();
  EXPECT_EQ(Loaded.TORProxyPassword(), Secret + QStringLiteral("TorProxyPassword"));
  EXPECT_EQ(Loaded.CEFWBProxyPassword(), Secret + QStringLiteral("CEFProxyPassword"));
  EXPECT_EQ(Loaded.IEWBProxyPassword(), Secret + QStringLiteral("IEWBProxyPassword"));
  for (const QString& Name : Names) EXPECT_EQ(std::get<QString>(Loaded.Value(Name)), Secret + Name);
}

TEST_P(DMSettingsStores, DeleteRequestsAreConsumedByTheLoad) {
  {
    TTestDMSettings Saved;
    Saved.Put(QStringLiteral("CEFDeleteCache"), true);
    Saved.Put(QStringLiteral("CEFDeleteCookies"), true);
    Saved.SetModified(true);
    Saved.SaveConfiguration();
  }
  // The two readings enclose the load, so a date stamped by it cannot be earlier than Before, and
  // the cache date cannot be later than After.
  const double Before = NowUTC();
  TTestDMSettings Loaded;
  Loaded.LoadConfiguration();
  const double After = NowUTC();
  EXPECT_FALSE(Loaded.CEFWBDeleteCache());
  EXPECT_FALSE(Loaded.CEFWBDeleteCookies());
  EXPECT_GE(Loaded.CEFWBLastDeleteCache(), Before);
  EXPECT_LE(Loaded.CEFWBLastDeleteCache(), After);
  EXPECT_GE(Loaded.CEFWBLastDeleteCookies(), Before);
  EXPECT_TRUE(Loaded.ConfigModified()) << "the next save writes False";
}

TEST_P(DMSettingsStores, UserAgentChoicesDecideTheTexts) {
  {
    TTestDMSettings Saved;
    Saved.Put(QStringLiteral("CEFUserAgentIdx"), 3);
    Saved.Put(QStringLiteral("CEFUserAgent"), QStringLiteral("custom chromium"));
    Saved.Put(QStringLiteral("WV2UserAgentIdx"), 9);
    Saved.Put(QStringLiteral("IEWBUserAgentIdx"), 0);
    Saved.Put(QStringLiteral("IEWBUserAgent"), QStringLiteral("custom explorer"));
    Saved.Put(QStringLiteral("UserAgentIdx"), 0);
    Saved.Put(QStringLiteral("UserAgent"), QStringLiteral("custom own"));
    Saved.SetModified(true);
    Saved.SaveConfiguration();
  }
  TTestDMSettings Loaded;
  Loaded.LoadConfiguration();
  // The index wins over the custom text saved beside it: 3 gives the Firefox text and 0 gives the
  // IE11 or the program's own text, depending on the setting. The unknown index 9 falls back to
  // the Edge text.
  EXPECT_EQ(Loaded.CEFWBUserAgent(), GetUserAgent(UA_KIND_FIREFOX));
  EXPECT_EQ(Loaded.WV2WBUserAgentIdx(), 9) << "an unknown choice keeps its number";
  EXPECT_EQ(Loaded.WV2WBUserAgent(), GetUserAgent(UA_KIND_EDGE));
  EXPECT_EQ(Loaded.IEWBUserAgent(), GetUserAgent(UA_KIND_IE11));
  EXPECT_EQ(Loaded.OwnUserAgent(), GetUserAgent(UA_KIND_OWN));
}

// The suffix shows in a failure which store was used, as in
// Store/DMSettingsStores.EverySettingRoundTrips/Registry.
INSTANTIATE_TEST_SUITE_P(Store, DMSettingsStores, testing::Values(TStore::Registry, TStore::File),
                         [](const testing::TestParamInfo<TStore>& aInfo) {
                           return aInfo.param == TStore::Registry ? "Registry" : "SettingsFile";
                         });

}  // namespace
