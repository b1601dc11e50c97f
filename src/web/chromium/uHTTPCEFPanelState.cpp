// The Chromium tab's page state: what the runtime's events write from their
// threads under the panel's locks and what the main thread reads back, the
// values made from it (caption, favicon addresses), the reset at every new
// navigation and the tab icon.
#include <exception>
#include <utility>

#include "chromium/component/ui/uCEFChromium.h"
#include "chromium/component/ui/uCEFChromiumBrowserConfig.h"
#include "chromium/component/ui/uCEFLinkedWindowParent.h"
#include "chromium/component/uCEFCertSelectionInfo.h"
#include "foundation/uCriticalSectionWrapper.h"
#include "foundation/uDateTime.h"
#include "foundation/uDisplayMetrics.h"
#include "foundation/uMutexWrapper.h"
#include "foundation/uTextHelpers.h"
#include "foundation/uURI.h"
#include "foundation/uUserAgents.h"
#include "html/document/uImageResourceElement.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Buttons.h"
#include "platform/win/Messages.h"
#include "service/manager/uHTTPCEFPanelCalls.h"
#include "service/manager/uManagerSettings.h"
#include "ui/controls/uPanelEx.h"
#include "ui/controls/uStatusBarEx.h"
#include "web/chromium/uCEFConfigLog.h"
#include "web/chromium/uCEFPageHelpers.h"
#include "web/chromium/uHTTPCEFPanel.h"
#include "web/common/uBrowserTabTexts.h"
#include "web/common/uButtonBar.h"
#include "web/common/uButtonBarTables.h"

namespace {

constexpr int kSlotBlinkEngine = 1372;
constexpr int kSlotProxyDisabled = 1398;
constexpr int kSlotProxyAutodetect = 1415;
constexpr int kSlotProxySystem = 1416;
constexpr int kSlotProxyManual = 1417;
constexpr int kSlotProxyTor = 1772;

// The text a user-agent choice sends; empty where the configured one applies.
QString ImpersonatedUserAgent(int aValue) {
  switch (aValue) {
    case 0: return GetUserAgent(UA_KIND_OWN);
    case 2: return GetUserAgent(UA_KIND_CHROME);
    case 3: return GetUserAgent(UA_KIND_FIREFOX);
    case 4: return GetUserAgent(UA_KIND_SAFARI);
    case 5: return GetUserAgent(UA_KIND_EDGE);
    case 6: return GetUserAgent(UA_KIND_IE11);
    default: return {};
  }
}

}  // namespace

// --- Caption ----------------------------------------------------------------------------------------

QString THTTPCEFPanel::GetTabCaption(int) {
  return BrowserTabCaption(PendingURI(), CurrentTitle(), CurrentURI(), PrivateMode());
}

bool THTTPCEFPanel::IsAboutBlank(const QString& aText) { return IsAboutBlankURI(aText); }

QString THTTPCEFPanel::InternalPageHost() { return CEFInternalPageHost(); }

bool THTTPCEFPanel::IsInternalPageURI(const QString& aText) { return IsCEFInternalPageURI(aText); }

bool THTTPCEFPanel::IsWebURI(const QString& aText) {
  TURI URI;
  URI.SetURI(aText);
  return URI.Scheme() == kSchemeHttp || URI.Scheme() == kSchemeHttps;
}

// --- Addresses, title and dates ---------------------------------------------------------------------

QString THTTPCEFPanel::PendingURI() {
  TPanelMutexLock Lock(FBrowserInfoMutex);
  return Lock ? FPendingURI : QString();
}

void THTTPCEFPanel::SetPendingURI(const QString& aValue) {
  TPanelMutexLock Lock(FBrowserInfoMutex);
  if (!Lock) return;
  FPendingURI = aValue;
  if (aValue.isEmpty()) FPendingAction = 0;
}

QString THTTPCEFPanel::CurrentURI() {
  TPanelMutexLock Lock(FBrowserInfoMutex);
  return Lock ? FCurrentURI : QString();
}

void THTTPCEFPanel::SetCurrentURI(const QString& aValue) {
  TPanelMutexLock Lock(FBrowserInfoMutex);
  if (!Lock || aValue == FCurrentURI) return;
  FCurrentURI = aValue;
  FCurrentURIDate = NowUTC();
}

QString THTTPCEFPanel::CurrentTitle() {
  TPanelMutexLock Lock(FBrowserInfoMutex);
  return Lock ? FCurrentTitle : QString();
}

void THTTPCEFPanel::SetCurrentTitle(const QString& aValue) {
  TPanelMutexLock Lock(FBrowserInfoMutex);
  if (Lock) FCurrentTitle = aValue;
}

TDateTime THTTPCEFPanel::CurrentURIDate() {
  TPanelMutexLock Lock(FBrowserInfoMutex);
  return Lock ? FCurrentURIDate : 0;
}

QString THTTPCEFPanel::CurrentOrigin() {
  const QString Address = CurrentURI();
  if (Address.isEmpty()) return {};
  TURI URI;
  URI.SetURI(Address);
  return URI.Origin();
}

QString THTTPCEFPanel::AvailableTitle() {
  const QString Title = CurrentTitle();
  return Title.isEmpty() ? CurrentURI() : Title;
}

QString THTTPCEFPanel::GetInitialURI() {
  TPanelMutexLock Lock(FBrowserInfoMutex);
  return Lock ? TWebPanel::GetInitialURI() : QString();
}

void THTTPCEFPanel::SetInitialURI(const QString& aValue) {
  TPanelMutexLock Lock(FBrowserInfoMutex);
  if (Lock) TWebPanel::SetInitialURI(aValue);
}

// --- Favicons ---------------------------------------------------------------------------------------

QString THTTPCEFPanel::FavIconURI() {
  TPanelMutexLock Lock(FBrowserInfoMutex);
  return Lock ? FFavIconURI : QString();
}

void THTTPCEFPanel::SetFavIconURI(const QString& aValue) {
  TPanelMutexLock Lock(FBrowserInfoMutex);
  if (Lock) FFavIconURI = aValue;
}

QString THTTPCEFPanel::BigFavIconURI() {
  TPanelMutexLock Lock(FBrowserInfoMutex);
  return Lock ? FBigFavIconURI : QString();
}

void THTTPCEFPanel::SetBigFavIconURI(const QString& aValue) {
  TPanelMutexLock Lock(FBrowserInfoMutex);
  if (Lock) FBigFavIconURI = aValue;
}

QString THTTPCEFPanel::ResFavIconURI() {
  {
    TPanelMutexLock Lock(FBrowserInfoMutex);
    if (Lock && FFavIcon && FFavIcon->BaseURI() != nullptr) return FFavIcon->BaseURIStr();
  }
  return DefaultFaviconURI();
}

quint64 THTTPCEFPanel::ResFavIconURIHash() { return HashString(ResFavIconURI()); }

QString THTTPCEFPanel::DefaultFaviconURI() {
  TButtonBar* Bar = ButtonBar();
  if (Bar == nullptr) return {};
  QString Base = DocumentURL();
  if (Base.isEmpty()) Base = CurrentURI();
  if (Base.isEmpty()) Base = Bar->URI();
  if (Base.isEmpty()) Base = InitialURI();
  TURI URI;
  if (!Base.isEmpty()) URI.SetURI(Base);
  return URI.PartialURI() + QStringLiteral("favicon.ico");
}

bool THTTPCEFPanel::HasFavIcon() {
  TPanelMutexLock Lock(FBrowserInfoMutex);
  return Lock && FFavIcon && FFavIcon->HasContents && FFavIcon->Width() > 0 && FFavIcon->Height() > 0;
}

void THTTPCEFPanel::FreeFavIcon(bool aLock) {
  if (!aLock) {
    FFavIcon.reset();
    return;
  }
  TPanelMutexLock Lock(FBrowserInfoMutex);
  if (Lock) FFavIcon.reset();
}

bool THTTPCEFPanel::CopyFavIconFromImage(TImageResourceElement* aImage) {
  if (aImage == nullptr) return false;
  TPanelMutexLock Lock(FBrowserInfoMutex);
  if (!Lock) return false;
  FreeFavIcon(false);
  FFavIcon = std::make_unique<TImageResourceElement>(static_cast<quint32>(aImage->ID()), aImage->UseGDIPlus());
  const bool Copied = FFavIcon->CopyResource(aImage);
  if (aImage->URI() != nullptr) FFavIcon->SetURI(aImage->URI());
  return Copied;
}

void THTTPCEFPanel::FetchFavIcon(const QString& aURI) {
  FreeFavIcon(true);
  QueueFavIconRequest(aURI);
  RefreshTabs();
}

void THTTPCEFPanel::FetchBigFavIcon(const QString& aURI) { QueueBigFavIconRequest(aURI); }

bool THTTPCEFPanel::DrawFavIcon(gfx::HDC DestDC, const TRect& aRect, const TRect& aClipRect) {
  TPanelMutexLock Lock(FBrowserInfoMutex);
  if (!Lock || !FFavIcon || !FFavIcon->HasContents || FFavIcon->Width() <= 0 || FFavIcon->Height() <= 0) return false;
  const int Ppi = GetScreenPixelsPerInch();
  FFavIcon->DrawImage(DestDC, aRect, aClipRect, true, Ppi > 0 ? static_cast<float>(Ppi) / 96.0f : 1.0f);
  return true;
}

bool THTTPCEFPanel::DrawIcon(gfx::HDC DestDC, int aPageID, const TRect& aRect, const TRect& aClipRect) {
  if (Status() != kPanelStatusBusy && DrawFavIcon(DestDC, aRect, aClipRect)) return true;
  // The busy animation, else the page's own tab picture.
  return TWebPanel::DrawIcon(DestDC, aPageID, aRect, aClipRect);
}

// --- Feeds ------------------------------------------------------------------------------------------

void THTTPCEFPanel::InitFeedLists() {
  TPanelMutexLock Lock(FBrowserInfoMutex);
  if (Lock) ClearFeedLists();
}

void THTTPCEFPanel::ClearFeedLists() {
  if (FFeedTitles) FFeedTitles->clear();
  else FFeedTitles = std::make_unique<QStringList>();
  if (FFeedURIs) FFeedURIs->clear();
  else FFeedURIs = std::make_unique<QStringList>();
}

int THTTPCEFPanel::FeedItemsCount() {
  TPanelMutexLock Lock(FBrowserInfoMutex);
  return Lock && FFeedTitles ? static_cast<int>(FFeedTitles->size()) : 0;
}

void THTTPCEFPanel::GetFeedInfo(int aIndex, QString& aURI, QString& aTitle) {
  aURI.clear();
  aTitle.clear();
  TPanelMutexLock Lock(FBrowserInfoMutex);
  if (!Lock || !FFeedTitles || !FFeedURIs || aIndex < 0 || aIndex >= FFeedTitles->size() ||
      aIndex >= FFeedURIs->size())
    return;
  aURI = FFeedURIs->at(aIndex);
  aTitle = FFeedTitles->at(aIndex);
}

bool THTTPCEFPanel::SetFeedInfo(const QStringList* aTitles, const QStringList* aURIs, quint32 aDocID) {
  bool Result = false;
  {
    TPanelMutexLock Lock(FBrowserInfoMutex);
    if (Lock && aDocID == FDocID && FFeedTitles && FFeedURIs && aTitles != nullptr && aURIs != nullptr) {
      *FFeedTitles = *aTitles;
      *FFeedURIs = *aURIs;
      Result = true;
    }
  }
  // Also for dropped feeds: the handler shows the icon by what the lists hold.
  PendingTaskFeeds();
  return Result;
}

bool THTTPCEFPanel::SetFeedInfo(const QStringList* aTitles, const QStringList* aURIs) {
  bool Result = false;
  {
    TPanelMutexLock Lock(FBrowserInfoMutex);
    if (Lock && FFeedTitles && FFeedURIs && aTitles != nullptr && aURIs != nullptr) {
      *FFeedTitles = *aTitles;
      *FFeedURIs = *aURIs;
      Result = true;
    }
  }
  PendingTaskFeeds();
  return Result;
}

// --- The navigation's reset -------------------------------------------------------------------------

bool THTTPCEFPanel::BeforeNavigation(const QString& aURI, bool aSetInitialURI, bool aLock) {
  bool Result = false;
  bool Changed = false;
  {
    std::unique_ptr<TPanelMutexLock> Lock;
    if (aLock) Lock = std::make_unique<TPanelMutexLock>(FBrowserInfoMutex);
    if (!aLock || *Lock) Result = ResetPageState(aURI, aSetInitialURI, Changed);
  }
  if (aLock) {
    // The pending-task lock is taken only once the page state's is let go.
    SetSecureLockIcon(false);
    if (Changed) PendingTaskURI();
  }
  return Result;
}

bool THTTPCEFPanel::ResetPageState(const QString& aURI, bool aSetInitialURI, bool& aChanged) {
  aChanged = false;
  FDocID = FDocID >= kLastDocID ? 0 : FDocID + 1;
  FreeFavIcon(false);
  FPendingErrorTitle.clear();
  FPendingErrorMsg.clear();
  FFailedURL.clear();
  FCurrentTitle.clear();
  FStatusText.clear();
  FFirstCompleted = true;
  FFavIconURI.clear();
  FBigFavIconURI.clear();
  FLastSearch.clear();
  FSavingHTML = FSavingText = FSavingMHTML = FSavingPNG = false;
  FProgress = 0;
  FOpenDefAppURI.clear();
  SetBlockedPopUpURL(QString());
  if (aURI != FCurrentURI) {
    FCurrentURI = aURI;
    FCurrentURIDate = NowUTC();
    aChanged = true;
  }
  FDownloads.Clear();
  if (aSetInitialURI) TWebPanel::SetInitialURI(aURI);
  FAuth.Clear();
  ClearFeedLists();
  TButtonBar* Bar = ButtonBar();
  if (Bar != nullptr && Bar->HandleAllocated()) (void)win::PostMessage(Bar->Handle(), BUTTONBAR_HIDE_URI_ICONS, 0, 0);
  FCertificate.reset();
  if (FCertSelectionInfo) FCertSelectionInfo->Clear();
  return true;
}

void THTTPCEFPanel::UpdateCurrentURI(const QString& aURI, bool aSetInitialURI) {
  bool Changed = false;
  {
    TPanelMutexLock Lock(FBrowserInfoMutex);
    if (Lock && aURI != FCurrentURI) {
      bool Stored = false;
      (void)ResetPageState(aURI, aSetInitialURI, Stored);
      Changed = true;
    }
  }
  SetSecureLockIcon(false);
  if (Changed) PendingTaskURI();
}

// --- Status and loading -----------------------------------------------------------------------------

int THTTPCEFPanel::Status() {
  TPanelMutexLock Lock(FBrowserInfoMutex);
  return Lock ? FStatus : kPanelStatusIdle;
}

void THTTPCEFPanel::SetStatus(int aValue) {
  TPanelMutexLock Lock(FBrowserInfoMutex);
  if (Lock) FStatus = aValue;
}

bool THTTPCEFPanel::Delayed() {
  TPanelMutexLock Lock(FBrowserInfoMutex);
  return Lock && FDelayed;
}

void THTTPCEFPanel::SetDelayed(bool aValue) {
  TPanelMutexLock Lock(FBrowserInfoMutex);
  if (Lock) FDelayed = aValue;
}

void THTTPCEFPanel::UpdateStatus() {
  if (FWebBrowser != nullptr && FWebBrowser->IsLoading()) SetStatus(kPanelStatusBusy);
  else UpdateStatusFromPendingURI();
  UpdateLoadingButton();
}

void THTTPCEFPanel::UpdateStatusFromPendingURI() {
  TPanelMutexLock Lock(FBrowserInfoMutex);
  if (Lock) FStatus = FPendingURI.isEmpty() ? kPanelStatusIdle : kPanelStatusBusy;
}

void THTTPCEFPanel::UpdateLoadingButton() {
  if (TButtonBar* Bar = ButtonBar()) Bar->SetLoading(Status() == kPanelStatusBusy);
}

float THTTPCEFPanel::Progress() {
  TPanelMutexLock Lock(FBrowserInfoMutex);
  return Lock ? FProgress.load() : 0.0f;
}

void THTTPCEFPanel::SetProgress(float aValue) {
  TPanelMutexLock Lock(FBrowserInfoMutex);
  if (Lock) FProgress = aValue;
}

quint32 THTTPCEFPanel::DocID() {
  TPanelMutexLock Lock(FBrowserInfoMutex);
  return Lock ? FDocID : 0;
}

void THTTPCEFPanel::SetDocID(quint32 aValue) {
  TPanelMutexLock Lock(FBrowserInfoMutex);
  if (Lock) FDocID = aValue;
}

bool THTTPCEFPanel::AuthPending() {
  TPanelMutexLock Lock(FBrowserInfoMutex);
  return Lock && FAuth.Pending;
}

void THTTPCEFPanel::SetAuthPending(bool aValue) {
  TPanelMutexLock Lock(FBrowserInfoMutex);
  if (Lock) FAuth.Pending = aValue;
}

void THTTPCEFPanel::StoreAuthInfo(const QString& aURL, const QString& aHost, const QString& aRealm,
                                  const QString& aUsername, const QString& aPassword, bool aPending) {
  TPanelMutexLock Lock(FBrowserInfoMutex);
  if (Lock) FAuth.Store(aURL, aHost, aRealm, aUsername, aPassword, aPending);
}

bool THTTPCEFPanel::SameAuthInfo(const QString& aURL, const QString& aHost, const QString& aRealm,
                                 const QString& aUsername, const QString& aPassword) {
  TPanelMutexLock Lock(FBrowserInfoMutex);
  return Lock && FAuth.Same(aURL, aHost, aRealm, aUsername, aPassword);
}

// --- The lock, the user agent and the blocked popup -------------------------------------------------

bool THTTPCEFPanel::SecureLockIcon() {
  TPanelMutexLock Lock(FPendingTaskMutex);
  return Lock && FSecureLockIcon;
}

void THTTPCEFPanel::SetSecureLockIcon(bool aValue) {
  TPanelMutexLock Lock(FPendingTaskMutex);
  if (Lock) FSecureLockIcon = aValue;
}

int THTTPCEFPanel::UAImpersonator() {
  TPanelMutexLock Lock(FBrowserInfoMutex);
  return Lock ? FUAImpersonator : 999;
}

QString THTTPCEFPanel::UAImpersonatorText() {
  TPanelMutexLock Lock(FBrowserInfoMutex);
  return Lock ? FUAImpersonatorText : QString();
}

void THTTPCEFPanel::SetUAImpersonator(int aValue) {
  const QString Text = ImpersonatedUserAgent(aValue);
  TPanelMutexLock Lock(FBrowserInfoMutex);
  if (!Lock) return;
  FUAImpersonator = aValue;
  FUAImpersonatorText = Text;
}

QString THTTPCEFPanel::BlockedPopUpURL() { return FBlockedPopUp.Address(); }

void THTTPCEFPanel::SetBlockedPopUpURL(const QString& aValue) { FBlockedPopUp.SetAddress(aValue); }

bool THTTPCEFPanel::CheckBlockedPopUpURL(const QString& aURL) { return FBlockedPopUp.CheckAndForget(aURL); }

// --- Server headers and DevTools captures -----------------------------------------------------------

bool THTTPCEFPanel::StoreServerInfoHeaders(const QStringList* aNames, const QStringList* aValues) {
  if (aNames == nullptr || aValues == nullptr || aNames->isEmpty() || aValues->isEmpty()) return false;
  TCSGuard Guard(FServerInfoCS.get());
  if (!Guard) return false;
  FLastHeaderNames = std::make_unique<QStringList>(*aNames);
  FLastHeaderValues = std::make_unique<QStringList>(*aValues);
  return true;
}

bool THTTPCEFPanel::CopyServerInfoHeaders(QStringList* aNames, QStringList* aValues) {
  if (aNames == nullptr || aValues == nullptr) return false;
  TCSGuard Guard(FServerInfoCS.get());
  if (!Guard || !FLastHeaderNames || !FLastHeaderValues || FLastHeaderNames->isEmpty() ||
      FLastHeaderValues->isEmpty())
    return false;
  *aNames += *FLastHeaderNames;
  *aValues += *FLastHeaderValues;
  return true;
}

QString THTTPCEFPanel::GetDevToolsMethodFilename() {
  TCSGuard Guard(FDevToolsMethodCS.get());
  return Guard ? FDevToolsMethodFilename : QString();
}

bool THTTPCEFPanel::IsDevToolsMethodID(int aID) {
  TCSGuard Guard(FDevToolsMethodCS.get());
  return Guard && FDevToolsMethodID == aID;
}

void THTTPCEFPanel::SetDevToolsMethod(int aID, const QString& aFilename) {
  TCSGuard Guard(FDevToolsMethodCS.get());
  if (!Guard) return;
  FDevToolsMethodID = aID;
  FDevToolsMethodFilename = aFilename;
}


// --- The browser ------------------------------------------------------------------------------------

QString THTTPCEFPanel::DocumentURL() {
  return FWebBrowser != nullptr ? FWebBrowser->DocumentURL() : QString();
}

QString THTTPCEFPanel::DocumentHost() {
  const QString Address = DocumentURL();
  if (Address.isEmpty()) return {};
  TURI URI;
  URI.SetURI(Address);
  return URI.Host();
}

bool THTTPCEFPanel::SecureURIScheme() {
  const QString Address = DocumentURL();
  if (Address.isEmpty()) return false;
  TURI URI;
  URI.SetURI(Address);
  return URI.Scheme() == kSchemeHttps;
}

quint8 THTTPCEFPanel::ZoomStep() {
  return FWebBrowser != nullptr ? FWebBrowser->ZoomStep() : 6;
}

void THTTPCEFPanel::SetZoomStep(quint8 aValue) {
  if (FWebBrowser != nullptr) FWebBrowser->SetZoomStep(aValue);
}

bool THTTPCEFPanel::IncZoomStep() {
  if (FWebBrowser != nullptr) FWebBrowser->IncZoomStep();
  return true;
}

bool THTTPCEFPanel::DecZoomStep() {
  if (FWebBrowser != nullptr) FWebBrowser->DecZoomStep();
  return true;
}

bool THTTPCEFPanel::IncZoomPct() {
  if (FWebBrowser != nullptr) FWebBrowser->IncZoomPct();
  return true;
}

bool THTTPCEFPanel::DecZoomPct() {
  if (FWebBrowser != nullptr) FWebBrowser->DecZoomPct();
  return true;
}

bool THTTPCEFPanel::ResetZoomStep() {
  if (FWebBrowser != nullptr) FWebBrowser->ResetZoomStep();
  return true;
}

bool THTTPCEFPanel::HasDocument() { return FWebBrowser != nullptr && FWebBrowser->HasDocument(); }
bool THTTPCEFPanel::HasValidMainFrame() { return FWebBrowser != nullptr && FWebBrowser->HasValidMainFrame(); }
bool THTTPCEFPanel::InitializedBrowser() { return FWebBrowser != nullptr && FWebBrowser->Initialized(); }
bool THTTPCEFPanel::InitializedClient() { return FWebBrowser != nullptr && FWebBrowser->HasClientHandler(); }

bool THTTPCEFPanel::CanUnload() { return FCanUnload || FWebBrowser == nullptr || !FWebBrowser->Initialized(); }

void THTTPCEFPanel::ApplyBrowserConfig(bool aUpdate) {
  TDMSettings* Settings = ManagerSettings(DownloadManager());
  if (FWebBrowser == nullptr || Settings == nullptr || !FCalls) return;
  FBlockUnknownProtocols = Settings->CEFWBBlockUnknownProtocols();
  TChromiumBrowserConfig Config(*FWebBrowser);
  FCalls->CopyCEFWebBrowserConfig(&Config, aUpdate);
}

void THTTPCEFPanel::SetBrowserVisible(bool aValue) {
  if (FWebBrowserContainer == nullptr) return;
  FWebBrowserContainer->SetVisible(aValue);
  // The panel paints its own background while the browser is hidden.
  SetEraseBkg(!aValue);
}

bool THTTPCEFPanel::GetBrowserVisible() { return FWebBrowserContainer != nullptr && FWebBrowserContainer->Visible(); }

void THTTPCEFPanel::SetBrowserEnabled(bool aValue) {
  if (FWebBrowserContainer != nullptr) FWebBrowserContainer->SetEnabled(aValue);
}

bool THTTPCEFPanel::GetBrowserEnabled() { return FWebBrowserContainer != nullptr && FWebBrowserContainer->Enabled(); }

QString THTTPCEFPanel::GetRenderingEngine() { return Tr(kSlotBlinkEngine); }

QString THTTPCEFPanel::GetProxyInfo() {
  TDMSettings* Settings = ManagerSettings(DownloadManager());
  if (Settings == nullptr) return {};
  switch (Settings->CEFWBProxyType()) {
    case 0: return Tr(kSlotProxyDisabled);
    case 1: return Tr(kSlotProxyAutodetect);
    case 2: return Tr(kSlotProxySystem);
    case 3: return Tr(kSlotProxyManual);
    case 100: return Tr(kSlotProxyTor);
    default: return {};
  }
}

void THTTPCEFPanel::ReloadSelectedDoc(bool) { ButtonBarReload(this); }

// --- Status bar, bar icons and the developer tools' layout ------------------------------------------

QString THTTPCEFPanel::StatusBarText() {
  if (!FVisibleStatusBar || FStatusBar == nullptr || FStatusBar->Panels().empty()) return {};
  return FStatusBar->Panels().front().Text;
}

void THTTPCEFPanel::SetStatusBarText(const QString& aValue) {
  if (!FVisibleStatusBar || FStatusBar == nullptr || FStatusBar->Panels().empty()) return;
  FStatusBar->Panels().front().Text = aValue;
  FStatusBar->Invalidate();
}

void THTTPCEFPanel::SetVisibleStatusBar(bool aValue) {
  FVisibleStatusBar = aValue;
  if (FStatusBar == nullptr) return;
  FStatusBar->SetEnabled(aValue);
  FStatusBar->SetVisible(aValue);
}

bool THTTPCEFPanel::ShowLock() {
  const TButtonBar* Bar = ButtonBar();
  return Bar != nullptr && Bar->ShowLock();
}

void THTTPCEFPanel::SetShowLock(bool aValue) {
  if (TButtonBar* Bar = ButtonBar()) Bar->SetShowLock(aValue);
}

bool THTTPCEFPanel::ShowFeed() {
  const TButtonBar* Bar = ButtonBar();
  return Bar != nullptr && Bar->ShowFeed();
}

void THTTPCEFPanel::SetShowFeed(bool aValue) {
  if (TButtonBar* Bar = ButtonBar()) Bar->SetShowFeed(aValue);
}

void THTTPCEFPanel::SetDevToolsLayout(int aValue) {
  if (aValue == FDevToolsLayout) return;
  if (aValue != kDevToolsHidden) FLastDevToolsLayout = aValue;
  FDevToolsLayout = aValue;
  // Pressing a layout button by code must not set the layout again from its click.
  FResettingLayout = true;
  if (TSpeedButton* Button = LayoutButton(aValue)) Button->SetDown(true);
  FResettingLayout = false;
  UpdateDevToolsLayout();
}

