#include "platform/runtimes/qtwebengine/uQtCertificateErrors.h"

#include <QJsonArray>
#include <QSslCertificate>
#include <QWebEngineCertificateError>

#include "platform/runtimes/qtwebengine/uQtBrowserPage.h"
#include "platform/runtimes/qtwebengine/uQtBrowserWindow.h"
#include "platform/runtimes/qtwebengine/uQtCertificateExceptions.h"
#include "platform/runtimes/qtwebengine/uQtKeptAnswers.h"

namespace qtengine {
namespace {

// The runtime's certificate status bit of an error (the engine's error types are the
// network error codes the runtime uses).
int StatusOf(int aError) {
  switch (aError) {
    case -200: return 1 << 0;   // the name does not match
    case -201: return 1 << 1;   // expired or not yet valid
    case -202: return 1 << 2;   // an authority nobody trusts
    case -204: return 1 << 4;   // no revocation mechanism
    case -205: return 1 << 5;   // revocation could not be checked
    case -206: return 1 << 6;   // revoked
    case -207: return 1 << 7;   // invalid
    case -208: return 1 << 8;   // a weak signature algorithm
    case -210: return 1 << 10;  // a name that is not unique
    case -211: return 1 << 11;  // a weak key
    case -150: return 1 << 13;  // a pinned key missing
    case -212: return 1 << 14;  // a name constraint violated
    case -213: return 1 << 15;  // valid too long
    default: return 1 << 7;
  }
}

TQtCertificateExceptions::TFault FaultOf(const QWebEngineCertificateError& aError) {
  TQtCertificateExceptions::TFault fault;
  fault.Status = std::uint32_t(StatusOf(static_cast<int>(aError.type())));
  for (const QSslCertificate& certificate : aError.certificateChain()) fault.Chain.append(certificate.toDer());
  return fault;
}

}  // namespace

QJsonObject SslInfoOf(const QWebEngineCertificateError& aError) {
  QJsonArray chain;
  for (const QSslCertificate& certificate : aError.certificateChain())
    chain.append(QString::fromLatin1(certificate.toDer().toBase64()));
  return {{"cert_status", StatusOf(static_cast<int>(aError.type()))}, {"chain", chain}};
}

void ConnectCertificateErrors(int aBrowser, const std::shared_ptr<TQtBrowserWindow>& aWindow, TSignalRelay& aRelay,
                              TKeptAnswers& aAnswers, TQtCertificateExceptions& aExceptions) {
  TQtBrowserPage& page = aWindow->Page();
  QObject::connect(&page, &QWebEnginePage::certificateError, &page,
                   [&aRelay, &aAnswers, &aExceptions, aBrowser,
                    weak = std::weak_ptr(aWindow)](QWebEngineCertificateError aError) {
                     // What cannot be overridden the engine refuses on its own.
                     if (!aError.isOverridable()) return;
                     const auto window = weak.lock();
                     if (!window || !IsMainFrameError(aError.url(), window->MainNavigation)) {
                       aError.rejectCertificate();
                       return;
                     }
                     const QString host = aError.url().host();
                     const QList<QSslCertificate> chain = aError.certificateChain();
                     const QByteArray leaf = chain.isEmpty() ? QByteArray() : chain.first().toDer();
                     if (aExceptions.Allowed(host, leaf)) {
                       aError.acceptCertificate();
                       return;
                     }
                     aError.defer();
                     AskOwnerLater(aRelay, aAnswers, aBrowser, QStringLiteral("request"),
                                   QStringLiteral("on_certificate_error"),
                                   {{"cert_error", static_cast<int>(aError.type())},
                                    {"request_url", aError.url().toString()},
                                    {"ssl_info", SslInfoOf(aError)}},
                                   [weak, aError, &aExceptions, host, leaf](const TOwnerAnswer& aAnswer) mutable {
                                     // A closed browser's page has gone with its question.
                                     if (weak.expired()) return;
                                     if (aAnswer.End == TOwnerAnswer::TEnd::Called &&
                                         aAnswer.Call.value(QLatin1String("call")).toString() == "cont") {
                                       aExceptions.Allow(host, leaf, FaultOf(aError));
                                       aError.acceptCertificate();
                                     } else {
                                       aError.rejectCertificate();
                                     }
                                   });
                   });
}

}  // namespace qtengine
