#include "platform/runtimes/qtwebengine/uQtPageSecurity.h"

#include "platform/runtimes/qtwebengine/uQtCertificateExceptions.h"

namespace qtengine {

engine::TPageSecurity SecurityOf(const QUrl& aPage, const TQtCertificateExceptions& aExceptions) {
  engine::TPageSecurity security;
  if (aPage.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0) return security;
  security.Secure = true;
  if (const auto fault = aExceptions.FaultOf(aPage.host())) {
    // A fault without a bit of its own still counts as one: the page is never shown as verified.
    security.CertStatus = fault->Status != 0 ? fault->Status : 1u << 7;
    security.Chain = fault->Chain;
  }
  return security;
}

}  // namespace qtengine
