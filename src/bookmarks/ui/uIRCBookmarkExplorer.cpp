/*
 * Binds the shared profile explorer to the IRC calls of the bookmark database and to the IRC
 * connect dialog. Deletes and updates pass this panel's window handle along with the entry.
 */
#include "bookmarks/ui/uIRCBookmarkExplorer.h"

#include "bookmarks/ui/uIRCConnectFrm.h"
#include "i18n/uTranslations.h"
#include "service/manager/uBookmarkDatabaseCalls.h"

namespace {

constexpr int kSlotAddThisServer = 203;

}  // namespace

QString TIRCBookmarkExplorer::GetAddItemCaption() { return GlobalTranslations().GetItem(kSlotAddThisServer); }

int TIRCBookmarkExplorer::RootID(TDownloadManager& aManager) {
  return BookmarkDatabaseCalls(&aManager)->IRCBookmark_RootBookmarkID();
}

void TIRCBookmarkExplorer::DeleteEntry(TDownloadManager& aManager, int aID) {
  BookmarkDatabaseCalls(&aManager)->IRCBookmark_DeleteBookmark(aID, Handle());
}

bool TIRCBookmarkExplorer::UpdateEntry(TDownloadManager& aManager, const TIRCBookmark& aEntry) {
  return BookmarkDatabaseCalls(&aManager)->IRCBookmark_UpdateBookmark(aEntry, Handle());
}

// The dialog works on its own copy, so a cancelled edit leaves aEntry as it was; saving is left to
// the caller.
bool TIRCBookmarkExplorer::EditEntry(TIRCBookmark& aEntry) {
  TIRCConnectFrmViewer Viewer;
  Viewer.ConnectionInfo().CopyBookmark(&aEntry);
  if (!Viewer.Execute(GetParentForm(this), true, true)) return false;
  aEntry.CopyBookmark(&Viewer.ConnectionInfo());
  return true;
}
