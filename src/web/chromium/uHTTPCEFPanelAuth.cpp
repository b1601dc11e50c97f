// A server's or proxy's login request, as the runtime's IO thread reports it.
// The login queue holds the runtime's callback while the login dialog asks;
// credentials the server has just refused are never sent to it again, the
// dialog comes back instead.
#include <utility>

#include "foundation/uChromiumTypes.h"
#include "web/chromium/uCEFAuthRequest.h"
#include "web/chromium/uHTTPCEFPanel.h"

void THTTPCEFPanel::WebBrowserGetAuthCredentials(const QString& aOriginUrl, bool aIsProxy, const QString& aHost,
                                                 int aPort, const QString& aRealm,
                                                 const std::shared_ptr<ICefAuthCallback>& aCallback,
                                                 bool& aHandled) {
  CEFAnswerAuthRequest(aOriginUrl, aIsProxy, aHost, aPort, aRealm, aCallback, aHandled,
                       FClosingCEFBrowser.load() || TearingDown(), FCalls.get(), FWebBrowser, *this);
}

// The dialog's end answers this request.
void THTTPCEFPanel::AuthCredentialsRefused(const std::shared_ptr<ICefAuthCallback>& aCallback) {
  HoldAuthCallback(aCallback);
}

void THTTPCEFPanel::AuthStatusChanged() { PendingTaskStatus(); }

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
