#include "foundation/uCriticalSectionWrapper.h"

#include <system_error>

#include "foundation/uFoundationLog.h"

TCriticalSectionWrapper::~TCriticalSectionWrapper() {
  FInitialized.store(false);
  // A holder still inside finishes before the lock goes (owners have joined their
  // threads by now, so this only waits for a caller on this thread's way out).
  if (FOwner.load() != std::this_thread::get_id()) {
    FCriticalSection.lock();
    FCriticalSection.unlock();
  }
}

bool TCriticalSectionWrapper::Enter() {
  if (!FInitialized.load()) return false;
  try {
    FCriticalSection.lock();
  } catch (const std::system_error& E) {
    // The system refused the lock (too deep a recursion): the caller is told, as
    // for a lock that is going.
    qCWarning(lcFoundation).noquote() << "a lock could not be taken:" << E.what();
    return false;
  }
  FOwner.store(std::this_thread::get_id());
  ++FDepth;
  return true;
}

void TCriticalSectionWrapper::Leave() {
  if (FOwner.load() != std::this_thread::get_id()) return;
  if (--FDepth == 0) FOwner.store(std::thread::id{});
  FCriticalSection.unlock();
}
