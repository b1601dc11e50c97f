#pragma once
// The interactive FTP session of the FTP tab: one control connection kept open
// across commands, with TLS none, explicit (AUTH), implicit or required, a data
// connection per transfer or listing (passive PASV/EPSV or active PORT/EPRT, IPv4
// and IPv6, protected with PROT P under TLS and resuming the control connection's
// TLS session), MLSD or LIST listings, streamed transfers (compressed with MODE Z
// where the server offers it and the owner wants it), ABOR, the login proxies and
// an HTTP CONNECT tunnel.
//
// Trust: the data connection of a passive transfer always goes to the control
// connection's peer, whatever address the server's PASV reply names (a hostile
// server could point it at any host of the user's network). Under TLS a failed
// AUTH ends the connect before the user name and password are sent. Every
// command argument is refused before sending when it holds CR, LF or NUL.
//
// One thread drives the session; Shutdown may be called from any other and ends a
// blocked call at once.
#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <mutex>

#include "platform/net/AbortSignal.h"
#include "platform/net/FtpListing.h"
#include "platform/net/NetResult.h"
#include "platform/net/TlsSettings.h"

namespace net {

class TSocket;

enum class TFtpTlsMode { ftNone, ftExplicit, ftImplicit, ftRequire };
enum class TFtpAuthCmd { faAuto, faTls, faSsl, faTlsC, faTlsP };
enum class TFtpDataProtection { fdClear, fdPrivate };

// The login proxies, by their stored numbers (as the FTP site profile keeps them).
enum class TFtpProxyMode {
  pmNone = 0,
  pmUserSite = 1,     // USER user@host through the proxy
  pmSite = 2,         // proxy login, then SITE host
  pmOpen = 3,         // proxy login, then OPEN host
  pmUserPass = 4,     // USER user@proxyuser@host, PASS pass@proxypass
  pmTransparent = 5,  // proxy login, then the site's own
  pmCustom = 6,       // a script of the user's: refused with a clear text
  pmHttpConnect = 7,  // an HTTP proxy tunnelling every connection with CONNECT
};

struct TFtpProxySettings {
  QString Host;
  int Port = 0;
  QString UserName;
  QString Password;
  TFtpProxyMode Mode = TFtpProxyMode::pmNone;
};

struct TFtpSessionSettings {
  QString Host;
  int Port = 21;
  QString Username;  // empty: "anonymous"
  QString Password;
  QString Account;   // sent with ACCT when the server asks for one (332)
  bool UseHOST = false;
  int IPVersion = 4;  // 4 or 6
  bool Passive = true;
  bool UseExtensionDataPort = false;  // EPSV / EPRT
  bool TryNATFastTrack = false;       // passive and extended, whatever the other two say
  QString ExternalIP;                 // announced in PORT / EPRT instead of the local address
  int DataPort = 0;                   // a fixed local port for active transfers
  int DataPortMin = 0;                // or a range of them
  int DataPortMax = 0;
  int ListenTimeoutMs = 10000;        // the server connecting back in active mode
  int TransferTimeoutMs = 0;          // idle time on a data connection; 0: the read time-out
  int ReadTimeoutMs = 60000;
  int ConnectTimeoutMs = 0;           // 0: 30 s
  bool UseMLIS = true;                // MLSD when FEAT lists MLST
  bool UseCompression = false;        // MODE Z when FEAT lists it
  bool UseKeepAlive = true;           // TCP keep-alive on the control connection during transfers
  int IdleTimeMS = 15000;
  int IntervalMS = 15000;
  TFtpTlsMode UseTLS = TFtpTlsMode::ftNone;
  TFtpAuthCmd AUTHCmd = TFtpAuthCmd::faAuto;
  TFtpDataProtection DataPortProtection = TFtpDataProtection::fdPrivate;
  bool UseCCC = false;
  TTlsSettings Tls;
  TFtpProxySettings Proxy;
};

struct TFtpSessionEvents {
  std::function<void(const QString&)> Status;
  std::function<void(const QString&)> BannerBeforeLogin;
  std::function<void(const QString&)> BannerAfterLogin;
  std::function<void(const QString&)> BannerWarning;
  // The control connection's socket is open (before the greeting and login).
  std::function<void()> Connected;
  std::function<void()> Disconnected;
  // Bytes moved so far by the running transfer or listing.
  std::function<void(qint64)> Work;
};

class TFtpSession {
 public:
  TFtpSession();
  TFtpSession(const TFtpSession&) = delete;
  TFtpSession& operator=(const TFtpSession&) = delete;
  ~TFtpSession();

  // Changing them takes effect at the next Connect.
  TFtpSessionSettings& Settings() { return FSettings; }
  TFtpSessionEvents& Events() { return FEvents; }

  // Connects, reads the greeting, asks FEAT, negotiates TLS and logs in. An open
  // connection is closed first (without QUIT).
  [[nodiscard]] TNetResult Connect();
  // The host of the connection (the site's, not the proxy's).
  QString Host() const { return FSettings.Host; }
  QString SystemDesc() const { return FSystemDesc; }
  QStringList LoginMsg() const { return FLoginMsg; }
  // What FEAT listed, upper-cased, one feature a line.
  QStringList Features() const { return FFeatures; }
  bool UsesMlsd() const { return FUseMlsd; }
  // The server took MODE Z: listings and transfers travel compressed.
  bool Compressed() const { return FCompressed; }

  // With aNotifyPeer QUIT is sent first. Fires Disconnected when a connection was open.
  void Disconnect(bool aNotifyPeer);

  [[nodiscard]] TNetResult ChangeDir(const QString& aPath);
  [[nodiscard]] TNetResult ChangeDirUp();
  [[nodiscard]] TNetResult MakeDir(const QString& aPath);
  [[nodiscard]] TNetResult RemoveDir(const QString& aPath);
  [[nodiscard]] TNetResult Rename(const QString& aFrom, const QString& aTo);
  [[nodiscard]] TNetResult Delete(const QString& aPath);
  // SIZE; -1 when the server does not tell.
  [[nodiscard]] TNetResult Size(const QString& aPath, qint64& aSize);
  // Whether a file of that path exists (SIZE answered, or listed by MLST).
  [[nodiscard]] TNetResult FileExists(const QString& aPath, bool& aExists);
  // The detailed listing of the current folder; unreadable lines go to aSkipped.
  [[nodiscard]] TNetResult List(QList<TFtpDirItem>& aItems, QStringList* aSkipped = nullptr);
  // RETR into aSink from the first byte; aBytes counts what arrived.
  [[nodiscard]] TNetResult Get(const QString& aPath, QIODevice& aSink, qint64& aBytes);
  // STOR from aSource's current position to its end.
  [[nodiscard]] TNetResult Put(QIODevice& aSource, const QString& aPath);
  // The worker's own thread: stops the running transfer at its next chunk (ABOR
  // is sent, and its 426/225/226 replies are read).
  void Abort();
  // Any thread: shuts both connections down; a blocked call fails at once.
  void Shutdown();

  // The last reply's code and text.
  int LastReplyCode() const { return FLastCode; }
  QString LastReplyText() const { return FLastText; }

 private:
  struct TReply {
    int Code = 0;
    QStringList Lines;
  };
  struct TDataChannel;

  [[nodiscard]] TNetResult OpenControl();
  [[nodiscard]] TNetResult ConnectThrough(TSocket& aSocket, const QString& aHost, int aPort);
  [[nodiscard]] TNetResult ReadReply(TReply& aReply);
  [[nodiscard]] TNetResult SendCommand(const QByteArray& aCommand, const QString& aArgument, TReply& aReply);
  [[nodiscard]] TNetResult Command(const QByteArray& aCommand, const QString& aArgument, int aExpectClass,
                                   TReply* aReply = nullptr);
  void AskFeatures();
  [[nodiscard]] TNetResult NegotiateAuth();
  [[nodiscard]] TNetResult Login();
  [[nodiscard]] TNetResult LoginAs(const QString& aUser, const QString& aPassword);
  [[nodiscard]] TNetResult AfterLogin();
  [[nodiscard]] TNetResult OpenData(TDataChannel& aChannel);
  [[nodiscard]] TNetResult StartData(TDataChannel& aChannel, const QByteArray& aCommand, const QString& aArgument);
  [[nodiscard]] TNetResult FinishData(TDataChannel& aChannel, TNetResult aTransfer);
  [[nodiscard]] TNetResult ReceiveData(TDataChannel& aChannel, QIODevice* aSink, QByteArray* aText, qint64& aBytes);
  void CloseControl(bool aNotify);
  void NoteLost();
  TNetResult Fail(TNetError aError, const QString& aText);
  void Note(const QString& aText) const;

  TFtpSessionSettings FSettings;
  TFtpSessionEvents FEvents;
  // Made once, so that Shutdown from another thread always finds it.
  const std::unique_ptr<TSocket> FControl;
  // Guards FData, the open data connection, against Shutdown from another thread.
  std::mutex FDataLock;
  TSocket* FData = nullptr;
  TAbortSignal FStop;  // raised by Shutdown; wakes the wait for an active data connection
  bool FOpen = false;
  bool FProtected = false;  // PROT P is in force
  bool FUseMlsd = false;
  bool FCompressed = false;
  bool FAbortRequested = false;
  QString FSystemDesc;
  QStringList FLoginMsg;
  QStringList FFeatures;
  int FLastCode = 0;
  QString FLastText;
};

}  // namespace net
