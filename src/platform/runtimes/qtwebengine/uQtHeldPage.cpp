#include "platform/runtimes/qtwebengine/uQtHeldPage.h"

#include "platform/runtimes/qtwebengine/shared/uQtEngineShared.h"
#include "platform/runtimes/qtwebengine/uQtBrowserPage.h"

#include <QCoreApplication>
#include <QVariant>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineScript>
#include <utility>

namespace qtengine {

// Whether the engine is done opening the page, and what waits for that. The page
// counts as held from its making until a view takes it or it has gone.
struct TQtHeldPage::TSettling {
  explicit TSettling(bool aSettled) : settled(aSettled) { NoteHeldPage(1); }
  ~TSettling() {
    if (held) NoteHeldPage(-1);
  }
  TSettling(const TSettling&) = delete;
  TSettling& operator=(const TSettling&) = delete;

  void Settle() {
    if (std::exchange(settled, true)) return;
    if (then) std::exchange(then, {})();
  }
  void Taken() {
    settled = true;
    then = {};
    if (std::exchange(held, false)) NoteHeldPage(-1);
  }

  bool held = true;
  bool started = false;  // the engine's own load of the page started
  bool settled;
  std::function<void()> then;
};

TQtHeldPage::TQtHeldPage(QWebEngineProfile* aProfile, QWebEngineNewWindowRequest& aRequest)
    : fPage(std::make_unique<TQtBrowserPage>(aProfile, nullptr)),
      fSettling(std::make_shared<TSettling>(aRequest.requestedUrl().isEmpty() ||
                                            aRequest.requestedUrl().toString() == QLatin1String("about:blank"))) {
  fPage->OnNavigation = [](const QUrl&, QWebEnginePage::NavigationType, bool) { return false; };
  fLoads = QObject::connect(fPage.get(), &QWebEnginePage::loadingChanged, fPage.get(),
                            [settling = fSettling](const QWebEngineLoadingInfo& aInfo) {
                              if (aInfo.status() == QWebEngineLoadingInfo::LoadStartedStatus)
                                settling->started = true;
                              else
                                settling->Settle();
                            });
  aRequest.openIn(fPage.get());
  // Asked once the engine is back from opening the window: the answer comes after the
  // start of any load of its own, so with none started by then none comes. A page
  // going answers with nothing, which tells nothing. The answer settles the page from
  // the loop, so that no view takes it while the engine is still handing out answers.
  TQtBrowserPage* page = fPage.get();
  const auto settleUnlessStarted = [settling = fSettling] {
    if (!settling->started) settling->Settle();
  };
  QMetaObject::invokeMethod(
      page,
      [page, settleUnlessStarted] {
        page->runJavaScript(QStringLiteral("0"), QWebEngineScript::ApplicationWorld,
                            [page, settleUnlessStarted](const QVariant& aAnswer) {
                              if (aAnswer.isValid())
                                QMetaObject::invokeMethod(page, settleUnlessStarted, Qt::QueuedConnection);
                            });
      },
      Qt::QueuedConnection);
}

TQtHeldPage::~TQtHeldPage() {
  if (!fPage) return;
  // No page may go once the application object has gone (the process is ending).
  if (QCoreApplication::instance() == nullptr) {
    (void)fPage.release();
    return;
  }
  if (fSettling->settled) return;
  // Nobody took it while the engine is still opening it: it goes, from the loop, once
  // the engine is done.
  TQtBrowserPage* page = fPage.release();
  fSettling->then = [page] { page->deleteLater(); };
}

QWebEngineProfile* TQtHeldPage::Profile() const { return fPage ? fPage->profile() : nullptr; }

void TQtHeldPage::WhenSettled(std::function<void()> aThen) {
  if (fSettling->settled)
    aThen();
  else
    fSettling->then = std::move(aThen);
}

std::unique_ptr<TQtBrowserPage> TQtHeldPage::Take() {
  QObject::disconnect(fLoads);
  fSettling->Taken();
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
