// The WebView2 tab's pending tasks: the raisers the browser's events, the worker
// and the URL requests call on any thread, and the TAB_PENDING_TASK handler that
// does the visible work on the main thread.
//
// Lock order (uHTTPWV2Panel.h): the browser-information mutex may be held when
// FPendingTaskMutex is taken, never the reverse. The handler holds
// FPendingTaskMutex only to copy and clear, then reads the page state, and touches
// no control until it has released it.
#include <exception>
#include <utility>

#include "platform/win/Messages.h"
#include "ui/controls/uStatusBarEx.h"
#include "ui/pages/uPageTabBody.h"
#include "ui/tabs/uTabPage.h"
#include "web/common/uButtonBar.h"
#include "web/common/uOutsideLaunch.h"
#include "web/webview2/uHTTPWV2Panel.h"
#include "web/webview2/uHTTPWV2PanelLog.h"

// --- Raising -------------------------------------------------------------------------------------------

void THTTPWV2Panel::RaisePendingTask(quint32 aBits, const std::function<void()>& aStore) {
  TWV2PanelLock Lock(FPendingTaskMutex);
  if (!Lock) return;
  if (aStore) aStore();
  FPendingTask |= aBits;
  // The post happens under the mutex so that the handler, which clears the flag
  // under it, never misses a raise; a failed post leaves the next raise to try.
  if (!FTaskPosted) FTaskPosted = PostPendingTask();
}

bool THTTPWV2Panel::PostPendingTask() {
  const win::HWND Own = FOwnHandle.load();
  return Own != 0 && win::PostMessage(Own, WV2_TAB_PENDING_TASK, 0, 0);
}

void THTTPWV2Panel::PendingTaskLock(bool aLock) {
  RaisePendingTask(kWV2TaskLock, [&] { FSecureLockIcon = aLock; });
}

void THTTPWV2Panel::PendingTaskStatusBar(const QString& aText) {
  RaisePendingTask(kWV2TaskStatusBar, [&] { FStatusText = aText; });
}

void THTTPWV2Panel::PendingTaskOpenURI(const QString& aURI, TWV2Disposition aDisposition, int aShowPageID) {
  RaisePendingTask(kWV2TaskOpenURI, [&] {
    FPendingOpenURI = aURI;
    FPendingFrameName.clear();
    FDisposition = aDisposition;
    FShowPageID = aShowPageID;
  });
}

void THTTPWV2Panel::PendingTaskErrorMsg(const QString& aTitle, const QString& aText, const QString& aFailedURL) {
  RaisePendingTask(kWV2TaskErrorMsg, [&] {
    FPendingErrorTitle = aTitle;
    FPendingErrorMsg = aText;
    FFailedURL = aFailedURL;
  });
}

void THTTPWV2Panel::PendingTaskSendEmail(const QString& aEmail) {
  RaisePendingTask(kWV2TaskSendEmail, [&] { FPendingEmail = aEmail; });
}

void THTTPWV2Panel::PendingTaskNewTab(const QString& aURL) {
  RaisePendingTask(kWV2TaskNewTab, [&] { FPendingNewTabURL = aURL; });
}

void THTTPWV2Panel::PendingTaskOpenDefaultApp(const QString& aURI) {
  RaisePendingTask(kWV2TaskOpenDefaultApp, [&] { FOpenDefAppURI = aURI; });
}

// --- The handler ---------------------------------------------------------------------------------------

void THTTPWV2Panel::CopyPendingTasks(TWV2PendingTaskCopy& aCopy) {
  const quint32 Mask = FPendingTask;
  aCopy.Mask = Mask;
  if ((Mask & kWV2TaskLock) != 0) aCopy.SecureLockIcon = FSecureLockIcon;
  if ((Mask & kWV2TaskStatusBar) != 0) aCopy.StatusText = FStatusText;
  if ((Mask & kWV2TaskOpenDefaultApp) != 0) aCopy.OpenDefAppURI = std::exchange(FOpenDefAppURI, QString());
  if ((Mask & kWV2TaskOpenURI) != 0) {
    aCopy.OpenURI = std::exchange(FPendingOpenURI, QString());
    aCopy.FrameName = std::exchange(FPendingFrameName, QString());
    aCopy.Disposition = std::exchange(FDisposition, TWV2Disposition::Unknown);
    aCopy.ShowPageID = std::exchange(FShowPageID, -1);
  }
  if ((Mask & kWV2TaskErrorMsg) != 0) {
    aCopy.ErrorTitle = std::exchange(FPendingErrorTitle, QString());
    aCopy.ErrorMsg = std::exchange(FPendingErrorMsg, QString());
    FFailedURL.clear();
  }
  if ((Mask & kWV2TaskSendEmail) != 0) aCopy.PendingEmail = FPendingEmail;
  if ((Mask & kWV2TaskNewTab) != 0) aCopy.PendingNewTabURL = FPendingNewTabURL;
  FPendingTask = 0;
  FTaskPosted = false;
}

void THTTPWV2Panel::HandlePendingTasks() {
  // A page on its way out keeps its bits, and with its message still counted as in
  // flight no raise posts again: nothing is shown any more.
  const TTabPage* Page = ParentPage();
  if (WaitingDestruction() || (Page != nullptr && Page->DestroyingTabs()) || EndingSession()) return;

  UpdateStatus();
  TWV2PendingTaskCopy Copy;
  {
    TWV2PanelLock Lock(FPendingTaskMutex);
    if (!Lock) return;
    CopyPendingTasks(Copy);
  }
  // Read once the bits are taken: a raiser stores its state before it raises, so
  // these are at least as new as every bit taken. Each getter takes the
  // browser-information mutex alone.
  const QString URI = CurrentURI();
  const bool HasFeeds = FeedItemsCount() > 0;
  const QString FavIcon = FavIconURI();
  const QString BigFavIcon = BigFavIconURI();
  const quint32 Mask = Copy.Mask;
  const auto Has = [Mask](quint32 aBit) { return (Mask & aBit) != 0; };

  bool CheckBookmark = Has(kWV2TaskCheckBookmarkURI);
  if (Has(kWV2TaskURI) && UpdateAddressBarURI(URI)) CheckBookmark = true;
  TButtonBar* Bar = ButtonBar();
  if (Has(kWV2TaskLock) && Bar != nullptr) Bar->SetShowLock(Copy.SecureLockIcon);
  if (Has(kWV2TaskStatusBar)) SetStatusBarText(Copy.StatusText);
  if (Has(kWV2TaskFeeds) && Bar != nullptr) Bar->SetShowFeed(HasFeeds);
  RefreshTabs();
  if (Page != nullptr && Page->SelectedPage()) SetScreenCursor();

  if (Has(kWV2TaskOpenURI)) OpenPendingURI(Copy.OpenURI, Copy.FrameName, Copy.Disposition, Copy.ShowPageID);
  if (Has(kWV2TaskErrorMsg)) ShowErrorMsg(Copy.ErrorTitle, Copy.ErrorMsg);
  if (Has(kWV2TaskSendEmail))
    if (TPageTabBody* Body = EnclosingBody()) (void)Body->RequestNewTab_EmailMessageEditor(Copy.PendingEmail, false);
  if (Has(kWV2TaskIncZoom)) (void)IncZoomStep();
  if (Has(kWV2TaskDecZoom)) (void)DecZoomStep();
  if (Has(kWV2TaskResetZoom)) (void)ResetZoomStep();
  if (Has(kWV2TaskFullScreen)) UpdateFullScreenLayout();
  if (Has(kWV2TaskSaveAsImage)) SaveAsImage();
  if (Has(kWV2TaskNewTab)) (void)RequestNewTab_URL(Copy.PendingNewTabURL);
  if (Has(kWV2TaskFavIcon)) LoadFavIcon(FavIcon);
  if (Has(kWV2TaskBigFavIcon)) QueueBigFavIconRequest(BigFavIcon);
  if (CheckBookmark) CheckBookmarkedURI(CurrentURI());
  if (Has(kWV2TaskOpenDefaultApp) && !Copy.OpenDefAppURI.isEmpty())
    (void)LaunchOutside(kWV2DefaultApp, Copy.OpenDefAppURI, QString(), ParentFormHandle());
}

// --- Status bar ----------------------------------------------------------------------------------------

QString THTTPWV2Panel::StatusBarText() const {
  if (!FVisibleStatusBar || FStatusBar == nullptr || FStatusBar->Panels().empty()) return {};
  return FStatusBar->Panels().front().Text;
}

void THTTPWV2Panel::SetStatusBarText(const QString& aValue) {
  if (!FVisibleStatusBar || FStatusBar == nullptr || FStatusBar->Panels().empty()) return;
  FStatusBar->Panels().front().Text = aValue;
  FStatusBar->Invalidate();
}
