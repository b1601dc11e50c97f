#pragma once
// The Chromium popup window as the maker of the main data module's Chromium
// popups, apart from the window's header (which cannot sit beside the
// Chromium tab's).

// The engines call it once, before the main data module makes its first popup;
// a later call changes nothing.
void RegisterChromiumPopupForm();
