// The preference entries: they run on the runtime's UI thread.
#include "chromium/component/uCEFChromiumCore.h"

// The preference properties reach a browser's context through the component's
// preference commands, which come with them; until then a browser keeps its
// context's preferences and nothing is written.
void TChromiumCore::DoUpdatePreferences(TCefBrowserArg) {}

void TChromiumCore::DoUpdateOwnPreferences() {}

void TChromiumCore::DoSavePreferences() {
  // The result reaches the owner on the thread that made the component.
  (void)PostCompMessage(COMPWND_PREFS_SAVED, 0, 0);
}
