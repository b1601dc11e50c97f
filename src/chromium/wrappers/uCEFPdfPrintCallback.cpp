/*
 * Passes the end of a PDF print from the runtime to C++. The Own constructor installs the C
 * function, which finds the object and calls its OnPdfPrintFinished; the Fast form then calls its
 * procedure and the Custom form the browser component.
 */
#include "chromium/wrappers/uCEFPdfPrintCallback.h"

#include "chromium/wrappers/uCEFExceptions.h"
#include "chromium/wrappers/uCEFStrings.h"

namespace {

void CEF_CALLBACK cef_pdf_print_callback_on_pdf_print_finished(cef_pdf_print_callback_t* aSelf,
                                                               const cef_string_t* aPath, int aOk) {
  CefCallbackBoundary("cef_pdf_print_callback_on_pdf_print_finished", [&] {
    // An object that is not ours is skipped; unlike a history visit, no counted argument has to be
    // given back.
    if (auto* object = TCefBaseRefCountedOwn::ObjectAs<TCefPdfPrintCallbackOwn>(aSelf))
      object->OnPdfPrintFinished(CefStringToText(aPath), aOk != 0);
  });
}

}  // namespace

TCefPdfPrintCallbackOwn::TCefPdfPrintCallbackOwn() : TCefBaseRefCountedOwn(sizeof(cef_pdf_print_callback_t)) {
  Data<cef_pdf_print_callback_t>()->on_pdf_print_finished = cef_pdf_print_callback_on_pdf_print_finished;
}

TCefFastPdfPrintCallback::TCefFastPdfPrintCallback(TOnPdfPrintFinishedProc aProc) : FProc(std::move(aProc)) {}

void TCefFastPdfPrintCallback::OnPdfPrintFinished(const QString& aPath, bool aOk) {
  if (FProc) FProc(aPath, aOk);
}

// Once limits the link to a single forwarded call, as one print has one end.
TCefCustomPDFPrintCallBack::TCefCustomPDFPrintCallBack(TCefEventsCellRef aEvents)
    : FEvents(std::move(aEvents), TCefEventsLink::TCalls::Once) {}

void TCefCustomPDFPrintCallBack::OnPdfPrintFinished(const QString&, bool aOk) {
  CefGuarded("TCefCustomPDFPrintCallBack.OnPdfPrintFinished",
             [&] { FEvents.Forward([&](IChromiumEvents& aEvents) { aEvents.DoPdfPrintFinished(aOk); }); });
}
