#include "chromium/wrappers/uCEFEventsCell.h"

#include <algorithm>

bool TCefEventsGate::Enter() {
  const std::lock_guard lock(FLock);
  if (FOpen) FUsers.push_back(std::this_thread::get_id());
  return FOpen;
}

void TCefEventsGate::Leave() {
  {
    const std::lock_guard lock(FLock);
    const auto user = std::find(FUsers.begin(), FUsers.end(), std::this_thread::get_id());
    if (user != FUsers.end()) FUsers.erase(user);
  }
  FLeft.notify_all();
}

void TCefEventsGate::Clear() {
  std::unique_lock lock(FLock);
  FOpen = false;
  const std::thread::id self = std::this_thread::get_id();
  FLeft.wait(lock, [&] { return std::all_of(FUsers.begin(), FUsers.end(), [&](std::thread::id aUser) {
                          return aUser == self;
                        }); });
}

bool TCefEventsGate::IsCleared() const {
  const std::lock_guard lock(FLock);
  return !FOpen;
}
