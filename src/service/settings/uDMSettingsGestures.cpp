// The mouse-gesture actions: 34 settings kept as one array, reached by gesture number.
#include "service/settings/uDMSettings.h"

namespace {

bool IsStandardGesture(int aGesture) { return aGesture >= 1 && aGesture <= kGestureActionCount; }

}  // namespace

int TDMSettings::GetGestureActions(int aGesture) {
  TCSGuard Guard(&ConfigCS);
  return Guard && IsStandardGesture(aGesture) ? FGestureActions[aGesture - 1] : 0;
}

void TDMSettings::SetGestureActions(int aGesture, int aAction) {
  TCSGuard Guard(&ConfigCS);
  if (!Guard || !IsStandardGesture(aGesture) || FGestureActions[aGesture - 1] == aAction || StartingUp()) return;
  FGestureActions[aGesture - 1] = aAction;
  FConfig.Modified = true;
}

TStandardGestures TDMSettings::RecognizedGestures() {
  TStandardGestures Result;
  TCSGuard Guard(&ConfigCS);
  if (!Guard) return Result;
  for (int Gesture = 1; Gesture <= kGestureActionCount; ++Gesture) {
    if (FGestureActions[Gesture - 1] != 0) Result.set(Gesture);
  }
  return Result;
}
