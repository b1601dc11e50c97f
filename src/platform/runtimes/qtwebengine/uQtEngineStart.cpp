#include "platform/runtimes/qtwebengine/uQtEngineStart.h"

#include "platform/runtimes/qtwebengine/shared/uQtEngineShared.h"
#include "platform/runtimes/qtwebengine/uQtLibraryPin.h"

#include <QApplication>
#include <QThread>

#include <unistd.h>

namespace qtengine {

bool OnWidgetsThread() {
  const auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
  return application != nullptr && QThread::currentThread() == application->thread();
}

void StartEngine(const void* aLibraryAddress) {
  // Each runtime library links its own copy of this backend: once per library.
  static const bool pinned = KeepLibraryLoaded(aLibraryAddress);
  (void)pinned;
  (void)PrepareEngine(::geteuid(), false);
}

}  // namespace qtengine
