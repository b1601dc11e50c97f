// The WebView2 tab's page state: what the browser's events and the worker thread
// write under the panel's mutexes and what the main thread reads back, the values
// made from it (caption, origin, favicon addresses), the status with its cursor,
// the tab icon, and the setters the worker thread calls.
#include "foundation/uDateTime.h"
#include "foundation/uDisplayMetrics.h"
#include "foundation/uURI.h"
#include "html/document/uImageResourceElement.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Forms.h"
#include "platform/win/LastError.h"
#include "platform/win/Messages.h"
#include "service/manager/uManagerSettings.h"
#include "ui/tabs/uTabPage.h"
#include "web/common/uBrowserTabTexts.h"
#include "web/common/uButtonBar.h"
#include "web/webview2/uHTTPWV2Panel.h"
#include "web/webview2/uHTTPWV2PanelLog.h"
#include "web/webview2/uHTTPWV2Thread.h"
#include "webview2/uWVBrowser.h"

namespace {

// Nearly every reader and setter here takes FBrowserInfoMutex through a short-lived TWV2PanelLock,
// copies or stores one value and lets go, so address parsing, painting and notifications mostly
// run on copies. When the lock cannot be had, readers return a neutral value and setters change
// nothing. Worker results carry a document number that is compared with FDocID under that lock,
// which drops answers for a page already left. Stored results are then announced through the
// PendingTask calls. The task mask has a mutex of its own, and the main thread is woken by a
// posted window message.
constexpr int kSlotRenderingEngine = 2023;
constexpr int kSlotProxyDisabled = 1398;
constexpr int kSlotProxyAutodetect = 1415;
constexpr int kSlotProxySystem = 1416;
constexpr int kSlotProxyManual = 1417;
constexpr quint8 kZoomStepWithoutBrowser = 6;

// The page's own "favicon.ico" beside aBase; "favicon.ico" alone without a base.
QString FavIconBeside(const QString& aBase) {
  TURI URI;
  if (!aBase.isEmpty()) URI.SetURI(aBase);
  return URI.PartialURI() + QStringLiteral("favicon.ico");
}

}  // namespace

// --- The panel's lock --------------------------------------------------------------------------------

TWV2PanelLock::TWV2PanelLock(const std::unique_ptr<TMutexWrapper>& aMutex) : FMutex(aMutex.get()) {
  // Without a mutex the lock counts as usable but not owned: the caller goes ahead unguarded and
  // the destructor releases nothing.
  if (FMutex == nullptr) {
    FUsable = true;
    return;
  }
  // FOwned and FUsable are set only after Acquire returns. If it throws, the lock tests false, and
  // callers must check that before touching the guarded fields.
  try {
    FMutex->Acquire();
    FOwned = true;
    FUsable = true;
  } catch (const win::EOSError& E) {
    qCWarning(lcWebWebView2) << "a tab mutex could not be had:" << E.what();
    // An abandoned mutex was handed over all the same; give it back.
    try {
      FMutex->Release();
    } catch (const win::EOSError&) {
      // Not owned: nothing to give back.
    }
  }
}

// Releases only what the constructor acquired. The exception is caught here because one leaving a
// destructor would end the program.
TWV2PanelLock::~TWV2PanelLock() {
  if (!FOwned) return;
  try {
    FMutex->Release();
  } catch (const win::EOSError& E) {
    qCWarning(lcWebWebView2) << "a tab mutex could not be released:" << E.what();
  }
}

// --- Caption ----------------------------------------------------------------------------------------

QString THTTPWV2Panel::GetTabCaption(int) {
  // Each argument takes and frees the lock by itself, so the address and title may come from
  // slightly different moments.
  return BrowserTabCaption(PendingURI(), CurrentTitle(), CurrentURI(), PrivateMode());
}

// --- Addresses, title, date and document --------------------------------------------------------------

QString THTTPWV2Panel::PendingURI() {
  TWV2PanelLock Lock(FBrowserInfoMutex);
  return Lock ? FPendingURI : QString();
}

// An empty address means nothing is pending any more, so the pending action is reset under the
// same lock. A non-empty one leaves the action as it was.
void THTTPWV2Panel::SetPendingURI(const QString& aValue) {
  TWV2PanelLock Lock(FBrowserInfoMutex);
  if (!Lock) return;
  FPendingURI = aValue;
  if (aValue.isEmpty()) FPendingAction = 0;
}

QString THTTPWV2Panel::CurrentURI() {
  TWV2PanelLock Lock(FBrowserInfoMutex);
  return Lock ? FCurrentURI : QString();
}

void THTTPWV2Panel::SetCurrentURI(const QString& aValue) {
  TWV2PanelLock Lock(FBrowserInfoMutex);
  // Setting the same address again keeps the old date, so FCurrentURIDate tells when the address
  // last changed, not when it was last reported.
  if (!Lock || aValue == FCurrentURI) return;
  FCurrentURI = aValue;
  FCurrentURIDate = NowUTC();
}

QString THTTPWV2Panel::CurrentTitle() {
  TWV2PanelLock Lock(FBrowserInfoMutex);
  return Lock ? FCurrentTitle : QString();
}

void THTTPWV2Panel::SetCurrentTitle(const QString& aValue) {
  TWV2PanelLock Lock(FBrowserInfoMutex);
  if (Lock) FCurrentTitle = aValue;
}

TDateTime THTTPWV2Panel::CurrentURIDate() {
  TWV2PanelLock Lock(FBrowserInfoMutex);
  return Lock ? FCurrentURIDate : 0;
}

QString THTTPWV2Panel::CurrentOrigin() {
  // Works on a copy, so the parsing happens after the mutex has been released.
  const QString Address = CurrentURI();
  if (Address.isEmpty()) return {};
  TURI URI;
  URI.SetURI(Address);
  return URI.Origin();
}

// Falls back to the address for a page without a title, so that bookmarks made from it still get a
// name.
QString THTTPWV2Panel::AvailableTitle() {
  const QString Title = CurrentTitle();
  return Title.isEmpty() ? CurrentURI() : Title;
}

quint32 THTTPWV2Panel::DocID() {
  TWV2PanelLock Lock(FBrowserInfoMutex);
  return Lock ? FDocID : 0;
}

void THTTPWV2Panel::SetDocID(quint32 aValue) {
  TWV2PanelLock Lock(FBrowserInfoMutex);
  // Stored numbers stay below kWV2LastDocID: that value and anything above it start again at 0.
  if (Lock) FDocID = aValue >= kWV2LastDocID ? 0 : aValue;
}

bool THTTPWV2Panel::Initializing() {
  TWV2PanelLock Lock(FBrowserInfoMutex);
  // A failed lock reads as still initializing, so callers do not take the tab for ready on a
  // guess.
  return Lock ? FInitializing : true;
}

int THTTPWV2Panel::UAImpersonator() {
  TWV2PanelLock Lock(FBrowserInfoMutex);
  return Lock ? FUAImpersonator : kWV2DefaultUAImpersonator;
}

QString THTTPWV2Panel::UAImpersonatorText() {
  TWV2PanelLock Lock(FBrowserInfoMutex);
  return Lock ? FUAImpersonatorText : QString();
}

int THTTPWV2Panel::Status() {
  TWV2PanelLock Lock(FBrowserInfoMutex);
  return Lock ? FStatus : kPanelStatusIdle;
}

void THTTPWV2Panel::SetStatus(int aValue) {
  TWV2PanelLock Lock(FBrowserInfoMutex);
  if (Lock) FStatus = aValue;
}

bool THTTPWV2Panel::Delayed() {
  TWV2PanelLock Lock(FBrowserInfoMutex);
  return Lock && FDelayed;
}

void THTTPWV2Panel::SetDelayed(bool aValue) {
  TWV2PanelLock Lock(FBrowserInfoMutex);
  if (Lock) FDelayed = aValue;
}

QString THTTPWV2Panel::GetInitialURI() {
  TWV2PanelLock Lock(FBrowserInfoMutex);
  // The base class keeps the value without this lock. Code that already holds FBrowserInfoMutex
  // calls the base getter directly, as SetFavIconInfo does.
  return Lock ? TWebPanel::GetInitialURI() : QString();
}

void THTTPWV2Panel::SetInitialURI(const QString& aValue) {
  TWV2PanelLock Lock(FBrowserInfoMutex);
  if (Lock) TWebPanel::SetInitialURI(aValue);
}

// --- What the browser tells ----------------------------------------------------------------------------

QString THTTPWV2Panel::DocumentURL() { return FWebBrowser ? FWebBrowser->Source() : QString(); }

// Asks the browser for its address rather than reading the stored FCurrentURI, so it belongs on
// the main thread.
QString THTTPWV2Panel::DocumentHost() {
  const QString Address = DocumentURL();
  if (Address.isEmpty()) return {};
  TURI URI;
  URI.SetURI(Address);
  return URI.Host();
}

// Only https counts as secure. A missing browser or an empty address gives false.
bool THTTPWV2Panel::SecureURIScheme() {
  const QString Address = DocumentURL();
  if (Address.isEmpty()) return false;
  TURI URI;
  URI.SetURI(Address);
  return URI.Scheme() == kSchemeHttps;
}

quint8 THTTPWV2Panel::ZoomStep() { return FWebBrowser ? FWebBrowser->ZoomStep() : kZoomStepWithoutBrowser; }

void THTTPWV2Panel::SetZoomStep(quint8 aValue) {
  if (FWebBrowser) FWebBrowser->SetZoomStep(aValue);
}

bool THTTPWV2Panel::InitializedBrowser() { return FWebBrowser && FWebBrowser->Initialized(); }

// A tab whose browser is absent or not yet initialized may go at once; otherwise FCanUnload
// decides.
bool THTTPWV2Panel::CanUnload() { return FCanUnload || !InitializedBrowser(); }

QString THTTPWV2Panel::GetRenderingEngine() { return Tr(kSlotRenderingEngine); }

QString THTTPWV2Panel::GetProxyInfo() {
  TDMSettings* Settings = ManagerSettings(DownloadManager());
  if (Settings == nullptr) return {};
  // Maps the stored proxy type to its text, for example 2 to slot 1416. A value outside 0 to 3
  // gives an empty text.
  switch (Settings->WV2WBProxyType()) {
    case 0: return Tr(kSlotProxyDisabled);
    case 1: return Tr(kSlotProxyAutodetect);
    case 2: return Tr(kSlotProxySystem);
    case 3: return Tr(kSlotProxyManual);
    default: return {};
  }
}

// --- Status and cursor ------------------------------------------------------------------------------

void THTTPWV2Panel::ResetStatus(bool aBusy) {
  // Read before the lock: the worker's status has its own lock, never nested in ours.
  const bool Idle = FThread && FWebBrowser && FThread->Status() == THREAD_STATUS_IDLE && !FWebBrowser->IsNavigating();
  {
    TWV2PanelLock Lock(FBrowserInfoMutex);
    if (Lock) {
      // Idle wins over aBusy. If the tab is not idle and aBusy is false, the status stays as it
      // was.
      if (Idle) FStatus = kPanelStatusIdle;
      else if (aBusy) FStatus = kPanelStatusBusy;
    }
  }
  // Runs after the lock's block has closed, since painting a tab reads the status and icon through
  // the same mutex.
  RefreshTabs();
  const TTabPage* Page = ParentPage();
  // The cursor is shared by the whole screen, so only the selected page may set it.
  if (Page != nullptr && Page->PageID() == SelectedPageID()) SetScreenCursor();
}

// Busy means that the browser is navigating or that an address is still pending. A tab with a
// pending address therefore shows as loading even before its browser starts.
void THTTPWV2Panel::UpdateStatus() {
  if (FWebBrowser && FWebBrowser->IsNavigating()) {
    SetStatus(kPanelStatusBusy);
  } else {
    // The pending address is tested and the status written under one lock, so SetPendingURI cannot
    // slip in between.
    TWV2PanelLock Lock(FBrowserInfoMutex);
    if (Lock) FStatus = FPendingURI.isEmpty() ? kPanelStatusIdle : kPanelStatusBusy;
  }
  if (TButtonBar* Bar = ButtonBar()) Bar->SetLoading(Status() == kPanelStatusBusy);
}

// The leading colons are needed: without them the name would find this method instead of the
// global function.
void THTTPWV2Panel::SetScreenCursor() { ::SetScreenCursor(Status() == kPanelStatusBusy ? crAppStart : crDefault); }

// --- Favicon and tab icon -----------------------------------------------------------------------------

QString THTTPWV2Panel::FavIconURI() {
  TWV2PanelLock Lock(FBrowserInfoMutex);
  return Lock ? FFavIconURI : QString();
}

QString THTTPWV2Panel::BigFavIconURI() {
  TWV2PanelLock Lock(FBrowserInfoMutex);
  return Lock ? FBigFavIconURI : QString();
}

// Takes the first non-empty base: the browser's address, the stored one, the bar's text, then the
// initial address. It reads the browser and the bar, so the worker's SetFavIconInfo builds its own
// fallback instead.
QString THTTPWV2Panel::DefaultFaviconURI() {
  TButtonBar* Bar = ButtonBar();
  if (Bar == nullptr) return {};
  QString Base = DocumentURL();
  if (Base.isEmpty()) Base = CurrentURI();
  if (Base.isEmpty()) Base = Bar->URI();
  if (Base.isEmpty()) Base = InitialURI();
  return FavIconBeside(Base);
}

bool THTTPWV2Panel::HasFavIcon() {
  TWV2PanelLock Lock(FBrowserInfoMutex);
  return Lock && FFavIcon && FFavIcon->HasContents && FFavIcon->Width() > 0 && FFavIcon->Height() > 0;
}

// Copies aImage into a new element. The former icon is replaced before the copy is tried, so a
// false result does not bring it back.
bool THTTPWV2Panel::SetFavIconImage(TImageResourceElement* aImage) {
  if (aImage == nullptr) return false;
  TWV2PanelLock Lock(FBrowserInfoMutex);
  if (!Lock) return false;
  FFavIcon = std::make_unique<TImageResourceElement>(static_cast<quint32>(aImage->ID()), aImage->UseGDIPlus());
  const bool Copied = FFavIcon->CopyResource(aImage);
  if (aImage->URI() != nullptr) FFavIcon->SetURI(aImage->URI());
  return Copied;
}

bool THTTPWV2Panel::DrawIcon(gfx::HDC DestDC, int aPageID, const TRect& aRect, const TRect& aClipRect) {
  if (Status() != kPanelStatusBusy) {
    // Repeats HasFavIcon's test instead of calling it, because the icon must not be replaced
    // between the test and the drawing.
    TWV2PanelLock Lock(FBrowserInfoMutex);
    if (Lock && FFavIcon && FFavIcon->HasContents && FFavIcon->Width() > 0 && FFavIcon->Height() > 0) {
      // The scale is relative to 96 pixels per inch: 144 gives 1.5, and an unknown resolution of 0
      // gives 1.0.
      const int Ppi = GetScreenPixelsPerInch();
      FFavIcon->DrawImage(DestDC, aRect, aClipRect, true, Ppi > 0 ? static_cast<float>(Ppi) / 96.0f : 1.0f);
      return true;
    }
  }
  // The wait animation at status 2, else the page's own tab picture.
  return TWebPanel::DrawIcon(DestDC, aPageID, aRect, aClipRect);
}

// --- Feeds ------------------------------------------------------------------------------------------

void THTTPWV2Panel::InitFeedLists() {
  // Must have run before SetFeedInfo can store anything, since that method drops feeds while the
  // lists do not exist. Both lists are emptied under one lock to keep them paired.
  TWV2PanelLock Lock(FBrowserInfoMutex);
  if (!Lock) return;
  if (FFeedTitles) FFeedTitles->clear();
  else FFeedTitles = std::make_unique<QStringList>();
  if (FFeedURIs) FFeedURIs->clear();
  else FFeedURIs = std::make_unique<QStringList>();
}

int THTTPWV2Panel::FeedItemsCount() {
  TWV2PanelLock Lock(FBrowserInfoMutex);
  return Lock && FFeedTitles ? static_cast<int>(FFeedTitles->size()) : 0;
}

void THTTPWV2Panel::GetFeedInfo(int aIndex, QString& aURI, QString& aTitle) {
  // Cleared first, so every early return leaves both results empty.
  aURI.clear();
  aTitle.clear();
  TWV2PanelLock Lock(FBrowserInfoMutex);
  // The index is checked against both lists because their lengths may differ: with three titles
  // and two addresses, index 2 returns nothing.
  if (!Lock || !FFeedTitles || !FFeedURIs || aIndex < 0 || aIndex >= FFeedTitles->size() ||
      aIndex >= FFeedURIs->size())
    return;
  aURI = FFeedURIs->at(aIndex);
  aTitle = FFeedTitles->at(aIndex);
}

// --- What the worker thread calls ---------------------------------------------------------------------

bool THTTPWV2Panel::SetFeedInfo(const QStringList& aTitles, const QStringList& aURIs, quint32 aDocID) {
  bool Stored = false;
  {
    TWV2PanelLock Lock(FBrowserInfoMutex);
    // Feeds read for document 7 are dropped once FDocID is 8. Comparing and storing under one lock
    // keeps a page change from falling between them.
    if (Lock && aDocID == FDocID && FFeedTitles && FFeedURIs) {
      *FFeedTitles = aTitles;
      *FFeedURIs = aURIs;
      Stored = true;
    }
  }
  // Also for dropped feeds: the handler shows the bar's icon by what the lists hold.
  PendingTaskFeeds();
  return Stored;
}

// Stores without comparing document numbers, so the caller must know that the feeds belong to the
// current page.
bool THTTPWV2Panel::SetFeedInfo(const QStringList& aTitles, const QStringList& aURIs) {
  bool Stored = false;
  {
    TWV2PanelLock Lock(FBrowserInfoMutex);
    if (Lock && FFeedTitles && FFeedURIs) {
      *FFeedTitles = aTitles;
      *FFeedURIs = aURIs;
      Stored = true;
    }
  }
  PendingTaskFeeds();
  return Stored;
}

// An outdated document number returns before the task is raised, unlike with feeds. An empty aURI
// still succeeds, with an address built from the current or the initial one.
bool THTTPWV2Panel::SetFavIconInfo(const QString& aURI, quint32 aDocID) {
  {
    TWV2PanelLock Lock(FBrowserInfoMutex);
    if (!Lock || aDocID != FDocID) return false;
    // On the worker's thread only the locked page state may be read: the browser's
    // address and the bar's edit belong to the main thread.
    FFavIconURI = !aURI.isEmpty()            ? aURI
                  : !FCurrentURI.isEmpty()   ? FavIconBeside(FCurrentURI)
                                             : FavIconBeside(TWebPanel::GetInitialURI());
  }
  PendingTaskFavIcon();
  return true;
}

bool THTTPWV2Panel::SetBigFavIconInfo(const QString& aURI, quint32 aDocID) {
  {
    TWV2PanelLock Lock(FBrowserInfoMutex);
    if (!Lock || aDocID != FDocID) return false;
    // A page without a big icon reuses the small one's address, so SetFavIconInfo has to come
    // first for the same document.
    FBigFavIconURI = aURI.isEmpty() ? FFavIconURI : aURI;
  }
  PendingTaskBigFavIcon();
  return true;
}

// --- The pending-task mask ----------------------------------------------------------------------------

void THTTPWV2Panel::RaisePendingTask(quint32 aBits) {
  bool First = false;
  {
    TWV2PanelLock Lock(FPendingTaskMutex);
    if (!Lock) return;
    // Only the change from an empty mask posts a message. Raising 4 on 0 posts; raising 1 next
    // makes the mask 5 and relies on the message already sent.
    First = FPendingTask == 0;
    FPendingTask |= aBits;
  }
  const win::HWND Own = FOwnHandle.load();
  // Posted rather than sent, so the calling thread does not wait for the window to handle it.
  if (First && Own != 0) (void)win::PostMessage(Own, WV2_TAB_PENDING_TASK, 0, 0);
}

// Reads the mask without clearing any bits; a failed lock looks like no pending work.
quint32 THTTPWV2Panel::PendingTaskMask() {
  TWV2PanelLock Lock(FPendingTaskMutex);
  return Lock ? FPendingTask : 0;
}
