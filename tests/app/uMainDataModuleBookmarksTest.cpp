// The program's start-up with its own bookmark database threads: the four rows of
// the service object's thread table run the bookmark library's threads on their
// files, and each reports its ready bit; the bookmark manager window opens
// through the service object.
#include <QFile>

#include "AppTestSupport.h"
#include "bookmarks/ui/uBookmarkManager.h"
#include "platform/vcl/VclTestSupport.h"
#include "service/manager/uDownloadManager.h"
#include "service/manager/uBookmarkDatabaseCalls.h"

namespace {

using MainDataModuleBookmarks = TAppTest;

bool IsBookmarkRow(TManagedThread aRow) {
  return aRow == TManagedThread::BookmarksDB || aRow == TManagedThread::FTPBookmarksDB ||
         aRow == TManagedThread::IRCBookmarksDB || aRow == TManagedThread::MPBookmarksDB;
}

TEST_F(MainDataModuleBookmarks, TheFourBookmarkDatabasesRunOnTheProgramsOwnThreads) {
  TMainModuleServices Services = TestServices();
  // Every other row on a test thread; the four bookmark rows keep the factories
  // the module registers.
  Services.PrepareDownloadManager = [Log = ThreadLog](TDownloadManager& aManager) {
    for (const TManagedThreadRow& Row : kManagedThreads)
      if (!IsBookmarkRow(Row.Thread)) aManager.SetThreadFactory(Row.Thread, TestThreadFactory(Row.Thread, Log));
  };
  TMainDataModule& Module = MakeModule(std::move(Services));
  ASSERT_TRUE(StartModule(Module));
  TDownloadManager& Manager = *Module.DownloadManager();
  ASSERT_TRUE(PumpUntil([&] { return Manager.InitializedThreads() == DM_STATUS_ALL_READY; }, 30000));

  // Each root id comes from a real file: a stand-in row has no thread to ask.
  EXPECT_GT(BookmarkDatabaseCalls(&Manager)->Bookmark_RootBookmarkID(), 0);
  EXPECT_GT(BookmarkDatabaseCalls(&Manager)->FTPBookmark_RootBookmarkID(), 0);
  EXPECT_GT(BookmarkDatabaseCalls(&Manager)->IRCBookmark_RootBookmarkID(), 0);
  EXPECT_GT(BookmarkDatabaseCalls(&Manager)->MPBookmark_RootBookmarkID(), 0);
  for (const char* File : {"bookmarks.db", "ftpbookmarks.db", "ircbookmarks.db", "mpbookmarks.db"})
    EXPECT_TRUE(QFile::exists(Folders->DataFolder() + QLatin1String(File))) << File;

  // The module registered the manager window: it opens (and is cancelled here).
  QString Shown;
  {
    const TRunnerScope Runner([&](TCustomForm& aForm) {
      if (auto* Form = dynamic_cast<TBookmarkManager*>(&aForm)) {
        Shown = QStringLiteral("manager");
        Form->CancelBtnClick();
      }
    });
    static_cast<void>(Manager.ShowBookmarksEditorDlg(0, false));
  }
  EXPECT_EQ(Shown, QStringLiteral("manager"));
}

}  // namespace
