// Clearing the runtime's cache and cookies before it starts.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "chromium/wrappers/uCEFCacheMaintenance.h"

namespace {

// Lays out small cache folders on disk, runs the clearing functions over them and compares a
// sorted, recursive listing of what is left. RenameAndDeleteDir has two outcomes here: it hands
// back a deleter thread, which a test waits for or lets go out of scope, or it gives null when it
// cleared the folder in place or found nothing to clear. The live thread count is read at the end
// of several tests to show that no deleter is left running.
void Write(const QString& aPath) {
  QDir().mkpath(QFileInfo(aPath).absolutePath());
  QFile file(aPath);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << aPath.toStdString();
  file.write("x");
}

QStringList Tree(const QString& aFolder) {
  QStringList entries;
  // Hidden and System keep dot files and broken links in the listing, so such leftovers are seen;
  // sorting by name gives the fixed order the expected lists rely on.
  for (const QFileInfo& info : QDir(aFolder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                                                               QDir::System,
                                                           QDir::Name)) {
    entries << info.fileName();
    // A linked folder is listed but not entered, so what lies behind the link is not counted as
    // part of the tree.
    if (info.isDir() && !info.isSymLink())
      for (const QString& inner : Tree(info.filePath())) entries << info.fileName() + QLatin1Char('/') + inner;
  }
  return entries;
}

// A cache as the runtime leaves it.
void FillCache(const QString& aCache) {
  Write(aCache + QStringLiteral("/Cookies"));
  Write(aCache + QStringLiteral("/Cookies-journal"));
  Write(aCache + QStringLiteral("/LocalPrefs.json"));
  Write(aCache + QStringLiteral("/Cache/data_1"));
  Write(aCache + QStringLiteral("/GPUCache/index"));
}

}  // namespace

TEST(CefCacheMaintenance, ACacheMovesAsideToTheNextFreeNameAndIsDeletedInTheBackground) {
  QTemporaryDir root;
  const QString cache = root.filePath(QStringLiteral("cache"));
  FillCache(cache);
  // With cache(1) taken, the next free name is cache(2), in both passes, since the first pass has
  // deleted it again.
  QDir().mkpath(root.filePath(QStringLiteral("cache(1)")));
  for (const bool keepCookies : {false, true}) {
    SCOPED_TRACE(keepCookies);
    std::unique_ptr<TCEFDirectoryDeleterThread> deleter = RenameAndDeleteDir(cache + QLatin1Char('/'), keepCookies);
    ASSERT_TRUE(deleter);
    deleter->WaitFor();
    EXPECT_FALSE(QFileInfo::exists(root.filePath(QStringLiteral("cache(2)"))));
    EXPECT_TRUE(QFileInfo::exists(root.filePath(QStringLiteral("cache(1)"))));
    // After a move, keeping cookies brings back just the two cookie files; LocalPrefs.json goes
    // with the rest.
    if (keepCookies)
      EXPECT_EQ(Tree(cache), (QStringList{"Cookies", "Cookies-journal"}));
    else
      EXPECT_FALSE(QFileInfo::exists(cache));
    FillCache(cache);
  }
  EXPECT_EQ(win::LiveThreadCount(), 0);
}

TEST(CefCacheMaintenance, WithoutAParentTheFolderIsClearedInPlace) {
  QTemporaryDir root;
  // A bare relative name has no parent part to build a sibling name from, so the current folder
  // must be the one that holds the cache.
  ASSERT_TRUE(QDir::setCurrent(root.path()));
  FillCache(root.filePath(QStringLiteral("cache")));
  EXPECT_FALSE(RenameAndDeleteDir(QStringLiteral("cache"), true));
  // Clearing in place with cookies kept removes the subfolders but also leaves LocalPrefs.json,
  // unlike the move.
  EXPECT_EQ(Tree(root.path()), (QStringList{"cache", "cache/Cookies", "cache/Cookies-journal", "cache/LocalPrefs.json"}));
  EXPECT_FALSE(RenameAndDeleteDir(QStringLiteral("cache/"), false));
  EXPECT_EQ(Tree(root.path()), QStringList{"cache"});
  EXPECT_FALSE(RenameAndDeleteDir(QStringLiteral("missing"), false));
  EXPECT_FALSE(RenameAndDeleteDir({}, false));
  // Step out of the temporary folder before its destructor removes it, so later tests don't run in
  // a deleted folder.
  ASSERT_TRUE(QDir::setCurrent(QDir::tempPath()));
}

TEST(CefCacheMaintenance, DeletingCookiesAloneLeavesEveryOtherFile) {
  QTemporaryDir root;
  const QString cache = root.filePath(QStringLiteral("cache"));
  FillCache(cache);
  DeleteCookieFiles(cache);
  EXPECT_EQ(Tree(cache), (QStringList{"Cache", "Cache/data_1", "GPUCache", "GPUCache/index", "LocalPrefs.json"}));
}

TEST(CefCacheMaintenance, APlantedLinkKeepsItsTarget) {
  QTemporaryDir root;
  const QString cache = root.filePath(QStringLiteral("cache"));
  const QString outside = root.filePath(QStringLiteral("outside"));
  FillCache(cache);
  Write(outside + QStringLiteral("/precious"));
  ASSERT_TRUE(QFile::link(outside, cache + QStringLiteral("/Cache/link")));
  ASSERT_TRUE(QFile::link(outside + QStringLiteral("/precious"), cache + QStringLiteral("/file-link")));
  std::unique_ptr<TCEFDirectoryDeleterThread> deleter = RenameAndDeleteDir(cache, false);
  ASSERT_TRUE(deleter);
  deleter->WaitFor();
  EXPECT_FALSE(QFileInfo::exists(root.filePath(QStringLiteral("cache(1)"))));
  EXPECT_EQ(Tree(outside), QStringList{"precious"});
}

TEST(CefCacheMaintenance, ADeletionStillRunningStopsWhenItsOwnerGoes) {
  QTemporaryDir root;
  const QString cache = root.filePath(QStringLiteral("cache"));
  // 20 folders of 100 files make 2000 deletions, enough that the thread is most likely still busy
  // when its owner goes.
  for (int folder = 0; folder < 20; ++folder)
    for (int file = 0; file < 100; ++file)
      Write(cache + QStringLiteral("/f%1/%2").arg(folder).arg(file));
  {
    std::unique_ptr<TCEFDirectoryDeleterThread> deleter = RenameAndDeleteDir(cache, false);
    ASSERT_TRUE(deleter);
  }
  EXPECT_EQ(win::LiveThreadCount(), 0);
  // The name is free at once because the rename comes before the deletion; how much of the moved
  // folder remains is left open.
  EXPECT_FALSE(QFileInfo::exists(cache));
}

TEST(CefCacheMaintenance, TheDeleterStopsBetweenFilesAndClearsReadOnlyFolders) {
  QTemporaryDir root;
  const QString moved = root.filePath(QStringLiteral("cache(1)"));
  FillCache(moved);
  {
    TCEFDirectoryDeleterThread stopped(moved);
    // Asking for the stop before the start makes the outcome certain: all 7 entries stay, five
    // files and two folders.
    stopped.Terminate();
    stopped.Start();
    stopped.WaitFor();
  }
  EXPECT_EQ(Tree(moved).size(), 7);

  const QString locked = moved + QStringLiteral("/Cache");
  // Without write permission on the folder its files can't be unlinked, so the deleter has to
  // restore that permission first.
  ASSERT_TRUE(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));
  TCEFDirectoryDeleterThread deleter(moved);
  deleter.Start();
  deleter.WaitFor();
  EXPECT_FALSE(QFileInfo::exists(moved));
  EXPECT_EQ(win::LiveThreadCount(), 0);
}
