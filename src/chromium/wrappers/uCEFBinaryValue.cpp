#include "chromium/wrappers/uCEFBinaryValue.h"

#include "chromium/wrappers/uCEFLibFunctions.h"

bool TCefBinaryValueRef::IsValid() { return S()->is_valid(S()) != 0; }

bool TCefBinaryValueRef::IsOwned() { return S()->is_owned(S()) != 0; }

bool TCefBinaryValueRef::IsSame(const TRefPtr<ICefBinaryValue>& aThat) {
  return S()->is_same(S(), CefGetData<cef_binary_value_t>(aThat)) != 0;
}

bool TCefBinaryValueRef::IsEqual(const TRefPtr<ICefBinaryValue>& aThat) {
  return S()->is_equal(S(), CefGetData<cef_binary_value_t>(aThat)) != 0;
}

TRefPtr<ICefBinaryValue> TCefBinaryValueRef::Copy() {
  cef_binary_value_t* copy = S()->copy(S());
  return copy != nullptr ? WrapCopy(copy) : nullptr;
}

TRefPtr<ICefBinaryValue> TCefBinaryValueRef::WrapCopy(void* aData) const { return UnWrap(aData); }

std::size_t TCefBinaryValueRef::GetSize() { return S()->get_size(S()); }

std::size_t TCefBinaryValueRef::GetData(void* aBuffer, std::size_t aBufferSize, std::size_t aDataOffset) {
  return S()->get_data(S(), aBuffer, aBufferSize, aDataOffset);
}

TRefPtr<ICefBinaryValue> TCefBinaryValueRef::UnWrap(void* aData) {
  return TCefBaseRefCountedRef::UnWrap<TCefBinaryValueRef, ICefBinaryValue>(aData);
}

TRefPtr<ICefBinaryValue> TCefBinaryValueRef::New(const void* aData, std::size_t aSize) {
  if (!CefLibLoaded()) return {};
  return UnWrap(GCefExports.cef_binary_value_create(aData, aSize));
}
