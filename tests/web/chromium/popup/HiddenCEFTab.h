#pragma once
// One of the main window's hidden Chromium tab pages, kept ready for a page's
// popup that opens as a tab: the program's own Chromium tab page and panel on a
// form of their own, in a file of their own (the tab's header cannot sit beside
// the popup window's, whose message numbers share names).
#include <memory>

#include "chromium/wrappers/uCEFInterfaces.h"

class ICEFPopupHostPage;
class ICefBrowser;
class TCustomForm;
class TDownloadManager;
class THTTPCEFTabPage;
class TTabContentsPanel;

class THiddenCEFTab {
 public:
  // A hidden page of the Chromium page type, its panel made and its worker ready.
  explicit THiddenCEFTab(TDownloadManager* aManager);
  // Closes the browser the runtime made in the tab and waits until it is gone.
  ~THiddenCEFTab();
  THiddenCEFTab(const THiddenCEFTab&) = delete;
  THiddenCEFTab& operator=(const THiddenCEFTab&) = delete;

  // The panel as the tab body's popup search asks it; null when the page made none.
  [[nodiscard]] ICEFPopupHostPage* Host() const;
  // The browser the runtime created in the tab; null until it is there.
  [[nodiscard]] TRefPtr<ICefBrowser> Browser() const;

 private:
  std::unique_ptr<TCustomForm> FForm;
  THTTPCEFTabPage* FPage = nullptr;
  TTabContentsPanel* FPanel = nullptr;
};
