#pragma once
// The Tor controller: starts the tor program as a child process (an argument
// vector, never a shell), talks to its control port on the loopback interface
// and turns what Tor reports into the program's events. One worker thread does
// all of it; the operations below only queue work for it and answer at once.
//
// Status: 0 before AfterCreation, 1 idle (no Tor running), 2 starting (Tor
// started, being authenticated and subscribed), 3 ready (Tor answers
// commands), 4 stopping. The events are raised on the worker thread; their
// receivers hand them on to their own thread.
//
// Before it starts Tor the worker puts the control port, client-only,
// avoid-disk-writes and hashed-password lines of the torrc file back when a
// user changed them; Tor is authenticated with the password and owned by the
// control connection, so it ends with the program. Tor's log events and the
// controller's own steps make the connection log; warnings make their own text.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

#include "nettools/uTorControlReader.h"

class TTorController {
 public:
  // The status values.
  static constexpr int kStatusCreated = 0;
  static constexpr int kStatusIdle = 1;
  static constexpr int kStatusStarting = 2;
  static constexpr int kStatusReady = 3;
  static constexpr int kStatusStopping = 4;
  // How long Tor may take to reach 100 % once started.
  static constexpr int kDefaultBootstrapTimeoutMs = 120000;
  // The log keeps this many lines, the newest.
  static constexpr qsizetype kMaxLogLines = 2000;

  TTorController();
  // Stops Tor and the worker, waiting for both.
  ~TTorController();
  TTorController(const TTorController&) = delete;
  TTorController& operator=(const TTorController&) = delete;

  // The 31 event names in alphabetical order: bit n of an event set is name n.
  static const QList<QByteArray>& EventNames();
  static QList<QByteArray> EventNamesOf(quint32 aEvents);

  // --- Set before AfterCreation
  QString FilePath;
  QString TorrcPath;
  QString Password;
  // Tor is started as soon as the worker runs.
  bool PendingStartTor = false;
  // The control port Tor listens on (torrc names 9051; a test gives its own
  // through ExtraArguments too).
  int ControlPort = 9051;
  // Further command-line options for tor.
  QStringList ExtraArguments;
  int BootstrapTimeoutMs = kDefaultBootstrapTimeoutMs;

  // --- Proxy settings, any thread; UpdateConfig sends them
  int ProxyPort() const;
  void SetProxyPort(int aValue);
  int ProxyScheme() const;  // 0 HTTPS, 1 SOCKS4, 2 SOCKS5
  void SetProxyScheme(int aValue);
  QString ProxyServer() const;
  void SetProxyServer(const QString& aValue);
  QString ProxyUsername() const;
  void SetProxyUsername(const QString& aValue);
  QString ProxyPassword() const;
  void SetProxyPassword(const QString& aValue);
  // One bridge line per text line.
  QString Bridges() const;
  void SetBridges(const QString& aValue);
  // Ports separated by commas or spaces; empty: every port.
  QString AllowedPorts() const;
  void SetAllowedPorts(const QString& aValue);

  // --- Events (worker thread)
  std::function<void(const TTorBootstrapStatus& aStatus)> OnBootstrapNotification;
  std::function<void(TTorNetworkLiveness aStatus)> OnNetworkLiveness;
  std::function<void()> OnBootStrapTimeout;
  std::function<void()> OnControllerStarted;
  std::function<void(bool aResult)> OnControllerStopped;
  std::function<void(bool aResult)> OnIPChanged;

  // Starts the worker (and Tor when PendingStartTor).
  void AfterCreation();
  // Only while idle: Tor is started and subscribed to the events of the bits set.
  bool StartTor(quint32 aEvents);
  bool ShutdownTor();
  // A new identity; only while ready.
  bool ChangeTorIP();
  // The proxy settings go to Tor now when it is ready, else once it is.
  bool UpdateConfig();
  bool CopyLogEntries(QStringList& aList) const;
  QString Warnings() const;
  bool HasWarnings() const;
  int Status() const { return FStatus.load(); }

 private:
  class TWorker;
  struct TProxyConfig {
    int Port = 0;
    int Scheme = 0;
    QString Server, Username, Password, Bridges, AllowedPorts;
  };
  enum class TCommand : quint8 { cmStart, cmShutdown, cmNewIdentity, cmConfig };

  bool Queue(TCommand aCommand);
  void AddLog(const QString& aLine);
  void AddWarning(const QString& aLine);
  void ClearWarnings();
  TProxyConfig ProxyConfig() const;

  std::atomic<int> FStatus{kStatusCreated};
  std::atomic<quint32> FEvents{0};
  // Guards FProxy.
  mutable std::mutex FProxyLock;
  TProxyConfig FProxy;
  // Guards FLog and FWarnings.
  mutable std::mutex FLogLock;
  QStringList FLog;
  QStringList FWarnings;
  std::unique_ptr<TWorker> FWorker;
};

// The SETCONF line of a proxy configuration (scheme 0 HTTPS, 1 SOCKS4, 2 SOCKS5;
// no server clears every proxy), the bridges and the reachable ports.
QByteArray TorProxySetConf(int aPort, int aScheme, const QString& aServer, const QString& aUsername,
                           const QString& aPassword, const QString& aBridges, const QString& aAllowedPorts);
// aContent with the program's four lines first and no other line setting those
// options; aHashedPassword is the HashedControlPassword value.
QByteArray RestoredTorrc(const QByteArray& aContent, const QByteArray& aHashedPassword);
