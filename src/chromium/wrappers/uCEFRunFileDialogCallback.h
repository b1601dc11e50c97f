#pragma once
// The callback the runtime calls once a file dialog it showed for the program was
// closed: the Own structure (which ignores the choice) and the Fast form calling
// a procedure.
#include <functional>

#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "chromium/wrappers/uCEFBrowserHostInterfaces.h"
#include "platform/runtimes/chromium/capi/cef_callbacks.h"

class TCefRunFileDialogCallbackOwn : public TCefBaseRefCountedOwn, public virtual ICefRunFileDialogCallback {
 public:
  TCefRunFileDialogCallbackOwn();
  void OnFileDialogDismissed(const QStringList& aFilePaths) override;
};

using TCefRunFileDialogCallbackProc = std::function<void(const QStringList& aFilePaths)>;

class TCefFastRunFileDialogCallback : public TCefRunFileDialogCallbackOwn {
 public:
  // aCallback must be set.
  explicit TCefFastRunFileDialogCallback(TCefRunFileDialogCallbackProc aCallback);
  void OnFileDialogDismissed(const QStringList& aFilePaths) override;

 private:
  const TCefRunFileDialogCallbackProc FCallback;
};
