#include "platform/runtimes/qtwebengine/uQtLogins.h"

#include <QAuthenticator>
#include <QNetworkProxy>
#include <QUrl>
#include <QWebEnginePage>

#include "platform/runtimes/qtwebengine/uQtBrowserPage.h"
#include "platform/runtimes/qtwebengine/uQtBrowserWindow.h"
#include "platform/runtimes/qtwebengine/uQtKeptAnswers.h"

namespace qtengine {
namespace {

struct TLogin {
  bool Proxy = false;
  QString Host;
  int Port = 0;
};

// The scheme the challenge named, as the runtime spells it ("basic", "digest", ...);
// the engine hands only the realm, so a login without it reads as "basic".
QString SchemeOf(const QAuthenticator& aAuthenticator) {
  const QString scheme = aAuthenticator.option(QStringLiteral("scheme")).toString().toLower();
  return scheme.isEmpty() ? QStringLiteral("basic") : scheme;
}

void Ask(TSignalRelay& aRelay, TKeptAnswers& aAnswers, int aBrowser, const std::shared_ptr<TQtBrowserWindow>& aWindow,
         const QUrl& aUrl, QAuthenticator* aAuthenticator, const TLogin& aLogin) {
  const TOwnerAnswer answer =
      AskOwner(aRelay, aAnswers, aBrowser, aWindow, QStringLiteral("request"), QStringLiteral("get_auth_credentials"),
               {{"origin_url", aUrl.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment |
                                             QUrl::RemoveUserInfo)
                                   .toString()},
                {"isProxy", aLogin.Proxy ? 1 : 0},
                {"host", aLogin.Host},
                {"port", aLogin.Port},
                {"realm", aAuthenticator->realm()},
                {"scheme", SchemeOf(*aAuthenticator)}},
               CLoginWaitMs);
  if (answer.End == TOwnerAnswer::TEnd::Called && answer.Call.value(QLatin1String("call")).toString() == "cont") {
    aAuthenticator->setUser(answer.Call.value(QLatin1String("username")).toString());
    aAuthenticator->setPassword(answer.Call.value(QLatin1String("password")).toString());
    return;
  }
  // A null authenticator cancels the login.
  *aAuthenticator = QAuthenticator();
}

}  // namespace

void ConnectLogins(int aBrowser, const std::shared_ptr<TQtBrowserWindow>& aWindow, TSignalRelay& aRelay,
                   TKeptAnswers& aAnswers) {
  TQtBrowserPage& page = aWindow->Page();
  const std::weak_ptr<TQtBrowserWindow> weak = aWindow;
  QObject::connect(&page, &QWebEnginePage::authenticationRequired, &page,
                   [&aRelay, &aAnswers, aBrowser, weak](const QUrl& aUrl, QAuthenticator* aAuthenticator) {
                     const std::shared_ptr<TQtBrowserWindow> window = weak.lock();
                     if (!window) return;
                     const int port = aUrl.port(aUrl.scheme() == QLatin1String("https") ? 443 : 80);
                     Ask(aRelay, aAnswers, aBrowser, window, aUrl, aAuthenticator, {false, aUrl.host(), port});
                   });
  QObject::connect(&page, &QWebEnginePage::proxyAuthenticationRequired, &page,
                   [&aRelay, &aAnswers, aBrowser, weak](const QUrl& aUrl, QAuthenticator* aAuthenticator,
                                                        const QString& aProxyHost) {
                     const std::shared_ptr<TQtBrowserWindow> window = weak.lock();
                     if (!window) return;
                     // The engine names the proxy's host only: its port is the one of
                     // the program's proxy when that is the host asking.
                     const QNetworkProxy proxy = QNetworkProxy::applicationProxy();
                     const int port = proxy.hostName() == aProxyHost ? int(proxy.port()) : 0;
                     Ask(aRelay, aAnswers, aBrowser, window, aUrl, aAuthenticator, {true, aProxyHost, port});
                   });
}

}  // namespace qtengine
