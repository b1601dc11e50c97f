/*
 * Gives the service object's thread table one factory for each of the four bookmark databases, all
 * built from the same template.
 */
#include "bookmarks/uBookmarkDatabaseFactories.h"

#include <memory>

#include "bookmarks/uBookmarksDBThread.h"
#include "bookmarks/uFTPBookmarksDBThread.h"
#include "bookmarks/uIRCBookmarksDBThread.h"
#include "bookmarks/uMPBookmarksDBThread.h"
#include "service/manager/uThreadFactories.h"

namespace {

template <class TThreadClass>
void SetDatabaseThread(IThreadFactories& aFactories, TManagedThread aRow) {
  // The lambda captures nothing: the template argument fixes the thread class and the manager
  // comes with the call, so the factory holds no reference to this function's arguments.
  aFactories.SetThreadFactory(aRow, [](TDownloadManager& aManager) {
    return std::unique_ptr<win::TThread>(CreateDatabaseThread<TThreadClass>(DatabaseOwner(&aManager)));
  });
}

}  // namespace

void RegisterBookmarkDatabases(TDownloadManager& aManager) {
  IThreadFactories& Factories = *ThreadFactories(&aManager);
  SetDatabaseThread<TBookmarksDBThread>(Factories, TManagedThread::BookmarksDB);
  SetDatabaseThread<TFTPBookmarksDBThread>(Factories, TManagedThread::FTPBookmarksDB);
  SetDatabaseThread<TIRCBookmarksDBThread>(Factories, TManagedThread::IRCBookmarksDB);
  SetDatabaseThread<TMPBookmarksDBThread>(Factories, TManagedThread::MPBookmarksDB);
}
