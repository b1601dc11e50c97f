#include "foundation/uEngineStartUpPrefs.h"

#include "foundation/uStartUpRecord.h"

namespace {

constexpr int kStateDisabled = 2;

TStartUpRecord<TEngineStartUpPrefs>& StartUp() {
  static TStartUpRecord<TEngineStartUpPrefs> prefs;
  return prefs;
}

}  // namespace

QString EngineWebRTCPolicy(const TEngineStartUpPrefs& aPrefs) {
  switch (aPrefs.WebRTCIPHandlingPolicy) {
    case 1: return QStringLiteral("default_public_and_private_interfaces");
    case 2: return QStringLiteral("default_public_interface_only");
    case 3: return QStringLiteral("disable_non_proxied_udp");
    default: break;
  }
  if (aPrefs.WebRTCNonproxiedUDP == kStateDisabled) return QStringLiteral("disable_non_proxied_udp");
  if (aPrefs.WebRTCMultipleRoutes == kStateDisabled) return QStringLiteral("default_public_interface_only");
  return QStringLiteral("default");
}

QStringList EngineStartUpPrefSwitches(const TEngineStartUpPrefs& aPrefs) {
  QStringList switches;
  if (const QString policy = EngineWebRTCPolicy(aPrefs); policy != QLatin1String("default"))
    switches << QStringLiteral("--force-webrtc-ip-handling-policy=") + policy;
  switches << (aPrefs.QuicAllowed ? QStringLiteral("--enable-quic") : QStringLiteral("--disable-quic"));
  return switches;
}

void SetStartUpEnginePrefs(const TEngineStartUpPrefs& aPrefs) { StartUp().Set(aPrefs); }

bool EngineWebRTCPolicyNeedsRestart(const TEngineStartUpPrefs& aPrefs) {
  const std::optional<TEngineStartUpPrefs> handed = StartUp().Get();
  return handed && EngineWebRTCPolicy(*handed) != EngineWebRTCPolicy(aPrefs);
}

bool EngineQuicNeedsRestart(bool aQuicAllowed) {
  const std::optional<TEngineStartUpPrefs> handed = StartUp().Get();
  return handed && handed->QuicAllowed != aQuicAllowed;
}
