#pragma once
// The runtime's proxy dictionary. The engine takes its proxy only when it starts (the
// program hands it over as the engine's switches then): a proxy asked for while it
// runs is accepted when it is the one the engine runs with, and refused with the
// reason otherwise. A refusal holds for the whole process: until the proxy asked for
// is the engine's again, no page of any runtime reaches the network (see
// uQtProxyGuard.h), so that no page goes around the proxy the user chose. Each reason
// is logged once, never with a password.
#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace qtengine {

// The proxy as the engine follows it: what "mode" and "server" mean to it.
struct TEngineProxy {
  QString Mode;        // "direct", "system", "auto_detect", "pac_script" or "fixed_servers"
  QString Server;      // fixed_servers: "scheme://host:port", the scheme spelled out, lower case
  QString BypassList;  // fixed_servers: the hosts that go direct, as given; empty: none given
  QString PacUrl;      // pac_script
};

// The dictionary ("mode" direct, system, auto_detect, pac_script with "pac_url",
// fixed_servers with "server" as "[scheme://][user:password@]host:port" and an
// optional "bypass_list"); false with the reason for one that does not read.
[[nodiscard]] bool ProxyOfDictionary(const QJsonObject& aDictionary, TEngineProxy& aProxy, QString& aError);
// What the engine's start switches make of the proxy (the last switch of a name holds).
[[nodiscard]] TEngineProxy ProxyOfSwitches(const QStringList& aFlags);
// Whether the engine, following aRunning, sends what aAsked asks for (a bypass list
// counts only where aAsked gives one).
[[nodiscard]] bool FollowsProxy(const TEngineProxy& aRunning, const TEngineProxy& aAsked);

// Accepts the dictionary when the engine runs with that proxy, clearing the process's
// refusal; otherwise refuses with the reason, which holds until a proxy is accepted.
[[nodiscard]] bool ApplyProxy(const QJsonObject& aDictionary, QString& aError);

}  // namespace qtengine
