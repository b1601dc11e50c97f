#pragma once
// The runtime's continue-or-cancel callback of a deferred request.
#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "chromium/wrappers/uCEFCallbackInterfaces.h"

class TCefCallbackRef : public TCefBaseRefCountedRef, public virtual ICefCallback {
 public:
  explicit TCefCallbackRef(void* aData) : TCefBaseRefCountedRef(aData) {}
  void Cont() override;
  void Cancel() override;

  [[nodiscard]] static TRefPtr<ICefCallback> UnWrap(void* aData);

 private:
  [[nodiscard]] cef_callback_t* S() const { return Data<cef_callback_t>(); }
};
