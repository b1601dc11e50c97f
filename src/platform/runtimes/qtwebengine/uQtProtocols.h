#pragma once
// Addresses of schemes the engine does not serve itself (mailto:, irc:, a program's
// own): the engine never hands them to the desktop by itself. A user's click on one
// asks the runtime's protocol-execution question (not allowed unless the owner says
// so); an allowed address goes to the platform's opener as one argument.
#include <QUrl>

namespace qtengine {

class TSignalRelay;

// The engine's own schemes, file:, data: and javascript: among them: they never
// reach the question nor the desktop.
[[nodiscard]] bool IsEngineScheme(const QString& aScheme);

// Asks about aUrl on the runtime's IO thread, without waiting; aUserGesture: a click
// started it (without one the address is refused without a question).
void AskProtocolExecution(TSignalRelay& aRelay, int aBrowser, const QUrl& aUrl, bool aUserGesture);

}  // namespace qtengine
