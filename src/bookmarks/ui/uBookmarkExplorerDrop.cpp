// Links dragged from other programs onto the web explorer become bookmarks in the
// folder it shows. Browsers offer a link as "text/x-moz-url" (the address, a line
// feed and the title, in UTF-16) and as "text/uri-list"; plain text and files are
// not links and are refused.
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QObject>
#include <QUrl>
#include <QWidget>

#include "bookmarks/ui/uBookmarkExplorer.h"
#include "foundation/uDateTime.h"
#include "service/manager/uDownloadManager.h"

namespace {

const QString kMozURLFormat = QStringLiteral("text/x-moz-url");
const QString kURIListFormat = QStringLiteral("text/uri-list");

// The moz-url text: UTF-16 as browsers give it, UTF-8 from programs that do not.
QString DecodeMozURL(const QByteArray& aBytes) {
  QString Text;
  const bool Wide = aBytes.size() >= 2 && aBytes.size() % 2 == 0 && (aBytes[0] == '\0' || aBytes[1] == '\0');
  if (Wide)
    Text = QString::fromUtf16(reinterpret_cast<const char16_t*>(aBytes.constData()), aBytes.size() / 2);
  else
    Text = QString::fromUtf8(aBytes);
  while (Text.endsWith(QChar(0))) Text.chop(1);
  return Text;
}

bool ReadMozURL(const QByteArray& aBytes, TDroppedLink& aLink) {
  const QString Text = DecodeMozURL(aBytes);
  qsizetype Split = Text.lastIndexOf(QChar('\r'));
  if (Split < 0) Split = Text.lastIndexOf(QChar('\n'));
  // A moz-url entry always carries its title after a line break; one without is
  // not what a browser offers, and its text is not trusted as an address.
  if (Split < 0) return false;
  QString URI = Text.left(Split);
  // "URL CR LF title": the address ends before the pair.
  if (URI.endsWith(QChar('\r'))) URI.chop(1);
  aLink.URI = URI.trimmed();
  aLink.Name = Text.mid(Split + 1);
  if (aLink.Name.startsWith(QChar('\n'))) aLink.Name.remove(0, 1);
  return !aLink.URI.isEmpty();
}

bool ReadURIList(const QByteArray& aBytes, TDroppedLink& aLink) {
  for (const QByteArray& Line : aBytes.split('\n')) {
    const QString Entry = QString::fromUtf8(Line).trimmed();
    if (Entry.isEmpty() || Entry.startsWith(QChar('#'))) continue;
    // Files dragged from a file manager are not links to file.
    if (QUrl(Entry).isLocalFile()) return false;
    aLink.URI = Entry;
    aLink.Name = Entry;
    return true;
  }
  return false;
}

}  // namespace

bool ReadDroppedLink(const QMimeData* aData, TDroppedLink& aLink) {
  if (aData == nullptr) return false;
  for (const QString& Format : aData->formats()) {
    if (Format == kMozURLFormat && ReadMozURL(aData->data(Format), aLink)) return true;
    if (Format == kURIListFormat && ReadURIList(aData->data(Format), aLink)) return true;
  }
  return false;
}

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
  FCanDrop = FDragDropInitialized && ReadDroppedLink(aData, Link);
  return FCanDrop;
}

bool TBookmarkExplorer::Drop(const QMimeData* aData) {
  TDroppedLink Link;
  FCanDrop = FDragDropInitialized && ReadDroppedLink(aData, Link);
  if (!FCanDrop || FDownloadManager == nullptr) return false;
  FDownloadManager->Bookmark_Insert(Link.URI, Link.Name, BOOKMARK_TYPE_BOOKMARK, GetParentBookmarkID(), -1, 0,
                                    NowUTC());
  return true;
}
