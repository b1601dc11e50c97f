#pragma once
// The saved FTP site profile: a bookmark entry that carries every setting of one
// FTP connection. It is a row of ftpbookmarks.db, the connection information of an
// FTP tab, the FTP thread's private copy and an item of the FTP bookmark explorer,
// importer and manager; every holder owns its own instance and values travel
// between instances only through CopyBookmark. Passwords are plain in memory; the
// database protects them.
#include <QString>

#include "bookmarks/uCommonBookmark.h"

// TLS modes of FUseTLS.
constexpr int FTP_TLS_NONE = 0;
constexpr int FTP_TLS_EXPLICIT = 1;
constexpr int FTP_TLS_IMPLICIT = 2;
constexpr int FTP_TLS_REQUIRED = 3;

// The FTP proxy of a site. Proxy types: 0 none, 1 USER, 2 SITE, 3 OPEN, 4 USER
// and PASS, 5 transparent, 6 custom, 7 an HTTP proxy that forwards FTP.
struct TFTPProxySettings {
  QString Host;
  QString Username;
  QString Password;
  int Port = 1;  // the lowest value the connect dialog accepts
  int ProxyType = 0;
};

class TFTPBookmark : public TCommonBookmark {
 public:
  TFTPBookmark() = default;

  const QString& Host() const { return FSite.FHost; }
  void SetHost(const QString& aValue) { FSite.FHost = aValue; }
  const QString& Username() const { return FSite.FUsername; }
  void SetUsername(const QString& aValue) { FSite.FUsername = aValue; }
  const QString& Password() const { return FSite.FPassword; }
  void SetPassword(const QString& aValue) { FSite.FPassword = aValue; }
  const QString& Account() const { return FSite.FAccount; }
  void SetAccount(const QString& aValue) { FSite.FAccount = aValue; }
  // The remote folder the FTP tab opens first after connecting.
  const QString& InitDir() const { return FSite.FInitDir; }
  void SetInitDir(const QString& aValue) { FSite.FInitDir = aValue; }
  // The address announced in PORT/EPRT behind a NAT.
  const QString& ExternalIP() const { return FSite.FExternalIP; }
  void SetExternalIP(const QString& aValue) { FSite.FExternalIP = aValue; }
  int UseTLS() const { return FSite.FUseTLS; }
  void SetUseTLS(int aValue) { FSite.FUseTLS = aValue; }
  int Port() const { return FSite.FPort; }
  void SetPort(int aValue) { FSite.FPort = aValue; }
  // 0 clear, 1 private.
  int DataPortProtection() const { return FSite.FDataPortProtection; }
  void SetDataPortProtection(int aValue) { FSite.FDataPortProtection = aValue; }
  // 0 automatic, 1 TLS, 2 SSL, 3 TLS-C, 4 TLS-P.
  int AUTHCmd() const { return FSite.FAUTHCmd; }
  void SetAUTHCmd(int aValue) { FSite.FAUTHCmd = aValue; }
  // A fixed local data port (then no range), or a range (then no fixed port); all
  // three 0 leave the choice to the client.
  int DataPort() const { return FSite.FDataPort; }
  void SetDataPort(int aValue) { FSite.FDataPort = aValue; }
  int DataPortMin() const { return FSite.FDataPortMin; }
  void SetDataPortMin(int aValue) { FSite.FDataPortMin = aValue; }
  int DataPortMax() const { return FSite.FDataPortMax; }
  void SetDataPortMax(int aValue) { FSite.FDataPortMax = aValue; }
  // Time-outs and keep-alive timing in milliseconds.
  int TransferTimeout() const { return FSite.FTransferTimeout; }
  void SetTransferTimeout(int aValue) { FSite.FTransferTimeout = aValue; }
  int ListenTimeout() const { return FSite.FListenTimeout; }
  void SetListenTimeout(int aValue) { FSite.FListenTimeout = aValue; }
  int IdleTimeMS() const { return FSite.FIdleTimeMS; }
  void SetIdleTimeMS(int aValue) { FSite.FIdleTimeMS = aValue; }
  int IntervalMS() const { return FSite.FIntervalMS; }
  void SetIntervalMS(int aValue) { FSite.FIntervalMS = aValue; }
  int ReadTimeout() const { return FSite.FReadTimeout; }
  void SetReadTimeout(int aValue) { FSite.FReadTimeout = aValue; }
  int ConnectTimeout() const { return FSite.FConnectTimeout; }
  void SetConnectTimeout(int aValue) { FSite.FConnectTimeout = aValue; }
  // 0 IPv4, 1 IPv6.
  int IPVersion() const { return FSite.FIPVersion; }
  void SetIPVersion(int aValue) { FSite.FIPVersion = aValue; }
  bool Passive() const { return FSite.FPassive; }
  void SetPassive(bool aValue) { FSite.FPassive = aValue; }
  bool UseCCC() const { return FSite.FUseCCC; }
  void SetUseCCC(bool aValue) { FSite.FUseCCC = aValue; }
  bool PassiveUseControlHost() const { return FSite.FPassiveUseControlHost; }
  void SetPassiveUseControlHost(bool aValue) { FSite.FPassiveUseControlHost = aValue; }
  bool UseExtensionDataPort() const { return FSite.FUseExtensionDataPort; }
  void SetUseExtensionDataPort(bool aValue) { FSite.FUseExtensionDataPort = aValue; }
  bool UseMLIS() const { return FSite.FUseMLIS; }
  void SetUseMLIS(bool aValue) { FSite.FUseMLIS = aValue; }
  bool TryNATFastTrack() const { return FSite.FTryNATFastTrack; }
  void SetTryNATFastTrack(bool aValue) { FSite.FTryNATFastTrack = aValue; }
  bool UseHOST() const { return FSite.FUseHOST; }
  void SetUseHOST(bool aValue) { FSite.FUseHOST = aValue; }
  bool UseKeepAlive() const { return FSite.FUseKeepAlive; }
  void SetUseKeepAlive(bool aValue) { FSite.FUseKeepAlive = aValue; }
  TFTPProxySettings& Proxy() { return FSite.Proxy; }
  const TFTPProxySettings& Proxy() const { return FSite.Proxy; }

  // The common defaults, then port 21, passive, no TLS, keep-alive every 15 s
  // after 15 s idle, read time-out 60 s, listen time-out 10 s, EPSV/EPRT, MLSD and
  // NAT fast track on, HOST and CCC off, no proxy (proxy port 1).
  void Initialize() override;
  // The common root values, and host "root".
  void SetRoot() override;
  // The common fields; from another FTP bookmark also every FTP field and the proxy.
  void CopyBookmark(const TCommonBookmark* aSource) override;
  std::unique_ptr<TCommonBookmark> Clone() const override;

 protected:
  bool GetHasContent() const override { return TCommonBookmark::GetHasContent() && !FSite.FHost.isEmpty(); }

 private:
  // Every field of the profile with its default: Initialize resets them at once and
  // CopyBookmark copies them at once.
  struct TSiteFields {
    QString FHost;
    QString FUsername;
    QString FPassword;
    QString FAccount;
    QString FInitDir;
    QString FExternalIP;
    int FUseTLS = FTP_TLS_NONE;
    int FPort = 21;
    int FDataPortProtection = 0;
    int FAUTHCmd = 0;
    int FDataPort = 0;
    int FDataPortMin = 0;
    int FDataPortMax = 0;
    int FTransferTimeout = 0;
    int FListenTimeout = 10000;
    int FIdleTimeMS = 15000;
    int FIntervalMS = 15000;
    int FReadTimeout = 60000;
    int FConnectTimeout = 0;
    int FIPVersion = 0;
    bool FPassive = true;
    bool FUseCCC = false;
    bool FPassiveUseControlHost = false;
    bool FUseExtensionDataPort = true;
    bool FUseMLIS = true;
    bool FTryNATFastTrack = true;
    bool FUseHOST = false;
    bool FUseKeepAlive = true;
    TFTPProxySettings Proxy;
  };
  TSiteFields FSite;
};
