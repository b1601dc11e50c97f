#pragma once
// What the start-up handed the web engine, kept for the process: set once as the
// engine's switches are made, read by the settings dialogs on any thread to compare
// their choices against it.
#include <mutex>
#include <optional>

template <typename T>
class TStartUpRecord {
 public:
  void Set(const T& aValue) {
    const std::lock_guard lock(FLock);
    FValue = aValue;
  }
  // Nothing until the start-up handed it.
  [[nodiscard]] std::optional<T> Get() const {
    const std::lock_guard lock(FLock);
    return FValue;
  }

 private:
  mutable std::mutex FLock;  // guards FValue
  std::optional<T> FValue;
};
