/*
 * Writes an nginx configuration into the test's folder, runs nginx with it on loopback and turns
 * its logs into data a test can check. Start serves one plain HTTP site and one TLS site per
 * AddTlsSite call, all with the same locations, so those calls must come before it. With
 * FAccessLog set, nginx writes one log per request property, and the methods after Start read them
 * back. Each call opens its log anew, so results grow as requests finish.
 */
#include "support/NginxServer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

namespace {

// Fills in the template of locations that the plain site and the TLS sites share. An alias serves
// www under another prefix, so /gzip/a.txt and /slow/a.txt are both www/a.txt, delivered
// differently. aHttpPort is the plain site's port even for a TLS site's text, so a redirect to
// @OTHER@ from there leaves TLS.
QByteArray Locations(const QString& aFolder, int aHttpPort) {
  // In /lookup the checks run from the top and the first match decides: a url argument with "safe"
  // gives 204, then "threat" gives 200 "listed", then "quiet" gives 204, and the rest get the
  // image answer. Files under /bomb/ are labelled as gzip but not compressed here, so they must be
  // gzip data on disk already.
  QByteArray Text = R"(
    root @ROOT@/www/;
    location /slow/ { alias @ROOT@/www/; limit_rate @RATE@; }
    location /attachment/ { alias @ROOT@/www/; add_header Content-Disposition 'attachment; filename="../x"'; }
    location /gzip/ { alias @ROOT@/www/; gzip on; gzip_min_length 1; gzip_types *; }
    location /complete/ { types { } default_type text/xml; }
    location /auth/ { alias @ROOT@/www/; auth_basic "@REALM@"; auth_basic_user_file @ROOT@/htpasswd; }
    location = /chunked { default_type text/plain; echo "first line"; echo_flush; echo "second line"; }
    location = /stall { default_type text/plain; echo "the start of the body"; echo_flush;
                        echo_sleep 30; echo "the end"; }
    location = /headers { default_type text/plain; echo -n $echo_client_request_headers; }
    location = /post { default_type text/plain; echo_read_request_body; echo_request_body; }
    location = /threat-matches { default_type application/json; echo_read_request_body;
                                 echo -n '{"matches":[{"threatType":"MALWARE","platformType":"WINDOWS","threatEntryType":"URL","threat":{"url":"http://bad.test/page"},"cacheDuration":"300s"}]}'; }
    location = /redir/one { add_header Set-Cookie "one=1; Path=/" always; return 302 /redir/two; }
    location = /redir/two { add_header Set-Cookie "two=2; Path=/" always; return 301 @OTHER@/redir/end; }
    location = /redir/end { default_type text/plain; echo -n "cookie=$http_cookie"; }
    location = /to-ftp { return 302 ftp://127.0.0.1:1/file.txt; }
    location = /to-file { return 302 file:///etc/passwd; }
    location = /to-whois { return 302 whois://127.0.0.1:1/example.test; }
    location = /to-other-auth { return 302 @OTHER@/auth/small.txt; }
    location = /loop { return 302 /loop; }
    location /moved/ { rewrite ^/moved/(.*)$ /$1 permanent; }
    location /found/ { rewrite ^/found/(.*)$ /$1 redirect; }
    location = /etag { default_type text/plain; add_header ETag '"abc"' always;
                       add_header Last-Modified "Mon, 06 May 2024 07:08:09 GMT" always;
                       if ($http_if_none_match = '"abc"') { return 304; } return 200 "fresh copy"; }
    location = /always-304 { return 304; }
    location = /no-content { return 204; }
    location /bomb/ { alias @ROOT@/www/bomb/; types { text/html html; text/css css; image/png png;
                      application/rss+xml rss; application/json json; } add_header Content-Encoding gzip; }
    location = /broken-gzip { default_type text/plain; add_header Content-Encoding $quill_broken_encoding;
                              return 200 "this body is not gzip at all"; }
    location = /set-cookie { default_type text/plain; add_header Set-Cookie "fetched=1; Path=/"; return 200 "set"; }
    location = /cookie-page { default_type text/html; add_header Set-Cookie "session=s1; Path=/; Max-Age=3600; HttpOnly";
                              return 200 "<title>cookies</title><script>document.cookie='visible=v1; Path=/; Max-Age=3600';document.title='set';</script>"; }
    location = /cookie { default_type text/plain; return 200 "cookie=$http_cookie"; }
    location = /set-cookies { default_type text/plain; add_header Set-Cookie "b=2; Path=/; Max-Age=86400";
                              add_header Set-Cookie "a=1; Path=/; Max-Age=86400";
                              add_header Set-Cookie "c=3; Path=/docs; Max-Age=86400";
                              add_header Set-Cookie "a=4; Path=/docs; Max-Age=86400"; return 200 "set"; }
    location /nocache/ { alias @ROOT@/www/; add_header Cache-Control "no-cache"; }
    location /fresh/ { alias @ROOT@/www/; expires 1h; }
    location = /ip.php { default_type text/plain; return 200 "$remote_addr"; }
    location = /lookup { default_type text/plain; if ($arg_url ~ "safe") { add_header Content-Type "text/plain" always; return 204; }
                         if ($arg_url ~ "threat") { return 200 "listed"; }
                         if ($arg_url ~ "quiet") { return 204; } rewrite ^ /lookup-other last; }
    location = /lookup-other { default_type image/png; return 200 "PNG"; }
)";
  return Text.replace("@ROOT@", aFolder.toUtf8())
      .replace("@RATE@", QByteArray::number(TNginxServer::SlowRate()))
      .replace("@REALM@", TNginxServer::Realm().toUtf8())
      .replace("@OTHER@", "http://localhost:" + QByteArray::number(aHttpPort));
}

}  // namespace

TNginxServer::TNginxServer(const QString& aFolder) : FFolder(aFolder) {
  // The document root exists from construction on, so a test can put files there before Start.
  QDir().mkpath(DocumentRoot());
}

// Returns the site's index, which fits both parallel lists; Start gives site n the port at
// position n + 1. With an empty aClientCaFile the site asks for no client certificate.
int TNginxServer::AddTlsSite(const TServerIdentityFiles& aIdentity, const QString& aClientCaFile) {
  FTlsSites.append(aIdentity);
  FClientCaFiles.append(aClientCaFile);
  return static_cast<int>(FTlsSites.size()) - 1;
}

QString TNginxServer::Url(const QString& aPath) const {
  // The path goes in last so that its percent signs survive: the %20 of "/a%20b" would be a place
  // marker to a later arg(). It must begin with a slash.
  return QStringLiteral("http://127.0.0.1:%1%2").arg(HttpPort()).arg(aPath);
}

bool TNginxServer::Start() {
  const QString Log = FFolder + QStringLiteral("/nginx.log");
  // The first port is the plain site's and the rest go to the TLS sites in order, so two TLS sites
  // need three ports.
  return Launch(1 + static_cast<int>(FTlsSites.size()), Log, [&](const QList<int>& aPorts, TCommand& aCommand) {
    const QByteArray Folder = FFolder.toUtf8();
    // Apart from the first log, each line starts with $uri, the path without its query and after
    // internal rewrites: a /lookup that is passed on is logged as /lookup-other. nginx writes "-"
    // for an absent header and escapes control characters, so a body with line breaks still takes
    // one line.
    const QByteArray AccessLog =
        FAccessLog ? "  log_format quill '$connection $server_port $request $status';\n"
                     "  access_log " + Folder + "/access.log quill;\n"
                     "  log_format quillsent '$uri $body_bytes_sent';\n"
                     "  access_log " + Folder + "/sent.log quillsent;\n"
                     "  log_format quillbody '$uri $request_body';\n"
                     "  access_log " + Folder + "/body.log quillbody;\n"
                     "  log_format quillreferer '$uri $http_referer';\n"
                     "  access_log " + Folder + "/referer.log quillreferer;\n"
                     "  log_format quilltype '$uri $request_method $content_type';\n"
                     "  access_log " + Folder + "/type.log quilltype;\n"
                     "  log_format quillcustom '$uri $http_x_quill_custom';\n"
                     "  access_log " + Folder + "/custom.log quillcustom;\n"
                     "  log_format quillcookie '$uri $http_cookie';\n"
                     "  access_log " + Folder + "/cookie.log quillcookie;\n"
                     "  log_format quillcache '$uri $http_cache_control';\n"
                     "  access_log " + Folder + "/cache.log quillcache;\n"
                   : QByteArray("  access_log off;\n");
    const QByteArray Sites = Locations(FFolder, aPorts[0]);
    QByteArray Servers = "  server {\n    listen 127.0.0.1:" + QByteArray::number(aPorts[0]) + ";\n" + Sites + "  }\n";
    for (int Index = 0; Index < FTlsSites.size(); ++Index) {
      Servers += "  server {\n    listen 127.0.0.1:" + QByteArray::number(aPorts[1 + Index]) + " ssl;\n"
                 "    ssl_certificate " + FTlsSites[Index].CertFile.toUtf8() + ";\n"
                 "    ssl_certificate_key " + FTlsSites[Index].KeyFile.toUtf8() + ";\n" +
                 (FClientCaFiles[Index].isEmpty()
                      ? QByteArray()
                      : "    ssl_client_certificate " + FClientCaFiles[Index].toUtf8() +
                            ";\n    ssl_verify_client on;\n") +
                 Sites + "  }\n";
    }
    // With daemon and master_process off, nginx stays one foreground process, so ending the
    // launched child ends the server. The map yields "gzip" only for a client that accepts gzip;
    // otherwise the value is empty and nginx leaves the Content-Encoding header of /broken-gzip
    // out.
    const QByteArray Config =
        "daemon off;\nmaster_process off;\nworker_processes 1;\n"
        "pid " + Folder + "/nginx.pid;\nerror_log " + Folder + "/nginx.log warn;\n"
        "load_module /usr/lib/nginx/modules/ngx_http_echo_module.so;\n"
        "events { worker_connections 512; }\n"
        "http {\n" + AccessLog +
        "  map $http_accept_encoding $quill_broken_encoding { ~gzip gzip; default \"\"; }\n"
        "  client_body_temp_path " + Folder + "/nginx-tmp/body;\n"
        "  proxy_temp_path " + Folder + "/nginx-tmp/proxy;\n"
        "  fastcgi_temp_path " + Folder + "/nginx-tmp/fastcgi;\n"
        "  uwsgi_temp_path " + Folder + "/nginx-tmp/uwsgi;\n"
        "  scgi_temp_path " + Folder + "/nginx-tmp/scgi;\n"
        "  types { text/plain txt; text/html html; text/css css; text/javascript js; image/png png; image/gif gif;"
        " application/zip zip;"
        " application/xml xml; application/rss+xml rss; application/atom+xml atom; }\n  default_type application/octet-stream;\n"
        "  sendfile on;\n  client_max_body_size 16m;\n" + Servers + "}\n";
    // nginx creates the temp folders named above but not their parent, so nginx-tmp must exist
    // first.
    QDir().mkpath(FFolder + QStringLiteral("/nginx-tmp"));
    aCommand.Program = QStringLiteral("/usr/sbin/nginx");
    aCommand.Arguments = {QStringLiteral("-p"), FFolder, QStringLiteral("-e"), Log, QStringLiteral("-c"),
                          FFolder + QStringLiteral("/nginx.conf")};
    // The {PLAIN} prefix tells nginx that the password is stored unhashed; /auth/ checks log-ins
    // against this file.
    return WriteTextFile(FFolder + QStringLiteral("/nginx.conf"), Config) &&
           WriteTextFile(FFolder + QStringLiteral("/htpasswd"), "quill:{PLAIN}secret\n");
  });
}

namespace {

// A log that cannot be opened counts as empty, like one without requests. Blank lines, such as the
// piece after the last line end, are dropped.
QStringList LogLines(const QString& aFile) {
  QFile Log(aFile);
  if (!Log.open(QIODevice::ReadOnly)) return {};
  QStringList Lines;
  for (const QByteArray& Line : Log.readAll().split('\n')) {
    if (!Line.trimmed().isEmpty()) Lines.append(QString::fromUtf8(Line.trimmed()));
  }
  return Lines;
}

// The values after the path of each line of a log of "<path> <value>" for aPath.
QStringList ValuesFor(const QString& aLog, const QString& aPath) {
  QStringList Values;
  for (const QString& Line : LogLines(aLog)) {
    // The path must match whole, and the value keeps its inner spaces: "/post a b" gives "a b" for
    // "/post".
    if (Line.section(QLatin1Char(' '), 0, 0) == aPath) Values.append(Line.section(QLatin1Char(' '), 1));
  }
  return Values;
}

}  // namespace

QStringList TNginxServer::AccessLogLines() const { return LogLines(FFolder + QStringLiteral("/access.log")); }

// nginx logs a request when it has finished with it, which can be after the client has its answer,
// so a test has to wait for the line. aDone is asked at least once, even with a timeout of 0.
bool TNginxServer::AwaitAccessLog(const std::function<bool(const QStringList&)>& aDone, int aTimeoutMs) const {
  QElapsedTimer Clock;
  Clock.start();
  while (!aDone(AccessLogLines())) {
    if (Clock.hasExpired(aTimeoutMs)) return false;
    QThread::msleep(10);
  }
  return true;
}

QStringList TNginxServer::RequestBodies(const QString& aPath) const {
  return ValuesFor(FFolder + QStringLiteral("/body.log"), aPath);
}

QStringList TNginxServer::Referers(const QString& aPath) const {
  return ValuesFor(FFolder + QStringLiteral("/referer.log"), aPath);
}

QStringList TNginxServer::RequestContentTypes(const QString& aPath) const {
  // Each value starts with the request method, which type.log holds before the type, as in "POST
  // text/plain".
  return ValuesFor(FFolder + QStringLiteral("/type.log"), aPath);
}

QStringList TNginxServer::CustomHeaders(const QString& aPath) const {
  return ValuesFor(FFolder + QStringLiteral("/custom.log"), aPath);
}

QStringList TNginxServer::CookieHeaders(const QString& aPath) const {
  return ValuesFor(FFolder + QStringLiteral("/cookie.log"), aPath);
}

QStringList TNginxServer::CacheControlHeaders(const QString& aPath) const {
  return ValuesFor(FFolder + QStringLiteral("/cache.log"), aPath);
}

// Counts body bytes without the headers, so an interrupted answer shows only what went out.
QList<qint64> TNginxServer::BodyBytesSent(const QString& aPath) const {
  QList<qint64> Sent;
  for (const QString& Line : LogLines(FFolder + QStringLiteral("/sent.log"))) {
    if (Line.section(QLatin1Char(' '), 0, 0) == aPath) Sent.append(Line.section(QLatin1Char(' '), 1, 1).toLongLong());
  }
  return Sent;
}
