#pragma once
// nginx (nginx-light) on loopback: plain HTTP on one port and HTTPS on one more
// port per server identity added, every port serving the same locations:
//   /<file>             files of DocumentRoot()
//   /slow/<file>        the same files at SlowRate() bytes a second
//   /attachment/<file>  the same files as attachments whose suggested name is "../x"
//   /gzip/<file>        the same files gzip-encoded for clients that accept it
//   /complete/<file>    files of DocumentRoot()/complete as text/xml (search suggestions)
//   /nocache/<file>     the same files marked "Cache-Control: no-cache"
//   /fresh/<file>       the same files fresh for an hour
//   /auth/<file>        the same files behind Basic authentication, realm Realm(),
//                       user "quill" with password "secret"
//   /chunked            a chunked answer of two lines
//   /stall              a body that stops after its first line for 30 s
//   /headers            the request's header lines, as received
//   /post               the request's body
//   /threat-matches     reads the request's body and answers, as JSON, one MALWARE
//                       match for the address "http://bad.test/page"
//   /redir/one          302 to /redir/two, which sets cookie one=1; /redir/two sets
//                       two=2 and sends 301 to /redir/end at "localhost" (another
//                       origin), which answers with the Cookie header it got
//   /to-ftp, /to-file,  302 to an ftp:, a file: and a whois: address
//   /to-whois
//   /to-other-auth      302 to /auth/small.txt at "localhost" (another origin)
//   /loop               302 to itself
//   /moved/<file>       301 to /<file>
//   /found/<file>       302 to /<file>
//   /etag               ETag "abc" and a Last-Modified date; 304 to a request whose
//                       If-None-Match is "abc"
//   /always-304         304 whatever was asked
//   /no-content         204
//   /broken-gzip        a body that claims to be gzip-encoded but is not, sent so only
//                       to clients that accept gzip
//   /set-cookie         sets cookie fetched=1; /cookie answers "cookie=" and the Cookie
//                       header it got
//   /set-cookies        sets the persistent (one day) cookies b=2 and a=1 for / and c=3
//                       and a=4 for /docs
//   /cookie-page        sets the HTTP-only cookie session=s1 for an hour; its page's
//                       script sets visible=v1 for an hour and the title "set"
//   /ip.php             the client's address as text
//   /lookup             a safe-browsing look-up by its "url" query: 204 (text/plain) for
//                       an address holding "safe", 200 text/plain for one holding "threat", else
//                       an image/png answer
// Types: .txt text/plain, .html text/html, .css text/css, .js text/javascript, .png image/png, .gif
// image/gif, .zip application/zip, .xml application/xml, .rss application/rss+xml,
// .atom application/atom+xml; anything else application/octet-stream.
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

#include "support/LoopbackServer.h"
#include "support/TestCertificates.h"

class TNginxServer : public TLoopbackServer {
 public:
  // aFolder: the test's temporary folder; the server keeps everything below it.
  explicit TNginxServer(const QString& aFolder);

  QString DocumentRoot() const { return FFolder + QStringLiteral("/www"); }
  static QString Realm() { return QStringLiteral("Quill Test Realm"); }
  static int SlowRate() { return 256 * 1024; }
  // Before Start: an HTTPS port presenting this identity; its index for TlsPort. With
  // aClientCaFile (PEM) the port asks for a client certificate issued under it and
  // answers 400 to a client that sends none.
  int AddTlsSite(const TServerIdentityFiles& aIdentity, const QString& aClientCaFile = {});
  // Before Start: every request is logged as "<connection serial> <port> <request
  // line> <status>", so that a test can count the TCP connections a client made.
  void EnableAccessLog() { FAccessLog = true; }
  QStringList AccessLogLines() const;
  // nginx logs a request only after it sent the answer, so a client may have read
  // the answer before the line is there: waits up to aTimeoutMs for aDone to hold
  // of the access log's lines.
  [[nodiscard]] bool AwaitAccessLog(const std::function<bool(const QStringList&)>& aDone,
                                    int aTimeoutMs = 5000) const;
  // With the access log: the body bytes nginx sent for each answer to aPath (the
  // path without its query), in the order the answers ended.
  QList<qint64> BodyBytesSent(const QString& aPath) const;
  // With the access log: the request bodies nginx read for aPath, in order (it
  // reads them only where a location takes them, as /post does).
  QStringList RequestBodies(const QString& aPath) const;
  // With the access log: the Referer header of each request for aPath, in order
  // ("-" for none).
  QStringList Referers(const QString& aPath) const;
  // With the access log: "<method> <Content-Type header>" of each request for
  // aPath, in order ("-" for no header).
  QStringList RequestContentTypes(const QString& aPath) const;
  // With the access log: the X-Quill-Custom header of each request for aPath, in order
  // ("-" for none).
  static QString CustomHeaderName() { return QStringLiteral("X-Quill-Custom"); }
  QStringList CustomHeaders(const QString& aPath) const;
  // With the access log: the Cookie header of each request for aPath, in order ("-"
  // for none).
  QStringList CookieHeaders(const QString& aPath) const;
  // With the access log: the Cache-Control header of each request for aPath, in
  // order ("-" for none).
  QStringList CacheControlHeaders(const QString& aPath) const;

  bool Start();
  int HttpPort() const { return Ports().value(0); }
  int TlsPort(int aIndex) const { return Ports().value(1 + aIndex); }
  // "http://127.0.0.1:<port><path>"
  QString Url(const QString& aPath) const;

 private:
  QString FFolder;
  QList<TServerIdentityFiles> FTlsSites;
  QStringList FClientCaFiles;  // beside FTlsSites: the authority each site asks clients for, or ""
  bool FAccessLog = false;
};
