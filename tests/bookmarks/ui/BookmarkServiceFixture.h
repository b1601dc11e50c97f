#pragma once
// What the explorer and folder-selector tests share: a service object with the
// real bookmarks.db thread on a temporary data folder, the workers' view of it
// (with call counts), and the sqlite3 tool as the outside reader of the file.
#include <gtest/gtest.h>

#include <QString>
#include <atomic>
#include <memory>

#include "ManagerTestDoubles.h"
#include "bookmarks/ui/uBookmarkServiceLink.h"
#include "service/manager/uBookmarkDatabaseCalls.h"
#include "support/manager/ManagerFixture.h"

// Passes every call to the real link and counts the address checks.
class TCountingBookmarkService final : public IBookmarkExplorerService {
 public:
  explicit TCountingBookmarkService(IBookmarkExplorerService& aInner) : FInner(aInner) {}
  bool Bookmark_SelectParentBookmark(int aParentID, TBookmark& aBookmark, bool& aReplaced) override {
    return FInner.Bookmark_SelectParentBookmark(aParentID, aBookmark, aReplaced);
  }
  bool Bookmark_GetFullBookmarkPath(int aParentID, QString& aPath) override {
    return FInner.Bookmark_GetFullBookmarkPath(aParentID, aPath);
  }
  bool Bookmark_CheckURI(const QString& aURI) override {
    ++CheckCalls;
    return FInner.Bookmark_CheckURI(aURI);
  }
  bool Bookmark_SelectAllFolders(TBookmarkList& aList) override { return FInner.Bookmark_SelectAllFolders(aList); }
  int Bookmark_RootBookmarkID() override { return FInner.Bookmark_RootBookmarkID(); }
  bool Bookmark_InsertBookmark(TBookmark& aBookmark) override { return FInner.Bookmark_InsertBookmark(aBookmark); }
  bool Bookmark_UpdateBookmarkName(TBookmark& aBookmark) override {
    return FInner.Bookmark_UpdateBookmarkName(aBookmark);
  }
  bool Bookmark_DeleteBookmark(int aID) override { return FInner.Bookmark_DeleteBookmark(aID); }

  std::atomic<int> CheckCalls{0};

 private:
  IBookmarkExplorerService& FInner;
};

class BookmarkServiceFixture : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  QString File() const { return FFolders.DataFolder() + QStringLiteral("bookmarks.db"); }
  // The sqlite3 tool's answer, trimmed.
  QString CliValue(const QString& aSQL) const;
  int CliInt(const QString& aSQL) const { return CliValue(aSQL).toInt(); }
  // The id of the first folder (by position) directly under aParentID.
  int FirstFolderUnder(int aParentID) const;
  int RootID() { return BookmarkDatabaseCalls(Manager->Get())->Bookmark_RootBookmarkID(); }

  TPrivateDataFolders FFolders;
  QString FFileMutexName;  // the bookmarks.db thread's, set when the manager makes it
  TMainModuleDouble FOwner;
  std::unique_ptr<TManagerFixture> Manager;
  std::unique_ptr<TBookmarkServiceLink> Link;
  std::unique_ptr<TCountingBookmarkService> Service;
};
