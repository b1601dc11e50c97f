#pragma once
// A page's script dialogs (alert, confirm, prompt, beforeunload) and its file chooser,
// asked of the owner through the runtime's script-dialog and file-dialog handlers with
// a callback it may call later; the engine waits on the main thread for that call.
#include <memory>

namespace qtengine {

class TKeptAnswers;
class TQtBrowserWindow;
class TSignalRelay;

// Up to this long a dialog waits for the owner (a person reading it); a close ends it
// at once.
constexpr int CDialogWaitMs = 60 * 60 * 1000;

// Sets the page's dialog hooks of aBrowser; the relay and the answers outlive the window.
void ConnectDialogs(int aBrowser, const std::shared_ptr<TQtBrowserWindow>& aWindow, TSignalRelay& aRelay,
                    TKeptAnswers& aAnswers);

}  // namespace qtengine
