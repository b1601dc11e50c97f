/*
 * Remembers in memory which host and leaf certificate pairs may pass, and the fault that went with
 * them. Allow writes both tables under one lock; Allowed reads the set of pairs, FaultOf the
 * per-host table, and each lowers the host's case first.
 */
#include "platform/runtimes/qtwebengine/uQtCertificateExceptions.h"

#include <QCryptographicHash>

namespace qtengine {

QString TQtCertificateExceptions::KeyOf(const QString& aHost, const QByteArray& aLeafDer) {
  return aHost.toLower() + u' ' +
         QString::fromLatin1(QCryptographicHash::hash(aLeafDer, QCryptographicHash::Sha256).toHex());
}

void TQtCertificateExceptions::Allow(const QString& aHost, const QByteArray& aLeafDer, TFault aFault) {
  // An empty chain gives an empty leaf, whose hash would be one key shared by every such error of
  // the host.
  if (aHost.isEmpty() || aLeafDer.isEmpty()) return;
  const std::lock_guard lock(FLock);
  FAllowed.insert(KeyOf(aHost, aLeafDer));
  // A second leaf for the same host adds a key but replaces the fault.
  FFaults.insert(aHost.toLower(), std::move(aFault));
}

std::optional<TQtCertificateExceptions::TFault> TQtCertificateExceptions::FaultOf(const QString& aHost) const {
  const std::lock_guard lock(FLock);
  const auto found = FFaults.constFind(aHost.toLower());
  if (found == FFaults.constEnd()) return std::nullopt;
  return *found;
}

bool TQtCertificateExceptions::Allowed(const QString& aHost, const QByteArray& aLeafDer) const {
  if (aHost.isEmpty() || aLeafDer.isEmpty()) return false;
  const std::lock_guard lock(FLock);
  return FAllowed.contains(KeyOf(aHost, aLeafDer));
}

void TQtCertificateExceptions::Clear() {
  const std::lock_guard lock(FLock);
  FAllowed.clear();
}

bool IsMainFrameError(const QUrl& aErrorUrl, const QUrl& aNavigation) {
  // A missing port counts as 443, so it matches a URL that spells out 443.
  return aNavigation.isValid() && aErrorUrl.scheme() == aNavigation.scheme() &&
         aErrorUrl.host().compare(aNavigation.host(), Qt::CaseInsensitive) == 0 &&
         aErrorUrl.port(443) == aNavigation.port(443);
}

}  // namespace qtengine
