#pragma once
// HTTP and HTTPS transfers over libcurl, with the program in charge of what the
// Parts' clients decide: the cookies sent and received on every hop, the login for
// a challenge, each redirect, the content type once the headers are in, progress
// and stopping, and the server certificate (TlsSettings.h).
//
// Redirects are followed by this layer itself, never by libcurl, and only when the
// request asks for it: each hop goes through the cookie hooks, only http and https
// targets are followed, and the user information of an address is offered to that
// address's own origin only. One client serves one thread at a time; Abort may be
// called from any thread.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QUrl>
#include <functional>
#include <memory>

#include "platform/net/HttpAuth.h"
#include "platform/net/HttpProxy.h"
#include "platform/net/NetResult.h"
#include "platform/net/TlsSettings.h"

class QIODevice;

namespace net {

using THttpHeaders = QList<QPair<QByteArray, QByteArray>>;

struct THttpRequest {
  QUrl Url;
  QByteArray Method = "GET";  // GET, POST or HEAD
  QByteArray Body;            // POST only
  QByteArray ContentType;     // of the body

  // Request header fields; an empty value leaves the field out, so that no
  // referrer, range or validator goes out unless the caller sets one.
  QByteArray Accept;
  QByteArray AcceptCharset;
  QByteArray AcceptLanguage;
  // "gzip, deflate" (any value naming gzip or deflate) has the body decoded here;
  // "identity" or empty asks for it unencoded.
  QByteArray AcceptEncoding;
  QByteArray Connection;
  QByteArray UserAgent;
  QByteArray Referer;
  QByteArray IfModifiedSince;  // an HTTP date
  QByteArray IfNoneMatch;
  // The kept copy's validator once more, as an "ETag" line beside If-None-Match.
  QByteArray ETag;
  QByteArray CacheControl;
  bool DoNotTrack = false;  // sends "DNT: 1"
  THttpHeaders ExtraHeaders;

  // Answer codes outside 2xx that are results, not errors (304, 401, 400-599 ...):
  // their body is delivered and the transfer succeeds.
  QList<int> AcceptedCodes;
  // Redirects followed before the answer; with 0 a redirect ends the transfer with
  // neRedirectNotFollowed and its target in THttpResponse::Location.
  int MaxRedirects = 0;
  // The most body bytes delivered, counted after decoding; a larger answer ends with
  // neTooLarge. Negative: no limit (a download that goes to disc).
  qint64 MaxBodyBytes = -1;
};

struct THttpResponse {
  int Code = 0;
  QByteArray ReasonPhrase;
  QByteArray Version;  // "1.1"
  THttpHeaders Headers;
  QUrl Url;       // the address of the last hop
  QUrl Location;  // a redirect answer's target, resolved against Url
  qint64 ContentLength = -1;
  qint64 Received = 0;  // body bytes delivered to the destination

  // The first header field of that name (case-insensitive); empty when absent.
  QByteArray Header(const QByteArray& aName) const;
};

struct THttpHooks {
  // The Cookie header value for a hop's address; empty sends none.
  std::function<QByteArray(const QUrl& aUrl)> GetCookies;
  // The Set-Cookie lines a hop's answers carried.
  std::function<void(const QUrl& aUrl, const QList<QByteArray>& aSetCookieLines)> SetCookies;
  // A 401 challenge that the address's own user information does not answer:
  // true with a login retries once with it; false ends with the 401.
  std::function<bool(const QUrl& aUrl, const TAuthChallenge& aChallenge, QString& aUsername, QString& aPassword)>
      Authorize;
  // Each redirect about to be followed; false ends with neRedirectNotFollowed.
  std::function<bool(const QUrl& aFrom, const QUrl& aTo)> Redirect;
  // The headers of the answer that will be delivered, before its body; false
  // stops the transfer (neAborted).
  std::function<bool(const THttpResponse& aResponse)> HeadersAvailable;
  // Body bytes delivered so far and the announced size (-1 unknown); false stops
  // the transfer (neAborted).
  std::function<bool(qint64 aReceived, qint64 aTotal)> Progress;
};

struct THttpSettings {
  int ConnectTimeoutMs = 30000;
  int ReadTimeoutMs = 30000;
  THttpProxy Proxy;
  TTlsSettings Tls;
};

class THttpClient {
 public:
  THttpClient();
  THttpClient(const THttpClient&) = delete;
  THttpClient& operator=(const THttpClient&) = delete;
  ~THttpClient();

  // Settings apply to connections made after the change; Disconnect drops the
  // connections kept from before.
  THttpSettings& Settings() { return FSettings; }
  THttpHooks& Hooks() { return FHooks; }

  // Runs the request; the body of the delivered answer goes to aSink (discarded
  // when null). aResponse describes the last answer received, also on failure.
  [[nodiscard]] TNetResult Execute(const THttpRequest& aRequest, QIODevice* aSink, THttpResponse& aResponse);
  // Stops a running Execute from any thread; it returns neAborted at once or
  // after the next piece of data. An Execute started later is not affected.
  void Abort();
  // Closes the kept connections.
  void Disconnect();

 private:
  struct TImpl;
  THttpSettings FSettings;
  THttpHooks FHooks;
  std::unique_ptr<TImpl> FImpl;
};

}  // namespace net
