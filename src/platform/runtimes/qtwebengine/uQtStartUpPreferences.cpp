#include "platform/runtimes/qtwebengine/uQtStartUpPreferences.h"

#include <QSet>
#include <optional>

namespace qtengine {
namespace {

const QString CDefaultPolicy = QStringLiteral("default");
const QString CNoNonProxiedUdp = QStringLiteral("disable_non_proxied_udp");

// The value of the last switch aName among aFlags ("" for a bare one).
std::optional<QString> LastSwitch(const QStringList& aFlags, const QString& aName) {
  const QString bare = QStringLiteral("--") + aName;
  std::optional<QString> value;
  for (const QString& flag : aFlags) {
    if (flag == bare) value = QString();
    else if (flag.startsWith(bare + u'=')) value = flag.mid(bare.size() + 1);
  }
  return value;
}

// The engine knows these four policies and takes any other value for its default.
QString PolicyOf(const QStringList& aFlags) {
  static const QSet<QString> known{CDefaultPolicy, QStringLiteral("default_public_and_private_interfaces"),
                                   QStringLiteral("default_public_interface_only"), CNoNonProxiedUdp};
  const QString policy = LastSwitch(aFlags, QStringLiteral("force-webrtc-ip-handling-policy")).value_or(CDefaultPolicy);
  return known.contains(policy) ? policy : CDefaultPolicy;
}

}  // namespace

bool TakenAtStartUp(const QString& aName) {
  static const QSet<QString> names{QStringLiteral("net.quic_allowed"), QStringLiteral("webrtc.ip_handling_policy"),
                                   QStringLiteral("webrtc.multiple_routes_enabled"),
                                   QStringLiteral("webrtc.nonproxied_udp_enabled")};
  return names.contains(aName);
}

QJsonValue StartUpPreference(const QString& aName, const QStringList& aFlags) {
  // Off is the engine's own QUIC, and switching it off wins over switching it on.
  if (aName == QLatin1String("net.quic_allowed"))
    return LastSwitch(aFlags, QStringLiteral("enable-quic")).has_value() &&
           !LastSwitch(aFlags, QStringLiteral("disable-quic")).has_value();
  const QString policy = PolicyOf(aFlags);
  if (aName == QLatin1String("webrtc.ip_handling_policy")) return policy;
  // Every policy but the default keeps to one route; only the last one stops UDP.
  if (aName == QLatin1String("webrtc.multiple_routes_enabled")) return policy == CDefaultPolicy;
  if (aName == QLatin1String("webrtc.nonproxied_udp_enabled")) return policy != CNoNonProxiedUdp;
  return QJsonValue(QJsonValue::Undefined);
}

}  // namespace qtengine
