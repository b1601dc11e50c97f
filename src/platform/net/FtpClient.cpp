/*
 * Performs FTP operations as separate libcurl transfers over one kept handle. Each operation fills
 * a TCall and passes it to Run, which sets the handle up afresh, performs the transfer and
 * translates the outcome. The current folder is remembered here and joined into an absolute path
 * for each call, so nothing depends on the folder the server has in mind.
 */
#include "platform/net/FtpClient.h"

#include <QDir>
#include <QIODevice>
#include <QUrl>
#include <algorithm>

#include "platform/net/CurlTransfer.h"

namespace net {

namespace {

// The password of anonymous log-ins: shaped as the e-mail address servers ask for,
// naming nobody.
const char kAnonymousPassword[] = "quillmere@anonymous.invalid";

}  // namespace

// One exchange with the server: a path (a folder ends in '/'), and what to do.
struct TFtpClient::TCall {
  // Relative paths are resolved against the current folder by Run.
  QString Path;
  bool Folder = false;
  bool NoBody = false;        // log in and ask, transfer nothing
  QByteArray Command;         // a command sent before the transfer (CWD)
  qint64* Size = nullptr;     // SIZE
  QDateTime* Date = nullptr;  // MDTM
  // Where the body goes: the callers set one of the two at most, and Buffer would win over Sink.
  QIODevice* Sink = nullptr;
  QByteArray* Buffer = nullptr;
};

// Outlives the single transfers: the handle so that its connection can be used again, the flag
// because each TTransfer keeps a reference to it.
struct TFtpClient::TImpl {
  detail::TCurlHandle Handle;
  std::atomic<bool> AbortFlag{false};
};

TFtpClient::TFtpClient() : FImpl(std::make_unique<TImpl>()) {}

// Defined here, where TImpl is complete, as unique_ptr needs that to delete it.
TFtpClient::~TFtpClient() = default;

// Only sets the flag; the running transfer sees it in its next libcurl callback and ends with
// neAborted.
void TFtpClient::Abort() { FImpl->AbortFlag.store(true); }

void TFtpClient::Disconnect() {
  FImpl->Handle.Close();
  FCurrentDir = QStringLiteral("/");
}

// With "/pub" as the current folder, "a/../b" becomes "/pub/b". cleanPath also removes a closing
// slash, which Run puts back for folders.
QString TFtpClient::AbsolutePath(const QString& aPath) const {
  const QString Joined = aPath.startsWith(QLatin1Char('/')) ? aPath : FCurrentDir + QLatin1Char('/') + aPath;
  return QDir::cleanPath(Joined);
}

TNetResult TFtpClient::Run(const TCall& aCall) {
  // Clears an earlier stop, so Abort acts only on a call that is already running.
  FImpl->AbortFlag.store(false);
  if (FSettings.ProxyType != fpcmNone && FSettings.ProxyType != fpcmHttpProxyWithFtp) {
    return {
        TNetError::neUnsupported,
        QStringLiteral("FTP proxy method %1 is not supported; use no proxy or an HTTP proxy").arg(FSettings.ProxyType)};
  }
  if (FSettings.Host.isEmpty()) return {TNetError::neBadAddress, QStringLiteral("no FTP server given")};
  CURL* Curl = FImpl->Handle.Get();
  if (!Curl) return {TNetError::neTransfer, QStringLiteral("libcurl cannot make a transfer")};
  // Options stay on a kept handle; without this a NOBODY or QUOTE from the last call would apply
  // to this one too.
  FImpl->Handle.Reset();
  detail::TTransfer Transfer(Curl, FImpl->AbortFlag);

  // The path goes to the server as it stands ("RETR /pub/a"), so it is marked
  // absolute (%2F) and libcurl sends no CWD of its own.
  QString Path = AbsolutePath(aCall.Path);
  if (aCall.Folder && !Path.endsWith(QLatin1Char('/'))) Path += QLatin1Char('/');
  QUrl Url;
  Url.setScheme(QStringLiteral("ftp"));
  Url.setHost(FSettings.Host);
  Url.setPort(FSettings.Port);
  const QByteArray Address = Url.toEncoded() + "/%2F" + QUrl::toPercentEncoding(Path.mid(1), "/");
  curl_easy_setopt(Curl, CURLOPT_URL, Address.constData());
  curl_easy_setopt(Curl, CURLOPT_PROTOCOLS_STR, "ftp");
  curl_easy_setopt(Curl, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_NOCWD));
  // Without a user name the log-in is anonymous and a password in the settings is ignored.
  const QByteArray User = FSettings.Username.isEmpty() ? QByteArray("anonymous") : FSettings.Username.toUtf8();
  const QByteArray Password =
      FSettings.Username.isEmpty() ? QByteArray(kAnonymousPassword) : FSettings.Password.toUtf8();
  curl_easy_setopt(Curl, CURLOPT_USERNAME, User.constData());
  curl_easy_setopt(Curl, CURLOPT_PASSWORD, Password.constData());
  Transfer.SetTimeouts(FSettings.ConnectTimeoutMs, FSettings.ReadTimeoutMs);
  if (FSettings.ReadTimeoutMs > 0) {
    // Whole seconds, rounded up: 500 ms becomes 1, where plain division would give 0.
    curl_easy_setopt(Curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, static_cast<long>((FSettings.ReadTimeoutMs + 999) / 1000));
  }
  if (FSettings.ProxyType == fpcmHttpProxyWithFtp) Transfer.SetProxy(FSettings.Proxy, true);
  if (aCall.NoBody) curl_easy_setopt(Curl, CURLOPT_NOBODY, 1L);
  if (aCall.Date) curl_easy_setopt(Curl, CURLOPT_FILETIME, 1L);
  // libcurl keeps only a pointer to this list, so the node and the command's bytes must live until
  // Perform returns. The node is on the stack and must not go to curl_slist_free_all.
  curl_slist Command{const_cast<char*>(aCall.Command.constData()), nullptr};
  if (!aCall.Command.isEmpty()) curl_easy_setopt(Curl, CURLOPT_QUOTE, &Command);

  Transfer.SetProgressHook(&FProgress);
  // A hostile or broken server could send without end: what stays in memory is bounded.
  const qint64 Limit = FSettings.MaxBodyBytes;
  // A negative MaxBodyBytes lifts the limit for a sink but not for a listing, which stays under
  // kMaxFtpListingBytes.
  if (aCall.Buffer)
    Transfer.SetBodyLimit(Limit >= 0 ? std::min(Limit, kMaxFtpListingBytes) : kMaxFtpListingBytes);
  else if (aCall.Sink)
    Transfer.SetBodyLimit(Limit);
  // Captures by reference, which holds because it runs only inside Perform below. A short write to
  // the sink ends the transfer as neWriteFailed.
  Transfer.SetDataHandler([&](const char* aData, size_t aBytes) {
    if (aCall.Buffer) {
      aCall.Buffer->append(aData, static_cast<qsizetype>(aBytes));
    } else if (aCall.Sink && aCall.Sink->write(aData, static_cast<qint64>(aBytes)) != static_cast<qint64>(aBytes)) {
      return detail::TDataVerdict::dvFailed;
    }
    return detail::TDataVerdict::dvStored;
  });
  const TNetResult Outcome = Transfer.Result(Transfer.Perform());
  if (!Outcome.Ok()) return Outcome;
  // Reached only on success; after a failure the caller's preset values stand. A size or date the
  // server did not give is -1 or an invalid QDateTime, still with a successful outcome.
  if (aCall.Size) {
    curl_off_t Length = -1;
    curl_easy_getinfo(Curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &Length);
    *aCall.Size = Length >= 0 ? static_cast<qint64>(Length) : -1;
  }
  if (aCall.Date) {
    curl_off_t Seconds = -1;
    curl_easy_getinfo(Curl, CURLINFO_FILETIME_T, &Seconds);
    *aCall.Date = Seconds >= 0 ? QDateTime::fromSecsSinceEpoch(Seconds, Qt::UTC) : QDateTime();
  }
  return Outcome;
}

// Asks for the root folder without a body, which is enough to connect and log in.
TNetResult TFtpClient::Connect() {
  TCall Call;
  Call.Path = QStringLiteral("/");
  Call.Folder = Call.NoBody = true;
  return Run(Call);
}

TNetResult TFtpClient::ChangeDir(const QString& aPath) {
  TCall Call;
  Call.Path = QStringLiteral("/");
  Call.Folder = Call.NoBody = true;
  const QString Target = AbsolutePath(aPath);
  Call.Command = "CWD " + Target.toUtf8();
  // A line break would end the CWD on the control connection and turn the rest of the name into
  // another command.
  if (Call.Command.contains('\r') || Call.Command.contains('\n')) {
    return {TNetError::neBadAddress, QStringLiteral("a folder name with a line break")};
  }
  TNetResult Outcome = Run(Call);
  // A refused CWD fails the transfer, so the old folder stays current.
  if (Outcome.Ok()) FCurrentDir = Target;
  return Outcome;
}

TNetResult TFtpClient::Size(const QString& aPath, qint64& aSize) {
  aSize = -1;
  TCall Call;
  Call.Path = aPath;
  Call.NoBody = true;
  Call.Size = &aSize;
  return Run(Call);
}

TNetResult TFtpClient::FileDate(const QString& aPath, QDateTime& aModified) {
  aModified = QDateTime();
  TCall Call;
  Call.Path = aPath;
  Call.NoBody = true;
  Call.Date = &aModified;
  return Run(Call);
}

// An empty path lists the current folder. On failure aItems is empty and aRaw untouched.
TNetResult TFtpClient::List(const QString& aPath, QList<TFtpListItem>& aItems, QByteArray* aRaw) {
  aItems.clear();
  QByteArray Text;
  TCall Call;
  Call.Path = aPath.isEmpty() ? FCurrentDir : aPath;
  Call.Folder = true;
  Call.Buffer = &Text;
  TNetResult Outcome = Run(Call);
  if (!Outcome.Ok()) return Outcome;
  aItems = ParseFtpListing(Text, QDateTime::currentDateTimeUtc());
  if (aRaw) *aRaw = Text;
  return Outcome;
}

// The sink must already be open for writing and is not closed here; after a failure it keeps what
// had arrived.
TNetResult TFtpClient::Get(const QString& aPath, QIODevice* aSink) {
  TCall Call;
  Call.Path = aPath;
  Call.Sink = aSink;
  return Run(Call);
}

}  // namespace net
