// The legacy popup's browser events: each records what changed and raises a
// pending-task bit of the base; the navigation decision (scheme table, phishing
// check, addresses that leave the window), the page's new windows by the pop-up
// blocker, document completion, the page's moves, sizes and boxes, and the
// pending-task and blocked-address messages.
#include <QStringList>
#include <algorithm>
#include <limits>

#include "foundation/uURI.h"
#include "foundation/uURLProtocols.h"
#include "platform/win/Messages.h"
#include "service/manager/uHTTPIEPanelCalls.h"
#include "ui/controls/uPanelEx.h"
#include "ui/dialogs/uMainDataModuleLink.h"
#include "ui/pages/uPageModuleLinks.h"
#include "web/common/uOutsideLaunch.h"
#include "web/trident/uHTTPIEPanelTasks.h"
#include "web/trident/uPopUpBrowserIEFrm.h"
#include "web/trident/uWebBrowserDispatchLink.h"
#include "web/trident/uWebBrowserEventArgs.h"
#include "web/trident/uWebBrowserEx2.h"

namespace {
const QString kAppName = QStringLiteral("Quillmere");
}  // namespace

void TPopUpBrowserIEFrm::AssignBrowserEvents() {
  using trident::IntOf;
  using trident::TextOf;
  using webbrowser::IDispatch;
  using webbrowser::TVariant;
  // Used unchecked, since CreateObjects calls this after it has made the browser.
  TWebBrowserEx2& B = *FWebBrowser;
  // Shared by the events that ask for nothing but a status update. The handlers capture it by
  // value, so it may go out of scope when this method returns.
  const auto Status = [this] { PendingTaskStatus(); };
  B.OnStatusTextChange = [Status](TObject*, const QString&) { Status(); };
  B.OnNavigateComplete2 = [Status](TObject*, IDispatch*, const TVariant&) { Status(); };
  B.OnUpdatePageStatus = [Status](TObject*, IDispatch*, const TVariant&, const TVariant&) { Status(); };
  B.OnProgressChange = [Status](TObject*, int, int) { Status(); };
  B.OnCommandStateChange = [Status](TObject*, int, bool) { Status(); };
  B.OnWebWorkerStarted = [Status](TObject*, std::uint32_t, const QString&) { Status(); };
  B.OnWebWorkerFinsihed = [Status](TObject*, std::uint32_t) { Status(); };
  B.OnWindowStateChanged = [Status](TObject*, std::uint32_t, std::uint32_t) { Status(); };
  B.OnThirdPartyUrlBlocked = [Status](TObject*, const TVariant&, std::uint32_t) { Status(); };
  B.OnRedirectXDomainBlocked = [Status](TObject*, IDispatch*, const TVariant&, const TVariant&, const TVariant&,
                                        const TVariant&) { Status(); };
  B.OnTitleChange = [this](TObject*, const QString&) { PendingTaskTitle(); };
  B.OnSetSecureLockIcon = [this](TObject*, int aLock) { PendingTaskLock(aLock); };
  B.OnNavigateError = [Status](TObject*, IDispatch*, const TVariant&, const TVariant&, const TVariant&,
                               bool& aCancel) {
    // The control shows its own error page.
    aCancel = false;
    Status();
  };
  // A load can begin for a document this window did not ask for. When the address differs from the
  // current one, the title, lock and label are reset as for a navigation of its own. During a stop
  // only the pending address is cleared.
  B.OnDownloadBegin = [this](TObject*) {
    SetPendingURI(QString());
    if (FStopping) return;
    const QString Document = DocumentURL();
    if (Document != CurrentURI()) (void)BeforeNavigation(Document, true);
    PendingTaskStatus();
  };
  B.OnDocumentComplete = [this](TObject*, IDispatch* pDisp, const TVariant&) { DocumentComplete(pDisp); };
  B.OnBeforeNavigate2 = [this](TObject*, IDispatch* pDisp, const TVariant& aURL, const TVariant& aFlags,
                               const TVariant& aTarget, const TVariant&, const TVariant&, bool& aCancel) {
    BeforeNavigate(pDisp, TextOf(aURL), static_cast<quint32>(IntOf(aFlags)), TextOf(aTarget), aCancel);
  };
  // The control raises NewWindow3, with the flags the blocker needs, after a
  // NewWindow2 that was let through; the window is decided there, once.
  B.OnNewWindow2 = [this](TObject*, com::TComPtr<IDispatch>&, bool& aCancel) { aCancel = FStopping; };
  B.OnNewWindow3 = [this](TObject*, com::TComPtr<IDispatch>& ppDisp, bool& aCancel, std::uint32_t aFlags,
                          const QString&, const QString&) { NewWindow(ppDisp, aCancel, aFlags); };
  B.OnFileDownload = [this](TObject*, bool, bool& aCancel) {
    aCancel = false;
    FileDownloadStarted();
  };
  B.OnDownloadComplete = [this](TObject*) { FileDownloadEnded(); };
  B.OnWindowClosing = [this](TObject*, bool, bool&) { PostClose(); };
  B.OnWindowSetResizable = [this](TObject*, bool aResizable) { SetResizable(aResizable); };
  B.OnWindowSetLeft = [this](TObject*, int aLeft) { FWebBrowser->SetFormLeftTo(aLeft); };
  B.OnWindowSetTop = [this](TObject*, int aTop) { FWebBrowser->SetFormTopTo(aTop); };
  B.OnWindowSetWidth = [this](TObject*, int aWidth) { FWebBrowser->ResizeFormWidthTo(aWidth); };
  // The page sizes its document; the window also holds the address strip above it.
  B.OnWindowSetHeight = [this](TObject*, int aHeight) {
    if (URIPnl() == nullptr) return;
    // Added in 64 bits, because the page chooses the height. A request for 400 with a strip of 30
    // gives 430, and one for 2147483647 is cut back to 2147483647 instead of overflowing.
    const qint64 Height = qint64{aHeight} + URIPnl()->Height();
    FWebBrowser->ResizeFormHeightTo(static_cast<int>(std::min<qint64>(Height, std::numeric_limits<int>::max())));
  };
  B.OnShowMessage = [this](TObject*, win::HWND aHandle, const QString& aText, const QString& aCaption,
                           const QString& aHelpFile, int aType, int aHelpCtxt, int& aResult) {
    // During a stop no box is shown, and aResult keeps the value the caller gave it.
    if (FStopping) return;
    aResult = TWebBrowserEx2::ShowCustomMessage(aHandle, kAppName, aText, aCaption, aHelpFile, aType, aHelpCtxt);
  };
}

// A close asked for by the page takes the WM_CLOSE path, the same message a window gets when the
// user closes it.
void TPopUpBrowserIEFrm::PostClose() { (void)SendCompMessage(win::WM_CLOSE, 0, 0); }

// --- Navigation

int TPopUpBrowserIEFrm::GetExternalProtocolAction(const QString& aURI, QString& aAppPath) {
  const std::unique_ptr<IHTTPIEPanelCalls> Calls = CreateHTTPIEPanelCalls(DownloadManager());
  // Without the calls object no rule can be looked up, so the answer is 1, and BeforeNavigate
  // passes the address to HandleExternalProtocolURI.
  if (!Calls) {
    aAppPath.clear();
    return 1;
  }
  const TIEProtocolLookup Lookup = [&Calls](const QString& aText, qint32 aId) {
    TIEProtocolRule Rule;
    // A scheme without a known id is searched by its text, the others by their number. The lambda
    // borrows Calls by reference, which holds because the lookup is used only during the call
    // below.
    Rule.Found = aId == kSchemeUnknown ? Calls->SearchProtocolScheme(aText, Rule.Path, Rule.Action)
                                       : Calls->SearchProtocolScheme(aId, Rule.Path, Rule.Action);
    return Rule;
  };
  return IEExternalProtocolAction(aURI, Lookup, &IsURLProtocolHandled, aAppPath);
}

bool TPopUpBrowserIEFrm::IsTopLevelNavigation(webbrowser::IDispatch* pDisp, const QString& aTargetFrameName) {
  // The target _top means the whole window whichever frame asks. Another frame name is not top
  // level. With _self or no name the navigating object decides: a link inside a frame comes with
  // the frame's own object, which differs from the control, and so is not top level.
  if (aTargetFrameName == QLatin1String("_top")) return true;
  if (!aTargetFrameName.isEmpty() && aTargetFrameName != QLatin1String("_self")) return false;
  return FWebBrowser != nullptr && trident::SameObject(pDisp, FWebBrowser->ControlInterface());
}

void TPopUpBrowserIEFrm::BeforeNavigate(webbrowser::IDispatch* pDisp, const QString& aURL, quint32 aFlags,
                                        const QString& aTargetFrameName, bool& aCancel) {
  // While the window closes, the address is neither looked up nor checked, and no blocked address
  // is left behind.
  if (ClosingBrowser()) {
    aCancel = false;
    SetBlockedURI(QString());
    return;
  }
  const QString Address = aURL.trimmed();
  // Cancelled until a branch below allows it, so an address that is handled elsewhere, or that
  // nobody takes, does not load in this window as well.
  aCancel = true;
  QString Path;
  const int Action = GetExternalProtocolAction(Address, Path);
  const bool TopLevel = IsTopLevelNavigation(pDisp, aTargetFrameName);
  // A followed link is the user's, and so is the address the window loads itself.
  const bool ByUser = (aFlags & IE_NAV_HYPERLINK) != 0 || Address == CurrentURI();
  switch (Action) {
    case 0: {
      // A page may not take the whole window to a local file or an inline document.
      TURI URI;
      URI.SetURI(Address);
      const bool Local = URI.Scheme() == kSchemeData || URI.Scheme() == kSchemeFile;
      // A file address is stopped when a page sends the whole window there. It passes inside a
      // frame, and also when it equals CurrentURI(), as after LoadNewURI. Addresses of other
      // schemes with action 0 load.
      aCancel = TopLevel && Local && Address != CurrentURI();
      return;
    }
    case 1: (void)HandleExternalProtocolURI(Address); return;
    // Web addresses go on to the phishing check below.
    case 2: break;
    case 4: {
      // Nothing a page started on its own leaves the window.
      auto* Module = dynamic_cast<IPageModule*>(MainDataModule());
      if (ByUser && Module != nullptr) (void)Module->RequestNewTabbedForm_URL(Address, false);
      return;
    }
    default:
      // An address the page started by itself is dropped here without a launch and without a
      // message.
      if (ByUser) (void)LaunchOutside(Action, Address, Path, Handle());
      return;
  }
  QStringList Hashes;
  const quint32 Kind = IsAllowedURI(Address, Hashes);
  switch (Kind) {
    case 0:
      aCancel = false;
      SetBlockedURI(QString());
      // A navigation inside a frame must not replace the window's address and title, and one to
      // the current address has had its state set already.
      if (Address != CurrentURI() && TopLevel) (void)BeforeNavigation(Address, true);
      PendingTaskStatus();
      return;
    case 1:
    case 2:
      // The address is stored before the message goes out, because ShowBlockedURI reads it back
      // through BlockedURI(). A blocked frame is cancelled without a warning, and the page around
      // it stays.
      if (TopLevel) {
        SetBlockedURI(Address);
        (void)SendCompMessage(WEB_BLOCKED_URI, static_cast<win::WPARAM>(Kind), 0);
      } else {
        SetBlockedURI(QString());
      }
      return;
    // Other kinds load too, but without the reset of the page state that kind 0 makes.
    default:
      aCancel = false;
      SetBlockedURI(QString());
      return;
  }
}

void TPopUpBrowserIEFrm::NewWindow(com::TComPtr<webbrowser::IDispatch>& ppDisp, bool& aCancel, quint32 aFlags) {
  // Refused until a target browser is in hand; the early returns below rely on this.
  aCancel = true;
  if (FStopping) return;
  const TIENewWindow Decision = IENewWindowDecision(aFlags, PopUpBlocker());
  if (Decision != TIENewWindow::Tab && Decision != TIENewWindow::Popup) return;
  std::shared_ptr<IWebBrowserDispatchLink> Link;
  // The setting can turn a popup into a tab, but a tab decision never becomes a popup.
  const bool AsTab = Decision == TIENewWindow::Tab || PopUpsAsTabs();
  const bool Made = AsTab ? RequestNewTab_Web_IE(Link, true) : RequestNewPopup_Web_IE(Link);
  // With nothing to open into, the control would make a window of its own.
  com::TComPtr<webbrowser::IDispatch> Target = WebBrowserDispatchOf(Link);
  if (!Made || !Target) return;
  // The control loads the new page into the browser whose dispatch it gets back here, so the page
  // that opened it can still reach the new window.
  ppDisp = std::move(Target);
  aCancel = false;
}

void TPopUpBrowserIEFrm::DocumentComplete(webbrowser::IDispatch* pDisp) {
  // The event also comes for the frames of a page. Only the one that carries the control's own
  // object means that the whole page is complete.
  if (!FStopping && FWebBrowser != nullptr && trident::SameObject(pDisp, FWebBrowser->ControlInterface())) {
    const QString Document = DocumentURL();
    // After a redirection the document's address differs from the one asked for, and the window
    // takes over the final one. An empty address leaves the old one standing.
    if (!Document.isEmpty() && Document != CurrentURI()) {
      SetCurrentURI(Document);
      (void)UpdateURILabel(Document);
    }
    FFirstCompleted = false;
  }
  PendingTaskStatus();
}

// --- Messages

void TPopUpBrowserIEFrm::HandlePendingTasks() {
  UpdateStatus();
  // Taken under the pending-task mutex; the work below runs outside it, since the
  // state setters take the browser-info mutex and the base never holds both.
  const TPendingTasks Tasks = TakePendingTasks();
  const auto ApplyDocumentURL = [this] {
    const QString Document = DocumentURL();
    // With no document address to show, the last known one stays in the label.
    if (Document.isEmpty()) return;
    SetCurrentURI(Document);
    (void)UpdateURILabel(Document);
  };
  const bool Lock = (Tasks.Mask & PENDINGTASK_LOCK) != 0;
  if (Lock) ApplyDocumentURL();
  // A title counts only between BeforeNavigation and the page's completion or stop; outside that
  // span the bit is taken and dropped.
  const bool Title = (Tasks.Mask & PENDINGTASK_TITLE) != 0 && FFirstCompleted;
  if (Title) {
    SetCurrentTitle(DocumentTitle());
    ApplyDocumentURL();
  }
  // Done after the title and the address are stored, so that the caption is built from the new
  // values.
  if (Title) UpdateCaption();
  if (Lock) SetShowLock(Tasks.SecureLockIcon > 0);
  if ((Tasks.Mask & PENDINGTASK_INFOPANEL) != 0) ShowInfoPanel(Tasks.InfoTitle, Tasks.InfoMessage, Tasks.InfoColor);
  UpdateCursor();
}

void TPopUpBrowserIEFrm::ShowBlockedURI(quint32 aKind) {
  // The load is stopped and the pending address dropped before the label goes back to the
  // document's address. The strip then shows the page that is still there, while the warning names
  // the blocked address that BeforeNavigate stored.
  StopNavigation();
  SetPendingURI(QString());
  UpdateURIFromDocument();
  UpdateCursor();
  ShowWarning(BlockedURI(), aKind);
}
