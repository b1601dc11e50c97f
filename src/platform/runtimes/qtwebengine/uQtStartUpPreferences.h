#pragma once
// The preferences the engine takes only as it starts, as the running engine has them:
// QUIC, and the WebRTC IP handling policy with the two older WebRTC preferences it
// answers for. They are read from the switches the engine starts with, so a set can
// say truthfully whether the engine already does what it asks.
#include <QJsonValue>
#include <QString>
#include <QStringList>

namespace qtengine {

[[nodiscard]] bool TakenAtStartUp(const QString& aName);

// The value of aName (one of those above) in the engine started with aFlags ("--name"
// or "--name=value"; of two with one name the later holds, as in the engine).
[[nodiscard]] QJsonValue StartUpPreference(const QString& aName, const QStringList& aFlags);

}  // namespace qtengine
