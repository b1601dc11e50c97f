#pragma once
// A page's two login signals, its server's and its proxy's, as one question: the
// engine asks inside its signal and waits there for the answer.
#include <QString>
#include <QUrl>
#include <functional>

class QAuthenticator;
class QObject;
class QWebEnginePage;

namespace qtengine {

struct TLoginAsked {
  QUrl Url;      // the address whose load asks
  QString Host;  // the server's host, or the proxy's
  bool Proxy = false;
};

// True with the user name and password put in aAuthenticator; false cancels the
// login (the authenticator is made null, which the engine takes as a cancel).
using TLoginAnswer = std::function<bool(const TLoginAsked& aAsked, QAuthenticator& aAuthenticator)>;

// aPage's logins go to aAnswer while aContext lives.
void ConnectLoginQuestions(QWebEnginePage& aPage, const QObject& aContext, TLoginAnswer aAnswer);

}  // namespace qtengine
