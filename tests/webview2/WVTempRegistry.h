#pragma once
// A registry of its own for one test: empty hives in a temporary folder,
// installed as the registry root while the object lives; the default root comes
// back when it goes.
#include <QString>
#include <QTemporaryDir>

#include "platform/win/Registry.h"

class TWVTempRegistry {
 public:
  TWVTempRegistry();
  ~TWVTempRegistry();
  TWVTempRegistry(const TWVTempRegistry&) = delete;
  TWVTempRegistry& operator=(const TWVTempRegistry&) = delete;

  [[nodiscard]] bool IsValid() const { return FDir.isValid(); }
  [[nodiscard]] QString Root() const { return FDir.path(); }

  // Writes the text value, creating the key; false when the hive cannot be
  // written.
  [[nodiscard]] bool SetString(win::HKEY aRoot, const QString& aKey, const QString& aName, const QString& aValue);

 private:
  QTemporaryDir FDir;
};
