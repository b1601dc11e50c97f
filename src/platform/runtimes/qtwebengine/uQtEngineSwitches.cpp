#include "platform/runtimes/qtwebengine/uQtEngineSwitches.h"

#include <QSet>
#include <algorithm>

#include "platform/runtimes/qtwebengine/shared/uQtEngineShared.h"

namespace qtengine {
namespace {

const QSet<QString>& Allowed() {
  static const QSet<QString> allowed{
      QStringLiteral("lang"),
      QStringLiteral("accept-lang"),
      QStringLiteral("proxy-server"),
      QStringLiteral("proxy-bypass-list"),
      QStringLiteral("proxy-pac-url"),
      QStringLiteral("no-proxy-server"),
      QStringLiteral("disable-gpu"),
      QStringLiteral("disable-gpu-compositing"),
      QStringLiteral("disable-features"),
      QStringLiteral("enable-features"),
      QStringLiteral("disable-blink-features"),
      QStringLiteral("autoplay-policy"),
      QStringLiteral("force-device-scale-factor"),
      QStringLiteral("use-fake-ui-for-media-stream"),
      QStringLiteral("use-fake-device-for-media-stream"),
      QStringLiteral("disable-web-security"),
      QStringLiteral("allow-file-access-from-files"),
      QStringLiteral("disable-background-networking"),
      QStringLiteral("disable-component-update"),
      QStringLiteral("disable-sync"),
      QStringLiteral("disable-extensions"),
      QStringLiteral("disable-pdf-extension"),
      QStringLiteral("enable-logging"),
      QStringLiteral("log-level"),
  };
  return allowed;
}

}  // namespace

TEngineSwitches EngineSwitches(const QList<TSwitch>& aRuntimeSwitches) {
  TEngineSwitches result;
  result.Engine.append({QStringLiteral("disable-background-networking"), QString()});
  for (const TSwitch& each : aRuntimeSwitches) {
    if (!Allowed().contains(each.first)) {
      result.Dropped.append(each);
      continue;
    }
    if (each.first == QLatin1String("use-fake-ui-for-media-stream")) result.AutomaticMediaGrant = true;
    const bool known = std::any_of(result.Engine.cbegin(), result.Engine.cend(),
                                   [&](const TSwitch& aTaken) { return aTaken == each; });
    if (!known) result.Engine.append(each);
  }
  return result;
}

void OfferSwitches(const QString& aRuntime, const TEngineSwitches& aSwitches) {
  for (const TSwitch& each : aSwitches.Engine) OfferFlag(aRuntime, each.first, each.second);
}

}  // namespace qtengine
