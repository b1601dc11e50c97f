#pragma once
// The hook on every request of one browser's page: before the engine sends it, the
// owner's before-resource-load is asked on the runtime's IO thread while the main
// thread waits (the engine wants the answer at once), and its answer is applied:
// headers it set, the referrer it removed, a cancel (the request is blocked) or a
// new address (redirected). The context's own values come first: a context that is
// offline blocks every request without asking, and do-not-track and referrers are
// applied to each.
// The engine lets the hook write headers, never read them: the owner sees a request
// without headers, and every header it leaves is one it set. Nor does it show a
// body: a POST navigation carries the login form the render feed kept for it.
#include <QWebEngineUrlRequestInterceptor>
#include <functional>

#include "platform/runtimes/qtwebengine/uQtKeptAnswers.h"
#include "platform/runtimes/qtwebengine/uQtRequestContextValues.h"
#include "platform/runtimes/qtwebengine/uQtSignalRelay.h"

namespace qtengine {

class TQtRequestHook final : public QWebEngineUrlRequestInterceptor {
 public:
  // Up to this long the main thread waits for the owner's answer; without one the
  // request goes on as it was.
  static constexpr int CAnswerWaitMs = 10000;
  // An owner that answered "later" has this long to continue or cancel.
  static constexpr int CHeldWaitMs = 60000;

  // The relay and the answers outlive the page the hook is set on; aValues is read on
  // the main thread for each request.
  // aSentForm answers, at each main-frame navigation, the fields of the form sent to
  // its address (empty: none).
  TQtRequestHook(int aBrowser, TSignalRelay& aRelay, TKeptAnswers& aAnswers, std::function<TRequestValues()> aValues,
                 std::function<QByteArray(const QUrl&)> aSentForm, QObject* aParent);

  void interceptRequest(QWebEngineUrlRequestInfo& aInfo) override;

 private:
  const int FBrowser;
  TSignalRelay& FRelay;
  TKeptAnswers& FAnswers;
  const std::function<TRequestValues()> FValues;
  const std::function<QByteArray(const QUrl&)> FSentForm;
};

}  // namespace qtengine
