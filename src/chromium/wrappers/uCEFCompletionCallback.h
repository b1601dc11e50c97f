#pragma once
// The generic "done" the runtime calls once an asynchronous job ended: the Own
// structure, the Fast form calling a procedure, and the Custom forms that tell the
// browser component which of its jobs ended (flushing the cookie store, clearing
// certificate exceptions or login credentials, closing all connections).
#include <functional>

#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "chromium/wrappers/uCEFEventsCell.h"
#include "platform/runtimes/chromium/capi/cef_callbacks.h"

class ICefCompletionCallback : public virtual ICefBaseRefCounted {
 public:
  virtual void OnComplete() = 0;

 protected:
  ~ICefCompletionCallback() = default;
};

class TCefCompletionCallbackOwn : public TCefBaseRefCountedOwn, public virtual ICefCompletionCallback {
 public:
  TCefCompletionCallbackOwn();
  void OnComplete() override;
};

using TCefCompletionCallbackProc = std::function<void()>;

class TCefFastCompletionCallback : public TCefCompletionCallbackOwn {
 public:
  // aProc must be set.
  explicit TCefFastCompletionCallback(TCefCompletionCallbackProc aProc);
  void OnComplete() override;

 private:
  const TCefCompletionCallbackProc FProc;
};

// The base of the component's completion callbacks: it does nothing itself. Each
// subclass delivers once, whether its event then succeeds or throws, and reports
// a failure under its own name.
class TCefCustomCompletionCallback : public TCefCompletionCallbackOwn {
 public:
  explicit TCefCustomCompletionCallback(TCefEventsCellRef aEvents);

 protected:
  void Deliver(const char* aWhere, void (IChromiumEvents::*aEvent)());

 private:
  TCefEventsLink FEvents;
};

class TCefFlushStoreCompletionCallback : public TCefCustomCompletionCallback {
 public:
  using TCefCustomCompletionCallback::TCefCustomCompletionCallback;
  void OnComplete() override;
};

class TCefClearCertificateExceptionsCompletionCallback : public TCefCustomCompletionCallback {
 public:
  using TCefCustomCompletionCallback::TCefCustomCompletionCallback;
  void OnComplete() override;
};

class TCefClearHttpAuthCredentialsCompletionCallback : public TCefCustomCompletionCallback {
 public:
  using TCefCustomCompletionCallback::TCefCustomCompletionCallback;
  void OnComplete() override;
};

class TCefCloseAllConnectionsCompletionCallback : public TCefCustomCompletionCallback {
 public:
  using TCefCustomCompletionCallback::TCefCustomCompletionCallback;
  void OnComplete() override;
};
