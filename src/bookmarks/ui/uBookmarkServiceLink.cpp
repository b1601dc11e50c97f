/*
 * Answers the workers' synchronous bookmark calls by handing them on to the central service
 * object. Every method asks BookmarkDatabaseCalls for the call interface of FManager afresh,
 * forwards its arguments unchanged and returns the answer as it comes, so success and failure keep
 * the service's own meaning. Results such as aPath and aList land directly in the caller's
 * objects. The only state is a reference to the manager, which therefore has to outlive the link.
 */
#include "bookmarks/ui/uBookmarkServiceLink.h"
#include "service/manager/uBookmarkDatabaseCalls.h"


bool TBookmarkServiceLink::Bookmark_SelectParentBookmark(int aParentID, TBookmark& aBookmark, bool& aReplaced) {
  return BookmarkDatabaseCalls(&FManager)->Bookmark_SelectParentBookmark(aParentID, aBookmark, aReplaced);
}

bool TBookmarkServiceLink::Bookmark_GetFullBookmarkPath(int aParentID, QString& aPath) {
  return BookmarkDatabaseCalls(&FManager)->Bookmark_GetFullBookmarkPath(aParentID, aPath);
}

bool TBookmarkServiceLink::Bookmark_CheckURI(const QString& aURI) {
  return BookmarkDatabaseCalls(&FManager)->Bookmark_CheckURI(aURI);
}

bool TBookmarkServiceLink::Bookmark_SelectAllFolders(TBookmarkList& aList) {
  return BookmarkDatabaseCalls(&FManager)->Bookmark_SelectAllFolders(aList);
}

int TBookmarkServiceLink::Bookmark_RootBookmarkID() {
  return BookmarkDatabaseCalls(&FManager)->Bookmark_RootBookmarkID();
}

bool TBookmarkServiceLink::Bookmark_InsertBookmark(TBookmark& aBookmark) {
  return BookmarkDatabaseCalls(&FManager)->Bookmark_InsertBookmark(aBookmark);
}

bool TBookmarkServiceLink::Bookmark_UpdateBookmarkName(TBookmark& aBookmark) {
  return BookmarkDatabaseCalls(&FManager)->Bookmark_UpdateBookmarkName(aBookmark);
}

bool TBookmarkServiceLink::Bookmark_DeleteBookmark(int aID) {
  return BookmarkDatabaseCalls(&FManager)->Bookmark_DeleteBookmark(aID);
}
