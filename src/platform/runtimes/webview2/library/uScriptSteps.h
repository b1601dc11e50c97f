#pragma once
// The scripts a scripted page runs for its owner: the answer a scenario set for a
// script, else what the page itself gives for the fixed scripts a binding sends
// (printing, its HTML and text, a reload bypassing the cache) and "null" for any other.
#include "platform/runtimes/webview2/library/uScenarioAnswers.h"

#include <QString>

namespace webview2::runtime {

// What the page shows, as its scripts and DevTools calls see it.
struct TPageContent {
  QString url;
  QString title;
  QString html;
};

// The page at aUrl: a page text's own HTML, or a small document made from its title.
[[nodiscard]] TPageContent ContentOf(const QString& aUrl, const QString& aTitle);

struct TScriptResult {
  HRESULT error = 0;
  QString json = QStringLiteral("null");
  bool reload = false;  // the script reloads the page
};

// The binding's reload past the cache. An engine ignores the argument of
// location.reload (a revalidating reload), so the page is loaded again from the
// server in its place.
[[nodiscard]] bool IsReloadPastTheCache(const QString& aScript);

[[nodiscard]] TScriptResult RunScript(const TBrowserAnswers& aAnswers, const QString& aScript,
                                      const TPageContent& aPage);

}  // namespace webview2::runtime
