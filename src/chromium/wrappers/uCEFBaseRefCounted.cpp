#include "chromium/wrappers/uCEFBaseRefCounted.h"

#include <cstring>

namespace {

// The object's address before the structure.
constexpr std::size_t CBackPointer = sizeof(void*);
static_assert(CBackPointer == 8, "the structure follows an 8-byte back pointer");
// What destruction wipes: the back pointer and the counted base, so a stray call
// through a stale pointer finds no object.
constexpr std::size_t CWiped = CBackPointer + sizeof(cef_base_ref_counted_t);

void CEF_CALLBACK cef_base_add_ref(cef_base_ref_counted_t* aSelf) {
  if (TCefBaseRefCountedOwn* object = TCefBaseRefCountedOwn::ObjectOf(aSelf)) object->_AddRef();
}

int CEF_CALLBACK cef_base_release(cef_base_ref_counted_t* aSelf) {
  TCefBaseRefCountedOwn* object = TCefBaseRefCountedOwn::ObjectOf(aSelf);
  return object != nullptr && object->_Release() ? 1 : 0;
}

int CEF_CALLBACK cef_base_has_one_ref(cef_base_ref_counted_t* aSelf) {
  const TCefBaseRefCountedOwn* object = TCefBaseRefCountedOwn::ObjectOf(aSelf);
  return object != nullptr && object->RefCount() == 1 ? 1 : 0;
}

int CEF_CALLBACK cef_base_has_at_least_one_ref(cef_base_ref_counted_t* aSelf) {
  const TCefBaseRefCountedOwn* object = TCefBaseRefCountedOwn::ObjectOf(aSelf);
  return object != nullptr && object->RefCount() >= 1 ? 1 : 0;
}

// SameAs with another interface: its Wrap's reference is given back at once.
bool SameStructure(const void* aData, ICefBaseRefCounted* aOther) {
  if (aOther == nullptr) return false;
  cef_base_ref_counted_t* other = aOther->Wrap();
  if (other == nullptr) return false;
  const bool same = other == aData;
  other->release(other);
  return same;
}

}  // namespace

TCefBaseRefCountedOwn::TCefBaseRefCountedOwn(std::size_t aSize)
    : FBlock(std::make_unique<std::byte[]>(CBackPointer + aSize)) {
  TCefBaseRefCountedOwn* self = this;
  std::memcpy(FBlock.get(), &self, CBackPointer);
  FData = FBlock.get() + CBackPointer;
  auto* base = static_cast<cef_base_ref_counted_t*>(FData);
  base->size = aSize;
  base->add_ref = cef_base_add_ref;
  base->release = cef_base_release;
  base->has_one_ref = cef_base_has_one_ref;
  base->has_at_least_one_ref = cef_base_has_at_least_one_ref;
}

TCefBaseRefCountedOwn::~TCefBaseRefCountedOwn() {
  std::memset(FBlock.get(), 0, CWiped);
  FData = nullptr;
}

TCefBaseRefCountedOwn* TCefBaseRefCountedOwn::ObjectOf(const void* aData) {
  if (aData == nullptr) return nullptr;
  TCefBaseRefCountedOwn* object = nullptr;
  std::memcpy(&object, static_cast<const std::byte*>(aData) - CBackPointer, CBackPointer);
  return object;
}

cef_base_ref_counted_t* TCefBaseRefCountedOwn::Wrap() {
  auto* base = static_cast<cef_base_ref_counted_t*>(FData);
  if (base == nullptr || base->add_ref == nullptr) return nullptr;
  base->add_ref(base);
  return base;
}

bool TCefBaseRefCountedOwn::SameAs(const void* aData) { return aData == FData; }

bool TCefBaseRefCountedOwn::SameAs(ICefBaseRefCounted* aOther) { return SameStructure(FData, aOther); }

bool TCefBaseRefCountedOwn::HasOneRef() {
  auto* base = static_cast<cef_base_ref_counted_t*>(FData);
  return base != nullptr && base->has_one_ref != nullptr && base->has_one_ref(base) != 0;
}

bool TCefBaseRefCountedOwn::HasAtLeastOneRef() {
  auto* base = static_cast<cef_base_ref_counted_t*>(FData);
  return base != nullptr && base->has_at_least_one_ref != nullptr && base->has_at_least_one_ref(base) != 0;
}

void TCefBaseRefCountedOwn::DestroyOtherRefs() {
  while (HasAtLeastOneRef() && !HasOneRef()) (void)_Release();
}

TCefBaseRefCountedRef::TCefBaseRefCountedRef(void* aData) : FData(static_cast<cef_base_ref_counted_t*>(aData)) {
  if (FData == nullptr) throw std::logic_error("Assertion failure");
}

TCefBaseRefCountedRef::~TCefBaseRefCountedRef() {
  if (FData != nullptr && FData->release != nullptr) FData->release(FData);
}

cef_base_ref_counted_t* TCefBaseRefCountedRef::Wrap() {
  if (FData == nullptr || FData->add_ref == nullptr) return nullptr;
  FData->add_ref(FData);
  return FData;
}

bool TCefBaseRefCountedRef::SameAs(const void* aData) { return aData == FData; }

bool TCefBaseRefCountedRef::SameAs(ICefBaseRefCounted* aOther) { return SameStructure(FData, aOther); }

bool TCefBaseRefCountedRef::HasOneRef() { return FData->has_one_ref(FData) != 0; }

bool TCefBaseRefCountedRef::HasAtLeastOneRef() { return FData->has_at_least_one_ref(FData) != 0; }
