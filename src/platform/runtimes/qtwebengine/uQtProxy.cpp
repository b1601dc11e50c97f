#include "platform/runtimes/qtwebengine/uQtProxy.h"

#include <QNetworkProxy>
#include <QSet>
#include <QUrl>
#include <mutex>

#include "platform/runtimes/engine/uEngineLog.h"

namespace qtengine {
namespace {

// The proxy as the log shows it: kind, host and port, never the login.
QString Described(const QNetworkProxy& aProxy, bool aSystem) {
  if (aSystem) return QStringLiteral("the system's proxy");
  switch (aProxy.type()) {
    case QNetworkProxy::NoProxy: return QStringLiteral("no proxy");
    case QNetworkProxy::Socks5Proxy: return QStringLiteral("SOCKS5 %1:%2").arg(aProxy.hostName()).arg(aProxy.port());
    default: return QStringLiteral("HTTP %1:%2").arg(aProxy.hostName()).arg(aProxy.port());
  }
}

// What a dictionary asks for; false with the reason for a mode no proxy of Qt Network
// can be (a PAC script, auto-detection) or a server that does not read.
bool ProxyOf(const QJsonObject& aDictionary, QNetworkProxy& aProxy, bool& aSystem, QString& aError) {
  const QString mode = aDictionary.value(QLatin1String("mode")).toString();
  aSystem = false;
  if (aDictionary.isEmpty() || mode == QLatin1String("system")) {
    aSystem = true;
    aProxy = QNetworkProxy(QNetworkProxy::DefaultProxy);
    return true;
  }
  if (mode == QLatin1String("direct")) {
    aProxy = QNetworkProxy(QNetworkProxy::NoProxy);
    return true;
  }
  if (mode != QLatin1String("fixed_servers")) {
    aError = QStringLiteral("This engine cannot follow a proxy of mode \"%1\"").arg(mode);
    return false;
  }
  QString server = aDictionary.value(QLatin1String("server")).toString().trimmed();
  // One server for every scheme: a list by scheme is not something this engine follows.
  if (server.contains(u';') || server.contains(u'=')) {
    aError = QStringLiteral("This engine takes one proxy server for every scheme");
    return false;
  }
  if (!server.contains(QLatin1String("://"))) server.prepend(QLatin1String("http://"));
  const QUrl url(server, QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  const bool socks = scheme == QLatin1String("socks5") || scheme == QLatin1String("socks");
  if (!url.isValid() || url.host().isEmpty() || url.port() <= 0 || (!socks && scheme != QLatin1String("http"))) {
    aError = QStringLiteral("The proxy server \"%1:%2\" does not read as [http|socks5]://host:port")
                 .arg(url.host(), url.port() > 0 ? QString::number(url.port()) : QStringLiteral("?"));
    return false;
  }
  aProxy = QNetworkProxy(socks ? QNetworkProxy::Socks5Proxy : QNetworkProxy::HttpProxy, url.host(),
                         quint16(url.port()), url.userName(), url.password());
  return true;
}

}  // namespace

bool ApplyProxy(const QJsonObject& aDictionary, QString& aError) {
  QNetworkProxy proxy;
  bool system = false;
  if (ProxyOf(aDictionary, proxy, system, aError)) {
    aError = QStringLiteral("This engine does not follow a proxy changed while it runs: %1 was not set")
                 .arg(Described(proxy, system));
  }
  // Once per reason: the same proxy written again by every browser logs nothing new.
  static std::mutex logged;  // guards reasons
  static QSet<QString> reasons;
  bool first = false;
  {
    const std::lock_guard lock(logged);
    first = !reasons.contains(aError);
    reasons.insert(aError);
  }
  if (first) qCWarning(lcRuntimeEngine).noquote() << "proxy refused:" << aError;
  return false;
}

}  // namespace qtengine
