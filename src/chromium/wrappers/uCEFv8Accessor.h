#pragma once
// The accessor the program gives an object: the Own structure (which serves
// nothing) and the Fast form that calls the program's procedures.
#include <functional>

#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "chromium/wrappers/uCEFv8Interfaces.h"

class TCefV8AccessorOwn : public TCefBaseRefCountedOwn, public virtual ICefV8Accessor {
 public:
  TCefV8AccessorOwn();
  bool Get(const QString& aName, const TRefPtr<ICefv8Value>& aObject, TRefPtr<ICefv8Value>& aRetVal,
           QString& aException) override;
  bool Set(const QString& aName, const TRefPtr<ICefv8Value>& aObject, const TRefPtr<ICefv8Value>& aValue,
           QString& aException) override;
};

using TCefV8AccessorGetterProc = std::function<bool(const QString& aName, const TRefPtr<ICefv8Value>& aObject,
                                                    TRefPtr<ICefv8Value>& aRetVal, QString& aException)>;
using TCefV8AccessorSetterProc = std::function<bool(const QString& aName, const TRefPtr<ICefv8Value>& aObject,
                                                    const TRefPtr<ICefv8Value>& aValue, QString& aException)>;

// An empty procedure answers false.
class TCefFastV8Accessor : public TCefV8AccessorOwn {
 public:
  TCefFastV8Accessor(TCefV8AccessorGetterProc aGetter, TCefV8AccessorSetterProc aSetter);
  bool Get(const QString& aName, const TRefPtr<ICefv8Value>& aObject, TRefPtr<ICefv8Value>& aRetVal,
           QString& aException) override;
  bool Set(const QString& aName, const TRefPtr<ICefv8Value>& aObject, const TRefPtr<ICefv8Value>& aValue,
           QString& aException) override;

 private:
  const TCefV8AccessorGetterProc FGetter;
  const TCefV8AccessorSetterProc FSetter;
};
