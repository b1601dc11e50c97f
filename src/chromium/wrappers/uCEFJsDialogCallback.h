#pragma once
// The runtime's callback of a script dialog (alert, confirmation, prompt, or the
// question whether to leave a page) that the program shows in its place. The tab
// keeps it and answers later on its main thread.
#include <QString>

#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "platform/runtimes/chromium/capi/cef_callbacks.h"

class ICefJsDialogCallback : public virtual ICefBaseRefCounted {
 public:
  // aUserInput is the text a prompt was answered with.
  virtual void Cont(bool aSuccess, const QString& aUserInput) = 0;

 protected:
  ~ICefJsDialogCallback() = default;
};

class TCefJsDialogCallbackRef : public TCefBaseRefCountedRef, public virtual ICefJsDialogCallback {
 public:
  explicit TCefJsDialogCallbackRef(void* aData) : TCefBaseRefCountedRef(aData) {}
  void Cont(bool aSuccess, const QString& aUserInput) override;

  [[nodiscard]] static TRefPtr<ICefJsDialogCallback> UnWrap(void* aData);

 private:
  [[nodiscard]] cef_jsdialog_callback_t* S() const { return Data<cef_jsdialog_callback_t>(); }
};
