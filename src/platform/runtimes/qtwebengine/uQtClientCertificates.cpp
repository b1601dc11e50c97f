/*
 * Turns the engine's request for a client certificate into a question to the owner, and the
 * owner's answer into a selection. The offers go out as base64 DER, and the string that comes back
 * is looked up in the same list, which the answer callback holds. The certificate passed to select
 * is therefore always one from the engine's own offer. The callback also holds a copy of the
 * selection object, because the answer may come after the signal handler has returned.
 */
#include "platform/runtimes/qtwebengine/uQtClientCertificates.h"

#include <QJsonArray>
#include <QSslCertificate>
#include <QWebEngineClientCertificateSelection>

#include "platform/runtimes/qtwebengine/uQtBrowserPage.h"
#include "platform/runtimes/qtwebengine/uQtBrowserWindow.h"
#include "platform/runtimes/qtwebengine/uQtKeptAnswers.h"

namespace qtengine {
namespace {

QString Der64(const QSslCertificate& aCertificate) { return QString::fromLatin1(aCertificate.toDer().toBase64()); }

// The offered certificate the owner's select names by its DER, if any.
std::optional<QSslCertificate> Chosen(const QList<QSslCertificate>& aOffered, const TOwnerAnswer& aAnswer) {
  // Any other end or call gives nullopt, which the caller turns into selectNone.
  if (aAnswer.End != TOwnerAnswer::TEnd::Called || aAnswer.Call.value(QLatin1String("call")).toString() != "select")
    return std::nullopt;
  const QString der = aAnswer.Call.value(QLatin1String("der")).toString();
  // The match is on the exact base64 text, so the owner has to return the string as it was sent;
  // an empty or unknown one chooses nothing.
  for (const QSslCertificate& each : aOffered)
    if (!der.isEmpty() && Der64(each) == der) return each;
  return std::nullopt;
}

}  // namespace

// The relay and the kept answers are captured by reference and must outlive the page's connection.
// The window is captured weakly, so a pending question does not keep it alive.
void ConnectClientCertificates(int aBrowser, const std::shared_ptr<TQtBrowserWindow>& aWindow, TSignalRelay& aRelay,
                               TKeptAnswers& aAnswers) {
  TQtBrowserPage& page = aWindow->Page();
  QObject::connect(
      &page, &QWebEnginePage::selectClientCertificate, &page,
      [&aRelay, &aAnswers, aBrowser, weak = std::weak_ptr(aWindow)](QWebEngineClientCertificateSelection aSelection) {
        const QList<QSslCertificate> offered = aSelection.certificates();
        // The engine hands each certificate alone: its chain is the certificate.
        QJsonArray certificates;
        // Two offers become two entries in the same order, each with a chain of one.
        for (const QSslCertificate& each : offered)
          certificates.append(QJsonObject{{"chain", QJsonArray{Der64(each)}}});
        // A URL without a port is reported to the owner as port 443.
        const QUrl host = aSelection.host();
        AskOwnerLater(aRelay, aAnswers, aBrowser, QStringLiteral("request"),
                      QStringLiteral("on_select_client_certificate"),
                      {{"isProxy", 0},
                       {"host", host.host()},
                       {"port", host.port(443)},
                       {"certificates", certificates}},
                      [weak, aSelection, offered](const TOwnerAnswer& aAnswer) mutable {
                        // A closed browser's page has gone with its question.
                        if (weak.expired()) return;
                        // Only a certificate the owner chose is ever sent.
                        if (const std::optional<QSslCertificate> chosen = Chosen(offered, aAnswer))
                          aSelection.select(*chosen);
                        else
                          aSelection.selectNone();
                      });
      });
}

}  // namespace qtengine
