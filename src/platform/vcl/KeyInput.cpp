/*
 * Synthesises key events for the focused object from virtual key codes, covering Shift, Control,
 * Alt, letters and digits. Modifier state lasts between calls, so a caller must send a modifier's
 * release after its press, or later keys still carry it.
 */
#include "platform/vcl/KeyInput.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <memory>

#include "platform/vcl/VclTypes.h"

namespace {

// The modifiers the synthesised presses hold down.
Qt::KeyboardModifiers gHeld;

Qt::KeyboardModifier ModifierOf(int aVirtualKey) {
  switch (aVirtualKey) {
    case win::VK_SHIFT: return Qt::ShiftModifier;
    case win::VK_CONTROL: return Qt::ControlModifier;
    case win::VK_MENU: return Qt::AltModifier;
    default: return Qt::NoModifier;
  }
}

int QtKeyOf(int aVirtualKey) {
  switch (aVirtualKey) {
    case win::VK_SHIFT: return Qt::Key_Shift;
    case win::VK_CONTROL: return Qt::Key_Control;
    case win::VK_MENU: return Qt::Key_Alt;
    default: break;
  }
  // Letters and digits share their codes.
  if ((aVirtualKey >= 'A' && aVirtualKey <= 'Z') || (aVirtualKey >= '0' && aVirtualKey <= '9')) return aVirtualKey;
  return 0;
}

}  // namespace

void SendKeyInput(int aVirtualKey, bool aUp) {
  const int key = QtKeyOf(aVirtualKey);
  if (key == 0) return;
  const Qt::KeyboardModifier modifier = ModifierOf(aVirtualKey);
  // A modifier's press already carries it, its release no longer does.
  if (modifier != Qt::NoModifier) gHeld.setFlag(modifier, !aUp);
  // The held modifiers are already updated, so they stay right even when nothing has the focus and
  // no event is sent.
  QObject* target = QGuiApplication::focusObject();
  if (!target) target = QApplication::focusWidget();
  if (!target) return;
  QString text;
  // Text goes only with plain or shifted keys: A gives "a", or "A" under Shift, while Control with
  // C carries no text and acts as a shortcut.
  if (modifier == Qt::NoModifier && (gHeld & (Qt::ControlModifier | Qt::AltModifier)) == 0) {
    const QChar typed(static_cast<char16_t>(aVirtualKey));
    text = gHeld & Qt::ShiftModifier ? QString(typed) : QString(typed.toLower());
  }
  // The queue takes the event.
  QCoreApplication::postEvent(
      target, std::make_unique<QKeyEvent>(aUp ? QEvent::KeyRelease : QEvent::KeyPress, key, gHeld, text).release());
}
