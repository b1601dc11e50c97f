#include "bookmarks/ui/BookmarkServiceFixture.h"

#include "bookmarks/uBookmarksDBThread.h"
#include "foundation/uMutexWrapper.h"
#include "storage/core/StorageTestSupport.h"
#include "support/manager/ManagerFixture.h"

namespace {
constexpr win::DWORD kPatience = 30000;
}  // namespace

void BookmarkServiceFixture::SetUp() {
  Manager = std::make_unique<TManagerFixture>(&FOwner);
  Manager->SetThreadFactory(TManagedThread::BookmarksDB, [this](TDownloadManager& aOwner) {
    std::unique_ptr<TBookmarksDBThread> thread(CreateDatabaseThread<TBookmarksDBThread>(DatabaseOwner(&aOwner)));
    FFileMutexName = thread->GetMutexName();
    return std::unique_ptr<win::TThread>(std::move(thread));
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

// The tool waits for the file's named mutex as every user of the file does: the
// thread waits for nobody, so a read of the tool between its steps would make one of
// its writes find the file locked.
QString BookmarkServiceFixture::CliValue(const QString& aSQL) const {
  TMutexWrapper fileLock(FFileMutexName);
  fileLock.Acquire();
  const QByteArray output = SQLiteCli(File(), aSQL);
  fileLock.Release();
  return QString::fromUtf8(output).trimmed();
}

int BookmarkServiceFixture::FirstFolderUnder(int aParentID) const {
  return CliInt(QStringLiteral("SELECT id FROM bookmarks WHERE bk_type=1 AND bk_parent_id=%1 ORDER BY bk_position "
                               "LIMIT 1;")
                    .arg(aParentID));
}
