/*
 * Carries the gesture settings over to a browser container and its gesture engine, and turns a
 * recognised gesture into a call of one of the window's functions. The two functions share no
 * state: each reads the settings when called, so changed settings reach the engine and the
 * container only when they are applied again.
 */
#include "web/chromium/uCEFGestureSettings.h"

#include <iterator>
#include <vector>

#include "platform/vcl/Gestures.h"
#include "service/settings/uDMSettings.h"
#include "web/common/uKeyMouseGestureEngine.h"

void ApplyCEFGestureSettings(TDMSettings& aSettings, TKeyMouseGestureEngine* aEngine, bool& aUseGestures,
                             TWinControl* aContainer, TGestureManager* aManager) {
  // Without an engine aUseGestures keeps its old value and the program's sensitivity is left
  // alone.
  if (aEngine != nullptr) {
    aUseGestures = aSettings.UseGestures();
    aEngine->SetKey(aSettings.GestureKey());
    // The recogniser's threshold is one value for the whole program.
    SetGestureSensitivity(aSettings.GestureSensitivity());
    aEngine->SetActive(aUseGestures);
  }
  if (aContainer == nullptr || aManager == nullptr) return;
  const TStandardGestures Recognized = aSettings.RecognizedGestures();
  std::vector<int> Gestures;
  // Index 0 is never passed on as a gesture.
  for (std::size_t Gesture = 1; Gesture < Recognized.size(); ++Gesture)
    if (Recognized.test(Gesture)) Gestures.push_back(static_cast<int>(Gesture));
  aManager->SetStandardGestures(aContainer, Gestures);
}

void RunCEFGestureAction(TDMSettings& aSettings, int aGestureID, const TCEFGestureActions& aActions) {
  // The settings' action numbers, from 1.
  static constexpr std::function<void()> TCEFGestureActions::*kActions[] = {
      &TCEFGestureActions::Back,         &TCEFGestureActions::Forward,   &TCEFGestureActions::Refresh,
      &TCEFGestureActions::Stop,         &TCEFGestureActions::Home,      &TCEFGestureActions::RefreshPastCache,
      &TCEFGestureActions::Favorites,    &TCEFGestureActions::Search,    &TCEFGestureActions::NewTab,
      &TCEFGestureActions::Close,        &TCEFGestureActions::ReopenClosed};
  const int Action = aSettings.GetGestureActions(aGestureID);
  // Action 3 picks kActions[2], Refresh. The table has 11 entries, so 0 and 12 both run nothing.
  if (Action < 1 || Action > static_cast<int>(std::size(kActions))) return;
  // A window may leave a function empty for an operation it does not offer; the gesture then does
  // nothing.
  if (const std::function<void()>& Run = aActions.*kActions[Action - 1]) Run();
}
