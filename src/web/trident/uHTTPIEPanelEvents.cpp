// The legacy tab's browser events: each records what changed and raises a
// pending-task bit; the navigation decision (scheme table, phishing check,
// addresses that leave the tab), navigation errors, the new-window decision,
// document completion, the page's message boxes and the blocked page.
#include <QStringList>
#include <exception>

#include "foundation/uDisplayedURI.h"
#include "foundation/uURI.h"
#include "foundation/uURLProtocols.h"
#include "i18n/uTranslations.h"
#include "platform/win/Messages.h"
#include "service/manager/uHTTPIEPanelCalls.h"
#include "ui/pages/uBrowserTabPages.h"
#include "ui/pages/uPageModuleLinks.h"
#include "ui/tabs/uTabPage.h"
#include "web/common/uButtonBar.h"
#include "web/common/uOutsideLaunch.h"
#include "web/common/uPopUpModuleLinks.h"
#include "web/trident/uHTTPIEPanel.h"
#include "web/trident/uHTTPIEPanelTasks.h"
#include "web/trident/uTridentLog.h"
#include "web/trident/uWebBrowserDispatchLink.h"

namespace {
constexpr int kSlotDocumentError = 39;   // "Document error."
constexpr int kSlotBlockedPopup = 1574;  // "Blocked popup window"
const QString kAppName = QStringLiteral("Quillmere");


// These bits match the NWMF flags that Windows defines for new-window events, so the values are
// fixed by the control and cannot be renumbered.
constexpr quint32 kNWMF_UNLOADING = 0x1;
constexpr quint32 kNWMF_USERINITED = 0x2;
constexpr quint32 kNWMF_FIRST = 0x4;
constexpr quint32 kNWMF_USERREQUESTED = 0x80;
constexpr quint32 kNWMF_USERALLOWED = 0x100;
constexpr quint32 kNWMF_FORCEWINDOW = 0x10000;
constexpr quint32 kNWMF_FORCETAB = 0x20000;
constexpr quint32 kNWMF_SUGGESTWINDOW = 0x40000;
constexpr quint32 kNWMF_SUGGESTTAB = 0x80000;

// This program's own clients take these schemes in a new tabbed window.
bool OwnClientScheme(qint32 aScheme) {
  // Consulted after the stored rules, so a rule kept for one of these schemes wins over the
  // built-in client.
  switch (aScheme) {
    case kSchemeDns:
    case kSchemeIrc:
    case kSchemeIrcs:
    case kSchemeMailTo:
    case kSchemeNntp:
    case kSchemePop:
    case kSchemeTelnet:
    case kSchemeWhois:
      return true;
    default:
      return false;
  }
}

// Turns a stored rule into the action numbers BeforeNavigate switches on. Rule actions 0 and 1
// become 5 and 4 whatever path is stored. Any other rule action gives 6 when it has a path;
// without one it falls back to the system, so action 2 with an empty path gives 5 if the system
// knows the scheme and 1 if not.
int RuleAction(const TIEProtocolRule& aRule, const QString& aScheme, const TIESystemScheme& aSystemScheme) {
  if (aRule.Action == 0) return 5;
  if (aRule.Action == 1) return 4;
  if (!aRule.Path.isEmpty()) return 6;
  return aSystemScheme && aSystemScheme(aScheme) ? 5 : 1;
}

// Blocked and Cancel both stop the window, but NewWindow reports Blocked in the status bar and
// stays silent on Cancel. Setting 2 needs one of the three user bits: flags 0x10002 give Popup,
// flags 0x10000 give Cancel.
TIENewWindow ByBlocker(quint32 aFlags, int aPopUpBlocker) {
  switch (aPopUpBlocker) {
    case 1: return TIENewWindow::Popup;
    case 2:
      return (aFlags & (kNWMF_USERINITED | kNWMF_USERREQUESTED | kNWMF_USERALLOWED)) != 0 ? TIENewWindow::Popup
                                                                                            : TIENewWindow::Cancel;
    default: return TIENewWindow::Blocked;
  }
}

// The same object, compared through the base interface.
bool SameObject(webbrowser::IDispatch* aDisp, const com::TComPtr<webbrowser::IWebBrowser2>& aBrowser) {
  // COM promises a stable pointer for one object through IUnknown alone; its IDispatch and
  // IWebBrowser2 pointers may differ, so comparing those directly could miss a match. A null on
  // either side counts as different.
  if (aDisp == nullptr || !aBrowser) return false;
  const auto Left = com::TComPtr<webbrowser::IDispatch>::Retain(aDisp).As<com::IUnknown>();
  const auto Right = aBrowser.As<com::IUnknown>();
  return Left && Left.Get() == Right.Get();
}

QString TextOf(const webbrowser::TVariant& aValue) {
  // Event arguments may arrive as a variant that refers to another variant. One such level is
  // followed; a plain value, or a reference with no target, is read as it stands.
  const webbrowser::TVariant* Value = &aValue;
  if (aValue.IsRef() && aValue.RefTarget<webbrowser::TVariant>() != nullptr)
    Value = aValue.RefTarget<webbrowser::TVariant>();
  return Value->AsText();
}

qint64 IntOf(const webbrowser::TVariant& aValue) {
  if (aValue.IsRef() && aValue.RefTarget<webbrowser::TVariant>() != nullptr)
    return aValue.RefTarget<webbrowser::TVariant>()->AsInt();
  return aValue.AsInt();
}
}  // namespace

// The cast keeps the low 32 bits, so the last code matches whether it arrives as the signed value
// -2146697196 or as the unsigned 2148270100.
bool IsIERedirectStatus(qint64 aStatusCode) {
  return aStatusCode == 301 || aStatusCode == 302 || static_cast<quint32>(aStatusCode) == 0x800C0014u;
}

// Returns what BeforeNavigate does with the address: 0 leaves it to the control, 1 means no
// handler was found, 2 sends it on to the address check, 4 opens it in this program's own tabbed
// window, and 5 and 6 go to LaunchOutside. aPath is filled from a stored rule and is empty in
// every other case.
int IEExternalProtocolAction(const QString& aURI, const TIEProtocolLookup& aLookup,
                             const TIESystemScheme& aSystemScheme, QString& aPath) {
  aPath.clear();
  if (aURI.isEmpty() || !aLookup) return 1;
  TURI URI;
  URI.SetURI(aURI);
  const qint32 Scheme = URI.Scheme();
  // The fixed schemes are settled before the lookup, so a stored rule cannot send a web, file or
  // inline address to another program.
  switch (Scheme) {
    case kSchemeHttp:
    case kSchemeHttps:
      return 2;
    case kSchemeAbout:
    case kSchemeCid:
    case kSchemeData:
    case kSchemeFile:
    case kSchemeFtp:
      return 0;
    default:
      break;
  }
  const QString Text = URI.SchemeStr();
  // A stored rule comes before the built-in choice: a mail address normally gives 4, but a rule
  // with action 0 turns it into 5.
  const TIEProtocolRule Rule = aLookup(Text, Scheme);
  if (Rule.Found) {
    aPath = Rule.Path;
    return RuleAction(Rule, Text, aSystemScheme);
  }
  if (Scheme != kSchemeUnknown && OwnClientScheme(Scheme)) return 4;
  return aSystemScheme && aSystemScheme(Text) ? 5 : 1;
}

// The order of the tests is the priority: unloading beats everything, a forced kind beats a
// suggested one, and a tab beats a window at the same strength. Flags 0x30000 therefore give Tab,
// because the forced tab is tested first.
TIENewWindow IENewWindowDecision(quint32 aFlags, int aPopUpBlocker) {
  if ((aFlags & kNWMF_UNLOADING) != 0) return TIENewWindow::Cancel;
  if ((aFlags & kNWMF_FORCETAB) != 0) return TIENewWindow::Tab;
  if ((aFlags & kNWMF_FORCEWINDOW) != 0) return ByBlocker(aFlags, aPopUpBlocker);
  if ((aFlags & kNWMF_SUGGESTTAB) != 0) return TIENewWindow::Tab;
  if ((aFlags & kNWMF_SUGGESTWINDOW) != 0) return ByBlocker(aFlags, aPopUpBlocker);
  // With no forced or suggested kind, both bits are needed: flags 0x6 give Tab, while 0x2 alone
  // gives Cancel.
  if ((aFlags & kNWMF_USERINITED) != 0 && (aFlags & kNWMF_FIRST) != 0) return TIENewWindow::Tab;
  return TIENewWindow::Cancel;
}

// --- Assigning ----------------------------------------------------------------------------------------

void THTTPIEPanel::AssignBrowserEvents() {
  using webbrowser::IDispatch;
  using webbrowser::TVariant;
  // The browser must exist before this runs, since it is dereferenced without a test. The handlers
  // hold a plain pointer to the panel, and because the control can still raise events while the
  // tab is being torn down, they look at WaitingDestruction before queuing work.
  TWebBrowserEx2& B = *FWebBrowser;
  const auto Status = [this] {
    if (!WaitingDestruction()) PendingTaskStatus();
  };
  B.OnStatusTextChange = [this](TObject*, const QString& aText) {
    if (WaitingDestruction()) return;
    // The control's status text is the hovered link's address.
    PendingTaskStatusBar(DisplayedAddress(aText));
    // Handling queued messages here can re-enter the panel's other handlers, so this stays the
    // last step and nothing of the panel is read after it.
    if (FImprovedResponsiveness) (void)win::ProcessMessages();
  };
  B.OnProgressChange = [Status](TObject*, int, int) { Status(); };
  B.OnCommandStateChange = [this, Status](TObject*, int aCommand, bool aEnable) {
    if (WaitingDestruction()) return;
    if (TButtonBar* Bar = ButtonBar()) {
      if ((aCommand & 1) != 0)
        Bar->SetForwardEnabled(aEnable);
      else if ((aCommand & 2) != 0)
        Bar->SetBackEnabled(aEnable);
    }
    Status();
  };
  B.OnDownloadBegin = [this](TObject*) {
    // Cleared ahead of the tests below, so the pending address goes even when the tab is stopping
    // or closing.
    SetPendingURI(QString());
    const TTabPage* Page = ParentPage();
    if (WaitingDestruction() || FStopping || (Page != nullptr && Page->DestroyingTabs())) return;
    const QString Document = DocumentURL();
    // Catches a document whose address differs from the one the tab holds; when the two already
    // agree, no second document is begun.
    if (Document != CurrentURI()) (void)BeginDocument(Document, false, true);
    PendingTaskStatus();
  };
  B.OnDownloadComplete = [this](TObject*) {
    if (WaitingDestruction()) return;
    {
      // Pairs with the increment in OnFileDownload. The control also reports the end of downloads
      // that were never counted there, so the test keeps the count from going negative: three ends
      // after two counted files leave 0, not -1.
      const TCSGuard Guard(BrowserInfoCS.get());
      if (Guard && FActiveFileDownloads > 0) --FActiveFileDownloads;
    }
    PendingTaskStatus();
  };
  B.OnTitleChange = [this](TObject*, const QString&) {
    if (!WaitingDestruction()) PendingTaskTitle();
  };
  B.OnBeforeNavigate2 = [this](TObject*, IDispatch* pDisp, const TVariant& aURL, const TVariant& aFlags,
                               const TVariant& aTarget, const TVariant&, const TVariant&, bool& aCancel) {
    // The variants are unwrapped here, so BeforeNavigate works on plain text and flags. The
    // aCancel it sets goes straight back to the control.
    BeforeNavigate(pDisp, TextOf(aURL), static_cast<quint32>(IntOf(aFlags)), TextOf(aTarget), aCancel);
  };
  B.OnNewWindow2 = [this](TObject*, com::TComPtr<IDispatch>&, bool& aCancel) {
    const TTabPage* Page = ParentPage();
    // The control asks again with the window's flags and address, which the
    // pop-up blocker's decision needs: the window is opened there, once.
    aCancel = FStopping || WaitingDestruction() || (Page != nullptr && Page->DestroyingTabs());
  };
  B.OnNavigateComplete2 = [this](TObject*, IDispatch*, const TVariant&) {
    if (!WaitingDestruction()) PendingTaskStatus();
    // Ends the redirect that NavigateError marked. It stands outside the destruction test, so the
    // mark is dropped in either case.
    FRedirecting = false;
  };
  B.OnDocumentComplete = [this](TObject*, IDispatch* pDisp, const TVariant&) { DocumentComplete(pDisp); };
  B.OnSetSecureLockIcon = [this](TObject*, int aLock) {
    if (!WaitingDestruction()) PendingTaskLock(aLock);
  };
  B.OnFileDownload = [this](TObject*, bool, bool& aCancel) {
    // A download is refused just when the panel is being destroyed; otherwise it is counted until
    // OnDownloadComplete takes it off again.
    aCancel = WaitingDestruction();
    if (aCancel) return;
    {
      const TCSGuard Guard(BrowserInfoCS.get());
      if (Guard) ++FActiveFileDownloads;
    }
    PendingTaskStatus();
  };
  B.OnNavigateError = [this](TObject*, IDispatch*, const TVariant& aURL, const TVariant&, const TVariant& aCode,
                             bool& aCancel) { NavigateError(TextOf(aURL), IntOf(aCode), aCancel); };
  B.OnUpdatePageStatus = [Status](TObject*, IDispatch*, const TVariant&, const TVariant&) { Status(); };
  B.OnWindowStateChanged = [Status](TObject*, std::uint32_t, std::uint32_t) { Status(); };
  B.OnThirdPartyUrlBlocked = [Status](TObject*, const TVariant&, std::uint32_t) { Status(); };
  B.OnRedirectXDomainBlocked = [Status](TObject*, IDispatch*, const TVariant&, const TVariant&, const TVariant&,
                                        const TVariant&) { Status(); };
  B.OnWebWorkerStarted = [Status](TObject*, std::uint32_t, const QString&) { Status(); };
  B.OnWebWorkerFinsihed = [Status](TObject*, std::uint32_t) { Status(); };
  B.OnNewWindow3 = [this](TObject*, com::TComPtr<IDispatch>& ppDisp, bool& aCancel, std::uint32_t aFlags,
                          const QString&, const QString& aURL) { NewWindow(ppDisp, aCancel, aFlags, aURL); };
  B.OnShowMessage = [this](TObject*, win::HWND aHandle, const QString& aText, const QString& aCaption,
                           const QString& aHelpFile, int aType, int aHelpCtxt, int& aResult) {
    // While the tab is stopping or closing no box is shown, and aResult keeps the value the caller
    // passed in.
    const TTabPage* Page = ParentPage();
    if (WaitingDestruction() || FStopping || (Page != nullptr && Page->DestroyingTabs())) return;
    aResult =
        TWebBrowserEx2::ShowCustomMessage(aHandle, kAppName, aText, aCaption, aHelpFile, aType, aHelpCtxt);
  };
}

// --- Navigation ---------------------------------------------------------------------------------------

int THTTPIEPanel::GetExternalProtocolAction(const QString& aURI, QString& aPath) {
  // Without the service object there are no rules to ask, so the address counts as unhandled and
  // the path is emptied, as IEExternalProtocolAction would do.
  if (!FIECalls) {
    aPath.clear();
    return 1;
  }
  // The plain pointer is enough because the lookup is used only during the call below, while
  // FIECalls still holds the object.
  IHTTPIEPanelCalls* Calls = FIECalls.get();
  // A scheme without a number of its own is searched by its text, the others by their number.
  const TIEProtocolLookup Lookup = [Calls](const QString& aText, qint32 aId) {
    TIEProtocolRule Rule;
    Rule.Found = aId == kSchemeUnknown ? Calls->SearchProtocolScheme(aText, Rule.Path, Rule.Action)
                                       : Calls->SearchProtocolScheme(aId, Rule.Path, Rule.Action);
    return Rule;
  };
  return IEExternalProtocolAction(aURI, Lookup, &IsURLProtocolHandled, aPath);
}

bool THTTPIEPanel::IsTopLevelNavigation(webbrowser::IDispatch* pDisp, const QString& aTargetFrameName) {
  // Frames raise the same events as the page, so the sender has to be compared with the control
  // itself. With no target, or "_self", the navigation stays in the sender and is top level only
  // if the sender is the control. "_top" is top level from any frame, and other target names are
  // not.
  if (FWebBrowser == nullptr) return false;
  const bool Own = SameObject(pDisp, FWebBrowser->ControlInterface());
  if (aTargetFrameName.isEmpty() || aTargetFrameName == QLatin1String("_self")) return Own;
  return aTargetFrameName == QLatin1String("_top");
}

// Sorts the address by scheme first, then checks web addresses, and answers through aCancel.
// Top-level navigations can change the tab's own state; a frame's navigation is allowed or
// cancelled without beginning a document for the tab.
void THTTPIEPanel::BeforeNavigate(webbrowser::IDispatch* pDisp, const QString& aURL, quint32 aFlags,
                                  const QString& aTargetFrameName, bool& aCancel) {
  // During teardown the navigation is let through unexamined and any remembered blocked address is
  // dropped.
  if (WaitingDestruction()) {
    aCancel = false;
    SetBlockedURI(QString());
    return;
  }
  const QString Address = aURL.trimmed();
  // Cancelled unless a branch below says otherwise. The branches that hand the address elsewhere
  // rely on this: they return without touching aCancel, and the control does not load the address
  // as well.
  aCancel = true;
  QString Path;
  const int Action = GetExternalProtocolAction(Address, Path);
  const bool TopLevel = IsTopLevelNavigation(pDisp, aTargetFrameName);
  // A link the user clicked carries the hyperlink flag; an address the tab asked
  // for itself is the user's too.
  const bool ByUser = (aFlags & IE_NAV_HYPERLINK) != 0 || Address == CurrentURI();
  switch (Action) {
    case 0: {
      // A page may not take the whole tab to a local file or an inline document.
      TURI URI;
      URI.SetURI(Address);
      const bool Local = URI.Scheme() == kSchemeData || URI.Scheme() == kSchemeFile;
      // Three conditions must all hold to cancel: the whole tab is the target, the scheme is data
      // or file, and the address is not the tab's own. A file opened by the tab itself passes
      // because it equals CurrentURI, and a frame passes because it is not top level.
      aCancel = TopLevel && Local && Address != CurrentURI();
      return;
    }
    case 1: (void)HandleExternalProtocolURI(Address); return;
    case 2: break;
    default: OpenOutside(Action, Address, Path, ByUser); return;
  }
  // The kind is 0 for an allowed address; 1 and 2 are the blocked kinds, and the number is passed
  // on so that the warning can tell them apart.
  const int Kind = IsAllowedURI(Address, SuspiciousHashes());
  switch (Kind) {
    case 0:
      aCancel = false;
      SetBlockedURI(QString());
      // An address the tab already holds begins no new document, nor does one loading in a frame.
      // The second argument is true for a hyperlink navigation, except while FRedirecting shows
      // that the navigation follows a redirect.
      if (Address != CurrentURI() && TopLevel)
        (void)BeginDocument(Address, (aFlags & IE_NAV_HYPERLINK) != 0 && !FRedirecting, true);
      PendingTaskStatus();
      return;
    case 1:
    case 2:
      // In both cases the load stays cancelled. A blocked frame just remains unloaded, with no
      // message posted and no blocked address kept.
      if (TopLevel) {
        // Stored before the message is posted, because ShowBlockedURI reads it back through
        // BlockedURI. Posting lets the control finish this event before the message is handled.
        SetBlockedURI(Address);
        (void)win::PostMessage(Handle(), IE_WEB_BLOCKED_URI, static_cast<win::WPARAM>(Kind), 0);
      } else {
        SetBlockedURI(QString());
      }
      return;
    default:
      aCancel = false;
      SetBlockedURI(QString());
      return;
  }
}

void THTTPIEPanel::OpenOutside(int aAction, const QString& aURI, const QString& aPath, bool aByUser) {
  // Nothing a page started on its own leaves the tab; scripts and inline
  // documents never reach another program.
  TURI URI;
  URI.SetURI(aURI);
  const QString Scheme = URI.SchemeStr().toLower();
  // A leading '-' is refused because a program started with the address could take it for a
  // command-line option. The scheme was lowered above, so "JavaScript" is caught as well.
  if (!aByUser || aURI.startsWith(u'-') || Scheme == QLatin1String("javascript") || Scheme == QLatin1String("data"))
    return;
  // Action 4 stays inside the program and opens a tabbed window; the remaining actions go to
  // LaunchOutside with the rule's path.
  if (aAction == 4) {
    if (IPageModule* Module = MainDataModule()) (void)Module->RequestNewTabbedForm_URL(aURI, false);
    return;
  }
  (void)LaunchOutside(aAction, aURI, aPath, ParentFormHandle());
}

void THTTPIEPanel::NavigateError(const QString& aURL, qint64 aStatusCode, bool& aCancel) {
  // Outside teardown aCancel stays false, which leaves the control free to show its own error
  // page.
  aCancel = WaitingDestruction();
  if (aCancel) return;
  // A redirect is not reported as an error. The mark lasts until OnNavigateComplete2 and keeps
  // BeforeNavigate from treating the follow-up navigation as a fresh hyperlink.
  if (IsIERedirectStatus(aStatusCode))
    FRedirecting = true;
  else
    PendingTaskStatusBar(Tr(kSlotDocumentError) + QStringLiteral(" : ") + aURL);
}

void THTTPIEPanel::NewWindow(com::TComPtr<webbrowser::IDispatch>& ppDisp, bool& aCancel, quint32 aFlags,
                             const QString& aURL) {
  // Refused from the start, so the early returns need no further step. Only the Tab and Popup
  // branches lift it, and the check at the end sets it again if no browser object was delivered.
  aCancel = true;
  const TTabPage* Page = ParentPage();
  if (FStopping || WaitingDestruction() || (Page != nullptr && Page->DestroyingTabs())) return;
  switch (IENewWindowDecision(aFlags, PopUpBlocker())) {
    case TIENewWindow::Blocked:
      PendingTaskStatusBar(Tr(kSlotBlockedPopup) + QStringLiteral(" : ") + aURL);
      return;
    case TIENewWindow::Tab:
      aCancel = false;
      RequestNewTab_Web_IE(ppDisp, true);
      break;
    case TIENewWindow::Popup:
      aCancel = false;
      // The blocker has already agreed to the window; this setting only chooses whether it appears
      // as a background tab or as a window.
      if (PopUpsAsTabs())
        RequestNewTab_Web_IE(ppDisp, true);
      else
        (void)RequestNewPopup_Web_IE(ppDisp);
      break;
    case TIENewWindow::Cancel:
      return;
  }
  // Nothing received the window: the control must not open one of its own.
  if (!ppDisp) aCancel = true;
}

bool THTTPIEPanel::TakeDispatch(const std::shared_ptr<IWebBrowserDispatchLink>& aLink,
                                com::TComPtr<webbrowser::IDispatch>& ppDisp) {
  // Replaces ppDisp with the browser object behind the link. False means there was none, and
  // ppDisp is then empty.
  ppDisp = WebBrowserDispatchOf(aLink);
  return static_cast<bool>(ppDisp);
}

void THTTPIEPanel::RequestNewTab_Web_IE(com::TComPtr<webbrowser::IDispatch>& ppDisp, bool aBkgTab) {
  if (WaitingDestruction()) return;
  std::shared_ptr<IWebBrowserDispatchLink> Link;
  // If the parent is not this kind of page, or the page refuses, ppDisp stays as it was; when it
  // is empty, NewWindow cancels. The private mode is handed on so that the opened tab matches this
  // one.
  if (auto* Page = dynamic_cast<THTTPIETabPage*>(ParentPage());
      Page != nullptr && Page->RequestNewTab_Web_IE(Link, aBkgTab, PrivateMode()))
    (void)TakeDispatch(Link, ppDisp);
  RefreshTabs();
}

bool THTTPIEPanel::RequestNewPopup_Web_IE(com::TComPtr<webbrowser::IDispatch>& ppDisp) {
  auto* Module = dynamic_cast<IPopupModule*>(MainDataModule());
  std::shared_ptr<IWebBrowserDispatchLink> Link;
  // The tests run left to right, so the link is read only after a module that knows pop-ups has
  // accepted the request.
  return Module != nullptr && Module->RequestNewPopup_Web_IE(Link, PrivateMode()) && TakeDispatch(Link, ppDisp);
}

void THTTPIEPanel::DocumentComplete(webbrowser::IDispatch* pDisp) {
  if (WaitingDestruction()) {
    DocumentCompleted();
    PendingTaskStatus();
    return;
  }
  // The event comes for each frame as well as for the page. Only the control's own object stands
  // for the whole document, so a finished frame changes neither the address nor the history.
  if (!FStopping && pDisp != nullptr && FWebBrowser != nullptr &&
      SameObject(pDisp, FWebBrowser->ControlInterface())) {
    const QString Document = DocumentURL();
    // The address may have changed since the document was begun, for instance through a redirect.
    // The final one is then stored and added to the history; an unchanged address adds no entry
    // here.
    if (!Document.isEmpty() && Document != CurrentURI()) {
      SetCurrentURI(Document);
      (void)InsertHistoryItem(Document, AvailableTitle());
      if (UpdateAddressBarURI(Document)) CheckBookmarkedURI(Document);
    }
    // The head is read on the first completion only. The flag is cleared even when the closing
    // tabs skip the read, so a later completion does not queue it.
    if (FFirstCompleted) {
      const TTabPage* Page = ParentPage();
      if (Page == nullptr || !Page->DestroyingTabs()) QueueHeadRead();
      FFirstCompleted = false;
    }
  }
  PendingTaskStatus();
}

void THTTPIEPanel::QueueHeadRead() {
  QString Source;
  // The source is copied as text here, so the worker gets its own copy and need not touch the
  // browser. Without a thread, or with an empty page, nothing is queued.
  if (!FThread || !SaveToString(Source) || Source.isEmpty()) return;
  const quint32 Document = DocID();
  // The task is stored before the message goes out, since the message carries only the document's
  // number and the worker needs the entry to be there. FavIconCompleted later looks up the
  // addresses under the same number.
  if (FThread->AddTaskInfo(Document, CurrentURI(), GetInitialURI(), Source))
    (void)SendPanelThreadMessage(IETHREAD_PARSE_HEAD_MSG, static_cast<win::WPARAM>(Document), 0);
}

void THTTPIEPanel::ShowBlockedURI(int aKind) {
  // The blocked load never replaced the page, so the tab is put back to the document still in the
  // browser: its title, its address and its bookmark state. The warning comes last and names the
  // blocked address, not the restored one.
  StopLoading();
  SetPendingURI(QString());
  PendingTaskStatusBar(QString());
  FCurrentTitle = DocumentTitle();
  SetCurrentURI(DocumentURL());
  const QString Address = CurrentURI();
  if (UpdateAddressBarURI(Address)) CheckBookmarkedURI(Address);
  RefreshTabs();
  if (const TTabPage* Page = ParentPage(); Page != nullptr && Page->SelectedPage()) SetScreenCursor();
  ShowWarning(BlockedURI(), aKind);
}
