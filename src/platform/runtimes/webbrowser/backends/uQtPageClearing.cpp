// What the URL layer lets go of goes from the legacy engine's profiles too: a cached
// page clears their HTTP cache (once for a walk over many entries), a cleared history
// their visited links with their cookies. The profiles live on the main thread, where
// the work is posted.
#include "platform/runtimes/qtwebengine/uQtReady.h"
#include "platform/runtimes/webbrowser/backends/uQtPageEngine.h"

#include <QWebEngineCookieStore>
#include <QWebEngineProfile>
#include <atomic>

namespace webbrowser::runtime {

void ForgetEngineCache() {
  // Set while a clearing waits for the loop: the entries deleted meanwhile are in it.
  static std::atomic<bool> waiting{false};
  if (waiting.exchange(true)) return;
  qtengine::RunWhenLoopRuns([] {
    waiting = false;
    for (const bool privately : {false, true})
      if (QWebEngineProfile* profile = LegacyProfileIfMade(privately)) profile->clearHttpCache();
  });
}

void ForgetEngineHistory() {
  qtengine::RunWhenLoopRuns([] {
    for (const bool privately : {false, true}) {
      QWebEngineProfile* profile = LegacyProfileIfMade(privately);
      if (profile == nullptr) continue;
      profile->clearAllVisitedLinks();
      profile->cookieStore()->deleteAllCookies();
    }
  });
}

}  // namespace webbrowser::runtime
