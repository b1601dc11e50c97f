/*
 * Swaps a row's thread pointer under the exclusive lock, waiting out shared holders.
 */
#include "service/manager/uPublishedThreads.h"

#include <mutex>

void TPublishedThreads::Publish(TManagedThread aRow, win::TThread* aThread) {
  TSlot& Slot = FSlots[static_cast<std::size_t>(aRow)];
  const std::unique_lock Lock(Slot.Lock);
  Slot.Thread = aThread;
}
