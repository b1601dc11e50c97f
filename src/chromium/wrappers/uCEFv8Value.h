/*
 * Puts a script value's C handle behind the ICefv8Value interface, so that callers test, read,
 * change and call script values through counted references. The pointer handed to the constructor
 * is kept by the base class, and S() gives it back as a cef_v8value_t. New values come from the
 * static New operations and existing handles enter through UnWrap; both hand out interface
 * references, so calling code need not hold this class by name. A caller normally asks an Is
 * method for the type before using the matching Get method.
 */
#pragma once
// A script value of the runtime's engine, and the class operations that make new
// values. Values exist only in render processes.
#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "chromium/wrappers/uCEFv8Accessor.h"
#include "chromium/wrappers/uCEFv8Interceptor.h"
#include "chromium/wrappers/uCEFv8Interfaces.h"

// Adds no field of its own: the handle in the base is the whole state. Two wrapper objects may
// therefore stand for one script value, so compare values with IsSame and not by the address of
// the wrapper.
class TCefv8ValueRef : public TCefBaseRefCountedRef, public virtual ICefv8Value {
 public:
  // Explicit, so that a bare pointer never turns into a wrapper by silent conversion.
  explicit TCefv8ValueRef(void* aData) : TCefBaseRefCountedRef(aData) {}
  bool IsValid() override;
  bool IsUndefined() override;
  bool IsNull() override;
  bool IsBool() override;
  // The number tests can overlap, since a small whole number fits more than one of the types. Code
  // that branches on them should ask for the narrow types before IsDouble.
  bool IsInt() override;
  bool IsUInt() override;
  bool IsDouble() override;
  bool IsDate() override;
  bool IsString() override;
  bool IsObject() override;
  bool IsArray() override;
  bool IsArrayBuffer() override;
  bool IsFunction() override;
  bool IsSame(const TRefPtr<ICefv8Value>& aThat) override;
  bool GetBoolValue() override;
  std::int32_t GetIntValue() override;
  std::uint32_t GetUIntValue() override;
  double GetDoubleValue() override;
  TDateTime GetDateValue() override;
  QString GetStringValue() override;
  bool IsUserCreated() override;
  bool HasException() override;
  // The exception belongs to this value object and stays readable until ClearException, so look
  // here after a failed access before making the next one.
  TRefPtr<ICefV8Exception> GetException() override;
  bool ClearException() override;
  bool WillRethrowExceptions() override;
  bool SetRethrowExceptions(bool aRethrow) override;
  bool HasValueByKey(const QString& aKey) override;
  bool HasValueByIndex(std::int32_t aIndex) override;
  bool DeleteValueByKey(const QString& aKey) override;
  bool DeleteValueByIndex(std::int32_t aIndex) override;
  TRefPtr<ICefv8Value> GetValueByKey(const QString& aKey) override;
  TRefPtr<ICefv8Value> GetValueByIndex(std::int32_t aIndex) override;
  bool SetValueByKey(const QString& aKey, const TRefPtr<ICefv8Value>& aValue,
                     TCefV8PropertyAttributes aAttribute) override;
  bool SetValueByIndex(std::int32_t aIndex, const TRefPtr<ICefv8Value>& aValue) override;
  // Takes no accessor, because reads and writes of aKey go to the one the object was given in
  // NewObject.
  bool SetValueByAccessor(const QString& aKey, TCefV8AccessControls aSettings,
                          TCefV8PropertyAttributes aAttribute) override;
  std::int32_t GetKeys(QStringList* aKeys) override;
  bool SetUserData(const TRefPtr<ICefv8Value>& aData) override;
  TRefPtr<ICefv8Value> GetUserData() override;
  std::int32_t GetExternallyAllocatedMemory() override;
  // The argument is a change and not a total: 4096 after allocating that many bytes for the
  // object, -4096 once they are freed. The engine weighs the sum when it schedules garbage
  // collection.
  std::int32_t AdjustExternallyAllocatedMemory(std::int32_t aChangeInBytes) override;
  std::int32_t GetArrayLength() override;
  TRefPtr<ICefv8ArrayBufferReleaseCallback> GetArrayBufferReleaseCallback() override;
  bool NeuterArrayBuffer() override;
  QString GetFunctionName() override;
  TRefPtr<ICefv8Handler> GetFunctionHandler() override;
  // A failure on the way is reported under the operation's name and thrown again
  // only with ReRaiseExceptions; the result is then null.
  TRefPtr<ICefv8Value> ExecuteFunction(const TRefPtr<ICefv8Value>& aObject,
                                       const TCefv8ValueArray& aArguments) override;
  // Runs the function in aContext, where ExecuteFunction uses the context that is current at the
  // call.
  TRefPtr<ICefv8Value> ExecuteFunctionWithContext(const TRefPtr<ICefv8Context>& aContext,
                                                  const TRefPtr<ICefv8Value>& aObject,
                                                  const TCefv8ValueArray& aArguments) override;

  [[nodiscard]] static TRefPtr<ICefv8Value> UnWrap(void* aData);
  // New values; null when the runtime makes none (or is not loaded).
  [[nodiscard]] static TRefPtr<ICefv8Value> NewUndefined();
  [[nodiscard]] static TRefPtr<ICefv8Value> NewNull();
  [[nodiscard]] static TRefPtr<ICefv8Value> NewBool(bool aValue);
  [[nodiscard]] static TRefPtr<ICefv8Value> NewInt(std::int32_t aValue);
  // Separate from NewInt because of the range: 4000000000 fits here but is above the signed limit
  // of 2147483647.
  [[nodiscard]] static TRefPtr<ICefv8Value> NewUInt(std::uint32_t aValue);
  [[nodiscard]] static TRefPtr<ICefv8Value> NewDouble(double aValue);
  [[nodiscard]] static TRefPtr<ICefv8Value> NewDate(TDateTime aValue);
  [[nodiscard]] static TRefPtr<ICefv8Value> NewString(const QString& aValue);
  // The accessor serves the names registered with SetValueByAccessor, while the interceptor is
  // asked about properties by name and by index.
  [[nodiscard]] static TRefPtr<ICefv8Value> NewObject(const TRefPtr<ICefV8Accessor>& aAccessor,
                                                      const TRefPtr<ICefV8Interceptor>& aInterceptor);
  // An object served by a Fast accessor over the two accessor procedures and a Fast
  // interceptor over the four interceptor procedures (each may be empty).
  [[nodiscard]] static TRefPtr<ICefv8Value> NewObjectProc(TCefV8AccessorGetterProc aGetter,
                                                          TCefV8AccessorSetterProc aSetter,
                                                          TCefV8InterceptorGetterByNameProc aGetterByName,
                                                          TCefV8InterceptorSetterByNameProc aSetterByName,
                                                          TCefV8InterceptorGetterByIndexProc aGetterByIndex,
                                                          TCefV8InterceptorSetterByIndexProc aSetterByIndex);
  [[nodiscard]] static TRefPtr<ICefv8Value> NewArray(std::int32_t aLength);
  // The engine reads aBuffer's aLength bytes in place until aCallback takes it back.
  [[nodiscard]] static TRefPtr<ICefv8Value> NewArrayBuffer(void* aBuffer, std::size_t aLength,
                                                           const TRefPtr<ICefv8ArrayBufferReleaseCallback>& aCallback);
  // aName and aHandler are what GetFunctionName and GetFunctionHandler later report for the value.
  [[nodiscard]] static TRefPtr<ICefv8Value> NewFunction(const QString& aName, const TRefPtr<ICefv8Handler>& aHandler);

 private:
  // The constructor takes an untyped pointer, so it must be given a cef_v8value_t for this view to
  // hold.
  [[nodiscard]] cef_v8value_t* S() const { return Data<cef_v8value_t>(); }
};
