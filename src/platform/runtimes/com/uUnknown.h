#pragma once
// The counted base interface of every COM-style object, and the owning pointer that
// holds one reference.
#include "platform/runtimes/com/uComGuid.h"
#include "platform/runtimes/com/uComTypes.h"

#include <utility>

namespace com {

class IUnknown {
 public:
  // {5F0E6D6A-1C3B-4B8E-9A61-0C7D2E4F0001}
  static constexpr IID kIid{0x5F0E6D6A, 0x1C3B, 0x4B8E, {0x9A, 0x61, 0x0C, 0x7D, 0x2E, 0x4F, 0x00, 0x01}};

  // Gives the object as the asked interface with one reference added, or E_NOINTERFACE
  // (and nullptr) when it does not answer that interface.
  virtual HRESULT QueryInterface(REFIID aIid, void** aObject) = 0;
  virtual ULONG AddRef() = 0;
  virtual ULONG Release() = 0;

 protected:
  // An object dies through its last Release, never by delete from outside.
  ~IUnknown() = default;
};

// Holds one reference on a COM-style object; copying adds one, destruction drops it.
template <typename T>
class TComPtr {
 public:
  TComPtr() = default;
  // Takes a reference the caller already owns (a getter's out value).
  static TComPtr Attach(T* aObject) {
    TComPtr ptr;
    ptr.fObject = aObject;
    return ptr;
  }
  // Adds a reference of its own.
  static TComPtr Retain(T* aObject) {
    if (aObject) aObject->AddRef();
    return Attach(aObject);
  }
  TComPtr(const TComPtr& aOther) : fObject(aOther.fObject) {
    if (fObject) fObject->AddRef();
  }
  TComPtr(TComPtr&& aOther) noexcept : fObject(std::exchange(aOther.fObject, nullptr)) {}
  TComPtr& operator=(TComPtr aOther) noexcept {
    std::swap(fObject, aOther.fObject);
    return *this;
  }
  ~TComPtr() { Reset(); }

  void Reset() {
    if (auto* object = std::exchange(fObject, nullptr)) object->Release();
  }
  // Hands the reference to the caller (an out parameter).
  [[nodiscard]] T* Detach() { return std::exchange(fObject, nullptr); }
  // Releases what it holds and gives the slot for a getter to fill.
  [[nodiscard]] T** Put() {
    Reset();
    return &fObject;
  }
  [[nodiscard]] T* Get() const { return fObject; }
  T* operator->() const { return fObject; }
  T& operator*() const { return *fObject; }
  explicit operator bool() const { return fObject != nullptr; }

  // The same object as another interface; empty when it does not answer it.
  template <typename U>
  [[nodiscard]] TComPtr<U> As() const {
    TComPtr<U> other;
    if (fObject) {
      void* raw = nullptr;
      if (Succeeded(fObject->QueryInterface(U::kIid, &raw))) other = TComPtr<U>::Attach(static_cast<U*>(raw));
    }
    return other;
  }

 private:
  T* fObject = nullptr;
};

}  // namespace com
