/*
 * Filters the events of the control's widget and lets two callbacks decide: FDragEnter is asked on
 * each enter and move, FDrop carries out the drop. Drag events stop here; all others pass on to
 * the widget.
 */
#include "ui/controls/uLinkDropTarget.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QWidget>

#include "platform/vcl/Controls.h"

TLinkDropTarget::TLinkDropTarget(TWinControl& aControl, TDataTest aDragEnter, TDataTest aDrop)
    : FControl(aControl), FDragEnter(std::move(aDragEnter)), FDrop(std::move(aDrop)) {
  QWidget* Target = FControl.Widget();
  Target->installEventFilter(this);
  Target->setAcceptDrops(true);
}

TLinkDropTarget::~TLinkDropTarget() {
  // The control may have no widget left by now.
  if (QWidget* Target = FControl.Widget()) {
    Target->removeEventFilter(this);
    Target->setAcceptDrops(false);
  }
}

bool TLinkDropTarget::eventFilter(QObject* /*aWatched*/, QEvent* aEvent) {
  switch (aEvent->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      // One cast serves both events, as QDragEnterEvent derives from QDragMoveEvent.
      auto* Drag = static_cast<QDragMoveEvent*>(aEvent);
      if (FDragEnter(Drag->mimeData()) && (Drag->possibleActions() & Qt::CopyAction) != 0) {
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
      // Copying is checked first so that FDrop does not act on a refused drop.
      if ((Dropped->possibleActions() & Qt::CopyAction) != 0 && FDrop(Dropped->mimeData())) {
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
