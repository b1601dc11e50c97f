#pragma once
// The print handler: the runtime hands printing to the program (start,
// settings, dialog, the finished PDF's job, reset, the PDF paper size). The
// callbacks that travel with it answer the dialog and the job, now or later.
// The Own class answers the defaults; the Custom class forwards to the browser
// component.
#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "chromium/wrappers/uCEFClientInterfaces.h"
#include "chromium/wrappers/uCEFEventsCell.h"
#include "chromium/wrappers/uCEFPrintSettings.h"
#include "platform/runtimes/chromium/capi/cef_callbacks.h"

class ICefPrintDialogCallback : public virtual ICefBaseRefCounted {
 public:
  // Prints with aSettings (null passes none).
  virtual void Cont(const TRefPtr<ICefPrintSettings>& aSettings) = 0;
  virtual void Cancel() = 0;

 protected:
  ~ICefPrintDialogCallback() = default;
};

class ICefPrintJobCallback : public virtual ICefBaseRefCounted {
 public:
  virtual void Cont() = 0;

 protected:
  ~ICefPrintJobCallback() = default;
};

class TCefPrintDialogCallbackRef : public TCefBaseRefCountedRef, public virtual ICefPrintDialogCallback {
 public:
  explicit TCefPrintDialogCallbackRef(void* aData) : TCefBaseRefCountedRef(aData) {}
  void Cont(const TRefPtr<ICefPrintSettings>& aSettings) override;
  void Cancel() override;

  [[nodiscard]] static TRefPtr<ICefPrintDialogCallback> UnWrap(void* aData);

 private:
  [[nodiscard]] cef_print_dialog_callback_t* S() const { return Data<cef_print_dialog_callback_t>(); }
};

class TCefPrintJobCallbackRef : public TCefBaseRefCountedRef, public virtual ICefPrintJobCallback {
 public:
  explicit TCefPrintJobCallbackRef(void* aData) : TCefBaseRefCountedRef(aData) {}
  void Cont() override;

  [[nodiscard]] static TRefPtr<ICefPrintJobCallback> UnWrap(void* aData);

 private:
  [[nodiscard]] cef_print_job_callback_t* S() const { return Data<cef_print_job_callback_t>(); }
};

// Start, settings and reset have no sensible default: a descendant gives them.
class TCefPrintHandlerOwn : public TCefBaseRefCountedOwn, public virtual ICefPrintHandler {
 public:
  TCefPrintHandlerOwn();
  void OnPrintDialog(const TRefPtr<ICefBrowser>& aBrowser, bool aHasSelection,
                     const TRefPtr<ICefPrintDialogCallback>& aCallback, bool& aResult) override;
  void OnPrintJob(const TRefPtr<ICefBrowser>& aBrowser, const QString& aDocumentName, const QString& aPdfFilePath,
                  const TRefPtr<ICefPrintJobCallback>& aCallback, bool& aResult) override;
  void GetPDFPaperSize(const TRefPtr<ICefBrowser>& aBrowser, int aDeviceUnitsPerInch, TCefSize& aResult) override;
};

class TCustomPrintHandler : public TCefPrintHandlerOwn {
 public:
  explicit TCustomPrintHandler(TCefEventsCellRef aEvents);
  ~TCustomPrintHandler() override;
  void OnPrintStart(const TRefPtr<ICefBrowser>& aBrowser) override;
  void OnPrintSettings(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefPrintSettings>& aSettings,
                       bool aGetDefaults) override;
  void OnPrintDialog(const TRefPtr<ICefBrowser>& aBrowser, bool aHasSelection,
                     const TRefPtr<ICefPrintDialogCallback>& aCallback, bool& aResult) override;
  void OnPrintJob(const TRefPtr<ICefBrowser>& aBrowser, const QString& aDocumentName, const QString& aPdfFilePath,
                  const TRefPtr<ICefPrintJobCallback>& aCallback, bool& aResult) override;
  void OnPrintReset(const TRefPtr<ICefBrowser>& aBrowser) override;
  void GetPDFPaperSize(const TRefPtr<ICefBrowser>& aBrowser, int aDeviceUnitsPerInch, TCefSize& aResult) override;
  void RemoveReferences() override;

 private:
  TCefEventsLink FEvents;
};
