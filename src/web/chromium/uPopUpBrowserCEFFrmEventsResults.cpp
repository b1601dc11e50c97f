// What the Chromium popup window's runtime reports about its page besides
// navigation: full screen, the end of the render process, deleted cookies and
// the render process's own messages. Unlike the tab, a crashed page or a script
// error that is refreshed says so in the window's info panel (the window has no
// status bar).
#include "chromium/component/ui/uCEFChromium.h"
#include "chromium/wrappers/uCEFProcessMessage.h"
#include "chromium/wrappers/uCEFProcessMessageNames.h"
#include "platform/gfx/Colors.h"
#include "service/manager/uManagerSettings.h"
#include "service/manager/uNamedMutexGuard.h"
#include "web/chromium/uCEFEventHelpers.h"
#include "web/chromium/uHTTPCEFPanelRenderMessages.h"
#include "web/chromium/uPopUpBrowserCEFFrm.h"

void TPopUpBrowserCEFFrm::AssignRequestEvents() {
  TChromium& B = *FWebBrowser;
  B.OnBeforeBrowse = [this](TChromiumCore&, TCefBrowserArg, TCefFrameArg aFrame, TCefRequestArg aRequest,
                            bool aUserGesture, bool, bool& aResult) {
    WebBrowserBeforeBrowse(aFrame, aRequest, aUserGesture, aResult);
  };
  B.OnBeforePopup = [this](TChromiumCore&, TCefBrowserArg, TCefFrameArg, const QString& aUrl,
                           const QString& aFrameName, TCefWindowOpenDisposition aDisposition, bool aUserGesture,
                           const TCefPopupFeatures& aFeatures, TCefWindowInfo& aWindowInfo,
                           TRefPtr<ICefClient>& aClient, TCefBrowserSettings& aSettings,
                           TRefPtr<ICefDictionaryValue>&, bool&, bool& aResult) {
    WebBrowserBeforePopup(aUrl, aFrameName, aDisposition, aUserGesture, aFeatures, aWindowInfo, aClient, aSettings,
                          aResult);
  };
  B.OnLoadError = [this](TChromiumCore&, TCefBrowserArg aBrowser, TCefFrameArg aFrame, int aCode,
                         const QString& aText, const QString& aUrl) {
    WebBrowserLoadError(aBrowser, aFrame, aCode, aText, aUrl);
  };
  B.OnBeforeResourceLoad = [this](TChromiumCore&, TCefBrowserArg aBrowser, TCefFrameArg aFrame,
                                  TCefRequestArg aRequest, const TRefPtr<ICefCallback>& aCallback,
                                  TCefReturnValue& aResult) {
    WebBrowserBeforeResourceLoad(aBrowser, aFrame, aRequest, aCallback, aResult);
  };
  B.OnResourceResponse = [this](TChromiumCore&, TCefBrowserArg aBrowser, TCefFrameArg aFrame, TCefRequestArg,
                                TCefResponseArg aResponse, bool& aResult) {
    aResult = false;
    WebBrowserResourceResponse(aBrowser, aFrame, aResponse);
  };
  B.OnProtocolExecution = [this](TChromiumCore&, TCefBrowserArg aBrowser, TCefFrameArg, TCefRequestArg aRequest,
                                 bool& aAllow) { WebBrowserProtocolExecution(aBrowser, aRequest, aAllow); };
  B.OnBeforeDownload = [this](TChromiumCore&, TCefBrowserArg, const TRefPtr<ICefDownloadItem>& aItem,
                              const QString& aSuggestedName, const TRefPtr<ICefBeforeDownloadCallback>& aCallback) {
    WebBrowserBeforeDownload(aItem, aSuggestedName, aCallback);
  };
  B.OnSelectClientCertificate = [this](TChromiumCore&, TCefBrowserArg, bool aIsProxy, const QString& aHost,
                                       int aPort, std::size_t, const TCefX509CertificateArray& aCertificates,
                                       const TRefPtr<ICefSelectClientCertificateCallback>& aCallback,
                                       bool& aResult) {
    WebBrowserSelectClientCertificate(aHost, aPort, aIsProxy, aCertificates, aCallback, aResult);
  };
  B.OnFullScreenModeChange = [this](TChromiumCore&, TCefBrowserArg, bool aFullscreen) {
    WebBrowserFullScreenModeChange(aFullscreen);
  };
  B.OnRenderProcessTerminated = [this](TChromiumCore&, TCefBrowserArg aBrowser, TCefTerminationStatus aStatus) {
    WebBrowserRenderProcessTerminated(aBrowser, aStatus);
  };
  B.OnProcessMessageReceived = [this](TChromiumCore&, TCefBrowserArg, TCefFrameArg aFrame, TCefProcessId,
                                      const TRefPtr<ICefProcessMessage>& aMessage, bool& aResult) {
    WebBrowserProcessMessageReceived(aFrame, aMessage, aResult);
  };
  B.OnCookiesDeleted = [this](TChromiumCore&, int aNumDeleted) {
    (void)SendCompMessage(CEF_COOKIES_DELETED, 0, static_cast<win::LPARAM>(aNumDeleted));
  };
}

void TPopUpBrowserCEFFrm::WebBrowserFullScreenModeChange(bool aFullscreen) {
  if (aFullscreen && !IsFullScreen())
    SendBrowserSwitchToFullScreen(kCEFFullScreenEnter);
  else if (!aFullscreen && IsFullScreen())
    SendBrowserSwitchToFullScreen(kCEFFullScreenLeave);
}

void TPopUpBrowserCEFFrm::WebBrowserRenderProcessTerminated(const TRefPtr<ICefBrowser>& aBrowser,
                                                            TCefTerminationStatus aStatus) {
  if (TDMSettings* Settings = ManagerSettings(DownloadManager()))
    CEFRenderProcessTerminated(*this, Settings->CEFWBRenderProcErrorAction(), EndingSession(), aBrowser != nullptr,
                               aStatus);
}

bool TPopUpBrowserCEFFrm::ForgetFailedLoad(bool aWithAddress, QString& aCurrentURI) {
  TNamedMutexGuard Guard(BrowserInfoLock());
  if (!Guard.Owned()) return false;
  if (!FInitializing) SetPendingURI(QString());
  if (aWithAddress) aCurrentURI = CurrentURI();
  return true;
}

void TPopUpBrowserCEFFrm::RefreshFailedPage(const QString& aTitle, const QString& aText,
                                            const QString& /*aStatusText*/) {
  PendingTaskInfoPanel(aTitle, aText, clWhite);
  RequestForcedRefresh();
}

void TPopUpBrowserCEFFrm::WebBrowserProcessMessageReceived(const TRefPtr<ICefFrame>& aFrame,
                                                           const TRefPtr<ICefProcessMessage>& aMessage,
                                                           bool& aHandled) {
  aHandled = false;
  TDMSettings* Settings = ManagerSettings(DownloadManager());
  if (!aFrame || !aMessage || Settings == nullptr) return;
  const QString Name = aMessage->GetName();
  if (Name == ISLOGINFORM_MSG) {
    if (const TRefPtr<ICefListValue> List = aMessage->GetArgumentList())
      LoginFormMessage(aFrame, RenderMessageArguments(List));
    aHandled = true;
  } else if (Name == HIDEAUTOFILL_MSG) {
    RaisePendingTask(PT_HIDE_AUTOFILL, nullptr);
    aHandled = true;
  } else if (Name == UNCAUGHTEXCEPTION_MSG) {
    CEFUncaughtScriptError(*this, Settings->CEFWBJSUncaughtExceptionAction());
  }
}
