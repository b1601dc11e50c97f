// Opening addresses in the Chromium tab, loading the pending one, and the tab's
// side of a page's popups: the spare popup window or a hidden tab page takes the
// runtime's new browser.
#include <QFileInfo>
#include <exception>

#include "chromium/component/ui/uCEFChromium.h"
#include "chromium/component/ui/uCEFLinkedWindowParent.h"
#include "chromium/wrappers/uCEFClientInterfaces.h"
#include "chromium/wrappers/uCEFWindowInfo.h"
#include "foundation/uTextHelpers.h"
#include "foundation/uURI.h"
#include "platform/vcl/Forms.h"
#include "service/manager/uSpeedDialCalls.h"
#include "ui/pages/uPageModuleLinks.h"
#include "ui/pages/uPageTabBody.h"
#include "web/chromium/uCEFConfigLog.h"
#include "web/chromium/uCEFBrowserParts.h"
#include "web/chromium/uHTTPCEFPanel.h"

namespace {

bool BrowsableScheme(qint32 aScheme) {
  return aScheme == kSchemeFile || aScheme == kSchemeHttp || aScheme == kSchemeHttps;
}

QString FileAddress(const QString& aFileName) {
  TURI URI;
  URI.SetFilePath(aFileName);
  return URI.URI();
}

}  // namespace

// --- Addresses ---------------------------------------------------------------------------------------

bool THTTPCEFPanel::OpenURI(const QString& aURI, bool aLoadInitByUser) {
  if (FWebBrowser == nullptr) return false;
  if (SpeedDialVisible()) {
    HideSpeedDial();
    ShowWebBrowser();
  }
  if (!FWebBrowser->Initialized()) {
    // The first address is the new browser's first page. A second one before the
    // runtime reports the browser changes nothing: it is made only once.
    FWebBrowser->SetDefaultUrl(aURI);
    CreateBrowserIfNeeded();
    return true;
  }
  {
    TPanelMutexLock Lock(FBrowserInfoMutex);
    if (!Lock) return false;
    FFavIcon.reset();
    SetInitialURI(QString());
    FPendingURI = aURI;
    SetLoadInitByUser(aLoadInitByUser);
    // Loaded once the browser exists and the tab is shown.
    if (FInitializing || FDelayed) return true;
  }
  return SendCompMessage(WEB_PENDING_ACTION, 0, 0);
}

bool THTTPCEFPanel::OpenURI(int, const QString& aURI, const QString&, bool, bool aDelayed) {
  SetDelayed(aDelayed);
  return OpenURI(aURI, false);
}

bool THTTPCEFPanel::LoadFromFile(const QString& aFileName) {
  if (aFileName.isEmpty() || !QFileInfo(aFileName).isFile()) return false;
  return OpenURI(FileAddress(aFileName), true);
}

void THTTPCEFPanel::OpenSpeedDialURI(int aPosition) {
  if (FWebBrowser != nullptr && FWebBrowser->Initialized()) {
    TWebPanel::OpenSpeedDialURI(aPosition);
    return;
  }
  ISpeedDialCalls* Calls = SpeedDialCalls(DownloadManager());
  QString URI, Title;
  if (FWebBrowser == nullptr || Calls == nullptr || !Calls->GetSpeedDialInfo(aPosition, URI, Title) || URI.isEmpty())
    return;
  HideSpeedDial();
  ShowWebBrowser();
  FWebBrowser->SetDefaultUrl(URI);
  CreateBrowserIfNeeded();
}

// --- The command line -------------------------------------------------------------------------------

void THTTPCEFPanel::CheckParameters() {
  // The program's first tab takes the last argument once; it is untrusted text, so
  // it becomes a web or file address, or the address of a file of that name.
  if (!UsedParameters() && !WaitingDestruction() && ParameterCount() > 0 && FWebBrowser != nullptr) {
    const QString Parameter = RemoveQuotes(Parameters(ParameterCount() - 1));
    TURI URI;
    URI.SetURI(Parameter);
    if (BrowsableScheme(URI.Scheme()))
      FWebBrowser->SetDefaultUrl(URI.URI());
    else if (QFileInfo(Parameter).suffix().toLower() == QLatin1StringView("url"))
      OpenURLFileParameter(Parameter);
    else
      FWebBrowser->SetDefaultUrl(FileAddress(Parameter));
    SetUsedParameters(true);
  }
  CreateBrowserIfNeeded();
}

void THTTPCEFPanel::OpenURLFileParameter(const QString& aFileName) {
  if (aFileName.isEmpty() || FWebBrowser == nullptr) return;
  // A shortcut to anything but a web or file address opens as the shortcut file itself.
  QString Address;
  TURI URI;
  if (ReadURLFile(aFileName, Address)) URI.SetURI(Address);
  FWebBrowser->SetDefaultUrl(!Address.isEmpty() && BrowsableScheme(URI.Scheme()) ? URI.URI() : FileAddress(aFileName));
}

void THTTPCEFPanel::SetScreenCursor() { ::SetScreenCursor(Status() == kPanelStatusBusy ? crAppStart : crDefault); }

void THTTPCEFPanel::PostPendingURIIfReady() {
  {
    TPanelMutexLock Lock(FBrowserInfoMutex);
    if (!Lock || FPendingURI.isEmpty() || FInitializing || FDelayed) return;
  }
  (void)SendCompMessage(WEB_PENDING_ACTION, 0, 0);
}

void THTTPCEFPanel::PendingActionMsg() {
  if (WaitingDestruction()) return;
  QString URI;
  bool ByUser = false;
  {
    TPanelMutexLock Lock(FBrowserInfoMutex);
    if (!Lock) return;
    URI = FPendingURI;
    ByUser = LoadInitByUser();
  }
  if (!URI.isEmpty()) LoadNewURI(URI, ByUser);
}

void THTTPCEFPanel::LoadNewURI(const QString& aURI, bool aLoadInitByUser) {
  SetLoadInitByUser(aLoadInitByUser);
  if (WaitingDestruction() || aURI.isEmpty()) return;
  // The old document's resources are no longer this tab's.
  UnregisterFromResources();
  if (!BeforeNavigation(aURI, true, true)) return;
  if (FWebBrowser->Initialized()) {
    FWebBrowser->LoadURL(aURI);
  } else {
    FWebBrowser->SetDefaultUrl(aURI);
    CreateBrowserIfNeeded();
  }
  PendingTaskStatus();
}

// --- A page's new browsers (the runtime's thread, but for CreateClientHandler) --------------------

bool THTTPCEFPanel::RequestCEFPopupParams(const QString& aTargetUrl, const QString& aTargetFrameName,
                                          TCefWindowOpenDisposition aTargetDisposition,
                                          const TCustomPopupFeatures& aFeatures, ICefWindowInfoLink& aWindowInfo,
                                          std::shared_ptr<ICefClientLink>& aClient,
                                          ICefBrowserSettingsLink& aSettings) {
  ICEFPanelModule* Module = PanelModule();
  return Module != nullptr &&
         Module->RequestCEFPopupParams(aTargetUrl, aTargetFrameName, static_cast<int>(aTargetDisposition),
                                       PopupFeaturesLink(aFeatures), aWindowInfo, aClient, aSettings, PrivateMode());
}

bool THTTPCEFPanel::RequestCEFTabParams(const TCustomPopupFeatures& aFeatures, ICefWindowInfoLink& aWindowInfo,
                                        std::shared_ptr<ICefClientLink>& aClient, int& aPageID) {
  auto* Body = dynamic_cast<ICEFPopupRequests*>(EnclosingBody());
  return Body != nullptr && Body->RequestCEFTabParams(PopupFeaturesLink(aFeatures), aWindowInfo, aClient, aPageID,
                                                      ParentPageType(), PrivateMode());
}

bool THTTPCEFPanel::ReadyForPopup() const {
  return FWebBrowser != nullptr && !FWebBrowser->HasClientHandler() && !FWebBrowser->Initialized();
}

bool THTTPCEFPanel::CreateClientHandler(ICefWindowInfoLink& aWindowInfo, std::shared_ptr<ICefClientLink>& aClient,
                                        int aWidth, int aHeight, bool aPrivateMode) {
  TCefWindowInfoLinkValue* Info = MakeCEFPageClient(FWebBrowser, FWebBrowserContainer, aWindowInfo, aClient);
  if (Info == nullptr) return false;
  SetPrivateMode(aPrivateMode);
  // The new browser's first navigation stays in this tab.
  FFirstPopupNavigation = true;
  InitWindowInfoAsChild(Info->Info, FWebBrowserContainer->Handle(), TCefWindowRect{0, 0, aWidth, aHeight}, QString());
  return true;
}
