// Script values of a render host: plain data (undefined, null, Booleans, numbers,
// dates, strings, objects, arrays, array buffers) and functions that call the
// program's handler. No script engine stands behind them.
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/runtimes/chromium/capi/cef_capi.h"
#include "platform/runtimes/chromium/data/uCefRefCounted.h"
#include "platform/runtimes/chromium/data/uCefStringContainers.h"
#include "platform/runtimes/chromium/data/uCefStrings.h"
#include "platform/runtimes/chromium/renderhost/uHostNotes.h"
#include "platform/runtimes/chromium/renderhost/uHostV8.h"

namespace cef {
namespace {

// Numbers have one kind whatever made them, so the integer tests judge the value and not its
// origin: create_double(5.0) answers 1 to is_int, is_uint and is_double alike.
enum class TV8Kind { Undefined, Null, Bool, Number, Date, String, Object, Array, ArrayBuffer, Function };

// One reference of the value's to a structure the program made.
template <class TStruct>
using THeld = std::shared_ptr<TStruct>;

// The content behind a script value, shared by the structures that stand for it and by the objects
// and arrays that contain it. Kind, Bool, Number and String are filled in before the value is
// first handed out and do not change afterwards, so the methods read them without the lock.
struct TV8Data {
  explicit TV8Data(TV8Kind aKind) : Kind(aKind) {}
  const TV8Kind Kind;
  bool Bool = false;
  double Number = 0;  // numbers, and dates as seconds since the epoch
  bool UserCreated = true;
  QString String;     // strings; a function's name
  std::mutex Lock;    // guards everything below
  // Holds the data of a property and not a cef_v8value_t: the structure it was set from may go,
  // and a nested object changed through one structure shows the change through the others.
  std::map<QString, std::shared_ptr<TV8Data>> Properties;
  std::map<QString, int> AccessorKeys;  // keys the accessor serves, with their access settings
  // A null entry is a hole: it counts towards the length but reads as absent.
  std::vector<std::shared_ptr<TV8Data>> Elements;
  THeld<cef_v8accessor_t> Accessor;
  THeld<cef_v8interceptor_t> Interceptor;
  THeld<cef_v8handler_t> Handler;
  THeld<cef_v8array_buffer_release_callback_t> ReleaseCallback;
  // The program's memory, not a copy. Null means that there is nothing to give back, which is how
  // the destructor knows that NeuterArrayBuffer has already done so.
  void* Buffer = nullptr;
  size_t BufferSize = 0;
  THeld<cef_base_ref_counted_t> UserData;
  int ExternalMemory = 0;
  // What was thrown last; it stays until ClearException drops it or the next one replaces it.
  THeld<cef_v8exception_t> Exception;
  bool Rethrow = false;

  // Runs when the last structure or container lets go of the data, so no lock is needed. Members
  // are destroyed only after this body, so the callback is still held while it runs.
  ~TV8Data() {
    if (ReleaseCallback && Buffer != nullptr && ReleaseCallback->release_buffer != nullptr &&
        NotingHostMember("cef_v8array_buffer_release_callback_t", "release_buffer"))
      ReleaseCallback->release_buffer(ReleaseCallback.get(), Buffer);
  }
};

// Declared ahead because the methods of TV8ValueObject make and read values, while the definitions
// need that type to be complete.
cef_v8value_t* NewValue(std::shared_ptr<TV8Data> aData);

std::shared_ptr<TV8Data> DataOf(cef_v8value_t* aValue);

// The kinds that take keyed properties, user data and an external memory count. Date is left out
// although IsObject answers 1 for it, so a date refuses all of these.
bool IsObjectKind(TV8Kind aKind) {
  return aKind == TV8Kind::Object || aKind == TV8Kind::Array || aKind == TV8Kind::ArrayBuffer ||
         aKind == TV8Kind::Function;
}

// A reference-counted structure around shared data. Several may stand for one value, since
// GetValueByKey makes a new one whenever it returns a stored property; identity therefore lies in
// FData and not in the address.
struct TV8ValueObject : TRefCounted<TV8ValueObject, TLedgerType::V8Value> {
  // DataOf casts a cef_v8value_t pointer straight to TV8ValueObject, so this member has to stay at
  // the very start of the object, and only structures that NewValue made may be given to DataOf.
  cef_v8value_t FStruct{};
  // Starts at one, for the reference that the caller of NewValue receives.
  std::atomic<int> FRefs{1};
  const std::shared_ptr<TV8Data> FData;

  explicit TV8ValueObject(std::shared_ptr<TV8Data> aData) : FData(std::move(aData)) {}

  // Each slot gets a plain callback that leads to the method named. FStruct starts zeroed, so a
  // member added to the structure stays null for the program until it is assigned here.
  void InstallMembers() {
    using T = TV8ValueObject;
    FStruct.is_valid = &TThunk<&T::IsValid>::Callback;
    FStruct.is_undefined = &TThunk<&T::IsUndefined>::Callback;
    FStruct.is_null = &TThunk<&T::IsNull>::Callback;
    FStruct.is_bool = &TThunk<&T::IsBool>::Callback;
    FStruct.is_int = &TThunk<&T::IsInt>::Callback;
    FStruct.is_uint = &TThunk<&T::IsUInt>::Callback;
    FStruct.is_double = &TThunk<&T::IsDouble>::Callback;
    FStruct.is_date = &TThunk<&T::IsDate>::Callback;
    FStruct.is_string = &TThunk<&T::IsString>::Callback;
    FStruct.is_object = &TThunk<&T::IsObject>::Callback;
    FStruct.is_array = &TThunk<&T::IsArray>::Callback;
    FStruct.is_array_buffer = &TThunk<&T::IsArrayBuffer>::Callback;
    FStruct.is_function = &TThunk<&T::IsFunction>::Callback;
    FStruct.is_same = &TThunk<&T::IsSame>::Callback;
    FStruct.get_bool_value = &TThunk<&T::GetBoolValue>::Callback;
    FStruct.get_int_value = &TThunk<&T::GetIntValue>::Callback;
    FStruct.get_uint_value = &TThunk<&T::GetUIntValue>::Callback;
    FStruct.get_double_value = &TThunk<&T::GetDoubleValue>::Callback;
    FStruct.get_date_value = &TThunk<&T::GetDateValue>::Callback;
    FStruct.get_string_value = &TThunk<&T::GetStringValue>::Callback;
    FStruct.is_user_created = &TThunk<&T::IsUserCreated>::Callback;
    FStruct.has_exception = &TThunk<&T::HasException>::Callback;
    FStruct.get_exception = &TThunk<&T::GetException>::Callback;
    FStruct.clear_exception = &TThunk<&T::ClearException>::Callback;
    FStruct.will_rethrow_exceptions = &TThunk<&T::WillRethrowExceptions>::Callback;
    FStruct.set_rethrow_exceptions = &TThunk<&T::SetRethrowExceptions>::Callback;
    FStruct.has_value_bykey = &TThunk<&T::HasValueByKey>::Callback;
    FStruct.has_value_byindex = &TThunk<&T::HasValueByIndex>::Callback;
    FStruct.delete_value_bykey = &TThunk<&T::DeleteValueByKey>::Callback;
    FStruct.delete_value_byindex = &TThunk<&T::DeleteValueByIndex>::Callback;
    FStruct.get_value_bykey = &TThunk<&T::GetValueByKey>::Callback;
    FStruct.get_value_byindex = &TThunk<&T::GetValueByIndex>::Callback;
    FStruct.set_value_bykey = &TThunk<&T::SetValueByKey>::Callback;
    FStruct.set_value_byindex = &TThunk<&T::SetValueByIndex>::Callback;
    FStruct.set_value_byaccessor = &TThunk<&T::SetValueByAccessor>::Callback;
    FStruct.get_keys = &TThunk<&T::GetKeys>::Callback;
    FStruct.set_user_data = &TThunk<&T::SetUserData>::Callback;
    FStruct.get_user_data = &TThunk<&T::GetUserData>::Callback;
    FStruct.get_externally_allocated_memory = &TThunk<&T::GetExternallyAllocatedMemory>::Callback;
    FStruct.adjust_externally_allocated_memory = &TThunk<&T::AdjustExternallyAllocatedMemory>::Callback;
    FStruct.get_array_length = &TThunk<&T::GetArrayLength>::Callback;
    FStruct.get_array_buffer_release_callback = &TThunk<&T::GetArrayBufferReleaseCallback>::Callback;
    FStruct.neuter_array_buffer = &TThunk<&T::NeuterArrayBuffer>::Callback;
    FStruct.get_function_name = &TThunk<&T::GetFunctionName>::Callback;
    FStruct.get_function_handler = &TThunk<&T::GetFunctionHandler>::Callback;
    FStruct.execute_function = &TThunk<&T::ExecuteFunction>::Callback;
    FStruct.execute_function_with_context = &TThunk<&T::ExecuteFunctionWithContext>::Callback;
  }
  TV8Kind Kind() const { return FData->Kind; }
  // True for a whole number within both bounds, the bounds included. 3000000000 passes for IsUInt
  // but not for IsInt, -1 the other way round, and 2.5 for neither. NaN fails because it is not
  // equal to itself, and the infinities fail the bounds.
  bool IsIntegral(double aLow, double aHigh) const {
    return Kind() == TV8Kind::Number && std::floor(FData->Number) == FData->Number && FData->Number >= aLow &&
           FData->Number <= aHigh;
  }
  // Records what a handler, accessor or interceptor threw; false when nothing.
  bool Threw(cef_string_t& aException) {
    // The text is copied before the string is cleared, as clearing frees the characters it points
    // to.
    const QString text = ToQString(&aException);
    cef_string_utf16_clear(&aException);
    if (text.isEmpty()) return false;
    TExceptionData data;
    data.Message = text;
    // Takes the lock itself, and std::mutex is not recursive: callers must not hold the lock when
    // they ask.
    const std::lock_guard lock(FData->Lock);
    FData->Exception = SharedReference(NewV8Exception(data));
    return true;
  }

  int IsValid() { return 1; }
  int IsUndefined() { return Kind() == TV8Kind::Undefined ? 1 : 0; }
  int IsNull() { return Kind() == TV8Kind::Null ? 1 : 0; }
  int IsBool() { return Kind() == TV8Kind::Bool ? 1 : 0; }
  int IsInt() { return IsIntegral(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()); }
  int IsUInt() { return IsIntegral(0, std::numeric_limits<uint32_t>::max()); }
  int IsDouble() { return Kind() == TV8Kind::Number ? 1 : 0; }
  int IsDate() { return Kind() == TV8Kind::Date ? 1 : 0; }
  int IsString() { return Kind() == TV8Kind::String ? 1 : 0; }
  int IsObject() { return IsObjectKind(Kind()) || Kind() == TV8Kind::Date ? 1 : 0; }
  int IsArray() { return Kind() == TV8Kind::Array ? 1 : 0; }
  int IsArrayBuffer() { return Kind() == TV8Kind::ArrayBuffer ? 1 : 0; }
  int IsFunction() { return Kind() == TV8Kind::Function ? 1 : 0; }
  int IsSame(cef_v8value_t* aThat) {
    TAdopted that(aThat);
    // Compares the shared data: two structures fetched for the same stored property are the same
    // value, while two numbers created separately are not, even if both hold 5.
    return aThat != nullptr && DataOf(aThat) == FData ? 1 : 0;
  }
  int GetBoolValue() {
    if (Kind() == TV8Kind::Bool) return FData->Bool ? 1 : 0;
    // Numbers convert as in a script: 0 and NaN are false, the others true. The remaining kinds
    // give 0 here, strings and objects included.
    return Kind() == TV8Kind::Number && FData->Number != 0 && !std::isnan(FData->Number) ? 1 : 0;
  }
  // The range is tested first because converting a double that does not fit an int32_t is
  // undefined in C++. So 2.5 and 3000000000 both give 0, not a rounded or wrapped number.
  int32_t GetIntValue() { return IsInt() ? static_cast<int32_t>(FData->Number) : 0; }
  uint32_t GetUIntValue() { return IsUInt() ? static_cast<uint32_t>(FData->Number) : 0; }
  double GetDoubleValue() { return Kind() == TV8Kind::Number ? FData->Number : 0; }
  cef_time_t GetDateValue() {
    cef_time_t time{};
    // Other kinds leave the structure zeroed.
    if (Kind() == TV8Kind::Date) (void)cef_time_from_doublet(FData->Number, &time);
    return time;
  }
  cef_string_userfree_t GetStringValue() { return NewUserFree(Kind() == TV8Kind::String ? FData->String : QString()); }
  int IsUserCreated() { return FData->UserCreated ? 1 : 0; }
  int HasException() {
    const std::lock_guard lock(FData->Lock);
    return FData->Exception ? 1 : 0;
  }
  cef_v8exception_t* GetException() {
    const std::lock_guard lock(FData->Lock);
    // The reference is added while the lock is held; otherwise ClearException on another thread
    // could drop the exception between reading the pointer and counting it.
    return WithReference(FData->Exception.get());
  }
  int ClearException() {
    const std::lock_guard lock(FData->Lock);
    FData->Exception.reset();
    return 1;
  }
  int WillRethrowExceptions() {
    const std::lock_guard lock(FData->Lock);
    return FData->Rethrow ? 1 : 0;
  }
  int SetRethrowExceptions(int aRethrow) {
    const std::lock_guard lock(FData->Lock);
    FData->Rethrow = aRethrow != 0;
    return 1;
  }
  int HasValueByKey(const cef_string_t* aKey) {
    if (!IsObjectKind(Kind())) return 0;
    const QString key = ToQString(aKey);
    const std::lock_guard lock(FData->Lock);
    // A key registered through SetValueByAccessor counts as present without the accessor being
    // asked.
    return FData->Properties.count(key) != 0 || FData->AccessorKeys.count(key) != 0 ? 1 : 0;
  }
  int HasValueByIndex(int aIndex) {
    const std::lock_guard lock(FData->Lock);
    // A hole answers 0 although its index lies within the length: a fresh array of length 3 has no
    // value at 0, 1 or 2.
    return Kind() == TV8Kind::Array && aIndex >= 0 && static_cast<size_t>(aIndex) < FData->Elements.size() &&
                   FData->Elements[static_cast<size_t>(aIndex)]
               ? 1
               : 0;
  }
  int DeleteValueByKey(const cef_string_t* aKey) {
    if (!IsObjectKind(Kind())) return 0;
    const std::lock_guard lock(FData->Lock);
    return FData->Properties.erase(ToQString(aKey)) != 0 ? 1 : 0;
  }
  int DeleteValueByIndex(int aIndex) {
    const std::lock_guard lock(FData->Lock);
    // An index past the end is refused, while the length never shrinks: deleting index 1 of three
    // elements leaves a length of 3.
    if (Kind() != TV8Kind::Array || aIndex < 0 || static_cast<size_t>(aIndex) >= FData->Elements.size()) return 0;
    FData->Elements[static_cast<size_t>(aIndex)].reset();  // a hole, as a deleted element is
    return 1;
  }
  // Asks in a fixed order: the interceptor, then the accessor if the key was registered for it,
  // then the stored properties. The caller owns the reference to what it gets.
  cef_v8value_t* GetValueByKey(const cef_string_t* aKey) {
    if (!IsObjectKind(Kind())) return nullptr;
    const QString key = ToQString(aKey);
    THeld<cef_v8interceptor_t> interceptor;
    THeld<cef_v8accessor_t> accessor;
    std::shared_ptr<TV8Data> found;
    {
      // What the lookup needs is copied out under the lock and the callbacks run without it,
      // because they may use this same value and would block on the mutex. The shared pointers
      // keep the interceptor and the accessor alive meanwhile.
      const std::lock_guard lock(FData->Lock);
      interceptor = FData->Interceptor;
      if (FData->AccessorKeys.count(key) != 0) accessor = FData->Accessor;
      const auto it = FData->Properties.find(key);
      if (it != FData->Properties.end()) found = it->second;
    }
    cef_v8value_t* result = nullptr;
    cef_string_t exception{};
    // A view of the characters in key, so key has to outlive the calls below.
    const cef_string_t name = ViewOf(key);
    // A non-zero return means that the interceptor has dealt with the key, even if the result is
    // null; zero passes the question on. The member is tested before it is noted, so one the
    // program left out is not noted.
    if (interceptor && interceptor->get_byname != nullptr && NotingHostMember("cef_v8interceptor_t", "get_byname") &&
        interceptor->get_byname(interceptor.get(), &name, WithReference(&FStruct), &result, &exception))
      return Threw(exception) ? nullptr : result;
    if (accessor && accessor->get != nullptr && NotingHostMember("cef_v8accessor_t", "get")) {
      const bool handled = accessor->get(accessor.get(), &name, WithReference(&FStruct), &result, &exception) != 0;
      // An accessor that declines ends the lookup with null; the stored properties are consulted
      // only when no accessor getter serves the key.
      if (Threw(exception) || !handled) return nullptr;
      return result;
    }
    return found ? NewValue(found) : nullptr;
  }
  cef_v8value_t* GetValueByIndex(int aIndex) {
    // Negative indexes stop here, before the cast to size_t would turn them into huge ones. An
    // index beyond the end still goes on to the interceptor, which may serve elements that are not
    // stored.
    if (Kind() != TV8Kind::Array || aIndex < 0) return nullptr;
    THeld<cef_v8interceptor_t> interceptor;
    std::shared_ptr<TV8Data> found;
    {
      const std::lock_guard lock(FData->Lock);
      interceptor = FData->Interceptor;
      if (static_cast<size_t>(aIndex) < FData->Elements.size()) found = FData->Elements[static_cast<size_t>(aIndex)];
    }
    cef_v8value_t* result = nullptr;
    cef_string_t exception{};
    if (interceptor && interceptor->get_byindex != nullptr && NotingHostMember("cef_v8interceptor_t", "get_byindex") &&
        interceptor->get_byindex(interceptor.get(), aIndex, WithReference(&FStruct), &result, &exception))
      return Threw(exception) ? nullptr : result;
    return found ? NewValue(found) : nullptr;
  }
  int SetValueByKey(const cef_string_t* aKey, cef_v8value_t* aValue, cef_v8_propertyattribute_t) {
    // Adopted before the checks, so that the reference is given back on a refusal too. The
    // callbacks below receive references of their own.
    TAdopted value(aValue);
    if (!IsObjectKind(Kind()) || aValue == nullptr) return 0;
    const QString key = ToQString(aKey);
    THeld<cef_v8interceptor_t> interceptor;
    THeld<cef_v8accessor_t> accessor;
    {
      const std::lock_guard lock(FData->Lock);
      interceptor = FData->Interceptor;
      if (FData->AccessorKeys.count(key) != 0) accessor = FData->Accessor;
    }
    cef_string_t exception{};
    const cef_string_t name = ViewOf(key);
    // The same order as in GetValueByKey. A value that the interceptor or the accessor takes is
    // not stored in Properties as well.
    if (interceptor && interceptor->set_byname != nullptr && NotingHostMember("cef_v8interceptor_t", "set_byname") &&
        interceptor->set_byname(interceptor.get(), &name, WithReference(&FStruct), WithReference(aValue), &exception))
      return Threw(exception) ? 0 : 1;
    if (accessor && accessor->set != nullptr && NotingHostMember("cef_v8accessor_t", "set")) {
      const bool handled =
          accessor->set(accessor.get(), &name, WithReference(&FStruct), WithReference(aValue), &exception) != 0;
      return !Threw(exception) && handled ? 1 : 0;
    }
    const std::lock_guard lock(FData->Lock);
    // Only the data is kept, so the caller's structure may go after this. An earlier value under
    // the key is replaced.
    FData->Properties[key] = DataOf(aValue);
    return 1;
  }
  int SetValueByIndex(int aIndex, cef_v8value_t* aValue) {
    TAdopted value(aValue);
    // Arrays grow as a script's do, but not without bound from one call.
    constexpr int CMaxArrayLength = 1 << 24;
    // 1 << 24 is 16777216, so the highest index accepted is 16777215 and an array cannot grow past
    // the length that cef_v8value_create_array allows.
    if (Kind() != TV8Kind::Array || aValue == nullptr || aIndex < 0 || aIndex >= CMaxArrayLength) return 0;
    const std::lock_guard lock(FData->Lock);
    // The gap is filled with holes: setting index 5 in an array of length 2 gives a length of 6,
    // with holes at 2, 3 and 4.
    if (static_cast<size_t>(aIndex) >= FData->Elements.size()) FData->Elements.resize(static_cast<size_t>(aIndex) + 1);
    FData->Elements[static_cast<size_t>(aIndex)] = DataOf(aValue);
    return 1;
  }
  int SetValueByAccessor(const cef_string_t* aKey, cef_v8_accesscontrol_t aSettings, cef_v8_propertyattribute_t) {
    const QString key = ToQString(aKey);
    const std::lock_guard lock(FData->Lock);
    // This only marks the key as served by the accessor given at creation and stores no value, so
    // an object without an accessor has to refuse.
    if (!IsObjectKind(Kind()) || !FData->Accessor || key.isEmpty()) return 0;
    FData->AccessorKeys[key] = aSettings;
    return 1;
  }
  int GetKeys(cef_string_list_t aKeys) {
    if (aKeys == nullptr || !IsObjectKind(Kind())) return 0;
    const std::lock_guard lock(FData->Lock);
    for (const auto& [key, data] : FData->Properties) aKeys->FItems << key;
    // A key found in both maps is listed once. Each map comes in its sorted order: properties a
    // and c with accessor keys b and c give a, c, b. The elements of an array are not listed.
    for (const auto& [key, settings] : FData->AccessorKeys) {
      if (FData->Properties.count(key) == 0) aKeys->FItems << key;
    }
    return 1;
  }
  int SetUserData(cef_base_ref_counted_t* aUserData) {
    if (!IsObjectKind(Kind())) {
      // The reference passes to this call even when it refuses, so it is released here.
      if (aUserData != nullptr) aUserData->release(aUserData);
      return 0;
    }
    const std::lock_guard lock(FData->Lock);
    // A shared_ptr built from a null pointer with a deleter still runs that deleter, hence the
    // null test inside it. Passing null thus simply drops the earlier user data.
    FData->UserData = THeld<cef_base_ref_counted_t>(aUserData, [](cef_base_ref_counted_t* aHeld) {
      if (aHeld != nullptr) aHeld->release(aHeld);
    });
    return 1;
  }
  cef_base_ref_counted_t* GetUserData() {
    const std::lock_guard lock(FData->Lock);
    cef_base_ref_counted_t* data = FData->UserData.get();
    if (data != nullptr) data->add_ref(data);
    return data;
  }
  int GetExternallyAllocatedMemory() {
    const std::lock_guard lock(FData->Lock);
    return FData->ExternalMemory;
  }
  int AdjustExternallyAllocatedMemory(int aChange) {
    const std::lock_guard lock(FData->Lock);
    if (!IsObjectKind(Kind())) return 0;
    // The count does not go below zero: 100 with a change of -150 becomes 0. The caller gets the
    // new total, not the change.
    FData->ExternalMemory = std::max(0, FData->ExternalMemory + aChange);
    return FData->ExternalMemory;
  }
  int GetArrayLength() {
    const std::lock_guard lock(FData->Lock);
    // The cast cannot overflow, as both ways to size an array stop at 1 << 24 elements.
    return Kind() == TV8Kind::Array ? static_cast<int>(FData->Elements.size()) : 0;
  }
  cef_v8array_buffer_release_callback_t* GetArrayBufferReleaseCallback() {
    const std::lock_guard lock(FData->Lock);
    return WithReference(FData->ReleaseCallback.get());
  }
  // The buffer goes back to the program now; the value keeps no memory of it.
  int NeuterArrayBuffer() {
    THeld<cef_v8array_buffer_release_callback_t> callback;
    void* buffer = nullptr;
    {
      const std::lock_guard lock(FData->Lock);
      if (Kind() != TV8Kind::ArrayBuffer || FData->Buffer == nullptr) return 0;
      // Taking the pointer out under the lock makes the release happen once: a second call finds
      // null and returns 0, and the destructor has nothing left to give back.
      buffer = std::exchange(FData->Buffer, nullptr);
      FData->BufferSize = 0;
      callback = FData->ReleaseCallback;
    }
    // Called after the lock is gone, since the program's code may come back to this value.
    if (callback && callback->release_buffer != nullptr &&
        NotingHostMember("cef_v8array_buffer_release_callback_t", "release_buffer"))
      callback->release_buffer(callback.get(), buffer);
    return 1;
  }
  cef_string_userfree_t GetFunctionName() {
    return NewUserFree(Kind() == TV8Kind::Function ? FData->String : QString());
  }
  cef_v8handler_t* GetFunctionHandler() {
    const std::lock_guard lock(FData->Lock);
    return WithReference(FData->Handler.get());
  }
  cef_v8value_t* ExecuteFunction(cef_v8value_t* aObject, size_t aCount, cef_v8value_t* const* aArguments) {
    return ExecuteFunctionWithContext(nullptr, aObject, aCount, aArguments);
  }
  cef_v8value_t* ExecuteFunctionWithContext(cef_v8context_t* aContext, cef_v8value_t* aObject, size_t aCount,
                                            cef_v8value_t* const* aArguments) {
    // The references to the context, the receiver and the arguments belong to this call, so they
    // are adopted before the first return.
    TAdopted context(aContext);
    TAdopted object(aObject);
    std::vector<std::unique_ptr<TAdopted<cef_v8value_t>>> arguments;
    // A null array counts as no arguments, whatever aCount says.
    for (size_t i = 0; aArguments != nullptr && i < aCount; ++i)
      arguments.push_back(std::make_unique<TAdopted<cef_v8value_t>>(aArguments[i]));
    THeld<cef_v8handler_t> handler;
    {
      const std::lock_guard lock(FData->Lock);
      // The handler is copied out and runs without the lock, so that it may use this value or call
      // the function again.
      handler = FData->Handler;
    }
    if (Kind() != TV8Kind::Function || !handler || handler->execute == nullptr) return nullptr;
    // The handler receives its own reference to the receiver and to each argument.
    std::vector<cef_v8value_t*> handed;
    for (const auto& argument : arguments) handed.push_back(WithReference(argument->get()));
    const cef_string_t name = ViewOf(FData->String);
    cef_v8value_t* result = nullptr;
    cef_string_t exception{};
    NoteHostMember("cef_v8handler_t", "execute");
    const bool handled = handler->execute(handler.get(), &name, WithReference(aObject), handed.size(),
                                          handed.data(), &result, &exception) != 0;
    // A throw wins over a result: the result is released, and the caller gets null and finds the
    // text through GetException.
    if (Threw(exception)) {
      if (result != nullptr) result->base.release(&result->base);
      return nullptr;
    }
    // A handler that declines and sets no result yields undefined. A result that was set is
    // returned even if the handler declined.
    if (!handled && result == nullptr) return NewValue(std::make_shared<TV8Data>(TV8Kind::Undefined));
    return result;
  }
};

cef_v8value_t* NewValue(std::shared_ptr<TV8Data> aData) { return TV8ValueObject::Create(std::move(aData)); }

std::shared_ptr<TV8Data> DataOf(cef_v8value_t* aValue) {
  return aValue != nullptr ? reinterpret_cast<TV8ValueObject*>(aValue)->FData : nullptr;
}

// For kinds that need no content beyond their kind.
cef_v8value_t* NewOf(TV8Kind aKind) { return NewValue(std::make_shared<TV8Data>(aKind)); }

// A double holds all signed and unsigned 32-bit integers exactly, so create_int and create_uint
// lose nothing here.
cef_v8value_t* NewNumber(double aNumber) {
  auto data = std::make_shared<TV8Data>(TV8Kind::Number);
  data->Number = aNumber;
  return NewValue(std::move(data));
}

}  // namespace
}  // namespace cef

using namespace cef;

CEF_EXPORT cef_v8value_t* cef_v8value_create_undefined(void) { return NewOf(TV8Kind::Undefined); }
CEF_EXPORT cef_v8value_t* cef_v8value_create_null(void) { return NewOf(TV8Kind::Null); }
CEF_EXPORT cef_v8value_t* cef_v8value_create_bool(int value) {
  auto data = std::make_shared<TV8Data>(TV8Kind::Bool);
  // Any non-zero number becomes true and reads back as 1.
  data->Bool = value != 0;
  return NewValue(std::move(data));
}
CEF_EXPORT cef_v8value_t* cef_v8value_create_int(int32_t value) { return NewNumber(value); }
CEF_EXPORT cef_v8value_t* cef_v8value_create_uint(uint32_t value) { return NewNumber(value); }
CEF_EXPORT cef_v8value_t* cef_v8value_create_double(double value) { return NewNumber(value); }
CEF_EXPORT cef_v8value_t* cef_v8value_create_date(const cef_time_t* date) {
  double seconds = 0;
  // Refused with null, because a value left at 0 seconds would read as a real date, the epoch.
  if (date == nullptr || !cef_time_to_doublet(date, &seconds)) return nullptr;
  auto data = std::make_shared<TV8Data>(TV8Kind::Date);
  data->Number = seconds;
  return NewValue(std::move(data));
}
CEF_EXPORT cef_v8value_t* cef_v8value_create_string(const cef_string_t* value) {
  auto data = std::make_shared<TV8Data>(TV8Kind::String);
  data->String = ToQString(value);
  return NewValue(std::move(data));
}
CEF_EXPORT cef_v8value_t* cef_v8value_create_object(cef_v8accessor_t* accessor, cef_v8interceptor_t* interceptor) {
  auto data = std::make_shared<TV8Data>(TV8Kind::Object);
  // The data keeps the reference, so the accessor and the interceptor live as long as the object
  // itself and not just as long as this structure. The accessor serves a key only after
  // set_value_byaccessor has named it.
  if (accessor != nullptr) data->Accessor = SharedReference(accessor);
  if (interceptor != nullptr) data->Interceptor = SharedReference(interceptor);
  return NewValue(std::move(data));
}
CEF_EXPORT cef_v8value_t* cef_v8value_create_array(int length) {
  // The same bound that SetValueByIndex keeps, so neither way can make a longer array.
  if (length < 0 || length > (1 << 24)) return nullptr;
  auto data = std::make_shared<TV8Data>(TV8Kind::Array);
  // The new elements are null, which makes them holes and not undefined values.
  data->Elements.resize(static_cast<size_t>(length));
  return NewValue(std::move(data));
}
CEF_EXPORT cef_v8value_t* cef_v8value_create_array_buffer(void* buffer, size_t length,
                                                          cef_v8array_buffer_release_callback_t* release_callback) {
  auto data = std::make_shared<TV8Data>(TV8Kind::ArrayBuffer);
  // The memory is used in place, so it has to stay valid until release_buffer is called, on
  // neutering or when the last reference to the data goes.
  data->Buffer = buffer;
  data->BufferSize = length;
  if (release_callback != nullptr) data->ReleaseCallback = SharedReference(release_callback);
  return NewValue(std::move(data));
}
CEF_EXPORT cef_v8value_t* cef_v8value_create_function(const cef_string_t* name, cef_v8handler_t* handler) {
  // Adopted ahead of the checks, so that a call refused for its empty name does not keep the
  // handler's reference.
  TAdopted adopted(handler);
  const QString text = ToQString(name);
  if (text.isEmpty() || handler == nullptr) return nullptr;
  auto data = std::make_shared<TV8Data>(TV8Kind::Function);
  data->String = text;
  // Take hands the adopted reference on to the data, which holds it from here.
  data->Handler = SharedReference(adopted.Take());
  return NewValue(std::move(data));
}
