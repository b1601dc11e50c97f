#include "chromium/wrappers/uCEFv8Interceptor.h"

#include "chromium/wrappers/uCEFExceptions.h"
#include "chromium/wrappers/uCEFStrings.h"
#include "chromium/wrappers/uCEFv8Value.h"

namespace {

// The four members differ only in their key and in whether they read or write.
// The values' references are the wrappers' from the start, so they go back even
// when there is no object to hand them to; a getter's out-value is null until the
// object answers.
template <class TCall>
int Intercepted(void* aSelf, cef_v8value_t* aObject, cef_v8value_t* aValue, cef_v8value_t** aRetVal,
                cef_string_t* aException, TCall&& aCall) {
  const TRefPtr<ICefv8Value> object = TCefv8ValueRef::UnWrap(aObject);
  const TRefPtr<ICefv8Value> value = TCefv8ValueRef::UnWrap(aValue);
  if (aRetVal != nullptr) *aRetVal = nullptr;
  auto* interceptor = TCefBaseRefCountedOwn::ObjectAs<TCefV8InterceptorOwn>(aSelf);
  if (interceptor == nullptr) return 0;
  TRefPtr<ICefv8Value> result;
  QString exception;
  const bool handled = aCall(*interceptor, object, value, result, exception);
  if (aRetVal != nullptr) *aRetVal = CefGetData<cef_v8value_t>(result);
  if (aException != nullptr) CefStringSet(aException, exception);
  return handled ? 1 : 0;
}

int CEF_CALLBACK cef_v8_interceptor_get_byname(cef_v8interceptor_t* aSelf, const cef_string_t* aName,
                                               cef_v8value_t* aObject, cef_v8value_t** aRetVal,
                                               cef_string_t* aException) {
  return CefCallbackBoundary("cef_v8_interceptor_get_byname", 0, [&] {
    return Intercepted(aSelf, aObject, nullptr, aRetVal, aException,
                       [&](TCefV8InterceptorOwn& aOwn, const TRefPtr<ICefv8Value>& aThis, const TRefPtr<ICefv8Value>&,
                           TRefPtr<ICefv8Value>& aResult,
                           QString& aText) { return aOwn.GetByName(CefStringToText(aName), aThis, aResult, aText); });
  });
}

int CEF_CALLBACK cef_v8_interceptor_get_byindex(cef_v8interceptor_t* aSelf, int aIndex, cef_v8value_t* aObject,
                                                cef_v8value_t** aRetVal, cef_string_t* aException) {
  return CefCallbackBoundary("cef_v8_interceptor_get_byindex", 0, [&] {
    return Intercepted(
        aSelf, aObject, nullptr, aRetVal, aException,
        [&](TCefV8InterceptorOwn& aOwn, const TRefPtr<ICefv8Value>& aThis, const TRefPtr<ICefv8Value>&,
            TRefPtr<ICefv8Value>& aResult, QString& aText) { return aOwn.GetByIndex(aIndex, aThis, aResult, aText); });
  });
}

int CEF_CALLBACK cef_v8_interceptor_set_byname(cef_v8interceptor_t* aSelf, const cef_string_t* aName,
                                               cef_v8value_t* aObject, cef_v8value_t* aValue,
                                               cef_string_t* aException) {
  return CefCallbackBoundary("cef_v8_interceptor_set_byname", 0, [&] {
    return Intercepted(aSelf, aObject, aValue, nullptr, aException,
                       [&](TCefV8InterceptorOwn& aOwn, const TRefPtr<ICefv8Value>& aThis,
                           const TRefPtr<ICefv8Value>& aValueIn, TRefPtr<ICefv8Value>&,
                           QString& aText) { return aOwn.SetByName(CefStringToText(aName), aThis, aValueIn, aText); });
  });
}

int CEF_CALLBACK cef_v8_interceptor_set_byindex(cef_v8interceptor_t* aSelf, int aIndex, cef_v8value_t* aObject,
                                                cef_v8value_t* aValue, cef_string_t* aException) {
  return CefCallbackBoundary("cef_v8_interceptor_set_byindex", 0, [&] {
    return Intercepted(
        aSelf, aObject, aValue, nullptr, aException,
        [&](TCefV8InterceptorOwn& aOwn, const TRefPtr<ICefv8Value>& aThis, const TRefPtr<ICefv8Value>& aValueIn,
            TRefPtr<ICefv8Value>&, QString& aText) { return aOwn.SetByIndex(aIndex, aThis, aValueIn, aText); });
  });
}

}  // namespace

TCefV8InterceptorOwn::TCefV8InterceptorOwn() : TCefBaseRefCountedOwn(sizeof(cef_v8interceptor_t)) {
  auto* data = Data<cef_v8interceptor_t>();
  data->get_byname = cef_v8_interceptor_get_byname;
  data->get_byindex = cef_v8_interceptor_get_byindex;
  data->set_byname = cef_v8_interceptor_set_byname;
  data->set_byindex = cef_v8_interceptor_set_byindex;
}

bool TCefV8InterceptorOwn::GetByName(const QString&, const TRefPtr<ICefv8Value>&, TRefPtr<ICefv8Value>&, QString&) {
  return false;
}

bool TCefV8InterceptorOwn::GetByIndex(std::int32_t, const TRefPtr<ICefv8Value>&, TRefPtr<ICefv8Value>&, QString&) {
  return false;
}

bool TCefV8InterceptorOwn::SetByName(const QString&, const TRefPtr<ICefv8Value>&, const TRefPtr<ICefv8Value>&,
                                     QString&) {
  return false;
}

bool TCefV8InterceptorOwn::SetByIndex(std::int32_t, const TRefPtr<ICefv8Value>&, const TRefPtr<ICefv8Value>&,
                                      QString&) {
  return false;
}

TCefFastV8Interceptor::TCefFastV8Interceptor(TCefV8InterceptorGetterByNameProc aGetterByName,
                                             TCefV8InterceptorSetterByNameProc aSetterByName,
                                             TCefV8InterceptorGetterByIndexProc aGetterByIndex,
                                             TCefV8InterceptorSetterByIndexProc aSetterByIndex)
    : FGetterByName(std::move(aGetterByName)),
      FSetterByName(std::move(aSetterByName)),
      FGetterByIndex(std::move(aGetterByIndex)),
      FSetterByIndex(std::move(aSetterByIndex)) {}

bool TCefFastV8Interceptor::GetByName(const QString& aName, const TRefPtr<ICefv8Value>& aObject,
                                      TRefPtr<ICefv8Value>& aRetVal, QString& aException) {
  return FGetterByName ? FGetterByName(aName, aObject, aRetVal, aException) : false;
}

bool TCefFastV8Interceptor::GetByIndex(std::int32_t aIndex, const TRefPtr<ICefv8Value>& aObject,
                                       TRefPtr<ICefv8Value>& aRetVal, QString& aException) {
  return FGetterByIndex ? FGetterByIndex(aIndex, aObject, aRetVal, aException) : false;
}

bool TCefFastV8Interceptor::SetByName(const QString& aName, const TRefPtr<ICefv8Value>& aObject,
                                      const TRefPtr<ICefv8Value>& aValue, QString& aException) {
  return FSetterByName ? FSetterByName(aName, aObject, aValue, aException) : false;
}

bool TCefFastV8Interceptor::SetByIndex(std::int32_t aIndex, const TRefPtr<ICefv8Value>& aObject,
                                       const TRefPtr<ICefv8Value>& aValue, QString& aException) {
  return FSetterByIndex ? FSetterByIndex(aIndex, aObject, aValue, aException) : false;
}
