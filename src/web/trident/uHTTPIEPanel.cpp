/*
 * Runs a browser tab on the Trident control: it keeps what is known of the current page, passes
 * options and commands to the control and receives the worker's results. Most calls go straight to
 * FWebBrowser and give an empty or false answer while there is none. Shared state is guarded by
 * three locks, one for the page's identity, icon and feeds, one for the pending address and
 * action, one for the status text and lock icon. Results from the worker carry a document id and
 * are not stored once the page has moved on. Window messages enter through WndProc, and the panel
 * registers itself for both of its page types at program start.
 */
#include "web/trident/uHTTPIEPanel.h"

#include <exception>

#include "foundation/uDateTime.h"
#include "i18n/uTranslations.h"
#include "platform/win/Messages.h"
#include "service/manager/uHTTPIEPanelCalls.h"
#include "service/manager/uManagerSettings.h"
#include "html/document/uDocumentMessages.h"
#include "ui/controls/uPanelEx.h"
#include "ui/controls/uStatusBarEx.h"
#include "ui/pages/uBrowserTabPage.h"
#include "ui/pages/uPageTypes.h"
#include "web/common/uButtonBar.h"
#include "storage/core/uCacheDBThread.h"
#include "storage/core/uMessageNumbers.h"
#include "web/trident/uHTTPIEPanelTasks.h"
#include "web/trident/uTridentLog.h"

namespace {
constexpr int kSlotRenderingEngine = 1298;  // "Trident engine (IE)"
constexpr int kSlotProxyEnabled = 1397;     // "Enabled"
constexpr int kSlotProxyDisabled = 1398;    // "Disabled"
constexpr int kSlotPrivateSuffix = 1622;      // "Private mode"
// The control's own error pages live under this address.
const QString kErrorPagePrefix = QStringLiteral("res://ieframe.dll");
}  // namespace

// The title wins only while nothing is pending; with title News, private mode and the suffix
// Private mode the caption is "News - Private mode". During a navigation the pending address is
// shown even if the old title is still known, and an address gets no suffix. Blank pages and the
// control's error pages give an empty caption.
QString IETabCaption(const QString& aPendingURI, const QString& aTitle, const QString& aCurrentURI, bool aPrivate,
                     const QString& aPrivateSuffix) {
  if (aPendingURI.isEmpty() && !aTitle.isEmpty())
    return aPrivate ? aTitle + QStringLiteral(" - ") + aPrivateSuffix : aTitle;
  const QString Caption = !aPendingURI.isEmpty() ? aPendingURI : aCurrentURI;
  if (Caption.trimmed().compare(QStringLiteral("about:blank"), Qt::CaseInsensitive) == 0) return {};
  // Just the start of the address is compared, without regard to case, so an error page matches
  // whatever follows the prefix.
  if (Caption.left(kErrorPagePrefix.size()).compare(kErrorPagePrefix, Qt::CaseInsensitive) == 0) return {};
  return Caption;
}

// --- Properties ------------------------------------------------------------------------------------

QString THTTPIEPanel::CurrentURI() {
  // The accessors that take a lock share this pattern: if the guard tests false, the field is left
  // alone and the caller gets an empty or zero answer.
  const TCSGuard Guard(BrowserInfoCS.get());
  return Guard ? FCurrentURI : QString();
}

void THTTPIEPanel::SetCurrentURI(const QString& aValue) {
  const TCSGuard Guard(BrowserInfoCS.get());
  // Setting the same address again returns early, so the date keeps telling when the tab came to
  // this address and is not moved by repeats.
  if (!Guard || FCurrentURI == aValue) return;
  FCurrentURI = aValue;
  // Written under the same lock as the address and in UTC, so a change of the local clock's zone
  // does not shift it.
  FCurrentURIDate = QDateTime::currentDateTimeUtc();
}

QDateTime THTTPIEPanel::CurrentURIDate() {
  const TCSGuard Guard(BrowserInfoCS.get());
  return Guard ? FCurrentURIDate : QDateTime();
}

QString THTTPIEPanel::FavIconURI() {
  const TCSGuard Guard(BrowserInfoCS.get());
  return Guard ? FFavIconURI : QString();
}

void THTTPIEPanel::SetFavIconURI(const QString& aValue) {
  const TCSGuard Guard(BrowserInfoCS.get());
  if (Guard) FFavIconURI = aValue;
}

quint32 THTTPIEPanel::DocID() {
  const TCSGuard Guard(BrowserInfoCS.get());
  return Guard ? FDocID : 0;
}

QString THTTPIEPanel::PendingURI() {
  const TCSGuard Guard(StatusCS.get());
  return Guard ? FPendingURI : QString();
}

void THTTPIEPanel::SetPendingURI(const QString& aValue) {
  const TCSGuard Guard(StatusCS.get());
  if (!Guard) return;
  FPendingURI = aValue;
  // An action belongs to its address, so clearing the address clears the action too. A new address
  // leaves the action as it is.
  if (aValue.isEmpty()) FPendingAction = 0;
}

int THTTPIEPanel::PendingAction() {
  const TCSGuard Guard(StatusCS.get());
  return Guard ? FPendingAction : 0;
}

int THTTPIEPanel::ActiveFileDownloads() {
  const TCSGuard Guard(BrowserInfoCS.get());
  return Guard ? FActiveFileDownloads : 0;
}

void THTTPIEPanel::SetActiveFileDownloads(int aValue) {
  const TCSGuard Guard(BrowserInfoCS.get());
  if (Guard) FActiveFileDownloads = aValue;
}

int THTTPIEPanel::FeedItemsCount() {
  const TCSGuard Guard(BrowserInfoCS.get());
  // The titles stand for the whole feed list, because SetFeedInfo replaces titles and addresses
  // together under this lock.
  return Guard ? static_cast<int>(FFeedTitles.size()) : 0;
}

QString THTTPIEPanel::StatusText() {
  // The status text and the lock icon are under PendingTaskCS, not under StatusCS, which guards
  // the pending address and action.
  const TCSGuard Guard(PendingTaskCS.get());
  return Guard ? FStatusText : QString();
}

void THTTPIEPanel::SetStatusText(const QString& aValue) {
  const TCSGuard Guard(PendingTaskCS.get());
  if (Guard) FStatusText = aValue;
}

int THTTPIEPanel::SecureLockIcon() {
  const TCSGuard Guard(PendingTaskCS.get());
  return Guard ? FSecureLockIcon : 0;
}

bool THTTPIEPanel::ShowLock() { return ButtonBar() != nullptr && ButtonBar()->ShowLock(); }

void THTTPIEPanel::SetShowLock(bool aValue) {
  if (ButtonBar() != nullptr) ButtonBar()->SetShowLock(aValue);
}

bool THTTPIEPanel::ShowFeed() { return ButtonBar() != nullptr && ButtonBar()->ShowFeed(); }

void THTTPIEPanel::SetShowFeed(bool aValue) {
  if (ButtonBar() != nullptr) ButtonBar()->SetShowFeed(aValue);
}

bool THTTPIEPanel::ShowDialogs() { return FWebBrowser != nullptr && FWebBrowser->ShowDialogs(); }

void THTTPIEPanel::SetShowDialogs(bool aValue) {
  // Without a control the value is dropped, not remembered, so it has to be set again once the
  // control exists. The other setters that forward to the control or the button bar behave alike.
  if (FWebBrowser != nullptr) FWebBrowser->SetShowDialogs(aValue);
}

QString THTTPIEPanel::DocumentURL() { return FWebBrowser != nullptr ? FWebBrowser->DocumentURL() : QString(); }

QString THTTPIEPanel::DocumentTitle() { return FWebBrowser != nullptr ? FWebBrowser->DocumentTitle() : QString(); }

// The address comes from CurrentURI, which takes the lock itself, so a page without a title is
// still named.
QString THTTPIEPanel::AvailableTitle() { return !FCurrentTitle.isEmpty() ? FCurrentTitle : CurrentURI(); }

// With no control there is no page that could object to closing.
bool THTTPIEPanel::CanUnload() { return FWebBrowser == nullptr || FWebBrowser->CanUnload(); }

// --- What the tab page asks --------------------------------------------------------------------------

QString THTTPIEPanel::GetTabCaption(int) {
  return IETabCaption(PendingURI(), FCurrentTitle, CurrentURI(), PrivateMode(), Tr(kSlotPrivateSuffix));
}

void THTTPIEPanel::ReloadSelectedDoc(bool) {
  if (FWebBrowser != nullptr) FWebBrowser->NormalRefresh();
}

// The base is called for its effects and its answer is discarded. A forced close short-circuits,
// so the page is not asked at all.
bool THTTPIEPanel::CloseQuery(bool aMustClose) {
  (void)TWebPanel::CloseQuery(aMustClose);
  return aMustClose || CanUnload();
}

// --- The base's operations ---------------------------------------------------------------------------

void THTTPIEPanel::UpdateTranslation() {
  TWebPanel::UpdateTranslation();
  if (FWebBrowser != nullptr) FWebBrowser->UpdateTranslation();
}

// The order matters. A visible warning takes the focus or nobody does, so the keyboard cannot
// reach the page behind it. Next comes a page with an address, then the button bar, and last a
// browser that has no document yet, so an empty tab starts in the bar when that can take the
// focus.
void THTTPIEPanel::SetFocusedComponent() {
  TButtonBar* Bar = ButtonBar();
  const bool BrowserFocusable = FWebBrowser != nullptr && Showing() && FWebBrowser->CanFocus();
  if (WarningVisible()) {
    if (WarningBackground() != nullptr && WarningBackground()->CanFocus()) WarningBackground()->SetFocus();
  } else if (BrowserFocusable && !FWebBrowser->DocumentURL().isEmpty()) {
    FWebBrowser->SetFocusedComponent();
  } else if (VisibleButtons() && Bar != nullptr && Bar->CanFocus()) {
    Bar->SetFocusedComponent();
  } else if (BrowserFocusable) {
    FWebBrowser->SetFocusedComponent();
  }
}

// A surrounding tab panel decides for itself when there is one. Otherwise the focus goes to the
// warning or the button bar, and not to the browser.
void THTTPIEPanel::SetNextCompFocused() {
  TButtonBar* Bar = ButtonBar();
  if (TTabContentsPanel* Holder = TabContentsParent()) {
    Holder->SetNextCompFocused();
  } else if (WarningVisible()) {
    if (WarningBackground() != nullptr && WarningBackground()->CanFocus()) WarningBackground()->SetFocus();
  } else if (VisibleButtons() && Bar != nullptr && Bar->CanFocus()) {
    Bar->SetFocusedComponent();
  }
}

void THTTPIEPanel::SetBrowserEnabled(bool aValue) {
  if (FWebBrowser != nullptr) FWebBrowser->SetEnabled(aValue);
}

bool THTTPIEPanel::GetBrowserEnabled() { return FWebBrowser != nullptr && FWebBrowser->Enabled(); }

void THTTPIEPanel::SetBrowserVisible(bool aValue) {
  if (FWebBrowser != nullptr) FWebBrowser->SetVisible_(aValue);
}

bool THTTPIEPanel::GetBrowserVisible() { return FWebBrowser != nullptr && FWebBrowser->Visible_(); }

// The base keeps the value; this override and the getter below put its access under the same lock
// as the other page addresses.
void THTTPIEPanel::SetInitialURI(const QString& aValue) {
  const TCSGuard Guard(BrowserInfoCS.get());
  TWebPanel::SetInitialURI(aValue);
}

QString THTTPIEPanel::GetInitialURI() {
  const TCSGuard Guard(BrowserInfoCS.get());
  return TWebPanel::GetInitialURI();
}

QString THTTPIEPanel::GetTextString() {
  return FWebBrowser != nullptr ? FWebBrowser->DocumentTextString() : QString();
}

QString THTTPIEPanel::GetRenderingEngine() { return Tr(kSlotRenderingEngine); }

QString THTTPIEPanel::GetProxyInfo() {
  TDMSettings* Settings = ManagerSettings(DownloadManager());
  // Missing settings read as a disabled proxy.
  return Tr(Settings != nullptr && Settings->IEWBUseProxy() ? kSlotProxyEnabled : kSlotProxyDisabled);
}

// Tags 1 to 10 are the control's own options and the rest belong to the base. The numbering has to
// match BarBoolOption, which writes what is read here.
void THTTPIEPanel::ButtonBarGetMIBooleanValue(TObject* Sender, int aTag, bool& aValue) {
  if (aTag < 1 || aTag > 10) {
    TWebPanel::ButtonBarGetMIBooleanValue(Sender, aTag, aValue);
    return;
  }
  // Set before the null test, so the caller gets a defined answer even without a control.
  aValue = false;
  if (FWebBrowser == nullptr) return;
  TWebBrowserEx2& B = *FWebBrowser;
  switch (aTag) {
    case 1: aValue = B.DownloadImages(); break;
    case 2: aValue = B.DownloadVideos(); break;
    case 3: aValue = B.DownloadBgSounds(); break;
    case 4: aValue = B.DownloadActiveX(); break;
    case 5: aValue = B.ExecuteActiveX(); break;
    case 6: aValue = B.ExecuteScripts(); break;
    case 7: aValue = B.ExecuteJava(); break;
    case 8: aValue = B.DownloadFrames(); break;
    case 9: aValue = B.Offline(); break;
    // Tag 10 is the opposite of Silent: the option is on when the control may show its messages.
    // BarBoolOption inverts it in the same way.
    default: aValue = !B.Silent(); break;
  }
}

// Expects a tag from 1 to 10. There is no range test as in the reading method, so a tag outside 1
// to 9 lands in the default case and changes Silent.
void THTTPIEPanel::BarBoolOption(int aTag, bool aValue) {
  if (FWebBrowser == nullptr) return;
  TWebBrowserEx2& B = *FWebBrowser;
  switch (aTag) {
    case 1: B.SetDownloadImages(aValue); break;
    case 2: B.SetDownloadVideos(aValue); break;
    case 3: B.SetDownloadBgSounds(aValue); break;
    case 4: B.SetDownloadActiveX(aValue); break;
    case 5: B.SetExecuteActiveX(aValue); break;
    case 6: B.SetExecuteScripts(aValue); break;
    case 7: B.SetExecuteJava(aValue); break;
    case 8: B.SetDownloadFrames(aValue); break;
    case 9: B.SetOffline(aValue); break;
    default: B.SetSilent(!aValue); break;
  }
}

// --- The worker's calls ------------------------------------------------------------------------------

bool THTTPIEPanel::SetFeedInfo(const QStringList& aTitles, const QStringList& aURIs, quint32 aDocID) {
  bool Stored = false;
  {
    const TCSGuard Guard(BrowserInfoCS.get());
    // The id is compared under the lock that guards FDocID. If the worker read document 7 and the
    // tab is already at 8, its lists are dropped and the current ones stay.
    if (Guard && aDocID == FDocID) {
      FFeedTitles = aTitles;
      FFeedURIs = aURIs;
      Stored = true;
    }
  }
  // The feed indicator follows the lists, stored or not.
  PendingTaskFeeds();
  return Stored;
}

bool THTTPIEPanel::SetFavIconInfo(const QString& aURI, quint32 aDocID) {
  {
    const TCSGuard Guard(BrowserInfoCS.get());
    // A late result for an earlier document ends here, before it can replace the current page's
    // icon or start a load.
    if (!Guard || aDocID != FDocID) return false;
    FFavIconURI = aURI;
  }
  // Queued outside the lock; the strip's redraw is posted, so the worker never
  // waits for a main thread that may be waiting for it while the tab closes.
  LoadFavIcon(aURI.isEmpty() ? WorkerDefaultFaviconURI() : aURI);
  return true;
}

// Like SetFavIconInfo, with the same check of the document id, but the address is not stored: it
// goes straight to the load.
bool THTTPIEPanel::SetBigFavIconInfo(const QString& aURI, quint32 aDocID) {
  {
    const TCSGuard Guard(BrowserInfoCS.get());
    if (!Guard || aDocID != FDocID) return false;
  }
  LoadBigFavIcon(aURI.isEmpty() ? WorkerDefaultFaviconURI() : aURI);
  return true;
}

// Without the calls object the answer is false, the same as for an address that is not there.
bool THTTPIEPanel::SpeedDialURIExists(const QString& aURI) { return FIECalls && FIECalls->SpeedDial_URIExists(aURI); }

// --- Messages ----------------------------------------------------------------------------------------

void THTTPIEPanel::WndProc(TMessage& aMessage) {
  try {
    switch (aMessage.Msg) {
      case THREAD_READY_MSG: ThreadReady(); return;
      case WEB_PENDING_ACTION: OpenPendingURI(); return;
      case WEB_PREPARE_DESTRUCTION: PrepareDestruction(); return;
      case RESOURCE_COMPLETED_PANEL_MSG: FavIconCompleted(static_cast<qint32>(aMessage.WParam)); return;
      // A failed resource load is taken without action, so the icon shown so far stays, and the
      // base does not see the message.
      case RESOURCE_ERROR_PANEL_MSG: return;
      case IE_TAB_PENDING_TASK: HandlePendingTasks(); return;
      case IE_WEB_BLOCKED_URI: ShowBlockedURI(static_cast<int>(aMessage.WParam)); return;
      case IETHREAD_CACHE_CLEARED_MSG: PrivDataDeleted(6, aMessage.WParam != 0); return;
      case DB_CACHE_CLEARED_MSG: PrivDataDeleted(1, aMessage.WParam != 0); return;
      case COOKIESDB_ALL_DELETED_MSG: PrivDataDeleted(0, aMessage.WParam != 0); return;
      case DB_HISTORY_DELETED_MSG: PrivDataDeleted(2, aMessage.WParam != 0); return;
      case WEBDB_DELETE_LOGIN_AUTOFILL_DONE_MSG: PrivDataDeleted(3, aMessage.WParam != 0); return;
      default: break;
    }
  } catch (const std::exception& E) {
    // An exception from a handler ends here with a log entry and does not travel on into the
    // message loop. The base's call stands outside the try block, so its exceptions are not
    // caught.
    qCWarning(trident::lcTrident) << "legacy tab message" << aMessage.Msg << "failed:" << E.what();
    return;
  }
  TWebPanel::WndProc(aMessage);
}

// --- The factory -------------------------------------------------------------------------------------

// The page gives the panel its private mode when it sets it up.
TTabContentsPanel* CreateHTTPIEPanel(TBrowserTabPage& aPage) { return TComponent::CreateOwned<THTTPIEPanel>(aPage); }

// Both page types share one creator, since private and ordinary tabs use the same class and differ
// in a mode set afterwards.
void RegisterHTTPIEPanelFactory() {
  RegisterTabPanelFactory(kPageTypeIEWeb, &CreateHTTPIEPanel);
  RegisterTabPanelFactory(kPageTypeIEWebPrivate, &CreateHTTPIEPanel);
}

namespace {
// The program links this library whole, so the legacy tabs have their panel
// from the first window on.
[[maybe_unused]] const bool kFactoryRegistered = (RegisterHTTPIEPanelFactory(), true);
}  // namespace
