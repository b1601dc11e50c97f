#pragma once
// Who listens on a TCP port of the loopback address, read from /proc: test programs
// running side by side pick their servers' ports at once, and a server that finds its
// port taken may carry on without it (ngircd does, for its TLS port), so that a
// connection to the port reaches another test's server.
#include <QSet>

enum class TPortListener {
  None,     // nothing listens on it
  Ours,     // the process, or one it started
  Other,    // some other process
  Unknown,  // /proc does not tell (the process's descriptors cannot be read)
};

// With Ours, the listening sockets of the process are added to aOwn.
TPortListener PortListener(int aPort, int aPid, QSet<quint64>& aOwn);
// Whether a socket is bound to aPort of 127.0.0.1 or ::1 (a listener, or a client's
// end of a connection): cheap, where reading /proc's tables is not.
bool PortInUse(int aPort);
// The inodes of the sockets listening on aPort where a loopback client reaches them:
// 127.0.0.1, ::1 or every address.
QSet<quint64> ListeningSockets(int aPort);
