#pragma once
// The log of the calls an owner made into a scripted runtime, with their arguments, in
// the order they came, for tests to read back: which object kind, which member, what
// it was given.
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <mutex>

namespace engine {

class TCallLog {
 public:
  // How many calls the log keeps; the oldest go first.
  static constexpr qsizetype CMaxCalls = 100000;

  void Record(const QString& aObject, const QString& aMember, const QJsonObject& aArguments = {});
  // Every call kept, oldest first: {"object", "member", "arguments"}.
  [[nodiscard]] QJsonArray Calls() const;
  void Clear();

 private:
  mutable std::mutex FLock;  // guards FCalls
  QJsonArray FCalls;
};

}  // namespace engine
