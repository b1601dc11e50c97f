#include "platform/vcl/EditControls.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <algorithm>
#include <exception>

#include "platform/gfx/ColorContrast.h"
#include "platform/gfx/FontMapping.h"
#include "platform/gfx/GdiObjects.h"
#include "platform/vcl/ControlWidget.h"
#include "platform/vcl/Keyboard.h"
#include "platform/win/PlatformLog.h"

namespace {

// Handlers are the program's code; nothing they throw may reach Qt.
template <class TFunc>
void Guarded(TFunc&& aFunc) {
  try {
    aFunc();
  } catch (const std::exception& E) {
    qCWarning(lcPlatform, "edit control: a handler failed: %s", E.what());
  } catch (...) {
    qCWarning(lcPlatform, "edit control: a handler failed");
  }
}

// Characters the edit types when it gets them as WM_CHAR (so that KeyPress
// can change or swallow them); other keys act when they go down.
bool TypesAsCharacter(QChar aChar) { return aChar.isPrint() || aChar == u'\b'; }

bool TypesText(const QKeyEvent& aEvent) {
  const QString Text = aEvent.text();
  return !Text.isEmpty() && std::all_of(Text.begin(), Text.end(), TypesAsCharacter);
}

QPoint PointOf(win::LPARAM aParam) {
  return QPoint(static_cast<std::int16_t>(aParam & 0xFFFF), static_cast<std::int16_t>((aParam >> 16) & 0xFFFF));
}

}  // namespace

// The Qt line edit inside an edit control: it hands its input to the control's
// window procedure (through the application's message filter) and lets the
// control decide how each paint looks.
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
  // What the WM_CHAR messages of the key being handled leave to type.
  void Type(QChar aChar) { FTyped += aChar; }

  void BaseFocusIn(QFocusEvent* aEvent) { QLineEdit::focusInEvent(aEvent); }
  void BaseFocusOut(QFocusEvent* aEvent) { QLineEdit::focusOutEvent(aEvent); }
  void BaseKeyPress(QKeyEvent* aEvent) { QLineEdit::keyPressEvent(aEvent); }
  void BaseKeyRelease(QKeyEvent* aEvent) { QLineEdit::keyReleaseEvent(aEvent); }
  void BaseMousePress(QMouseEvent* aEvent) { QLineEdit::mousePressEvent(aEvent); }
  void BaseMouseRelease(QMouseEvent* aEvent) { QLineEdit::mouseReleaseEvent(aEvent); }
  void BaseMouseDoubleClick(QMouseEvent* aEvent) { QLineEdit::mouseDoubleClickEvent(aEvent); }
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
    if (FControl == nullptr) {
      QLineEdit::keyPressEvent(aEvent);
      return;
    }
    NoteInputModifiers(aEvent->modifiers());
    win::WPARAM W;
    win::LPARAM L;
    const win::UINT Msg = KeyMessageOf(*aEvent, false, W, L);
    NoteKey(static_cast<int>(W), true);
    FTyped.clear();
    Deliver(Msg, W, L, aEvent, aEvent->text());
    // The characters the handlers left are typed once, as one key press.
    if (FControl != nullptr && !FTyped.isEmpty()) {
      if (FTyped == aEvent->text()) {
        QLineEdit::keyPressEvent(aEvent);
      } else {
        QKeyEvent Changed(QEvent::KeyPress, aEvent->key(), aEvent->modifiers(), FTyped);
        QLineEdit::keyPressEvent(&Changed);
      }
    }
    FTyped.clear();
    // Keys the line edit leaves alone stay with this control, as on Windows.
    aEvent->accept();
  }
  void keyReleaseEvent(QKeyEvent* aEvent) override {
    if (FControl == nullptr) {
      QLineEdit::keyReleaseEvent(aEvent);
      return;
    }
    NoteInputModifiers(aEvent->modifiers());
    win::WPARAM W;
    win::LPARAM L;
    const win::UINT Msg = KeyMessageOf(*aEvent, true, W, L);
    const TKeyRelease Release(static_cast<int>(W), aEvent->modifiers());
    Deliver(Msg, W, L, aEvent);
    aEvent->accept();
  }
  void mousePressEvent(QMouseEvent* aEvent) override { Mouse(aEvent); }
  void mouseReleaseEvent(QMouseEvent* aEvent) override { Mouse(aEvent); }
  void mouseMoveEvent(QMouseEvent* aEvent) override { Mouse(aEvent); }
  void mouseDoubleClickEvent(QMouseEvent* aEvent) override { Mouse(aEvent); }
  // Tab is the form's: it moves the focus in its own tab order.
  bool focusNextPrevChild(bool) override { return false; }

 private:
  void Mouse(QMouseEvent* aEvent) {
    if (FControl == nullptr) {
      DefaultAlone(aEvent);
      return;
    }
    NoteInputModifiers(aEvent->modifiers());
    win::WPARAM W;
    win::LPARAM L;
    if (const win::UINT Msg = MouseMessageOf(*aEvent, W, L)) Deliver(Msg, W, L, aEvent);
  }

  void Deliver(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam, QEvent* aEvent,
               const QString& aChars = QString()) {
    QEvent* const Outer = FPending;
    FPending = aEvent;
    Guarded([&] { TWinControl::DeliverInput(*FControl, aMsg, aWParam, aLParam, aChars); });
    FPending = Outer;
  }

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
      case QEvent::MouseButtonPress: QLineEdit::mousePressEvent(static_cast<QMouseEvent*>(aEvent)); break;
      case QEvent::MouseButtonRelease: QLineEdit::mouseReleaseEvent(static_cast<QMouseEvent*>(aEvent)); break;
      case QEvent::MouseButtonDblClick: QLineEdit::mouseDoubleClickEvent(static_cast<QMouseEvent*>(aEvent)); break;
      case QEvent::MouseMove: QLineEdit::mouseMoveEvent(static_cast<QMouseEvent*>(aEvent)); break;
      default: break;
    }
  }

  TCustomEdit* FControl;
  QEvent* FPending = nullptr;
  QString FTyped;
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

void TCustomEdit::SetMaxLength(int aValue) {
  // The line edit's own ceiling, which it also keeps without a limit of ours.
  constexpr int kLineEditLimit = 32767;
  FMaxLength = std::max(aValue, 0);
  FEdit->setMaxLength(FMaxLength > 0 ? std::min(FMaxLength, kLineEditLimit) : kLineEditLimit);
}

bool TCustomEdit::ReadOnly() const { return FEdit->isReadOnly(); }

void TCustomEdit::SetReadOnly(bool aValue) { FEdit->setReadOnly(aValue); }

void TCustomEdit::SetPasswordChar(QChar aValue) {
  FPasswordChar = aValue;
  FEdit->setEchoMode(aValue.isNull() ? QLineEdit::Normal : QLineEdit::Password);
  // The style's mask character gives way to the one asked for.
  FEdit->setStyleSheet(aValue.isNull() ? QString()
                                       : QStringLiteral("QLineEdit { lineedit-password-character: %1; }")
                                             .arg(aValue.unicode()));
}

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
  FEdit->setFrame(aValue != bsNone);
}

void TCustomEdit::ApplyColors() {
  const QColor Base = QColor::fromRgb(gfx::PixelOf(ColorToRGB(Color())));
  const QColor Ink = QColor::fromRgb(gfx::PixelOf(ColorToRGB(gfx::ReadableTextColor(FFont.Color(), Color()))));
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
    case win::WM_SYSKEYDOWN:
    case win::WM_KEYUP:
    case win::WM_SYSKEYUP:
    case win::WM_CHAR:
    case win::WM_MOUSEMOVE:
    case win::WM_LBUTTONDOWN:
    case win::WM_LBUTTONUP:
    case win::WM_LBUTTONDBLCLK:
    case win::WM_RBUTTONDOWN:
    case win::WM_RBUTTONUP:
    case win::WM_MBUTTONDOWN:
    case win::WM_MBUTTONUP:
      DefaultInput(aMessage);
      return;
    default:
      TWinControl::WndProc(aMessage);
  }
}

void TCustomEdit::DefaultInput(TMessage& aMessage) {
  QEvent* const Event = FEdit->Pending();
  const auto EventOf = [Event](QEvent::Type aType) { return Event != nullptr && Event->type() == aType; };
  const auto MouseEvent = [&](QEvent::Type aType) {
    return EventOf(aType) ? static_cast<QMouseEvent*>(Event) : nullptr;
  };
  const auto Made = [&](QEvent::Type aType, Qt::MouseButtons aHeld) {
    const QPointF P(PointOf(aMessage.LParam));
    return QMouseEvent(aType, P, FEdit->mapToGlobal(P), Qt::LeftButton, aHeld, Qt::NoModifier);
  };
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
    case win::WM_KEYDOWN:
    case win::WM_SYSKEYDOWN: {
      int Key = static_cast<int>(aMessage.WParam);
      KeyDown(Key, KeyDataToShiftState(aMessage.LParam));
      // Keys that type characters act on their WM_CHAR; the others here,
      // unless KeyDown took them.
      auto* KeyEvent = EventOf(QEvent::KeyPress) ? static_cast<QKeyEvent*>(Event) : nullptr;
      if (Key != 0 && KeyEvent != nullptr && !TypesText(*KeyEvent)) FEdit->BaseKeyPress(KeyEvent);
      return;
    }
    case win::WM_KEYUP:
    case win::WM_SYSKEYUP: {
      int Key = static_cast<int>(aMessage.WParam);
      KeyUp(Key, KeyDataToShiftState(aMessage.LParam));
      if (Key != 0 && EventOf(QEvent::KeyRelease)) FEdit->BaseKeyRelease(static_cast<QKeyEvent*>(Event));
      return;
    }
    case win::WM_CHAR: {
      const QChar Typed(static_cast<char16_t>(aMessage.WParam));
      QChar Char = Typed;
      KeyPress(Char);
      if (Char.isNull() || !TypesAsCharacter(Typed)) return;
      if (EventOf(QEvent::KeyPress))
        FEdit->Type(Char);
      else if (Char.isPrint())
        FEdit->insert(QString(Char));
      return;
    }
    case win::WM_MOUSEMOVE:
      if (auto* Mouse = MouseEvent(QEvent::MouseMove)) FEdit->BaseMouseMove(Mouse);
      DefaultInputMessage(aMessage);
      return;
    case win::WM_LBUTTONDOWN: {
      auto* Mouse = MouseEvent(QEvent::MouseButtonPress);
      // A press sent by code takes the focus as a real one does.
      if (Mouse == nullptr && !FEdit->hasFocus() && CanFocus()) FEdit->setFocus(Qt::MouseFocusReason);
      if (FActivatingPress) {
        FActivatingPress = false;
        if (OnMouseActivate) OnMouseActivate(this);
      }
      if (Mouse) {
        FEdit->BaseMousePress(Mouse);
      } else {
        QMouseEvent Press = Made(QEvent::MouseButtonPress, Qt::LeftButton);
        FEdit->BaseMousePress(&Press);
      }
      DefaultInputMessage(aMessage);
      return;
    }
    case win::WM_LBUTTONDBLCLK:
      if (auto* Mouse = MouseEvent(QEvent::MouseButtonDblClick)) FEdit->BaseMouseDoubleClick(Mouse);
      DefaultInputMessage(aMessage);
      return;
    case win::WM_LBUTTONUP: {
      if (auto* Mouse = MouseEvent(QEvent::MouseButtonRelease)) {
        FEdit->BaseMouseRelease(Mouse);
      } else {
        QMouseEvent Release = Made(QEvent::MouseButtonRelease, Qt::NoButton);
        FEdit->BaseMouseRelease(&Release);
      }
      DefaultInputMessage(aMessage);
      return;
    }
    case win::WM_RBUTTONDOWN:
    case win::WM_MBUTTONDOWN:
      if (auto* Mouse = MouseEvent(QEvent::MouseButtonPress)) FEdit->BaseMousePress(Mouse);
      DefaultInputMessage(aMessage);
      return;
    case win::WM_RBUTTONUP:
    case win::WM_MBUTTONUP:
      if (auto* Mouse = MouseEvent(QEvent::MouseButtonRelease)) FEdit->BaseMouseRelease(Mouse);
      DefaultInputMessage(aMessage);
      return;
    default:
      return;
  }
}
