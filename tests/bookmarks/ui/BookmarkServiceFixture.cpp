#include "bookmarks/ui/BookmarkServiceFixture.h"

#include "bookmarks/uBookmarksDBThread.h"
#include "storage/core/StorageTestSupport.h"
#include "support/manager/ManagerFixture.h"

namespace {
constexpr win::DWORD kPatience = 30000;
}  // namespace

void BookmarkServiceFixture::SetUp() {
  Manager = std::make_unique<TManagerFixture>(&FOwner);
  Manager->SetThreadFactory(TManagedThread::BookmarksDB, [](TDownloadManager& aOwner) {
    return std::unique_ptr<win::TThread>(CreateDatabaseThread<TBookmarksDBThread>(DatabaseOwner(&aOwner)));
  });
  Manager->StartThread(TManagedThread::BookmarksDB);
  ASSERT_TRUE(win::RunUntil([&] { return (Manager->InitializedThreads() & DM_STATUS_BOOKMARKSDB_READY) != 0; },
                            kPatience));
  Link = std::make_unique<TBookmarkServiceLink>(*Manager->Get());
  Service = std::make_unique<TCountingBookmarkService>(*Link);
}

void BookmarkServiceFixture::TearDown() {
  if (Manager) Manager->StopAllThreads();
  Manager.reset();
}

QString BookmarkServiceFixture::CliValue(const QString& aSQL) const {
  return QString::fromUtf8(SQLiteCli(File(), aSQL)).trimmed();
}

int BookmarkServiceFixture::FirstFolderUnder(int aParentID) const {
  return CliInt(QStringLiteral("SELECT id FROM bookmarks WHERE bk_type=1 AND bk_parent_id=%1 ORDER BY bk_position "
                               "LIMIT 1;")
                    .arg(aParentID));
}
