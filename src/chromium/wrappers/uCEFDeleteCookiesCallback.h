#pragma once
// The callback the runtime calls once cookies were deleted, with how many: the
// Own structure, the Fast form calling a procedure and the Custom form telling
// the browser component once.
#include <functional>

#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "chromium/wrappers/uCEFEventsCell.h"
#include "platform/runtimes/chromium/capi/cef_callbacks.h"

class ICefDeleteCookiesCallback : public virtual ICefBaseRefCounted {
 public:
  virtual void OnComplete(int aNumDeleted) = 0;

 protected:
  ~ICefDeleteCookiesCallback() = default;
};

class TCefDeleteCookiesCallbackOwn : public TCefBaseRefCountedOwn, public virtual ICefDeleteCookiesCallback {
 protected:
  TCefDeleteCookiesCallbackOwn();
};

using TCefDeleteCookiesCallbackProc = std::function<void(int aNumDeleted)>;

class TCefFastDeleteCookiesCallback : public TCefDeleteCookiesCallbackOwn {
 public:
  // aCallback may be empty: the count is then ignored.
  explicit TCefFastDeleteCookiesCallback(TCefDeleteCookiesCallbackProc aCallback);
  void OnComplete(int aNumDeleted) override;

 private:
  const TCefDeleteCookiesCallbackProc FCallback;
};

class TCefCustomDeleteCookiesCallback : public TCefDeleteCookiesCallbackOwn {
 public:
  explicit TCefCustomDeleteCookiesCallback(TCefEventsCellRef aEvents);
  // The first call reaches the component, whether it then succeeds or throws; a
  // failure is reported here.
  void OnComplete(int aNumDeleted) override;

 private:
  TCefEventsLink FEvents;
};
