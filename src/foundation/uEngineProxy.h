#pragma once
// The proxy the web engine starts with, made from the Chromium settings. The one
// engine of the process takes its proxy only when it starts, so the start-up hands
// these switches over and the settings dialog compares against what it handed.
#include <QString>
#include <QStringList>

// PROXY_TYPE_LOCAL_TOR, the type that sends the engine through the local Tor.
#include "foundation/uConfigRecords.h"

// Where that Tor listens, whatever the stored server says.
inline constexpr int kTorSocksPort = 9050;

struct TEngineProxySetting {
  int Type = 2;    // 0 direct, 1 auto-detect, 2 the system's, 3 the server below, 100 Tor
  int Scheme = 0;  // 0 HTTP, 1 SOCKS4, 2 SOCKS5
  QString Server;
  int Port = 80;
};

// The engine's switches for the setting, each with its leading "--": none for the
// system's proxy, and none for a server that cannot be written as one (the runtime
// then finds the proxy asked for is not the engine's, and its tabs refuse to load).
[[nodiscard]] QStringList EngineProxySwitches(const TEngineProxySetting& aSetting);

// What the start-up handed the engine; empty until then.
void SetStartUpEngineProxy(const TEngineProxySetting& aSetting);
[[nodiscard]] QStringList StartUpEngineProxySwitches();
// Whether the setting would start the engine with another proxy than it runs with
// (false before the start-up handed one).
[[nodiscard]] bool EngineProxyNeedsRestart(const TEngineProxySetting& aSetting);
