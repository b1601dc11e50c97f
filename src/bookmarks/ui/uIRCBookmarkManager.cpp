/*
 * Supplies the shared manager window with its IRC parts: empty entries, the importer, the database
 * calls and the edit dialog. The database calls forward directly, so the list handling stays in
 * the base class.
 */
#include "bookmarks/ui/uIRCBookmarkManager.h"

#include "bookmarks/uIRCBookmark.h"
#include "bookmarks/uIRCBookmarkImporter.h"
#include "bookmarks/ui/uIRCConnectFrm.h"
#include "service/manager/uBookmarkDatabaseCalls.h"

std::unique_ptr<TCommonBookmark> TIRCBookmarkManager::NewEntry() const { return std::make_unique<TIRCBookmark>(); }

std::unique_ptr<TProfileBookmarkImporter> TIRCBookmarkManager::NewImporter() {
  return std::make_unique<TIRCBookmarkImporter>(Handle());
}

void TIRCBookmarkManager::SelectAll(TDownloadManager& aManager) {
  BookmarkDatabaseCalls(&aManager)->IRCBookmark_SelectAll(Handle());
}

bool TIRCBookmarkManager::CopyAllResults(TDownloadManager& aManager, TBookmarkList& aList) {
  return BookmarkDatabaseCalls(&aManager)->IRCBookmark_CopyAllResults(aList);
}

int TIRCBookmarkManager::RootID(TDownloadManager& aManager) {
  return BookmarkDatabaseCalls(&aManager)->IRCBookmark_RootBookmarkID();
}

bool TIRCBookmarkManager::SaveAll(TDownloadManager& aManager, TBookmarkList& aList) {
  return BookmarkDatabaseCalls(&aManager)->IRCBookmark_SaveAll(Handle(), aList);
}

// Without aEditing the entry is not loaded and the dialog opens with its defaults. The same flag
// goes to Execute, because the copied profile reaches the controls only when it is set there too.
bool TIRCBookmarkManager::EditEntry(TCommonBookmark& aEntry, bool aEditing) {
  TIRCConnectFrmViewer Viewer;
  if (aEditing) Viewer.ConnectionInfo().CopyBookmark(&aEntry);
  if (!Viewer.Execute(this, aEditing, true)) return false;
  TakeDialogProfile(aEntry, Viewer.ConnectionInfo());
  return true;
}

// The one instantiation that the header's extern declaration relies on.
template class TProfileManagerViewer<TIRCBookmarkManager>;
