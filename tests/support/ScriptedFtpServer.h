#pragma once
// A small FTP server of our own on 127.0.0.1, for the peers a real server will not
// play: hostile listings, a transfer cut short, a PASV reply naming another host,
// a refused AUTH, a server that accepts and never greets. It serves one control
// connection at a time, in a thread of its own, anonymous or any login, passive
// only (PASV and EPSV), from an in-memory set of files; every command line it
// received is kept, and so is every file stored. Asked to, it offers MODE Z and
// then packs what it sends and unpacks what it receives with zlib.
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QString>
#include <atomic>
#include <functional>
#include <thread>

#include "support/LoopbackListener.h"

// Sends every byte, or stops at the first failure.
void SendAll(int aFd, const QByteArray& aData);

class TScriptedFtpServer {
 public:
  struct TBehaviour {
    bool Greet = true;                   // false: accept and stay silent
    QByteArray PasvHost = "127,0,0,1";   // the address named in the PASV reply
    bool RefuseAuth = false;             // answer AUTH with 534 (else 234 is never offered: 502)
    QByteArray Listing;                  // sent for LIST and MLSD
    QMap<QString, QByteArray> Files;     // RETR by path (as the client names it)
    qint64 CutAfter = -1;                // RETR: close the data connection after this many bytes, then 426
    qint64 ThrottleAfter = -1;           // RETR: after this many bytes, wait for ABOR (or the end)
    bool OfferModeZ = false;             // FEAT lists MODE Z, and MODE Z is taken
    // MODE Z: RETR sends what this makes of the packed file, then 226.
    std::function<QByteArray(const QByteArray&)> SpoilCompressed;
  };

  explicit TScriptedFtpServer(const TBehaviour& aBehaviour);
  ~TScriptedFtpServer();
  int Port() const { return FListener.Port(); }
  // Every command line received so far, without line ends, joined by "\n".
  QByteArray Commands() const;
  // Connections accepted so far.
  int Connections() const { return FConnections.load(); }
  // What STOR received for that path (unpacked under MODE Z); null when nothing.
  QByteArray Stored(const QString& aPath) const;

 private:
  void Run();
  void Serve(int aClient);

  TBehaviour FBehaviour;
  TLoopbackListener FListener;
  std::atomic<int> FConnections{0};
  mutable QMutex FLock;  // guards FCommands and FStored
  QByteArray FCommands;
  QMap<QString, QByteArray> FStored;
  std::thread FThread;
};
