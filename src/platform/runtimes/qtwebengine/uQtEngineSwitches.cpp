/*
 * Turns a runtime's command-line words into the switches offered to the shared engine. SwitchesOf
 * parses the words into name and value pairs, EngineSwitches sorts these into ones the engine
 * takes and ones dropped, and OfferSwitches passes the taken ones on under the runtime's name.
 * Nothing here starts the engine.
 */
#include "platform/runtimes/qtwebengine/uQtEngineSwitches.h"

#include <QRegularExpression>
#include <QSet>
#include <algorithm>

#include "platform/runtimes/qtwebengine/shared/uQtEngineShared.h"

namespace qtengine {
namespace {

// Names are matched exactly and with case, without dashes or value. A switch not listed here ends
// in Dropped.
const QSet<QString>& Allowed() {
  static const QSet<QString> allowed{
      QStringLiteral("lang"),
      QStringLiteral("accept-lang"),
      QStringLiteral("proxy-server"),
      QStringLiteral("proxy-bypass-list"),
      QStringLiteral("proxy-pac-url"),
      QStringLiteral("proxy-auto-detect"),
      QStringLiteral("no-proxy-server"),
      QStringLiteral("force-webrtc-ip-handling-policy"),
      QStringLiteral("enable-quic"),
      QStringLiteral("disable-quic"),
      QStringLiteral("disable-gpu"),
      QStringLiteral("disable-gpu-compositing"),
      QStringLiteral("disable-features"),
      QStringLiteral("enable-features"),
      QStringLiteral("disable-blink-features"),
      QStringLiteral("blink-settings"),
      QStringLiteral("disable-reading-from-canvas"),
      QStringLiteral("enable-smooth-scrolling"),
      QStringLiteral("disable-smooth-scrolling"),
      QStringLiteral("enable-gpu-rasterization"),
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

QList<TSwitch> SwitchesOf(const QStringList& aWords) {
  static const QRegularExpression dashes(QStringLiteral("^--?"));
  QList<TSwitch> switches;
  for (QString word : aWords) {
    // Plain words such as the program or an address are no switches, and a bare "--" names none.
    if (!word.startsWith(u'-') || word == QLatin1String("--")) continue;
    word.remove(dashes);
    const qsizetype equals = word.indexOf(u'=');
    // Catches what has no name once the dashes are gone: "-" and "--=x".
    if (equals == 0 || word.isEmpty()) continue;
    if (equals < 0) {
      switches.append({word, QString()});
      continue;
    }
    QString value = word.mid(equals + 1);
    // One pair of enclosing quotes is removed, so --lang="de" gives de. The size check keeps a
    // lone quote from counting as both ends.
    if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"')) value = value.mid(1, value.size() - 2);
    switches.append({word.left(equals), value});
  }
  return switches;
}

TEngineSwitches EngineSwitches(const QList<TSwitch>& aRuntimeSwitches) {
  TEngineSwitches result;
  // Offered for each runtime, and placed first so that the same switch from the runtime counts as
  // known and is not added twice.
  result.Engine.append({QStringLiteral("disable-background-networking"), QString()});
  for (const TSwitch& each : aRuntimeSwitches) {
    if (!Allowed().contains(each.first)) {
      result.Dropped.append(each);
      continue;
    }
    // Noted for the caller in addition: the switch itself still goes to the engine below.
    if (each.first == QLatin1String("use-fake-ui-for-media-stream")) result.AutomaticMediaGrant = true;
    // Name and value are compared together, so only exact repeats are left out: lang=de and
    // lang=fr both stay, in the order given.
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
