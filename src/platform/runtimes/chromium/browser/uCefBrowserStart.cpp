/*
 * Gives a browser its windows, then its render host, then the first page's snapshot, and takes
 * them away again; only missing browser data or windows make the start fail.
 */
#include "platform/runtimes/chromium/browser/uCefBrowserStart.h"

#include "platform/runtimes/chromium/browser/uCefBrowserLinks.h"
#include "platform/runtimes/chromium/browser/uCefBrowserRenderHosts.h"
#include "platform/runtimes/chromium/browser/uCefPageLoads.h"
#include "platform/runtimes/chromium/data/uCefRefCounted.h"

namespace cef {

bool StartBrowserSides(int aBrowser, const TBrowserStart& aStart) {
  const auto data = Backend()->Browsers().Find(aBrowser);
  TBrowserWindowRequest window = aStart.Window;
  window.StandIns = !Backend()->ShowsPages();
  if (!data || !OpenBrowserWindows(aBrowser, window)) return false;
  if (!data->RenderHost) return true;
  // A browser whose host cannot start still works; its pages only lack the render side.
  if (!OpenBrowserRenderHost(aBrowser, WithReference(aStart.ExtraInfo.get()))) return true;
  // A page the backend already has for the first frame's address goes to the new host at once;
  // without one the start still succeeds.
  const QString url = data->Frames.first().Url;
  if (const auto page = Backend()->Page(url)) SendBrowserPage(aBrowser, url, page->Document);
  return true;
}

void EndBrowserSides(int aBrowser) {
  ForgetPageLoads(aBrowser);
  CloseBrowserRenderHost(aBrowser);
  CloseBrowserWindows(aBrowser);
}

}  // namespace cef
