// Links dragged from other programs onto the web explorer become bookmarks in the
// folder it shows.
#include "bookmarks/ui/uBookmarkExplorerDrop.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QObject>
#include <QWidget>

#include "bookmarks/ui/uBookmarkExplorer.h"
#include "foundation/uDateTime.h"
#include "service/manager/uBookmarkDatabaseCalls.h"

// Sees the drag events of the panel's widget before the widget does.
class TBookmarkExplorer::TDropFilter final : public QObject {
 public:
  explicit TDropFilter(TBookmarkExplorer& aOwner) : FOwner(aOwner) {}

  bool eventFilter(QObject* /*aWatched*/, QEvent* aEvent) override {
    switch (aEvent->type()) {
      case QEvent::DragEnter:
      case QEvent::DragMove: {
        auto* Drag = static_cast<QDragMoveEvent*>(aEvent);
        const bool Accept =
            FOwner.DragEnter(Drag->mimeData()) && (Drag->possibleActions() & Qt::CopyAction) != 0;
        if (Accept) {
          Drag->setDropAction(Qt::CopyAction);
          Drag->accept();
        } else {
          Drag->ignore();
        }
        return true;
      }
      case QEvent::DragLeave: return true;
      case QEvent::Drop: {
        auto* Dropped = static_cast<QDropEvent*>(aEvent);
        if ((Dropped->possibleActions() & Qt::CopyAction) != 0 && FOwner.Drop(Dropped->mimeData())) {
          Dropped->setDropAction(Qt::CopyAction);
          Dropped->accept();
        } else {
          Dropped->ignore();
        }
        return true;
      }
      default: return false;
    }
  }

 private:
  TBookmarkExplorer& FOwner;
};

void TBookmarkExplorer::InstallDropTarget() {
  QWidget* Target = Widget();
  if (Target == nullptr || FDragDropInitialized) return;
  FDropFilter = std::make_unique<TDropFilter>(*this);
  Target->installEventFilter(FDropFilter.get());
  Target->setAcceptDrops(true);
  FDragDropInitialized = true;
}

void TBookmarkExplorer::FinalizeDragAndDrop() {
  if (!FDragDropInitialized) return;
  if (QWidget* Target = Widget()) {
    Target->removeEventFilter(FDropFilter.get());
    Target->setAcceptDrops(false);
  }
  FDropFilter.reset();
  FDragDropInitialized = false;
}

bool TBookmarkExplorer::DragEnter(const QMimeData* aData) {
  TDroppedLink Link;
  FCanDrop = FDragDropInitialized && ReadDroppedLink(aData, kExplorerLinks, Link);
  return FCanDrop;
}

bool TBookmarkExplorer::Drop(const QMimeData* aData) {
  TDroppedLink Link;
  FCanDrop = FDragDropInitialized && ReadDroppedLink(aData, kExplorerLinks, Link);
  if (!FCanDrop || FDownloadManager == nullptr) return false;
  BookmarkDatabaseCalls(FDownloadManager)
      ->Bookmark_Insert(Link.URL, Link.Title, BOOKMARK_TYPE_BOOKMARK, GetParentBookmarkID(), -1, 0, NowUTC());
  return true;
}
