#pragma once
// The runtime's callback of a file dialog the program shows in its place: the
// chosen files, or cancel. The tab keeps it and answers later on its main thread.
#include <QStringList>

#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "platform/runtimes/chromium/capi/cef_callbacks.h"

class ICefFileDialogCallback : public virtual ICefBaseRefCounted {
 public:
  virtual void Cont(const QStringList& aFilePaths) = 0;
  virtual void Cancel() = 0;

 protected:
  ~ICefFileDialogCallback() = default;
};

class TCefFileDialogCallbackRef : public TCefBaseRefCountedRef, public virtual ICefFileDialogCallback {
 public:
  explicit TCefFileDialogCallbackRef(void* aData) : TCefBaseRefCountedRef(aData) {}
  // The paths go in a runtime list of their own, empty for none.
  void Cont(const QStringList& aFilePaths) override;
  void Cancel() override;

  [[nodiscard]] static TRefPtr<ICefFileDialogCallback> UnWrap(void* aData);

 private:
  [[nodiscard]] cef_file_dialog_callback_t* S() const { return Data<cef_file_dialog_callback_t>(); }
};
