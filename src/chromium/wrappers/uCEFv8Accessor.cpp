#include "chromium/wrappers/uCEFv8Accessor.h"

#include "chromium/wrappers/uCEFExceptions.h"
#include "chromium/wrappers/uCEFStrings.h"
#include "chromium/wrappers/uCEFv8Value.h"

namespace {

// The value's reference is the wrapper's from the start, so it goes back even when
// there is no object to hand it to.
int CEF_CALLBACK cef_v8_accessor_get(cef_v8accessor_t* aSelf, const cef_string_t* aName, cef_v8value_t* aObject,
                                     cef_v8value_t** aRetVal, cef_string_t* aException) {
  return CefCallbackBoundary("cef_v8_accessor_get", 0, [&] {
    const TRefPtr<ICefv8Value> object = TCefv8ValueRef::UnWrap(aObject);
    auto* accessor = TCefBaseRefCountedOwn::ObjectAs<TCefV8AccessorOwn>(aSelf);
    if (accessor == nullptr) return 0;
    TRefPtr<ICefv8Value> result;
    QString exception;
    const bool handled = accessor->Get(CefStringToText(aName), object, result, exception);
    if (aRetVal != nullptr) *aRetVal = CefGetData<cef_v8value_t>(result);
    if (aException != nullptr) CefStringSet(aException, exception);
    return handled ? 1 : 0;
  });
}

int CEF_CALLBACK cef_v8_accessor_set(cef_v8accessor_t* aSelf, const cef_string_t* aName, cef_v8value_t* aObject,
                                     cef_v8value_t* aValue, cef_string_t* aException) {
  return CefCallbackBoundary("cef_v8_accessor_set", 0, [&] {
    const TRefPtr<ICefv8Value> object = TCefv8ValueRef::UnWrap(aObject);
    const TRefPtr<ICefv8Value> value = TCefv8ValueRef::UnWrap(aValue);
    auto* accessor = TCefBaseRefCountedOwn::ObjectAs<TCefV8AccessorOwn>(aSelf);
    if (accessor == nullptr) return 0;
    QString exception;
    const bool handled = accessor->Set(CefStringToText(aName), object, value, exception);
    if (aException != nullptr) CefStringSet(aException, exception);
    return handled ? 1 : 0;
  });
}

}  // namespace

TCefV8AccessorOwn::TCefV8AccessorOwn() : TCefBaseRefCountedOwn(sizeof(cef_v8accessor_t)) {
  Data<cef_v8accessor_t>()->get = cef_v8_accessor_get;
  Data<cef_v8accessor_t>()->set = cef_v8_accessor_set;
}

bool TCefV8AccessorOwn::Get(const QString&, const TRefPtr<ICefv8Value>&, TRefPtr<ICefv8Value>&, QString&) {
  return false;
}

bool TCefV8AccessorOwn::Set(const QString&, const TRefPtr<ICefv8Value>&, const TRefPtr<ICefv8Value>&, QString&) {
  return false;
}

TCefFastV8Accessor::TCefFastV8Accessor(TCefV8AccessorGetterProc aGetter, TCefV8AccessorSetterProc aSetter)
    : FGetter(std::move(aGetter)), FSetter(std::move(aSetter)) {}

bool TCefFastV8Accessor::Get(const QString& aName, const TRefPtr<ICefv8Value>& aObject, TRefPtr<ICefv8Value>& aRetVal,
                             QString& aException) {
  return FGetter ? FGetter(aName, aObject, aRetVal, aException) : false;
}

bool TCefFastV8Accessor::Set(const QString& aName, const TRefPtr<ICefv8Value>& aObject,
                             const TRefPtr<ICefv8Value>& aValue, QString& aException) {
  return FSetter ? FSetter(aName, aObject, aValue, aException) : false;
}
