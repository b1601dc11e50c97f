#include "platform/runtimes/qtwebengine/uQtHeldPage.h"

#include "platform/runtimes/qtwebengine/uQtBrowserPage.h"

#include <QCoreApplication>
#include <QWebEngineLoadingInfo>
#include <utility>

namespace qtengine {

TQtHeldPage::TQtHeldPage(QWebEngineProfile* aProfile, const QUrl& aRequested)
    : fPage(std::make_unique<TQtBrowserPage>(aProfile, nullptr)),
      fSettled(aRequested.isEmpty() || aRequested.toString() == QLatin1String("about:blank")) {
  fPage->OnNavigation = [](const QUrl&, QWebEnginePage::NavigationType, bool) { return false; };
  fLoads = QObject::connect(fPage.get(), &QWebEnginePage::loadingChanged, fPage.get(),
                            [this](const QWebEngineLoadingInfo& aInfo) {
                              if (fSettled || aInfo.status() == QWebEngineLoadingInfo::LoadStartedStatus) return;
                              fSettled = true;
                              if (fWhenSettled) std::exchange(fWhenSettled, {})();
                            });
}

TQtHeldPage::~TQtHeldPage() {
  QObject::disconnect(fLoads);
  // No page may go once the application object has gone (the process is ending).
  if (QCoreApplication::instance() == nullptr) {
    (void)fPage.release();
    return;
  }
  if (!fPage || fSettled) return;
  // Nobody took it while the engine is still opening it: it goes, from the loop, once
  // the engine's own load has ended.
  TQtBrowserPage* page = fPage.release();
  QObject::connect(page, &QWebEnginePage::loadingChanged, page, [page](const QWebEngineLoadingInfo& aInfo) {
    if (aInfo.status() != QWebEngineLoadingInfo::LoadStartedStatus) page->deleteLater();
  });
}

QWebEngineProfile* TQtHeldPage::Profile() const { return fPage ? fPage->profile() : nullptr; }

void TQtHeldPage::WhenSettled(std::function<void()> aThen) {
  if (fSettled)
    aThen();
  else
    fWhenSettled = std::move(aThen);
}

std::unique_ptr<TQtBrowserPage> TQtHeldPage::Take() {
  QObject::disconnect(fLoads);
  return std::move(fPage);
}

void TQtHeldPageWait::Wait(const std::shared_ptr<TQtHeldPage>& aPage, TTake aTake) {
  fWaiting = aPage;
  aPage->WhenSettled([this, alive = std::weak_ptr<int>(fAlive), page = aPage.get(), take = std::move(aTake)] {
    if (alive.expired() || fWaiting.get() != page) return;
    const std::shared_ptr<TQtHeldPage> held = std::exchange(fWaiting, nullptr);
    take(held->Take());
  });
}

}  // namespace qtengine
