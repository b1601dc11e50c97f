#include "platform/runtimes/engine/uCallbackCoverage.h"

#include <QMutex>
#include <QMutexLocker>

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
  return fired.Names;
}

void ForgetCallbacksFired() {
  TFired& fired = Fired();
  const QMutexLocker lock(&fired.Lock);
  fired.Names.clear();
}

}  // namespace engine
