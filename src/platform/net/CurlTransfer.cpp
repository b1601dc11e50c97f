#include "platform/net/CurlTransfer.h"

#include <openssl/ssl.h>

#include <mutex>

#include "platform/net/HttpProxy.h"
#include "platform/net/NetLog.h"

namespace net::detail {

namespace {

// Bytes libcurl reads at a time: its 16 KB default makes a loopback download spend
// more time in calls than in copying; curl's own tool reads 100 KB.
constexpr long kReceiveBufferSize = 256 * 1024;

void InitCurlOnce() {
  static std::once_flag Once;
  std::call_once(Once, [] {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) qCWarning(lcNet) << "libcurl does not initialise";
  });
}

// The text libcurl gave for a failure, or its generic text for the code.
QString CurlErrorText(CURLcode aCode, const char* aBuffer) {
  if (aBuffer && aBuffer[0]) return QString::fromUtf8(aBuffer).trimmed();
  return QString::fromUtf8(curl_easy_strerror(aCode));
}

}  // namespace

TCurlHandle::TCurlHandle() { InitCurlOnce(); }

TCurlHandle::~TCurlHandle() { Close(); }

CURL* TCurlHandle::Get() {
  if (!FHandle) FHandle = curl_easy_init();
  return FHandle;
}

void TCurlHandle::Reset() {
  if (FHandle) curl_easy_reset(FHandle);
}

void TCurlHandle::Close() {
  if (FHandle) curl_easy_cleanup(FHandle);
  FHandle = nullptr;
}

TTransfer::TTransfer(CURL* aHandle, const std::atomic<bool>& aAbort) : FHandle(aHandle), FAbort(aAbort) {
  curl_easy_setopt(FHandle, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(FHandle, CURLOPT_BUFFERSIZE, kReceiveBufferSize);
  curl_easy_setopt(FHandle, CURLOPT_ERRORBUFFER, FErrorBuffer);
  curl_easy_setopt(FHandle, CURLOPT_WRITEFUNCTION, &TTransfer::WriteCallback);
  curl_easy_setopt(FHandle, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(FHandle, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(FHandle, CURLOPT_XFERINFOFUNCTION, &TTransfer::ProgressCallback);
  curl_easy_setopt(FHandle, CURLOPT_XFERINFODATA, this);
  // Without a proxy of the caller's, none: the environment's proxy variables do not
  // redirect the program's traffic.
  curl_easy_setopt(FHandle, CURLOPT_PROXY, "");
}

void TTransfer::SetTimeouts(int aConnectTimeoutMs, int aReadTimeoutMs) {
  if (aConnectTimeoutMs > 0) curl_easy_setopt(FHandle, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(aConnectTimeoutMs));
  // libcurl's low-speed limit averages over several seconds, so a stall right after
  // the first bytes would last the window longer; the idle time is measured here.
  FReadTimeoutMs = aReadTimeoutMs;
}

void TTransfer::SetTls(const TTlsSettings& aSettings, const QString& aHost) {
  FTls = &aSettings;
  FVerifier.Begin(&aSettings, aHost);
  curl_easy_setopt(FHandle, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
  curl_easy_setopt(FHandle, CURLOPT_SSL_VERIFYPEER, 1L);
  // A resumed session skips the certificate: every connection shows it to the hook.
  curl_easy_setopt(FHandle, CURLOPT_SSL_SESSIONID_CACHE, 0L);
  curl_easy_setopt(FHandle, CURLOPT_SSL_CTX_DATA, this);
  const bool OwnCheck = curl_easy_setopt(FHandle, CURLOPT_SSL_CTX_FUNCTION, &TTransfer::SslContextCallback) == CURLE_OK;
  // The host is checked inside the chain check below, where the hook can weigh it;
  // libcurl's own check afterwards would overrule a hook that accepted. A libcurl
  // without that check (another TLS library) keeps its own host check.
  curl_easy_setopt(FHandle, CURLOPT_SSL_VERIFYHOST, OwnCheck ? 0L : 2L);
}

void TTransfer::SetProxy(const THttpProxy& aProxy, bool aTunnel) {
  if (aProxy.Server.isEmpty()) return;
  QString Server = aProxy.Server;
  if (Server.contains(QLatin1Char(':')) && !Server.startsWith(QLatin1Char('[')))
    Server = QLatin1Char('[') + Server + QLatin1Char(']');
  curl_easy_setopt(FHandle, CURLOPT_PROXY, (QStringLiteral("http://") + Server).toUtf8().constData());
  curl_easy_setopt(FHandle, CURLOPT_PROXYPORT, static_cast<long>(aProxy.Port));
  curl_easy_setopt(FHandle, CURLOPT_PROXYTYPE, static_cast<long>(CURLPROXY_HTTP));
  curl_easy_setopt(FHandle, CURLOPT_HTTPPROXYTUNNEL, aTunnel ? 1L : 0L);
  curl_easy_setopt(FHandle, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
  if (aProxy.BasicAuth) {
    curl_easy_setopt(FHandle, CURLOPT_PROXYAUTH, static_cast<long>(CURLAUTH_BASIC));
    curl_easy_setopt(FHandle, CURLOPT_PROXYUSERNAME, aProxy.Username.toUtf8().constData());
    curl_easy_setopt(FHandle, CURLOPT_PROXYPASSWORD, aProxy.Password.toUtf8().constData());
  }
}

CURLcode TTransfer::Perform() {
  NoteActivity();
  return curl_easy_perform(FHandle);
}

bool TTransfer::ShouldStop() const { return FStoppedByHook || FAbort.load(std::memory_order_relaxed); }

bool TTransfer::Connected() const {
  // The transfer had begun (connection, TLS and the protocol's set-up done) when
  // libcurl noted its pre-transfer time; a reused connection counts as well.
  curl_off_t Pretransfer = 0;
  return curl_easy_getinfo(FHandle, CURLINFO_PRETRANSFER_TIME_T, &Pretransfer) == CURLE_OK && Pretransfer > 0;
}

size_t TTransfer::WriteCallback(char* aData, size_t aSize, size_t aCount, void* aUser) {
  auto* Self = static_cast<TTransfer*>(aUser);
  const size_t Bytes = aSize * aCount;
  try {
    if (Self->ShouldStop()) return 0;
    Self->NoteActivity();
    const TDataVerdict Verdict = Self->FOnData ? Self->FOnData(aData, Bytes) : TDataVerdict::dvSkipped;
    if (Verdict == TDataVerdict::dvFailed) {
      if (!Self->FStoppedByHook) Self->FSinkFailed = true;
      return 0;
    }
    if (Verdict == TDataVerdict::dvStored) {
      // Checked piece by piece as the body is decoded, so a small compressed answer
      // cannot inflate without bound before anyone looks.
      if (Self->FBodyLimit >= 0 && Self->FReceived + static_cast<qint64>(Bytes) > Self->FBodyLimit) {
        Self->FTooLarge = true;
        return 0;
      }
      Self->CountReceived(Bytes);
    }
    return Self->ShouldStop() ? 0 : Bytes;
  } catch (const std::exception& E) {
    qCWarning(lcNet) << "data handler failed:" << E.what();
  } catch (...) {
    qCWarning(lcNet) << "data handler failed";
  }
  Self->FStoppedByHook = true;
  return 0;
}

int TTransfer::ProgressCallback(void* aUser, curl_off_t aDownTotal, curl_off_t aDownNow, curl_off_t, curl_off_t) {
  auto* Self = static_cast<TTransfer*>(aUser);
  if (Self->FTotal < 0 && aDownTotal > 0) Self->FTotal = aDownTotal;
  if (Self->ShouldStop()) return 1;
  if (Self->FReadTimeoutMs <= 0) return 0;
  if (aDownNow != Self->FLastDownNow) {
    Self->FLastDownNow = aDownNow;
    Self->NoteActivity();
  }
  // The idle clock starts once the connection stands; before, the connect
  // time-out rules.
  if (!Self->FConnectedSeen) {
    if (!Self->Connected()) return 0;
    Self->FConnectedSeen = true;
    Self->NoteActivity();
  }
  const auto Idle = std::chrono::steady_clock::now() - Self->FLastActivity;
  if (Idle > std::chrono::milliseconds(Self->FReadTimeoutMs)) {
    Self->FReadTimedOut = true;
    return 1;
  }
  return 0;
}

void TTransfer::CountReceived(size_t aBytes) {
  FReceived += static_cast<qint64>(aBytes);
  if (!FProgress || !*FProgress) return;
  // Runs inside the data callback, whose catch stops the transfer on a failing hook.
  if (!(*FProgress)(FReceived, FTotal)) FStoppedByHook = true;
}

CURLcode TTransfer::SslContextCallback(CURL*, void* aSslCtx, void* aUser) {
  auto* Self = static_cast<TTransfer*>(aUser);
  if (!Self->FTls || !PrepareTlsContext(static_cast<SSL_CTX*>(aSslCtx), *Self->FTls, &Self->FVerifier))
    return CURLE_SSL_CIPHER;
  return CURLE_OK;
}

TNetResult TTransfer::Result(CURLcode aCode) const {
  if (aCode == CURLE_OK) return {};
  const QString Text = CurlErrorText(aCode, FErrorBuffer);
  if (FReadTimedOut) {
    return {TNetError::neReadTimeout, QStringLiteral("nothing received for %1 ms").arg(FReadTimeoutMs)};
  }
  if (FTooLarge) {
    return {TNetError::neTooLarge, QStringLiteral("the answer is larger than the %1 bytes it may have").arg(FBodyLimit)};
  }
  if (FAbort.load() || FStoppedByHook) return {TNetError::neAborted, QStringLiteral("the transfer was stopped")};
  if (FVerifier.Refused()) return {TNetError::neCertificateRefused, FVerifier.Problem()};
  long ConnectCode = 0;
  curl_easy_getinfo(FHandle, CURLINFO_HTTP_CONNECTCODE, &ConnectCode);
  if (ConnectCode == 407) return {TNetError::neProxyAuthRequired, Text};
  switch (aCode) {
    case CURLE_WRITE_ERROR:
      return {FSinkFailed ? TNetError::neWriteFailed : TNetError::neTransfer, Text};
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
      return {TNetError::neBadAddress, Text};
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
      return {TNetError::neConnectFailed, Text};
    case CURLE_OPERATION_TIMEDOUT:
      return {Connected() ? TNetError::neReadTimeout : TNetError::neConnectTimeout, Text};
    case CURLE_PEER_FAILED_VERIFICATION:
      return {TNetError::neCertificateRefused, Text};
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CACERT_BADFILE:
      return {TNetError::neTlsFailed, Text};
    case CURLE_BAD_CONTENT_ENCODING:
      return {TNetError::neDecompression, Text};
    case CURLE_LOGIN_DENIED:
      return {TNetError::neLoginRefused, Text};
    case CURLE_REMOTE_FILE_NOT_FOUND:
    case CURLE_REMOTE_ACCESS_DENIED:
    case CURLE_FTP_COULDNT_RETR_FILE:
    case CURLE_QUOTE_ERROR:
    case CURLE_FTP_COULDNT_SET_TYPE:
      return {TNetError::neServerReply, Text};
    default:
      return {TNetError::neTransfer, Text};
  }
}

}  // namespace net::detail
