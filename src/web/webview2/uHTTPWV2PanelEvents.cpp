// The WebView2 tab's browser events: the decisions taken while the browser
// navigates (schemes handed outside, the phishing check, ad blocking), the page
// state that follows each navigation, and the steps once the browser exists.
// Every handler catches at its boundary: the browser calls in from the runtime.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <exception>

#include "foundation/uDateTime.h"
#include "foundation/uURI.h"
#include "i18n/uTranslations.h"
#include "platform/win/Messages.h"
#include "service/manager/uHTTPWV2PanelCalls.h"
#include "service/manager/uManagerSettings.h"
#include "ui/pages/uBrowserTabPage.h"
#include "ui/tabs/uTabPage.h"
#include "web/common/uButtonBar.h"
#include "web/common/uOutsideLaunch.h"
#include "web/webview2/uHTTPWV2Panel.h"
#include "web/webview2/uHTTPWV2PanelLog.h"
#include "web/webview2/uWV2AdBlocking.h"
#include "web/webview2/uWV2ProtocolAction.h"
#include "webview2/uWVBrowser.h"
#include "webview2/uWVCoreWebView2Args.h"
#include "webview2/ui/uWVWindowParent.h"

namespace {

constexpr int kSlotLoading = 2027;         // "Loading..."
constexpr int kSlotProcessFailure = 2034;  // "Browser process failure"
constexpr int kSlotProcessFailed = 2035;   // "One of the browser processes has failed."
// Zero is the runtime's value for all resource kinds; AfterCreated passes it with the "*" pattern
// so that requests of each kind are reported.
constexpr TWVWebResourceContext kAllContexts{0};

bool SecureAddress(const QString& aURI) { return aURI.left(5).compare(QLatin1String("https"), Qt::CaseInsensitive) == 0; }

// Addresses the browser shows itself although no rule names their scheme.
bool ShownByTheBrowser(const QString& aURI) {
  // NavigationStarting asks this only for kWV2DoNotLoad: such a navigation is not cancelled, yet
  // it is not treated as an allowed page load either.
  return aURI.startsWith(QLatin1String("blob:"), Qt::CaseInsensitive) ||
         aURI.startsWith(QLatin1String("view-source:"), Qt::CaseInsensitive);
}

}  // namespace

// --- Wiring --------------------------------------------------------------------------------------------

void THTTPWV2Panel::WireBrowserEvents() {
  // CreateWebBrowser calls this once, right after making the component and before any browser
  // window exists, so no event is missed.
  TWVBrowser& B = *FWebBrowser;
  // Runs a handler's body and logs a std::exception instead of letting it travel into the
  // runtime's callback. It captures nothing and each handler keeps its own copy, so it remains
  // usable after this method has returned.
  const auto Guarded = [](const char* aWhat, auto&& aBody) {
    try {
      aBody();
    } catch (const std::exception& E) {
      qCWarning(lcWebWebView2) << aWhat << "failed:" << E.what();
    }
  };
  B.OnNavigationStarting = [this, Guarded](TWVBrowserBase&, webview2::ICoreWebView2*,
                                           webview2::ICoreWebView2NavigationStartingEventArgs* aArgs) {
    Guarded("a navigation's start", [&] { NavigationStarting(aArgs); });
  };
  B.OnSourceChanged = [this, Guarded](TWVBrowserBase&, webview2::ICoreWebView2*,
                                      webview2::ICoreWebView2SourceChangedEventArgs*) {
    Guarded("a source change", [&] { SourceChanged(); });
  };
  B.OnNavigationCompleted = [this, Guarded](TWVBrowserBase&, webview2::ICoreWebView2*,
                                            webview2::ICoreWebView2NavigationCompletedEventArgs* aArgs) {
    Guarded("a navigation's end", [&] { NavigationCompleted(aArgs); });
  };
  B.OnDocumentTitleChanged = [this, Guarded](TWVBrowserBase&) {
    Guarded("a title change", [&] { DocumentTitleChanged(); });
  };
  // Leaving is tested here because UpdateNavigationButtonsFromBrowser does not test it itself.
  B.OnHistoryChanged = [this, Guarded](TWVBrowserBase&) {
    Guarded("a history change", [&] {
      if (!Leaving()) UpdateNavigationButtonsFromBrowser();
    });
  };
  // The tab's secondary icon follows the sound: it is set while the document plays audio and
  // removed when it stops.
  B.OnIsDocumentPlayingAudioChanged = [this, Guarded](TWVBrowserBase&, webview2::ICoreWebView2*) {
    Guarded("an audio change", [&] {
      if (!Leaving() && FWebBrowser) SetHasSecondaryIcon(FWebBrowser->IsDocumentPlayingAudio());
    });
  };
  B.OnProcessFailed = [this, Guarded](TWVBrowserBase&, webview2::ICoreWebView2*,
                                      webview2::ICoreWebView2ProcessFailedEventArgs*) {
    Guarded("a process failure", [&] { ProcessFailed(); });
  };
  B.OnFrameNavigationStarting = [this, Guarded](TWVBrowserBase&, webview2::ICoreWebView2*,
                                                webview2::ICoreWebView2NavigationStartingEventArgs* aArgs) {
    Guarded("a frame's navigation", [&] { FrameNavigationStarting(aArgs); });
  };
  // The runtime raises this only for requests that match a filter, and AfterCreated is where the
  // filter is set.
  B.OnWebResourceRequested = [this, Guarded](TWVBrowserBase&, webview2::ICoreWebView2*,
                                             webview2::ICoreWebView2WebResourceRequestedEventArgs* aArgs) {
    Guarded("a resource request", [&] { WebResourceRequested(aArgs); });
  };
  B.OnAfterCreated = [this, Guarded](TWVBrowserBase&) { Guarded("the browser's creation", [&] { AfterCreated(); }); };
  B.OnCallDevToolsProtocolMethodCompleted = [this, Guarded](TWVBrowserBase&, webview2::HRESULT aResult,
                                                            const wvstring& aJSON, std::int32_t aID) {
    Guarded("a DevTools answer", [&] { DevToolsAnswered(aResult, aJSON, aID); });
  };
  B.OnDOMContentLoaded = [this, Guarded](TWVBrowserBase&, webview2::ICoreWebView2*,
                                         webview2::ICoreWebView2DOMContentLoadedEventArgs*) {
    Guarded("the page's content", [&] { DOMContentLoaded(); });
  };
  B.OnNewWindowRequested = [this, Guarded](TWVBrowserBase&, webview2::ICoreWebView2*,
                                           webview2::ICoreWebView2NewWindowRequestedEventArgs* aArgs) {
    Guarded("a new window", [&] { NewWindowRequested(aArgs); });
  };
  B.OnDownloadStarting = [this, Guarded](TWVBrowserBase&, webview2::ICoreWebView2*,
                                         webview2::ICoreWebView2DownloadStartingEventArgs* aArgs) {
    Guarded("a download", [&] { DownloadStarting(aArgs); });
  };
  B.OnContextMenuRequested = [this, Guarded](TWVBrowserBase&, webview2::ICoreWebView2*,
                                             webview2::ICoreWebView2ContextMenuRequestedEventArgs* aArgs) {
    Guarded("the page's context menu", [&] { ContextMenuRequested(aArgs); });
  };
  B.OnCustomItemSelected = [this, Guarded](TWVBrowserBase&, webview2::ICoreWebView2ContextMenuItem* aItem) {
    Guarded("a context-menu entry", [&] { CustomItemSelected(aItem); });
  };
  WireSavingEvents();
}

// True once the panel waits for its destruction or its page is destroying tabs. Event handlers ask
// this first, so that they do not touch a window or page that is being taken down. A panel without
// a page goes by its own state alone.
bool THTTPWV2Panel::Leaving() {
  const TTabPage* Page = ParentPage();
  return WaitingDestruction() || (Page != nullptr && Page->DestroyingTabs());
}

void THTTPWV2Panel::UpdateNavigationButtonsFromBrowser() {
  if (FWebBrowser) UpdateNavigationButtons(FWebBrowser->CanGoBack(), FWebBrowser->CanGoForward());
}

// --- Schemes -------------------------------------------------------------------------------------------

int THTTPWV2Panel::GetExternalProtocolAction(const QString& aURI, QString& aPath) {
  // aPath is filled for the caller; OpenOutside passes it on only for kWV2RuleProgram.
  return WV2ExternalProtocolAction(aURI, FCalls.get(), aPath);
}

// --- Navigations ---------------------------------------------------------------------------------------

void THTTPWV2Panel::NavigationStarting(webview2::ICoreWebView2NavigationStartingEventArgs* aArgs) {
  // The work goes in a fixed order: decide on the address, cancel what is not loaded here, note
  // the new navigation under the lock, then queue the updates of the display. During
  // initialization or without arguments nothing is decided or cancelled, and only the buttons are
  // refreshed.
  if (Leaving()) return;
  // These four carry the outcome out of the inner blocks, so that messages and display updates
  // follow after the locks taken there are released.
  bool Allowed = false;
  bool Secure = false;
  bool URIChanged = false;
  int BlockedType = 0;
  if (!Initializing() && aArgs != nullptr) {
    TCoreWebView2NavigationStartingEventArgs Args(aArgs);
    const QString Address = Args.URI().trimmed();
    const bool ByUser = Args.IsUserInitiated();
    QString Path;
    const int Action = GetExternalProtocolAction(Address, Path);
    switch (Action) {
      case kWV2LoadLocal:
      case kWV2LoadInternal: Allowed = true; break;
      case kWV2LoadChecked: {
        // Kinds 1 and 2 refuse the address, any other result loads it. With Kind 2, Allowed is
        // false, FBlockedURI keeps the address, and BlockedType 2 leads to the cancel and to a
        // posted warning carrying 2. The check itself runs before the lock is taken.
        const int Kind = IsAllowedURI(Address, SuspiciousHashes());
        Allowed = Kind != 1 && Kind != 2;
        TWV2PanelLock Lock(FBrowserInfoMutex);
        FBlockedURI = Allowed ? QString() : Address;
        if (!Allowed) BlockedType = Kind;
        break;
      }
      // Also reached by kWV2DoNotLoad, for which OpenOutside does nothing.
      default: OpenOutside(Action, Address, Path, ByUser); break;
    }
    // What is not loaded here is stopped, so no page that was refused or handed
    // outside loads behind the program's own handling.
    if (!Allowed && !(Action == kWV2DoNotLoad && ShownByTheBrowser(Address))) Args.SetCancel(true);
    // Posted, not called, so that the warning comes up after this handler has returned and the
    // runtime has its cancel.
    if (BlockedType != 0) (void)win::PostMessage(Handle(), WV2_WEB_URI_BLOCKED_WARNING, BlockedType, 0);
    if (Allowed) {
      TWV2PanelLock Lock(FBrowserInfoMutex);
      FGetRootNodeID = true;
      // NavigationCompleted compares against this id to tell the end of this navigation from that
      // of an earlier one.
      FNavigationID = Args.NavigationID();
      // Once set, the mark stays: a load the user started remains the user's when a following
      // navigation, such as a script's, reports ByUser as false.
      SetLoadInitByUser(ByUser || LoadInitByUser());
      // The address is now being loaded and no longer waits; NavigationCompleted reads an empty
      // pending address as idle.
      FPendingURI.clear();
      Secure = SecureAddress(Address);
      if (MustSwitch())
        if (TTabPage* Page = ParentPage()) (void)win::PostMessage(Page->Handle(), WV2_TAB_SWITCH_TO_THIS_PAGE, 0, 0);
      // Loading the same address again begins no new document, and the end of this method then
      // queues a status update in place of an address update.
      if (Address != FCurrentURI) {
        (void)BeginDocument(Address, !Args.IsRedirected(), false);
        URIChanged = true;
      }
    }
  }
  UpdateNavigationButtonsFromBrowser();
  // A refused or handed-over navigation ends here, so the status bar does not say "Loading..." for
  // a page that will not come.
  if (!Allowed) return;
  PendingTaskCheckBookmarkURI();
  PendingTaskLock(Secure);
  PendingTaskStatusBar(Tr(kSlotLoading));
  if (URIChanged)
    PendingTaskURI();
  else
    PendingTaskStatus();
}

// Gets the actions that NavigationStarting does not load itself. A navigation the user did not
// start is dropped without a message, and an unlisted action does nothing; stopping the navigation
// is left to the caller.
void THTTPWV2Panel::OpenOutside(int aAction, const QString& aURI, const QString& aPath, bool aByUser) {
  // A page opens nothing outside the tab on its own: only a navigation the user
  // started does, and the user is asked before another program gets it.
  switch (aAction) {
    case kWV2OpenTabbedForm:
      if (aByUser) PendingTaskOpenURI(aURI, TWV2Disposition::NewWindow, -1);
      break;
    case kWV2DefaultApp:
      if (aByUser) PendingTaskOpenDefaultApp(aURI);
      break;
    case kWV2RuleProgram:
      if (aByUser) (void)LaunchOutside(kWV2RuleProgram, aURI, aPath, ParentFormHandle());
      break;
    default: break;
  }
}

// Undoes the traces of the refused load before it warns: loading stops, the pending address and
// the status text are emptied, and the shown address returns to that of the document.
void THTTPWV2Panel::ShowBlockedWarning(int aType) {
  StopLoading();
  SetPendingURI(QString());
  PendingTaskStatusBar(QString());
  const QString Document = DocumentURL();
  // If the document is page A while the current address already names B, the address goes back to
  // A. With no document address there is nothing to return to, and the current one stays.
  if (!Document.isEmpty() && Document != CurrentURI()) {
    SetCurrentURI(Document);
    PendingTaskURI();
  }
  // Only the selected tab may touch the cursor; one in the background would change it for the page
  // the user is looking at.
  if (const TTabPage* Page = ParentPage(); Page != nullptr && Page->SelectedPage()) SetScreenCursor();
  QString Blocked;
  {
    // Copied under the lock and shown after it is released, so other threads do not wait for the
    // lock while the warning is open.
    TWV2PanelLock Lock(FBrowserInfoMutex);
    Blocked = FBlockedURI;
  }
  ShowWarning(Blocked, aType);
}

// Also covers moves inside a page, such as to another fragment, which change the address without
// loading a new document.
void THTTPWV2Panel::SourceChanged() {
  if (Leaving() || !FWebBrowser) return;
  const QString Source = FWebBrowser->Source();
  bool Changed = false;
  {
    TWV2PanelLock Lock(FBrowserInfoMutex);
    // Without the lock the fields stay untouched, and an address that is already current queues no
    // second update.
    if (Lock && Source != FCurrentURI) {
      FCurrentURI = Source;
      // DocumentTitleChanged hands this date to the history together with the address.
      FCurrentURIDate = NowUTC();
      Changed = true;
    }
  }
  if (!Changed) return;
  PendingTaskURI();
  PendingTaskLock(SecureAddress(Source));
}

void THTTPWV2Panel::NavigationCompleted(webview2::ICoreWebView2NavigationCompletedEventArgs* aArgs) {
  if (Leaving()) return;
  if (aArgs != nullptr) {
    const TCoreWebView2NavigationCompletedEventArgs Args(aArgs);
    TWV2PanelLock Lock(FBrowserInfoMutex);
    // The ids must agree, so the late end of an older navigation does not count: after navigation
    // 7 has started, the end of 6 leaves FFirstCompleted as it is.
    if (Lock && FFirstCompleted && Args.NavigationID() == FNavigationID) FFirstCompleted = false;
  }
  UpdateNavigationButtonsFromBrowser();
  // A pending address means that another load is already asked for, so the tab stays busy although
  // this navigation has ended.
  SetStatus(PendingURI().isEmpty() ? kPanelStatusIdle : kPanelStatusBusy);
  PendingTaskStatusBar(QString());
  PendingTaskStatus();
}

// Stores the title and enters the page in the history. Title, address and date are copied under
// the lock; the history call is made without it.
void THTTPWV2Panel::DocumentTitleChanged() {
  if (Leaving() || !FWebBrowser) return;
  const QString Title = FWebBrowser->DocumentTitle();
  QString URI;
  TDateTime URIDate = 0;
  {
    TWV2PanelLock Lock(FBrowserInfoMutex);
    if (!Lock) return;
    if (Title != FCurrentTitle) FCurrentTitle = Title;
    URI = FCurrentURI;
    URIDate = FCurrentURIDate;
  }
  // Private tabs leave no history, and an entry needs both an address and a title.
  if (PrivateMode() || !FCalls || URI.isEmpty() || Title.isEmpty() || URI == QLatin1String("about:blank")) return;
  TURI Parsed;
  Parsed.SetURI(URI);
  // Only http and https pages are entered, so a "blob:" or "file:" page changes the tab's title
  // but not the history.
  if (Parsed.Scheme() != kSchemeHttp && Parsed.Scheme() != kSchemeHttps) return;
  const TBrowserTabPage* Page = ParentBrowserPage();
  (void)FCalls->History_InsertHistoryItem(URI, Title, NowUTC(), Page != nullptr ? Page->CreationDate() : 0, URIDate);
}

void THTTPWV2Panel::ProcessFailed() {
  if (Leaving()) return;
  TDMSettings* Settings = ManagerSettings(DownloadManager());
  // The reaction to a failed process is a user setting; without settings nothing is done.
  if (Settings == nullptr) return;
  switch (Settings->WV2WBProcessFailedAction()) {
    case TBrowserErrorAction::beShowWarning: {
      QString Failed;
      {
        TWV2PanelLock Lock(FBrowserInfoMutex);
        // While the browser is still being made the pending address is kept, because
        // BrowserCreated may yet have to load it.
        if (!FInitializing) FPendingURI.clear();
        Failed = FCurrentURI;
      }
      PendingTaskErrorMsg(Tr(kSlotProcessFailure), Tr(kSlotProcessFailed), Failed);
      break;
    }
    case TBrowserErrorAction::beRefresh:
      // The failure is told in the status bar only, since the refresh goes on without waiting for
      // the user.
      PendingTaskStatusBar(Tr(kSlotProcessFailure) + QStringLiteral(". ") + Tr(kSlotProcessFailed));
      RequestForcedRefresh();
      break;
    case TBrowserErrorAction::beIgnore: break;
  }
}

// --- Ad blocking ---------------------------------------------------------------------------------------

void THTTPWV2Panel::FrameNavigationStarting(webview2::ICoreWebView2NavigationStartingEventArgs* aArgs) {
  // The settings are fetched anew for each frame, so a change applies from the next one on.
  WV2BlockFrameNavigation(FCalls.get(), ManagerSettings(DownloadManager()), aArgs);
}

void THTTPWV2Panel::WebResourceRequested(webview2::ICoreWebView2WebResourceRequestedEventArgs* aArgs) {
  WV2BlockResource(FCalls.get(), ManagerSettings(DownloadManager()), FWebBrowser.get(), aArgs);
}

// --- Creation ------------------------------------------------------------------------------------------

void THTTPWV2Panel::AfterCreated() {
  {
    // Must be cleared before the new window is completed below: NavigationStarting allows no page
    // while the panel counts as initializing.
    TWV2PanelLock Lock(FBrowserInfoMutex);
    FInitializing = false;
  }
  FBrowserMade.store(true);
  // A page's new window shows in this browser from now on.
  CompleteNewWindow();
  // Read before ApplyBrowserConfig, so the settings pushed there cannot alter the user agent that
  // is remembered.
  if (TDMSettings* Settings = ManagerSettings(DownloadManager()); Settings != nullptr && FWebBrowser)
    Settings->SetWV2WBOrigUserAgent(FWebBrowser->UserAgent());
  ApplyBrowserConfig();
  if (FWebBrowser && !FWebBrowser->AddWebResourceRequestedFilter(QStringLiteral("*"), kAllContexts))
    qCWarning(lcWebWebView2) << "the runtime took no resource filter";
  (void)win::PostMessage(Handle(), WV2_WEB_BROWSER_CREATED, 0, 0);
}

// The second step after AfterCreated, which posts WV2_WEB_BROWSER_CREATED: it fits the browser to
// its container, lets the page come to the front if it should, and starts a load that was waiting.
void THTTPWV2Panel::BrowserCreated() {
  if (FWebBrowserContainer != nullptr) FWebBrowserContainer->UpdateSize();
  if (TTabPage* Page = ParentPage()) Page->CheckSwitchToThisPage();
  // An address asked for while the browser was being made loads now.
  // A delayed tab keeps it until it is no longer delayed (SetDelayed).
  QString Pending;
  {
    TWV2PanelLock Lock(FBrowserInfoMutex);
    // Only action 2 has an address to load here; without the lock, or in a delayed tab, both
    // fields are left as they are.
    if (!Lock || FPendingAction != 2 || FDelayed) return;
    Pending = FPendingURI;
    // Reset together with taking the address, so a second call does not load it again.
    FPendingAction = 0;
  }
  (void)LoadPendingURI(Pending, LoadInitByUser());
}

// --- The back history ----------------------------------------------------------------------------------

void THTTPWV2Panel::NavigationHistoryReceived(const QString& aJSON) {
  // Text that is not valid JSON gives an empty document and ends here; an object without "entries"
  // gives an empty array, and the loop does not run.
  const QJsonDocument Document = QJsonDocument::fromJson(aJSON.toUtf8());
  if (!Document.isObject()) return;
  const QJsonArray Entries = Document.object().value(QLatin1String("entries")).toArray();
  bool Added = false;
  for (qsizetype I = Entries.size() - 1; I >= 0; --I) {
    // An entry that is not an object becomes an empty one, and AddLocalHistoryItem then gets empty
    // texts.
    const QJsonObject Entry = Entries.at(I).toObject();
    if (AddLocalHistoryItem(Entry.value(QLatin1String("url")).toString(),
                            Entry.value(QLatin1String("title")).toString(), 0))
      Added = true;
  }
  // Asked for once after the loop, however many entries were added, and not at all when none was.
  if (Added) RequestShowLocalHistory();
}
