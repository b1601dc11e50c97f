#pragma once
// Keys as the program's handlers expect them: Windows virtual-key codes, the
// key data of key messages, and the state of the keys at the time of the
// message being handled. Qt names keys by the character they type; Windows
// names the punctuation keys by the layout's own table (on a German keyboard
// the key left of Backspace is VK_OEM_4 and types ß). The position of the key
// (its scan code) and the character it typed together pick the row of the US
// or German table; other layouts fall back to those by character or position.
// Main thread only.
#include <QString>
#include <QtGlobal>

#include "platform/vcl/VclTypes.h"

class QKeyEvent;

// A Qt key event's virtual-key code; 0 for a key without one (a character an
// input method composed, say). aScanCode is the native scan code (X key code:
// the Linux key number plus 8), 0 when unknown.
int VirtualKeyFor(int aQtKey, Qt::KeyboardModifiers aModifiers, quint32 aScanCode);
int VirtualKeyOf(const QKeyEvent& aEvent);

// The LPARAM of the key message for the event: repeat count 1, the scan code,
// the extended-key flag, Alt held, and for a release the up and previous-state
// flags (for a press the previous-state flag marks an auto-repeat).
win::LPARAM KeyDataOf(const QKeyEvent& aEvent, int aVirtualKey, bool aUp);

// Key state as GetKeyState answers it: negative while the key is down. Shift,
// Ctrl and Alt follow the modifiers of the input event being handled; other
// keys are down between their press and release messages.
short GetKeyState(int aVirtualKey);
// Records the modifiers of an input event before its messages are handled.
void NoteInputModifiers(Qt::KeyboardModifiers aModifiers);
// Records a key going down (with the Ctrl and Shift of the modifiers noted for its
// event) or up.
void NoteKey(int aVirtualKey, bool aDown);

// One key release being handled, after the modifiers of its event were noted: while
// it lives the key is up and Ctrl and Shift count as held when they were held at the
// key's press, so that a shortcut's release is that shortcut also when its modifier
// was let go first (a quick chord, as typists and xdotool's "key ctrl+f" make it);
// once it goes, the release's own modifiers count again.
class TKeyRelease {
 public:
  TKeyRelease(int aVirtualKey, Qt::KeyboardModifiers aModifiers);
  ~TKeyRelease();
  TKeyRelease(const TKeyRelease&) = delete;
  TKeyRelease& operator=(const TKeyRelease&) = delete;

 private:
  const Qt::KeyboardModifiers FModifiers;
};
