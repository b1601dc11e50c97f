/*
 * Carries the runtime's script-dialog calls to the browser component. The constructor of the Own
 * class puts static functions into the structure; each one wraps the raw arguments, finds the
 * object behind the structure and calls its virtual method. The Own methods decline, while the
 * Custom ones override them and forward to the component's events through FEvents. Results travel
 * back the same way, turned from bool into the runtime's 1 or 0.
 */
#include "chromium/wrappers/uCEFJsDialogHandler.h"

#include "chromium/wrappers/uCEFBrowser.h"
#include "chromium/wrappers/uCEFExceptions.h"
#include "chromium/wrappers/uCEFJsDialogCallback.h"
#include "chromium/wrappers/uCEFStrings.h"

// Every static function wraps its arguments before it looks for its object, so
// the references that came with them go back even for a structure that is not ours.
namespace {

// Gives null when the structure does not belong to such an object, so callers must test the result
// before using it.
[[nodiscard]] TCefJsDialogHandlerOwn* HandlerOf(cef_jsdialog_handler_t* aSelf) {
  return TCefBaseRefCountedOwn::ObjectAs<TCefJsDialogHandlerOwn>(aSelf);
}

int CEF_CALLBACK cef_jsdialog_handler_on_jsdialog(cef_jsdialog_handler_t* aSelf, cef_browser_t* aBrowser,
                                                  const cef_string_t* aOriginUrl, cef_jsdialog_type_t aDialogType,
                                                  const cef_string_t* aMessageText,
                                                  const cef_string_t* aDefaultPromptText,
                                                  cef_jsdialog_callback_t* aCallback, int* aSuppressMessage) {
  // The flag goes back as 1 or 0 whatever happens, the runtime's own value when
  // nothing changed it.
  bool suppress = aSuppressMessage != nullptr && *aSuppressMessage != 0;
  // The 0 passed to the boundary is the result for a call that fails inside, the same answer as
  // for a declined dialog. The lambda captures by reference, which is how a change to suppress
  // gets out.
  const int result = CefCallbackBoundary("cef_jsdialog_handler_on_jsdialog", 0, [&] {
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    const TRefPtr<ICefJsDialogCallback> callback = TCefJsDialogCallbackRef::UnWrap(aCallback);
    TCefJsDialogHandlerOwn* handler = HandlerOf(aSelf);
    // 0 tells the runtime that the dialog was not taken over, so it goes on with its own handling.
    if (handler == nullptr) return 0;
    // The runtime speaks int where the handler speaks bool; 1 means the program shows the dialog
    // and answers through the callback.
    return handler->OnJsdialog(browser, CefStringToText(aOriginUrl), static_cast<TCefJsDialogType>(aDialogType),
                               CefStringToText(aMessageText), CefStringToText(aDefaultPromptText), callback,
                               suppress)
               ? 1
               : 0;
  });
  // Stands outside the boundary so that it runs on each path, including an unknown structure or a
  // failed handler. A runtime value of 5 that nobody touched goes back as 1.
  if (aSuppressMessage != nullptr) *aSuppressMessage = suppress ? 1 : 0;
  return result;
}

int CEF_CALLBACK cef_jsdialog_handler_on_before_unload_dialog(cef_jsdialog_handler_t* aSelf,
                                                              cef_browser_t* aBrowser,
                                                              const cef_string_t* aMessageText, int aIsReload,
                                                              cef_jsdialog_callback_t* aCallback) {
  // Works like on_jsdialog but has no suppress flag: the program either takes the question over or
  // leaves it to the runtime.
  return CefCallbackBoundary("cef_jsdialog_handler_on_before_unload_dialog", 0, [&] {
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    const TRefPtr<ICefJsDialogCallback> callback = TCefJsDialogCallbackRef::UnWrap(aCallback);
    TCefJsDialogHandlerOwn* handler = HandlerOf(aSelf);
    if (handler == nullptr) return 0;
    return handler->OnBeforeUnloadDialog(browser, CefStringToText(aMessageText), aIsReload != 0, callback) ? 1 : 0;
  });
}

void CEF_CALLBACK cef_jsdialog_handler_on_reset_dialog_state(cef_jsdialog_handler_t* aSelf,
                                                             cef_browser_t* aBrowser) {
  // This form of the boundary takes no fallback, since the runtime expects no result; an unknown
  // structure is passed over silently.
  CefCallbackBoundary("cef_jsdialog_handler_on_reset_dialog_state", [&] {
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    if (TCefJsDialogHandlerOwn* handler = HandlerOf(aSelf)) handler->OnResetDialogState(browser);
  });
}

void CEF_CALLBACK cef_jsdialog_handler_on_dialog_closed(cef_jsdialog_handler_t* aSelf, cef_browser_t* aBrowser) {
  CefCallbackBoundary("cef_jsdialog_handler_on_dialog_closed", [&] {
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    if (TCefJsDialogHandlerOwn* handler = HandlerOf(aSelf)) handler->OnDialogClosed(browser);
  });
}

}  // namespace

// The base is given the size of the full structure, so that Data can be read as
// cef_jsdialog_handler_t and the four pointers lie within it. The pointers are the same for
// derived classes; virtual calls pick the override.
TCefJsDialogHandlerOwn::TCefJsDialogHandlerOwn() : TCefBaseRefCountedOwn(sizeof(cef_jsdialog_handler_t)) {
  auto* handler = Data<cef_jsdialog_handler_t>();
  handler->on_jsdialog = cef_jsdialog_handler_on_jsdialog;
  handler->on_before_unload_dialog = cef_jsdialog_handler_on_before_unload_dialog;
  handler->on_reset_dialog_state = cef_jsdialog_handler_on_reset_dialog_state;
  handler->on_dialog_closed = cef_jsdialog_handler_on_dialog_closed;
}

// Leaves the suppress flag alone, so with a plain Own object the runtime gets its own value back.
bool TCefJsDialogHandlerOwn::OnJsdialog(const TRefPtr<ICefBrowser>&, const QString&, TCefJsDialogType,
                                        const QString&, const QString&, const TRefPtr<ICefJsDialogCallback>&,
                                        bool&) {
  return false;
}

// False leaves the question to the runtime, and the callback is not kept.
bool TCefJsDialogHandlerOwn::OnBeforeUnloadDialog(const TRefPtr<ICefBrowser>&, const QString&, bool,
                                                  const TRefPtr<ICefJsDialogCallback>&) {
  return false;
}

void TCefJsDialogHandlerOwn::OnResetDialogState(const TRefPtr<ICefBrowser>&) {}

void TCefJsDialogHandlerOwn::OnDialogClosed(const TRefPtr<ICefBrowser>&) {}

// The cell reference is moved into the link, through which all four events go; RemoveReferences
// later acts on that same link.
TCustomJsDialogHandler::TCustomJsDialogHandler(TCefEventsCellRef aEvents) : FEvents(std::move(aEvents)) {}

bool TCustomJsDialogHandler::OnJsdialog(const TRefPtr<ICefBrowser>& aBrowser, const QString& aOriginUrl,
                                        TCefJsDialogType aDialogType, const QString& aMessageText,
                                        const QString& aDefaultPromptText,
                                        const TRefPtr<ICefJsDialogCallback>& aCallback, bool& aSuppressMessage) {
  // Must come before Forward: with no component to call, nothing else writes the flag, and the
  // runtime's incoming value would go back instead of false.
  aSuppressMessage = false;
  // The first argument is the result when there is no component, the same false the Own object
  // gives.
  return FEvents.Forward(false, [&](IChromiumEvents& aEvents) {
    // The component gets the flag by reference and may set it. If it returns true it has to keep
    // aCallback, because the dialog is answered later through its Cont.
    return aEvents.DoJsdialog(aBrowser, aOriginUrl, aDialogType, aMessageText, aDefaultPromptText, aCallback,
                              aSuppressMessage);
  });
}

bool TCustomJsDialogHandler::OnBeforeUnloadDialog(const TRefPtr<ICefBrowser>& aBrowser, const QString& aMessageText,
                                                  bool aIsReload, const TRefPtr<ICefJsDialogCallback>& aCallback) {
  // As with OnJsdialog, false stands in for a missing component, so the runtime asks the question
  // itself.
  return FEvents.Forward(false, [&](IChromiumEvents& aEvents) {
    return aEvents.DoBeforeUnloadDialog(aBrowser, aMessageText, aIsReload, aCallback);
  });
}

void TCustomJsDialogHandler::OnResetDialogState(const TRefPtr<ICefBrowser>& aBrowser) {
  // With no result to supply, a missing component simply means that nothing happens.
  FEvents.Forward([&](IChromiumEvents& aEvents) { aEvents.DoResetDialogState(aBrowser); });
}

void TCustomJsDialogHandler::OnDialogClosed(const TRefPtr<ICefBrowser>& aBrowser) {
  FEvents.Forward([&](IChromiumEvents& aEvents) { aEvents.DoDialogClosed(aBrowser); });
}
