#pragma once
// Counted interfaces: the base every binding interface derives from, the counted
// object that implements its counting, and the pointer that holds a reference.
// Interfaces derive virtually from their bases, so that an object implementing
// several (a Custom handler is its Own class and its interface) counts once.
#include <atomic>
#include <cstdint>
#include <utility>

#include "platform/runtimes/chromium/capi/cef_base.h"

class IInterface {
 public:
  virtual void _AddRef() = 0;
  // True when this was the last reference: the object is gone.
  virtual bool _Release() = 0;

 protected:
  ~IInterface() = default;
};

// Holds one reference of a counted interface. It keeps the object's counting base
// beside the typed pointer, so that holding, copying and dropping a reference need
// only IInterface: the events interface passes interfaces (browsers, frames, ...)
// that code below their wrappers knows by name only.
template <class T>
class TRefPtr {
 public:
  TRefPtr() = default;
  TRefPtr(std::nullptr_t) {}
  // Takes a reference of its own.
  explicit TRefPtr(T* aObject) : FObject(aObject), FCounted(aObject) { AddRef(); }
  TRefPtr(const TRefPtr& aOther) : FObject(aOther.FObject), FCounted(aOther.FCounted) { AddRef(); }
  TRefPtr(TRefPtr&& aOther) noexcept
      : FObject(std::exchange(aOther.FObject, nullptr)), FCounted(std::exchange(aOther.FCounted, nullptr)) {}
  template <class U>
  TRefPtr(const TRefPtr<U>& aOther) : TRefPtr(aOther.get()) {}
  template <class U>
  TRefPtr(TRefPtr<U>&& aOther) noexcept : TRefPtr(aOther.get()) {
    aOther.reset();
  }
  ~TRefPtr() { reset(); }
  TRefPtr& operator=(TRefPtr aOther) noexcept {
    std::swap(FObject, aOther.FObject);
    std::swap(FCounted, aOther.FCounted);
    return *this;
  }
  void reset() {
    FObject = nullptr;
    if (IInterface* counted = std::exchange(FCounted, nullptr)) counted->_Release();
  }
  [[nodiscard]] T* get() const { return FObject; }
  T* operator->() const { return FObject; }
  T& operator*() const { return *FObject; }
  explicit operator bool() const { return FObject != nullptr; }
  friend bool operator==(const TRefPtr& aA, std::nullptr_t) { return aA.FObject == nullptr; }

 private:
  void AddRef() {
    if (FCounted != nullptr) FCounted->_AddRef();
  }

  T* FObject = nullptr;
  IInterface* FCounted = nullptr;
};

// The counted object base: an atomic count, the object destroyed by the release
// that takes it to zero.
class TInterfacedObject : public virtual IInterface {
 public:
  TInterfacedObject() = default;
  TInterfacedObject(const TInterfacedObject&) = delete;
  TInterfacedObject& operator=(const TInterfacedObject&) = delete;
  void _AddRef() override { FRefCount.fetch_add(1, std::memory_order_relaxed); }
  bool _Release() override {
    if (FRefCount.fetch_sub(1, std::memory_order_acq_rel) != 1) return false;
    delete this;
    return true;
  }
  [[nodiscard]] std::int32_t RefCount() const { return FRefCount.load(std::memory_order_acquire); }

 protected:
  virtual ~TInterfacedObject() = default;

 private:
  std::atomic<std::int32_t> FRefCount{0};
};

// A new counted object held by its first reference.
template <class T, class... TArgs>
[[nodiscard]] TRefPtr<T> MakeCounted(TArgs&&... aArgs) {
  // The count starts at 0 and the pointer takes the first reference; the last
  // release deletes the object (TInterfacedObject::_Release).
  return TRefPtr<T>(new T(std::forward<TArgs>(aArgs)...));
}

// What every interface over a runtime structure offers.
class ICefBaseRefCounted : public virtual IInterface {
 public:
  // The structure, with one reference added that the receiver owns.
  [[nodiscard]] virtual cef_base_ref_counted_t* Wrap() = 0;
  [[nodiscard]] virtual bool SameAs(const void* aData) = 0;
  [[nodiscard]] virtual bool SameAs(ICefBaseRefCounted* aOther) = 0;
  [[nodiscard]] virtual bool HasOneRef() = 0;
  [[nodiscard]] virtual bool HasAtLeastOneRef() = 0;
  virtual void DestroyOtherRefs() = 0;

 protected:
  ~ICefBaseRefCounted() = default;
};
