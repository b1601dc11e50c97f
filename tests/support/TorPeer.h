#pragma once
// Debian's tor as the test peer of the Tor controller, kept off the network
// (DisableNetwork 1, no SOCKS listener): a temporary data folder and a free
// control port on 127.0.0.1, the command-line options that make tor use them,
// and a small control client of its own through which a test checks what the
// controller told Tor. Tor itself is started by the code under test.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class TTorPeer {
 public:
  TTorPeer();
  // Why the peer cannot be used (tor missing, no free port); empty when it can.
  QString Error() const { return FError; }
  static QString TorPath();
  QString Folder() const { return FDir.path(); }
  int ControlPort() const { return FControlPort; }
  // Options after the torrc's, overriding its control port, keeping Tor offline.
  QStringList Arguments() const;
  // `tor --verify-config` of a torrc with these options; tor's output on failure.
  bool VerifyConfig(const QString& aTorrc, QString& aOutput) const;
  // `tor --hash-password`: the hash Tor itself makes of aPassword.
  static QByteArray HashPassword(const QByteArray& aPassword);

  // A control connection of the test's own: authenticated with aPassword, one
  // command, its reply lines (status and text); empty when any step failed.
  QStringList Ask(const QByteArray& aPassword, const QByteArray& aCommand) const;

 private:
  QTemporaryDir FDir;
  int FControlPort = 0;
  QString FError;
};
