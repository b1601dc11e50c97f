#include "web/chromium/uCEFAuthRequest.h"

#include <QUrl>

#include "chromium/component/ui/uCEFChromium.h"
#include "foundation/uChromiumTypes.h"
#include "service/manager/uHTTPCEFPanelCalls.h"
#include "web/chromium/uCEFEventHelpers.h"
#include "web/chromium/uHTTPCEFPanelAutoFill.h"

void CEFAnswerAuthRequest(const QString& aOriginUrl, bool aIsProxy, const QString& aHost, int aPort,
                          const QString& aRealm, const std::shared_ptr<ICefAuthCallback>& aCallback, bool& aHandled,
                          bool aStopping, IHTTPCEFPanelCalls* aCalls, const TChromium* aBrowser,
                          ICEFAuthWindow& aWindow) {
  aHandled = false;
  if (aStopping || aHost.isEmpty() || !aCallback || aCalls == nullptr) {
    if (!aIsProxy) aWindow.AuthStatusChanged();
    return;
  }
  if (aIsProxy) {
    // Without the proxy's credentials the runtime cancels the request.
    const QString User = aBrowser != nullptr ? aBrowser->ProxyUsername() : QString();
    const QString Password = aBrowser != nullptr ? aBrowser->ProxyPassword() : QString();
    if (User.isEmpty() && Password.isEmpty()) return;
    aWindow.SetAuthPending(false);
    aHandled = true;
    aCallback->Cont(User, Password);
    return;
  }
  const int Port = LoginPort(QUrl(aOriginUrl), aPort);
  QString User, Password;
  bool Queued = false;
  switch (aCalls->LoginSearchRealm(aOriginUrl, aHost, aRealm, Port, User, Password, Queued, aCallback)) {
    case kCEFLoginPending:
      aHandled = true;
      aWindow.StoreAuthInfo(aOriginUrl, aHost, aRealm, User, Password, true);
      if (Queued) aCalls->LoginSendLoginPending(true);
      break;
    case kCEFLoginGranted:
      aHandled = true;
      if (aWindow.SameAuthInfo(aOriginUrl, aHost, aRealm, User, Password)) {
        // Ask again through the login dialog.
        aWindow.StoreAuthInfo(aOriginUrl, aHost, aRealm, User, Password, true);
        aWindow.AuthCredentialsRefused(aCallback);
        if (aCalls->LoginSetItemStatus(aOriginUrl, aHost, aRealm, Port, kCEFLoginPending))
          aCalls->LoginSendLoginPending(true);
      } else {
        aWindow.SetAuthPending(false);
        aCallback->Cont(User, Password);
      }
      break;
    case kCEFLoginCancelled:
      aCallback->Cancel();
      break;
    default:
      break;
  }
  aWindow.AuthStatusChanged();
}
