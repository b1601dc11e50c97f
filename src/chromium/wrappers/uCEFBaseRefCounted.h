#pragma once
// The wrapper framework's bases. A Ref object wraps a structure the runtime made and
// owns one runtime reference to it. An Own object makes a structure for the runtime:
// one block holds the object's address (8 bytes) and then the structure, so the
// static functions the runtime calls find the object again; the runtime's
// references and the program's are one count. A Scoped wrapper views a structure
// that lives for one callback.
#include <cstddef>
#include <memory>
#include <stdexcept>

#include "chromium/wrappers/uCEFInterfaces.h"

class TCefBaseRefCountedOwn : public TInterfacedObject, public virtual ICefBaseRefCounted {
 public:
  cef_base_ref_counted_t* Wrap() override;
  bool SameAs(const void* aData) override;
  bool SameAs(ICefBaseRefCounted* aOther) override;
  bool HasOneRef() override;
  bool HasAtLeastOneRef() override;
  // Drops references until one is left; nothing with one or none.
  void DestroyOtherRefs() override;

  // The object that made aData: the address before it; null for a null structure.
  [[nodiscard]] static TCefBaseRefCountedOwn* ObjectOf(const void* aData);
  // The same, only when it is a T (a checked cast).
  template <class T>
  [[nodiscard]] static T* ObjectAs(const void* aData) {
    return dynamic_cast<T*>(ObjectOf(aData));
  }

 protected:
  // Allocates the structure of aSize bytes (the whole structure, base included),
  // zeroed, with its size and the four base functions set; the derived
  // constructor then stores its members.
  explicit TCefBaseRefCountedOwn(std::size_t aSize);
  ~TCefBaseRefCountedOwn() override;
  template <class TStruct>
  [[nodiscard]] TStruct* Data() const {
    return static_cast<TStruct*>(FData);
  }

 private:
  std::unique_ptr<std::byte[]> FBlock;
  void* FData = nullptr;
};

class TCefBaseRefCountedRef : public TInterfacedObject, public virtual ICefBaseRefCounted {
 public:
  cef_base_ref_counted_t* Wrap() override;
  bool SameAs(const void* aData) override;
  bool SameAs(ICefBaseRefCounted* aOther) override;
  bool HasOneRef() override;
  bool HasAtLeastOneRef() override;
  void DestroyOtherRefs() override {}

  // TInterface over a new TRef wrapper of aData, or null for a null pointer; the
  // wrapper takes over the reference that came with the pointer.
  template <class TRef, class TInterface = TRef>
  [[nodiscard]] static TRefPtr<TInterface> UnWrap(void* aData) {
    if (aData == nullptr) return {};
    return TRefPtr<TInterface>(MakeCounted<TRef>(aData));
  }

 protected:
  // Takes over the reference that came with aData, which must not be null.
  explicit TCefBaseRefCountedRef(void* aData);
  ~TCefBaseRefCountedRef() override;
  template <class TStruct>
  [[nodiscard]] TStruct* Data() const {
    // Every counted structure begins with its base.
    return reinterpret_cast<TStruct*>(FData);
  }

 private:
  cef_base_ref_counted_t* FData;
};

// A structure that is not counted: neither counted nor freed here.
class TCEFBaseScopedWrapperRef {
 public:
  explicit TCEFBaseScopedWrapperRef(void* aData) : FData(aData) {}
  virtual ~TCEFBaseScopedWrapperRef() = default;
  [[nodiscard]] void* Wrap() const { return FData; }

 private:
  void* FData;
};

// The structure of an interface, with one reference for the receiver: null for a
// null interface.
template <class TStruct, class TInterface>
[[nodiscard]] TStruct* CefGetData(const TRefPtr<TInterface>& aInterface) {
  return aInterface ? reinterpret_cast<TStruct*>(aInterface->Wrap()) : nullptr;
}
