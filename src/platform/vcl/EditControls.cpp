#include "platform/vcl/EditControls.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <algorithm>
#include <exception>

#include "platform/gfx/FontMapping.h"
#include "platform/gfx/GdiObjects.h"
#include "platform/vcl/ControlWidget.h"

namespace {

// Handlers are the program's code; nothing they throw may reach Qt.
template <class TFunc>
void Guarded(TFunc&& aFunc) {
  try {
    aFunc();
  } catch (const std::exception& E) {
    qWarning("edit control: a handler failed: %s", E.what());
  } catch (...) {
    qWarning("edit control: a handler failed");
  }
}

TShiftState ShiftOf(Qt::KeyboardModifiers aModifiers) {
  TShiftState Shift;
  if (aModifiers & Qt::ShiftModifier) Shift |= ssShift;
  if (aModifiers & Qt::ControlModifier) Shift |= ssCtrl;
  if (aModifiers & Qt::AltModifier) Shift |= ssAlt;
  return Shift;
}

// Mouse positions travel in LPARAM as two signed 16-bit words, x low.
win::LPARAM PointParam(const QPoint& aPoint) {
  return static_cast<win::LPARAM>((static_cast<std::uint32_t>(aPoint.y() & 0xFFFF) << 16) |
                                  static_cast<std::uint32_t>(aPoint.x() & 0xFFFF));
}

QPoint PointOf(win::LPARAM aParam) {
  return QPoint(static_cast<std::int16_t>(aParam & 0xFFFF), static_cast<std::int16_t>((aParam >> 16) & 0xFFFF));
}

}  // namespace

// The Qt line edit inside an edit control: it hands its input to the control's
// window procedure and lets the control decide how each paint looks.
class TEditWidget final : public QLineEdit {
 public:
  TEditWidget(TCustomEdit& aControl, QWidget* aParent) : QLineEdit(aParent), FControl(&aControl) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    connect(this, &QLineEdit::textChanged, this, [this] {
      if (FControl == nullptr) return;
      Guarded([this] {
        FControl->Perform(win::CM_TEXTCHANGED, 0, 0);
        FControl->Change();
      });
    });
  }

  // The control is going: from now on the line edit handles its input alone.
  void Detach() { FControl = nullptr; }
  // The Qt event the window procedure is handling; nullptr for a message sent
  // by code.
  QEvent* Pending() const { return FPending; }

  void BaseFocusIn(QFocusEvent* aEvent) { QLineEdit::focusInEvent(aEvent); }
  void BaseFocusOut(QFocusEvent* aEvent) { QLineEdit::focusOutEvent(aEvent); }
  void BaseKeyPress(QKeyEvent* aEvent) { QLineEdit::keyPressEvent(aEvent); }
  void BaseKeyRelease(QKeyEvent* aEvent) { QLineEdit::keyReleaseEvent(aEvent); }
  void BaseMousePress(QMouseEvent* aEvent) { QLineEdit::mousePressEvent(aEvent); }
  void BaseMouseRelease(QMouseEvent* aEvent) { QLineEdit::mouseReleaseEvent(aEvent); }
  void BaseMouseMove(QMouseEvent* aEvent) { QLineEdit::mouseMoveEvent(aEvent); }

 protected:
  void paintEvent(QPaintEvent* aEvent) override {
    if (FControl == nullptr) {
      QLineEdit::paintEvent(aEvent);
      return;
    }
    QImage Surface(size(), QImage::Format_RGB32);
    bool Native = true;
    Guarded([&] {
      FControl->ApplyColors();
      gfx::TDeviceContext DC(Surface);
      Native = FControl->PaintEdit(&DC);
    });
    if (Native) {
      QLineEdit::paintEvent(aEvent);
      return;
    }
    QPainter Painter(this);
    Painter.drawImage(0, 0, Surface);
  }
  void focusInEvent(QFocusEvent* aEvent) override { Dispatch(win::WM_SETFOCUS, 0, 0, aEvent); }
  void focusOutEvent(QFocusEvent* aEvent) override { Dispatch(win::WM_KILLFOCUS, 0, 0, aEvent); }
  void keyPressEvent(QKeyEvent* aEvent) override {
    Dispatch(win::WM_KEYDOWN, static_cast<win::WPARAM>(VirtualKeyOf(aEvent->key())), 0, aEvent);
  }
  void keyReleaseEvent(QKeyEvent* aEvent) override {
    Dispatch(win::WM_KEYUP, static_cast<win::WPARAM>(VirtualKeyOf(aEvent->key())), 0, aEvent);
  }
  void mousePressEvent(QMouseEvent* aEvent) override {
    if (aEvent->button() == Qt::LeftButton) {
      Dispatch(win::WM_LBUTTONDOWN, 0, PointParam(aEvent->position().toPoint()), aEvent);
      return;
    }
    QLineEdit::mousePressEvent(aEvent);
    OtherButton(aEvent, true);
  }
  void mouseReleaseEvent(QMouseEvent* aEvent) override {
    if (aEvent->button() == Qt::LeftButton) {
      Dispatch(win::WM_LBUTTONUP, 0, PointParam(aEvent->position().toPoint()), aEvent);
      return;
    }
    QLineEdit::mouseReleaseEvent(aEvent);
    OtherButton(aEvent, false);
  }
  void mouseMoveEvent(QMouseEvent* aEvent) override {
    Dispatch(win::WM_MOUSEMOVE, 0, PointParam(aEvent->position().toPoint()), aEvent);
  }
  void mouseDoubleClickEvent(QMouseEvent* aEvent) override {
    QLineEdit::mouseDoubleClickEvent(aEvent);
    if (FControl != nullptr && aEvent->button() == Qt::LeftButton) Guarded([this] { FControl->DblClick(); });
  }

 private:
  void Dispatch(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam, QEvent* aEvent) {
    if (FControl == nullptr) {
      DefaultAlone(aEvent);
      return;
    }
    QEvent* const Outer = FPending;
    FPending = aEvent;
    Guarded([&] { FControl->Perform(aMsg, aWParam, aLParam); });
    FPending = Outer;
  }

  void DefaultAlone(QEvent* aEvent) {
    switch (aEvent->type()) {
      case QEvent::FocusIn: QLineEdit::focusInEvent(static_cast<QFocusEvent*>(aEvent)); break;
      case QEvent::FocusOut: QLineEdit::focusOutEvent(static_cast<QFocusEvent*>(aEvent)); break;
      case QEvent::KeyPress: QLineEdit::keyPressEvent(static_cast<QKeyEvent*>(aEvent)); break;
      case QEvent::KeyRelease: QLineEdit::keyReleaseEvent(static_cast<QKeyEvent*>(aEvent)); break;
      case QEvent::MouseButtonPress: QLineEdit::mousePressEvent(static_cast<QMouseEvent*>(aEvent)); break;
      case QEvent::MouseButtonRelease: QLineEdit::mouseReleaseEvent(static_cast<QMouseEvent*>(aEvent)); break;
      case QEvent::MouseMove: QLineEdit::mouseMoveEvent(static_cast<QMouseEvent*>(aEvent)); break;
      default: break;
    }
  }

  void OtherButton(QMouseEvent* aEvent, bool aDown) {
    if (FControl == nullptr) return;
    const TMouseButton Button = aEvent->button() == Qt::RightButton ? mbRight : mbMiddle;
    if (aEvent->button() != Qt::RightButton && aEvent->button() != Qt::MiddleButton) return;
    const QPoint P = aEvent->position().toPoint();
    const TShiftState Shift = ShiftOf(aEvent->modifiers());
    Guarded([&] {
      if (aDown)
        FControl->MouseDown(Button, Shift, P.x(), P.y());
      else
        FControl->MouseUp(Button, Shift, P.x(), P.y());
    });
  }

  TCustomEdit* FControl;
  QEvent* FPending = nullptr;
};

TCustomEdit::TCustomEdit(TComponent* AOwner) : TWinControl(AOwner), FEdit(new TEditWidget(*this, Widget())) {
  Widget()->setFocusProxy(FEdit);
  FEdit->setFont(gfx::QFontFromLogFont(FFont.LogFont()));
  SetColor(clWindow);
  SetTabStop(true);
  FEdit->show();
}

TCustomEdit::~TCustomEdit() { FEdit->Detach(); }

QString TCustomEdit::Text() const { return FEdit->text(); }

void TCustomEdit::SetText(const QString& aValue) {
  const int Caret = FEdit->cursorPosition();
  FEdit->setText(aValue);
  FEdit->setCursorPosition(std::min(Caret, static_cast<int>(aValue.size())));
}

int TCustomEdit::SelStart() const {
  return FEdit->hasSelectedText() ? FEdit->selectionStart() : FEdit->cursorPosition();
}

void TCustomEdit::SetSelStart(int aValue) {
  FEdit->setCursorPosition(std::clamp(aValue, 0, static_cast<int>(FEdit->text().size())));
}

int TCustomEdit::SelLength() const { return FEdit->hasSelectedText() ? FEdit->selectionLength() : 0; }

void TCustomEdit::SetSelLength(int aValue) {
  const int Start = SelStart();
  const int Length = std::clamp(aValue, 0, static_cast<int>(FEdit->text().size()) - Start);
  if (Length == 0)
    FEdit->setCursorPosition(Start);
  else
    FEdit->setSelection(Start, Length);
}

QString TCustomEdit::SelText() const { return FEdit->selectedText(); }

void TCustomEdit::SelectAll() { FEdit->selectAll(); }

void TCustomEdit::SetFont(const TFont& aFont) {
  FFont.Assign(aFont);
  FEdit->setFont(gfx::QFontFromLogFont(FFont.LogFont()));
  Perform(win::CM_FONTCHANGED, 0, 0);
  Invalidate();
}

void TCustomEdit::ChangeScale(int aM, int aD, bool aIsDpiChange) {
  TWinControl::ChangeScale(aM, aD, aIsDpiChange);
  if (aM == aD || aD == 0) return;
  TFont Scaled = FFont;
  Scaled.SetHeight(MulDiv(FFont.Height(), aM, aD));
  SetFont(Scaled);
}

void TCustomEdit::SetBorderStyle(TBorderStyle aValue) {
  FBorderStyle = aValue;
  FEdit->setFrame(aValue == bsSingle);
}

void TCustomEdit::ApplyColors() {
  const QColor Base = QColor::fromRgb(gfx::PixelOf(ColorToRGB(Color())));
  const QColor Ink = QColor::fromRgb(gfx::PixelOf(ColorToRGB(FFont.Color())));
  QPalette Colors = FEdit->palette();
  if (Colors.color(QPalette::Base) == Base && Colors.color(QPalette::Text) == Ink) return;
  Colors.setColor(QPalette::Base, Base);
  Colors.setColor(QPalette::Window, Base);
  Colors.setColor(QPalette::Text, Ink);
  FEdit->setPalette(Colors);
}

void TCustomEdit::Resize() {
  FEdit->setGeometry(0, 0, Width(), Height());
  TWinControl::Resize();
}

bool TCustomEdit::PaintEdit(gfx::HDC aDC) {
  FNativePaint = false;
  Perform(win::WM_ERASEBKGND, reinterpret_cast<win::WPARAM>(aDC), 0);
  Perform(win::WM_PAINT, reinterpret_cast<win::WPARAM>(aDC), 0);
  return FNativePaint;
}

void TCustomEdit::PaintWindow(gfx::HDC) { FNativePaint = true; }

void TCustomEdit::Change() {
  if (OnChange) OnChange(this);
}

void TCustomEdit::MouseEnter() { Perform(win::CM_MOUSEENTER, 0, 0); }

void TCustomEdit::MouseLeave() { Perform(win::CM_MOUSELEAVE, 0, 0); }

void TCustomEdit::WndProc(TMessage& aMessage) {
  switch (aMessage.Msg) {
    case win::WM_PAINT:
      if (aMessage.WParam != 0) {
        PaintWindow(reinterpret_cast<gfx::HDC>(aMessage.WParam));
      } else {
        // The control's own window lies under the line edit; it only needs
        // its area validated.
        PAINTSTRUCT Paint;
        if (gfx::HDC DC = BeginPaint(Paint)) {
          DC->FillRect(ClientRect(), gfx::CreateSolidBrush(ColorToRGB(Color())));
          EndPaint(Paint);
        }
      }
      aMessage.Result = 0;
      return;
    case win::WM_SETFOCUS:
    case win::WM_KILLFOCUS:
    case win::WM_KEYDOWN:
    case win::WM_KEYUP:
    case win::WM_MOUSEMOVE:
    case win::WM_LBUTTONDOWN:
    case win::WM_LBUTTONUP:
    case win::CM_MOUSEENTER:
    case win::CM_MOUSELEAVE:
      DefaultInput(aMessage);
      return;
    default:
      TWinControl::WndProc(aMessage);
  }
}

void TCustomEdit::DefaultInput(TMessage& aMessage) {
  QEvent* const Event = FEdit->Pending();
  const auto EventOf = [Event](QEvent::Type aType) { return Event != nullptr && Event->type() == aType; };
  switch (aMessage.Msg) {
    case win::WM_SETFOCUS: {
      if (!EventOf(QEvent::FocusIn)) return;
      auto* Focus = static_cast<QFocusEvent*>(Event);
      FEdit->BaseFocusIn(Focus);
      FActivatingPress = Focus->reason() == Qt::MouseFocusReason;
      DoEnter();
      return;
    }
    case win::WM_KILLFOCUS:
      if (!EventOf(QEvent::FocusOut)) return;
      FEdit->BaseFocusOut(static_cast<QFocusEvent*>(Event));
      FActivatingPress = false;
      DoExit();
      return;
    case win::WM_KEYDOWN: {
      int Key = static_cast<int>(aMessage.WParam);
      auto* KeyEvent = EventOf(QEvent::KeyPress) ? static_cast<QKeyEvent*>(Event) : nullptr;
      const TShiftState Shift = KeyEvent ? ShiftOf(KeyEvent->modifiers()) : TShiftState();
      if (Key != 0) {
        KeyDown(Key, Shift);
        if (Key == 0) return;
      }
      if (KeyEvent == nullptr) return;
      const QString Typed = KeyEvent->text();
      if (Typed.size() == 1 && Typed.at(0).isPrint() && !(KeyEvent->modifiers() & Qt::ControlModifier)) {
        QChar Char = Typed.at(0);
        KeyPress(Char);
        if (Char.isNull()) return;
        if (Char != Typed.at(0)) {
          QKeyEvent Changed(QEvent::KeyPress, KeyEvent->key(), KeyEvent->modifiers(), QString(Char));
          FEdit->BaseKeyPress(&Changed);
          return;
        }
      }
      FEdit->BaseKeyPress(KeyEvent);
      return;
    }
    case win::WM_KEYUP: {
      int Key = static_cast<int>(aMessage.WParam);
      auto* KeyEvent = EventOf(QEvent::KeyRelease) ? static_cast<QKeyEvent*>(Event) : nullptr;
      if (Key != 0) {
        KeyUp(Key, KeyEvent ? ShiftOf(KeyEvent->modifiers()) : TShiftState());
        if (Key == 0) return;
      }
      if (KeyEvent) FEdit->BaseKeyRelease(KeyEvent);
      return;
    }
    case win::WM_MOUSEMOVE: {
      const QPoint P = PointOf(aMessage.LParam);
      auto* Mouse = EventOf(QEvent::MouseMove) ? static_cast<QMouseEvent*>(Event) : nullptr;
      if (Mouse) FEdit->BaseMouseMove(Mouse);
      MouseMove(Mouse ? ShiftOf(Mouse->modifiers()) : TShiftState(), P.x(), P.y());
      return;
    }
    case win::WM_LBUTTONDOWN: {
      const QPoint P = PointOf(aMessage.LParam);
      auto* Mouse = EventOf(QEvent::MouseButtonPress) ? static_cast<QMouseEvent*>(Event) : nullptr;
      // A press sent by code takes the focus as a real one does.
      if (Mouse == nullptr && !FEdit->hasFocus() && CanFocus()) FEdit->setFocus(Qt::MouseFocusReason);
      if (FActivatingPress) {
        FActivatingPress = false;
        if (OnMouseActivate) OnMouseActivate(this);
      }
      const TShiftState Shift = Mouse ? ShiftOf(Mouse->modifiers()) : TShiftState();
      if (Mouse) {
        FEdit->BaseMousePress(Mouse);
      } else {
        QMouseEvent Made(QEvent::MouseButtonPress, QPointF(P), FEdit->mapToGlobal(QPointF(P)), Qt::LeftButton,
                         Qt::LeftButton, Qt::NoModifier);
        FEdit->BaseMousePress(&Made);
      }
      MouseDown(mbLeft, Shift, P.x(), P.y());
      return;
    }
    case win::WM_LBUTTONUP: {
      const QPoint P = PointOf(aMessage.LParam);
      auto* Mouse = EventOf(QEvent::MouseButtonRelease) ? static_cast<QMouseEvent*>(Event) : nullptr;
      const TShiftState Shift = Mouse ? ShiftOf(Mouse->modifiers()) : TShiftState();
      if (Mouse) {
        FEdit->BaseMouseRelease(Mouse);
      } else {
        QMouseEvent Made(QEvent::MouseButtonRelease, QPointF(P), FEdit->mapToGlobal(QPointF(P)), Qt::LeftButton,
                         Qt::NoButton, Qt::NoModifier);
        FEdit->BaseMouseRelease(&Made);
      }
      MouseUp(mbLeft, Shift, P.x(), P.y());
      if (P.x() >= 0 && P.y() >= 0 && P.x() < Width() && P.y() < Height()) Click();
      return;
    }
    case win::CM_MOUSEENTER:
      TWinControl::MouseEnter();
      return;
    case win::CM_MOUSELEAVE:
      TWinControl::MouseLeave();
      return;
    default:
      return;
  }
}
