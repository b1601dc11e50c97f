#include "platform/runtimes/qtwebengine/uQtProxyGuard.h"

#include <QBuffer>
#include <QSet>
#include <QUrlQuery>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlSchemeHandler>
#include <memory>

#include "platform/runtimes/qtwebengine/shared/uQtEngineShared.h"

namespace qtengine {
namespace {

constexpr char kGuarded[] = "quill.proxyGuarded";

bool NetworkRefusedPageScheme(const QString& aScheme) {
  static const QSet<QString> schemes{QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("ws"),
                                     QStringLiteral("wss"), QStringLiteral("ftp")};
  return schemes.contains(aScheme.toLower());
}

class TRefusalHook final : public QWebEngineUrlRequestInterceptor {
 public:
  using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

  void interceptRequest(QWebEngineUrlRequestInfo& aInfo) override {
    if (!NetworkRefusedPageScheme(aInfo.requestUrl().scheme()) || ProxyRefusal().isEmpty()) return;
    if (aInfo.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeMainFrame)
      aInfo.redirect(RefusedPageOf(aInfo.requestUrl()));
    else
      aInfo.block(true);
  }
};

QByteArray RefusedPageHtml(const QString& aReason, const QUrl& aAddress) {
  const QString address = aAddress.toDisplayString().toHtmlEscaped();
  return QStringLiteral(
             "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Not loaded: the proxy changed</title>"
             "<style>body{font-family:sans-serif;margin:3em;max-width:48em}code{word-break:break-all}</style>"
             "</head><body><h1>This page was not loaded</h1>"
             "<p>The web engine takes a changed proxy only when the program starts again. Until then no web "
             "page is loaded, so that none goes around the proxy you chose.</p>"
             "<p>%1.</p><p>Restart the program to browse through the new proxy, or set the proxy back.</p>"
             "<p>Address: <code>%2</code></p></body></html>")
      .arg(aReason.toHtmlEscaped(), address)
      .toUtf8();
}

class TRefusedPages final : public QWebEngineUrlSchemeHandler {
 public:
  using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;

  void requestStarted(QWebEngineUrlRequestJob* aJob) override {
    const QUrl address = RefusedAddressOf(aJob->requestUrl());
    if (address.isEmpty()) {
      aJob->fail(QWebEngineUrlRequestJob::UrlNotFound);
      return;
    }
    const QString reason = ProxyRefusal();
    if (reason.isEmpty()) {
      aJob->redirect(address);
      return;
    }
    auto* body = std::make_unique<QBuffer>(aJob).release();  // the job owns it
    body->setData(RefusedPageHtml(reason, address));
    aJob->reply("text/html", body);
  }
};

}  // namespace

QUrl RefusedPageOf(const QUrl& aUrl) {
  QUrl page;
  page.setScheme(QLatin1String(kRefusedPageScheme));
  page.setHost(QStringLiteral("proxy"));
  page.setPath(QStringLiteral("/"));
  QUrlQuery query;
  query.addQueryItem(QStringLiteral("address"), QString::fromLatin1(aUrl.toEncoded().toPercentEncoding()));
  page.setQuery(query);
  return page;
}

QUrl RefusedAddressOf(const QUrl& aRefusedPage) {
  if (aRefusedPage.scheme() != QLatin1String(kRefusedPageScheme) || aRefusedPage.host() != QLatin1String("proxy")) return {};
  const QString encoded = QUrlQuery(aRefusedPage).queryItemValue(QStringLiteral("address"), QUrl::FullyEncoded);
  const QUrl address = QUrl::fromEncoded(QByteArray::fromPercentEncoding(encoded.toLatin1()), QUrl::StrictMode);
  return address.isValid() && NetworkRefusedPageScheme(address.scheme()) ? address : QUrl();
}

void GuardProxy(QWebEngineProfile& aProfile) {
  if (aProfile.property(kGuarded).toBool()) return;
  aProfile.setProperty(kGuarded, true);
  aProfile.setUrlRequestInterceptor(std::make_unique<TRefusalHook>(&aProfile).release());  // the profile owns it
  aProfile.installUrlSchemeHandler(kRefusedPageScheme, std::make_unique<TRefusedPages>(&aProfile).release());
}

}  // namespace qtengine
