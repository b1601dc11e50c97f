/*
 * Carries the runtime's printing calls from a C function table to a C++ object and back. The
 * TCefPrintHandlerOwn constructor fills the table with the functions of the unnamed namespace;
 * these wrap the incoming structs, find the object behind aSelf and call its virtual method.
 * TCustomPrintHandler overrides those methods and passes them through FEvents to IChromiumEvents.
 * The two callback classes go the other way: the program calls Cont or Cancel on them, and they
 * call into the runtime's struct.
 */
#include "chromium/wrappers/uCEFPrintHandler.h"

#include "chromium/wrappers/uCEFBrowser.h"
#include "chromium/wrappers/uCEFExceptions.h"
#include "chromium/wrappers/uCEFStrings.h"

// S() appears twice because a C struct has no implicit this: it supplies the function pointer and
// is also passed as the self argument.
void TCefPrintDialogCallbackRef::Cont(const TRefPtr<ICefPrintSettings>& aSettings) {
  S()->cont(S(), CefGetData<cef_print_settings_t>(aSettings));
}

void TCefPrintDialogCallbackRef::Cancel() { S()->cancel(S()); }

// The base class is named explicitly because this UnWrap hides the base's template of the same
// name; an unqualified call would find only this function.
TRefPtr<ICefPrintDialogCallback> TCefPrintDialogCallbackRef::UnWrap(void* aData) {
  return TCefBaseRefCountedRef::UnWrap<TCefPrintDialogCallbackRef, ICefPrintDialogCallback>(aData);
}

// Tells the runtime that the job is finished. Unlike the dialog callback, this one carries no
// settings and has no way to cancel.
void TCefPrintJobCallbackRef::Cont() { S()->cont(S()); }

TRefPtr<ICefPrintJobCallback> TCefPrintJobCallbackRef::UnWrap(void* aData) {
  return TCefBaseRefCountedRef::UnWrap<TCefPrintJobCallbackRef, ICefPrintJobCallback>(aData);
}

namespace {

// Gets from the C struct to the C++ object it belongs to. Callers test the result for null before
// using it.
[[nodiscard]] TCefPrintHandlerOwn* Own(cef_print_handler_t* aSelf) {
  return TCefBaseRefCountedOwn::ObjectAs<TCefPrintHandlerOwn>(aSelf);
}

// The browser is wrapped before the object is looked up, so the struct that came with the call has
// its wrapper even when Own yields null. The other functions here keep the same order.
void CEF_CALLBACK cef_print_handler_on_print_start(cef_print_handler_t* aSelf, cef_browser_t* aBrowser) {
  CefCallbackBoundary("cef_print_handler_on_print_start", [&] {
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    if (auto* object = Own(aSelf)) object->OnPrintStart(browser);
  });
}

void CEF_CALLBACK cef_print_handler_on_print_settings(cef_print_handler_t* aSelf, cef_browser_t* aBrowser,
                                                      cef_print_settings_t* aSettings, int aGetDefaults) {
  CefCallbackBoundary("cef_print_handler_on_print_settings", [&] {
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    const TRefPtr<ICefPrintSettings> settings = TCefPrintSettingsRef::UnWrap(aSettings);
    // The settings reach the object as a live wrapper, so changes it makes through them act on the
    // runtime's own struct. The C int becomes a bool: any value but 0 counts as true.
    if (auto* object = Own(aSelf)) object->OnPrintSettings(browser, settings, aGetDefaults != 0);
  });
}

// Returns 1 only when the object sets result to true. The object may keep the callback reference
// and answer through it after this function has returned.
int CEF_CALLBACK cef_print_handler_on_print_dialog(cef_print_handler_t* aSelf, cef_browser_t* aBrowser,
                                                   int aHasSelection, cef_print_dialog_callback_t* aCallback) {
  return CefCallbackBoundary("cef_print_handler_on_print_dialog", 0, [&] {
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    const TRefPtr<ICefPrintDialogCallback> callback = TCefPrintDialogCallbackRef::UnWrap(aCallback);
    // Starts as false, so a missing object gives 0, the same answer as the default OnPrintDialog.
    bool result = false;
    if (auto* object = Own(aSelf)) object->OnPrintDialog(browser, aHasSelection != 0, callback, result);
    return result ? 1 : 0;
  });
}

int CEF_CALLBACK cef_print_handler_on_print_job(cef_print_handler_t* aSelf, cef_browser_t* aBrowser,
                                                const cef_string_t* aDocumentName, const cef_string_t* aPdfFilePath,
                                                cef_print_job_callback_t* aCallback) {
  return CefCallbackBoundary("cef_print_handler_on_print_job", 0, [&] {
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    const TRefPtr<ICefPrintJobCallback> callback = TCefPrintJobCallbackRef::UnWrap(aCallback);
    bool result = false;
    // Both strings are converted to QString inside the boundary, and only when there is an object
    // to receive them.
    if (auto* object = Own(aSelf))
      object->OnPrintJob(browser, CefStringToText(aDocumentName), CefStringToText(aPdfFilePath), callback, result);
    return result ? 1 : 0;
  });
}

void CEF_CALLBACK cef_print_handler_on_print_reset(cef_print_handler_t* aSelf, cef_browser_t* aBrowser) {
  CefCallbackBoundary("cef_print_handler_on_print_reset", [&] {
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    if (auto* object = Own(aSelf)) object->OnPrintReset(browser);
  });
}

// The size goes back by value, so unlike the dialog and job functions there is no flag to say
// whether it was set.
cef_size_t CEF_CALLBACK cef_print_handler_get_pdf_paper_size(cef_print_handler_t* aSelf, cef_browser_t* aBrowser,
                                                             int aDeviceUnitsPerInch) {
  return CefCallbackBoundary("cef_print_handler_get_pdf_paper_size", cef_size_t{}, [&] {
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    // Zeroed first: without an object the runtime gets 0 by 0 instead of uninitialised memory.
    cef_size_t size{};
    if (auto* object = Own(aSelf)) object->GetPDFPaperSize(browser, aDeviceUnitsPerInch, size);
    return size;
  });
}

}  // namespace

// The struct's size goes to the base first, and Data then gives typed access to that struct. A
// callback added to the namespace above needs its slot assigned here too, or the runtime cannot
// reach it.
TCefPrintHandlerOwn::TCefPrintHandlerOwn() : TCefBaseRefCountedOwn(sizeof(cef_print_handler_t)) {
  auto* data = Data<cef_print_handler_t>();
  data->on_print_start = cef_print_handler_on_print_start;
  data->on_print_settings = cef_print_handler_on_print_settings;
  data->on_print_dialog = cef_print_handler_on_print_dialog;
  data->on_print_job = cef_print_handler_on_print_job;
  data->on_print_reset = cef_print_handler_on_print_reset;
  data->get_pdf_paper_size = cef_print_handler_get_pdf_paper_size;
}

// Writes false instead of leaving aResult alone, so the outcome does not depend on what the caller
// had in it.
void TCefPrintHandlerOwn::OnPrintDialog(const TRefPtr<ICefBrowser>&, bool, const TRefPtr<ICefPrintDialogCallback>&,
                                        bool& aResult) {
  aResult = false;
}

// Declines the job; aCallback is ignored, so nothing here will ever call its Cont.
void TCefPrintHandlerOwn::OnPrintJob(const TRefPtr<ICefBrowser>&, const QString&, const QString&,
                                     const TRefPtr<ICefPrintJobCallback>&, bool& aResult) {
  aResult = false;
}

void TCefPrintHandlerOwn::GetPDFPaperSize(const TRefPtr<ICefBrowser>&, int, TCefSize& aResult) { aResult = {}; }

TCustomPrintHandler::TCustomPrintHandler(TCefEventsCellRef aEvents) : FEvents(std::move(aEvents)) {}

// Within a destructor the virtual call resolves to this class's own RemoveReferences. It also runs
// when the references were already dropped by an earlier call, so dropping them twice must stay
// harmless.
TCustomPrintHandler::~TCustomPrintHandler() { RemoveReferences(); }

void TCustomPrintHandler::RemoveReferences() { FEvents.RemoveReferences(); }

void TCustomPrintHandler::OnPrintStart(const TRefPtr<ICefBrowser>& aBrowser) {
  FEvents.Forward([&](IChromiumEvents& aEvents) { aEvents.DoPrintStart(aBrowser); });
}

void TCustomPrintHandler::OnPrintSettings(const TRefPtr<ICefBrowser>& aBrowser,
                                          const TRefPtr<ICefPrintSettings>& aSettings, bool aGetDefaults) {
  FEvents.Forward([&](IChromiumEvents& aEvents) { aEvents.DoPrintSettings(aBrowser, aSettings, aGetDefaults); });
}

// Turns the bool returned by DoPrintDialog into the out parameter. The false handed to Forward is
// the answer for when no event receiver supplies one.
void TCustomPrintHandler::OnPrintDialog(const TRefPtr<ICefBrowser>& aBrowser, bool aHasSelection,
                                        const TRefPtr<ICefPrintDialogCallback>& aCallback, bool& aResult) {
  aResult = FEvents.Forward(
      false, [&](IChromiumEvents& aEvents) { return aEvents.DoPrintDialog(aBrowser, aHasSelection, aCallback); });
}

// Does not call the inherited version, since aResult is assigned on every normal return.
void TCustomPrintHandler::OnPrintJob(const TRefPtr<ICefBrowser>& aBrowser, const QString& aDocumentName,
                                     const QString& aPdfFilePath, const TRefPtr<ICefPrintJobCallback>& aCallback,
                                     bool& aResult) {
  aResult = FEvents.Forward(false, [&](IChromiumEvents& aEvents) {
    return aEvents.DoPrintJob(aBrowser, aDocumentName, aPdfFilePath, aCallback);
  });
}

void TCustomPrintHandler::OnPrintReset(const TRefPtr<ICefBrowser>& aBrowser) {
  FEvents.Forward([&](IChromiumEvents& aEvents) { aEvents.DoPrintReset(aBrowser); });
}

// TCefSize{} is the zero size, so a call that reaches no receiver gives the same answer as the
// inherited default.
void TCustomPrintHandler::GetPDFPaperSize(const TRefPtr<ICefBrowser>& aBrowser, int aDeviceUnitsPerInch,
                                          TCefSize& aResult) {
  aResult = FEvents.Forward(
      TCefSize{}, [&](IChromiumEvents& aEvents) { return aEvents.DoGetPDFPaperSize(aBrowser, aDeviceUnitsPerInch); });
}
