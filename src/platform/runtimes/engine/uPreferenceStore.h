#pragma once
// The preferences of one storage: the registered names with their defaults, the
// values set over them, and the refusals a test injects (a name whose set fails with
// the given text, leaving the old value). Not locked: the storage table guards it.
#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

namespace engine {

class TPreferenceStore {
 public:
  // aDefaults: the scenario's names over the built-in ones.
  explicit TPreferenceStore(const QJsonObject& aDefaults = {});

  [[nodiscard]] bool Has(const QString& aName) const;
  // The current value; undefined for a name not registered.
  [[nodiscard]] QJsonValue Get(const QString& aName) const;
  // Every preference with its current value (only those set when not aWithDefaults),
  // nested by the dots of their names as the runtime hands them out.
  [[nodiscard]] QJsonObject All(bool aWithDefaults) const;
  [[nodiscard]] bool CanSet(const QString& aName, const QHash<QString, QString>& aRefusals) const;
  // Sets (a null value goes back to the default); false with the reason, the old
  // value kept.
  [[nodiscard]] bool Set(const QString& aName, const QJsonValue& aValue, const QHash<QString, QString>& aRefusals,
                         QString& aError);

 private:
  QJsonObject FDefaults;
  QJsonObject FValues;  // only the names set
};

}  // namespace engine
