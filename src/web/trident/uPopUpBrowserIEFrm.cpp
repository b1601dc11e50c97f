// The legacy popup window: its browser, the base's operations filled with calls on
// it, the page's resizes, the navigation steps and the download count.
#include "web/trident/uPopUpBrowserIEFrm.h"

#include <QWidget>
#include <utility>

#include "foundation/uCriticalSectionWrapper.h"
#include "service/manager/uDownloadListCalls.h"
#include "service/manager/uManagerSettings.h"
#include "service/settings/uDMSettings.h"
#include "ui/controls/uPanelEx.h"
#include "ui/pages/uPageTypes.h"
#include "web/common/uPopupFormMakers.h"
#include "web/trident/uWebBrowserDispatchLink.h"
#include "web/trident/uWebBrowserEx2.h"

namespace {
const QString kUAStyle = QStringLiteral("body{color:black; background-color:white}");
// A download count at this value starts again from 0.
constexpr int kDownloadCountWrap = 2147483646;

TCustomForm* MakeLegacyPopup(TComponent& aOwner) { return TComponent::CreateOwned<TPopUpBrowserIEFrm>(aOwner); }
// The comma expression registers the maker while static objects are initialized; the constant
// exists only to make that call happen.
[[maybe_unused]] const bool kMakerRegistered = (RegisterPopupFormMaker(TPopupEngine::Legacy, &MakeLegacyPopup), true);

// A control that is null or has no widget yet is passed over.
void Raise(TWinControl* aControl) {
  if (aControl != nullptr && aControl->Widget() != nullptr) aControl->Widget()->raise();
}
}  // namespace

TPopUpBrowserIEFrm::TPopUpBrowserIEFrm(TComponent* AOwner) : TPopUpBrowserFrm(AOwner) {}

TPopUpBrowserIEFrm::~TPopUpBrowserIEFrm() {
  // The browser's shutdown needs this window's overrides, which end with this destructor.
  BeforeDestruction();
  DestroyObjects();
}

// --- Contents

void TPopUpBrowserIEFrm::CreateObjects() {
  TPopUpBrowserFrm::CreateObjects();
  FWebBrowser = TComponent::CreateOwned<TWebBrowserEx2>(*this);
  FWebBrowser->SetParent(this);
  FWebBrowser->SetName(QStringLiteral("WebBrowser") + QString::number(WebBrowserID()));
  FWebBrowser->SetAnchors(akLeft | akTop | akRight | akBottom);
  FWebBrowser->SetTabStop(true);
  FWebBrowser->SetTabOrder(0);
  FWebBrowser->SetSilent(false);
  FWebBrowser->SetDoubleBuffered(false);
  FWebBrowser->SetRegisterAsBrowser(true);
  FWebBrowser->SetIsChildForm(true);
  FWebBrowser->SetPrivateMode(PrivateMode());
  FWebBrowser->SetUAStyle(kUAStyle);
  // As the tab: a private window's own navigations go as private ones.
  FWebBrowser->SetAllowPrivateMode(PrivateMode());
  // What the page downloads goes to the program's own download list, never opened by itself.
  FWebBrowser->SetDownloadList(DownloadListCalls(DownloadManager()));
  // AssignBrowserEvents uses FWebBrowser without a null check, so the browser has to exist by now.
  AssignBrowserEvents();
  AssignMenuEvents();
  // Before this line, and again once DestroyObjects has emptied the pointer, the download count
  // reads as 0 and writes to it do nothing.
  BrowserInfoCS = std::make_unique<TCriticalSectionWrapper>();
}

void TPopUpBrowserIEFrm::DestroyObjects() {
  // Cleared first: a count asked for during the teardown answers 0.
  if (std::unique_ptr<TCriticalSectionWrapper> Lock = std::move(BrowserInfoCS)) Lock->MarkDestroyed();
  // The lock moved out above is already freed here, because it lived only as long as the if
  // statement.
  TPopUpBrowserFrm::DestroyObjects();
}

void TPopUpBrowserIEFrm::AfterCreation() {
  TPopUpBrowserFrm::AfterCreation();
  // Set ahead of the null check, so a window without a browser counts as initialized too.
  FInitializedPopup = true;
  if (FWebBrowser == nullptr) return;
  // The feature switches are written through the control, which its window makes.
  (void)FWebBrowser->Handle();
  FWebBrowser->SetDefaultFeatures();
  ResizeControls();
}

void TPopUpBrowserIEFrm::DisableWebBrowser() {
  TPopUpBrowserFrm::DisableWebBrowser();
  if (FWebBrowser != nullptr) {
    FWebBrowser->RemoveBrowserEvents();
    FWebBrowser->BrowserShutdown();
  }
  // FStopping is left true here, where StopNavigation resets it: UpdateStatus then returns at once
  // and NewWindow refuses what the page opens.
  FStopping = true;
  SetPendingURI(QString());
  if (FWebBrowser != nullptr) {
    FWebBrowser->Stop();
    (void)FWebBrowser->StopDownload();
    (void)FWebBrowser->StopProcessing();
    (void)FWebBrowser->CloseCommand();
  }
  FFirstCompleted = false;
}

void TPopUpBrowserIEFrm::SetPrivateMode(bool aValue) {
  TPopUpBrowserFrm::SetPrivateMode(aValue);
  // Without a browser only the base hears of the change; CreateObjects hands PrivateMode() to the
  // browser when it makes one.
  if (FWebBrowser == nullptr) return;
  FWebBrowser->SetPrivateMode(aValue);
  FWebBrowser->SetAllowPrivateMode(aValue);
}

void TPopUpBrowserIEFrm::UpdateTranslation() {
  TPopUpBrowserFrm::UpdateTranslation();
  if (FWebBrowser != nullptr) FWebBrowser->UpdateTranslation();
}

std::shared_ptr<IWebBrowserDispatchLink> TPopUpBrowserIEFrm::ApplicationDispatch() {
  if (FWebBrowser == nullptr) return nullptr;
  com::TComPtr<webbrowser::IDispatch> Dispatch = FWebBrowser->Application();
  // Null comes back both without a browser and when the control gives no dispatch, so a link that
  // is not null holds an interface.
  if (!Dispatch) return nullptr;
  return std::make_shared<TWebBrowserDispatchLink>(std::move(Dispatch));
}

// --- Layout

void TPopUpBrowserIEFrm::ResizeControls() {
  TPanelEx* Address = URIPnl();
  if (FWebBrowser == nullptr || Address == nullptr) return;
  Raise(Address);
  // The browser takes what the address strip leaves: with a client area 600 high and a strip of
  // 30, it starts at 30 and is 570 high.
  const int Top = Address->Height();
  FWebBrowser->SetBounds(0, Top, ClientWidth(), ClientHeight() - Top);
}

void TPopUpBrowserIEFrm::Resize() {
  TPopUpBrowserFrm::Resize();
  ResizeControls();
}

void TPopUpBrowserIEFrm::SetResizable(bool aValue) {
  TPopUpBrowserFrm::SetResizable(aValue);
  // A fixed window also loses its maximize button, and SwitchToFullScreen refuses it through
  // Resizable().
  if (aValue) {
    SetBorderStyle(bsSizeable);
    SetBorderIcons(biSystemMenu | biMinimize | biMaximize);
  } else {
    SetBorderStyle(bsSingle);
    SetBorderIcons(biSystemMenu | biMinimize);
  }
}

void TPopUpBrowserIEFrm::SwitchToFullScreen(int aAction) {
  // A page that fixed its window's size keeps it.
  if (Resizable()) TPopUpBrowserFrm::SwitchToFullScreen(aAction);
}

void TPopUpBrowserIEFrm::WndProc(TMessage& aMessage) {
  // The three messages named here end in this window; the base sees the others.
  switch (aMessage.Msg) {
    case TAB_PENDING_TASK: HandlePendingTasks(); return;
    case WEB_BLOCKED_URI: ShowBlockedURI(static_cast<quint32>(aMessage.WParam)); return;
    case WEB_RESIZE_CONTROLS: ResizeControls(); return;
    default: TPopUpBrowserFrm::WndProc(aMessage); return;
  }
}

// --- Queries

QString TPopUpBrowserIEFrm::GetDocumentURL() { return FWebBrowser != nullptr ? FWebBrowser->DocumentURL() : QString(); }

QString TPopUpBrowserIEFrm::GetDocumentTitle() {
  return FWebBrowser != nullptr ? FWebBrowser->DocumentTitle() : QString();
}

bool TPopUpBrowserIEFrm::GetBrowserVisible() { return FWebBrowser != nullptr && FWebBrowser->Visible_(); }

bool TPopUpBrowserIEFrm::GetBrowserEnabled() { return FWebBrowser != nullptr && FWebBrowser->Enabled(); }

bool TPopUpBrowserIEFrm::GetCanUnload() { return FWebBrowser != nullptr && FWebBrowser->CanUnload(); }

int TPopUpBrowserIEFrm::GetParentPageType() { return PrivateMode() ? kPageTypeIEWebPrivate : kPageTypeIEWeb; }

void TPopUpBrowserIEFrm::SetBrowserVisible(bool aValue) {
  // This sets Visible_, while HideWebBrowser and ShowWebBrowser set Visible and also move the
  // widget down or up in the stacking order.
  if (FWebBrowser != nullptr) FWebBrowser->SetVisible_(aValue);
}

void TPopUpBrowserIEFrm::SetBrowserEnabled(bool aValue) {
  if (FWebBrowser != nullptr) FWebBrowser->SetEnabled(aValue);
}

bool TPopUpBrowserIEFrm::SaveToStream(QIODevice& aStream) {
  return FWebBrowser != nullptr && FWebBrowser->SaveToStream(aStream);
}

void TPopUpBrowserIEFrm::HideWebBrowser() {
  if (FWebBrowser == nullptr) return;
  FWebBrowser->SetVisible(false);
  if (FWebBrowser->Widget() != nullptr) FWebBrowser->Widget()->lower();
}

void TPopUpBrowserIEFrm::ShowWebBrowser() {
  if (FWebBrowser == nullptr) return;
  FWebBrowser->SetVisible(true);
  Raise(FWebBrowser);
}

// --- Navigation

bool TPopUpBrowserIEFrm::LoadNewURI(const QString& aURI) {
  if (aURI.isEmpty()) return false;
  // The stop has to come before BeforeNavigation: it clears FFirstCompleted, which
  // BeforeNavigation sets again for the new page. In the other order HandlePendingTasks would pass
  // over the new page's title.
  StopNavigation();
  // BeforeNavigation stores the address as the current one before the load starts. BeforeNavigate
  // compares against it to recognize the window's own load, which is how a file address given here
  // gets through while one chosen by a page does not.
  if (!BeforeNavigation(aURI, true) || !BrowserLoadURL(aURI)) return false;
  PendingTaskStatus();
  return true;
}

bool TPopUpBrowserIEFrm::BrowserLoadURL(const QString& aURL) {
  if (FWebBrowser == nullptr) return false;
  TDMSettings* Settings = ManagerSettings(DownloadManager());
  // Missing settings count as the option being off, and the header argument is then an empty
  // string.
  const bool DoNotTrack = Settings != nullptr && Settings->IEWBDoNotTrack();
  return FWebBrowser->NavigateToURI(aURL, DoNotTrack ? FWebBrowser->DoNotTrackHeader() : QString(), false);
}

void TPopUpBrowserIEFrm::StopNavigation() {
  if (FWebBrowser != nullptr) {
    // FStopping is up only around the stop calls. Events that the control raises from inside them
    // find it set, so a new window is refused, a message box is not shown and a completed document
    // does not change the address.
    FStopping = true;
    FWebBrowser->Stop();
    (void)FWebBrowser->StopDownload();
    (void)FWebBrowser->StopProcessing();
  }
  FFirstCompleted = false;
  FStopping = false;
}

void TPopUpBrowserIEFrm::StopLoad() {
  // Lighter than StopNavigation: FStopping and FFirstCompleted keep their values, so a title that
  // arrives afterwards is still taken if the page had not completed.
  if (FWebBrowser != nullptr) FWebBrowser->Stop();
}

bool TPopUpBrowserIEFrm::BeforeNavigation(const QString& aURI, bool) {
  // Each state setter takes the browser-info mutex itself.
  FStatusText.clear();
  SetCurrentTitle(QString());
  // Opens the span in which HandlePendingTasks accepts a title; DocumentComplete or a stop closes
  // it.
  FFirstCompleted = true;
  SetCurrentURI(aURI);
  SetShowLock(false);
  (void)UpdateURILabel(aURI);
  UpdateCaption();
  return true;
}

void TPopUpBrowserIEFrm::UpdateStatus() {
  // During a stop the last status stands. Otherwise an occupied browser gives status 2, and an
  // idle one leaves the choice to the base, which goes by the pending address.
  if (FStopping) return;
  if (FWebBrowser != nullptr && FWebBrowser->Occupied())
    SetStatus(2);
  else
    UpdateStatusFromPendingURI();
}

void TPopUpBrowserIEFrm::BrowserPrint() {
  if (FWebBrowser != nullptr) (void)FWebBrowser->Print();
}

void TPopUpBrowserIEFrm::BrowserSearch() {
  if (FWebBrowser != nullptr) (void)FWebBrowser->Search();
}

void TPopUpBrowserIEFrm::BrowserSearchNext() { BrowserSearch(); }

void TPopUpBrowserIEFrm::BrowserBack() {
  // The target is not known yet, so the page state is reset with an empty address and filled from
  // the document after GoBack. If the document still has its old address at that moment,
  // DocumentComplete puts in the final one. BrowserForward and BrowserHome work the same way.
  if (FWebBrowser == nullptr || !BeforeNavigation(QString(), true)) return;
  FWebBrowser->GoBack();
  SetCurrentURI(DocumentURL());
  PendingTaskStatus();
}

void TPopUpBrowserIEFrm::BrowserForward() {
  if (FWebBrowser == nullptr || !BeforeNavigation(QString(), true)) return;
  FWebBrowser->GoForward();
  SetCurrentURI(DocumentURL());
  PendingTaskStatus();
}

void TPopUpBrowserIEFrm::BrowserHome() {
  if (FWebBrowser == nullptr || !BeforeNavigation(QString(), true)) return;
  FWebBrowser->GoHome();
  SetCurrentURI(DocumentURL());
  PendingTaskStatus();
}

void TPopUpBrowserIEFrm::BrowserRefresh(bool aIgnoreCache) {
  // There is no BeforeNavigation here, so the address, title and lock shown stay in place during
  // the refresh.
  if (FWebBrowser == nullptr) return;
  if (aIgnoreCache)
    FWebBrowser->Refresh();
  else
    FWebBrowser->NormalRefresh();
  PendingTaskStatus();
}

void TPopUpBrowserIEFrm::BrowserStop() {
  StopNavigation();
  // Dropped before the status work is requested, so that UpdateStatus does not find the address of
  // the stopped load still pending.
  SetPendingURI(QString());
  PendingTaskStatus();
}

// --- Downloads

int TPopUpBrowserIEFrm::ActiveFileDownloads() {
  const TCSGuard Guard(BrowserInfoCS.get());
  return Guard ? FActiveFileDownloads : 0;
}

void TPopUpBrowserIEFrm::SetActiveFileDownloads(int aValue) {
  const TCSGuard Guard(BrowserInfoCS.get());
  if (Guard) FActiveFileDownloads = aValue;
}

void TPopUpBrowserIEFrm::FileDownloadStarted() {
  {
    // The inner block releases the lock before PendingTaskStatus enters the base, which has
    // mutexes of its own; BrowserInfoCS is never held together with them.
    const TCSGuard Guard(BrowserInfoCS.get());
    // The count cannot overflow: 2147483645 goes to 2147483646, and the next start sets it to 0.
    if (Guard) FActiveFileDownloads = FActiveFileDownloads >= kDownloadCountWrap ? 0 : FActiveFileDownloads + 1;
  }
  PendingTaskStatus();
}

void TPopUpBrowserIEFrm::FileDownloadEnded() {
  {
    const TCSGuard Guard(BrowserInfoCS.get());
    // An end without a counted start leaves the count at 0 instead of taking it to -1.
    if (Guard && FActiveFileDownloads > 0) --FActiveFileDownloads;
  }
  PendingTaskStatus();
}
