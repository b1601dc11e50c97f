// The registry store: instance rotation, the pointer written only after a
// complete copy, the stop at a wrongly typed value and the load rules.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "foundation/uDamagedFiles.h"
#include "foundation/uUserAgents.h"
#include "platform/win/Registry.h"
#include "service/settings/TestDMSettings.h"

namespace {

// Ends in a backslash, so that InstanceKey can append the instance name directly: instance 2 lives
// under \Software\Quillmere\instance2\.
const QString kProductKey = QStringLiteral("\\Software\\Quillmere\\");

QString InstanceKey(int aInstance) { return kProductKey + QStringLiteral("instance%1\\").arg(aInstance); }

void SetPointer(qint32 aValue) {
  win::TRegistryKey Key;
  // Passes true because the product key may not exist yet on a fresh registry; tests that edit an
  // instance already written pass false.
  ASSERT_TRUE(Key.OpenKey(win::HKEY_CURRENT_USER, kProductKey, true));
  ASSERT_TRUE(Key.WriteInteger(QStringLiteral("ConfigurationInstance"), aValue));
}

qint32 Pointer() {
  win::TRegistryKey Key;
  // Stays -1 when the key itself cannot be opened as well, so a test can tell "no pointer" from
  // instance 0.
  qint32 Value = -1;
  if (Key.OpenKeyReadOnly(win::HKEY_CURRENT_USER, kProductKey))
    static_cast<void>(Key.ReadInteger(QStringLiteral("ConfigurationInstance"), Value));  // -1 when missing
  return Value;
}

// A complete copy of the defaults in an instance key.
void WriteDefaultsTo(int aInstance) {
  // A save goes to the instance after the loaded one, so the pointer is set one slot back: for
  // instance 3 it is set to 2, the load takes 2 and the save writes 3 and moves the pointer there.
  // Instance 0 follows 4. The slot before must hold no changed values, or they would be copied
  // instead of the defaults.
  SetPointer(aInstance == 0 ? 4 : aInstance - 1);
  TTestDMSettings Settings;
  Settings.LoadConfiguration();
  // Forces the write even if the slot before already held a complete copy, which would load as
  // unmodified.
  Settings.SetModified(true);
  Settings.SaveConfiguration();
  ASSERT_TRUE(win::RegKeyExists(win::HKEY_CURRENT_USER, InstanceKey(aInstance)));
}

QByteArray ReadAllOf(const QString& aFileName) {
  QFile File(aFileName);
  return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

class DMRegistryStore : public testing::Test {
 protected:
  // Leaves the environment in installed mode, as its constructor sets it, so loads and saves go to
  // the registry.
  TSettingsEnvironment Env;
};

TEST_F(DMRegistryStore, FirstStartKeepsDefaultsAndSavesIntoInstance2) {
  TTestDMSettings Settings;
  Settings.LoadConfiguration();
  // Without a stored pointer the load settles on instance 1, so the first save lands in 2, not in
  // 1.
  EXPECT_EQ(Settings.ConfigInstance(), 1);
  EXPECT_TRUE(Settings.ConfigModified());
  EXPECT_EQ(Settings.TabPosition(), 1);
  Settings.SaveConfiguration();
  EXPECT_TRUE(win::RegKeyExists(win::HKEY_CURRENT_USER, InstanceKey(2)));
  EXPECT_EQ(Pointer(), 2);
  EXPECT_FALSE(Settings.ConfigModified());
}

TEST_F(DMRegistryStore, InstancesRotate) {
  struct TRow {
    const char* Name;
    qint32 StoredPointer;
    int LoadedInstance;
    int SavedInstance;
  };
  // ConfigInstance is a quint8, so a stored 260 keeps only its low byte: 260 - 256 = 4. Only 4
  // itself wraps to 0; a 7 is past the wrap and simply becomes 8.
  for (const TRow& Row : {TRow{"four wraps to zero", 4, 4, 0}, TRow{"pointer 260 is instance 4", 260, 4, 0},
                          TRow{"foreign 7 counts on", 7, 7, 8}, TRow{"zero to one", 0, 0, 1}}) {
    SCOPED_TRACE(Row.Name);
    SetPointer(Row.StoredPointer);
    TTestDMSettings Settings;
    Settings.LoadConfiguration();
    EXPECT_EQ(Settings.ConfigInstance(), Row.LoadedInstance);
    // The rows share one registry. The first row has saved into instance 0, so the last one loads
    // a complete copy from there and would be left unmodified, with no save and no new pointer.
    Settings.SetModified(true);
    Settings.SaveConfiguration();
    EXPECT_EQ(Pointer(), Row.SavedInstance);
    EXPECT_TRUE(win::RegKeyExists(win::HKEY_CURRENT_USER, InstanceKey(Row.SavedInstance)));
  }
}

TEST_F(DMRegistryStore, CompleteCopyLoadsUnmodifiedAndIsNotRewritten) {
  WriteDefaultsTo(3);
  TTestDMSettings Settings;
  Settings.LoadConfiguration();
  EXPECT_EQ(Settings.ConfigInstance(), 3);
  EXPECT_FALSE(Settings.ConfigModified());
  Settings.SaveConfiguration();
  EXPECT_EQ(Pointer(), 3) << "nothing modified, nothing written";
  // Instance 4 is where a save after 3 would have gone.
  EXPECT_FALSE(win::RegKeyExists(win::HKEY_CURRENT_USER, InstanceKey(4)));
}

TEST_F(DMRegistryStore, WronglyTypedValueEndsTheLoad) {
  WriteDefaultsTo(1);
  {
    // The braces release the key before the settings are loaded.
    win::TRegistryKey Key;
    ASSERT_TRUE(Key.OpenKey(win::HKEY_CURRENT_USER, InstanceKey(1), false));
    EXPECT_TRUE(Key.WriteString(QStringLiteral("HomePage"), QStringLiteral("https://after.example/")));
    EXPECT_TRUE(Key.WriteInteger(QStringLiteral("DefaultSearchEngine"), 3));
    EXPECT_TRUE(Key.WriteInteger(QStringLiteral("HistoryDepth"), 9));
    // Text where an integer belongs: this is the value that stops the load. The others written
    // here have the right type and only show, by being loaded or not, on which side of the stop
    // they lie.
    EXPECT_TRUE(Key.WriteString(QStringLiteral("ConnectionsPerHost"), QStringLiteral("5")));
    EXPECT_TRUE(Key.WriteInteger(QStringLiteral("MaxResourceTasks"), 77));
  }
  TTestDMSettings Settings;
  // 6 differs from the stored 3, so the check below can tell whether the load reached the value.
  // The flag is cleared afterwards so that only the load itself could set it again.
  Settings.SetSelectedSearchEngine(6);
  Settings.SetModified(false);
  Settings.LoadConfiguration();
  EXPECT_EQ(Settings.HistoryDepth(), 9) << "values before the wrong one are loaded";
  EXPECT_EQ(Settings.ConnectionsPerHost(), 5);
  // 4 processors * 3 / 2 = 6, the default, and not the 77 that was stored.
  EXPECT_EQ(Settings.MaxResourceTasks(), TTestDMSettings::kProcessors * 3 / 2) << "values after it keep theirs";
  EXPECT_EQ(Settings.HomePage(), std::get<QString>(TTestDMSettings().Value(QStringLiteral("HomePage"))));
  EXPECT_EQ(Settings.SelectedSearchEngine(), 6) << "the start-up choices were not reached";
  EXPECT_FALSE(Settings.ConfigModified()) << "the error alone marks nothing";
}

TEST_F(DMRegistryStore, WronglySizedDateEndsTheLoad) {
  WriteDefaultsTo(1);
  {
    win::TRegistryKey Key;
    ASSERT_TRUE(Key.OpenKey(win::HKEY_CURRENT_USER, InstanceKey(1), false));
    // A date is stored as the eight bytes of a double, so four bytes cannot be one. The load stops
    // here and the date keeps its default of 0.
    EXPECT_TRUE(Key.WriteBinaryData(QStringLiteral("LastVersionCheck"), QByteArray(4, '\1')));
    EXPECT_TRUE(Key.WriteInteger(QStringLiteral("LastPhishTankUpdate"), 1));
    EXPECT_TRUE(Key.WriteBinaryData(QStringLiteral("LastSafeBrowsingUpdate"), QByteArray(8, '\0')));
  }
  TTestDMSettings Settings;
  Settings.LoadConfiguration();
  EXPECT_EQ(Settings.LastVersionCheck(), 0.0);
  EXPECT_TRUE(Settings.UseDynamicUA());
}

TEST_F(DMRegistryStore, LoadRulesAndMissingValues) {
  WriteDefaultsTo(1);
  struct TRow {
    const char* Name;
    qint32 Stored;
    qint32 Loaded;
    bool Modified;
  };
  // The flag tells the rules apart. A clamped value moves to the nearest limit without asking for
  // a rewrite: CEFjavascript 5 becomes 2 and -1 becomes 0. A rejected one falls back to its
  // default and does ask: MinimumFontHeight accepts 20, but 21 gives 9, not 20. List sizes below
  // 50 are raised to 50, though EmailAccountsWidth has no such floor. CEFUserAgentIdx 9 is kept
  // and still marks the settings modified.
  for (const TRow& Row : {
           TRow{"RoundedCorners", 7, 0, false},
           TRow{"RoundedCorners", 3, 3, false},
           TRow{"UserAgentIdx", 5, 1, false},
           TRow{"UserAgentIdx", -3, 0, false},
           TRow{"Proxy_Port", 70000, 0, true},
           TRow{"Proxy_Type", 7, 0, true},
           TRow{"MaxCookieLifetime", -1, 30, true},
           TRow{"MinimumFontHeight", 6, 9, true},
           TRow{"MinimumFontHeight", 21, 9, true},
           TRow{"MinimumFontHeight", 20, 20, false},
           TRow{"EmailEnumeratorHeight", 12, 50, false},
           TRow{"FeedEnumeratorWidth", 51, 51, false},
           TRow{"EmailAccountsWidth", 12, 12, false},
           TRow{"CEFjavascript", 5, 2, false},
           TRow{"CEFjavascript", -1, 0, false},
           TRow{"CEFmargin_type", 9, 3, false},
           TRow{"WV2ProxyType", 4, 3, false},
           TRow{"IEWBUserAgentIdx", 2, 1, false},
           TRow{"CEFUserAgentIdx", 9, 9, true},
           TRow{"AdBlockerType", 2, 2, false},
           TRow{"CEFRenderProcErrorAction", 2, 2, false},
           TRow{"DefaultWebBrowserEngine", 1, 1, false},
       }) {
    SCOPED_TRACE(std::string(Row.Name) + " " + std::to_string(Row.Stored));
    // Overwrites instance 1 with defaults again, so that the value changed by the previous row
    // does not leak into this one. It loads from instance 0, which this test never writes, so
    // there is nothing but defaults to copy.
    WriteDefaultsTo(1);
    {
      win::TRegistryKey Key;
      ASSERT_TRUE(Key.OpenKey(win::HKEY_CURRENT_USER, InstanceKey(1), false));
      EXPECT_TRUE(Key.WriteInteger(QString::fromLatin1(Row.Name), Row.Stored));
    }
    TTestDMSettings Settings;
    Settings.LoadConfiguration();
    // std::get throws if the name belongs to a row that is not an integer, so only integer
    // settings fit this table.
    EXPECT_EQ(std::get<qint32>(Settings.Value(QString::fromLatin1(Row.Name))), Row.Loaded);
    EXPECT_EQ(Settings.ConfigModified(), Row.Modified);
  }
  // A missing value keeps the one in force and asks for a rewrite; so does a
  // custom user-agent choice without its text.
  for (const char* Missing : {"GestureActions17", "CEFUserAgent"}) {
    SCOPED_TRACE(Missing);
    WriteDefaultsTo(1);
    {
      win::TRegistryKey Key;
      ASSERT_TRUE(Key.OpenKey(win::HKEY_CURRENT_USER, InstanceKey(1), false));
      EXPECT_TRUE(Key.WriteInteger(QStringLiteral("GestureActions16"), 9));
      EXPECT_TRUE(Key.WriteInteger(QStringLiteral("CEFUserAgentIdx"), 1));
      // Deleted last, after the other writes, so that exactly one value is absent when the load
      // runs.
      EXPECT_TRUE(Key.DeleteValue(QString::fromLatin1(Missing)));
    }
    TTestDMSettings Settings;
    Settings.LoadConfiguration();
    EXPECT_TRUE(Settings.ConfigModified());
    // The neighbour of the missing gesture is still read: unlike a wrongly typed value, an absent
    // one does not end the load.
    EXPECT_EQ(Settings.GestureActions(16), 9);
    EXPECT_EQ(Settings.GestureActions(1), 1);
    EXPECT_EQ(Settings.GestureActions(2), 2);
    // Index 1 selects the custom text, yet with that text gone the result is the built-in Chrome
    // user agent and not an empty string.
    EXPECT_EQ(Settings.CEFWBUserAgent(), GetUserAgent(UA_KIND_CHROME));
  }
}

TEST_F(DMRegistryStore, WindowSizeAtLeastTheMinimumFormSize) {
  WriteDefaultsTo(1);
  {
    win::TRegistryKey Key;
    ASSERT_TRUE(Key.OpenKey(win::HKEY_CURRENT_USER, InstanceKey(1), false));
    EXPECT_TRUE(Key.WriteInteger(QStringLiteral("WindowLeft"), 30));
    EXPECT_TRUE(Key.WriteInteger(QStringLiteral("WindowTop"), 20));
    EXPECT_TRUE(Key.WriteInteger(QStringLiteral("WindowWidth"), 100));
    EXPECT_TRUE(Key.WriteInteger(QStringLiteral("WindowHeight"), 700));
  }
  TTestDMSettings Settings;
  Settings.LoadConfiguration();
  // Right and bottom are inclusive: the width of 100 is raised to 800, giving 30 + 800 - 1 = 829,
  // while the height of 700 is kept and gives 20 + 700 - 1 = 719.
  EXPECT_EQ(Settings.WindowRect(), (TRect{30, 20, 30 + 799, 20 + 699}));
  Settings.SetModified(true);
  Settings.SaveConfiguration();
  win::TRegistryKey Key;
  qint32 Width = 0;
  // The pointer stood at 1, so the save went to instance 2.
  ASSERT_TRUE(Key.OpenKeyReadOnly(win::HKEY_CURRENT_USER, InstanceKey(2)));
  ASSERT_TRUE(Key.ReadInteger(QStringLiteral("WindowWidth"), Width));
  // Computed back from the rectangle, 829 - 30 + 1 = 800. Leaving out the 1 would shrink the
  // window by a pixel with each load and save.
  EXPECT_EQ(Width, 800);
}

TEST_F(DMRegistryStore, FailedSaveKeepsPointerAndStaysModified) {
  WriteDefaultsTo(1);
  QFile Hive(Env.HiveFile());
  ASSERT_TRUE(Hive.open(QIODevice::ReadOnly));
  // A snapshot of the whole hive, so that the check after the failed save covers partial writes to
  // any key and not just the pointer.
  const QByteArray Good = Hive.readAll();
  Hive.close();

  TTestDMSettings Settings;
  Settings.LoadConfiguration();
  Settings.SetTabWidth(321);
  // No writer gets the hive's lock while a folder stands in the lock file's place.
  const QString LockFile = Env.HiveFile() + QStringLiteral(".lock");
  // The writes above have left a lock file, which has to go before a folder of the same name can
  // be made.
  ASSERT_TRUE(QFile::remove(LockFile));
  ASSERT_TRUE(QDir().mkdir(LockFile));
  Settings.SaveConfiguration();
  EXPECT_TRUE(Settings.ConfigModified()) << "the next save tries again";

  // Has to come before the second save, which needs the lock again.
  ASSERT_TRUE(QDir().rmdir(LockFile));
  EXPECT_EQ(ReadAllOf(Env.HiveFile()), Good) << "nothing was written";
  EXPECT_EQ(Pointer(), 1);
  EXPECT_FALSE(win::RegKeyExists(win::HKEY_CURRENT_USER, InstanceKey(2)));
  // The failed save must not have advanced the instance number in memory; if it had, this one
  // would go to 3 and leave a gap in the rotation.
  Settings.SaveConfiguration();
  EXPECT_EQ(Pointer(), 2) << "the retry uses the same slot";
  EXPECT_FALSE(Settings.ConfigModified());
}

TEST_F(DMRegistryStore, ADamagedHiveIsKeptAsideToldOnceAndSavingWorks) {
  // Nothing has been saved yet in this test, so the folder of the hive may not exist.
  ASSERT_TRUE(QDir().mkpath(QFileInfo(Env.HiveFile()).absolutePath()));
  {
    QFile Hive(Env.HiveFile());
    ASSERT_TRUE(Hive.open(QIODevice::WriteOnly));
    // Cut off inside the key list: the header is right, but the array and the object are never
    // closed, so the text does not parse.
    Hive.write("{\"format\":\"Quillmere registry hive\",\"version\":1,\"keys\":[");
  }
  TTestDMSettings Settings;
  Settings.LoadConfiguration();
  EXPECT_TRUE(Settings.ConfigModified()) << "the defaults";
  Settings.SaveConfiguration();
  EXPECT_FALSE(Settings.ConfigModified());
  // The instance is taken from the pointer, so this checks that the pointer and the copy it names
  // were both written to the new hive.
  EXPECT_TRUE(win::RegKeyExists(win::HKEY_CURRENT_USER, InstanceKey(Pointer())));

  const QFileInfo Info(Env.HiveFile());
  const QStringList Copies = QDir(Info.absolutePath()).entryList({QStringLiteral("user.hive.damaged-*")}, QDir::Files);
  ASSERT_EQ(Copies.size(), 1);
  QFile Kept(Info.absolutePath() + u'/' + Copies[0]);
  ASSERT_TRUE(Kept.open(QIODevice::ReadOnly));
  // The copy must match byte for byte, so that whatever is left in a damaged hive can still be
  // recovered by hand.
  EXPECT_EQ(Kept.readAll(), QByteArray("{\"format\":\"Quillmere registry hive\",\"version\":1,\"keys\":["));
  // One notice in total, although the load, the save and the key lookup all went through the hive.
  // ASSERT guards the index below.
  ASSERT_EQ(Env.Screen().Boxes.size(), 1u);
  EXPECT_EQ(Env.Screen().Boxes[0].Text, DamagedFileNoticeText(Env.HiveFile(), Kept.fileName()));
}

}  // namespace
