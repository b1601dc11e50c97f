#pragma once
// The certificates the owner let through after the engine found fault with them: each
// covers one host and one certificate (the SHA-256 of the leaf's DER), for main-frame
// navigations only, until the program ends; nothing is stored. A page's sub-resource
// or sub-frame with a faulty certificate is refused without a question: the engine
// does not tell the frame, so an error whose origin is not the one of the main frame's
// latest navigation counts as one.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QUrl>
#include <cstdint>
#include <mutex>
#include <optional>

namespace qtengine {

class TQtCertificateExceptions {
 public:
  // A fault the user let through: the runtime's status bits and the server's chain
  // (DER, leaf first).
  struct TFault {
    std::uint32_t Status = 0;
    QList<QByteArray> Chain;
  };

  void Allow(const QString& aHost, const QByteArray& aLeafDer, TFault aFault);
  [[nodiscard]] bool Allowed(const QString& aHost, const QByteArray& aLeafDer) const;
  void Clear();
  // The fault last let through for the host. Clear keeps it: the engine keeps its own
  // acceptance in the profile that asked, whose pages still come over that certificate.
  [[nodiscard]] std::optional<TFault> FaultOf(const QString& aHost) const;

 private:
  [[nodiscard]] static QString KeyOf(const QString& aHost, const QByteArray& aLeafDer);

  mutable std::mutex FLock;      // guards FAllowed and FFaults
  QSet<QString> FAllowed;        // "host sha256-hex"
  QHash<QString, TFault> FFaults;  // by host, lower case
};

// Whether a certificate error for aErrorUrl is the main frame's navigation aNavigation
// (same scheme, host and port).
[[nodiscard]] bool IsMainFrameError(const QUrl& aErrorUrl, const QUrl& aNavigation);

}  // namespace qtengine
