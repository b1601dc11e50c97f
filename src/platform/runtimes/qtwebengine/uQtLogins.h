#pragma once
// A server's or a proxy's login asked of the owner's auth handler while the engine
// waits: its continue gives the user and password, anything else cancels the login.
#include <memory>

namespace qtengine {

class TKeptAnswers;
class TQtBrowserWindow;
class TSignalRelay;

// Up to this long a login waits for the owner (a person typing it); a close ends it.
constexpr int CLoginWaitMs = 60 * 60 * 1000;

void ConnectLogins(int aBrowser, const std::shared_ptr<TQtBrowserWindow>& aWindow, TSignalRelay& aRelay,
                   TKeptAnswers& aAnswers);

}  // namespace qtengine
