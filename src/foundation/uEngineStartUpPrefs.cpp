#include "foundation/uEngineStartUpPrefs.h"

#include <mutex>
#include <optional>

namespace {

constexpr int kStateDisabled = 2;

struct TStartUpPrefs {
  std::mutex Lock;  // guards Prefs
  std::optional<TEngineStartUpPrefs> Prefs;
};

TStartUpPrefs& StartUp() {
  static TStartUpPrefs prefs;
  return prefs;
}

std::optional<TEngineStartUpPrefs> Handed() {
  TStartUpPrefs& prefs = StartUp();
  const std::lock_guard lock(prefs.Lock);
  return prefs.Prefs;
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

void SetStartUpEnginePrefs(const TEngineStartUpPrefs& aPrefs) {
  TStartUpPrefs& prefs = StartUp();
  const std::lock_guard lock(prefs.Lock);
  prefs.Prefs = aPrefs;
}

bool EngineWebRTCPolicyNeedsRestart(const TEngineStartUpPrefs& aPrefs) {
  const std::optional<TEngineStartUpPrefs> handed = Handed();
  return handed && EngineWebRTCPolicy(*handed) != EngineWebRTCPolicy(aPrefs);
}

bool EngineQuicNeedsRestart(bool aQuicAllowed) {
  const std::optional<TEngineStartUpPrefs> handed = Handed();
  return handed && handed->QuicAllowed != aQuicAllowed;
}
