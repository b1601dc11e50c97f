#include "chromium/wrappers/uCEFEventsCell.h"

#include <algorithm>

IChromiumEvents* TCefEventsCell::Enter() {
  const std::lock_guard lock(FLock);
  if (FEvents != nullptr) FUsers.push_back(std::this_thread::get_id());
  return FEvents;
}

void TCefEventsCell::Leave() {
  {
    const std::lock_guard lock(FLock);
    const auto user = std::find(FUsers.begin(), FUsers.end(), std::this_thread::get_id());
    if (user != FUsers.end()) FUsers.erase(user);
  }
  FLeft.notify_all();
}

void TCefEventsCell::Clear() {
  std::unique_lock lock(FLock);
  FEvents = nullptr;
  const std::thread::id self = std::this_thread::get_id();
  FLeft.wait(lock, [&] { return std::all_of(FUsers.begin(), FUsers.end(), [&](std::thread::id aUser) {
                          return aUser == self;
                        }); });
}

bool TCefEventsCell::IsCleared() const {
  const std::lock_guard lock(FLock);
  return FEvents == nullptr;
}
