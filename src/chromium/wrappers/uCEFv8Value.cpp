#include "chromium/wrappers/uCEFv8Value.h"

#include <memory>

#include "chromium/wrappers/uCEFExceptions.h"
#include "chromium/wrappers/uCEFLibFunctions.h"
#include "chromium/wrappers/uCEFStringList.h"
#include "chromium/wrappers/uCEFStrings.h"
#include "chromium/wrappers/uCEFTime.h"
#include "chromium/wrappers/uCEFv8ArrayBufferReleaseCallback.h"
#include "chromium/wrappers/uCEFv8Exception.h"
#include "chromium/wrappers/uCEFv8Handler.h"

namespace {

// The arguments' structures, each with a reference the runtime takes over; no block
// for no arguments. The block is freed, and the references taken are given back
// until handed over, whatever happens on the way.
class TArgumentBlock {
 public:
  explicit TArgumentBlock(std::size_t aSize) {
    if (aSize > 0) FBlock = std::make_unique<cef_v8value_t*[]>(aSize);
  }
  TArgumentBlock(const TArgumentBlock&) = delete;
  TArgumentBlock& operator=(const TArgumentBlock&) = delete;
  ~TArgumentBlock() {
    for (std::size_t i = 0; i < FCount; ++i) {
      if (FBlock[i] != nullptr) FBlock[i]->base.release(&FBlock[i]->base);
    }
  }
  void Add(const TRefPtr<ICefv8Value>& aArgument) {
    FBlock[FCount] = CefGetData<cef_v8value_t>(aArgument);
    ++FCount;
  }
  [[nodiscard]] std::size_t Count() const { return FCount; }
  // The block for the runtime, which now owns the references.
  [[nodiscard]] cef_v8value_t* const* HandOver() {
    FCount = 0;
    return FBlock.get();
  }

 private:
  std::unique_ptr<cef_v8value_t*[]> FBlock;
  std::size_t FCount = 0;
};

// A structure's reference taken for the runtime, given back unless handed over.
struct TStructureRelease {
  void operator()(void* aStructure) const {
    auto* base = static_cast<cef_base_ref_counted_t*>(aStructure);
    base->release(base);
  }
};
template <class TStruct>
using TTaken = std::unique_ptr<TStruct, TStructureRelease>;

}  // namespace

bool TCefv8ValueRef::IsValid() { return S()->is_valid(S()) != 0; }
bool TCefv8ValueRef::IsUndefined() { return S()->is_undefined(S()) != 0; }
bool TCefv8ValueRef::IsNull() { return S()->is_null(S()) != 0; }
bool TCefv8ValueRef::IsBool() { return S()->is_bool(S()) != 0; }
bool TCefv8ValueRef::IsInt() { return S()->is_int(S()) != 0; }
bool TCefv8ValueRef::IsUInt() { return S()->is_uint(S()) != 0; }
bool TCefv8ValueRef::IsDouble() { return S()->is_double(S()) != 0; }
bool TCefv8ValueRef::IsDate() { return S()->is_date(S()) != 0; }
bool TCefv8ValueRef::IsString() { return S()->is_string(S()) != 0; }
bool TCefv8ValueRef::IsObject() { return S()->is_object(S()) != 0; }
bool TCefv8ValueRef::IsArray() { return S()->is_array(S()) != 0; }
bool TCefv8ValueRef::IsArrayBuffer() { return S()->is_array_buffer(S()) != 0; }
bool TCefv8ValueRef::IsFunction() { return S()->is_function(S()) != 0; }

bool TCefv8ValueRef::IsSame(const TRefPtr<ICefv8Value>& aThat) {
  return S()->is_same(S(), CefGetData<cef_v8value_t>(aThat)) != 0;
}

bool TCefv8ValueRef::GetBoolValue() { return S()->get_bool_value(S()) != 0; }
std::int32_t TCefv8ValueRef::GetIntValue() { return S()->get_int_value(S()); }
std::uint32_t TCefv8ValueRef::GetUIntValue() { return S()->get_uint_value(S()); }
double TCefv8ValueRef::GetDoubleValue() { return S()->get_double_value(S()); }
TDateTime TCefv8ValueRef::GetDateValue() { return CefTimeToDateTime(S()->get_date_value(S())); }
QString TCefv8ValueRef::GetStringValue() { return CefUserFreeStringToText(S()->get_string_value(S())); }
bool TCefv8ValueRef::IsUserCreated() { return S()->is_user_created(S()) != 0; }
bool TCefv8ValueRef::HasException() { return S()->has_exception(S()) != 0; }

TRefPtr<ICefV8Exception> TCefv8ValueRef::GetException() { return TCefV8ExceptionRef::UnWrap(S()->get_exception(S())); }

bool TCefv8ValueRef::ClearException() { return S()->clear_exception(S()) != 0; }
bool TCefv8ValueRef::WillRethrowExceptions() { return S()->will_rethrow_exceptions(S()) != 0; }
bool TCefv8ValueRef::SetRethrowExceptions(bool aRethrow) { return S()->set_rethrow_exceptions(S(), aRethrow) != 0; }

bool TCefv8ValueRef::HasValueByKey(const QString& aKey) {
  const cef_string_t key = TextToCefString(aKey);
  return S()->has_value_bykey(S(), &key) != 0;
}

bool TCefv8ValueRef::HasValueByIndex(std::int32_t aIndex) { return S()->has_value_byindex(S(), aIndex) != 0; }

bool TCefv8ValueRef::DeleteValueByKey(const QString& aKey) {
  const cef_string_t key = TextToCefString(aKey);
  return S()->delete_value_bykey(S(), &key) != 0;
}

bool TCefv8ValueRef::DeleteValueByIndex(std::int32_t aIndex) { return S()->delete_value_byindex(S(), aIndex) != 0; }

TRefPtr<ICefv8Value> TCefv8ValueRef::GetValueByKey(const QString& aKey) {
  const cef_string_t key = TextToCefString(aKey);
  return UnWrap(S()->get_value_bykey(S(), &key));
}

TRefPtr<ICefv8Value> TCefv8ValueRef::GetValueByIndex(std::int32_t aIndex) {
  return UnWrap(S()->get_value_byindex(S(), aIndex));
}

bool TCefv8ValueRef::SetValueByKey(const QString& aKey, const TRefPtr<ICefv8Value>& aValue,
                                   TCefV8PropertyAttributes aAttribute) {
  const cef_string_t key = TextToCefString(aKey);
  return S()->set_value_bykey(S(), &key, CefGetData<cef_v8value_t>(aValue), aAttribute) != 0;
}

bool TCefv8ValueRef::SetValueByIndex(std::int32_t aIndex, const TRefPtr<ICefv8Value>& aValue) {
  return S()->set_value_byindex(S(), aIndex, CefGetData<cef_v8value_t>(aValue)) != 0;
}

bool TCefv8ValueRef::SetValueByAccessor(const QString& aKey, TCefV8AccessControls aSettings,
                                        TCefV8PropertyAttributes aAttribute) {
  const cef_string_t key = TextToCefString(aKey);
  return S()->set_value_byaccessor(S(), &key, aSettings, aAttribute) != 0;
}

std::int32_t TCefv8ValueRef::GetKeys(QStringList* aKeys) {
  if (aKeys == nullptr) return 0;
  // The runtime fills a list of ours; it is freed when this returns, whatever the answer.
  const TRefPtr<ICefStringList> keys = MakeCounted<TCefStringListOwn>();
  if (S()->get_keys(S(), keys->GetHandle()) == 0) return 0;
  keys->CopyToStrings(aKeys);
  return static_cast<std::int32_t>(aKeys->size());
}

bool TCefv8ValueRef::SetUserData(const TRefPtr<ICefv8Value>& aData) {
  return S()->set_user_data(S(), aData ? aData->Wrap() : nullptr) != 0;
}

// Only values are set as user data by this binding.
TRefPtr<ICefv8Value> TCefv8ValueRef::GetUserData() { return UnWrap(S()->get_user_data(S())); }

std::int32_t TCefv8ValueRef::GetExternallyAllocatedMemory() { return S()->get_externally_allocated_memory(S()); }

std::int32_t TCefv8ValueRef::AdjustExternallyAllocatedMemory(std::int32_t aChangeInBytes) {
  return S()->adjust_externally_allocated_memory(S(), aChangeInBytes);
}

std::int32_t TCefv8ValueRef::GetArrayLength() { return S()->get_array_length(S()); }

TRefPtr<ICefv8ArrayBufferReleaseCallback> TCefv8ValueRef::GetArrayBufferReleaseCallback() {
  return TCefv8ArrayBufferReleaseCallbackRef::UnWrap(S()->get_array_buffer_release_callback(S()));
}

bool TCefv8ValueRef::NeuterArrayBuffer() { return S()->neuter_array_buffer(S()) != 0; }

QString TCefv8ValueRef::GetFunctionName() { return CefUserFreeStringToText(S()->get_function_name(S())); }

TRefPtr<ICefv8Handler> TCefv8ValueRef::GetFunctionHandler() {
  return TCefv8HandlerRef::UnWrap(S()->get_function_handler(S()));
}

TRefPtr<ICefv8Value> TCefv8ValueRef::ExecuteFunction(const TRefPtr<ICefv8Value>& aObject,
                                                     const TCefv8ValueArray& aArguments) {
  return CefGuarded("TCefv8ValueRef.ExecuteFunction", TRefPtr<ICefv8Value>(), [&] {
    TArgumentBlock arguments(aArguments.size());
    for (const TRefPtr<ICefv8Value>& argument : aArguments) arguments.Add(argument);
    TTaken<cef_v8value_t> object(CefGetData<cef_v8value_t>(aObject));
    const std::size_t count = arguments.Count();
    return UnWrap(S()->execute_function(S(), object.release(), count, arguments.HandOver()));
  });
}

TRefPtr<ICefv8Value> TCefv8ValueRef::ExecuteFunctionWithContext(const TRefPtr<ICefv8Context>& aContext,
                                                                const TRefPtr<ICefv8Value>& aObject,
                                                                const TCefv8ValueArray& aArguments) {
  return CefGuarded("TCefv8ValueRef.ExecuteFunctionWithContext", TRefPtr<ICefv8Value>(), [&] {
    TArgumentBlock arguments(aArguments.size());
    for (const TRefPtr<ICefv8Value>& argument : aArguments) arguments.Add(argument);
    TTaken<cef_v8context_t> context(CefGetData<cef_v8context_t>(aContext));
    TTaken<cef_v8value_t> object(CefGetData<cef_v8value_t>(aObject));
    const std::size_t count = arguments.Count();
    return UnWrap(
        S()->execute_function_with_context(S(), context.release(), object.release(), count, arguments.HandOver()));
  });
}

TRefPtr<ICefv8Value> TCefv8ValueRef::UnWrap(void* aData) {
  return TCefBaseRefCountedRef::UnWrap<TCefv8ValueRef, ICefv8Value>(aData);
}

TRefPtr<ICefv8Value> TCefv8ValueRef::NewUndefined() {
  if (!CefLibLoaded()) return {};
  return UnWrap(GCefExports.cef_v8value_create_undefined());
}

TRefPtr<ICefv8Value> TCefv8ValueRef::NewNull() {
  if (!CefLibLoaded()) return {};
  return UnWrap(GCefExports.cef_v8value_create_null());
}

TRefPtr<ICefv8Value> TCefv8ValueRef::NewBool(bool aValue) {
  if (!CefLibLoaded()) return {};
  return UnWrap(GCefExports.cef_v8value_create_bool(aValue ? 1 : 0));
}

TRefPtr<ICefv8Value> TCefv8ValueRef::NewInt(std::int32_t aValue) {
  if (!CefLibLoaded()) return {};
  return UnWrap(GCefExports.cef_v8value_create_int(aValue));
}

TRefPtr<ICefv8Value> TCefv8ValueRef::NewUInt(std::uint32_t aValue) {
  if (!CefLibLoaded()) return {};
  return UnWrap(GCefExports.cef_v8value_create_uint(aValue));
}

TRefPtr<ICefv8Value> TCefv8ValueRef::NewDouble(double aValue) {
  if (!CefLibLoaded()) return {};
  return UnWrap(GCefExports.cef_v8value_create_double(aValue));
}

TRefPtr<ICefv8Value> TCefv8ValueRef::NewDate(TDateTime aValue) {
  if (!CefLibLoaded()) return {};
  const cef_time_t time = DateTimeToCefTime(aValue);
  return UnWrap(GCefExports.cef_v8value_create_date(&time));
}

TRefPtr<ICefv8Value> TCefv8ValueRef::NewString(const QString& aValue) {
  if (!CefLibLoaded()) return {};
  const cef_string_t value = TextToCefString(aValue);
  return UnWrap(GCefExports.cef_v8value_create_string(&value));
}

TRefPtr<ICefv8Value> TCefv8ValueRef::NewObject(const TRefPtr<ICefV8Accessor>& aAccessor,
                                               const TRefPtr<ICefV8Interceptor>& aInterceptor) {
  if (!CefLibLoaded()) return {};
  return UnWrap(GCefExports.cef_v8value_create_object(CefGetData<cef_v8accessor_t>(aAccessor),
                                                      CefGetData<cef_v8interceptor_t>(aInterceptor)));
}

TRefPtr<ICefv8Value> TCefv8ValueRef::NewObjectProc(TCefV8AccessorGetterProc aGetter, TCefV8AccessorSetterProc aSetter,
                                                   TCefV8InterceptorGetterByNameProc aGetterByName,
                                                   TCefV8InterceptorSetterByNameProc aSetterByName,
                                                   TCefV8InterceptorGetterByIndexProc aGetterByIndex,
                                                   TCefV8InterceptorSetterByIndexProc aSetterByIndex) {
  const TRefPtr<ICefV8Accessor> accessor = MakeCounted<TCefFastV8Accessor>(std::move(aGetter), std::move(aSetter));
  const TRefPtr<ICefV8Interceptor> interceptor = MakeCounted<TCefFastV8Interceptor>(
      std::move(aGetterByName), std::move(aSetterByName), std::move(aGetterByIndex), std::move(aSetterByIndex));
  return NewObject(accessor, interceptor);
}

TRefPtr<ICefv8Value> TCefv8ValueRef::NewArray(std::int32_t aLength) {
  if (!CefLibLoaded()) return {};
  return UnWrap(GCefExports.cef_v8value_create_array(aLength));
}

TRefPtr<ICefv8Value> TCefv8ValueRef::NewArrayBuffer(void* aBuffer, std::size_t aLength,
                                                    const TRefPtr<ICefv8ArrayBufferReleaseCallback>& aCallback) {
  if (!CefLibLoaded()) return {};
  return UnWrap(GCefExports.cef_v8value_create_array_buffer(
      aBuffer, aLength, CefGetData<cef_v8array_buffer_release_callback_t>(aCallback)));
}

TRefPtr<ICefv8Value> TCefv8ValueRef::NewFunction(const QString& aName, const TRefPtr<ICefv8Handler>& aHandler) {
  if (!CefLibLoaded()) return {};
  const cef_string_t name = TextToCefString(aName);
  return UnWrap(GCefExports.cef_v8value_create_function(&name, CefGetData<cef_v8handler_t>(aHandler)));
}
