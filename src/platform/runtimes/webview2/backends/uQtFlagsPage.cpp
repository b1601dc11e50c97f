#include "platform/runtimes/webview2/backends/uQtFlagsPage.h"

#include "platform/runtimes/qtwebengine/uQtVersionPage.h"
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
    const QByteArray html = qtengine::ListPageHtml(QStringLiteral("Flags"), QStringLiteral("Browser switches"),
                                                   LastBackendArguments().split(u' ', Qt::SkipEmptyParts))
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
