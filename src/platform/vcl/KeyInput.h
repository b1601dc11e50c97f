#pragma once
// Key presses made by the program as if typed: each goes to the widget that has
// the keyboard focus, after what is queued already, with the Shift, Ctrl and Alt
// that earlier synthesised presses hold down. Main thread only.

// Presses (aUp false) or releases a key given by its virtual-key code: letters,
// digits and the three modifiers.
void SendKeyInput(int aVirtualKey, bool aUp);
