#include "platform/vcl/ControlWidget.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWheelEvent>
#include <exception>

#include "platform/vcl/Controls.h"
#include "platform/vcl/Forms.h"

namespace {

// A paint handler that could not paint (its buffer was busy) is asked again
// after this pause rather than at once, so a held buffer does not spin the loop.
constexpr int kRepaintRetryMs = 50;

TShiftState ShiftOf(Qt::KeyboardModifiers aModifiers) {
  TShiftState Shift;
  if (aModifiers & Qt::ShiftModifier) Shift |= ssShift;
  if (aModifiers & Qt::ControlModifier) Shift |= ssCtrl;
  if (aModifiers & Qt::AltModifier) Shift |= ssAlt;
  return Shift;
}

bool ButtonOf(Qt::MouseButton aButton, TMouseButton& aResult) {
  switch (aButton) {
    case Qt::LeftButton: aResult = mbLeft; return true;
    case Qt::RightButton: aResult = mbRight; return true;
    case Qt::MiddleButton: aResult = mbMiddle; return true;
    default: return false;
  }
}

// Handlers are the program's code; nothing they throw may reach Qt.
template <class TFunc>
void Guarded(TFunc&& aFunc) {
  try {
    aFunc();
  } catch (const std::exception& E) {
    qWarning("window layer: a handler failed: %s", E.what());
  } catch (...) {
    qWarning("window layer: a handler failed");
  }
}

}  // namespace

int VirtualKeyOf(int aQtKey) {
  if (aQtKey >= Qt::Key_A && aQtKey <= Qt::Key_Z) return 'A' + (aQtKey - Qt::Key_A);
  if (aQtKey >= Qt::Key_0 && aQtKey <= Qt::Key_9) return '0' + (aQtKey - Qt::Key_0);
  if (aQtKey >= Qt::Key_F1 && aQtKey <= Qt::Key_F24) return win::VK_F1 + (aQtKey - Qt::Key_F1);
  switch (aQtKey) {
    case Qt::Key_Backspace: return win::VK_BACK;
    case Qt::Key_Tab: return win::VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter: return win::VK_RETURN;
    case Qt::Key_Shift: return win::VK_SHIFT;
    case Qt::Key_Control: return win::VK_CONTROL;
    case Qt::Key_Alt: return win::VK_MENU;
    case Qt::Key_Escape: return win::VK_ESCAPE;
    case Qt::Key_Space: return win::VK_SPACE;
    case Qt::Key_PageUp: return win::VK_PRIOR;
    case Qt::Key_PageDown: return win::VK_NEXT;
    case Qt::Key_End: return win::VK_END;
    case Qt::Key_Home: return win::VK_HOME;
    case Qt::Key_Left: return win::VK_LEFT;
    case Qt::Key_Up: return win::VK_UP;
    case Qt::Key_Right: return win::VK_RIGHT;
    case Qt::Key_Down: return win::VK_DOWN;
    case Qt::Key_Insert: return win::VK_INSERT;
    case Qt::Key_Delete: return win::VK_DELETE;
    default: return 0;
  }
}

TControlWidget::TControlWidget(TWinControl& aControl) : FControl(aControl) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  setMouseTracking(true);
  setFocusPolicy(Qt::NoFocus);
}

void TControlWidget::paintEvent(QPaintEvent* aEvent) {
  if (FSurface.size() != size()) FSurface = QImage(size(), QImage::Format_RGB32);
  if (FSurface.isNull()) return;
  const QRect Area = aEvent->rect();
  bool Painted = false;
  Guarded([&] {
    gfx::TDeviceContext DC(FSurface);
    const gfx::HRGN Clip = std::make_shared<const gfx::TGdiRegion>(gfx::TGdiRegion{aEvent->region()});
    DC.SelectClipRgn(Clip);
    Painted = FControl.PaintFromWidget(&DC, TRect{Area.left(), Area.top(), Area.right() + 1, Area.bottom() + 1});
  });
  QPainter Painter(this);
  Painter.drawImage(Area, FSurface, Area);
  if (!Painted) QTimer::singleShot(kRepaintRetryMs, this, [this, Area] { update(Area); });
}

void TControlWidget::resizeEvent(QResizeEvent*) {
  Guarded([&] { FControl.WindowResized(width(), height()); });
}

void TControlWidget::mousePressEvent(QMouseEvent* aEvent) {
  TMouseButton Button;
  if (!ButtonOf(aEvent->button(), Button)) return;
  const QPoint P = aEvent->position().toPoint();
  Guarded([&] { FControl.MouseDown(Button, ShiftOf(aEvent->modifiers()), P.x(), P.y()); });
}

void TControlWidget::mouseReleaseEvent(QMouseEvent* aEvent) {
  TMouseButton Button;
  if (!ButtonOf(aEvent->button(), Button)) return;
  const QPoint P = aEvent->position().toPoint();
  Guarded([&] {
    FControl.MouseUp(Button, ShiftOf(aEvent->modifiers()), P.x(), P.y());
    if (Button == mbLeft && rect().contains(P)) FControl.Click();
  });
}

void TControlWidget::mouseDoubleClickEvent(QMouseEvent* aEvent) {
  if (aEvent->button() != Qt::LeftButton) return;
  Guarded([&] { FControl.DblClick(); });
}

void TControlWidget::mouseMoveEvent(QMouseEvent* aEvent) {
  const QPoint P = aEvent->position().toPoint();
  Guarded([&] { FControl.MouseMove(ShiftOf(aEvent->modifiers()), P.x(), P.y()); });
}

void TControlWidget::wheelEvent(QWheelEvent* aEvent) {
  const QPoint Global = aEvent->globalPosition().toPoint();
  bool Handled = false;
  Guarded([&] {
    Handled = FControl.DoMouseWheel(ShiftOf(aEvent->modifiers()), aEvent->angleDelta().y(),
                                    TPoint{Global.x(), Global.y()});
  });
  aEvent->setAccepted(Handled);
}

void TControlWidget::keyPressEvent(QKeyEvent* aEvent) {
  Guarded([&] {
    int Key = VirtualKeyOf(aEvent->key());
    if (Key != 0) FControl.KeyDown(Key, ShiftOf(aEvent->modifiers()));
    const QString Text = aEvent->text();
    if (Key != 0 && Text.size() == 1 && !(aEvent->modifiers() & Qt::ControlModifier)) {
      QChar Char = Text.at(0);
      FControl.KeyPress(Char);
    }
  });
}

void TControlWidget::keyReleaseEvent(QKeyEvent* aEvent) {
  Guarded([&] {
    int Key = VirtualKeyOf(aEvent->key());
    if (Key != 0) FControl.KeyUp(Key, ShiftOf(aEvent->modifiers()));
  });
}

void TControlWidget::enterEvent(QEnterEvent*) {
  Guarded([&] { FControl.MouseEnter(); });
}

void TControlWidget::leaveEvent(QEvent*) {
  Guarded([&] { FControl.MouseLeave(); });
}

void TControlWidget::focusInEvent(QFocusEvent*) {
  Guarded([&] { FControl.DoEnter(); });
}

void TControlWidget::focusOutEvent(QFocusEvent*) {
  Guarded([&] { FControl.DoExit(); });
}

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
