#pragma once
// A certificate the engine finds fault with is held (deferred) while the owner's
// certificate-error handler decides: its continue loads the page, anything else (a
// cancel, a refusal, a close) rejects it and the load fails. The server's chain goes
// along as DER, read by the runtime into its certificate objects. A continue is kept
// as a certificate exception (uQtCertificateExceptions.h), which answers the same
// certificate of that host's next main-frame navigation without a question; the error
// of anything but the main frame is refused without one.
#include <QJsonObject>
#include <memory>

class QWebEngineCertificateError;

namespace qtengine {

class TKeptAnswers;
class TQtCertificateExceptions;
class TQtBrowserWindow;
class TSignalRelay;

// The ssl_info the runtime's question carries: the status bits of the error and the
// chain, leaf first, each certificate's DER in base64 ("chain").
[[nodiscard]] QJsonObject SslInfoOf(const QWebEngineCertificateError& aError);

void ConnectCertificateErrors(int aBrowser, const std::shared_ptr<TQtBrowserWindow>& aWindow, TSignalRelay& aRelay,
                              TKeptAnswers& aAnswers, TQtCertificateExceptions& aExceptions);

}  // namespace qtengine
