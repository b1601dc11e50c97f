#pragma once
// The gesture settings as the Chromium tab and popup apply them to their
// browser container and its gesture engine.
class TDMSettings;
class TGestureManager;
class TKeyMouseGestureEngine;
class TWinControl;

// With an engine: aUseGestures, its key and activity and the program's
// sensitivity from aSettings; with a container and a manager: the gestures the
// container recognises.
void ApplyCEFGestureSettings(TDMSettings& aSettings, TKeyMouseGestureEngine* aEngine, bool& aUseGestures,
                             TWinControl* aContainer, TGestureManager* aManager);
