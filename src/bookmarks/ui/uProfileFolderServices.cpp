/*
 * Forwards the folder reads and path queries of the explorer workers to the manager's bookmark
 * database calls, IRC and FTP each to their own functions. Results come back through the reference
 * parameters, and the returned bool is passed on unchanged.
 */
#include "bookmarks/ui/uProfileFolderServices.h"
#include "service/manager/uBookmarkDatabaseCalls.h"


bool TIRCFolderService::SelectParentBookmark(int aFolderID, TIRCBookmark& aFolder, bool& aReplaced) {
  return BookmarkDatabaseCalls(&FManager)->IRCBookmark_SelectParentBookmark(aFolderID, aFolder, aReplaced);
}

bool TIRCFolderService::GetFullBookmarkPath(int aFolderID, QString& aPath) {
  return BookmarkDatabaseCalls(&FManager)->IRCBookmark_GetFullBookmarkPath(aFolderID, aPath);
}

bool TFTPFolderService::SelectParentBookmark(int aFolderID, TFTPBookmark& aFolder, bool& aReplaced) {
  return BookmarkDatabaseCalls(&FManager)->FTPBookmark_SelectParentBookmark(aFolderID, aFolder, aReplaced);
}

bool TFTPFolderService::GetFullBookmarkPath(int aFolderID, QString& aPath) {
  return BookmarkDatabaseCalls(&FManager)->FTPBookmark_GetFullBookmarkPath(aFolderID, aPath);
}
