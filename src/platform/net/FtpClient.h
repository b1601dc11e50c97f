#pragma once
// FTP file fetches over libcurl: passive, binary, one log-in kept across the calls
// while the server keeps the connection. Paths are the server's: an absolute path
// is taken from the server's root, a relative one from the folder ChangeDir chose
// (the log-in folder at first). One client serves one thread at a time; Abort may
// be called from any thread.
#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>
#include <memory>

#include "platform/net/FtpListParser.h"
#include "platform/net/HttpProxy.h"
#include "platform/net/NetResult.h"

class QIODevice;

namespace net {

// The FTP proxy methods of the fetch configuration, by their stored numbers. Only
// "none" and the HTTP proxy (a CONNECT tunnel) have a form here; the others log in
// through the proxy with site commands that libcurl does not speak, and are
// refused with neUnsupported rather than bypassing the proxy.
enum TFtpProxyType {
  fpcmNone = 0,
  fpcmUserSite = 1,
  fpcmSite = 2,
  fpcmOpen = 3,
  fpcmUserPass = 4,
  fpcmTransparent = 5,
  fpcmCustomProxy = 6,
  fpcmHttpProxyWithFtp = 7,
};

struct TFtpSettings {
  QString Host;
  int Port = 21;
  // Empty: the anonymous log-in, with an e-mail-shaped placeholder as password.
  QString Username;
  QString Password;
  int ProxyType = fpcmNone;
  THttpProxy Proxy;  // for fpcmHttpProxyWithFtp
  int ConnectTimeoutMs = 30000;
  int ReadTimeoutMs = 30000;
  // The most bytes a call keeps in memory: a listing, and a file fetched into a
  // buffer; one more ends the call with neTooLarge. Negative: a fetched file has no
  // limit (it goes to disc), a listing never more than kMaxFtpListingBytes.
  qint64 MaxBodyBytes = -1;
};

// Far above the listing of any real folder.
constexpr qint64 kMaxFtpListingBytes = 64 * 1024 * 1024;

class TFtpClient {
 public:
  TFtpClient();
  TFtpClient(const TFtpClient&) = delete;
  TFtpClient& operator=(const TFtpClient&) = delete;
  ~TFtpClient();

  // Changing them takes effect at the next call; a new server or log-in needs
  // Disconnect first.
  TFtpSettings& Settings() { return FSettings; }
  // Bytes received and the size (-1 unknown) during Get and List; false stops the
  // transfer (neAborted).
  std::function<bool(qint64 aReceived, qint64 aTotal)>& Progress() { return FProgress; }

  // Connects and logs in.
  [[nodiscard]] TNetResult Connect();
  // Makes aPath (absolute, or relative to the current folder) the current folder
  // once the server confirms it exists.
  [[nodiscard]] TNetResult ChangeDir(const QString& aPath);
  QString CurrentDir() const { return FCurrentDir; }
  // SIZE: -1 when the server does not tell.
  [[nodiscard]] TNetResult Size(const QString& aPath, qint64& aSize);
  // MDTM, in UTC: invalid when the server does not tell.
  [[nodiscard]] TNetResult FileDate(const QString& aPath, QDateTime& aModified);
  // LIST of a folder (empty: the current one), parsed; aRaw receives the text.
  [[nodiscard]] TNetResult List(const QString& aPath, QList<TFtpListItem>& aItems, QByteArray* aRaw = nullptr);
  // RETR from the first byte into aSink (discarded when null).
  [[nodiscard]] TNetResult Get(const QString& aPath, QIODevice* aSink);
  // Stops a running call from any thread; later calls are not affected.
  void Abort();
  // Ends the session; the next call logs in again.
  void Disconnect();

 private:
  struct TImpl;
  struct TCall;
  [[nodiscard]] TNetResult Run(const TCall& aCall);
  QString AbsolutePath(const QString& aPath) const;

  TFtpSettings FSettings;
  std::function<bool(qint64, qint64)> FProgress;
  QString FCurrentDir = QStringLiteral("/");
  std::unique_ptr<TImpl> FImpl;
};

}  // namespace net
