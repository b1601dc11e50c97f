#pragma once
// The interceptor the program gives an object: the Own structure (which handles
// nothing) and the Fast form that calls the program's procedures.
#include <functional>

#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "chromium/wrappers/uCEFv8Interfaces.h"

class TCefV8InterceptorOwn : public TCefBaseRefCountedOwn, public virtual ICefV8Interceptor {
 public:
  TCefV8InterceptorOwn();
  bool GetByName(const QString& aName, const TRefPtr<ICefv8Value>& aObject, TRefPtr<ICefv8Value>& aRetVal,
                 QString& aException) override;
  bool GetByIndex(std::int32_t aIndex, const TRefPtr<ICefv8Value>& aObject, TRefPtr<ICefv8Value>& aRetVal,
                  QString& aException) override;
  bool SetByName(const QString& aName, const TRefPtr<ICefv8Value>& aObject, const TRefPtr<ICefv8Value>& aValue,
                 QString& aException) override;
  bool SetByIndex(std::int32_t aIndex, const TRefPtr<ICefv8Value>& aObject, const TRefPtr<ICefv8Value>& aValue,
                  QString& aException) override;
};

using TCefV8InterceptorGetterByNameProc = std::function<bool(const QString& aName, const TRefPtr<ICefv8Value>& aObject,
                                                             TRefPtr<ICefv8Value>& aRetVal, QString& aException)>;
using TCefV8InterceptorSetterByNameProc = std::function<bool(const QString& aName, const TRefPtr<ICefv8Value>& aObject,
                                                             const TRefPtr<ICefv8Value>& aValue, QString& aException)>;
using TCefV8InterceptorGetterByIndexProc = std::function<bool(std::int32_t aIndex, const TRefPtr<ICefv8Value>& aObject,
                                                              TRefPtr<ICefv8Value>& aRetVal, QString& aException)>;
using TCefV8InterceptorSetterByIndexProc = std::function<bool(std::int32_t aIndex, const TRefPtr<ICefv8Value>& aObject,
                                                              const TRefPtr<ICefv8Value>& aValue, QString& aException)>;

// An empty procedure answers false.
class TCefFastV8Interceptor : public TCefV8InterceptorOwn {
 public:
  TCefFastV8Interceptor(TCefV8InterceptorGetterByNameProc aGetterByName,
                        TCefV8InterceptorSetterByNameProc aSetterByName,
                        TCefV8InterceptorGetterByIndexProc aGetterByIndex,
                        TCefV8InterceptorSetterByIndexProc aSetterByIndex);
  bool GetByName(const QString& aName, const TRefPtr<ICefv8Value>& aObject, TRefPtr<ICefv8Value>& aRetVal,
                 QString& aException) override;
  bool GetByIndex(std::int32_t aIndex, const TRefPtr<ICefv8Value>& aObject, TRefPtr<ICefv8Value>& aRetVal,
                  QString& aException) override;
  bool SetByName(const QString& aName, const TRefPtr<ICefv8Value>& aObject, const TRefPtr<ICefv8Value>& aValue,
                 QString& aException) override;
  bool SetByIndex(std::int32_t aIndex, const TRefPtr<ICefv8Value>& aObject, const TRefPtr<ICefv8Value>& aValue,
                  QString& aException) override;

 private:
  const TCefV8InterceptorGetterByNameProc FGetterByName;
  const TCefV8InterceptorSetterByNameProc FSetterByName;
  const TCefV8InterceptorGetterByIndexProc FGetterByIndex;
  const TCefV8InterceptorSetterByIndexProc FSetterByIndex;
};
