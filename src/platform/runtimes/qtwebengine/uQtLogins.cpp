/*
 * Turns a login the engine asks for into a request to the owner and waits for the reply.
 * ConnectLogins hooks the page's login questions, and each becomes a request naming origin, host,
 * port, realm and scheme. Only a reply that continues fills the authenticator; otherwise false
 * travels back and the login is cancelled.
 */
#include "platform/runtimes/qtwebengine/uQtLogins.h"

#include <QAuthenticator>
#include <QNetworkProxy>
#include <QUrl>

#include "platform/runtimes/qtwebengine/uQtBrowserPage.h"
#include "platform/runtimes/qtwebengine/uQtBrowserWindow.h"
#include "platform/runtimes/qtwebengine/uQtKeptAnswers.h"
#include "platform/runtimes/qtwebengine/uQtLoginQuestions.h"

namespace qtengine {
namespace {

// The scheme the challenge named, as the runtime spells it ("basic", "digest", ...);
// the engine hands only the realm, so a login without it reads as "basic".
QString SchemeOf(const QAuthenticator& aAuthenticator) {
  const QString scheme = aAuthenticator.option(QStringLiteral("scheme")).toString().toLower();
  return scheme.isEmpty() ? QStringLiteral("basic") : scheme;
}

bool Ask(TSignalRelay& aRelay, TKeptAnswers& aAnswers, int aBrowser, const std::shared_ptr<TQtBrowserWindow>& aWindow,
         const TLoginAsked& aAsked, int aPort, QAuthenticator& aAuthenticator) {
  // Path, query, fragment and user info are stripped, so origin_url names no more than scheme,
  // host and port.
  const TOwnerAnswer answer =
      AskOwner(aRelay, aAnswers, aBrowser, aWindow, QStringLiteral("request"), QStringLiteral("get_auth_credentials"),
               {{"origin_url", aAsked.Url.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment |
                                                   QUrl::RemoveUserInfo)
                                   .toString()},
                {"isProxy", aAsked.Proxy ? 1 : 0},
                {"host", aAsked.Host},
                {"port", aPort},
                {"realm", aAuthenticator.realm()},
                {"scheme", SchemeOf(aAuthenticator)}},
               CLoginWaitMs);
  // A time-out, a close or a call other than "cont" returns false with the authenticator still
  // untouched.
  if (answer.End != TOwnerAnswer::TEnd::Called || answer.Call.value(QLatin1String("call")).toString() != "cont")
    return false;
  aAuthenticator.setUser(answer.Call.value(QLatin1String("username")).toString());
  aAuthenticator.setPassword(answer.Call.value(QLatin1String("password")).toString());
  return true;
}

// The engine names the proxy's host only: its port is the one of the program's proxy
// when that is the host asking.
int PortOf(const TLoginAsked& aAsked) {
  // An address without a port gets 443 for https and 80 otherwise, while an explicit 8443 stays
  // 8443.
  if (!aAsked.Proxy) return aAsked.Url.port(aAsked.Url.scheme() == QLatin1String("https") ? 443 : 80);
  const QNetworkProxy proxy = QNetworkProxy::applicationProxy();
  return proxy.hostName() == aAsked.Host ? int(proxy.port()) : 0;
}

}  // namespace

void ConnectLogins(int aBrowser, const std::shared_ptr<TQtBrowserWindow>& aWindow, TSignalRelay& aRelay,
                   TKeptAnswers& aAnswers) {
  TQtBrowserPage& page = aWindow->Page();
  // The weak pointer keeps the connection from holding the window alive; once locked, the window
  // lasts through the whole wait. The relay and the answers are captured by reference, so they
  // must outlive the page, whose end ends the connection.
  const std::weak_ptr<TQtBrowserWindow> weak = aWindow;
  ConnectLoginQuestions(page, page,
                        [&aRelay, &aAnswers, aBrowser, weak](const TLoginAsked& aAsked, QAuthenticator& aAuthenticator) {
                          const std::shared_ptr<TQtBrowserWindow> window = weak.lock();
                          return window &&
                                 Ask(aRelay, aAnswers, aBrowser, window, aAsked, PortOf(aAsked), aAuthenticator);
                        });
}

}  // namespace qtengine
