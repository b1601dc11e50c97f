#include "chromium/wrappers/uCEFDictionaryValue.h"

#include "chromium/wrappers/uCEFBinaryValue.h"
#include "chromium/wrappers/uCEFListValue.h"
#include "chromium/wrappers/uCEFValue.h"
#include "chromium/wrappers/uCEFStringList.h"
#include "chromium/wrappers/uCEFLibFunctions.h"
#include "chromium/wrappers/uCEFStrings.h"

bool TCefDictionaryValueRef::IsValid() { return S()->is_valid(S()) != 0; }

bool TCefDictionaryValueRef::IsOwned() { return S()->is_owned(S()) != 0; }

bool TCefDictionaryValueRef::IsReadOnly() { return S()->is_read_only(S()) != 0; }

bool TCefDictionaryValueRef::IsSame(const TRefPtr<ICefDictionaryValue>& aThat) {
  return S()->is_same(S(), CefGetData<cef_dictionary_value_t>(aThat)) != 0;
}

bool TCefDictionaryValueRef::IsEqual(const TRefPtr<ICefDictionaryValue>& aThat) {
  return S()->is_equal(S(), CefGetData<cef_dictionary_value_t>(aThat)) != 0;
}

TRefPtr<ICefDictionaryValue> TCefDictionaryValueRef::Copy(bool aExcludeEmptyChildren) {
  return UnWrap(S()->copy(S(), aExcludeEmptyChildren ? 1 : 0));
}

std::size_t TCefDictionaryValueRef::GetSize() { return S()->get_size(S()); }

bool TCefDictionaryValueRef::Clear() { return S()->clear(S()) != 0; }

bool TCefDictionaryValueRef::HasKey(const QString& aKey) {
  const cef_string_t key = TextToCefString(aKey);
  return S()->has_key(S(), &key) != 0;
}

bool TCefDictionaryValueRef::GetKeys(QStringList* aKeys) {
  if (aKeys == nullptr) return false;
  // The runtime fills a list of ours; it is freed when this returns, whatever the answer.
  const TRefPtr<ICefStringList> keys = MakeCounted<TCefStringListOwn>();
  if (S()->get_keys(S(), keys->GetHandle()) == 0) return false;
  keys->CopyToStrings(aKeys);
  return true;
}

bool TCefDictionaryValueRef::Remove(const QString& aKey) {
  const cef_string_t key = TextToCefString(aKey);
  return S()->remove(S(), &key) != 0;
}

TCefValueType TCefDictionaryValueRef::GetType(const QString& aKey) {
  const cef_string_t key = TextToCefString(aKey);
  return S()->get_type(S(), &key);
}

TRefPtr<ICefValue> TCefDictionaryValueRef::GetValue(const QString& aKey) {
  const cef_string_t key = TextToCefString(aKey);
  return TCefValueRef::UnWrap(S()->get_value(S(), &key));
}

bool TCefDictionaryValueRef::GetBool(const QString& aKey) {
  const cef_string_t key = TextToCefString(aKey);
  return S()->get_bool(S(), &key) != 0;
}

std::int32_t TCefDictionaryValueRef::GetInt(const QString& aKey) {
  const cef_string_t key = TextToCefString(aKey);
  return S()->get_int(S(), &key);
}

double TCefDictionaryValueRef::GetDouble(const QString& aKey) {
  const cef_string_t key = TextToCefString(aKey);
  return S()->get_double(S(), &key);
}

QString TCefDictionaryValueRef::GetString(const QString& aKey) {
  const cef_string_t key = TextToCefString(aKey);
  return CefUserFreeStringToText(S()->get_string(S(), &key));
}

TRefPtr<ICefBinaryValue> TCefDictionaryValueRef::GetBinary(const QString& aKey) {
  const cef_string_t key = TextToCefString(aKey);
  return TCefBinaryValueRef::UnWrap(S()->get_binary(S(), &key));
}

TRefPtr<ICefDictionaryValue> TCefDictionaryValueRef::GetDictionary(const QString& aKey) {
  const cef_string_t key = TextToCefString(aKey);
  return TCefDictionaryValueRef::UnWrap(S()->get_dictionary(S(), &key));
}

TRefPtr<ICefListValue> TCefDictionaryValueRef::GetList(const QString& aKey) {
  const cef_string_t key = TextToCefString(aKey);
  return TCefListValueRef::UnWrap(S()->get_list(S(), &key));
}

bool TCefDictionaryValueRef::SetValue(const QString& aKey, const TRefPtr<ICefValue>& aValue) {
  const cef_string_t key = TextToCefString(aKey);
  return S()->set_value(S(), &key, CefGetData<cef_value_t>(aValue)) != 0;
}

bool TCefDictionaryValueRef::SetNull(const QString& aKey) {
  const cef_string_t key = TextToCefString(aKey);
  return S()->set_null(S(), &key) != 0;
}

bool TCefDictionaryValueRef::SetBool(const QString& aKey, bool aValue) {
  const cef_string_t key = TextToCefString(aKey);
  return S()->set_bool(S(), &key, aValue ? 1 : 0) != 0;
}

bool TCefDictionaryValueRef::SetInt(const QString& aKey, std::int32_t aValue) {
  const cef_string_t key = TextToCefString(aKey);
  return S()->set_int(S(), &key, aValue) != 0;
}

bool TCefDictionaryValueRef::SetDouble(const QString& aKey, double aValue) {
  const cef_string_t key = TextToCefString(aKey);
  return S()->set_double(S(), &key, aValue) != 0;
}

bool TCefDictionaryValueRef::SetString(const QString& aKey, const QString& aValue) {
  const cef_string_t key = TextToCefString(aKey);
  const cef_string_t value = TextToCefString(aValue);
  return S()->set_string(S(), &key, &value) != 0;
}

bool TCefDictionaryValueRef::SetBinary(const QString& aKey, const TRefPtr<ICefBinaryValue>& aValue) {
  const cef_string_t key = TextToCefString(aKey);
  return S()->set_binary(S(), &key, CefGetData<cef_binary_value_t>(aValue)) != 0;
}

bool TCefDictionaryValueRef::SetDictionary(const QString& aKey, const TRefPtr<ICefDictionaryValue>& aValue) {
  const cef_string_t key = TextToCefString(aKey);
  return S()->set_dictionary(S(), &key, CefGetData<cef_dictionary_value_t>(aValue)) != 0;
}

bool TCefDictionaryValueRef::SetList(const QString& aKey, const TRefPtr<ICefListValue>& aValue) {
  const cef_string_t key = TextToCefString(aKey);
  return S()->set_list(S(), &key, CefGetData<cef_list_value_t>(aValue)) != 0;
}

TRefPtr<ICefDictionaryValue> TCefDictionaryValueRef::UnWrap(void* aData) {
  return TCefBaseRefCountedRef::UnWrap<TCefDictionaryValueRef, ICefDictionaryValue>(aData);
}

TRefPtr<ICefDictionaryValue> TCefDictionaryValueRef::New() {
  if (!CefLibLoaded()) return {};
  return UnWrap(GCefExports.cef_dictionary_value_create());
}
