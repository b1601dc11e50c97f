#include "bookmarks/ui/uFTPBookmarkManager.h"

#include "bookmarks/uFTPBookmark.h"
#include "bookmarks/uFTPBookmarkImporter.h"
#include "bookmarks/ui/uFTPConnectFrm.h"
#include "service/manager/uBookmarkDatabaseCalls.h"

std::unique_ptr<TCommonBookmark> TFTPBookmarkManager::NewEntry() const { return std::make_unique<TFTPBookmark>(); }

std::unique_ptr<TProfileBookmarkImporter> TFTPBookmarkManager::NewImporter() {
  return std::make_unique<TFTPBookmarkImporter>(Handle());
}

void TFTPBookmarkManager::SelectAll(TDownloadManager& aManager) {
  BookmarkDatabaseCalls(&aManager)->FTPBookmark_SelectAll(Handle());
}

bool TFTPBookmarkManager::CopyAllResults(TDownloadManager& aManager, TBookmarkList& aList) {
  return BookmarkDatabaseCalls(&aManager)->FTPBookmark_CopyAllResults(aList);
}

int TFTPBookmarkManager::RootID(TDownloadManager& aManager) {
  return BookmarkDatabaseCalls(&aManager)->FTPBookmark_RootBookmarkID();
}

bool TFTPBookmarkManager::SaveAll(TDownloadManager& aManager, TBookmarkList& aList) {
  return BookmarkDatabaseCalls(&aManager)->FTPBookmark_SaveAll(Handle(), aList);
}

bool TFTPBookmarkManager::EditEntry(TCommonBookmark& aEntry, bool aEditing) {
  TFTPConnectFrmViewer Viewer;
  if (aEditing) Viewer.ConnectionInfo().CopyBookmark(&aEntry);
  if (!Viewer.Execute(this, FTPConnectDialogThemed(DownloadManager()), aEditing, true)) return false;
  TakeDialogProfile(aEntry, Viewer.ConnectionInfo());
  return true;
}

template class TProfileManagerViewer<TFTPBookmarkManager>;
