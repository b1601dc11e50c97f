#pragma once
// Host resolution for the request contexts, through the system's resolver as Qt
// Network asks it (the engine's own resolver is not reachable from outside it).
#include <QString>
#include <QStringList>
#include <functional>

namespace qtengine {

// Looks aHost up (an address in text resolves to itself); aDone runs once on the main
// thread with 0 and the addresses, or the runtime's error code.
void LookUpHost(const QString& aHost, std::function<void(int aError, const QStringList& aAddresses)> aDone);

}  // namespace qtengine
