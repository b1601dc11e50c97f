#pragma once
// The connection a page came over, from what the engine tells: it reports a fault of
// a certificate (and its chain) when it finds one, and nothing for a certificate it
// verified. So a page over TLS is verified unless the user let a fault of its host
// through, which stays let through while the program runs; that one carries the
// chain the engine showed with the fault.
#include <QUrl>

#include "platform/runtimes/engine/uBrowserData.h"

namespace qtengine {

class TQtCertificateExceptions;

[[nodiscard]] engine::TPageSecurity SecurityOf(const QUrl& aPage, const TQtCertificateExceptions& aExceptions);

}  // namespace qtengine
