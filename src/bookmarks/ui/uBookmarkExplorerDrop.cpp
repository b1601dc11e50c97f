// Links dragged from other programs onto the web explorer become bookmarks in the
// folder it shows.
#include "bookmarks/ui/uBookmarkExplorerDrop.h"

#include <QMimeData>

#include "bookmarks/ui/uBookmarkExplorer.h"
#include "foundation/uDateTime.h"
#include "service/manager/uBookmarkDatabaseCalls.h"
#include "ui/controls/uLinkDropTarget.h"

// The handlers capture this object, so the filter is owned by it and goes with it. A second call
// changes nothing while a target is installed.
void TBookmarkExplorer::InstallDropTarget() {
  if (Widget() == nullptr || FDragDropInitialized) return;
  FDropFilter = std::make_unique<TLinkDropTarget>(
      *this, [this](const QMimeData* aData) { return DragEnter(aData); },
      [this](const QMimeData* aData) { return Drop(aData); });
  FDragDropInitialized = true;
}

void TBookmarkExplorer::FinalizeDragAndDrop() {
  FDropFilter.reset();
  // With the flag down, DragEnter and Drop refuse links, and InstallDropTarget may set up a new
  // target later.
  FDragDropInitialized = false;
}

bool TBookmarkExplorer::DragEnter(const QMimeData* aData) {
  TDroppedLink Link;
  FCanDrop = FDragDropInitialized && ReadDroppedLink(aData, kExplorerLinks, Link);
  return FCanDrop;
}

bool TBookmarkExplorer::Drop(const QMimeData* aData) {
  TDroppedLink Link;
  // The dropped data is read again, so the result does not depend on what DragEnter saw.
  FCanDrop = FDragDropInitialized && ReadDroppedLink(aData, kExplorerLinks, Link);
  if (!FCanDrop || FDownloadManager == nullptr) return false;
  // GetParentBookmarkID gives the folder shown, so the link lands among the rows the user dropped
  // it on.
  BookmarkDatabaseCalls(FDownloadManager)
      ->Bookmark_Insert(Link.URL, Link.Title, BOOKMARK_TYPE_BOOKMARK, GetParentBookmarkID(), -1, 0, NowUTC());
  return true;
}
