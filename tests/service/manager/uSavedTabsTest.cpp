// The saved tabs and start-up pages of the service object: the list operations,
// and a round trip through a real settings.db, whose thread hands both lists to
// the next service object at its start.
#include <gtest/gtest.h>

#include "ManagerTestDoubles.h"
#include "service/manager/uDownloadManager.h"
#include "storage/core/uDatabaseOwner.h"
#include "storage/settings/SettingsTestSupport.h"
#include "storage/settings/uSettingsDBThread.h"
#include "storage/settings/uTabInfoList.h"

namespace {

constexpr win::DWORD kPatience = 20000;

// Builds a list from tuples of type, page index, address and colour. The IDs run from 1 in the
// order given, and that order matters because the list is searched from its end.
std::unique_ptr<TTabInfoList> Tabs(std::initializer_list<std::tuple<int, int, const char*, qint32>> aTabs) {
  auto List = std::make_unique<TTabInfoList>();
  int ID = 1;
  for (const auto& [Type, Index, URI, Color] : aTabs)
    (void)List->AddItem(ID++, Type, Index, QString::fromLatin1(URI), Color, 1);
  return List;
}

}  // namespace

TEST(SavedTabs, ATabIsReadByItsPageIndexFromTheEndOfTheList) {
  TPrivateDataFolders Data;
  TMainModuleDouble Owner;
  TDownloadManager Manager(&Owner);
  int Type = -1;
  int Index = -1;
  QString URI = QStringLiteral("untouched");
  qint32 Color = -1;
  EXPECT_FALSE(Manager.ReadTabInfo(0, Type, Index, URI, Color)) << "no list";
  EXPECT_EQ(Manager.TabInfoCount(), 0);

  // The source list is a temporary that dies with this statement, so the reads below only work
  // because the service object keeps its own copy.
  ASSERT_TRUE(Manager.CopyTabInfoFromList(*Tabs({{3, 0, "https://a.test/", 0x112233},
                                                 {5, 1, "https://b.test/", kTabColorNone},
                                                 {7, 0, "https://c.test/", 0x445566}})));
  EXPECT_EQ(Manager.TabInfoCount(), 3);
  ASSERT_TRUE(Manager.ReadTabInfo(0, Type, Index, URI, Color));
  EXPECT_EQ(Type, 7) << "two tabs of page index 0: the one nearer the end";
  EXPECT_EQ(Index, 0);
  EXPECT_EQ(URI, QStringLiteral("https://c.test/"));
  EXPECT_EQ(Color, 0x445566);
  EXPECT_FALSE(Manager.ReadTabInfo(9, Type, Index, URI, Color));
  EXPECT_EQ(Type, 7) << "a miss leaves the outputs alone";

  std::unique_ptr<TTabInfoList> Copy;
  // Copy is still a null pointer here; the call creates the list and hands its ownership to the
  // caller.
  ASSERT_TRUE(Manager.CopyTabInfoToList(Copy));
  ASSERT_EQ(Copy->Count(), 3);
  EXPECT_EQ((*Copy)[1]->URI, QStringLiteral("https://b.test/"));

  ASSERT_TRUE(Manager.CopyStartupPagesFromList({QStringLiteral("https://start.test/"), QStringLiteral("about:blank")}));
  EXPECT_EQ(Manager.StartupPageCount(), 2);
  // With two pages the valid indexes are 0 and 1, so -1 and 2 are the nearest misses on either
  // side.
  for (int Outside : {-1, 2}) EXPECT_FALSE(Manager.ReadStartupPage(Outside, URI)) << Outside;
  ASSERT_TRUE(Manager.ReadStartupPage(1, URI));
  EXPECT_EQ(URI, QStringLiteral("about:blank"));

  // Once the tabs were restored both lists go.
  Manager.DestroyTabInfoFromList();
  EXPECT_EQ(Manager.TabInfoCount(), 0);
  EXPECT_EQ(Manager.StartupPageCount(), 0);
  EXPECT_FALSE(Manager.ReadStartupPage(0, URI));
  // Copy still holds the three tabs from before. The call fails, yet it must not leave those old
  // tabs with a caller that ignores the result.
  EXPECT_FALSE(Manager.CopyTabInfoToList(Copy));
  EXPECT_EQ(Copy->Count(), 0) << "the caller is left an empty list";
  QStringList Pages = {QStringLiteral("stale")};
  // Unlike the tabs, having no start-up pages counts as success: the result is true and the stale
  // entry is cleared.
  EXPECT_TRUE(Manager.CopyStartupPagesToList(Pages));
  EXPECT_TRUE(Pages.isEmpty());

  ASSERT_TRUE(Manager.CopyStartupPagesFromList({}));
  EXPECT_EQ(Manager.StartupPageCount(), 0);
}

TEST(SavedTabs, TabsAndStartupPagesComeBackFromSettingsDbAtTheNextStart) {
  // Both service objects run inside the lifetime of this one set of folders. That lets the second
  // open the settings.db that the first one wrote.
  TPrivateDataFolders Data;
  TMainModuleDouble Owner;
  TTestSettingsOwner Jobs;
  // Jobs is captured by reference and passed on to the thread. It is declared before both service
  // objects, so it outlives them and the threads they run.
  const auto RealSettingsDB = [&Jobs](TDownloadManager& aOwner) -> std::unique_ptr<win::TThread> {
    return CreateDatabaseThread<TSettingsDBThread>(&aOwner, &aOwner, &aOwner, &Jobs);
  };
  // The factory has to be set before StartThread, which uses it to create the thread. The ready
  // bit alone is not enough: a start that ended in DM_STATUS_FAILED also counts as a failure.
  const auto StartSettings = [&](TDownloadManager& aManager) {
    aManager.SetThreadFactory(TManagedThread::SettingsDB, RealSettingsDB);
    aManager.StartThread(TManagedThread::SettingsDB);
    return win::RunUntil([&] { return (aManager.InitializedThreads() & DM_STATUS_SETTINGSDB_READY) != 0; },
                         kPatience) &&
           aManager.Status() != DM_STATUS_FAILED;
  };
  {
    // The block ends the first service object before the second one starts, so the lists can only
    // come back by way of the database and not from memory.
    TDownloadManager First(&Owner);
    ASSERT_TRUE(StartSettings(First));
    EXPECT_EQ(First.TabInfoCount(), 0) << "a new settings.db has none";
    const auto Open = Tabs({{3, 0, "https://a.test/x?y=1", 0x112233}, {12, 1, "about:blank", kTabColorNone}});
    // The save gets a plain pointer, and Open stays owned by the test until the end of the block,
    // past the wait for the answer below.
    ASSERT_TRUE(First.SaveOpenTabInfo(Open.get(), 1));
    ASSERT_TRUE(First.CopyStartupPagesFromList({QStringLiteral("https://start.test/"),
                                                QStringLiteral("https://second.test/")}));
    First.SaveStartupPages();
    // The save runs on the database thread; a request behind it that answers
    // tells when it is done.
    ASSERT_TRUE(First.Settings_GetLanguages(Owner.Window.Handle()));
    EXPECT_GE(Owner.Window.Await(SETTINGSDB_LANGUAGES_LOADED_MSG, kPatience), 0);
  }
  TDownloadManager Second(&Owner);
  ASSERT_TRUE(StartSettings(Second));
  // No load is requested and nothing more is awaited: the lists must already be in place once the
  // thread has reported ready.
  ASSERT_EQ(Second.TabInfoCount(), 2);
  int Type = 0;
  int Index = 0;
  QString URI;
  qint32 Color = 0;
  ASSERT_TRUE(Second.ReadTabInfo(0, Type, Index, URI, Color));
  EXPECT_EQ(Type, 3);
  // The query part of the address has to survive the round trip as well.
  EXPECT_EQ(URI, QStringLiteral("https://a.test/x?y=1"));
  EXPECT_EQ(Color, 0x112233);
  ASSERT_TRUE(Second.ReadTabInfo(1, Type, Index, URI, Color));
  EXPECT_EQ(Type, 12);
  ASSERT_EQ(Second.StartupPageCount(), 2);
  ASSERT_TRUE(Second.ReadStartupPage(1, URI));
  EXPECT_EQ(URI, QStringLiteral("https://second.test/"));
}

TEST(SettingsLanguages, TheSettingsThreadCompactsAndLoadsATranslationForTheWindowThatAsked) {
  TPrivateDataFolders Data;
  TMainModuleDouble Owner;
  TTestSettingsOwner Jobs;
  TDownloadManager Manager(&Owner);
  // The request is refused at once when no settings thread exists, so the caller knows that no
  // answer message will come.
  EXPECT_FALSE(Manager.Settings_Vacuum(Owner.Window.Handle())) << "no thread yet";
  Manager.SetThreadFactory(TManagedThread::SettingsDB, [&Jobs](TDownloadManager& aOwner) -> std::unique_ptr<win::TThread> {
    return CreateDatabaseThread<TSettingsDBThread>(&aOwner, &aOwner, &aOwner, &Jobs);
  });
  Manager.StartThread(TManagedThread::SettingsDB);
  ASSERT_TRUE(
      win::RunUntil([&] { return (Manager.InitializedThreads() & DM_STATUS_SETTINGSDB_READY) != 0; }, kPatience));
  ASSERT_TRUE(Manager.Settings_Vacuum(Owner.Window.Handle()));
  // The answer goes to the window whose handle came with the request, and its value tells the
  // outcome: 1 for the finished compacting here, 0 for the language that could not be loaded
  // below.
  EXPECT_EQ(Owner.Window.Await(DB_VACUUM_DONE_MSG, kPatience), 1);
  // A language that settings.db does not hold: answered, and not loaded.
  ASSERT_TRUE(Manager.Settings_UpdateTranslation(Owner.Window.Handle(), 987654));
  EXPECT_EQ(Owner.Window.Await(MDM_UI_LANGUAGE_LOADED, kPatience), 0);
}
