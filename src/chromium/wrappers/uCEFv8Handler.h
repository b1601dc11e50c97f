#pragma once
// A native function's handler as the runtime hands it back from a function value.
#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "chromium/wrappers/uCEFv8Interfaces.h"

class TCefv8HandlerRef : public TCefBaseRefCountedRef, public virtual ICefv8Handler {
 public:
  explicit TCefv8HandlerRef(void* aData) : TCefBaseRefCountedRef(aData) {}
  // aRetVal holds what the handler gave back (null for none), aException the text
  // it threw (empty for none).
  bool Execute(const QString& aName, const TRefPtr<ICefv8Value>& aObject, const TCefv8ValueArray& aArguments,
               TRefPtr<ICefv8Value>& aRetVal, QString& aException) override;

  [[nodiscard]] static TRefPtr<ICefv8Handler> UnWrap(void* aData);

 private:
  [[nodiscard]] cef_v8handler_t* S() const { return Data<cef_v8handler_t>(); }
};
