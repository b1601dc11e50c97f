// The IRC and FTP explorer workers against the real ircbookmarks.db and
// ftpbookmarks.db threads of a service object: reading the root, a vanished
// folder, an empty folder, a late answer, and no service object at all.
#include <gtest/gtest.h>

#include "ManagerTestDoubles.h"
#include "bookmarks/BookmarkKindDBTestSupport.h"
#include "bookmarks/uFTPBookmarkThread.h"
#include "bookmarks/uIRCBookmarkThread.h"
#include "bookmarks/ui/uProfileFolderServices.h"
#include "storage/core/StorageTestSupport.h"
#include "service/manager/uBookmarkDatabaseCalls.h"
#include "support/manager/ManagerFixture.h"

namespace {

constexpr win::DWORD kPatience = 30000;

struct TIRCThreadKind : TIRCKind {
  using Worker = TIRCBookmarkThread;
  using Service = TIRCFolderService;
  static constexpr TManagedThread Row = TManagedThread::IRCBookmarksDB;
  static const char* Prefix() { return "ircbk_"; }
  static int Root(TDownloadManager& aManager) { return BookmarkDatabaseCalls(&aManager)->IRCBookmark_RootBookmarkID(); }
};
struct TFTPThreadKind : TFTPKind {
  using Worker = TFTPBookmarkThread;
  using Service = TFTPFolderService;
  static constexpr TManagedThread Row = TManagedThread::FTPBookmarksDB;
  static const char* Prefix() { return "ftpbk_"; }
  static int Root(TDownloadManager& aManager) { return BookmarkDatabaseCalls(&aManager)->FTPBookmark_RootBookmarkID(); }
};

template <class TKind>
class ProfileBookmarkThreadTest : public testing::Test {
 protected:
  using TEntry = typename TKind::Bookmark;

  void StartDatabase() {
    Manager.SetThreadFactory(TKind::Row, [](TDownloadManager& aOwner) {
      return std::unique_ptr<win::TThread>(CreateDatabaseThread<typename TKind::Thread>(DatabaseOwner(&aOwner)));
    });
    Manager.StartThread(TKind::Row);
    ASSERT_TRUE(win::RunUntil([&] { return (Manager.InitializedThreads() & TKind::ReadyBit) != 0; }, kPatience));
  }
  void StartWorker(TDownloadManager* aManager) {
    if (aManager != nullptr) Service = std::make_unique<typename TKind::Service>(*aManager);
    Worker = std::make_unique<typename TKind::Worker>(Service.get(), nullptr, Window.Handle());
    Worker->Start();
    ASSERT_EQ(Window.Await(THREAD_READY_MSG, kPatience), 0);
  }
  // The answer to a read of aFolderID.
  TRecordedMessage Read(int aFolderID) {
    Window.Clear();
    win::PostThreadMessage(Worker->ThreadID(), BOOKMARK_LOAD_FOLDER_MSG, 0, aFolderID);
    return Window.AwaitMessage(BOOKMARK_FOLDER_LOADED_MSG, kPatience);
  }
  // A new folder under the root, written into the file as another program would.
  int NewFolder(const QString& aName) {
    const QString SQL = QStringLiteral(
                            "INSERT INTO bookmarks (%1type,%1name,%1parent_id,%1position) VALUES (1,'%2',%3,1000);"
                            "SELECT last_insert_rowid();")
                            .arg(QLatin1StringView(TKind::Prefix()), aName)
                            .arg(TKind::Root(*Manager.Get()));
    return SQLiteCli(Folders.DataFolder() + TKind::FileName(), SQL).trimmed().toInt();
  }

  TPrivateDataFolders Folders;
  TMainModuleDouble Owner;
  TReplyWindow Window;
  TManagerFixture Manager{&Owner};
  std::unique_ptr<typename TKind::Service> Service;
  std::unique_ptr<typename TKind::Worker> Worker;
};

using TKinds = testing::Types<TIRCThreadKind, TFTPThreadKind>;
TYPED_TEST_SUITE(ProfileBookmarkThreadTest, TKinds);

TYPED_TEST(ProfileBookmarkThreadTest, ReadsFoldersAndHandsOverOnlyTheOneAsked) {
  this->StartDatabase();
  this->StartWorker(this->Manager.Get());
  const int Root = TypeParam::Root(*this->Manager.Get());
  ASSERT_GT(Root, 0);

  // The root with its default entries.
  TRecordedMessage Reply = this->Read(Root);
  EXPECT_EQ(Reply.WParam, 1u);
  EXPECT_EQ(Reply.LParam, 0);
  std::unique_ptr<typename TestFixture::TEntry> Shown;
  // An answer for a folder other than the one asked last stays with the thread.
  EXPECT_FALSE(this->Worker->CopyToBookmark(Shown, Root + 1000, false));
  ASSERT_TRUE(this->Worker->CopyToBookmark(Shown, Root, false));
  EXPECT_EQ(Shown->ID(), Root);
  EXPECT_GT(Shown->Children().Count(), 0);
  EXPECT_EQ(this->Worker->BookmarkPath(), QStringLiteral("\\"));
  EXPECT_FALSE(this->Worker->CopyToBookmark(Shown, Root, false)) << "collected once";

  // A vanished folder: the root stands in and is accepted with its path.
  Reply = this->Read(987654);
  EXPECT_EQ(Reply.WParam, 1u);
  EXPECT_EQ(Reply.LParam, 1);
  ASSERT_TRUE(this->Worker->CopyToBookmark(Shown, 987654, true));
  EXPECT_EQ(Shown->ID(), Root);
  EXPECT_EQ(this->Worker->BookmarkPath(), QStringLiteral("\\"));

  // An empty folder reads like any other.
  const int Empty = this->NewFolder(QStringLiteral("Leer"));
  ASSERT_GT(Empty, 0);
  Reply = this->Read(Empty);
  EXPECT_EQ(Reply.WParam, 1u);
  EXPECT_EQ(Reply.LParam, 0);
  ASSERT_TRUE(this->Worker->CopyToBookmark(Shown, Empty, false));
  EXPECT_EQ(Shown->Children().Count(), 0);
  EXPECT_EQ(this->Worker->BookmarkPath(), QStringLiteral("\\Leer\\"));
}

TYPED_TEST(ProfileBookmarkThreadTest, WithoutTheServiceObjectEveryReadFails) {
  this->StartWorker(nullptr);
  EXPECT_EQ(this->Read(1).WParam, 0u);
  std::unique_ptr<typename TestFixture::TEntry> Shown;
  EXPECT_FALSE(this->Worker->CopyToBookmark(Shown, 1, false));
}

}  // namespace
