#include "platform/runtimes/webview2/backends/uQtFlagsPage.h"

#include "platform/runtimes/webview2/library/uBrowserArguments.h"

#include <QBuffer>
#include <QUrl>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlSchemeHandler>
#include <memory>

namespace webview2::runtime {
namespace {

constexpr char kScheme[] = "edge";

class TFlagsScheme final : public QWebEngineUrlSchemeHandler {
 public:
  using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;

  void requestStarted(QWebEngineUrlRequestJob* aJob) override {
    if (!IsFlagsPage(aJob->requestUrl())) {
      aJob->fail(QWebEngineUrlRequestJob::UrlNotFound);
      return;
    }
    QString switches;
    for (const QString& each : LastBackendArguments().split(u' ', Qt::SkipEmptyParts))
      switches += QStringLiteral("<li>") + each.toHtmlEscaped() + QStringLiteral("</li>");
    if (switches.isEmpty()) switches = QStringLiteral("<li>(none)</li>");
    const QByteArray html = QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Flags</title>"
                                           "</head><body><h1>Browser switches</h1><ul>%1</ul></body></html>")
                                .arg(switches)
                                .toUtf8();
    auto* body = std::make_unique<QBuffer>(aJob).release();  // the job owns it
    body->setData(html);
    aJob->reply("text/html", body);
  }
};

}  // namespace

bool IsFlagsPage(const QUrl& aUrl) {
  return aUrl.scheme() == QLatin1String(kScheme) && aUrl.host() == QLatin1String("flags");
}

void ServeFlagsPage(QWebEngineProfile& aProfile) {
  if (aProfile.urlSchemeHandler(kScheme) == nullptr)
    aProfile.installUrlSchemeHandler(kScheme, std::make_unique<TFlagsScheme>(&aProfile).release());  // the profile owns it
}

}  // namespace webview2::runtime
