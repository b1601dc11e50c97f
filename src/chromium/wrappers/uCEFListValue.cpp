/*
 * Forwards list operations to the runtime's C structure: S() gives the structure, the call goes
 * through its function pointer with the structure itself as first argument, and yes-or-no answers
 * come back as int and become bool by comparison with 0. Wrappers passed in are turned back into C
 * pointers by CefGetData, and pointers coming out go through the UnWrap of the matching class. The
 * class keeps no copy of the entries, so a read asks the runtime at that moment.
 */
#include "chromium/wrappers/uCEFListValue.h"

#include "chromium/wrappers/uCEFBinaryValue.h"
#include "chromium/wrappers/uCEFDictionaryValue.h"
#include "chromium/wrappers/uCEFValue.h"
#include "chromium/wrappers/uCEFLibFunctions.h"
#include "chromium/wrappers/uCEFStrings.h"

bool TCefListValueRef::IsValid() { return S()->is_valid(S()) != 0; }

bool TCefListValueRef::IsOwned() { return S()->is_owned(S()) != 0; }

bool TCefListValueRef::IsReadOnly() { return S()->is_read_only(S()) != 0; }

bool TCefListValueRef::IsSame(const TRefPtr<ICefListValue>& aThat) {
  return S()->is_same(S(), CefGetData<cef_list_value_t>(aThat)) != 0;
}

bool TCefListValueRef::IsEqual(const TRefPtr<ICefListValue>& aThat) {
  return S()->is_equal(S(), CefGetData<cef_list_value_t>(aThat)) != 0;
}

TRefPtr<ICefListValue> TCefListValueRef::Copy() { return UnWrap(S()->copy(S())); }

bool TCefListValueRef::SetSize(std::size_t aSize) { return S()->set_size(S(), aSize) != 0; }

std::size_t TCefListValueRef::GetSize() { return S()->get_size(S()); }

bool TCefListValueRef::Clear() { return S()->clear(S()) != 0; }

// Later entries move down by one: after Remove(1) on three entries, the old entry 2 is read at
// index 1. A loop that removes several should run from the highest index to the lowest.
bool TCefListValueRef::Remove(std::size_t aIndex) { return S()->remove(S(), aIndex) != 0; }

TCefValueType TCefListValueRef::GetType(std::size_t aIndex) { return S()->get_type(S(), aIndex); }

TRefPtr<ICefValue> TCefListValueRef::GetValue(std::size_t aIndex) {
  return TCefValueRef::UnWrap(S()->get_value(S(), aIndex));
}

bool TCefListValueRef::GetBool(std::size_t aIndex) { return S()->get_bool(S(), aIndex) != 0; }

// The number comes back with no sign of failure, so a 0 may be the entry's own value; GetType
// tells which kind of entry is there.
std::int32_t TCefListValueRef::GetInt(std::size_t aIndex) { return S()->get_int(S(), aIndex); }

double TCefListValueRef::GetDouble(std::size_t aIndex) { return S()->get_double(S(), aIndex); }

QString TCefListValueRef::GetString(std::size_t aIndex) {
  // The runtime hands over a string that the caller has to free, hence the user-free conversion
  // and not the plain one.
  return CefUserFreeStringToText(S()->get_string(S(), aIndex));
}

TRefPtr<ICefBinaryValue> TCefListValueRef::GetBinary(std::size_t aIndex) {
  return TCefBinaryValueRef::UnWrap(S()->get_binary(S(), aIndex));
}

TRefPtr<ICefDictionaryValue> TCefListValueRef::GetDictionary(std::size_t aIndex) {
  return TCefDictionaryValueRef::UnWrap(S()->get_dictionary(S(), aIndex));
}

TRefPtr<ICefListValue> TCefListValueRef::GetList(std::size_t aIndex) {
  return TCefListValueRef::UnWrap(S()->get_list(S(), aIndex));
}

bool TCefListValueRef::SetValue(std::size_t aIndex, const TRefPtr<ICefValue>& aValue) {
  return S()->set_value(S(), aIndex, CefGetData<cef_value_t>(aValue)) != 0;
}

bool TCefListValueRef::SetNull(std::size_t aIndex) { return S()->set_null(S(), aIndex) != 0; }

bool TCefListValueRef::SetBool(std::size_t aIndex, bool aValue) {
  return S()->set_bool(S(), aIndex, aValue ? 1 : 0) != 0;
}

bool TCefListValueRef::SetInt(std::size_t aIndex, std::int32_t aValue) {
  return S()->set_int(S(), aIndex, aValue) != 0;
}

bool TCefListValueRef::SetDouble(std::size_t aIndex, double aValue) {
  return S()->set_double(S(), aIndex, aValue) != 0;
}

bool TCefListValueRef::SetString(std::size_t aIndex, const QString& aValue) {
  // set_string takes an address, so the converted text needs a named local that lives until the
  // call returns.
  const cef_string_t value = TextToCefString(aValue);
  return S()->set_string(S(), aIndex, &value) != 0;
}

bool TCefListValueRef::SetBinary(std::size_t aIndex, const TRefPtr<ICefBinaryValue>& aValue) {
  return S()->set_binary(S(), aIndex, CefGetData<cef_binary_value_t>(aValue)) != 0;
}

bool TCefListValueRef::SetDictionary(std::size_t aIndex, const TRefPtr<ICefDictionaryValue>& aValue) {
  return S()->set_dictionary(S(), aIndex, CefGetData<cef_dictionary_value_t>(aValue)) != 0;
}

bool TCefListValueRef::SetList(std::size_t aIndex, const TRefPtr<ICefListValue>& aValue) {
  return S()->set_list(S(), aIndex, CefGetData<cef_list_value_t>(aValue)) != 0;
}

TRefPtr<ICefListValue> TCefListValueRef::UnWrap(void* aData) {
  return TCefBaseRefCountedRef::UnWrap<TCefListValueRef, ICefListValue>(aData);
}

TRefPtr<ICefListValue> TCefListValueRef::New() {
  // Without a loaded runtime the exported function must not be called, so the answer is an empty
  // pointer.
  if (!CefLibLoaded()) return {};
  return UnWrap(GCefExports.cef_list_value_create());
}
