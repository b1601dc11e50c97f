#include "bookmarks/ui/uBookmarkServiceLink.h"
#include "service/manager/uDownloadManager.h"


bool TBookmarkServiceLink::Bookmark_SelectParentBookmark(int aParentID, TBookmark& aBookmark, bool& aReplaced) {
  return FManager.Bookmark_SelectParentBookmark(aParentID, aBookmark, aReplaced);
}

bool TBookmarkServiceLink::Bookmark_GetFullBookmarkPath(int aParentID, QString& aPath) {
  return FManager.Bookmark_GetFullBookmarkPath(aParentID, aPath);
}

bool TBookmarkServiceLink::Bookmark_CheckURI(const QString& aURI) { return FManager.Bookmark_CheckURI(aURI); }

bool TBookmarkServiceLink::Bookmark_SelectAllFolders(TBookmarkList& aList) {
  return FManager.Bookmark_SelectAllFolders(aList);
}

int TBookmarkServiceLink::Bookmark_RootBookmarkID() { return FManager.Bookmark_RootBookmarkID(); }

bool TBookmarkServiceLink::Bookmark_InsertBookmark(TBookmark& aBookmark) {
  return FManager.Bookmark_InsertBookmark(aBookmark);
}

bool TBookmarkServiceLink::Bookmark_UpdateBookmarkName(TBookmark& aBookmark) {
  return FManager.Bookmark_UpdateBookmarkName(aBookmark);
}

bool TBookmarkServiceLink::Bookmark_DeleteBookmark(int aID) { return FManager.Bookmark_DeleteBookmark(aID); }
