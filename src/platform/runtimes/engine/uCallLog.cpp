/*
 * Keeps a bounded list of calls as JSON objects under one lock, which Record, Calls and Clear each
 * take.
 */
#include "platform/runtimes/engine/uCallLog.h"

namespace engine {

void TCallLog::Record(const QString& aObject, const QString& aMember, const QJsonObject& aArguments) {
  QJsonObject call{{QStringLiteral("object"), aObject}, {QStringLiteral("member"), aMember}};
  if (!aArguments.isEmpty()) call.insert(QStringLiteral("arguments"), aArguments);
  const std::lock_guard lock(FLock);
  // Room is made before the append, so the log never grows past CMaxCalls.
  if (FCalls.size() >= CMaxCalls) FCalls.removeFirst();
  FCalls.append(call);
}

QJsonArray TCallLog::Calls() const {
  const std::lock_guard lock(FLock);
  return FCalls;
}

void TCallLog::Clear() {
  const std::lock_guard lock(FLock);
  FCalls = QJsonArray();
}

}  // namespace engine
