// What the tab page, the tabbed window and the runtime's load start ask of the
// Chromium tab: the wheel routed to the page, the gesture keys, the refresh (by
// script after a posted form), the browser hidden behind the speed dial and
// shown again, the browser's window lent while the tab moves to another window,
// a finished login dialog, a bookmark of the page and full screen.
#include <QUrl>

#include "bookmarks/ui/uBookmarkExplorer.h"
#include "chromium/component/ui/uCEFChromium.h"
#include "chromium/component/ui/uCEFLinkedWindowParent.h"
#include "foundation/uDateTime.h"
#include "platform/win/MessageWindow.h"
#include "service/manager/uBookmarkDatabaseCalls.h"
#include "service/manager/uHTTPCEFPanelCalls.h"
#include "ui/controls/uStatusBarEx.h"
#include "ui/pages/uBrowserTabPage.h"
#include "ui/tabs/uTabPage.h"
#include "web/chromium/uCEFPageReload.h"
#include "web/chromium/uCEFEventHelpers.h"
#include "web/chromium/uHTTPCEFPanel.h"
#include "web/chromium/uHTTPCEFPanelAutoFill.h"
#include "web/common/uBrowserStacking.h"
#include "web/common/uButtonBar.h"
#include "web/common/uKeyMouseGestureEngine.h"

namespace {

// The login queue's answers to a pending login.

bool Inside(const TRect& aRect, const TPoint& aPoint) {
  return aPoint.X >= aRect.Left && aPoint.X < aRect.Right && aPoint.Y >= aRect.Top && aPoint.Y < aRect.Bottom;
}

TPoint WheelScreenPoint(const TMessage& aMessage) {
  return TPoint{static_cast<qint16>(aMessage.LParam & 0xFFFF), static_cast<qint16>((aMessage.LParam >> 16) & 0xFFFF)};
}

}  // namespace

// --- The wheel

bool THTTPCEFPanel::OverFloatingExplorer(const TPoint& aScreenPoint) {
  TButtonBar* Bar = ButtonBar();
  TBookmarkExplorer* Explorer = BookmarkExplorer();
  if (Explorer == nullptr || Bar == nullptr || Bar->DockedBookmarks() || !BookmarksExplorerVisible()) return false;
  const TRect Bounds = Explorer->BoundsRect();
  const TPoint Corner = Explorer->Parent() != nullptr ? Explorer->Parent()->ClientToScreen(TPoint{Bounds.Left, Bounds.Top})
                                                      : TPoint{Bounds.Left, Bounds.Top};
  return Inside(TRect{Corner.X, Corner.Y, Corner.X + Bounds.Right - Bounds.Left, Corner.Y + Bounds.Bottom - Bounds.Top},
                aScreenPoint);
}

void THTTPCEFPanel::HandleMouseWheelMsg(TMessage& aMessage, bool& aHandled) {
  TWebPanel::HandleMouseWheelMsg(aMessage, aHandled);
  if (aHandled || FWebBrowserContainer == nullptr || FWebBrowser == nullptr) return;
  const TPoint Screen = WheelScreenPoint(aMessage);
  // The floating explorer scrolls itself.
  if (OverFloatingExplorer(Screen)) return;
  // The runtime's own window scrolls the page by itself.
  const win::HWND Target = win::FilteredMessageWindow();
  if (Target != 0 && Target == static_cast<win::HWND>(FWebBrowser->WindowHandle())) return;
  const TPoint Origin = ClientToScreen(TPoint{0, 0});
  if (!Inside(FWebBrowserContainer->BoundsRect(), TPoint{Screen.X - Origin.X, Screen.Y - Origin.Y})) return;
  FWebBrowser->SimulateMouseWheel(0, static_cast<qint16>((aMessage.WParam >> 16) & 0xFFFF));
  aHandled = true;
}

// --- Gesture keys

bool THTTPCEFPanel::NotifyKeyUp(int aKey) { return FUseGestures && FGestureEngine && FGestureEngine->NotifyKeyUp(aKey); }

bool THTTPCEFPanel::NotifyKeyDown(int aKey) {
  return FUseGestures && FGestureEngine && FGestureEngine->NotifyKeyDown(aKey);
}

// --- Refresh

void THTTPCEFPanel::BrowserRefresh(bool aIgnoreCache) {
  if (FWebBrowser == nullptr) return;
  HideAllPanels();
  if (CEFReloadPostedOrUncached(*FWebBrowser, LastReqMethodPOST(), aIgnoreCache))
    PendingTaskStatus();
  else
    TWebPanel::BrowserRefresh(false);
}

void THTTPCEFPanel::ReloadByScript(bool aIgnoreCache) {
  if (FWebBrowser != nullptr) CEFReloadByScript(*FWebBrowser, aIgnoreCache);
}

// --- The browser behind the speed dial

void THTTPCEFPanel::HideWebBrowser() { PutBrowserBehind(FWebBrowserContainer, true, FStatusBar, FVisibleStatusBar); }

void THTTPCEFPanel::ShowWebBrowser() { BringBrowserToFront(FWebBrowserContainer, FStatusBar, FVisibleStatusBar); }

void THTTPCEFPanel::SetNewBrowserParent(win::HWND aNewParent) {
  if (FWebBrowser != nullptr && FWebBrowser->Initialized())
    (void)FWebBrowser->SetNewBrowserParent(static_cast<TCefWindowHandle>(aNewParent));
}

void THTTPCEFPanel::RestoreBrowserParent() {
  if (FWebBrowser != nullptr && FWebBrowser->Initialized() && FWebBrowserContainer != nullptr)
    (void)FWebBrowser->SetNewBrowserParent(static_cast<TCefWindowHandle>(FWebBrowserContainer->Handle()));
}

// --- Logins, load start, bookmarks, full screen

void THTTPCEFPanel::ResumeDownloads() {
  if (!FCalls) return;
  // The login queue's own lock is taken inside the browser-info mutex, never the
  // reverse: the queue never calls into a tab.
  TPanelMutexLock Lock(FBrowserInfoMutex);
  if (!Lock || !FAuth.Pending) return;
  // The queue knows a login by its host, realm and port, worked out as when it
  // was queued.
  const int Port = LoginPort(QUrl(FAuth.URL));
  switch (FCalls->LoginStatus(FAuth.URL, FAuth.Host, FAuth.Realm, Port)) {
    case kCEFLoginGranted:
      if (FCalls->StoredLogin(FAuth.URL, FAuth.Host, FAuth.Realm, Port, FAuth.Username, FAuth.Password)) {
        FAuth.Pending = false;
        AnswerHeldAuthCallback(true);
      }
      break;
    case kCEFLoginCancelled:
      FAuth.Pending = false;
      AnswerHeldAuthCallback(false);
      break;
    default:
      // Still waiting for its dialog.
      break;
  }
}

void THTTPCEFPanel::ProcessLoadStart(const QString& aURL) {
  bool Ran = false;
  bool Changed = false;
  {
    TPanelMutexLock Lock(FBrowserInfoMutex);
    if (Lock && !FInitializing) {
      Ran = true;
      if (MustSwitch())
        if (TTabPage* Page = ParentPage()) Page->SendCheckSwitchToThisPage();
      FPendingURI.clear();
      if (aURL != FCurrentURI) {
        // A navigation the page started itself: a new document from here on.
        (void)BeforeNavigation(aURL, false, false);
        Changed = true;
      }
    }
  }
  if (Ran) {
    PendingTaskCheckBookmarkURI();
    if (Changed)
      PendingTaskURI();
    else
      PendingTaskStatus();
  }
  // The new document's login form is still to be reported.
  ForgetLoginForm(false);
}

void THTTPCEFPanel::InsertPageBookmark() {
  IBookmarkDatabaseCalls* Bookmarks = BookmarkDatabaseCalls(DownloadManager());
  if (Bookmarks == nullptr) return;
  const int Folder = BookmarkExplorer() != nullptr ? BookmarkExplorer()->ParentBookmarkID() : -1;
  Bookmarks->Bookmark_Insert(CurrentURI(), AvailableTitle(), 2, Folder, -1, ResFavIconURIHash(), NowUTC());
}

void THTTPCEFPanel::SwitchToFullScreen(int aAction) {
  if (aAction == kCEFFullScreenEnter || aAction == kCEFFullScreenLeave) {
    const bool Show = aAction == kCEFFullScreenLeave;
    SetVisibleButtons(Show);
    SetVisibleStatusBar(Show);
    if (TBrowserTabPage* Page = ParentBrowserPage()) Page->SetVisibleTabs(Show);
  }
  TWebPanel::SwitchToFullScreen(aAction);
}
