/*
 * Works out how the engine would reach a host and fetches the server's certificate chain the same
 * way. PeerRouteOf reads the engine's switches and gives a proxy, a direct address or a refusal.
 * FetchPeerCertificates answers a refusal at once; otherwise it starts a self-deleting fetch that
 * ends at the handshake, an error or the time-out. Nothing is kept between calls: the shorter
 * overload reads the switches and the refusal anew each time.
 */
#include "platform/runtimes/qtwebengine/uQtPeerCertificates.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QNetworkProxyFactory>
#include <QRegularExpression>
#include <QSslSocket>
#include <QTimer>
#include <QUrl>

#include "platform/runtimes/engine/uEngineLog.h"
#include "platform/runtimes/qtwebengine/shared/uQtEngineShared.h"
#include "platform/runtimes/qtwebengine/uQtProxy.h"

namespace qtengine {
namespace {

// The value of the last switch of that name (the one the engine follows), unquoted.
QString LastSwitch(const QStringList& aFlags, const QString& aName) {
  // Stays empty when the switch is absent, which MapHost then takes as no rules at all.
  QString value;
  const QString prefix = QStringLiteral("--") + aName + u'=';
  for (const QString& flag : aFlags)
    if (flag.startsWith(prefix)) value = flag.mid(prefix.size()).trimmed();
  // The length check keeps a lone quote from counting as both the opening and the closing one.
  if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"')) value = value.mid(1, value.size() - 2);
  return value;
}

[[nodiscard]] bool MatchesPattern(const QString& aPattern, const QString& aHost, quint16 aPort) {
  // A pattern with a port is compared with host and port together: "nas:8443" matches host nas
  // only on port 8443, while "nas" matches it on every port. A leading bracket marks an IPv6
  // literal, whose colons are not a port separator.
  const QString subject = aPattern.contains(u':') && !aPattern.startsWith(u'[')
                              ? aHost + u':' + QString::number(aPort)
                              : aHost;
  // The expression is anchored at both ends, so "*.lan" matches "nas.lan" but neither "lan" nor
  // "nas.lan.x".
  const QRegularExpression pattern(QRegularExpression::wildcardToRegularExpression(aPattern.toLower()),
                                   QRegularExpression::CaseInsensitiveOption);
  return pattern.match(subject.toLower()).hasMatch();
}

// What the engine's host rules make of the host: the exclusions first, then the first
// mapping that matches. False when a rule lets the host resolve to nothing.
[[nodiscard]] bool MapHost(const QString& aRules, const QString& aHost, quint16 aPort, QString& aConnectHost,
                           quint16& aConnectPort) {
  aConnectHost = aHost;
  aConnectPort = aPort;
  // Mappings are collected first and tried after the loop, so an exclusion wins even when it is
  // written last. With "MAP *.test box:8443, EXCLUDE a.test", a.test stays as it is and b.test
  // becomes box on port 8443. Rules of any other form are skipped.
  QList<QStringList> maps;
  for (const QString& rule : aRules.split(u',', Qt::SkipEmptyParts)) {
    const QStringList words = rule.simplified().split(u' ');
    if (words.size() == 2 && words[0].compare(QLatin1String("EXCLUDE"), Qt::CaseInsensitive) == 0) {
      if (MatchesPattern(words[1], aHost, aPort)) return true;
    } else if (words.size() == 3 && words[0].compare(QLatin1String("MAP"), Qt::CaseInsensitive) == 0) {
      maps.append(words);
    }
  }
  for (const QStringList& map : maps) {
    if (!MatchesPattern(map[1], aHost, aPort)) continue;
    const QString target = map[2];
    // A target starting with a tilde is no address but a mapping to nothing, so the host counts as
    // unreachable.
    if (target.startsWith(u'~')) return false;
    // The scheme is there only so that QUrl can split host from port. A target without a port
    // parses as port -1 and keeps the port asked for.
    const QUrl parsed(QStringLiteral("tls://") + target);
    if (!parsed.isValid() || parsed.host().isEmpty()) return false;
    aConnectHost = parsed.host();
    if (parsed.port() > 0) aConnectPort = quint16(parsed.port());
    return true;
  }
  return true;
}

// The engine goes past its proxy for loopback unless the bypass list says "<-loopback>".
[[nodiscard]] bool Loopback(const QString& aHost) {
  if (aHost.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 ||
      aHost.endsWith(QLatin1String(".localhost"), Qt::CaseInsensitive))
    return true;
  const QHostAddress address(aHost.startsWith(u'[') ? aHost.mid(1, aHost.size() - 2) : aHost);
  return !address.isNull() && address.isLoopback();
}

// The bypass list names the host: exactly, by a wildcard, by a leading dot for a
// domain, or "<local>" for a name without a dot; and loopback, as the engine has it.
[[nodiscard]] bool Bypassed(const QString& aList, const QString& aHost, quint16 aPort) {
  static const QRegularExpression separators(QStringLiteral("[,;\\s]+"));
  const QStringList entries = aList.split(separators, Qt::SkipEmptyParts);
  // "<-loopback>" only switches off this implicit bypass; another entry of the list can still name
  // a loopback host.
  if (!entries.contains(QLatin1String("<-loopback>")) && Loopback(aHost)) return true;
  for (QString entry : entries) {
    if (entry == QLatin1String("<-loopback>")) continue;
    if (entry == QLatin1String("<local>")) {
      // The colon test keeps IPv6 literals, which have no dot either, from passing as local names.
      if (!aHost.contains(u'.') && !aHost.contains(u':')) return true;
      continue;
    }
    // A scheme in front of an entry is dropped and not compared. A leading dot then becomes a
    // wildcard, so ".lan" turns into "*.lan" and covers nas.lan.
    if (entry.contains(QLatin1String("://"))) entry = entry.mid(entry.indexOf(QLatin1String("://")) + 3);
    if (entry.startsWith(u'.')) entry.prepend(u'*');
    if (MatchesPattern(entry, aHost, aPort)) return true;
  }
  return false;
}

// One fetch: the socket lives until the handshake ends, fails or times out.
class TPeerFetch : public QObject {
 public:
  TPeerFetch(std::function<void(const TPeerCertificates&)> aDone, int aTimeoutMs)
      : QObject(QCoreApplication::instance()), FDone(std::move(aDone)) {
    // Without verification the handshake also completes for a faulty certificate, whose chain is
    // wanted as much as a good one's.
    FSocket.setPeerVerifyMode(QSslSocket::VerifyNone);
    connect(&FSocket, &QSslSocket::encrypted, this, [this] {
      TPeerCertificates result;
      for (const QSslCertificate& certificate : FSocket.peerCertificateChain())
        result.Chain.append(certificate.toDer());
      if (result.Chain.isEmpty()) result.Error = QStringLiteral("The server sent no certificate");
      Finish(result);
    });
    connect(&FSocket, &QAbstractSocket::errorOccurred, this,
            [this](QAbstractSocket::SocketError) { Finish(TPeerCertificates{{}, FSocket.errorString()}); });
    FTimer.setSingleShot(true);
    connect(&FTimer, &QTimer::timeout, this, [this] {
      Finish(TPeerCertificates{{}, QStringLiteral("The server did not finish the TLS handshake in time")});
    });
    // The clock starts at construction, so the limit covers name lookup, connecting and handshake
    // together.
    FTimer.start(aTimeoutMs);
  }

  void Start(const QString& aHost, quint16 aPort, const TPeerRoute& aRoute) {
    FSocket.setProxy(aRoute.Proxy);
    FSocket.setPeerVerifyName(aHost);
    // A proxy is handed the name, as the engine hands it; directly the mapped address
    // is connected to, while the handshake names the host.
    if (aRoute.Proxy.type() != QNetworkProxy::NoProxy)
      FSocket.connectToHostEncrypted(aHost, aPort);
    else
      FSocket.connectToHostEncrypted(aRoute.ConnectHost, aRoute.ConnectPort, aHost);
  }

 private:
  void Finish(const TPeerCertificates& aResult) {
    // Handshake, error and time-out all end here, and the first one wins. FDone is emptied before
    // the abort, so a signal raised by closing the socket returns at this check.
    if (!FDone) return;
    FTimer.stop();
    const auto done = std::exchange(FDone, nullptr);
    // Nothing beyond the handshake: the connection goes without a byte of data.
    FSocket.abort();
    // Deferred because Finish runs inside a signal of the socket or the timer, both members of
    // this object.
    deleteLater();
    done(aResult);
  }

  std::function<void(const TPeerCertificates&)> FDone;
  QSslSocket FSocket;
  QTimer FTimer;
};

}  // namespace

// Checks run from the strictest down: an unusable host, the process's proxy refusal, proxy modes
// that cannot be followed, the system's proxy, the fixed server, and last the direct way with the
// host rules. Host rules are applied only on the direct way, since a proxy is given the name
// itself.
TPeerRoute PeerRouteOf(const QString& aHost, quint16 aPort, const QStringList& aEngineFlags,
                       const QString& aProxyRefusal) {
  TPeerRoute route;
  route.ConnectHost = aHost;
  route.ConnectPort = aPort;
  if (aHost.isEmpty() || aPort == 0) {
    route.Refusal = QStringLiteral("The page has no host to ask for its certificate");
    return route;
  }
  if (!aProxyRefusal.isEmpty()) {
    route.Refusal = aProxyRefusal;
    return route;
  }
  const TEngineProxy proxy = ProxyOfSwitches(aEngineFlags);
  const auto refuse = [&route](const QString& aWhy) {
    route.Refusal = QStringLiteral("The program does not ask for the certificate itself: ") + aWhy;
  };
  if (proxy.Mode == QLatin1String("pac_script"))
    refuse(QStringLiteral("the web engine finds its proxy through a proxy script"));
  else if (proxy.Mode == QLatin1String("auto_detect"))
    refuse(QStringLiteral("the web engine detects its proxy"));
  if (!route.Refusal.isEmpty()) return route;
  // A loopback host skips the system's proxy and falls through to the direct way below.
  if (proxy.Mode == QLatin1String("system") && !Loopback(aHost)) {
    // The engine follows the application's proxy where one is set, else the system's.
    QNetworkProxy system = QNetworkProxy::applicationProxy();
    // DefaultProxy means that the application has set none; the first proxy the system offers for
    // this address is then taken, or none if its list is empty.
    if (system.type() == QNetworkProxy::DefaultProxy)
      system = QNetworkProxyFactory::systemProxyForQuery(
                   QNetworkProxyQuery(QUrl(QStringLiteral("https://%1:%2/").arg(aHost).arg(aPort))))
                   .value(0, QNetworkProxy(QNetworkProxy::NoProxy));
    if (system.type() == QNetworkProxy::HttpProxy || system.type() == QNetworkProxy::Socks5Proxy) {
      route.Proxy = system;
      // With these capabilities the proxy looks up the name and tunnels the TLS bytes, so the name
      // is not resolved here.
      route.Proxy.setCapabilities(route.Proxy.capabilities() | QNetworkProxy::HostNameLookupCapability |
                                  QNetworkProxy::TunnelingCapability);
      return route;
    }
    // Another kind, such as a caching proxy, is refused rather than passed by, as a direct
    // connection might reach a different server than the page did. No proxy at all goes on to the
    // direct way.
    if (system.type() != QNetworkProxy::NoProxy && system.type() != QNetworkProxy::DefaultProxy) {
      refuse(QStringLiteral("its connection cannot go through the system's proxy"));
      return route;
    }
  }
  // A bypassed host leaves this branch and is connected to directly, still subject to the host
  // rules.
  if (proxy.Mode == QLatin1String("fixed_servers") && !Bypassed(proxy.BypassList, aHost, aPort)) {
    const QUrl server(proxy.Server, QUrl::StrictMode);
    const QString scheme = server.scheme();
    if (scheme == QLatin1String("http"))
      route.Proxy = QNetworkProxy(QNetworkProxy::HttpProxy, server.host(), quint16(server.port()));
    else if (scheme == QLatin1String("socks5"))
      route.Proxy = QNetworkProxy(QNetworkProxy::Socks5Proxy, server.host(), quint16(server.port()));
    else
      refuse(QStringLiteral("its connection cannot go through the web engine's proxy server"));
    if (route.Proxy.type() != QNetworkProxy::NoProxy)
      route.Proxy.setCapabilities(route.Proxy.capabilities() | QNetworkProxy::HostNameLookupCapability |
                                  QNetworkProxy::TunnelingCapability);
    return route;
  }
  if (!MapHost(LastSwitch(aEngineFlags, QStringLiteral("host-resolver-rules")), aHost, aPort, route.ConnectHost,
               route.ConnectPort))
    route.Refusal = QStringLiteral("The web engine's host rules let %1 reach no address").arg(aHost);
  return route;
}

void FetchPeerCertificates(const QString& aHost, quint16 aPort, const TPeerRoute& aRoute, int aTimeoutMs,
                           std::function<void(const TPeerCertificates&)> aDone) {
  if (!aRoute.Refusal.isEmpty()) {
    qCInfo(lcRuntimeEngine).noquote() << "the certificate of" << aHost << "is not asked for:" << aRoute.Refusal;
    // The callback runs before this function returns, so a caller must be ready for the answer
    // during the call.
    aDone(TPeerCertificates{{}, aRoute.Refusal});
    return;
  }
  auto* fetch = new TPeerFetch(std::move(aDone), aTimeoutMs);  // owned by the application; deletes itself
  fetch->Start(aHost, aPort, aRoute);
}

void FetchPeerCertificates(const QString& aHost, quint16 aPort, int aTimeoutMs,
                           std::function<void(const TPeerCertificates&)> aDone) {
  FetchPeerCertificates(aHost, aPort, PeerRouteOf(aHost, aPort, EngineStartFlags(), ProxyRefusal()), aTimeoutMs,
                        std::move(aDone));
}

}  // namespace qtengine
