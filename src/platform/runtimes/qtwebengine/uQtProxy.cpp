/*
 * Compares the proxy a dictionary asks for with the one the engine started with. Both sides, the
 * dictionary and the start switches, are read into the same structure with servers spelled by one
 * function, so plain text comparison is enough. ApplyProxy joins the steps and sets or clears the
 * process's refusal; it never changes the engine's proxy.
 */
#include "platform/runtimes/qtwebengine/uQtProxy.h"

#include <QSet>
#include <QUrl>
#include <mutex>

#include "platform/runtimes/engine/uEngineLog.h"
#include "platform/runtimes/qtwebengine/shared/uQtEngineShared.h"

namespace qtengine {
namespace {

// The proxy as the log and the refused page show it: never a login.
QString Described(const TEngineProxy& aProxy) {
  if (aProxy.Mode == QLatin1String("direct")) return QStringLiteral("no proxy");
  if (aProxy.Mode == QLatin1String("system")) return QStringLiteral("the system's proxy");
  if (aProxy.Mode == QLatin1String("auto_detect")) return QStringLiteral("a detected proxy");
  if (aProxy.Mode == QLatin1String("pac_script")) return QStringLiteral("the proxy script %1").arg(aProxy.PacUrl);
  return QStringLiteral("the proxy %1").arg(aProxy.Server);
}

// "[scheme://][user:password@]host:port" as the engine reads it, the login dropped
// (the engine asks for it at the proxy's challenge); empty when it does not read.
QString ServerOf(QString aServer) {
  aServer = aServer.trimmed();
  // A list by scheme is the engine's own syntax: compared as it stands.
  if (aServer.contains(u';') || aServer.contains(u'=')) return aServer;
  // Without a scheme, "proxy:3128" would parse with "proxy" as the scheme, so http is put in front
  // first.
  if (!aServer.contains(QLatin1String("://"))) aServer.prepend(QLatin1String("http://"));
  const QUrl url(aServer, QUrl::StrictMode);
  QString scheme = url.scheme().toLower();
  if (scheme == QLatin1String("socks")) scheme = QStringLiteral("socks4");
  static const QSet<QString> schemes{QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("socks4"),
                                     QStringLiteral("socks5")};
  // The port must be written out, even for http: QUrl gives -1 for a missing one, which is refused
  // like 0.
  if (!url.isValid() || url.host().isEmpty() || url.port() <= 0 || !schemes.contains(scheme)) return {};
  // QUrl hands back an IPv6 host without its brackets; they are needed again before the port, as
  // in "[::1]:8080".
  const QString host = url.host().contains(u':') ? QStringLiteral("[%1]").arg(url.host()) : url.host().toLower();
  return QStringLiteral("%1://%2:%3").arg(scheme, host).arg(url.port());
}

// Can be called from several threads; a reason is remembered for the life of the process.
void Log(const QString& aReason) {
  static std::mutex logged;  // guards reasons
  static QSet<QString> reasons;
  {
    // The lock ends with this block, so the warning itself is written without holding it.
    const std::lock_guard lock(logged);
    if (reasons.contains(aReason)) return;
    reasons.insert(aReason);
  }
  qCWarning(lcRuntimeEngine).noquote() << "proxy refused:" << aReason;
}

}  // namespace

// An empty dictionary means the system's proxy, but one with entries and no "mode" is refused.
// aProxy is reset first and may be partly filled on failure, so it counts only when true is
// returned.
bool ProxyOfDictionary(const QJsonObject& aDictionary, TEngineProxy& aProxy, QString& aError) {
  aProxy = {};
  aProxy.Mode = aDictionary.isEmpty() ? QStringLiteral("system") : aDictionary.value(QLatin1String("mode")).toString();
  if (aProxy.Mode == QLatin1String("direct") || aProxy.Mode == QLatin1String("system") ||
      aProxy.Mode == QLatin1String("auto_detect"))
    return true;
  if (aProxy.Mode == QLatin1String("pac_script")) {
    aProxy.PacUrl = aDictionary.value(QLatin1String("pac_url")).toString().trimmed();
    if (!aProxy.PacUrl.isEmpty()) return true;
    aError = QStringLiteral("The proxy script has no address");
    return false;
  }
  if (aProxy.Mode != QLatin1String("fixed_servers")) {
    aError = QStringLiteral("This engine cannot follow a proxy of mode \"%1\"").arg(aProxy.Mode);
    return false;
  }
  const QString given = aDictionary.value(QLatin1String("server")).toString();
  aProxy.Server = ServerOf(given);
  aProxy.BypassList = aDictionary.value(QLatin1String("bypass_list")).toString().trimmed();
  if (!aProxy.Server.isEmpty()) return true;
  // Parsed again for the message alone: it takes just host and port, keeping the login out of a
  // text that is logged. "user:pw@proxy" shows as "proxy:?".
  const QUrl url(given.contains(QLatin1String("://")) ? given.trimmed() : QStringLiteral("http://") + given.trimmed());
  aError = QStringLiteral("The proxy server \"%1:%2\" does not read as [http|socks4|socks5]://host:port")
               .arg(url.host(), url.port() > 0 ? QString::number(url.port()) : QStringLiteral("?"));
  return false;
}

TEngineProxy ProxyOfSwitches(const QStringList& aFlags) {
  QString server, bypass, pac;
  bool direct = false, detect = false;
  for (const QString& flag : aFlags) {
    // The first "=" splits, so "--proxy-server=http=a:80" keeps "http=a:80" as its value.
    const qsizetype equals = flag.indexOf(u'=');
    const QString name = (equals < 0 ? flag : flag.left(equals)).mid(flag.startsWith(QLatin1String("--")) ? 2 : 1);
    const QString value = equals < 0 ? QString() : flag.mid(equals + 1);
    if (name == QLatin1String("no-proxy-server"))
      direct = true;
    else if (name == QLatin1String("proxy-auto-detect"))
      detect = true;
    else if (name == QLatin1String("proxy-server"))
      server = value;
    else if (name == QLatin1String("proxy-bypass-list"))
      bypass = value;
    else if (name == QLatin1String("proxy-pac-url"))
      pac = value;
  }
  // The engine's own order: no proxy, then a script, detection, a server.
  TEngineProxy proxy;
  if (direct) {
    proxy.Mode = QStringLiteral("direct");
  } else if (!pac.isEmpty()) {
    proxy.Mode = QStringLiteral("pac_script");
    proxy.PacUrl = pac;
  } else if (detect) {
    proxy.Mode = QStringLiteral("auto_detect");
  } else if (!server.isEmpty()) {
    proxy.Mode = QStringLiteral("fixed_servers");
    // Spelled as ProxyOfDictionary does it, or FollowsProxy would see a difference between equal
    // servers.
    proxy.Server = ServerOf(server);
    proxy.BypassList = bypass.trimmed();
  } else {
    proxy.Mode = QStringLiteral("system");
  }
  return proxy;
}

// Not symmetric: asking for no bypass list accepts a running one, while asking for a list the
// engine lacks is refused.
bool FollowsProxy(const TEngineProxy& aRunning, const TEngineProxy& aAsked) {
  if (aRunning.Mode != aAsked.Mode) return false;
  if (aAsked.Mode == QLatin1String("pac_script")) return aRunning.PacUrl == aAsked.PacUrl;
  // Direct, system and detection have nothing beyond the mode to compare.
  if (aAsked.Mode != QLatin1String("fixed_servers")) return true;
  // An empty server is one that did not read, so two of them must not count as equal. Bypass lists
  // are compared as text, so the same hosts in another order differ.
  return !aAsked.Server.isEmpty() && aRunning.Server == aAsked.Server &&
         (aAsked.BypassList.isEmpty() || aRunning.BypassList == aAsked.BypassList);
}

bool ApplyProxy(const QJsonObject& aDictionary, QString& aError) {
  const TEngineProxy running = ProxyOfSwitches(EngineStartFlags());
  TEngineProxy asked;
  QString unreadable;
  // FollowsProxy runs only on a dictionary that was read in full.
  if (ProxyOfDictionary(aDictionary, asked, unreadable) && FollowsProxy(running, asked)) {
    SetProxyRefusal(QString());
    return true;
  }
  // Every failure to read leaves a text, so an empty one means the proxy was understood but is not
  // the running one.
  aError = unreadable.isEmpty()
               ? QStringLiteral("The proxy was changed while the program runs: %1 is asked for, the web engine "
                                "runs with %2 and takes another only when the program starts again")
                     .arg(Described(asked), Described(running))
               : unreadable;
  // Set on each refusal, even when Log stays silent because it has seen the reason before.
  SetProxyRefusal(aError);
  Log(aError);
  return false;
}

}  // namespace qtengine
