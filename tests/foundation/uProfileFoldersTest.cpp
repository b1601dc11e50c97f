/*
 * Checks where the engine's profile folders lie in each start-up mode, what removing the temporary
 * ones deletes, how the shell folders are looked up, and the default engine settings and icon set.
 * The folder tests first create a TTestHost and build the expected paths from its root and program
 * folder. SetStartUpFlags then changes the mode, and the same getters are asked again, because
 * their answers follow the current flags. The last test needs no host; it registers a dialog
 * service to supply the screen resolution and takes it away at the end.
 */
#include "foundation/uProfileFolders.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "foundation/TestDialogService.h"
#include "foundation/TestHost.h"

namespace {

// The order matters: the mode test compares this list position by position with literal lists, so
// a new getter needs an entry at the same place in each of them.
QStringList EngineFolders() {
  return {GetCEFRootCacheFolder(), GetCEFCacheFolder(),     GetCEFCookiesFolder(),      GetTempCacheFolder(),
          GetCEFUserDataFolder(),  GetTempUserDataFolder(), GetWebView2UserDataFolder()};
}

// Opening a file for writing does not create missing folders, so the parent path is made first.
// The file stays empty and is closed when File goes out of scope.
bool MakeFile(const QString& aPath) {
  QFile File(aPath);
  return QDir().mkpath(QFileInfo(aPath).path()) && File.open(QIODevice::WriteOnly);
}

TEST(ProfileFoldersTest, EngineFoldersDependOnTheMode) {
  TTestHost Host;
  const QString Data = Host.Root() + QStringLiteral("/home/.local/share/Quillmere/");
  const QString Program = Host.ProgramFolder();
  const QString Temp = Host.Root() + QStringLiteral("/tmp/");
  // The temporary folder ends in "/" and "User Data" is joined with another.
  const QString TempProfile = Temp + QStringLiteral("/User Data");

  // Data ends in "/", so names are appended directly. The root cache folder is the data folder
  // itself, not a folder below it.
  EXPECT_EQ(EngineFolders(), (QStringList{Data, Data + "cache", Data + "cookies", Data + "tempcache",
                                          Data + "User Data", TempProfile, Data + "WebView/UserData"}));
  // With both flags set, the layout is the same but its base is the program folder; only the
  // temporary profile stays where it was.
  SetStartUpFlags(true, true);
  EXPECT_EQ(EngineFolders(), (QStringList{Program, Program + "cache", Program + "cookies", Program + "tempcache",
                                          Program + "User Data", TempProfile, Program + "WebView/UserData"}));
  // With the second flag off, the cache, cookie and WebView folders have no name, and the user
  // data folder falls back to the temporary profile, so positions five and six are equal.
  SetStartUpFlags(true, false);
  EXPECT_EQ(EngineFolders(), (QStringList{"", "", "", "", TempProfile, TempProfile, ""}));
}

TEST(ProfileFoldersTest, RemovalsDeleteOnlyTheirOwnFolder) {
  TTestHost Host;
  const QString Outside = Host.Root() + QStringLiteral("/outside/precious.txt");
  ASSERT_TRUE(MakeFile(Outside));
  ASSERT_TRUE(MakeFile(GetTempCacheFolder() + QStringLiteral("/a/b.bin")));
  ASSERT_TRUE(MakeFile(GetTempUserDataFolder() + QStringLiteral("/Default/Cookies")));
  // A link inside goes with the folder; what it points at stays.
  ASSERT_TRUE(QFile::link(Host.Root() + QStringLiteral("/outside"), GetTempUserDataFolder() + QStringLiteral("/link")));

  DeleteTempCacheFolder();
  EXPECT_FALSE(QFileInfo::exists(GetTempCacheFolder()));
  // "cache" has five letters, so chopping them off the cache path leaves the data folder that
  // contained the deleted "tempcache".
  EXPECT_TRUE(QFileInfo::exists(GetCEFCacheFolder().chopped(5)));  // the data folder itself stays
  DeleteTempUserDataFolder();
  EXPECT_FALSE(QFileInfo::exists(GetTempUserDataFolder()));
  EXPECT_TRUE(QFileInfo::exists(Outside));
  DeleteTempCacheFolder();  // nothing there any more: nothing happens
  DeleteTempUserDataFolder();

  // In memory the cache folder has no name, so a "tempcache" beside the program is left alone.
  const QString ProgramCache = Host.ProgramFolder() + QStringLiteral("tempcache/keep.bin");
  ASSERT_TRUE(MakeFile(ProgramCache));
  SetStartUpFlags(true, false);
  DeleteTempCacheFolder();
  EXPECT_TRUE(QFileInfo::exists(ProgramCache));
}

TEST(ProfileFoldersTest, ShellFoldersReportWhetherTheHostHasThem) {
  TTestHost Host;
  QString Folder = QStringLiteral("stale");
  EXPECT_TRUE(GetMyDocumentsFolder(Folder));
  EXPECT_EQ(Folder, Host.Root() + QStringLiteral("/home/Documents"));
  EXPECT_TRUE(GetDownloadsFolder(Folder));
  EXPECT_EQ(Folder, Host.Root() + QStringLiteral("/home/Downloads"));
  // The documents folder is looked up in the Special map and the downloads folder in a field of
  // its own, so each is removed separately to make its lookup fail.
  Host.Folders().Special.erase(win::CSIDL_PERSONAL);
  Host.Folders().Downloads.clear();
  EXPECT_FALSE(GetMyDocumentsFolder(Folder));
  // Folder still held the downloads path from the successful call above, so being empty here
  // proves that a failed lookup clears it.
  EXPECT_TRUE(Folder.isEmpty());
  Folder = QStringLiteral("stale");
  EXPECT_FALSE(GetDownloadsFolder(Folder));
  EXPECT_TRUE(Folder.isEmpty());
}

TEST(ProfileFoldersTest, EngineDefaultsAndIconSet) {
  QString Fonts[10];
  QString HomePage;
  // The flags and numbers start with values other than the expected ones, so an output that is
  // never set fails the checks below.
  bool UseMinimumFontHeight = true;
  bool ShowDeveloperTools = true;
  int MinimumFontHeight = 0, MaxCSSImportLevel = 0, TimerInterval = 0, TimerInitialDelay = 0;
  GetDefaultEngineSettings(Fonts[0], Fonts[1], Fonts[2], Fonts[3], Fonts[4], Fonts[5], Fonts[6], Fonts[7], Fonts[8],
                           Fonts[9], HomePage, UseMinimumFontHeight, ShowDeveloperTools, MinimumFontHeight,
                           MaxCSSImportLevel, TimerInterval, TimerInitialDelay);
  EXPECT_EQ(QStringList(std::begin(Fonts), std::end(Fonts)),
            (QStringList{"Times New Roman", "Arial", "Times New Roman", "Arial", "Times New Roman", "Terminal",
                         "Courier New", "Microsoft Sans Serif", "Tahoma", "Marlett"}));
  EXPECT_TRUE(HomePage.startsWith(QStringLiteral("https://")));
  EXPECT_FALSE(UseMinimumFontHeight);
  EXPECT_FALSE(ShowDeveloperTools);
  EXPECT_EQ(MinimumFontHeight, 9);
  EXPECT_EQ(MaxCSSImportLevel, 50);
  EXPECT_EQ(TimerInterval, 1000);
  EXPECT_EQ(TimerInitialDelay, 1000);

  EXPECT_EQ(GetDefaultIconSet(), QStringLiteral("Fugue"));  // no screen to ask: 96
  auto Screen = std::make_shared<TTestDialogService>();
  SetDialogService(Screen);
  // The limit lies just above 96: 96 and less give Fugue, 97 and more give FatCow.
  const std::pair<int, const char*> Rows[] = {{96, "Fugue"}, {72, "Fugue"}, {97, "FatCow"}, {120, "FatCow"}};
  for (const auto& [PixelsPerInch, Set] : Rows) {
    // The registered service is this same shared object, so a new value counts at the next call
    // without registering again.
    Screen->PixelsPerInch = PixelsPerInch;
    EXPECT_EQ(GetDefaultIconSet(), QLatin1String(Set)) << PixelsPerInch;
  }
  // The service outlives this test unless it is taken away, and later tests in the process would
  // then see the last resolution, 120.
  SetDialogService(nullptr);
}

}  // namespace
