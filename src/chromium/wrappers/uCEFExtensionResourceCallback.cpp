/*
 * Forwards the program's answer to the runtime's C callback structure, passing the structure
 * itself as first argument and the stream as its raw pointer.
 */
#include "chromium/wrappers/uCEFExtensionResourceCallback.h"

void TCefGetExtensionResourceCallbackRef::Cont(const TRefPtr<ICefBaseRefCounted>& aStream) {
  S()->cont(S(), CefGetData<cef_stream_reader_t>(aStream));
}

void TCefGetExtensionResourceCallbackRef::Cancel() { S()->cancel(S()); }

TRefPtr<ICefGetExtensionResourceCallback> TCefGetExtensionResourceCallbackRef::UnWrap(void* aData) {
  return TCefBaseRefCountedRef::UnWrap<TCefGetExtensionResourceCallbackRef, ICefGetExtensionResourceCallback>(aData);
}
