// The settings properties: the setter variants and the start-up guard, the
// locked getters and their fallbacks, the accessors that compute a value, and
// readers and writers on several threads.
#include <gtest/gtest.h>

#include <functional>
#include <chrono>
#include <thread>
#include <vector>

#include "service/settings/TestDMSettings.h"

namespace {

// Exercises the settings object through its typed accessors, with a faked screen, processor count
// and service status. Each test gets a new environment and a settings object built on it, and
// changes the fakes to reach a case. Some defaults are fixed when the object is built, so those
// tests build a second object or set the defaults again after changing a fake. Other accessors
// work out their result at the call and follow a fake at once. Most checks pair a value with the
// modified flag, which tells whether a setter took effect.
class DMSettings : public testing::Test {
 protected:
  TSettingsEnvironment Env;
  TTestDMSettings Settings;
};

TEST_F(DMSettings, ConstructionSetsDefaultsAndTheHiddenWindow) {
  EXPECT_EQ(Settings.DMHandler(), TTestDMSettings::kWindow);
  EXPECT_FALSE(Settings.ConfigModified());
  EXPECT_EQ(Settings.TabHeight(), 28);
  EXPECT_EQ(Settings.TabWidth(), 180);
  // The last two fields are the right and bottom edges, so each is the origin plus the size: 192 +
  // 1536 = 1728 and 108 + 864 = 972.
  EXPECT_EQ(Settings.WindowRect(), (TRect{192, 108, 192 + 1536, 108 + 864}));
  EXPECT_EQ(Settings.FormMinWidth(), 800);
  EXPECT_EQ(Settings.MaxResourceTasks(), 6);
  EXPECT_EQ(Settings.IRCAwayMessage(), QStringLiteral("I'm away!"));
  EXPECT_EQ(Settings.DownloadsDir(), QStringLiteral("/home/quill/Downloads"));
  EXPECT_EQ(Settings.CEFWBAcceptLanguageList(), TTestDMSettings::kAcceptLanguage);
  for (int Gesture = 1; Gesture <= kGestureActionCount; ++Gesture)
    EXPECT_EQ(Settings.GestureActions(Gesture), Gesture <= 2 ? Gesture : 0) << Gesture;
}

TEST_F(DMSettings, ResourceTasksByProcessors) {
  // The counts fit one and a half tasks per processor, rounded down, but at least one: 3
  // processors give 4.5 and so 4, and 0 still gives 1.
  for (const auto& [Processors, Tasks] : {std::pair{4, 6}, {1, 1}, {3, 4}, {0, 1}}) {
    Settings.Processors = Processors;
    // The task count is worked out with the defaults, so they must be set again after the
    // processor count changes.
    Settings.SetDefaultConfiguration();
    EXPECT_EQ(Settings.MaxResourceTasks(), Tasks) << Processors;
  }
}

TEST_F(DMSettings, ScreenScaledDefaults) {
  // 144 is one and a half times 96 pixels per inch, so 28 becomes 42, 180 becomes 270 and 800
  // becomes 1200. The fixture's own object was built before this change and keeps its defaults, as
  // the last check shows.
  Env.Screen().PixelsPerInch = 144;
  TTestDMSettings Scaled;
  EXPECT_EQ(Scaled.TabHeight(), 42);
  EXPECT_EQ(Scaled.TabWidth(), 270);
  EXPECT_EQ(Scaled.FormMinWidth(), 1200);
  EXPECT_EQ(Scaled.EmailEnumeratorDateWidth(), 113);  // 112.5 rounded
  EXPECT_EQ(Scaled.ImageStyleName(), QStringLiteral("FatCow"));
  EXPECT_EQ(Settings.ImageStyleName(), QStringLiteral("Fugue"));
}

TEST_F(DMSettings, GuardedSettersWaitForTheStartUp) {
  // Only status 1 holds the guarded setters back. Every round writes its own values, such as tab
  // positions 11, 10 and 12, so a value left from an earlier round cannot pass for a new one.
  for (const int Status : {1, 0, 2}) {
    SCOPED_TRACE(Status);
    Settings.SetModified(false);
    Settings.FakeStatus = Status;
    const QString Folder = QStringLiteral("/srv/downloads-%1").arg(Status);
    Settings.SetDownloadsDir(Folder);
    Settings.SetTabPosition(10 + Status);
    Settings.SetLastCRLCheck(45000.5 + Status);
    const bool Stored = Status != 1;
    // Comparing each equality with Stored covers both outcomes: with status 1 the values must
    // differ from those written, otherwise they must match.
    EXPECT_EQ(Settings.DownloadsDir() == Folder, Stored);
    EXPECT_EQ(Settings.TabPosition() == 10 + Status, Stored);
    EXPECT_EQ(Settings.LastCRLCheck() == 45000.5 + Status, Stored);
    EXPECT_EQ(Settings.ConfigModified(), Stored);
  }
  // Plain setters work while starting.
  Settings.FakeStatus = 1;
  Settings.SetModified(false);
  Settings.SetUILangID(1033);
  Settings.SetAskOpenLink(false);
  EXPECT_EQ(Settings.UILangID(), 1033);
  EXPECT_FALSE(Settings.AskOpenLink());
  EXPECT_TRUE(Settings.ConfigModified());
}

// The settings database thread dates its start-up checks while the service object
// may still be starting: a date dropped then makes both checks run at every start.
TEST_F(DMSettings, TheDatesOfTheStartUpChecksAreKeptWhileStartingAndSurviveARestart) {
  Settings.FakeStatus = 1;
  // Stands for the database thread's view of the settings; no second thread runs here.
  ISettingsValues& Thread = Settings;
  Thread.SetLastTLDCheck(45001.25);
  Thread.SetLastVersionCheck(45002.5);
  EXPECT_EQ(Thread.LastTLDCheck(), 45001.25);
  EXPECT_EQ(Thread.LastVersionCheck(), 45002.5);
  // The status is still 1 here, so the save must write the dates during start-up too.
  Settings.SaveConfiguration();
  TTestDMSettings Restarted;
  Restarted.LoadConfiguration();
  EXPECT_EQ(Restarted.LastTLDCheck(), 45001.25);
  EXPECT_EQ(Restarted.LastVersionCheck(), 45002.5);
}

TEST_F(DMSettings, UnchangedValuesMarkNothingButUnconditionalSetters) {
  Settings.SetTabWidth(Settings.TabWidth());
  Settings.SetSpellCheckLang(Settings.SpellCheckLang());
  Settings.SetWindowRect(Settings.WindowRect());
  EXPECT_FALSE(Settings.ConfigModified());
  Settings.SetSpellCheckLang(QStringLiteral("EN_US"));
  EXPECT_TRUE(Settings.ConfigModified()) << "texts compare with letter case";

  // The first three write back the current value and must mark the configuration all the same.
  // IncPopUpBlocker moves to another value at each call. The flag is cleared before each, so one
  // setter cannot hide another's failure.
  for (const auto& Set : std::vector<std::function<void()>>{
           [&] { Settings.SetRefreshDocs(Settings.RefreshDocs()); },
           [&] { Settings.SetNNTPConfig(Settings.NNTPConfig()); },
           [&] { Settings.SetFeedConfig(Settings.FeedConfig()); }, [&] { Settings.IncPopUpBlocker(); }}) {
    Settings.SetModified(false);
    Set();
    EXPECT_TRUE(Settings.ConfigModified());
  }
}

TEST_F(DMSettings, RangeCheckedSetters) {
  struct TRow {
    const char* Name;
    int Value;
    bool Stored;
  };
  // 50 is the smallest width accepted. -60 shows that the sign counts, not just the size of the
  // number.
  for (const TRow& Row : {TRow{"49", 49, false}, TRow{"50", 50, true}, TRow{"negative", -60, false}}) {
    SCOPED_TRACE(Row.Name);
    // An accepted width goes in first, so a refused one leaves 300 behind and the comparison can
    // tell them apart.
    Settings.SetEmailEnumeratorWidth(300);
    Settings.SetEmailEnumeratorWidth(Row.Value);
    EXPECT_EQ(Settings.EmailEnumeratorWidth() == Row.Value, Row.Stored);
  }
  for (const TRow& Row : {TRow{"0", 0, false}, TRow{"101", 101, false}, TRow{"1", 1, true}, TRow{"100", 100, true}}) {
    SCOPED_TRACE(Row.Name);
    Settings.SetGestureSensitivity(50);
    Settings.SetGestureSensitivity(Row.Value);
    EXPECT_EQ(Settings.GestureSensitivity() == Row.Value, Row.Stored);
  }
}

TEST_F(DMSettings, LockedGettersFallBackWhenTheLockRefuses) {
  // These values differ from the fallbacks, so a getter that still read its field would be caught:
  // the pop-up blocker is set to 0 but must answer 2 once the lock refuses.
  Settings.SetPopUpBlocker(0);
  Settings.SetNewBrowserTab(2);
  Settings.SetRefreshDocs(false);
  Settings.SetNNTPConfig(TNNTPConfig{1, false});
  Settings.SetUILangID(1031);
  Settings.Lock().MarkDestroyed();
  EXPECT_EQ(Settings.PopUpBlocker(), 2);
  EXPECT_EQ(Settings.NewBrowserTab(), 0);
  EXPECT_TRUE(Settings.RefreshDocs());
  EXPECT_EQ(Settings.IRCAwayMessage(), QString());
  EXPECT_FALSE(Settings.DefaultStyle());
  EXPECT_EQ(Settings.NNTPConfig().DelOldArticles, 5);
  EXPECT_TRUE(Settings.NNTPConfig().DelUnsubsArts);
  EXPECT_EQ(Settings.UILangID(), INT_MIN);
  EXPECT_EQ(Settings.DownloadsDir(), QString());
  EXPECT_TRUE(Settings.ShowDownloadForm());
  EXPECT_EQ(Settings.MaxCookieLifetime(), 30);
  EXPECT_EQ(Settings.UserAgentIdx(), 3);
  EXPECT_EQ(Settings.FeedConfig().AutoDelete, 7);
  Settings.SetTabWidth(99);
  EXPECT_NE(Settings.TabWidth(), 99) << "setters do nothing";
}

TEST_F(DMSettings, ComputedAccessors) {
  // With no name stored, the getter chooses the icon set by the resolution at the time of the
  // call: FatCow at 120 and Fugue at 96.
  Env.Screen().PixelsPerInch = 120;
  Settings.SetImageStyleName(QString());
  EXPECT_EQ(Settings.ImageStyleName(), QStringLiteral("FatCow"));
  Env.Screen().PixelsPerInch = 96;
  Settings.SetNextImageStyleName(QString());
  EXPECT_EQ(Settings.NextImageStyleName(), QStringLiteral("Fugue"));

  // The whole name is compared without regard to letter case, so WINDOWS is the default style and
  // Windows10 is not. An empty name counts as the default too.
  for (const auto& [Name, Default] : {std::pair{"WINDOWS", true}, {"Windows10", false}, {"", true}}) {
    Settings.SetVisualStyleName(QString::fromLatin1(Name));
    EXPECT_EQ(Settings.DefaultStyle(), Default) << Name;
  }

  // The selection is first moved away from the default, which shows that setting the default to 3
  // also replaces the selection of 1.
  Settings.SetDefaultSearchEngine(2);
  Settings.SetSelectedSearchEngine(1);
  Settings.SetDefaultSearchEngine(3);
  EXPECT_EQ(Settings.DefaultSearchEngine(), 3);
  EXPECT_EQ(Settings.SelectedSearchEngine(), 3);

  for (const auto& [Engine, PageType] : {std::pair{0, 1}, {1, 22}, {2, 24}, {3, 24}, {4, 26}}) {
    Settings.SetDefaultWebBrowserEngine(Engine);
    EXPECT_EQ(Settings.DefaultWebBrowserPageType(), PageType) << Engine;
  }

  // The blocker cycles through 0, 1 and 2. A stored value beyond the cycle, such as 5, starts
  // again at 0.
  for (const auto& [From, To] : {std::pair{0, 1}, {1, 2}, {2, 0}, {5, 0}}) {
    Settings.SetPopUpBlocker(From);
    Settings.IncPopUpBlocker();
    EXPECT_EQ(Settings.PopUpBlocker(), To) << From;
  }

  // The counter skips the highest 32-bit number: after 0xFFFFFFFE the next ID is 0, not
  // 0xFFFFFFFF.
  Settings.SetSpellCheckCount(0xFFFFFFFDu);
  EXPECT_EQ(Settings.NextSpellCheckTaskID(), 0xFFFFFFFEu);
  EXPECT_EQ(Settings.NextSpellCheckTaskID(), 0u);
  EXPECT_EQ(Settings.NextSpellCheckTaskID(), 1u);

  Env.Screen().Styles = true;
  Env.Screen().StyleName = QStringLiteral("Onyx Blue");
  EXPECT_EQ(Settings.ActiveStyleName(), QStringLiteral("Onyx Blue"));
  // The style name is still set in the fake screen, but it must not be reported while styles are
  // off.
  Env.Screen().Styles = false;
  EXPECT_EQ(Settings.ActiveStyleName(), QString());
}

TEST_F(DMSettings, WarningsInPortableMode) {
  struct TRow {
    const char* Name;
    bool Portable;
    bool Writable;
    bool SkipFilters;
    bool SkipBookmarks;
  };
  // The filters warning is skipped in portable mode whether or not the folder can be written; the
  // bookmarks warning is skipped only when it is read-only as well.
  for (const TRow& Row : {TRow{"installed", false, true, false, false}, TRow{"portable", true, true, true, false},
                          TRow{"portable read-only", true, false, true, true}}) {
    SCOPED_TRACE(Row.Name);
    Env.SetPortable(Row.Portable, Row.Writable);
    EXPECT_EQ(Settings.SkipInstallFiltersWarning(), Row.SkipFilters);
    EXPECT_EQ(Settings.SkipImportBookmarksWarning(), Row.SkipBookmarks);
  }
}

TEST_F(DMSettings, CacheAndHistoryRequests) {
  // Each 0 asks for the cache to be deleted, even when 0 is already stored, so two calls count 2.
  // A real size adds nothing.
  Settings.SetMaxDatabaseSize(0);
  Settings.SetMaxDatabaseSize(0);
  Settings.SetMaxDatabaseSize(8 * 1024 * 1024);
  EXPECT_EQ(Settings.CacheDeletes.load(), 2);
  Settings.SetMaxHistoryLongevity(Settings.MaxHistoryLongevity());
  EXPECT_EQ(Settings.HistoryPrunes.load(), 1) << "also for an unchanged value";
  Settings.Lock().MarkDestroyed();
  Settings.SetMaxDatabaseSize(0);
  EXPECT_EQ(Settings.CacheDeletes.load(), 3) << "also when the lock refused";
}

TEST_F(DMSettings, ConcurrentReadersAndWritersStayConsistent) {
  std::atomic<bool> Stop{false};
  std::atomic<int> Inconsistent{0};
  std::vector<std::thread> Threads;
  // Writers keep pairs that belong together equal; readers check them. The
  // default news record (5, true) is no such pair, so start from one.
  Settings.SetNNTPConfig(TNNTPConfig{0, true});
  for (int Writer = 0; Writer < 2; ++Writer) {
    Threads.emplace_back([&, Writer] {
      int I = 0;
      while (!Stop.load()) {
        const int Level = (I++ + Writer) % 3;
        // The flag is true just when the level is even: 0 and 2 go with true, 1 with false. A
        // reader that sees 1 with true has caught a half-written record.
        Settings.SetNNTPConfig(TNNTPConfig{Level, Level % 2 == 0});
        Settings.SetDownloadsDir(QStringLiteral("/d/%1").arg(Level));
        Settings.SetUILangID(Level);
        Settings.IncPopUpBlocker();
        // Clearing the flag lets the next change set it again, so the flag itself is written
        // throughout the run.
        Settings.SetConfigModified(false);
      }
    });
  }
  for (int Reader = 0; Reader < 2; ++Reader) {
    Threads.emplace_back([&] {
      while (!Stop.load()) {
        const TNNTPConfig Config = Settings.NNTPConfig();
        if ((Config.DelOldArticles % 2 == 0) != Config.DelUnsubsArts) ++Inconsistent;
        const QString Folder = Settings.DownloadsDir();
        // The default folder is valid too: a reader may run before the first write, and the
        // guarded setter drops writes while the status is 1.
        if (!Folder.startsWith(QStringLiteral("/d/")) && Folder != QStringLiteral("/home/quill/Downloads"))
          ++Inconsistent;
        const int Level = Settings.PopUpBlocker();
        if (Level < 0 || Level > 2) ++Inconsistent;
        // These results are not checked; the calls add more readers beside the writers.
        Settings.UILangID();
        Settings.RefreshDocs();
        Settings.DefaultStyle();
        Settings.ConfigModified();
      }
    });
  }
  // The manager finishing and restarting its start-up under the setters' feet.
  Threads.emplace_back([&] {
    while (!Stop.load()) Settings.FakeStatus = Settings.FakeStatus.load() == 1 ? 0 : 1;
  });
  std::this_thread::sleep_for(std::chrono::seconds(1));
  // Every loop tests this flag, so it must be set before the joins or they would wait forever.
  Stop = true;
  for (std::thread& Thread : Threads) Thread.join();
  EXPECT_EQ(Inconsistent.load(), 0);
}

}  // namespace
