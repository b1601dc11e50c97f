// A page opening a window (window.open, a link to a new tab): the engine asks on the
// main thread and wants the new page at once. The owner's popup question runs on the
// runtime's UI thread; a popup it allows is made by the runtime (in the parent its
// handler answered), and the engine's new page is opened in that browser's page.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QWebEngineNewWindowRequest>

#include "platform/runtimes/engine/uEngineLog.h"
#include "platform/runtimes/qtwebengine/uQtBrowserPage.h"
#include "platform/runtimes/qtwebengine/uQtBrowserWindow.h"
#include "platform/runtimes/qtwebengine/uQtWebEngineBackend.h"

namespace qtengine {
namespace {

// The runtime's window-open dispositions: a new foreground tab 3, a background tab 4,
// a popup 5, a window 6.
int DispositionOf(QWebEngineNewWindowRequest::DestinationType aType) {
  switch (aType) {
    case QWebEngineNewWindowRequest::InNewTab: return 3;
    case QWebEngineNewWindowRequest::InNewBackgroundTab: return 4;
    case QWebEngineNewWindowRequest::InNewDialog: return 5;
    case QWebEngineNewWindowRequest::InNewWindow: return 6;
  }
  return 6;
}

QJsonObject FeaturesOf(const QRect& aGeometry) {
  const int set = aGeometry.isValid() ? 1 : 0;
  return {{"x", aGeometry.x()},          {"xSet", set},           {"y", aGeometry.y()},
          {"ySet", set},                 {"width", aGeometry.width()}, {"widthSet", set},
          {"height", aGeometry.height()}, {"heightSet", set},      {"menuBarVisible", 1},
          {"statusBarVisible", 1},       {"toolBarVisible", 1},   {"scrollbarsVisible", 1}};
}

}  // namespace

void TQtWebEngineBackend::ConnectPopups(int aBrowser, const std::shared_ptr<TQtBrowserWindow>& aShared) {
  TQtBrowserPage& page = aShared->Page();
  QObject::connect(&page, &QWebEnginePage::newWindowRequested, &page,
                   [this, aBrowser, weak = std::weak_ptr(aShared)](QWebEngineNewWindowRequest& aRequest) {
                     const std::shared_ptr<TQtBrowserWindow> window = weak.lock();
                     if (window) OpenPopup(aBrowser, window, aRequest);
                   });
}

void TQtWebEngineBackend::OpenPopup(int aOpener, const std::shared_ptr<TQtBrowserWindow>& aWindow,
                                    QWebEngineNewWindowRequest& aRequest) {
  const TKeptAnswers::TOpen open = FAnswers.Open(aOpener);
  // The popup's id when the owner allowed it and the runtime made it, else 0.
  const auto made = [answer = open.Answer](const engine::TStepRecord& aRecord) {
    const bool allowed = aRecord.Delivered && aRecord.Answer.toInt() == 0;
    answer->Answer(allowed ? aRecord.Out.value(QLatin1String("popup")).toInt() : 0);
  };
  const QString url = aRequest.requestedUrl().toString();
  const bool posted = FRelay.Raise(
      aOpener, engine::TStepThread::UI, QStringLiteral("life_span"), QStringLiteral("on_before_popup"),
      {{"target_url", url},
       {"target_frame_name", QString()},
       {"target_disposition", DispositionOf(aRequest.destination())},
       {"user_gesture", aRequest.isUserInitiated() ? 1 : 0},
       {"popupFeatures", FeaturesOf(aRequest.requestedGeometry())},
       {"windowInfo", QJsonObject()},
       {"settings", QJsonObject()},
       {"no_javascript_access", 0}},
      made, open.Index);
  const TNestedAnswer::TEnd end = posted ? open.Answer->Wait(CAnswerTimeoutMs) : TNestedAnswer::TEnd::TimedOut;
  FAnswers.Close(open.Index);
  if (end == TNestedAnswer::TEnd::Cancelled) {
    // The opener closed meanwhile: its window goes once the engine's question returned.
    QMetaObject::invokeMethod(QCoreApplication::instance(), [kept = aWindow]() {}, Qt::QueuedConnection);
    return;
  }
  const int popup = end == TNestedAnswer::TEnd::Answered ? open.Answer->Value().toInt() : 0;
  if (popup == 0) return;  // refused (or unanswered): the engine opens nothing
  // The runtime makes the popup's page on this thread: serve until it is there.
  const QDeadlineTimer deadline(CAnswerTimeoutMs);
  while (!FWindows.contains(popup) && FBrowsers.Find(popup) && !deadline.hasExpired())
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
  if (TQtBrowserWindow* target = Window(popup)) {
    aRequest.openIn(&target->Page());
    return;
  }
  qCWarning(lcRuntimeEngine).noquote() << "the popup's page for" << url << "was not made in time";
}

}  // namespace qtengine
