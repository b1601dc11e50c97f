// The Chromium tab's pending tasks: the raisers the runtime's event handlers
// call on the runtime's threads, and the TAB_PENDING_TASK handler that does the
// visible work on the main thread.
//
// Lock order: the browser-info mutex may be held when FPendingTaskMutex is
// taken, never the reverse. The handler reads the page state (which takes the
// browser-info mutex) before it takes FPendingTaskMutex, holds it only to copy
// and clear, and touches no control until it has released it again.
#include <exception>
#include <utility>

#include "service/manager/uDownloadListCalls.h"
#include "service/manager/uNamedMutexGuard.h"
#include "ui/controls/uStatusBarEx.h"
#include "ui/pages/uBrowserTabPage.h"
#include "ui/pages/uPageModuleLinks.h"
#include "ui/pages/uPageTabBody.h"
#include "ui/pages/uPageTypes.h"
#include "ui/tabs/uTabPage.h"
#include "web/chromium/uCEFConfigLog.h"
#include "web/chromium/uHTTPCEFPanel.h"
#include "web/common/uOutsideLaunch.h"

// --- Raising

void THTTPCEFPanel::RaisePendingTask(quint32 aBits, const std::function<void()>& aStore) {
  // Without the mutex (before the panel's objects exist, after they are gone)
  // the raise runs unguarded.
  TNamedMutexGuard Guard(FPendingTaskMutex.get());
  // With a mutex in place but not acquired, the raise is dropped whole: aStore does not run, no
  // bit is set and no message goes out.
  if (FPendingTaskMutex && !Guard.Owned()) return;
  // The data goes in before its bit, both under one lock, so the handler cannot find a bit whose
  // data is still missing.
  if (aStore) aStore();
  // Taken before the new bits are added. From an empty mask, PT_STATUS followed by PT_LOCK sends
  // one message: the second raise finds the mask non-zero and relies on the message already under
  // way.
  const bool WasEmpty = FPendingTask == 0;
  FPendingTask |= aBits;
  // One message per burst: the handler clears the mask, the next raise posts again.
  if (WasEmpty) (void)SendCompMessage(TAB_PENDING_TASK, 0, 0);
}

// A snapshot that clears nothing. A 0 means either that nothing is pending or that the mutex could
// not be taken, so callers cannot tell the two apart.
quint32 THTTPCEFPanel::PendingTaskMask() {
  TNamedMutexGuard Guard(FPendingTaskMutex.get());
  return FPendingTaskMutex && !Guard.Owned() ? 0 : FPendingTask;
}

void THTTPCEFPanel::PendingTaskStatus() { RaisePendingTask(PT_STATUS); }

// Both flags are stored under the one lock that sets PT_NAV_BUTTONS, so the handler copies them as
// a matching pair.
void THTTPCEFPanel::PendingTaskStatus(bool aCanGoBack, bool aCanGoForward) {
  RaisePendingTask(PT_STATUS | PT_NAV_BUTTONS, [&] {
    FCanGoBack = aCanGoBack;
    FCanGoForward = aCanGoForward;
  });
}

// The text has one slot, not a queue: of several texts stored before the handler runs, the last
// one is shown.
void THTTPCEFPanel::PendingTaskStatusBar(const QString& aText) {
  RaisePendingTask(PT_STATUS_BAR, [&] { FStatusText = aText; });
}

void THTTPCEFPanel::PendingTaskLock(bool aLock) {
  RaisePendingTask(PT_LOCK, [&] { FSecureLockIcon = aLock; });
}

void THTTPCEFPanel::PendingTaskErrorMsg(const QString& aTitle, const QString& aText, const QString& aFailedURL) {
  RaisePendingTask(PT_ERROR_MSG, [&] {
    FPendingErrorTitle = aTitle;
    FPendingErrorMsg = aText;
    FFailedURL = aFailedURL;
  });
}

void THTTPCEFPanel::PendingTaskFeeds() { RaisePendingTask(PT_FEEDS); }
void THTTPCEFPanel::PendingTaskFavIcon() { RaisePendingTask(PT_FAVICON); }
void THTTPCEFPanel::PendingTaskBigFavIcon() { RaisePendingTask(PT_BIG_FAVICON); }
void THTTPCEFPanel::PendingTaskURI() { RaisePendingTask(PT_URI); }
void THTTPCEFPanel::PendingTaskCheckBookmarkURI() { RaisePendingTask(PT_CHECK_BOOKMARK_URI); }
void THTTPCEFPanel::PendingTaskFlashDownloadForm() { RaisePendingTask(PT_FLASH_DOWNLOAD_FORM); }

void THTTPCEFPanel::PendingTaskOpenURI(const QString& aURI, TCefWindowOpenDisposition aDisposition,
                                       bool aForcedPrivateMode, int aShowPageID) {
  // Requests are appended, unlike the single-slot data of the other raisers. FForcedPrvMode also
  // remembers this request's private mode for popup requests that follow before the handler
  // empties the queue; a later call here replaces it, also with false.
  RaisePendingTask(PT_OPEN_URI, [&] {
    FForcedPrvMode = aForcedPrivateMode;
    TCEFOpenRequest Request;
    Request.URI = aURI;
    Request.Disposition = aDisposition;
    Request.ForcedPrvMode = aForcedPrivateMode;
    Request.ShowPageID = aShowPageID;
    FOpenRequests.push_back(std::move(Request));
  });
}

void THTTPCEFPanel::PendingTaskOpenURI(const QString& aURI, const QString& aFrameName,
                                       TCefWindowOpenDisposition aDisposition, const TCustomPopupFeatures& aPopUpInfo,
                                       int aShowPageID) {
  RaisePendingTask(PT_OPEN_URI, [&] {
    TCEFOpenRequest Request;
    Request.URI = aURI;
    Request.FrameName = aFrameName;
    Request.Disposition = aDisposition;
    Request.PopUpInfo = aPopUpInfo;
    // A popup's request keeps the private mode an earlier request forced.
    Request.ForcedPrvMode = FForcedPrvMode;
    Request.ShowPageID = aShowPageID;
    FOpenRequests.push_back(std::move(Request));
  });
}

void THTTPCEFPanel::PendingTaskShowDevTools(int x, int y) {
  RaisePendingTask(PT_SHOW_DEVTOOLS, [&] { FPendingPoint = TPoint{x, y}; });
}

void THTTPCEFPanel::PendingTaskHideDevTools() { RaisePendingTask(PT_HIDE_DEVTOOLS); }

void THTTPCEFPanel::PendingTaskSendEmail(const QString& aEmail) {
  RaisePendingTask(PT_SEND_EMAIL, [&] { FPendingEmail = aEmail; });
}

void THTTPCEFPanel::PendingTaskNewTab(const QString& aURL) {
  RaisePendingTask(PT_NEW_TAB, [&] { FPendingNewTabURL = aURL; });
}

void THTTPCEFPanel::PendingTaskIncZoom() { RaisePendingTask(PT_INC_ZOOM); }
void THTTPCEFPanel::PendingTaskDecZoom() { RaisePendingTask(PT_DEC_ZOOM); }
void THTTPCEFPanel::PendingTaskResetZoom() { RaisePendingTask(PT_RESET_ZOOM); }
void THTTPCEFPanel::PendingTaskFullScreen() { RaisePendingTask(PT_FULL_SCREEN); }
void THTTPCEFPanel::PendingTaskSaveAsImage() { RaisePendingTask(PT_SAVE_AS_IMAGE); }

// The handler does not copy this value; PT_PROGRESS only makes it repaint the status bar.
void THTTPCEFPanel::PendingTaskProgress(float aProgress) {
  RaisePendingTask(PT_PROGRESS, [&] { FProgress = aProgress; });
}

void THTTPCEFPanel::PendingTaskOpenDefaultApp(const QString& aURI) {
  RaisePendingTask(PT_OPEN_DEFAULT_APP, [&] { FOpenDefAppURI = aURI; });
}

// Looks at the newest queued request without removing it. WOD_UNKNOWN stands for an empty queue,
// which is also the state once the handler has taken the requests, and for a mutex that could not
// be taken.
TCefWindowOpenDisposition THTTPCEFPanel::PendingDisposition() {
  TNamedMutexGuard Guard(FPendingTaskMutex.get());
  if ((FPendingTaskMutex && !Guard.Owned()) || FOpenRequests.empty()) return WOD_UNKNOWN;
  return FOpenRequests.back().Disposition;
}

int THTTPCEFPanel::PendingShowPageID() {
  TNamedMutexGuard Guard(FPendingTaskMutex.get());
  if ((FPendingTaskMutex && !Guard.Owned()) || FOpenRequests.empty()) return -1;
  return FOpenRequests.back().ShowPageID;
}

// Returns a default result when the mutex is not acquired, and also after the handler has taken
// the stored one, because CopyPendingTask puts a default back in its place.
TCefFindResult THTTPCEFPanel::SearchResult() {
  TNamedMutexGuard Guard(FPendingTaskMutex.get());
  return FPendingTaskMutex && !Guard.Owned() ? TCefFindResult{} : FSearchRslt;
}

// --- The handler

bool THTTPCEFPanel::CopyPendingTask(quint32 aBit, TCEFPendingTaskCopy& aCopy) {
  // Takes no lock itself: HandlePendingTasks calls it with FPendingTaskMutex held, one bit at a
  // time, and a new caller must do the same. Any new bit that carries data needs its case here, or
  // the handler runs with the defaults of TCEFPendingTaskCopy.
  switch (aBit) {
    case PT_LOCK:
      aCopy.SecureLockIcon = FSecureLockIcon;
      break;
    case PT_STATUS_BAR:
      aCopy.StatusText = FStatusText;
      break;
    case PT_NAV_BUTTONS:
      aCopy.CanGoBack = FCanGoBack;
      aCopy.CanGoForward = FCanGoForward;
      break;
    case PT_OPEN_DEFAULT_APP:
      aCopy.OpenDefAppURI = std::exchange(FOpenDefAppURI, QString());
      break;
    case PT_OPEN_URI:
      // Takes the whole queue and leaves an empty one, so no request is opened twice. The
      // remembered private mode ends with it: a popup raised later starts from false unless a new
      // request forces the mode again.
      aCopy.OpenRequests = std::exchange(FOpenRequests, {});
      FForcedPrvMode = false;
      break;
    case PT_ERROR_MSG:
      aCopy.ErrorTitle = std::exchange(FPendingErrorTitle, QString());
      aCopy.ErrorMsg = std::exchange(FPendingErrorMsg, QString());
      FFailedURL.clear();
      break;
    // The point, like the e-mail address and the new tab's URL below, stays in its field after the
    // copy. Clearing the bit is what keeps the task from running again.
    case PT_SHOW_DEVTOOLS:
      aCopy.PendingPoint = FPendingPoint;
      break;
    case PT_SEND_EMAIL:
      aCopy.PendingEmail = FPendingEmail;
      break;
    case PT_NEW_TAB:
      aCopy.PendingNewTabURL = FPendingNewTabURL;
      break;
    case PT_FIND_RESULT:
      aCopy.SearchRslt = std::exchange(FSearchRslt, TCefFindResult{});
      break;
    default:
      // The other bits carry no data of their own.
      break;
  }
  return true;
}

void THTTPCEFPanel::HandlePendingTasks() {
  // A tab on its way out, or a session that ends, keeps its mask: nothing is shown any more.
  const TTabPage* Page = ParentPage();
  if (WaitingDestruction() || (Page != nullptr && Page->DestroyingTabs()) || EndingSession()) return;

  TCEFPendingTaskCopy Copy;
  // These are read for every run, even when their bits are not set: the mask is known only once
  // FPendingTaskMutex is held, and by then the lock order forbids taking the browser-info mutex.
  QString URI, FavIcon, BigFavIcon;
  bool HasFeeds = false;
  {
    UpdateStatus();
    // Each getter takes the browser-info mutex by itself, before FPendingTaskMutex.
    URI = CurrentURI();
    FavIcon = FavIconURI();
    BigFavIcon = BigFavIconURI();
    HasFeeds = FeedItemsCount() > 0;
  }

  {
    TNamedMutexGuard Guard(FPendingTaskMutex.get());
    if (FPendingTaskMutex && !Guard.Owned()) return;
    const quint32 Mask = FPendingTask;
    quint32 Bit = 1;
    // Walks the 32 bits from the lowest up. A mask of 0x12 copies 0x2 and then 0x10; shifting
    // 0x80000000 once more gives 0 and ends the loop. A Bit other than 0 afterwards therefore
    // means the loop stopped at a failed copy.
    for (; Bit != 0; Bit <<= 1) {
      if ((Mask & Bit) == 0) continue;
      if (!CopyPendingTask(Bit, Copy)) {
        qCWarning(lcWebChromium) << "copying pending task" << Qt::hex << Bit << "failed";
        break;
      }
      Copy.Mask |= Bit;
    }
    if (Bit == 0) {
      // Cleared under the same lock as the copy, so a raise that waited for the mutex finds 0 and
      // sends a new message instead of being lost.
      FPendingTask = 0;
    } else {
      // The copied bits run below and the failed one is dropped; bits not reached
      // yet get a message of their own, so the tab never stops updating.
      FPendingTask &= ~(Copy.Mask | Bit);
      // With a mask of 0x16 and a failure at 0x4, bit 0x2 is in the copy, 0x4 is dropped and 0x10
      // remains. The message has to be sent here, because RaisePendingTask stays silent while the
      // mask is not 0.
      if (FPendingTask != 0) (void)SendCompMessage(TAB_PENDING_TASK, 0, 0);
    }
  }

  // From here on only the copy is used and the mutex is free. Bits raised while the controls are
  // being updated belong to the next run.
  const quint32 Mask = Copy.Mask;
  bool CheckBookmark = (Mask & PT_CHECK_BOOKMARK_URI) != 0;
  {
    // A changed address bar also asks for the bookmark check, even when PT_CHECK_BOOKMARK_URI was
    // not raised.
    if ((Mask & PT_URI) != 0 && UpdateAddressBarURI(URI)) CheckBookmark = true;
  }
  {
    if ((Mask & PT_NAV_BUTTONS) != 0) UpdateNavigationButtons(Copy.CanGoBack, Copy.CanGoForward);
    if ((Mask & PT_LOCK) != 0) SetShowLock(Copy.SecureLockIcon);
    if ((Mask & PT_STATUS_BAR) != 0) SetStatusBarText(Copy.StatusText);
    if ((Mask & PT_FEEDS) != 0) SetShowFeed(HasFeeds);
  }
  {
    // Runs whatever the mask holds, which is why PT_STATUS needs no branch of its own: raising it
    // is enough to bring the handler here.
    RefreshTabs();
    if (const TTabPage* Shown = ParentPage(); Shown != nullptr && Shown->SelectedPage()) SetScreenCursor();
    LogShownPage();
  }
  if ((Mask & PT_SAVE_AS_IMAGE) != 0) SaveAsImage();
  // Opens the requests in the order they were queued.
  if ((Mask & PT_OPEN_URI) != 0)
    for (const TCEFOpenRequest& Request : Copy.OpenRequests) OpenPendingURI(Request);
  if ((Mask & PT_ERROR_MSG) != 0) ShowErrorMsg(Copy.ErrorTitle, Copy.ErrorMsg);
  if ((Mask & PT_SHOW_DEVTOOLS) != 0) ShowDevTools(Copy.PendingPoint);
  if ((Mask & PT_SEND_EMAIL) != 0)
    {
      if (TPageTabBody* Body = EnclosingBody()) (void)Body->RequestNewTab_EmailMessageEditor(Copy.PendingEmail, false);
    }
  {
    if ((Mask & PT_INC_ZOOM) != 0) (void)IncZoomStep();
    if ((Mask & PT_DEC_ZOOM) != 0) (void)DecZoomStep();
    if ((Mask & PT_RESET_ZOOM) != 0) (void)ResetZoomStep();
  }
  if ((Mask & PT_FULL_SCREEN) != 0) UpdateFullScreenLayout();
  if ((Mask & PT_NEW_TAB) != 0) (void)RequestNewTab_URL(Copy.PendingNewTabURL);
  {
    if ((Mask & PT_FAVICON) != 0 && !FavIcon.isEmpty()) FetchFavIcon(FavIcon);
    if ((Mask & PT_BIG_FAVICON) != 0 && !BigFavIcon.isEmpty()) FetchBigFavIcon(BigFavIcon);
  }
  // The address is read again instead of using URI from the top, since a request opened above may
  // have sent this tab to another page.
  if (CheckBookmark) CheckBookmarkedURI(CurrentURI());
  if ((Mask & PT_PROGRESS) != 0) InvalidateStatusBar();
  if ((Mask & PT_LOGIN_FORM) != 0) CheckAutoFill();
  if ((Mask & PT_ASK_SAVE_LOGIN) != 0) AskSaveLogin();
  if ((Mask & PT_HIDE_AUTOFILL) != 0) HideAutoFill(true);
  if ((Mask & PT_FLASH_DOWNLOAD_FORM) != 0) FlashDownloadFormIfBackground();
  if ((Mask & PT_OPEN_DEFAULT_APP) != 0 && !Copy.OpenDefAppURI.isEmpty())
    (void)OpenInDefaultApp(Copy.OpenDefAppURI);
  // Comes after PT_SHOW_DEVTOOLS, so when one run holds both bits the tools end up hidden,
  // whichever was raised first.
  if ((Mask & PT_HIDE_DEVTOOLS) != 0) HideDevTools();
  if ((Mask & PT_FIND_RESULT) != 0) ShowFindResult(Copy.SearchRslt);
}

// --- What the handler calls

void THTTPCEFPanel::OpenPendingURI(const TCEFOpenRequest& aRequest) {
  const auto NewTab = [&](bool aPrivate, bool aBkgTab) {
    (void)RequestNewTab_Web(aPrivate ? kPageTypeChromiumWebPrivate : kPageTypeChromiumWeb, aRequest.URI,
                            DocumentURL(), aRequest.FrameName, aBkgTab, false, false, aRequest.ShowPageID);
  };
  const auto NewPopup = [&] {
    (void)RequestNewPopup_Web_CEF(aRequest.URI, DocumentURL(), aRequest.FrameName, aRequest.PopUpInfo);
  };
  // The place gets two private flags: the mode wanted for the address, which is private when
  // either the request or this tab is, and the tab's own mode. A forced request from a normal tab
  // passes true and false, a request from a private tab true and true.
  const TCEFOpenPlace Place = CEFOpenPlace(aRequest.Disposition, PopUpBlocker(), PopUpsAsTabs(),
                                           aRequest.ForcedPrvMode || PrivateMode(), PrivateMode());
  switch (Place.Kind) {
    case TCEFOpenPlace::Current: (void)OpenURI(aRequest.URI, false); break;
    case TCEFOpenPlace::Tab: NewTab(Place.Private, Place.Background); break;
    case TCEFOpenPlace::Popup: NewPopup(); break;
    case TCEFOpenPlace::TabbedForm: (void)OpenInNewTabbedForm(aRequest.URI, Place.Private); break;
    case TCEFOpenPlace::Nothing: break;
  }
}

bool THTTPCEFPanel::OpenInNewTabbedForm(const QString& aURL, bool aPrivateMode) {
  IPageModule* Module = MainDataModule();
  return Module != nullptr && Module->RequestNewTabbedForm_URL(aURL, aPrivateMode);
}

bool THTTPCEFPanel::RequestNewPopup_Web_CEF(const QString& aURI, const QString& aReferer, const QString& aWindowName,
                                            const TCustomPopupFeatures& aPopUpInfo) {
  // The tab body is asked at run time whether it takes popup requests. No body, or one that does
  // not implement the interface, gives null and the answer false.
  auto* Host = dynamic_cast<ICEFPopupRequests*>(EnclosingBody());
  return Host != nullptr && Host->RequestNewPopup_Web_CEF(aURI, aReferer, aWindowName, aPopUpInfo);
}

bool THTTPCEFPanel::OpenInDefaultApp(const QString& aURI) {
  // The page chose the address: the user sees scheme, program and address and
  // decides. A scheme rule's own program takes it where the rule names one.
  QString Program;
  // Action 6 is the one where the rule brings its own program, filled into Program. Any other
  // action is launched as 5 with an empty program name, whatever Program holds.
  const bool RuleProgram = GetExternalProtocolAction(aURI, Program) == 6;
  return LaunchOutside(RuleProgram ? 6 : 5, aURI, RuleProgram ? Program : QString(), ParentFormHandle());
}

void THTTPCEFPanel::InvalidateStatusBar() {
  if (FStatusBar != nullptr) FStatusBar->Invalidate();
}

void THTTPCEFPanel::FlashDownloadFormIfBackground() {
  IDownloadListCalls* Calls = DownloadListCalls(DownloadManager());
  // A download window already in the foreground is left alone; without the download list's calls
  // nothing happens.
  if (Calls != nullptr && !Calls->DownloadFormIsForeground()) Calls->FlashDownloadForm();
}

void THTTPCEFPanel::UpdateFullScreenLayout() {
  // The state before the switch: entering full screen hides the bars, leaving shows them.
  const TBrowserTabPage* Page = ParentBrowserPage();
  // Must run before the base call below. A tab without a browser page counts as not in full
  // screen, so its status bar is hidden.
  SetVisibleStatusBar(Page != nullptr && Page->IsFullScreen());
  TWebPanel::UpdateFullScreenLayout();
}
