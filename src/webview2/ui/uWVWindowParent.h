#pragma once
// The window control a WebView2 browser component is created in: its window handle
// goes to CreateBrowser, it keeps the browser's bounds equal to its client area and
// hands the keyboard focus on to the page. Showing or hiding it leaves the browser's
// own visibility alone. The link to the browser is not owning: destroying the
// control leaves the browser, and a browser destroyed first clears the link.
#include "webview2/ui/uWVWinControl.h"

class TWVBrowserBase;

class TWVWindowParent : public TWVWinControl {
 public:
  explicit TWVWindowParent(TComponent* AOwner) : TWVWinControl(AOwner) {}
  ~TWVWindowParent() override;

  [[nodiscard]] TWVBrowserBase* Browser() const { return FBrowser; }
  void SetBrowser(TWVBrowserBase* aValue);

  // With a browser its bounds become the client rectangle (reaching the runtime only
  // once the browser is initialised); without one the child window is sized.
  void UpdateSize() override;
  // The control takes the focus, then the browser moves it into the page.
  void SetFocus();

 private:
  TWVBrowserBase* FBrowser = nullptr;  // not owned
};
