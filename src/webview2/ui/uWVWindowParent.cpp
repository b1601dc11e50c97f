/*
 * Ties a browser to this control through a free notification, and routes sizing and focus to it
 * while the link is set.
 */
#include "webview2/ui/uWVWindowParent.h"

#include "webview2/uWVBrowserBase.h"

TWVWindowParent::~TWVWindowParent() {
  if (FBrowser != nullptr) FBrowser->RemoveFreeNotification(this);
}

void TWVWindowParent::SetBrowser(TWVBrowserBase* aValue) {
  if (aValue == FBrowser) return;
  // The registered callback captures this control, so it must be withdrawn before the link
  // changes.
  if (FBrowser != nullptr) FBrowser->RemoveFreeNotification(this);
  FBrowser = aValue;
  if (FBrowser != nullptr) FBrowser->FreeNotification(this, [this] { FBrowser = nullptr; });
}

void TWVWindowParent::UpdateSize() {
  if (FBrowser == nullptr) {
    TWVWinControl::UpdateSize();
    return;
  }
  FBrowser->SetBounds(webview2::RECT{0, 0, ClientWidth(), ClientHeight()});
}

void TWVWindowParent::SetFocus() {
  TWinControl::SetFocus();
  if (FBrowser != nullptr) (void)FBrowser->SetFocus();
}
