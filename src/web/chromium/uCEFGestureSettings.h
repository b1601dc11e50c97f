#pragma once
// The gesture settings as the Chromium tab and popup apply them to their
// browser container and its gesture engine, and the actions a gesture runs.
#include <functional>

class TDMSettings;
class TGestureManager;
class TKeyMouseGestureEngine;
class TWinControl;

// With an engine: aUseGestures, its key and activity and the program's
// sensitivity from aSettings; with a container and a manager: the gestures the
// container recognises.
void ApplyCEFGestureSettings(TDMSettings& aSettings, TKeyMouseGestureEngine* aEngine, bool& aUseGestures,
                             TWinControl* aContainer, TGestureManager* aManager);

// The window operations a gesture's action stands for, in a tab or a popup window.
struct TCEFGestureActions {
  std::function<void()> Back, Forward, Refresh, Stop, Home, RefreshPastCache, Favorites, Search, NewTab, Close,
      ReopenClosed;
};
// Runs the action aSettings bind to aGestureID; nothing for an unbound one.
void RunCEFGestureAction(TDMSettings& aSettings, int aGestureID, const TCEFGestureActions& aActions);
