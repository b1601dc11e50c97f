#pragma once
// The bookmark workers' view of the central service object: its synchronous web
// bookmark functions, passed straight through.
#include "bookmarks/uBookmarkExplorerLink.h"

class TDownloadManager;

class TBookmarkServiceLink final : public IBookmarkExplorerService {
 public:
  explicit TBookmarkServiceLink(TDownloadManager& aManager) : FManager(aManager) {}

  bool Bookmark_SelectParentBookmark(int aParentID, TBookmark& aBookmark, bool& aReplaced) override;
  bool Bookmark_GetFullBookmarkPath(int aParentID, QString& aPath) override;
  bool Bookmark_CheckURI(const QString& aURI) override;
  bool Bookmark_SelectAllFolders(TBookmarkList& aList) override;
  int Bookmark_RootBookmarkID() override;
  bool Bookmark_InsertBookmark(TBookmark& aBookmark) override;
  bool Bookmark_UpdateBookmarkName(TBookmark& aBookmark) override;
  bool Bookmark_DeleteBookmark(int aID) override;

 private:
  TDownloadManager& FManager;
};
