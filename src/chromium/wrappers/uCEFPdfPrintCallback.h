#pragma once
// The callback the runtime calls once a page was printed to a PDF file: the Own
// structure, the Fast form calling a procedure and the Custom form telling the
// browser component once.
#include <functional>

#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "chromium/wrappers/uCEFBrowserHostInterfaces.h"
#include "chromium/wrappers/uCEFEventsCell.h"
#include "platform/runtimes/chromium/capi/cef_callbacks.h"

class TCefPdfPrintCallbackOwn : public TCefBaseRefCountedOwn, public virtual ICefPdfPrintCallback {
 protected:
  TCefPdfPrintCallbackOwn();
};

using TOnPdfPrintFinishedProc = std::function<void(const QString& aPath, bool aOk)>;

class TCefFastPdfPrintCallback : public TCefPdfPrintCallbackOwn {
 public:
  // aProc may be empty: the finish is then ignored.
  explicit TCefFastPdfPrintCallback(TOnPdfPrintFinishedProc aProc);
  void OnPdfPrintFinished(const QString& aPath, bool aOk) override;

 private:
  const TOnPdfPrintFinishedProc FProc;
};

class TCefCustomPDFPrintCallBack : public TCefPdfPrintCallbackOwn {
 public:
  explicit TCefCustomPDFPrintCallBack(TCefEventsCellRef aEvents);
  // The first call reaches the component (the path is the one it asked for and is
  // not passed on), whether it then succeeds or throws; a failure is reported here.
  void OnPdfPrintFinished(const QString& aPath, bool aOk) override;

 private:
  TCefEventsLink FEvents;
};
