#pragma once
// Which of a runtime's command-line switches the web engine is started with. The
// engine takes only the switches on its allow-list; the rest (the remote debugging
// port above all, which is never opened) are dropped. The default set keeps the
// engine's background networking off.
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace qtengine {

using TSwitch = QPair<QString, QString>;  // name without dashes, value ("" for none)

struct TEngineSwitches {
  QList<TSwitch> Engine;  // for the engine, in the order given, the default set first
  QList<TSwitch> Dropped;  // not on the allow-list
  // Camera, microphone and screen requests are granted without a question.
  bool AutomaticMediaGrant = false;
};

[[nodiscard]] TEngineSwitches EngineSwitches(const QList<TSwitch>& aRuntimeSwitches);

// The switches among command-line words: "--name=value" or "--name" (one dash too), a
// value's enclosing double quotes taken off; every other word left out.
[[nodiscard]] QList<TSwitch> SwitchesOf(const QStringList& aWords);

// Hands the engine's switches to the process-wide state under the runtime's name.
void OfferSwitches(const QString& aRuntime, const TEngineSwitches& aSwitches);

}  // namespace qtengine
