#pragma once
// The certificate chain a TLS server presents, asked for over the program's own
// connection: the engine verifies a page's certificate without handing it out. The
// connection goes the way the engine's pages go: through the proxy the engine started
// with (an http or a SOCKS5 one, unless the engine's bypass list names the host), to
// the address the engine's host rules map the host to. Where the program cannot
// follow the engine (a proxy script, detection, another kind of proxy server) or the
// process's proxy is refused, nothing is asked. Without a proxy switch the engine
// follows the application's proxy, else the system's, and so does the connection. Nothing is sent
// but the TLS handshake, and the chain is only shown, never trusted.
#include <QByteArray>
#include <QList>
#include <QNetworkProxy>
#include <QString>
#include <QStringList>
#include <functional>

namespace qtengine {

struct TPeerRoute {
  QString Refusal;  // why nothing may be asked; empty: the route holds
  QNetworkProxy Proxy{QNetworkProxy::NoProxy};
  QString ConnectHost;  // without a proxy: what is connected to (the host, or what the host rules map it to)
  quint16 ConnectPort = 0;
};

// The way to aHost:aPort, from the engine's start switches and the process's proxy refusal.
[[nodiscard]] TPeerRoute PeerRouteOf(const QString& aHost, quint16 aPort, const QStringList& aEngineFlags,
                                     const QString& aProxyRefusal);

struct TPeerCertificates {
  QList<QByteArray> Chain;  // DER, leaf first
  QString Error;            // empty when the chain came
};

// Main thread: asks aHost:aPort for its chain along the engine's route (the running
// engine's switches and refusal); aDone runs once on this thread, at the latest
// after aTimeoutMs.
void FetchPeerCertificates(const QString& aHost, quint16 aPort, int aTimeoutMs,
                           std::function<void(const TPeerCertificates&)> aDone);
// The same along aRoute.
void FetchPeerCertificates(const QString& aHost, quint16 aPort, const TPeerRoute& aRoute, int aTimeoutMs,
                           std::function<void(const TPeerCertificates&)> aDone);

}  // namespace qtengine
