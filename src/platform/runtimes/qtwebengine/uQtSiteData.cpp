#include "platform/runtimes/qtwebengine/uQtSiteData.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTimer>
#include <QUuid>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <utility>

#include "platform/runtimes/qtwebengine/uQtSiteDataScript.h"

namespace qtengine {
namespace {

// The script ends by itself; its answer is fetched this often.
constexpr int kPollMs = 50;

[[nodiscard]] int DefaultPort(const QString& aScheme) {
  if (aScheme == QLatin1String("http") || aScheme == QLatin1String("ws")) return 80;
  if (aScheme == QLatin1String("https") || aScheme == QLatin1String("wss")) return 443;
  return -1;
}

// One clearing in one page. A child of the page: when the page goes first, the
// clearing goes with it and says so.
class TSiteClearing final : public QObject {
 public:
  TSiteClearing(QWebEnginePage& aPage, QStringList aStores, std::function<void(const QStringList&)> aDone)
      : QObject(&aPage),
        FPage(aPage),
        FStores(std::move(aStores)),
        FDone(std::move(aDone)),
        FKey(QStringLiteral("quillSiteClearing") + QUuid::createUuid().toString(QUuid::Id128)) {
    FDeadline.setSingleShot(true);
    connect(&FDeadline, &QTimer::timeout, this,
            [this] { End(EachStore(QStringLiteral("the site's page did not answer in time"))); });
  }
  ~TSiteClearing() override {
    if (FDone) FDone(EachStore(QStringLiteral("the page closed before the site's data was cleared")));
  }
  TSiteClearing(const TSiteClearing&) = delete;
  TSiteClearing& operator=(const TSiteClearing&) = delete;

  void Start(const QString& aOrigin) {
    FDeadline.start(kSiteClearingMs);
    FPage.runJavaScript(SiteClearingScript(aOrigin, FStores, FKey, kSiteClearingBlockedMs),
                        QWebEngineScript::ApplicationWorld, [self = QPointer(this)](const QVariant&) {
                          if (self) self->PollLater();
                        });
  }

 private:
  void PollLater() {
    QTimer::singleShot(kPollMs, this, [this] {
      FPage.runJavaScript(SiteClearingPoll(FKey), QWebEngineScript::ApplicationWorld,
                          [self = QPointer(this)](const QVariant& aState) {
                            if (self) self->Polled(aState);
                          });
    });
  }

  void Polled(const QVariant& aState) {
    if (FDone == nullptr) return;
    const QString state = aState.typeId() == QMetaType::QString ? aState.toString() : QString();
    if (state.isEmpty()) {
      PollLater();
      return;
    }
    if (state == QLatin1String("gone")) {
      End(EachStore(QStringLiteral("the page left the site before its data was cleared")));
      return;
    }
    const QJsonObject outcome = QJsonDocument::fromJson(state.toUtf8()).object();
    if (outcome.contains(QLatin1String("page"))) {
      End(EachStore(outcome.value(QLatin1String("page")).toString()));
      return;
    }
    QStringList failures;
    for (const QString& store : std::as_const(FStores)) {
      const QJsonValue told = outcome.value(store);
      if (!told.isString())
        failures.append(QStringLiteral("%1: the page told nothing of it").arg(store));
      else if (!told.toString().isEmpty())
        failures.append(QStringLiteral("%1: %2").arg(store, told.toString()));
    }
    End(failures);
  }

  [[nodiscard]] QStringList EachStore(const QString& aReason) const {
    QStringList failures;
    for (const QString& store : FStores) failures.append(QStringLiteral("%1: %2").arg(store, aReason));
    return failures;
  }

  // Touches nothing after telling: whoever hears may close the page, and this with it.
  void End(const QStringList& aFailures) {
    if (FDone == nullptr) return;
    FDeadline.stop();
    const auto done = std::exchange(FDone, nullptr);
    deleteLater();
    done(aFailures);
  }

  QWebEnginePage& FPage;  // the parent
  const QStringList FStores;
  std::function<void(const QStringList&)> FDone;  // null once told
  const QString FKey;
  QTimer FDeadline;
};

}  // namespace

QString OriginText(const QUrl& aUrl) {
  const QString host = aUrl.host(QUrl::EncodeUnicode).toLower();
  if (!aUrl.isValid() || host.isEmpty()) return {};
  const QString scheme = aUrl.scheme().toLower();
  QString text = scheme + QStringLiteral("://") + (host.contains(QLatin1Char(':')) ? u'[' + host + u']' : host);
  const int port = aUrl.port();
  if (port != -1 && port != DefaultPort(scheme)) text += u':' + QString::number(port);
  return text;
}

void ClearSiteStores(QWebEnginePage* aPage, const QUrl& aOrigin, const QList<engine::TSiteStore>& aStores,
                     std::function<void(const QStringList& aFailures)> aDone) {
  QStringList stores;
  for (const engine::TSiteStore store : aStores)
    if (store != engine::TSiteStore::Cookies) stores.append(QLatin1String(engine::SiteStoreRow(store).Name));
  if (stores.isEmpty()) {
    aDone({});
    return;
  }
  const QString origin = OriginText(aOrigin);
  if (aPage == nullptr || origin.isEmpty()) {
    QStringList failures;
    const QString reason = aPage == nullptr ? QStringLiteral("no page shows the site") : QStringLiteral("no site");
    for (const QString& store : std::as_const(stores)) failures.append(QStringLiteral("%1: %2").arg(store, reason));
    aDone(failures);
    return;
  }
  // The page owns it from here on; it deletes itself once it told.
  std::make_unique<TSiteClearing>(*aPage, stores, std::move(aDone)).release()->Start(origin);
}

}  // namespace qtengine
