#pragma once
// A gesture engine fed by its owner: a windowed browser keeps the mouse and the
// keyboard inside its own windows, so the web tab forwards the key-down, key-up
// and mouse-move notifications of the browser (often from the runtime's
// threads). A path drawn while the gesture key is held is recorded here and
// recognised on the thread that made the engine (the main thread), where the
// control's gesture event then runs.
#include <memory>

#include "platform/vcl/Gestures.h"
#include "platform/win/UITypes.h"
#include "platform/win/WinTypes.h"

class TCriticalSectionWrapper;

// To the engine's hidden window: recognise the path recorded.
constexpr win::UINT GESTURE_RECOGNIZE_MSG = 33919;

class TKeyMouseGestureEngine : public TGestureEngine {
 public:
  // The value Key has until the owner sets it: no key the owners pass matches it.
  static constexpr int kNoGestureKey = 17;
  static constexpr int kGestureKeyCtrl = 0;
  static constexpr int kGestureKeyShift = 1;

  // On the thread whose queue serves the recognition.
  explicit TKeyMouseGestureEngine(TWinControl& aControl);
  ~TKeyMouseGestureEngine() override;

  bool Active() const override;
  // Switching off discards a recording still within its time limit.
  void SetActive(bool aValue) override;
  unsigned Flags() const override { return efMouseEvents; }
  static constexpr bool Supported() { return true; }
  // A WM_MOUSEMOVE goes to NotifyMouseMove; other messages are ignored.
  void Notification(const TMessage& aMessage) override;

  // 0 Ctrl, 1 Shift.
  int Key() const;
  void SetKey(int aValue);

  // Any thread. True when the engine used the notification.
  bool NotifyKeyDown(int aKey);
  bool NotifyKeyUp(int aKey);
  // aX, aY in the control's client pixels.
  bool NotifyMouseMove(int aX, int aY, TShiftState aShift);
  bool NotifyMouseMove(const TMessage& aMessage);

 private:
  win::LRESULT CompWndProc(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam);
  void Reset();
  bool GestureKeyHeld(TShiftState aShift) const;
  bool Inside(const TPoint& aClientPoint) const;
  void Recognize();

  win::HWND FCompHandle = 0;
  // Guards every field below and the base's recording, stop watch and target.
  std::unique_ptr<TCriticalSectionWrapper> FCritSect;
  bool FCapturing = false;
  bool FActive = false;
  bool FPendingChk = false;
  int FKey = kNoGestureKey;
};
