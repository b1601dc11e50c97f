#pragma once
// The runtime's by-reference slots (a client or a dictionary the handler may
// replace): reading what a slot holds and putting the handler's answer back.
#include "chromium/wrappers/uCEFBaseRefCounted.h"

// The interface over what a by-reference slot holds. The slot keeps its own
// reference (the runtime's, see the structure's header), so the wrapper takes
// one of its own.
template <class TStruct, class TRef, class TInterface>
TRefPtr<TInterface> SlotValue(TStruct** aSlot) {
  if (aSlot == nullptr || *aSlot == nullptr) return {};
  (*aSlot)->base.add_ref(&(*aSlot)->base);
  return TRef::UnWrap(*aSlot);
}

// Puts what the operation left back into the slot: a cleared value empties it,
// a replacement goes in with one reference of its own, the same value leaves
// the slot as it was. A replaced or cleared slot gives its old reference back.
template <class TStruct, class TInterface>
void WriteSlotBack(TStruct** aSlot, const TRefPtr<TInterface>& aValue) {
  if (aSlot == nullptr) return;
  TStruct* old = *aSlot;
  if (aValue && aValue->SameAs(static_cast<const void*>(old))) return;
  *aSlot = CefGetData<TStruct>(aValue);
  if (old != nullptr) old->base.release(&old->base);
}
