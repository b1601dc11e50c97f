#include "foundation/uDialogService.h"

#include <mutex>

namespace {

struct TServiceSlot {
  std::mutex Lock;
  std::shared_ptr<IDialogService> Service;
};

TServiceSlot& Slot() {
  static TServiceSlot S;
  return S;
}

}  // namespace

std::shared_ptr<IDialogService> DialogService() {
  TServiceSlot& S = Slot();
  const std::lock_guard<std::mutex> Guard(S.Lock);
  return S.Service;
}

void SetDialogService(std::shared_ptr<IDialogService> aService) {
  TServiceSlot& S = Slot();
  std::shared_ptr<IDialogService> Old;
  {
    const std::lock_guard<std::mutex> Guard(S.Lock);
    Old = std::move(S.Service);
    S.Service = std::move(aService);
  }
  // The old service is released outside the lock: its destructor may be long.
}
