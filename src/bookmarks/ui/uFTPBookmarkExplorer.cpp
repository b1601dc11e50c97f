#include "bookmarks/ui/uFTPBookmarkExplorer.h"

#include "bookmarks/ui/uFTPConnectFrm.h"
#include "i18n/uTranslations.h"
#include "service/manager/uBookmarkDatabaseCalls.h"

namespace {

constexpr int kSlotAddThisServer = 276;

}  // namespace

QString TFTPBookmarkExplorer::GetAddItemCaption() { return GlobalTranslations().GetItem(kSlotAddThisServer); }

int TFTPBookmarkExplorer::RootID(TDownloadManager& aManager) {
  return BookmarkDatabaseCalls(&aManager)->FTPBookmark_RootBookmarkID();
}

void TFTPBookmarkExplorer::DeleteEntry(TDownloadManager& aManager, int aID) {
  BookmarkDatabaseCalls(&aManager)->FTPBookmark_DeleteBookmark(aID, Handle());
}

bool TFTPBookmarkExplorer::UpdateEntry(TDownloadManager& aManager, const TFTPBookmark& aEntry) {
  return BookmarkDatabaseCalls(&aManager)->FTPBookmark_UpdateBookmark(aEntry, Handle());
}

bool TFTPBookmarkExplorer::EditEntry(TFTPBookmark& aEntry) {
  TFTPConnectFrmViewer Viewer;
  Viewer.ConnectionInfo().CopyBookmark(&aEntry);
  if (!Viewer.Execute(GetParentForm(this), FTPConnectDialogThemed(FDownloadManager), true, true)) return false;
  aEntry.CopyBookmark(&Viewer.ConnectionInfo());
  return true;
}
