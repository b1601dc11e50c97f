/*
 * Moves a browser window and its status bar to the back or the front of the stacking order,
 * skipping whichever is null.
 */
#include "web/common/uBrowserStacking.h"

#include <QWidget>

void PutBrowserBehind(TWinControl* aBrowser, bool aHideBrowser, TWinControl* aStatusBar, bool aStatusBarVisible) {
  if (aBrowser != nullptr) {
    if (aHideBrowser) aBrowser->SetVisible(false);
    aBrowser->Widget()->lower();
  }
  // Lowered after the browser and so below it; BringBrowserToFront raises the bar first, which
  // keeps the same order.
  if (aStatusBar != nullptr) {
    aStatusBar->SetVisible(aStatusBarVisible);
    aStatusBar->Widget()->lower();
  }
}

void BringBrowserToFront(TWinControl* aBrowser, TWinControl* aStatusBar, bool aStatusBarVisible) {
  if (aStatusBar != nullptr) {
    aStatusBar->SetVisible(aStatusBarVisible);
    aStatusBar->Widget()->raise();
  }
  if (aBrowser != nullptr) {
    aBrowser->SetVisible(true);
    aBrowser->Widget()->raise();
  }
}
