#pragma once
// Where the engines' popup windows come from: each engine's module registers the
// maker of its window when the program loads it, and the main module makes popups
// through the factory these makers fill, without knowing the engines' classes.
#include "web/common/uPopupFormLinks.h"

enum class TPopupEngine { Chromium, Legacy, WebView2 };
// A new window owned by aOwner, not yet shown.
using TPopupFormMaker = TCustomForm* (*)(TComponent& aOwner);

// At load time, before the main thread runs; a later call for the same engine replaces it.
void RegisterPopupFormMaker(TPopupEngine aEngine, TPopupFormMaker aMaker);
// Makes each engine's popup through its registered maker; nullptr for an engine without one.
IPopupFormFactory& RegisteredPopupForms();
