#pragma once
// A server's or proxy's login request as a Chromium tab and a popup window
// answer it alike, on the runtime's IO thread: the proxy's own credentials, else
// the program's login list, which queues the runtime's callback while its
// dialog asks. Free of either window's header.
#include <QString>
#include <memory>

class ICefAuthCallback;
class IHTTPCEFPanelCalls;
class TChromium;

// What the answer uses of the window. The record calls take the request's
// address, host, realm, user and password; the window keeps them under its
// browser-info lock.
class ICEFAuthWindow {
 public:
  virtual ~ICEFAuthWindow() = default;
  virtual void SetAuthPending(bool aValue) = 0;
  virtual void StoreAuthInfo(const QString& aURL, const QString& aHost, const QString& aRealm,
                             const QString& aUsername, const QString& aPassword, bool aPending) = 0;
  virtual bool SameAuthInfo(const QString& aURL, const QString& aHost, const QString& aRealm,
                            const QString& aUsername, const QString& aPassword) = 0;
  // The server refused the saved credentials last time; they are not sent again.
  // What the window does with this request meanwhile.
  virtual void AuthCredentialsRefused(const std::shared_ptr<ICefAuthCallback>& aCallback) = 0;
  // The window's status shows what the login request changed.
  virtual void AuthStatusChanged() = 0;
};

// Answers the runtime's login request; aHandled when the request waits for or
// got an answer. Nothing is answered while aStopping (the window closing), for
// an empty host, or without a callback or the service calls: a server's request
// then only changes the status. The proxy's credentials are aBrowser's.
void CEFAnswerAuthRequest(const QString& aOriginUrl, bool aIsProxy, const QString& aHost, int aPort,
                          const QString& aRealm, const std::shared_ptr<ICefAuthCallback>& aCallback, bool& aHandled,
                          bool aStopping, IHTTPCEFPanelCalls* aCalls, const TChromium* aBrowser,
                          ICEFAuthWindow& aWindow);
