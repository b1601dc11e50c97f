#include "foundation/uEngineProxy.h"

#include <QRegularExpression>

#include "foundation/uStartUpRecord.h"

namespace {

// The switches handed to the engine.
TStartUpRecord<QStringList>& StartUp() {
  static TStartUpRecord<QStringList> proxy;
  return proxy;
}

// A host name or an address as a URL's authority takes it: nothing that would end
// the switch's value or start another one.
bool PlainHost(const QString& aHost) {
  static const QRegularExpression host(QStringLiteral("^(\\[[0-9A-Fa-f:.]+\\]|[A-Za-z0-9._~%-]+)$"));
  return host.match(aHost).hasMatch();
}

}  // namespace

QStringList EngineProxySwitches(const TEngineProxySetting& aSetting) {
  switch (aSetting.Type) {
    case 0: return {QStringLiteral("--no-proxy-server")};
    case 1: return {QStringLiteral("--proxy-auto-detect")};
    case 3: {
      const QString host = aSetting.Server.trimmed();
      if (!PlainHost(host) || aSetting.Port <= 0 || aSetting.Port > 65535) return {};
      const QString scheme = aSetting.Scheme == 1   ? QStringLiteral("socks4")
                             : aSetting.Scheme == 2 ? QStringLiteral("socks5")
                                                    : QStringLiteral("http");
      return {QStringLiteral("--proxy-server=%1://%2:%3").arg(scheme, host).arg(aSetting.Port)};
    }
    case PROXY_TYPE_LOCAL_TOR: return {QStringLiteral("--proxy-server=socks5://localhost:%1").arg(kTorSocksPort)};
    default: return {};
  }
}

void SetStartUpEngineProxy(const TEngineProxySetting& aSetting) { StartUp().Set(EngineProxySwitches(aSetting)); }

QStringList StartUpEngineProxySwitches() { return StartUp().Get().value_or(QStringList()); }

bool EngineProxyNeedsRestart(const TEngineProxySetting& aSetting) {
  const std::optional<QStringList> handed = StartUp().Get();
  return handed && *handed != EngineProxySwitches(aSetting);
}
