#pragma once
// The callback the runtime calls once a cookie was set, or refused: the Own
// structure, the Fast form calling a procedure and the Custom form telling the
// browser component once, with the identifier it gave.
#include <functional>

#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "chromium/wrappers/uCEFEventsCell.h"
#include "platform/runtimes/chromium/capi/cef_callbacks.h"

class ICefSetCookieCallback : public virtual ICefBaseRefCounted {
 public:
  virtual void OnComplete(bool aSuccess) = 0;

 protected:
  ~ICefSetCookieCallback() = default;
};

class TCefSetCookieCallbackOwn : public TCefBaseRefCountedOwn, public virtual ICefSetCookieCallback {
 protected:
  TCefSetCookieCallbackOwn();
};

using TCefSetCookieCallbackProc = std::function<void(bool aSuccess)>;

class TCefFastSetCookieCallback : public TCefSetCookieCallbackOwn {
 public:
  // aCallback must be set.
  explicit TCefFastSetCookieCallback(TCefSetCookieCallbackProc aCallback);
  void OnComplete(bool aSuccess) override;

 private:
  const TCefSetCookieCallbackProc FCallback;
};

class TCefCustomSetCookieCallback : public TCefSetCookieCallbackOwn {
 public:
  TCefCustomSetCookieCallback(TCefEventsCellRef aEvents, int aID);
  // The first call reaches the component, whether it then succeeds or throws; a
  // failure is reported here.
  void OnComplete(bool aSuccess) override;

 private:
  TCefEventsLink FEvents;
  const int FID;
};
