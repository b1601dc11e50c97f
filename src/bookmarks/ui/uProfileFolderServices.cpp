#include "bookmarks/ui/uProfileFolderServices.h"
#include "service/manager/uDownloadManager.h"


bool TIRCFolderService::SelectParentBookmark(int aFolderID, TIRCBookmark& aFolder, bool& aReplaced) {
  return FManager.IRCBookmark_SelectParentBookmark(aFolderID, aFolder, aReplaced);
}

bool TIRCFolderService::GetFullBookmarkPath(int aFolderID, QString& aPath) {
  return FManager.IRCBookmark_GetFullBookmarkPath(aFolderID, aPath);
}

bool TFTPFolderService::SelectParentBookmark(int aFolderID, TFTPBookmark& aFolder, bool& aReplaced) {
  return FManager.FTPBookmark_SelectParentBookmark(aFolderID, aFolder, aReplaced);
}

bool TFTPFolderService::GetFullBookmarkPath(int aFolderID, QString& aPath) {
  return FManager.FTPBookmark_GetFullBookmarkPath(aFolderID, aPath);
}
