// A server's or proxy's login request, as the runtime's IO thread reports it.
// The login queue holds the runtime's callback while the login dialog asks;
// credentials the server has just refused are never sent to it again, the
// dialog comes back instead.
#include <QUrl>
#include <utility>

#include "chromium/component/ui/uCEFChromium.h"
#include "foundation/uChromiumTypes.h"
#include "service/manager/uHTTPCEFPanelCalls.h"
#include "web/chromium/uCEFEventHelpers.h"
#include "web/chromium/uHTTPCEFPanel.h"
#include "web/chromium/uHTTPCEFPanelAutoFill.h"

void THTTPCEFPanel::WebBrowserGetAuthCredentials(const QString& aOriginUrl, bool aIsProxy, const QString& aHost,
                                                 int aPort, const QString& aRealm,
                                                 const std::shared_ptr<ICefAuthCallback>& aCallback,
                                                 bool& aHandled) {
  aHandled = false;
  if (FClosingCEFBrowser.load() || TearingDown() || aHost.isEmpty() || !aCallback || !FCalls) {
    if (!aIsProxy) PendingTaskStatus();
    return;
  }
  if (aIsProxy) {
    // Without the proxy's credentials the runtime cancels the request.
    const QString User = FWebBrowser != nullptr ? FWebBrowser->ProxyUsername() : QString();
    const QString Password = FWebBrowser != nullptr ? FWebBrowser->ProxyPassword() : QString();
    if (User.isEmpty() && Password.isEmpty()) return;
    SetAuthPending(false);
    aHandled = true;
    aCallback->Cont(User, Password);
    return;
  }
  const int Port = LoginPort(QUrl(aOriginUrl), aPort);
  QString User, Password;
  bool Queued = false;
  switch (FCalls->LoginSearchRealm(aOriginUrl, aHost, aRealm, Port, User, Password, Queued, aCallback)) {
    case kCEFLoginPending:
      aHandled = true;
      StoreAuthInfo(aOriginUrl, aHost, aRealm, User, Password, true);
      if (Queued) FCalls->LoginSendLoginPending(true);
      break;
    case kCEFLoginGranted:
      aHandled = true;
      if (SameAuthInfo(aOriginUrl, aHost, aRealm, User, Password)) {
        // The server refused them last time: ask again, and answer this
        // request once the dialog has ended.
        StoreAuthInfo(aOriginUrl, aHost, aRealm, User, Password, true);
        HoldAuthCallback(aCallback);
        if (FCalls->LoginSetItemStatus(aOriginUrl, aHost, aRealm, Port, kCEFLoginPending))
          FCalls->LoginSendLoginPending(true);
      } else {
        SetAuthPending(false);
        aCallback->Cont(User, Password);
      }
      break;
    case kCEFLoginCancelled:
      aCallback->Cancel();
      break;
    default:
      break;
  }
  PendingTaskStatus();
}

void THTTPCEFPanel::HoldAuthCallback(std::shared_ptr<ICefAuthCallback> aCallback) {
  std::shared_ptr<ICefAuthCallback> Replaced;
  {
    TPanelMutexLock Lock(FBrowserInfoMutex);
    if (!Lock) return;
    Replaced = std::exchange(FHeldAuthCallback, std::move(aCallback));
  }
  if (Replaced) Replaced->Cancel();
}

void THTTPCEFPanel::AnswerHeldAuthCallback(bool aGranted) {
  // Under the caller's hold of FBrowserInfoMutex, with the granted credentials recorded.
  const std::shared_ptr<ICefAuthCallback> Held = std::exchange(FHeldAuthCallback, nullptr);
  if (!Held) return;
  if (aGranted)
    Held->Cont(FAuth.Username, FAuth.Password);
  else
    Held->Cancel();
}
