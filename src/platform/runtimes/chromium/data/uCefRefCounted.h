#pragma once
// The counted base of every structure the library implements. An object class holds
// its C structure as its first member (FStruct) and derives from TRefCounted, which
// has no data, so a structure pointer and its object's address are the same. The
// object's FRefs starts at one: the reference the creating call hands out.
#include <atomic>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/runtimes/chromium/capi/cef_base.h"
#include "platform/runtimes/chromium/data/uCefLedger.h"
#include "platform/runtimes/chromium/data/uCefLog.h"

namespace cef {

template <class TObject, TLedgerType Type>
class TRefCounted {
 public:
  static TObject* FromBase(cef_base_ref_counted_t* aBase) { return reinterpret_cast<TObject*>(aBase); }

  // Hands out a new object's structure, with its one reference.
  template <class... TArgs>
  static auto* Create(TArgs&&... aArgs) {
    // The structure's address is the object's: the members find their object by it.
    static_assert(std::is_standard_layout_v<TObject>);
    auto object = std::make_unique<TObject>(std::forward<TArgs>(aArgs)...);
    auto& base = object->FStruct.base;
    base.size = sizeof(object->FStruct);
    base.add_ref = &AddRef;
    base.release = &Release;
    base.has_one_ref = &HasOneRef;
    base.has_at_least_one_ref = &HasAtLeastOneRef;
    object->InstallMembers();
    LedgerCount(Type, 1);
    return &object.release()->FStruct;
  }

 private:
  static void CEF_CALLBACK AddRef(cef_base_ref_counted_t* aSelf) {
    FromBase(aSelf)->FRefs.fetch_add(1);
    LedgerCount(Type, 1);
  }
  static int CEF_CALLBACK Release(cef_base_ref_counted_t* aSelf) {
    LedgerCount(Type, -1);
    TObject* object = FromBase(aSelf);
    if (object->FRefs.fetch_sub(1) != 1) return 0;
    std::unique_ptr<TObject> owner(object);
    return 1;
  }
  static int CEF_CALLBACK HasOneRef(cef_base_ref_counted_t* aSelf) { return FromBase(aSelf)->FRefs.load() == 1; }
  static int CEF_CALLBACK HasAtLeastOneRef(cef_base_ref_counted_t* aSelf) {
    return FromBase(aSelf)->FRefs.load() >= 1;
  }
};

// The C member that calls an object's operation: the boundary where nothing may
// escape into the caller's C code.
template <auto Method>
struct TThunk;

template <class TObject, class TResult, class... TArgs, TResult (TObject::*Method)(TArgs...)>
struct TThunk<Method> {
  template <class TStruct>
  static TResult CEF_CALLBACK Callback(TStruct* aSelf, TArgs... aArgs) {
    try {
      return (reinterpret_cast<TObject*>(aSelf)->*Method)(aArgs...);
    } catch (const std::exception& e) {
      qCWarning(lcRuntimeChromium) << "runtime member failed:" << e.what();
    } catch (...) {
      qCWarning(lcRuntimeChromium) << "runtime member failed";
    }
    if constexpr (!std::is_void_v<TResult>) return TResult{};
  }
};

// A structure pointer handed to the library carries one reference that the library
// takes over; TAdopted gives it back when the call no longer needs it.
template <class TStruct>
class TAdopted {
 public:
  explicit TAdopted(TStruct* aStruct) : FStruct(aStruct) {}
  ~TAdopted() {
    if (FStruct != nullptr) FStruct->base.release(&FStruct->base);
  }
  TAdopted(const TAdopted&) = delete;
  TAdopted& operator=(const TAdopted&) = delete;
  TStruct* get() const { return FStruct; }
  // Keeps the reference (the library stores the structure).
  TStruct* Take() { return std::exchange(FStruct, nullptr); }

 private:
  TStruct* FStruct;
};

// Adds the reference a result carries and gives the structure back.
template <class TStruct>
TStruct* WithReference(TStruct* aStruct) {
  if (aStruct != nullptr) aStruct->base.add_ref(&aStruct->base);
  return aStruct;
}

// Keeps the reference a structure pointer carries until the last copy goes, for a task
// that may be destroyed unrun.
template <class TStruct>
std::shared_ptr<TStruct> SharedReference(TStruct* aStruct) {
  return std::shared_ptr<TStruct>(aStruct, [](TStruct* aHeld) {
    if (aHeld != nullptr) aHeld->base.release(&aHeld->base);
  });
}

}  // namespace cef
