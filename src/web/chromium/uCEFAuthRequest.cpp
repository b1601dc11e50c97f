#include "web/chromium/uCEFAuthRequest.h"

#include <QUrl>

#include "foundation/uChromiumTypes.h"
#include "service/manager/uHTTPCEFPanelCalls.h"
#include "web/chromium/uCEFEventHelpers.h"
#include "web/chromium/uHTTPCEFPanelAutoFill.h"

void CEFAnswerAuthRequest(const QString& aOriginUrl, bool aIsProxy, const QString& aHost, int aPort,
                          const QString& aRealm, const std::shared_ptr<ICefAuthCallback>& aCallback, bool& aHandled,
                          const TCEFAuthWindow& aWindow) {
  aHandled = false;
  if (aIsProxy) {
    // Without the proxy's credentials the runtime cancels the request.
    if (aWindow.ProxyUser.isEmpty() && aWindow.ProxyPassword.isEmpty()) return;
    aWindow.SetAuthPending(false);
    aHandled = true;
    aCallback->Cont(aWindow.ProxyUser, aWindow.ProxyPassword);
    return;
  }
  const int Port = LoginPort(QUrl(aOriginUrl), aPort);
  QString User, Password;
  bool Queued = false;
  switch (aWindow.Calls.LoginSearchRealm(aOriginUrl, aHost, aRealm, Port, User, Password, Queued, aCallback)) {
    case kCEFLoginPending:
      aHandled = true;
      aWindow.StorePendingAuthInfo(aOriginUrl, aHost, aRealm, User, Password);
      if (Queued) aWindow.Calls.LoginSendLoginPending(true);
      break;
    case kCEFLoginGranted:
      aHandled = true;
      if (aWindow.SameAuthInfo(aOriginUrl, aHost, aRealm, User, Password)) {
        // Ask again through the login dialog.
        aWindow.StorePendingAuthInfo(aOriginUrl, aHost, aRealm, User, Password);
        aWindow.CredentialsRefused(aCallback);
        if (aWindow.Calls.LoginSetItemStatus(aOriginUrl, aHost, aRealm, Port, kCEFLoginPending))
          aWindow.Calls.LoginSendLoginPending(true);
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
  aWindow.StatusChanged();
}
