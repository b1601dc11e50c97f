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

// Makes an object with its first reference held by the returned pointer.
template <typename T, typename... Args>
[[nodiscard]] TComPtr<T> MakeComObject(Args&&... aArgs) {
  auto object = std::make_unique<T>(std::forward<Args>(aArgs)...);
  return TComPtr<T>::Attach(object.release());
}

// The counted base of an object made by MakeComObject that implements Interfaces
// (each derived from IUnknown): QueryInterface answers IUnknown and each of them, and
// the last Release destroys the Derived object. An object whose interfaces are
// versions of one another answers them by its own QueryInterface.
template <typename Derived, typename First, typename... Rest>
class TComObject : public First, public Rest... {
 public:
  HRESULT QueryInterface(REFIID aIid, void** aObject) override {
    if (!aObject) return E_POINTER;
    *aObject = nullptr;
    if (aIid == IUnknown::kIid) {
      *aObject = static_cast<IUnknown*>(static_cast<First*>(this));
    } else if (!(Answer<First>(aIid, aObject) || (Answer<Rest>(aIid, aObject) || ...))) {
      return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
  }
  ULONG AddRef() override { return fCount.Add(); }
  ULONG Release() override {
    const ULONG count = fCount.Drop();
    if (count == 0) std::unique_ptr<Derived> last(static_cast<Derived*>(this));
    return count;
  }
  // References held now, for tests of who keeps the object.
  [[nodiscard]] ULONG References() const { return fCount.Value(); }

 protected:
  TComObject() = default;
  ~TComObject() = default;

 private:
  template <typename I>
  bool Answer(REFIID aIid, void** aObject) {
    if (aIid != I::kIid) return false;
    *aObject = static_cast<I*>(this);
    return true;
  }

  TRefCount fCount;
};

}  // namespace com
