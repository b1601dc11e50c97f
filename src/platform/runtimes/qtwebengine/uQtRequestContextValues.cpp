#include "platform/runtimes/qtwebengine/uQtRequestContextValues.h"

namespace qtengine {

TRequestValues TRequestValuesTable::Of(int aStorage) const {
  const std::lock_guard lock(FLock);
  return FValues.value(aStorage);
}

void TRequestValuesTable::Set(int aStorage, const TRequestValues& aValues) {
  const std::lock_guard lock(FLock);
  FValues.insert(aStorage, aValues);
}

void TRequestValuesTable::Forget(int aStorage) {
  const std::lock_guard lock(FLock);
  FValues.remove(aStorage);
}

}  // namespace qtengine
