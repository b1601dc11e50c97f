// OLE drag and drop over Qt's: drags over a registered control's widget reach its
// drop target with Qt's data as a data object, and a data object's formats turn
// into Qt's drag data and back.
#include <gtest/gtest.h>

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include "chromium/component/ui/uCEFOLEDragAndDropQt.h"
#include "chromium/component/uCEFOLEDragAndDrop.h"
#include "chromium/wrappers/uCEFInputFunctions.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/VclTestSupport.h"

namespace {

// Logs each call as a line of text and answers with the effect the test has set, so one list shows
// the order, data, keys and allowed effects of a whole drag.
class TRecordingTarget final : public com::TComObject<TRecordingTarget, ole::IDropTarget> {
 public:
  com::HRESULT DragEnter(ole::IDataObject* aData, win::DWORD aKeyState, ole::POINTL, win::DWORD* aEffect) override {
    Record(QStringLiteral("enter"), aData, aKeyState, aEffect);
    return com::S_OK;
  }
  com::HRESULT DragOver(win::DWORD aKeyState, ole::POINTL, win::DWORD* aEffect) override {
    // This call brings no data object, so the text stays empty and the line reads "over  keys"
    // with two spaces.
    Record(QStringLiteral("over"), nullptr, aKeyState, aEffect);
    return com::S_OK;
  }
  com::HRESULT DragLeave() override {
    FCalls.append(QStringLiteral("leave"));
    return com::S_OK;
  }
  com::HRESULT Drop(ole::IDataObject* aData, win::DWORD aKeyState, ole::POINTL, win::DWORD* aEffect) override {
    Record(QStringLiteral("drop"), aData, aKeyState, aEffect);
    return com::S_OK;
  }
  QStringList FCalls;
  // The test changes this between events to make the target accept, refuse or choose a move.
  win::DWORD FAnswer = DROPEFFECT_COPY;

 private:
  // aEffect works both ways: it comes in as the effects the source allows and goes out as the
  // target's answer, so it has to be logged before it is overwritten.
  void Record(const QString& aWhat, ole::IDataObject* aData, win::DWORD aKeyState, win::DWORD* aEffect) {
    QString text;
    if (aData != nullptr) text = TCEFQtDragDropHook::MimeOfDataObject(aData)->text();
    FCalls.append(QStringLiteral("%1 %2 keys %3 allowed %4").arg(aWhat, text).arg(aKeyState).arg(*aEffect));
    *aEffect = FAnswer;
  }
};

TEST(CefOLEDragAndDropQt, DragsOverARegisteredControlReachItsTarget) {
  // Qt needs its application object before a widget can be made.
  EnsureApplication();
  auto control = TComponent::Create<TWinControl>();
  QWidget* widget = control->Widget();
  ASSERT_NE(widget, nullptr);
  TCEFQtDragDropHook hook;
  auto target = com::MakeComObject<TRecordingTarget>();
  // A handle that belongs to no control is refused, and so is a second registration of the same
  // control below.
  EXPECT_EQ(hook.RegisterDragDrop(12345, target.Get()), ole::DRAGDROP_E_INVALIDHWND);
  ASSERT_EQ(hook.RegisterDragDrop(control->Handle(), target.Get()), com::S_OK);
  EXPECT_EQ(hook.RegisterDragDrop(control->Handle(), target.Get()), ole::DRAGDROP_E_ALREADYREGISTERED);
  EXPECT_TRUE(widget->acceptDrops());

  QMimeData mime;
  mime.setText(QStringLiteral("dragged"));
  // The left button is 1 and Shift 4, which gives keys 5; copy is 1 and move 2, which gives
  // allowed 3. The recorded line for the enter event expects both sums.
  QDragEnterEvent enter(QPoint(3, 4), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::ShiftModifier);
  QCoreApplication::sendEvent(widget, &enter);
  EXPECT_TRUE(enter.isAccepted());
  EXPECT_EQ(enter.dropAction(), Qt::CopyAction);
  // Answering no effect must come back to Qt as an event that is not accepted.
  target->FAnswer = DROPEFFECT_NONE;
  QDragMoveEvent move(QPoint(5, 6), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &move);
  EXPECT_FALSE(move.isAccepted()) << "the target refused here";
  target->FAnswer = DROPEFFECT_MOVE;
  // On a drop the button is already released, so the keys are 0. Both actions are allowed, and the
  // target's answer picks the move.
  QDropEvent drop(QPointF(5, 6), Qt::CopyAction | Qt::MoveAction, &mime, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &drop);
  EXPECT_TRUE(drop.isAccepted());
  EXPECT_EQ(drop.dropAction(), Qt::MoveAction);
  EXPECT_EQ(target->FCalls, (QStringList{QStringLiteral("enter dragged keys 5 allowed 3"),
                                         QStringLiteral("over  keys 1 allowed 1"),
                                         QStringLiteral("drop dragged keys 0 allowed 3")}));
  // Revoking undoes what registering did: the widget stops accepting drops, the hook lets go of
  // the target, and a second revoke finds nothing registered.
  EXPECT_EQ(hook.RevokeDragDrop(control->Handle()), com::S_OK);
  EXPECT_FALSE(widget->acceptDrops()) << "the widget is as it was";
  // The one reference left is the test's own.
  EXPECT_EQ(target->References(), 1u) << "the registration gave its reference back";
  EXPECT_EQ(hook.RevokeDragDrop(control->Handle()), ole::DRAGDROP_E_NOTREGISTERED);
}

TEST(CefOLEDragAndDropQt, QtsDragDataAndADataObjectCarryTheSameContent) {
  QMimeData mime;
  // The letter outside ASCII shows whether the text's encoding survives both conversions.
  mime.setText(QStringLiteral("t\u00e9xt"));
  mime.setHtml(QStringLiteral("<b>b</b>"));
  mime.setUrls({QUrl(QStringLiteral("https://example.org/a"))});
  const auto data = TCEFQtDragDropHook::DataObjectOfMime(mime);
  const auto back = TCEFQtDragDropHook::MimeOfDataObject(data.Get());
  EXPECT_EQ(back->text(), mime.text());
  // The markup comes back with a line break on each side, so it is compared with that form and not
  // with the original.
  EXPECT_EQ(back->html(), QStringLiteral("\r\n<b>b</b>\r\n"));
  EXPECT_EQ(back->urls(), mime.urls());
  QMimeData files;
  files.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/x.txt"))});
  // A URL of a local file is also offered as a file drop list, the format asked for below.
  const auto filesData = TCEFQtDragDropHook::DataObjectOfMime(files);
  const win::FORMATETC drop = OLEGlobalFormat(ole::CF_HDROP);
  // Asks only whether the format is on offer; the list's content is not fetched.
  EXPECT_EQ(filesData->QueryGetData(&drop), com::S_OK);
  // No data object still gives a usable, empty QMimeData rather than a null one, so callers can
  // read from the result directly.
  EXPECT_TRUE(TCEFQtDragDropHook::MimeOfDataObject(nullptr)->formats().isEmpty());
}

}  // namespace
