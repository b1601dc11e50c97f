#pragma once
// A server's or proxy's login request as a Chromium tab and a popup window
// answer it alike, on the runtime's IO thread: the proxy's own credentials, else
// the program's login list, which queues the runtime's callback while its
// dialog asks. Free of either window's header.
#include <QString>
#include <functional>
#include <memory>

class ICefAuthCallback;
class IHTTPCEFPanelCalls;

// What the window lends the answer. The record calls take the request's
// address, host, realm, user and password.
struct TCEFAuthWindow {
  IHTTPCEFPanelCalls& Calls;
  // The proxy's user and password as the browser was given them.
  QString ProxyUser, ProxyPassword;
  std::function<void(bool aPending)> SetAuthPending;
  std::function<void(const QString&, const QString&, const QString&, const QString&, const QString&)>
      StorePendingAuthInfo;
  std::function<bool(const QString&, const QString&, const QString&, const QString&, const QString&)> SameAuthInfo;
  // The server refused the saved credentials last time; they are not sent again.
  // What the window does with this request meanwhile.
  std::function<void(const std::shared_ptr<ICefAuthCallback>&)> CredentialsRefused;
  // The window's status shows what the login request changed.
  std::function<void()> StatusChanged;
};

// Answers the runtime's login request once the window's own guards passed;
// aHandled when the request waits for or got an answer.
void CEFAnswerAuthRequest(const QString& aOriginUrl, bool aIsProxy, const QString& aHost, int aPort,
                          const QString& aRealm, const std::shared_ptr<ICefAuthCallback>& aCallback, bool& aHandled,
                          const TCEFAuthWindow& aWindow);
