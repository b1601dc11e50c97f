/*
 * Reloads a page by running script in it or through the browser's reload that ignores the cache. A
 * posted page takes the script way in both cases, and aIgnoreCache then only changes the argument
 * of location.reload.
 */
#include "web/chromium/uCEFPageReload.h"

#include <QString>

#include "chromium/component/uCEFChromiumCore.h"

void CEFReloadByScript(TChromiumCore& aBrowser, bool aIgnoreCache) {
  aBrowser.ExecuteJavaScript(aIgnoreCache ? QStringLiteral("location.reload(true);")
                                          : QStringLiteral("location.reload();"),
                             QStringLiteral("about:blank"), {}, 0);
}

bool CEFReloadPostedOrUncached(TChromiumCore& aBrowser, bool aPosted, bool aIgnoreCache) {
  if (aPosted)
    CEFReloadByScript(aBrowser, aIgnoreCache);
  else if (aIgnoreCache)
    aBrowser.ReloadIgnoreCache();
  else
    return false;
  return true;
}
