/*
 * Shares one replaceable clipboard service between threads under a mutex.
 */
#include "platform/win/ClipboardService.h"

#include <mutex>

namespace {

struct TClipboardSlot {
  std::mutex Lock;  // guards Service
  std::shared_ptr<IClipboardService> Service;
};

TClipboardSlot& Slot() {
  static TClipboardSlot S;
  return S;
}

}  // namespace

std::shared_ptr<IClipboardService> ClipboardService() {
  TClipboardSlot& S = Slot();
  const std::lock_guard<std::mutex> Guard(S.Lock);
  // The copy is made under the lock and keeps the service alive for the caller after a
  // replacement.
  return S.Service;
}

void SetClipboardService(std::shared_ptr<IClipboardService> aService) {
  TClipboardSlot& S = Slot();
  // Declared outside the locked block, so a last release runs the old service's destructor after
  // unlocking.
  std::shared_ptr<IClipboardService> Old;
  {
    const std::lock_guard<std::mutex> Guard(S.Lock);
    Old = std::move(S.Service);
    S.Service = std::move(aService);
  }
}
