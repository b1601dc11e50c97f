#include "platform/win/QtMessagePump.h"

#include <QCoreApplication>
#include <QEvent>
#include <mutex>

#include "platform/win/Messages.h"

namespace win {
namespace {
const QEvent::Type kPumpEvent = static_cast<QEvent::Type>(QEvent::registerEventType());
// The hook runs on worker threads; the pump is only posted to while it exists.
std::mutex gPumpLock;
TQtMessagePump* gPump = nullptr;
}

TQtMessagePump::TQtMessagePump() {
  InitMainThread();
  {
    std::lock_guard lock(gPumpLock);
    gPump = this;
  }
  SetMainThreadWakeHook([] {
    std::lock_guard lock(gPumpLock);
    if (gPump) QCoreApplication::postEvent(gPump, new QEvent(kPumpEvent));
  });
  // Work queued before the pump existed.
  QCoreApplication::postEvent(this, new QEvent(kPumpEvent));
}

TQtMessagePump::~TQtMessagePump() {
  SetMainThreadWakeHook(nullptr);
  std::lock_guard lock(gPumpLock);
  gPump = nullptr;
}

bool TQtMessagePump::event(QEvent* e) {
  if (e->type() != kPumpEvent) return QObject::event(e);
  if (!ProcessMessages()) QCoreApplication::quit();
  return true;
}

}  // namespace win
