#pragma once
// Inside the network layer: one libcurl easy handle and what every transfer sets on
// it (time-outs, progress and abort, the TLS hook, the proxy, the error buffer), and
// the mapping of libcurl's outcome onto TNetResult. Not for use outside
// src/platform/net.
#include <curl/curl.h>

#include <QByteArray>
#include <QString>
#include <atomic>
#include <chrono>
#include <functional>

#include "platform/net/NetResult.h"
#include "platform/net/TlsSettings.h"
#include "platform/net/TlsVerify.h"

namespace net {

struct THttpProxy;

namespace detail {

// An easy handle kept across transfers so that a connection to the same server is
// used again. libcurl is set up for the process on first use.
class TCurlHandle {
 public:
  TCurlHandle();
  TCurlHandle(const TCurlHandle&) = delete;
  TCurlHandle& operator=(const TCurlHandle&) = delete;
  ~TCurlHandle();

  // Null only when libcurl cannot make a handle.
  CURL* Get();
  // Forgets the options of the last transfer; keeps the open connections.
  void Reset();
  // Drops the handle with its connections.
  void Close();

 private:
  CURL* FHandle = nullptr;
};

using TProgressHook = std::function<bool(qint64 aReceived, qint64 aTotal)>;
// What a data handler did with a piece of the body: stored it (it counts towards
// progress), skipped it (a body nobody asked for), or failed to store it.
enum class TDataVerdict { dvStored, dvSkipped, dvFailed };
using TDataHandler = std::function<TDataVerdict(const char* aData, size_t aSize)>;

// The state of one libcurl transfer, read by its C callbacks.
class TTransfer {
 public:
  TTransfer(CURL* aHandle, const std::atomic<bool>& aAbort);
  TTransfer(const TTransfer&) = delete;
  TTransfer& operator=(const TTransfer&) = delete;

  // Connect time-out covers the TCP connection and the TLS handshake; the read
  // time-out ends a connected transfer that received nothing for that long
  // (checked at libcurl's progress calls, at least once a second).
  void SetTimeouts(int aConnectTimeoutMs, int aReadTimeoutMs);
  // TLS 1.2 at least, verified as TlsSettings.h says, for the host dialled.
  void SetTls(const TTlsSettings& aSettings, const QString& aHost);
  // An HTTP proxy (tunnelled with CONNECT when aTunnel); with none, no proxy at
  // all, whatever the environment says.
  void SetProxy(const THttpProxy& aProxy, bool aTunnel);
  void SetDataHandler(TDataHandler aHandler) { FOnData = std::move(aHandler); }
  void SetProgressHook(const TProgressHook* aHook) { FProgress = aHook; }
  // The size to report with progress, once it is known.
  void SetExpectedSize(qint64 aSize) { FTotal = aSize; }
  // The most body bytes (as delivered, so after decoding) the transfer stores; one
  // more ends it with neTooLarge. Negative: no limit.
  void SetBodyLimit(qint64 aMaxBytes) { FBodyLimit = aMaxBytes; }

  CURLcode Perform();
  // The outcome of Perform as this layer names it.
  TNetResult Result(CURLcode aCode) const;

  // Stops the transfer from a callback of the caller's (headers refused).
  void StopFromHook() { FStoppedByHook = true; }
  // Something arrived (a header line): the peer is not idle.
  void NoteActivity() { FLastActivity = std::chrono::steady_clock::now(); }
  qint64 Received() const { return FReceived; }

 private:
  static size_t WriteCallback(char* aData, size_t aSize, size_t aCount, void* aUser);
  static int ProgressCallback(void* aUser, curl_off_t aDownTotal, curl_off_t aDownNow, curl_off_t, curl_off_t);
  static CURLcode SslContextCallback(CURL*, void* aSslCtx, void* aUser);
  bool ShouldStop() const;
  bool Connected() const;
  void CountReceived(size_t aBytes);

  CURL* FHandle;
  const std::atomic<bool>& FAbort;
  TDataHandler FOnData;
  const TProgressHook* FProgress = nullptr;
  const TTlsSettings* FTls = nullptr;
  TPeerVerifier FVerifier;
  int FReadTimeoutMs = 0;
  std::chrono::steady_clock::time_point FLastActivity;
  curl_off_t FLastDownNow = 0;
  bool FConnectedSeen = false;
  bool FReadTimedOut = false;
  qint64 FReceived = 0;
  qint64 FTotal = -1;
  qint64 FBodyLimit = -1;
  bool FTooLarge = false;
  bool FStoppedByHook = false;
  bool FSinkFailed = false;
  char FErrorBuffer[CURL_ERROR_SIZE] = {};
};

}  // namespace detail
}  // namespace net
