#include "chromium/wrappers/uCEFValue.h"

#include "chromium/wrappers/uCEFBinaryValue.h"
#include "chromium/wrappers/uCEFDictionaryValue.h"
#include "chromium/wrappers/uCEFListValue.h"
#include "chromium/wrappers/uCEFLibFunctions.h"
#include "chromium/wrappers/uCEFStrings.h"

bool TCefValueRef::IsValid() { return S()->is_valid(S()) != 0; }

bool TCefValueRef::IsOwned() { return S()->is_owned(S()) != 0; }

bool TCefValueRef::IsReadOnly() { return S()->is_read_only(S()) != 0; }

bool TCefValueRef::IsSame(const TRefPtr<ICefValue>& aThat) {
  return S()->is_same(S(), CefGetData<cef_value_t>(aThat)) != 0;
}

bool TCefValueRef::IsEqual(const TRefPtr<ICefValue>& aThat) {
  return S()->is_equal(S(), CefGetData<cef_value_t>(aThat)) != 0;
}

TRefPtr<ICefValue> TCefValueRef::Copy() { return UnWrap(S()->copy(S())); }

TCefValueType TCefValueRef::GetType() { return S()->get_type(S()); }

bool TCefValueRef::GetBool() { return S()->get_bool(S()) != 0; }

std::int32_t TCefValueRef::GetInt() { return S()->get_int(S()); }

double TCefValueRef::GetDouble() { return S()->get_double(S()); }

QString TCefValueRef::GetString() { return CefUserFreeStringToText(S()->get_string(S())); }

TRefPtr<ICefBinaryValue> TCefValueRef::GetBinary() { return TCefBinaryValueRef::UnWrap(S()->get_binary(S())); }

TRefPtr<ICefDictionaryValue> TCefValueRef::GetDictionary() {
  return TCefDictionaryValueRef::UnWrap(S()->get_dictionary(S()));
}

TRefPtr<ICefListValue> TCefValueRef::GetList() { return TCefListValueRef::UnWrap(S()->get_list(S())); }

bool TCefValueRef::SetNull() { return S()->set_null(S()) != 0; }

bool TCefValueRef::SetBool(bool aValue) { return S()->set_bool(S(), aValue ? 1 : 0) != 0; }

bool TCefValueRef::SetInt(std::int32_t aValue) { return S()->set_int(S(), aValue) != 0; }

bool TCefValueRef::SetDouble(double aValue) { return S()->set_double(S(), aValue) != 0; }

bool TCefValueRef::SetString(const QString& aValue) {
  const cef_string_t value = TextToCefString(aValue);
  return S()->set_string(S(), &value) != 0;
}

bool TCefValueRef::SetBinary(const TRefPtr<ICefBinaryValue>& aValue) {
  return S()->set_binary(S(), CefGetData<cef_binary_value_t>(aValue)) != 0;
}

bool TCefValueRef::SetDictionary(const TRefPtr<ICefDictionaryValue>& aValue) {
  return S()->set_dictionary(S(), CefGetData<cef_dictionary_value_t>(aValue)) != 0;
}

bool TCefValueRef::SetList(const TRefPtr<ICefListValue>& aValue) {
  return S()->set_list(S(), CefGetData<cef_list_value_t>(aValue)) != 0;
}

TRefPtr<ICefValue> TCefValueRef::UnWrap(void* aData) {
  return TCefBaseRefCountedRef::UnWrap<TCefValueRef, ICefValue>(aData);
}

TRefPtr<ICefValue> TCefValueRef::New() {
  if (!CefLibLoaded()) return {};
  return UnWrap(GCefExports.cef_value_create());
}
