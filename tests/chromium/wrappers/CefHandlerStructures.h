#pragma once
// For the tests that call a handler's structure as the runtime does: the structure
// with a reference of the test's, giving it back, and a structure of ours that is
// no handler's.
#include <cstring>

#include "chromium/wrappers/uCEFBaseRefCounted.h"

// The structure of a handler, with one reference of the test's; Release gives
// it back.
template <class TStruct, class THandler>
TStruct* StructureOf(const TRefPtr<THandler>& aHandler) {
  return reinterpret_cast<TStruct*>(aHandler->Wrap());
}
template <class TStruct>
void Release(TStruct* aStructure) {
  aStructure->base.release(&aStructure->base);
}

// Something of ours whose structure is no handler's: the members of a real
// handler copied into it find no object.
template <class TStruct>
class TNotAHandler : public TCefBaseRefCountedOwn {
 public:
  explicit TNotAHandler(const TStruct& aMembersOf) : TCefBaseRefCountedOwn(sizeof(TStruct)) {
    std::memcpy(reinterpret_cast<char*>(Data<TStruct>()) + sizeof(cef_base_ref_counted_t),
                reinterpret_cast<const char*>(&aMembersOf) + sizeof(cef_base_ref_counted_t),
                sizeof(TStruct) - sizeof(cef_base_ref_counted_t));
  }
  TStruct* Structure() { return reinterpret_cast<TStruct*>(Wrap()); }
};
