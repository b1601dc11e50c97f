// Opening, navigating and the start task of the legacy tab's panel.
#include <functional>

#include "platform/vcl/DragDrop.h"
#include "platform/win/Messages.h"
#include "service/manager/uManagerSettings.h"
#include "web/common/uButtonBar.h"
#include "web/trident/uHTTPIEPanel.h"
#include "web/trident/uWebBrowserDispatchLink.h"

namespace {
// Takes an address from request to loaded page. Opening a tab stores the address under StatusCS
// and either sends WEB_PENDING_ACTION at once or leaves a marker for the worker's ready step or
// for the moment a delayed tab is shown. Navigation then clears what the panel holds of the old
// page and hands the address to the control. Back, forward and home share that reset but learn
// their address only afterwards. Closing a tab loads a blank page first and asks for destruction
// when it completes.
const QString kBlank = QStringLiteral("about:blank");
}  // namespace

bool THTTPIEPanel::OpenURI(const QString& aURI, bool) {
  if (SpeedDialVisible()) {
    HideSpeedDial();
    ShowWebBrowser();
  }
  SetInitialURI(QString());
  // Status, delay flag, address and marker are handled under one lock, so the ready step, which
  // takes the same lock, sees the address and its marker together.
  const TCSGuard Guard(StatusCS.get());
  if (!Guard) return false;
  ForgetFavIcons();
  FPendingURI = aURI;
  // The worker has not reported ready, or the tab waits to be shown: the address waits.
  if (Status() == kPanelStatusInitialising || Delayed()) {
    // The value 2 is what RunPendingAction looks for. True here means the address was accepted,
    // not that anything loads yet.
    FPendingAction = 2;
    return true;
  }
  return SendCompMessage(WEB_PENDING_ACTION, 0, 0);
}

bool THTTPIEPanel::OpenURI(int, const QString& aURI, const QString&, bool, bool aDelayed) {
  // Must come before the call below, which reads Delayed() to choose between sending the message
  // and waiting.
  SetDelayed(aDelayed);
  return OpenURI(aURI, false);
}

bool THTTPIEPanel::OpenURI(com::TComPtr<webbrowser::IDispatch>& ppDisp) {
  if (SpeedDialVisible()) {
    HideSpeedDial();
    ShowWebBrowser();
  }
  if (FWebBrowser == nullptr) return false;
  // True says only that a control exists; the pointer may still be null, which is why OpenDispatch
  // tests it as well.
  ppDisp = FWebBrowser->Application();
  return true;
}

bool THTTPIEPanel::OpenDispatch(std::shared_ptr<IWebBrowserDispatchLink>& ppDisp) {
  com::TComPtr<webbrowser::IDispatch> Dispatch;
  if (!OpenURI(Dispatch) || !Dispatch) return false;
  ppDisp = std::make_shared<TWebBrowserDispatchLink>(std::move(Dispatch));
  return true;
}

bool THTTPIEPanel::RunPendingAction() {
  const TCSGuard Guard(StatusCS.get());
  // A delayed tab leaves here with the marker still at 2, so its address is neither sent nor
  // forgotten; OpenDelayedURI picks it up later.
  if (!Guard || WaitingDestruction() || Delayed()) return false;
  if (FPendingAction == 2) (void)SendCompMessage(WEB_PENDING_ACTION, 0, 0);
  FPendingAction = 0;
  return true;
}

void THTTPIEPanel::OpenDelayedURI() {
  const TCSGuard Guard(StatusCS.get());
  if (!Guard || !Delayed()) return;
  SetDelayed(false);
  // A tab still starting opens its address once the worker is ready. Any later
  // status opens it now: a control without a document counts as working, and the
  // ready step that ran while the tab was hidden will not come again.
  if (Status() != kPanelStatusInitialising) {
    (void)SendCompMessage(WEB_PENDING_ACTION, 0, 0);
    // The address has just been sent, so the marker goes, or a later RunPendingAction would send
    // it a second time.
    FPendingAction = 0;
  }
}

void THTTPIEPanel::OpenPendingURI() {
  CheckVisibleWebBookmarks();
  (void)NavigateTo(PendingURI());
}

void THTTPIEPanel::ThreadReady() {
  ResetStatus(true);
  if (ButtonBar() != nullptr) ButtonBar()->SetEnabledComp(true);
  switch (DefaultTask()) {
    case 1: (void)RunPendingAction(); break;
    case 2: CheckParameters(); break;
    case 0: {
      TDMSettings* Settings = ManagerSettings(DownloadManager());
      // 1 shows the speed dial, 0 goes home and any other value opens a blank page. Without a
      // settings object the value is 0, so the tab goes home.
      const int NewTab = Settings != nullptr ? Settings->NewBrowserTab() : 0;
      if (NewTab == 1) {
        ShowSpeedDial();
        HideWebBrowser();
        break;
      }
      CheckVisibleWebBookmarks();
      if (NewTab == 0)
        ButtonBarHome(this);
      else
        (void)NavigateTo(kBlank);
      break;
    }
    default: break;
  }
}

bool THTTPIEPanel::NavigateTo(const QString& aURI) {
  if (SpeedDialVisible()) {
    HideSpeedDial();
    ShowWebBrowser();
  }
  // An empty address is refused only after the speed dial has been hidden, so a failed call still
  // leaves the browser showing.
  if (WaitingDestruction() || aURI.isEmpty()) return false;
  UnregisterFromResources();
  FStopping = false;
  // The busy status follows with the pending-task handler.
  return BeginDocument(aURI, true, true) && LoadURI(aURI);
}

// Resets what the panel keeps about a document before another one loads. The locks in this body
// are taken one after another, each released before the next, so none of them nests here. It
// returns true on every path.
bool THTTPIEPanel::BeginDocument(const QString& aURI, bool aSetInitialURI, bool aRefreshTabs) {
  {
    const TCSGuard Guard(BrowserInfoCS.get());
    ++FDocID;
  }
  FCurrentTitle.clear();
  {
    const TCSGuard Guard(PendingTaskCS.get());
    FStatusText.clear();
    FSecureLockIcon = 0;
  }
  // Lets the title task read the new page's title and write its history row; StopLoading clears it
  // again.
  FFirstCompleted = true;
  SetFavIconURI(QString());
  SetCurrentURI(aURI);
  {
    const TCSGuard Guard(StatusCS.get());
    ForgetFavIcons();
  }
  if (aSetInitialURI) SetInitialURI(aURI);
  {
    const TCSGuard Guard(BrowserInfoCS.get());
    FFeedTitles.clear();
    FFeedURIs.clear();
  }
  if (TButtonBar* Bar = ButtonBar()) {
    Bar->SetShowLock(false);
    Bar->SetShowFeed(false);
    // The bookmark check runs only when the address bar reports a change.
    if (UpdateAddressBarURI(aURI)) CheckBookmarkedURI(aURI);
  }
  if (aRefreshTabs) RefreshTabs();
  return true;
}

bool THTTPIEPanel::LoadURI(const QString& aURI) {
  TDMSettings* Settings = ManagerSettings(DownloadManager());
  if (FWebBrowser == nullptr || Settings == nullptr) return false;
  // The header goes along only with the do-not-track setting on; otherwise the control gets an
  // empty string.
  const QString Headers = Settings->IEWBDoNotTrack() ? FWebBrowser->DoNotTrackHeader() : QString();
  return FWebBrowser->NavigateToURI(aURI, Headers, false);
}

void THTTPIEPanel::StopLoading() {
  if (FWebBrowser != nullptr) {
    // Set only while the three stop calls run, so whatever the control triggers during them can
    // tell a stop from a normal end.
    FStopping = true;
    FWebBrowser->Stop();
    (void)FWebBrowser->StopDownload();
    (void)FWebBrowser->StopProcessing();
  }
  FFirstCompleted = false;
  FStopping = false;
}

void THTTPIEPanel::BarNavigate(void (TWebBrowserEx2::*aMove)()) {
  if (FWebBrowser == nullptr || ButtonBar() == nullptr) return;
  UnregisterFromResources();
  FStopping = false;
  // The target is not known before the control moves, so the reset runs with an empty address, and
  // the real one is read from the control afterwards.
  if (!BeginDocument(QString(), true, true)) return;
  // std::invoke, not ->*: GCC 12's vptr check misreads the panel in a member-pointer call on its member.
  std::invoke(aMove, FWebBrowser);
  SetCurrentURI(FWebBrowser->DocumentURL());
  const QString Address = CurrentURI();
  if (UpdateAddressBarURI(Address)) CheckBookmarkedURI(Address);
}

void THTTPIEPanel::ButtonBarBack(TObject* Sender) {
  TWebPanel::ButtonBarBack(Sender);
  BarNavigate(&TWebBrowserEx2::GoBack);
}

void THTTPIEPanel::ButtonBarForward(TObject* Sender) {
  TWebPanel::ButtonBarForward(Sender);
  BarNavigate(&TWebBrowserEx2::GoForward);
}

void THTTPIEPanel::ButtonBarHome(TObject* Sender) {
  TWebPanel::ButtonBarHome(Sender);
  BarNavigate(&TWebBrowserEx2::GoHome);
}

void THTTPIEPanel::ButtonBarReload(TObject* Sender) {
  TWebPanel::ButtonBarReload(Sender);
  if (FWebBrowser != nullptr) FWebBrowser->NormalRefresh();
}

void THTTPIEPanel::ButtonBarStop(TObject* Sender) {
  TWebPanel::ButtonBarStop(Sender);
  StopLoading();
  // UpdateStatus counts a waiting address as busy, so leaving it here would keep the tab loading
  // after a stop.
  SetPendingURI(QString());
  SetStatusText(QString());
}

void THTTPIEPanel::BrowserRefresh(bool aIgnoreCache) {
  if (!aIgnoreCache) {
    TWebPanel::BrowserRefresh(aIgnoreCache);
    return;
  }
  HideAllPanels();
  if (FWebBrowser != nullptr) FWebBrowser->Refresh();
}

bool THTTPIEPanel::RemovePageID(int) {
  SetEnabled(false);
  SetVisible(false);
  // Only sends the request. The page is taken down later, so the panel must stay valid after this
  // returns.
  const bool Posted = SendCompMessage(WEB_PREPARE_DESTRUCTION, 0, 0);
  // A drag of the explorer or the bar ends here: its source is going.
  if (Posted) EndDrag(false);
  return Posted;
}

void THTTPIEPanel::PrepareDestruction() {
  if (SpeedDialVisible()) {
    HideSpeedDial();
    ShowWebBrowser();
  }
  // Dialogs are switched off before the stop and the blank page, so that neither step runs with
  // them still enabled.
  SetShowDialogs(false);
  StopLoading();
  UnregisterFromResources();
  // The page goes once the blank document completes, at once when it cannot load.
  if (!BeginDocument(QString(), true, false) || !LoadURI(kBlank)) (void)RequestDelayedDestruction();
}

void THTTPIEPanel::DocumentCompleted() {
  // Ordinary page loads pass through without effect; only a tab already waiting to go acts on the
  // completion.
  if (WaitingDestruction()) (void)RequestDelayedDestruction();
}
