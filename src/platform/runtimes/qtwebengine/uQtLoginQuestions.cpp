/*
 * Joins a page's two login signals to one answering callback. Both go through one helper, which
 * fills or resets the engine's authenticator before the slot returns, since the engine reads it
 * once the signal is over.
 */
#include "platform/runtimes/qtwebengine/uQtLoginQuestions.h"

#include <QAuthenticator>
#include <QWebEnginePage>
#include <memory>

namespace qtengine {
namespace {

void Answer(const TLoginAnswer& aAnswer, const TLoginAsked& aAsked, QAuthenticator* aAuthenticator) {
  if (aAuthenticator == nullptr) return;
  if (!aAnswer(aAsked, *aAuthenticator)) *aAuthenticator = QAuthenticator();
}

}  // namespace

void ConnectLoginQuestions(QWebEnginePage& aPage, const QObject& aContext, TLoginAnswer aAnswer) {
  // Both connections share one copy of the callback, which lives until the last of them is gone.
  const auto answer = std::make_shared<const TLoginAnswer>(std::move(aAnswer));
  QObject::connect(&aPage, &QWebEnginePage::authenticationRequired, &aContext,
                   [answer](const QUrl& aUrl, QAuthenticator* aAuthenticator) {
                     Answer(*answer, {aUrl, aUrl.host(), false}, aAuthenticator);
                   });
  QObject::connect(&aPage, &QWebEnginePage::proxyAuthenticationRequired, &aContext,
                   [answer](const QUrl& aUrl, QAuthenticator* aAuthenticator, const QString& aProxyHost) {
                     Answer(*answer, {aUrl, aProxyHost, true}, aAuthenticator);
                   });
}

}  // namespace qtengine
