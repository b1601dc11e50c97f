#include "chromium/wrappers/uCEFContextMenuCallback.h"

void TCefRunContextMenuCallbackRef::Cont(int aCommandId, std::uint32_t aEventFlags) {
  S()->cont(S(), aCommandId, aEventFlags);
}

void TCefRunContextMenuCallbackRef::Cancel() { S()->cancel(S()); }

TRefPtr<ICefRunContextMenuCallback> TCefRunContextMenuCallbackRef::UnWrap(void* aData) {
  return TCefBaseRefCountedRef::UnWrap<TCefRunContextMenuCallbackRef, ICefRunContextMenuCallback>(aData);
}
