#include "platform/runtimes/engine/uCallbackCoverage.h"

#include <QMutex>
#include <QMutexLocker>
#include <utility>

namespace engine {

namespace {

struct TFired {
  QMutex Lock;  // guards Names
  QSet<QString> Names;
};

TFired& Fired() {
  static TFired gFired;
  return gFired;
}

}  // namespace

void NoteCallbackFired(const char* aStructure, const char* aMember) {
  const QString name = QLatin1String(aStructure) + QLatin1Char('.') + QLatin1String(aMember);
  TFired& fired = Fired();
  const QMutexLocker lock(&fired.Lock);
  fired.Names.insert(name);
}

QSet<QString> CallbacksFired() {
  TFired& fired = Fired();
  const QMutexLocker lock(&fired.Lock);
  // A set of its own: a copy sharing the storage, read on another thread after the
  // lock, races with the next insert, which reuses that storage once the copy went.
  QSet<QString> names;
  names.reserve(fired.Names.size());
  for (const QString& name : std::as_const(fired.Names)) names.insert(name);
  return names;
}

void ForgetCallbacksFired() {
  TFired& fired = Fired();
  const QMutexLocker lock(&fired.Lock);
  fired.Names.clear();
}

}  // namespace engine
