#pragma once
// The Chromium settings besides the proxy (uEngineProxy.h) that the one web engine of
// the process takes only as it starts: the WebRTC IP handling policy, which the older
// multiple-routes and non-proxied-UDP choices stand for under the default policy, and
// QUIC. The start-up hands them over as switches and records them; the settings
// dialog compares its choices against what was handed.
#include <QString>
#include <QStringList>

struct TEngineStartUpPrefs {
  // 0 default, 1 public and private interfaces, 2 public interface only, 3 no non-proxied UDP
  int WebRTCIPHandlingPolicy = 0;
  int WebRTCMultipleRoutes = 0;    // 0 default, 1 enabled, 2 disabled
  int WebRTCNonproxiedUDP = 0;     // 0 default, 1 enabled, 2 disabled
  bool QuicAllowed = true;
};

// The engine's name of the policy the choices give: a policy other than the default
// holds as it is; under the default, non-proxied UDP disabled sends no UDP but through
// a proxy, else multiple routes disabled keeps to the default route's public
// interface (the order the runtime reads its older preferences in).
[[nodiscard]] QString EngineWebRTCPolicy(const TEngineStartUpPrefs& aPrefs);

// The engine's switches for the choices, each with its leading "--": the policy where
// it is not the default, and QUIC on or off either way (the engine's own default is off).
[[nodiscard]] QStringList EngineStartUpPrefSwitches(const TEngineStartUpPrefs& aPrefs);

// What the start-up handed the engine; nothing until then.
void SetStartUpEnginePrefs(const TEngineStartUpPrefs& aPrefs);
// Whether the choices would start the engine with another WebRTC policy, or another
// QUIC, than it runs with (false before the start-up handed them).
[[nodiscard]] bool EngineWebRTCPolicyNeedsRestart(const TEngineStartUpPrefs& aPrefs);
[[nodiscard]] bool EngineQuicNeedsRestart(bool aQuicAllowed);
