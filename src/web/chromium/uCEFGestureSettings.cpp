#include "web/chromium/uCEFGestureSettings.h"

#include <vector>

#include "platform/vcl/Gestures.h"
#include "service/settings/uDMSettings.h"
#include "web/common/uKeyMouseGestureEngine.h"

void ApplyCEFGestureSettings(TDMSettings& aSettings, TKeyMouseGestureEngine* aEngine, bool& aUseGestures,
                             TWinControl* aContainer, TGestureManager* aManager) {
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
  for (std::size_t Gesture = 1; Gesture < Recognized.size(); ++Gesture)
    if (Recognized.test(Gesture)) Gestures.push_back(static_cast<int>(Gesture));
  aManager->SetStandardGestures(aContainer, Gestures);
}
