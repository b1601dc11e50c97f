/*
 * Translates the Qt events of one widget into window messages for its control. Mouse and key input
 * goes through TWinControl::DeliverInput, the wheel and dropped files through ApplicationFilter
 * and Perform, and focus, enter and leave straight to Perform. Modifiers, cursor position and
 * pressed keys are noted before the message is delivered. Painting hands the control a device
 * context on the window's own image or on a temporary one, and a paint the control did not take is
 * asked for again later. Handlers run inside Guarded.
 */
#include "platform/vcl/ControlWidget.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QTimer>
#include <QWheelEvent>
#include <cmath>
#include <exception>

#include "platform/gfx/GdiObjects.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/DragDrop.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Keyboard.h"
#include "platform/vcl/ShellApi.h"
#include "platform/win/PlatformLog.h"

namespace {

// A paint handler that could not paint (its buffer was busy) is asked again
// after this pause rather than at once, so a held buffer does not spin the loop.
constexpr int kRepaintRetryMs = 50;

// Handlers are the program's code; nothing they throw may reach Qt.
template <class TFunc>
void Guarded(TFunc&& aFunc) {
  // A handler that throws simply ends the call, and variables it was to set keep their earlier
  // value. Callers therefore preset them, as with Painted and Handled, to the value that means
  // failure.
  try {
    aFunc();
  } catch (const std::exception& E) {
    qCWarning(lcPlatform, "window layer: a handler failed: %s", E.what());
  } catch (...) {
    qCWarning(lcPlatform, "window layer: a handler failed");
  }
}

win::WPARAM MouseKeys(Qt::MouseButtons aButtons, Qt::KeyboardModifiers aModifiers) {
  win::WPARAM Keys = 0;
  if (aButtons & Qt::LeftButton) Keys |= win::MK_LBUTTON;
  if (aButtons & Qt::RightButton) Keys |= win::MK_RBUTTON;
  if (aButtons & Qt::MiddleButton) Keys |= win::MK_MBUTTON;
  if (aModifiers & Qt::ShiftModifier) Keys |= win::MK_SHIFT;
  if (aModifiers & Qt::ControlModifier) Keys |= win::MK_CONTROL;
  return Keys;
}

// Positions travel as two signed 16-bit words, x low.
win::LPARAM PointParam(const QPoint& aPoint) {
  // The mask keeps negative coordinates as 16-bit two's complement: x = -5, y = 10 gives
  // 0x000AFFFB, and the low word read back through a signed 16-bit cast is -5 again.
  return static_cast<win::LPARAM>(static_cast<std::int32_t>((static_cast<std::uint32_t>(aPoint.y() & 0xFFFF) << 16) |
                                                            static_cast<std::uint32_t>(aPoint.x() & 0xFFFF)));
}

// The image Qt paints the window into, and where this widget lies on it;
// nullptr when Qt paints elsewhere (a printer, a scaled screen).
QImage* SharedSurface(QPainter& aPainter, QPoint& aOrigin) {
  QPaintEngine* Engine = aPainter.paintEngine();
  QPaintDevice* Device = Engine ? Engine->paintDevice() : nullptr;
  // At a pixel ratio of 1 a widget pixel is an image pixel, which the whole-number origin below
  // relies on.
  if (Device == nullptr || Device->devType() != QInternal::Image || Device->devicePixelRatio() != 1) return nullptr;
  auto* Image = static_cast<QImage*>(Device);
  // These three formats keep 32 bits a pixel with the colours in the same order; other formats
  // take the way through an image of the control's own.
  switch (Image->format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied: break;
    default: return nullptr;
  }
  const QTransform Transform = aPainter.deviceTransform();
  // A scale, a rotation or a fractional offset cannot be told by an origin of two integers, so
  // such a painter gets no shared image.
  if (Transform.type() > QTransform::TxTranslate || Transform.dx() != std::floor(Transform.dx()) ||
      Transform.dy() != std::floor(Transform.dy()))
    return nullptr;
  aOrigin = QPoint(static_cast<int>(Transform.dx()), static_cast<int>(Transform.dy()));
  return Image;
}

}  // namespace

win::UINT MouseMessageOf(const QMouseEvent& aEvent, win::WPARAM& aWParam, win::LPARAM& aLParam) {
  // buttons() is what is held after the event, button() the one that changed. A left release thus
  // becomes WM_LBUTTONUP without MK_LBUTTON in its keys.
  aWParam = MouseKeys(aEvent.buttons(), aEvent.modifiers());
  aLParam = PointParam(aEvent.position().toPoint());
  const Qt::MouseButton Button = aEvent.button();
  const auto Pick = [Button](win::UINT aLeft, win::UINT aRight, win::UINT aMiddle) -> win::UINT {
    switch (Button) {
      case Qt::LeftButton: return aLeft;
      case Qt::RightButton: return aRight;
      case Qt::MiddleButton: return aMiddle;
      // Further buttons have no message here; the 0 makes Mouse drop the event.
      default: return 0;
    }
  };
  switch (aEvent.type()) {
    case QEvent::MouseButtonPress: return Pick(win::WM_LBUTTONDOWN, win::WM_RBUTTONDOWN, win::WM_MBUTTONDOWN);
    case QEvent::MouseButtonRelease: return Pick(win::WM_LBUTTONUP, win::WM_RBUTTONUP, win::WM_MBUTTONUP);
    case QEvent::MouseButtonDblClick: return Pick(win::WM_LBUTTONDBLCLK, win::WM_RBUTTONDBLCLK, win::WM_MBUTTONDBLCLK);
    case QEvent::MouseMove: return win::WM_MOUSEMOVE;
    default: return 0;
  }
}

win::UINT KeyMessageOf(const QKeyEvent& aEvent, bool aUp, win::WPARAM& aWParam, win::LPARAM& aLParam) {
  const int Key = VirtualKeyOf(aEvent);
  aWParam = static_cast<win::WPARAM>(Key);
  aLParam = KeyDataOf(aEvent, Key, aUp);
  // AltGr arrives as Ctrl and Alt together on Windows, and typing with it has to stay ordinary key
  // input.
  const bool System = (aEvent.modifiers() & Qt::AltModifier) && !(aEvent.modifiers() & Qt::ControlModifier);
  if (aUp) return System ? win::WM_SYSKEYUP : win::WM_KEYUP;
  return System ? win::WM_SYSKEYDOWN : win::WM_KEYDOWN;
}

win::UINT WheelMessageOf(const QWheelEvent& aEvent, win::WPARAM& aWParam, win::LPARAM& aLParam) {
  // The two casts keep the sign within 16 bits: -120 becomes 0xFF88, so WParam starts as
  // 0xFF880000 before the buttons and keys are added in its low word.
  const auto Delta = static_cast<std::uint16_t>(static_cast<std::int16_t>(aEvent.angleDelta().y()));
  aWParam = (static_cast<win::WPARAM>(Delta) << 16) | MouseKeys(aEvent.buttons(), aEvent.modifiers());
  aLParam = PointParam(aEvent.globalPosition().toPoint());
  return win::WM_MOUSEWHEEL;
}

TControlWidget::TControlWidget(TWinControl& aControl) : FControl(aControl) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  // Without tracking Qt reports moves only while a button is held.
  setMouseTracking(true);
  // Stays so until TWinControl::SetTabStop chooses another policy.
  setFocusPolicy(Qt::NoFocus);
}

void TControlWidget::paintEvent(QPaintEvent* aEvent) {
  const QRegion Region = aEvent->region();
  const QRect Area = aEvent->rect();
  // QRect::right() and bottom() name the last pixel, while a TRect ends one past it: 10 pixels
  // from 0 have right() 9 and Right 10.
  const TRect PaintRect{Area.left(), Area.top(), Area.right() + 1, Area.bottom() + 1};
  bool Painted = false;
  // Painted stays false when the control did not call BeginPaint and when a handler threw. If the
  // control has painted at this size before, the surface is then left as it is.
  const auto Run = [&](gfx::TDeviceContext& aDC) {
    Guarded([&] { Painted = FControl.PaintFromWidget(&aDC, PaintRect, Region); });
    if (Painted) {
      FPaintedSize = size();
    } else if (FPaintedSize != size()) {
      // Nothing of this size was painted yet: no stale pixels show meanwhile.
      aDC.FillRect(TRect{0, 0, width(), height()}, gfx::CreateSolidBrush(ColorToRGB(FControl.Color())));
    }
  };
  QPainter Painter(this);
  QPoint Origin;
  QImage* Shared = SharedSurface(Painter, Origin);
  if (Shared != nullptr) {
    // The painter is closed before the device context draws, so what paintingActive reports next
    // comes from another painter.
    Painter.end();
    // A painter of an outer render may still hold the image: then the control
    // paints through an image of its own as below.
    if (Shared->paintingActive()) {
      Shared = nullptr;
      // Opened again because the finished image is drawn with it below.
      Painter.begin(this);
    }
  }
  if (Shared != nullptr) {
    // The control draws straight into the window's image: no copy of its own.
    gfx::TDeviceContext DC(*Shared, Origin, Region.translated(Origin));
    Run(DC);
  } else {
    // The image covers only the dirty area, so origin and region shift by its corner: with the
    // area at (20, 30), the control's point (25, 32) lands on pixel (5, 2).
    QImage Own(Area.size(), QImage::Format_RGB32);
    if (Own.isNull()) return;
    gfx::TDeviceContext DC(Own, -Area.topLeft(), Region.translated(-Area.topLeft()));
    Run(DC);
    Painter.drawImage(Area.topLeft(), Own);
  }
  // The widget is the timer's context object, so if it is freed within the pause the call is
  // dropped.
  if (!Painted) QTimer::singleShot(kRepaintRetryMs, this, [this, Area] { update(Area); });
}

void TControlWidget::resizeEvent(QResizeEvent*) {
  Guarded([&] { FControl.WindowResized(width(), height()); });
}

void TControlWidget::moveEvent(QMoveEvent*) {
  // Only a window of its own reports moves. The position is the client area's corner on the
  // screen, without the frame.
  if (!isWindow()) return;
  const QPoint Client = mapToGlobal(QPoint(0, 0));
  Guarded([&] { FControl.WindowMoved(Client.x(), Client.y()); });
}

void TControlWidget::mousePressEvent(QMouseEvent* aEvent) {
  // The press is rebuilt in the target's coordinates and sent there; this widget then delivers
  // nothing for it, so it arrives once.
  if (QWidget* Target = ActivateBeforePress(*aEvent)) {
    QMouseEvent Press(aEvent->type(), Target->mapFrom(this, aEvent->position()), aEvent->scenePosition(),
                      aEvent->globalPosition(), aEvent->button(), aEvent->buttons(), aEvent->modifiers(),
                      aEvent->pointingDevice());
    QCoreApplication::sendEvent(Target, &Press);
    return;
  }
  Mouse(*aEvent);
}

QWidget* TControlWidget::ActivateBeforePress(const QMouseEvent& aEvent) {
  QWidget* Top = window();
  if (Top->isActiveWindow() || !Top->isVisible() || Top->windowType() == Qt::Popup) return nullptr;
  QApplication::setActiveWindow(Top);
  // Asked again, because the system may refuse the activation.
  if (!Top->isActiveWindow()) return nullptr;
  // Looked up only after the activation, whose handlers may have enabled, moved or hidden
  // children.
  QWidget* Under = childAt(aEvent.position().toPoint());
  return Under != nullptr && Under->isEnabled() ? Under : nullptr;
}

void TControlWidget::mouseReleaseEvent(QMouseEvent* aEvent) { Mouse(*aEvent); }

void TControlWidget::mouseDoubleClickEvent(QMouseEvent* aEvent) { Mouse(*aEvent); }

void TControlWidget::mouseMoveEvent(QMouseEvent* aEvent) { Mouse(*aEvent); }

void TControlWidget::Mouse(const QMouseEvent& aEvent) {
  NoteInputModifiers(aEvent.modifiers());
  NoteCursorPos(aEvent.globalPosition().toPoint());
  win::WPARAM W;
  win::LPARAM L;
  if (const win::UINT Msg = MouseMessageOf(aEvent, W, L)) Guarded([&] { TWinControl::DeliverInput(FControl, Msg, W, L); });
}

void TControlWidget::wheelEvent(QWheelEvent* aEvent) {
  NoteInputModifiers(aEvent->modifiers());
  const QPoint Global = aEvent->globalPosition().toPoint();
  const auto Delta = static_cast<std::uint16_t>(static_cast<std::int16_t>(aEvent->angleDelta().y()));
  const win::WPARAM W = (static_cast<win::WPARAM>(Delta) << 16) | MouseKeys(aEvent->buttons(), aEvent->modifiers());
  bool Handled = false;
  Guarded([&] {
    win::MSG Message{FControl.Handle(), win::WM_MOUSEWHEEL, W, PointParam(Global), 0};
    if (ApplicationFilter(Message)) {
      Handled = true;
      return;
    }
    Handled = FControl.Perform(Message.message, Message.wParam, Message.lParam) != 0;
  });
  // The wheel needs the message's result, which DeliverInput does not return, so it is sent here
  // directly. Qt offers an event left unaccepted to the parent widget next.
  aEvent->setAccepted(Handled);
}

void TControlWidget::keyPressEvent(QKeyEvent* aEvent) {
  NoteInputModifiers(aEvent->modifiers());
  win::WPARAM W;
  win::LPARAM L;
  const win::UINT Msg = KeyMessageOf(*aEvent, false, W, L);
  NoteKey(static_cast<int>(W), true);
  Guarded([&] { TWinControl::DeliverInput(FControl, Msg, W, L, aEvent->text()); });
}

void TControlWidget::keyReleaseEvent(QKeyEvent* aEvent) {
  NoteInputModifiers(aEvent->modifiers());
  win::WPARAM W;
  win::LPARAM L;
  const win::UINT Msg = KeyMessageOf(*aEvent, true, W, L);
  // A named local, so that it spans the delivery below and ends after it.
  const TKeyRelease Release(static_cast<int>(W), aEvent->modifiers());
  Guarded([&] { TWinControl::DeliverInput(FControl, Msg, W, L); });
}

void TControlWidget::enterEvent(QEnterEvent*) {
  Guarded([&] { FControl.Perform(win::CM_MOUSEENTER, 0, 0); });
}

void TControlWidget::leaveEvent(QEvent*) {
  Guarded([&] { FControl.Perform(win::CM_MOUSELEAVE, 0, 0); });
}

void TControlWidget::focusInEvent(QFocusEvent*) {
  Guarded([&] { FControl.Perform(win::WM_SETFOCUS, 0, 0); });
}

void TControlWidget::focusOutEvent(QFocusEvent*) {
  Guarded([&] { FControl.Perform(win::WM_KILLFOCUS, 0, 0); });
}

// With false Qt does not move the focus itself and goes on to keyPressEvent, where Tab becomes a
// key message.
bool TControlWidget::focusNextPrevChild(bool) { return false; }

void TControlWidget::closeEvent(QCloseEvent* aEvent) {
  auto* Form = dynamic_cast<TCustomForm*>(&FControl);
  if (Form == nullptr) {
    aEvent->accept();
    return;
  }
  // The form decides: a refused close query keeps the window, an accepted one
  // has already hidden (or freed) it.
  aEvent->ignore();
  Guarded([&] { Form->Close(); });
}

void TControlWidget::changeEvent(QEvent* aEvent) {
  QWidget::changeEvent(aEvent);
  auto* Form = dynamic_cast<TCustomForm*>(&FControl);
  if (Form == nullptr) return;
  if (aEvent->type() == QEvent::WindowStateChange) Guarded([&] { Form->WindowStateChanged(); });
  // ActivationChange comes when the window gains activation and when it loses it; only the gain is
  // passed on.
  if (aEvent->type() == QEvent::ActivationChange && isWindow() && isActiveWindow())
    Guarded([&] { Form->Activate(); });
}

namespace {

// The local files of a drag; empty when it carries none.
QStringList DroppedFiles(const QMimeData* aData) {
  QStringList Paths;
  if (aData == nullptr || !aData->hasUrls()) return Paths;
  // Links that are not local files are skipped, so a drag holding nothing else counts as empty and
  // is not accepted.
  for (const QUrl& Url : aData->urls())
    if (Url.isLocalFile()) Paths << Url.toLocalFile();
  return Paths;
}

}  // namespace

void TControlWidget::dragEnterEvent(QDragEnterEvent* aEvent) {
  // Qt sends the later moves and the drop only to a widget that accepted the enter.
  if (!DroppedFiles(aEvent->mimeData()).isEmpty()) aEvent->acceptProposedAction();
}

void TControlWidget::dragMoveEvent(QDragMoveEvent* aEvent) {
  if (!DroppedFiles(aEvent->mimeData()).isEmpty()) aEvent->acceptProposedAction();
}

void TControlWidget::dropEvent(QDropEvent* aEvent) {
  const QStringList Paths = DroppedFiles(aEvent->mimeData());
  if (Paths.isEmpty()) return;
  aEvent->acceptProposedAction();
  const win::HDROP Drop = CreateDropHandle(Paths);
  // The drop is a message of the loop as the others: the application's filter
  // sees it first and may keep it from the window.
  Guarded([&] {
    win::MSG Message{FControl.Handle(), win::WM_DROPFILES, static_cast<win::WPARAM>(Drop), 0, 0};
    if (!ApplicationFilter(Message)) FControl.Perform(Message.message, Message.wParam, Message.lParam);
  });
  // A handler that forgot to release the drop leaves nothing behind.
  DragFinish(Drop);
}
