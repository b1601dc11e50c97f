#include "chromium/wrappers/uCEFv8ArrayBufferReleaseCallback.h"

void TCefv8ArrayBufferReleaseCallbackRef::ReleaseBuffer(void* aBuffer) { S()->release_buffer(S(), aBuffer); }

TRefPtr<ICefv8ArrayBufferReleaseCallback> TCefv8ArrayBufferReleaseCallbackRef::UnWrap(void* aData) {
  return TCefBaseRefCountedRef::UnWrap<TCefv8ArrayBufferReleaseCallbackRef, ICefv8ArrayBufferReleaseCallback>(aData);
}
