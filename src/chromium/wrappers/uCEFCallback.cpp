#include "chromium/wrappers/uCEFCallback.h"

void TCefCallbackRef::Cont() { S()->cont(S()); }

void TCefCallbackRef::Cancel() { S()->cancel(S()); }

TRefPtr<ICefCallback> TCefCallbackRef::UnWrap(void* aData) {
  return TCefBaseRefCountedRef::UnWrap<TCefCallbackRef, ICefCallback>(aData);
}
