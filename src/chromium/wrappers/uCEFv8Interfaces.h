#pragma once
// The script engine of a render process as the binding offers it: values,
// contexts, exceptions, the program's native functions, property accessors and
// interceptors, and the callbacks that take array buffers back. Every operation
// runs on the render process's renderer thread.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "chromium/wrappers/uCEFInterfaces.h"
#include "foundation/uRecordTypes.h"
#include "platform/runtimes/chromium/capi/cef_v8.h"

class ICefBrowser;
class ICefFrame;
class ICefTaskRunner;
class ICefv8Value;
class ICefv8Context;
class ICefV8Exception;
class ICefv8Handler;
class ICefv8ArrayBufferReleaseCallback;

// The runtime's flags, unchanged.
using TCefV8PropertyAttributes = cef_v8_propertyattribute_t;
using TCefV8AccessControls = cef_v8_accesscontrol_t;

using TCefv8ValueArray = std::vector<TRefPtr<ICefv8Value>>;

class ICefV8Exception : public virtual ICefBaseRefCounted {
 public:
  [[nodiscard]] virtual QString GetMessage() = 0;
  [[nodiscard]] virtual QString GetSourceLine() = 0;
  [[nodiscard]] virtual QString GetScriptResourceName() = 0;
  [[nodiscard]] virtual std::int32_t GetLineNumber() = 0;
  [[nodiscard]] virtual std::int32_t GetStartPosition() = 0;
  [[nodiscard]] virtual std::int32_t GetEndPosition() = 0;
  [[nodiscard]] virtual std::int32_t GetStartColumn() = 0;
  [[nodiscard]] virtual std::int32_t GetEndColumn() = 0;

 protected:
  ~ICefV8Exception() = default;
};

class ICefv8Context : public virtual ICefBaseRefCounted {
 public:
  [[nodiscard]] virtual TRefPtr<ICefTaskRunner> GetTaskRunner() = 0;
  [[nodiscard]] virtual bool IsValid() = 0;
  [[nodiscard]] virtual TRefPtr<ICefBrowser> GetBrowser() = 0;
  [[nodiscard]] virtual TRefPtr<ICefFrame> GetFrame() = 0;
  [[nodiscard]] virtual TRefPtr<ICefv8Value> GetGlobal() = 0;
  [[nodiscard]] virtual bool Enter() = 0;
  [[nodiscard]] virtual bool Exit() = 0;
  [[nodiscard]] virtual bool IsSame(const TRefPtr<ICefv8Context>& aThat) = 0;
  // aResult and aException start null and hold what the runtime gave back.
  [[nodiscard]] virtual bool Eval(const QString& aCode, const QString& aScriptUrl, std::int32_t aStartLine,
                                  TRefPtr<ICefv8Value>& aResult, TRefPtr<ICefV8Exception>& aException) = 0;

 protected:
  ~ICefv8Context() = default;
};

// A native function's body: the runtime calls it with the function's name, the
// receiver and the arguments; it answers whether it handled the call.
class ICefv8Handler : public virtual ICefBaseRefCounted {
 public:
  [[nodiscard]] virtual bool Execute(const QString& aName, const TRefPtr<ICefv8Value>& aObject,
                                     const TCefv8ValueArray& aArguments, TRefPtr<ICefv8Value>& aRetVal,
                                     QString& aException) = 0;

 protected:
  ~ICefv8Handler() = default;
};

// Takes back the memory of an array buffer the program lent the engine.
class ICefv8ArrayBufferReleaseCallback : public virtual ICefBaseRefCounted {
 public:
  virtual void ReleaseBuffer(void* aBuffer) = 0;

 protected:
  ~ICefv8ArrayBufferReleaseCallback() = default;
};

// Serves the properties an object marked for it by key.
class ICefV8Accessor : public virtual ICefBaseRefCounted {
 public:
  [[nodiscard]] virtual bool Get(const QString& aName, const TRefPtr<ICefv8Value>& aObject,
                                 TRefPtr<ICefv8Value>& aRetVal, QString& aException) = 0;
  [[nodiscard]] virtual bool Set(const QString& aName, const TRefPtr<ICefv8Value>& aObject,
                                 const TRefPtr<ICefv8Value>& aValue, QString& aException) = 0;

 protected:
  ~ICefV8Accessor() = default;
};

// Sees every property read and write of its object, by name and by index.
class ICefV8Interceptor : public virtual ICefBaseRefCounted {
 public:
  [[nodiscard]] virtual bool GetByName(const QString& aName, const TRefPtr<ICefv8Value>& aObject,
                                       TRefPtr<ICefv8Value>& aRetVal, QString& aException) = 0;
  [[nodiscard]] virtual bool GetByIndex(std::int32_t aIndex, const TRefPtr<ICefv8Value>& aObject,
                                        TRefPtr<ICefv8Value>& aRetVal, QString& aException) = 0;
  [[nodiscard]] virtual bool SetByName(const QString& aName, const TRefPtr<ICefv8Value>& aObject,
                                       const TRefPtr<ICefv8Value>& aValue, QString& aException) = 0;
  [[nodiscard]] virtual bool SetByIndex(std::int32_t aIndex, const TRefPtr<ICefv8Value>& aObject,
                                        const TRefPtr<ICefv8Value>& aValue, QString& aException) = 0;

 protected:
  ~ICefV8Interceptor() = default;
};

class ICefv8Value : public virtual ICefBaseRefCounted {
 public:
  [[nodiscard]] virtual bool IsValid() = 0;
  [[nodiscard]] virtual bool IsUndefined() = 0;
  [[nodiscard]] virtual bool IsNull() = 0;
  [[nodiscard]] virtual bool IsBool() = 0;
  [[nodiscard]] virtual bool IsInt() = 0;
  [[nodiscard]] virtual bool IsUInt() = 0;
  [[nodiscard]] virtual bool IsDouble() = 0;
  [[nodiscard]] virtual bool IsDate() = 0;
  [[nodiscard]] virtual bool IsString() = 0;
  [[nodiscard]] virtual bool IsObject() = 0;
  [[nodiscard]] virtual bool IsArray() = 0;
  [[nodiscard]] virtual bool IsArrayBuffer() = 0;
  [[nodiscard]] virtual bool IsFunction() = 0;
  [[nodiscard]] virtual bool IsSame(const TRefPtr<ICefv8Value>& aThat) = 0;
  [[nodiscard]] virtual bool GetBoolValue() = 0;
  [[nodiscard]] virtual std::int32_t GetIntValue() = 0;
  [[nodiscard]] virtual std::uint32_t GetUIntValue() = 0;
  [[nodiscard]] virtual double GetDoubleValue() = 0;
  [[nodiscard]] virtual TDateTime GetDateValue() = 0;
  [[nodiscard]] virtual QString GetStringValue() = 0;
  [[nodiscard]] virtual bool IsUserCreated() = 0;
  [[nodiscard]] virtual bool HasException() = 0;
  [[nodiscard]] virtual TRefPtr<ICefV8Exception> GetException() = 0;
  virtual bool ClearException() = 0;
  [[nodiscard]] virtual bool WillRethrowExceptions() = 0;
  virtual bool SetRethrowExceptions(bool aRethrow) = 0;
  [[nodiscard]] virtual bool HasValueByKey(const QString& aKey) = 0;
  [[nodiscard]] virtual bool HasValueByIndex(std::int32_t aIndex) = 0;
  virtual bool DeleteValueByKey(const QString& aKey) = 0;
  virtual bool DeleteValueByIndex(std::int32_t aIndex) = 0;
  [[nodiscard]] virtual TRefPtr<ICefv8Value> GetValueByKey(const QString& aKey) = 0;
  [[nodiscard]] virtual TRefPtr<ICefv8Value> GetValueByIndex(std::int32_t aIndex) = 0;
  virtual bool SetValueByKey(const QString& aKey, const TRefPtr<ICefv8Value>& aValue,
                             TCefV8PropertyAttributes aAttribute) = 0;
  virtual bool SetValueByIndex(std::int32_t aIndex, const TRefPtr<ICefv8Value>& aValue) = 0;
  virtual bool SetValueByAccessor(const QString& aKey, TCefV8AccessControls aSettings,
                                  TCefV8PropertyAttributes aAttribute) = 0;
  // Appends the keys to aKeys and answers how many lines aKeys then holds; 0 when
  // the runtime gave none (or without a list).
  virtual std::int32_t GetKeys(QStringList* aKeys) = 0;
  virtual bool SetUserData(const TRefPtr<ICefv8Value>& aData) = 0;
  [[nodiscard]] virtual TRefPtr<ICefv8Value> GetUserData() = 0;
  [[nodiscard]] virtual std::int32_t GetExternallyAllocatedMemory() = 0;
  virtual std::int32_t AdjustExternallyAllocatedMemory(std::int32_t aChangeInBytes) = 0;
  [[nodiscard]] virtual std::int32_t GetArrayLength() = 0;
  [[nodiscard]] virtual TRefPtr<ICefv8ArrayBufferReleaseCallback> GetArrayBufferReleaseCallback() = 0;
  virtual bool NeuterArrayBuffer() = 0;
  [[nodiscard]] virtual QString GetFunctionName() = 0;
  [[nodiscard]] virtual TRefPtr<ICefv8Handler> GetFunctionHandler() = 0;
  // The function's result; null when it threw or failed.
  virtual TRefPtr<ICefv8Value> ExecuteFunction(const TRefPtr<ICefv8Value>& aObject,
                                               const TCefv8ValueArray& aArguments) = 0;
  virtual TRefPtr<ICefv8Value> ExecuteFunctionWithContext(const TRefPtr<ICefv8Context>& aContext,
                                                          const TRefPtr<ICefv8Value>& aObject,
                                                          const TCefv8ValueArray& aArguments) = 0;

 protected:
  ~ICefv8Value() = default;
};
