#pragma once
// The reference count of an object that implements COM-style interfaces. The object
// is made by MakeComObject and deletes itself on its last Release: the one place
// where the lifetime is not a C++ owner's, as every COM-style caller expects.
#include "platform/runtimes/com/uUnknown.h"

#include <atomic>
#include <memory>

namespace com {

class TRefCount {
 public:
  ULONG Add() { return fCount.fetch_add(1, std::memory_order_relaxed) + 1; }
  // The count after dropping one; 0 means the caller must destroy the object.
  ULONG Drop() { return fCount.fetch_sub(1, std::memory_order_acq_rel) - 1; }
  [[nodiscard]] ULONG Value() const { return fCount.load(std::memory_order_acquire); }

 private:
  std::atomic<ULONG> fCount{1};
};

// Answers QueryInterface for one interface of an object when the id is that
// interface's or one of its bases' (listed by the caller).
template <typename I, typename Object>
[[nodiscard]] bool AnswerInterface(Object* aObject, REFIID aIid, void** aOut) {
  if (aIid != I::kIid) return false;
  auto* iface = static_cast<I*>(aObject);
  iface->AddRef();
  *aOut = iface;
  return true;
}

// Makes an object with its first reference held by the returned pointer. T ends its
// Release with `if (count == 0) delete this;` through DestroySelf below.
template <typename T, typename... Args>
[[nodiscard]] TComPtr<T> MakeComObject(Args&&... aArgs) {
  auto object = std::make_unique<T>(std::forward<Args>(aArgs)...);
  return TComPtr<T>::Attach(object.release());
}

// The last Release of an object made by MakeComObject.
template <typename T>
void DestroySelf(T* aObject) {
  std::unique_ptr<T> owner(aObject);
}

}  // namespace com
