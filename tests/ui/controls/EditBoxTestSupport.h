#pragma once
// What the address-box and search-box tests share: solid zone bitmaps, real Qt
// mouse and key events delivered to the boxes' inner windows, a shown and
// active form to hold a box, and a paint counter.
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <memory>

#include "platform/gfx/Bitmap.h"
#include "platform/vcl/EditControls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/VclTestSupport.h"

inline std::unique_ptr<TBitmap> SolidBitmap(int aWidth, int aHeight, TColor aColor = clBlue) {
  auto Bitmap = std::make_unique<TBitmap>();
  Bitmap->SetPixelFormat(pf32bit);
  Bitmap->SetSize(aWidth, aHeight);
  Bitmap->Canvas().Brush().Color = aColor;
  Bitmap->Canvas().FillRect(TRect{0, 0, aWidth, aHeight});
  Bitmap->SetTransparentColor(gfx::RGB(255, 0, 255));
  return Bitmap;
}

inline void SendMouse(QWidget* aWidget, QEvent::Type aType, int aX, int aY, Qt::MouseButton aButton = Qt::NoButton) {
  const QPointF Local(aX, aY);
  const Qt::MouseButtons Held = aType == QEvent::MouseButtonPress ? Qt::MouseButtons(aButton) : Qt::NoButton;
  QMouseEvent Event(aType, Local, aWidget->mapToGlobal(Local), aButton, Held, Qt::NoModifier);
  QCoreApplication::sendEvent(aWidget, &Event);
}

inline void TypeText(QWidget* aWidget, const QString& aText) {
  for (const QChar C : aText) {
    QKeyEvent Press(QEvent::KeyPress, Qt::Key_A + (C.toUpper().unicode() - 'A'), Qt::NoModifier, QString(C));
    QCoreApplication::sendEvent(aWidget, &Press);
    QKeyEvent Release(QEvent::KeyRelease, Qt::Key_A + (C.toUpper().unicode() - 'A'), Qt::NoModifier, QString(C));
    QCoreApplication::sendEvent(aWidget, &Release);
  }
}

// The Qt line edit that takes the focus and the keys of an edit control.
inline QWidget* LineEditOf(TWinControl* aEdit) { return aEdit->Widget()->focusProxy(); }

// A shown, active form of the given client size.
inline std::unique_ptr<TCustomForm> ShownForm(int aWidth, int aHeight) {
  EnsureApplication();
  auto Form = TComponent::Create<TCustomForm>();
  Form->SetBounds(50, 50, aWidth, aHeight);
  Form->Show();
  Form->Widget()->activateWindow();
  RunQtUntil([&] { return Form->Widget()->isActiveWindow(); }, 2000);
  return Form;
}

// Counts the paint events a widget gets.
class TPaintCounter final : public QObject {
 public:
  explicit TPaintCounter(QWidget* aWidget) { aWidget->installEventFilter(this); }
  int Count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* aEvent) override {
    if (aEvent->type() == QEvent::Paint) ++Count;
    return false;
  }
};
