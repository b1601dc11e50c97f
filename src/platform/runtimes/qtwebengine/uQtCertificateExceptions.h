#pragma once
// The certificates the owner let through after the engine found fault with them: each
// covers one host and one certificate (the SHA-256 of the leaf's DER), for main-frame
// navigations only, until the program ends; nothing is stored. A page's sub-resource
// or sub-frame with a faulty certificate is refused without a question: the engine
// does not tell the frame, so an error whose origin is not the one of the main frame's
// latest navigation counts as one.
#include <QByteArray>
#include <QSet>
#include <QString>
#include <QUrl>
#include <mutex>

namespace qtengine {

class TQtCertificateExceptions {
 public:
  void Allow(const QString& aHost, const QByteArray& aLeafDer);
  [[nodiscard]] bool Allowed(const QString& aHost, const QByteArray& aLeafDer) const;
  void Clear();

 private:
  [[nodiscard]] static QString KeyOf(const QString& aHost, const QByteArray& aLeafDer);

  mutable std::mutex FLock;  // guards FAllowed
  QSet<QString> FAllowed;    // "host sha256-hex"
};

// Whether a certificate error for aErrorUrl is the main frame's navigation aNavigation
// (same scheme, host and port).
[[nodiscard]] bool IsMainFrameError(const QUrl& aErrorUrl, const QUrl& aNavigation);

}  // namespace qtengine
