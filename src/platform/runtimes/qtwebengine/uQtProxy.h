#pragma once
// The runtime's proxy dictionary. The engine has no proxy per profile, and Debian's
// build does not follow Qt Network's application proxy once it runs (neither its
// profiles made before the change nor those made after send through it), so a proxy
// set while the program runs is refused with the reason, which the runtime's caller
// reports; nothing is changed, for no context (the private one included) and for no
// other engine of the program. Each refused proxy is logged once, never with its
// password.
#include <QJsonObject>
#include <QString>

namespace qtengine {

// The dictionary ("mode" direct, system, fixed_servers with "server" as
// "[scheme://][user:password@]host:port"), checked and refused: always false, with
// the reason.
[[nodiscard]] bool ApplyProxy(const QJsonObject& aDictionary, QString& aError);

}  // namespace qtengine
