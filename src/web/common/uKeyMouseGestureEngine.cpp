#include "web/common/uKeyMouseGestureEngine.h"

#include "foundation/uCriticalSectionWrapper.h"
#include "platform/vcl/Controls.h"
#include "platform/win/Messages.h"

TKeyMouseGestureEngine::TKeyMouseGestureEngine(TWinControl& aControl)
    : TGestureEngine(aControl), FCritSect(std::make_unique<TCriticalSectionWrapper>()) {
  FCompHandle = win::CreateMessageWindow(
      [this](win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) { return CompWndProc(aMsg, aWParam, aLParam); });
}

TKeyMouseGestureEngine::~TKeyMouseGestureEngine() {
  SetActive(false);
  if (FCompHandle != 0) (void)win::DestroyWindow(FCompHandle);
  FCompHandle = 0;
  FCritSect->MarkDestroyed();
}

bool TKeyMouseGestureEngine::Active() const {
  TCSGuard Guard(FCritSect.get());
  return Guard && FActive;
}

void TKeyMouseGestureEngine::SetActive(bool aValue) {
  TCSGuard Guard(FCritSect.get());
  if (!Guard || FActive == aValue) return;
  FActive = aValue;
  if (!FActive && !TimedOut()) Reset();
}

int TKeyMouseGestureEngine::Key() const {
  TCSGuard Guard(FCritSect.get());
  return FKey;
}

void TKeyMouseGestureEngine::SetKey(int aValue) {
  TCSGuard Guard(FCritSect.get());
  if (Guard) FKey = aValue;
}

void TKeyMouseGestureEngine::Reset() {
  FInitialPoint = TPoint{-1, -1};
  FCapturing = false;
  FPendingChk = false;
  FStopWatch.Reset();
  ClearPoints();
}

bool TKeyMouseGestureEngine::GestureKeyHeld(TShiftState aShift) const {
  switch (FKey) {
    case kGestureKeyCtrl: return aShift.testFlag(ssCtrl);
    case kGestureKeyShift: return aShift.testFlag(ssShift);
    default: return false;
  }
}

bool TKeyMouseGestureEngine::Inside(const TPoint& aClientPoint) const {
  return aClientPoint.X >= 0 && aClientPoint.X < FControl.Width() && aClientPoint.Y >= 0 &&
         aClientPoint.Y < FControl.Height();
}

bool TKeyMouseGestureEngine::NotifyKeyDown(int aKey) {
  TCSGuard Guard(FCritSect.get());
  if (!Guard || !FActive || FCapturing || FPendingChk || aKey != FKey) return false;
  FCapturing = true;
  FTargetControl = &FControl;
  const TPoint Screen = CursorPos();
  const TPoint Client = ScreenToControl(Screen);
  ClearPoints();
  FStopWatch.Reset();
  FStopWatch.Start();
  if (Inside(Client)) {
    FInitialPoint = Screen;
    AddPoint(Client);
  } else {
    FInitialPoint = TPoint{-1, -1};
  }
  return true;
}

bool TKeyMouseGestureEngine::NotifyMouseMove(int aX, int aY, TShiftState aShift) {
  TCSGuard Guard(FCritSect.get());
  if (!Guard || !FActive || !FCapturing || FPendingChk) return false;
  if (TimedOut()) {
    Reset();
    return false;
  }
  if (GestureKeyHeld(aShift)) {
    if (FInitialPoint == TPoint{-1, -1}) FInitialPoint = TPoint{aX, aY};
    AddPoint(TPoint{aX, aY});
    return true;
  }
  // The key went up where we could not see it: what was drawn so far counts.
  if (PointCount() > 0) {
    FPendingChk = true;
    (void)win::PostMessage(FCompHandle, GESTURE_RECOGNIZE_MSG, 0, 0);
    return true;
  }
  Reset();
  return false;
}

bool TKeyMouseGestureEngine::NotifyMouseMove(const TMessage& aMessage) {
  TShiftState Shift;
  if ((aMessage.WParam & win::MK_SHIFT) != 0) Shift |= ssShift;
  if ((aMessage.WParam & win::MK_CONTROL) != 0) Shift |= ssCtrl;
  const auto X = static_cast<std::int16_t>(aMessage.LParam & 0xFFFF);
  const auto Y = static_cast<std::int16_t>((aMessage.LParam >> 16) & 0xFFFF);
  return NotifyMouseMove(X, Y, Shift);
}

bool TKeyMouseGestureEngine::NotifyKeyUp(int aKey) {
  TCSGuard Guard(FCritSect.get());
  if (!Guard || !FActive || !FCapturing || FPendingChk || aKey != FKey) return false;
  if (TimedOut() || PointCount() == 0) {
    Reset();
    return false;
  }
  const TPoint Client = ScreenToControl(CursorPos());
  if (Inside(Client)) AddPoint(Client);
  FPendingChk = true;
  (void)win::PostMessage(FCompHandle, GESTURE_RECOGNIZE_MSG, 0, 0);
  return true;
}

void TKeyMouseGestureEngine::Notification(const TMessage& aMessage) {
  if (aMessage.Msg == win::WM_MOUSEMOVE) (void)NotifyMouseMove(aMessage);
}

void TKeyMouseGestureEngine::Recognize() {
  TCSGuard Guard(FCritSect.get());
  if (!Guard || !FPendingChk) return;
  if (FTargetControl != nullptr) {
    const std::vector<int> Gestures = CollectGestures(*FTargetControl);
    TGestureEventInfo Info;
    if (!Gestures.empty() && IsGesture(Points(), Gestures, TGestureType::gtStandard, Info))
      BroadcastGesture(*FTargetControl, Info);
  }
  Reset();
}

win::LRESULT TKeyMouseGestureEngine::CompWndProc(win::UINT aMsg, win::WPARAM, win::LPARAM) {
  if (aMsg == GESTURE_RECOGNIZE_MSG) Recognize();
  return 0;
}
