/*
 * Carries drags both ways between Qt's events and OLE-style drop targets and data objects.
 * Registering a window finds its control's widget and puts an event filter on it; the filter
 * translates buttons, position and actions, calls the target, and writes the effect it chose back
 * into the Qt event. A drag started here goes the other way: the data object becomes mime data,
 * QDrag runs, and the resulting action is turned back into an effect. The file-local helpers do
 * the translating for both directions, so a change to one of them can affect both.
 */
#include "chromium/component/ui/uCEFOLEDragAndDropQt.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QPointer>
#include <QUrl>
#include <QWidget>
#include <cstring>

#include "chromium/component/uCEFDragAndDropMgr.h"
#include "chromium/component/uCEFDragAndDropMgrHtml.h"
#include "chromium/component/uCEFOLEDragAndDrop.h"
#include "chromium/wrappers/uCEFInputFunctions.h"
#include "platform/ole/ClipboardFormats.h"
#include "platform/ole/DropFiles.h"
#include "platform/vcl/Controls.h"

namespace {

// A drag's key state also names Alt, which mouse messages leave out.
constexpr win::DWORD CKeyStateAlt = 0x0020;

// Each bit is mapped on its own, so copy and link together give DROPEFFECT_COPY | DROPEFFECT_LINK,
// and no action gives DROPEFFECT_NONE.
win::DWORD EffectsOfActions(Qt::DropActions aActions) {
  win::DWORD effects = DROPEFFECT_NONE;
  if (aActions & Qt::CopyAction) effects |= DROPEFFECT_COPY;
  if (aActions & Qt::MoveAction) effects |= DROPEFFECT_MOVE;
  if (aActions & Qt::LinkAction) effects |= DROPEFFECT_LINK;
  return effects;
}

Qt::DropActions ActionsOfEffects(win::DWORD aEffects) {
  Qt::DropActions actions;
  if (aEffects & DROPEFFECT_COPY) actions |= Qt::CopyAction;
  if (aEffects & DROPEFFECT_MOVE) actions |= Qt::MoveAction;
  if (aEffects & DROPEFFECT_LINK) actions |= Qt::LinkAction;
  return actions;
}

// The one action a target's effect stands for, the copy first.
Qt::DropAction ActionOfEffect(win::DWORD aEffect) {
  // A target may leave several bits set, and the order of these tests decides: DROPEFFECT_COPY |
  // DROPEFFECT_MOVE becomes a copy.
  if (aEffect & DROPEFFECT_COPY) return Qt::CopyAction;
  if (aEffect & DROPEFFECT_MOVE) return Qt::MoveAction;
  if (aEffect & DROPEFFECT_LINK) return Qt::LinkAction;
  // No known bit means a refusal; Deliver tests for exactly this value.
  return Qt::IgnoreAction;
}

// Adds up one bit for each button and modifier held: the left button with Shift is 0x0001 | 0x0004
// = 0x0005, and Alt as well makes it 0x0025.
win::DWORD KeyState(Qt::MouseButtons aButtons, Qt::KeyboardModifiers aModifiers) {
  win::DWORD state = 0;  // the mouse messages' MK_ flags
  if (aButtons & Qt::LeftButton) state |= MK_LBUTTON;
  if (aButtons & Qt::RightButton) state |= MK_RBUTTON;
  if (aButtons & Qt::MiddleButton) state |= MK_MBUTTON;
  if (aModifiers & Qt::ShiftModifier) state |= MK_SHIFT;
  if (aModifiers & Qt::ControlModifier) state |= MK_CONTROL;
  if (aModifiers & Qt::AltModifier) state |= CKeyStateAlt;
  return state;
}

// Rounds to a whole pixel before mapping: position (10.6, 4.2) in a widget whose corner is at
// (100, 50) on the screen becomes (11, 4), then (111, 54).
ole::POINTL ScreenPoint(const QWidget& aWidget, const QPointF& aPosition) {
  const QPoint global = aWidget.mapToGlobal(aPosition.toPoint());
  return {global.x(), global.y()};
}

// The bytes of aData's block of aFormat; empty when it offers none.
QByteArray FormatBytes(ole::IDataObject& aData, win::CLIPFORMAT aFormat) {
  const win::FORMATETC format = OLEGlobalFormat(aFormat);
  ole::STGMEDIUM medium;
  if (aData.GetData(&format, &medium) != com::S_OK) return {};
  QByteArray bytes;
  if (const void* block = ole::GlobalLock(medium.hGlobal)) {
    // This constructor copies the bytes, so the result stays valid after the block is unlocked and
    // the medium released below. The length is the whole block's, any terminator included.
    bytes = QByteArray(static_cast<const char*>(block), static_cast<qsizetype>(ole::GlobalSize(medium.hGlobal)));
    ole::GlobalUnlock(medium.hGlobal);
  }
  ole::ReleaseStgMedium(&medium);
  return bytes;
}

// Halving the size drops an odd last byte: 7 bytes give 3 code units. The text ends at the first
// null, so a terminator or padding in the block does not get into the string.
QString Utf16Text(const QByteArray& aBytes) {
  QString text(aBytes.size() / 2, Qt::Uninitialized);
  std::memcpy(text.data(), aBytes.constData(), static_cast<std::size_t>(text.size()) * 2);
  const qsizetype end = text.indexOf(QChar(u'\0'));
  return end >= 0 ? text.left(end) : text;
}

// The extra code unit is the terminating null that utf16() guarantees, so "ab" becomes 6 bytes.
QByteArray Utf16Block(const QString& aText) {
  return QByteArray(reinterpret_cast<const char*>(aText.utf16()), (aText.size() + 1) * 2);
}

}  // namespace

// Turns the drag events of one widget into calls of its drop target.
class TCEFQtDragDropHook::TRegistration final : public QObject {
 public:
  // The widget's acceptDrops setting is saved in the initializer list, before the body turns it
  // on; read any later, it would be true and the destructor could not restore it.
  TRegistration(QWidget& aWidget, ole::IDropTarget* aTarget)
      : FWidget(&aWidget), FTarget(com::TComPtr<ole::IDropTarget>::Retain(aTarget)),
        FAcceptedDrops(aWidget.acceptDrops()) {
    aWidget.setAcceptDrops(true);
    aWidget.installEventFilter(this);
  }
  // FWidget turns null by itself when the widget is destroyed first, and then there is nothing
  // left to restore.
  ~TRegistration() override {
    if (FWidget) {
      FWidget->removeEventFilter(this);
      FWidget->setAcceptDrops(FAcceptedDrops);
    }
  }
  TRegistration(const TRegistration&) = delete;
  TRegistration& operator=(const TRegistration&) = delete;

 protected:
  bool eventFilter(QObject* aWatched, QEvent* aEvent) override {
    if (aWatched != FWidget) return false;
    switch (aEvent->type()) {
      case QEvent::DragEnter:
      case QEvent::DragMove:
      case QEvent::Drop:
        // The enter and move events both derive from QDropEvent, so one cast serves all three
        // types. Returning true keeps the event from the widget's own handlers.
        Deliver(*static_cast<QDropEvent*>(aEvent));
        return true;
      case QEvent::DragLeave:
        (void)FTarget->DragLeave();
        return true;
      default:
        return false;
    }
  }

 private:
  void Deliver(QDropEvent& aEvent) {
    const win::DWORD keys = KeyState(aEvent.buttons(), aEvent.modifiers());
    const ole::POINTL point = ScreenPoint(*FWidget, aEvent.position());
    // An in-out value: it goes in as the effects the source allows and comes back as the one the
    // target chose.
    win::DWORD effect = EffectsOfActions(aEvent.possibleActions());
    ole::HRESULT result = com::S_OK;
    if (aEvent.type() == QEvent::DragMove) {
      result = FTarget->DragOver(keys, point, &effect);
    } else {
      // Enter and drop each build a fresh data object, and this reference ends with the block. A
      // move passes no data, so a target that needs it then must hold its own reference from the
      // enter.
      const auto data = DataObjectOfMime(*aEvent.mimeData());
      result = aEvent.type() == QEvent::DragEnter ? FTarget->DragEnter(data.Get(), keys, point, &effect)
                                                  : FTarget->Drop(data.Get(), keys, point, &effect);
    }
    // Any result but S_OK counts as a refusal, even when the target left an effect set.
    const Qt::DropAction action = result == com::S_OK ? ActionOfEffect(effect) : Qt::IgnoreAction;
    // The enter is taken whatever the target says, so that the moves still come.
    if (aEvent.type() == QEvent::DragEnter) aEvent.acceptProposedAction();
    if (action == Qt::IgnoreAction) {
      aEvent.ignore();
      return;
    }
    // The target's choice may differ from the action Qt proposed, so it is set first and then
    // taken with accept(); acceptProposedAction() would put the proposed one back.
    aEvent.setDropAction(action);
    aEvent.accept();
  }

  QPointer<QWidget> FWidget;
  com::TComPtr<ole::IDropTarget> FTarget;
  bool FAcceptedDrops;
};

TCEFQtDragDropHook::TCEFQtDragDropHook() = default;

// Windows still registered get their widgets' former state back here, through the registrations'
// destructors.
TCEFQtDragDropHook::~TCEFQtDragDropHook() { qDeleteAll(FRegistrations); }

ole::HRESULT TCEFQtDragDropHook::RegisterDragDrop(win::HWND aWindow, ole::IDropTarget* aTarget) {
  // A second target does not replace the first: the window must be revoked before it can be
  // registered again.
  if (FRegistrations.contains(aWindow)) return ole::DRAGDROP_E_ALREADYREGISTERED;
  TWinControl* control = TWinControl::FindControl(aWindow);
  QWidget* widget = control != nullptr ? control->Widget() : nullptr;
  if (widget == nullptr) return ole::DRAGDROP_E_INVALIDHWND;
  FRegistrations.insert(aWindow, new TRegistration(*widget, aTarget));
  return com::S_OK;
}

ole::HRESULT TCEFQtDragDropHook::RevokeDragDrop(win::HWND aWindow) {
  // take() removes the entry and gives null for an unknown handle, so a second revoke of the same
  // window reports DRAGDROP_E_NOTREGISTERED.
  TRegistration* registration = FRegistrations.take(aWindow);
  if (registration == nullptr) return ole::DRAGDROP_E_NOTREGISTERED;
  delete registration;
  return com::S_OK;
}

ole::HRESULT TCEFQtDragDropHook::DoDragDrop(ole::IDataObject* aData, ole::IDropSource*, win::DWORD aOkEffects,
                                            win::DWORD* aEffect) {
  *aEffect = DROPEFFECT_NONE;
  auto* drag = new QDrag(QApplication::instance());  // deleted by Qt when the drag ends
  // The drag takes ownership of the mime data, hence the release().
  drag->setMimeData(MimeOfDataObject(aData).release());
  // Blocks until the drag ends, with events still being handled meanwhile. Copy is the default
  // action offered.
  const Qt::DropAction action = drag->exec(ActionsOfEffects(aOkEffects), Qt::CopyAction);
  if (action == Qt::IgnoreAction) return ole::DRAGDROP_S_CANCEL;
  *aEffect = EffectsOfActions(action) & aOkEffects;
  return ole::DRAGDROP_S_DROP;
}

com::TComPtr<ole::IDataObject> TCEFQtDragDropHook::DataObjectOfMime(const QMimeData& aMime) {
  TOLEFormatArray formats{};
  TOLEMediumArray media{};
  std::size_t count = 0;
  const auto add = [&](win::CLIPFORMAT aFormat, const QByteArray& aBytes) {
    const ole::HGLOBAL block = ole::GlobalFromBytes(aBytes.constData(), static_cast<std::size_t>(aBytes.size()));
    // A block that cannot be stored is freed here, as nothing else would hold it. An entry's
    // format and medium share one index, so count moves only once both are set.
    if (block == nullptr || count == COLE_MAX_FORMATS) {
      ole::GlobalFree(block);
      return;
    }
    formats[count] = OLEGlobalFormat(aFormat);
    media[count++] = {win::TYMED_HGLOBAL, block, nullptr};
  };
  if (aMime.hasText()) {
    add(ole::CF_UNICODETEXT, Utf16Block(aMime.text()));
    // The 8-bit text is UTF-8, with its null added by hand; Utf16Block adds its own.
    add(ole::CF_TEXT, aMime.text().toUtf8() + '\0');
  }
  if (aMime.hasHtml())
    add(ole::RegisterClipboardFormatW(QString::fromLatin1(CF_HTML_NAME)),
        MakeHtmlClipboardText(aMime.html(), QString()) + '\0');
  QStringList files;
  for (const QUrl& url : aMime.urls()) {
    if (url.isLocalFile()) files.append(url.toLocalFile());
  }
  // Local files win over links: two files and one web link give a CF_HDROP of the two files, and
  // the link is not offered.
  if (!files.isEmpty()) {
    const ole::HDROP drop = ole::MakeDropFiles(files);
    if (drop != nullptr && count < COLE_MAX_FORMATS) {
      formats[count] = OLEGlobalFormat(ole::CF_HDROP);
      media[count++] = {win::TYMED_HGLOBAL, drop, nullptr};
    } else {
      ole::GlobalFree(drop);
    }
  } else if (!aMime.urls().isEmpty()) {
    // Only the first link is offered, without a title.
    add(ole::RegisterClipboardFormatW(QString::fromLatin1(CF_MOZ_URL_NAME)),
        Utf16Block(aMime.urls().first().toString()));
  }
  // Detach gives up the new object's reference and Attach adopts it, so the count stays right
  // while the pointer changes to the interface type.
  return com::TComPtr<ole::IDataObject>::Attach(
      com::MakeComObject<TOLEDataObject>(formats.data(), media.data(), count).Detach());
}

std::unique_ptr<QMimeData> TCEFQtDragDropHook::MimeOfDataObject(ole::IDataObject* aData) {
  auto mime = std::make_unique<QMimeData>();
  if (aData == nullptr) return mime;
  const QByteArray text = FormatBytes(*aData, ole::CF_UNICODETEXT);
  if (!text.isEmpty()) mime->setText(Utf16Text(text));
  QString html;
  QString baseUrl;
  if (ReadHtmlClipboardText(FormatBytes(*aData, ole::RegisterClipboardFormatW(QString::fromLatin1(CF_HTML_NAME))),
                            html, baseUrl))
    mime->setHtml(html);
  const QString link =
      Utf16Text(FormatBytes(*aData, ole::RegisterClipboardFormatW(QString::fromLatin1(CF_MOZ_URL_NAME))));
  // Only the part before the first carriage return is the address: "A\r\nB" yields "A".
  if (!link.isEmpty()) mime->setUrls({QUrl(link.section(QChar(u'\r'), 0, 0))});
  return mime;
}
