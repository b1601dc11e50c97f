#include "chromium/wrappers/uCEFDialogHandler.h"

#include "chromium/wrappers/uCEFBrowser.h"
#include "chromium/wrappers/uCEFExceptions.h"
#include "chromium/wrappers/uCEFFileDialogCallback.h"
#include "chromium/wrappers/uCEFStringList.h"
#include "chromium/wrappers/uCEFStrings.h"

namespace {

int CEF_CALLBACK cef_dialog_handler_on_file_dialog(cef_dialog_handler_t* aSelf, cef_browser_t* aBrowser,
                                                   cef_file_dialog_mode_t aMode, const cef_string_t* aTitle,
                                                   const cef_string_t* aDefaultFilePath,
                                                   cef_string_list_t aAcceptFilters,
                                                   cef_file_dialog_callback_t* aCallback) {
  return CefCallbackBoundary("cef_dialog_handler_on_file_dialog", 0, [&] {
    // Wrapped first, so their references go back even for a structure not ours.
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    const TRefPtr<ICefFileDialogCallback> callback = TCefFileDialogCallbackRef::UnWrap(aCallback);
    auto* handler = TCefBaseRefCountedOwn::ObjectAs<TCefDialogHandlerOwn>(aSelf);
    if (handler == nullptr) return 0;
    QStringList filters;
    MakeCounted<TCefStringListRef>(aAcceptFilters)->CopyToStrings(&filters);
    return handler->OnFileDialog(browser, static_cast<std::uint32_t>(aMode), CefStringToText(aTitle),
                                 CefStringToText(aDefaultFilePath), filters, callback)
               ? 1
               : 0;
  });
}

}  // namespace

TCefDialogHandlerOwn::TCefDialogHandlerOwn() : TCefBaseRefCountedOwn(sizeof(cef_dialog_handler_t)) {
  Data<cef_dialog_handler_t>()->on_file_dialog = cef_dialog_handler_on_file_dialog;
}

bool TCefDialogHandlerOwn::OnFileDialog(const TRefPtr<ICefBrowser>&, std::uint32_t, const QString&, const QString&,
                                        const QStringList&, const TRefPtr<ICefFileDialogCallback>&) {
  return false;
}

TCustomDialogHandler::TCustomDialogHandler(TCefEventsCellRef aEvents) : FEvents(std::move(aEvents)) {}

bool TCustomDialogHandler::OnFileDialog(const TRefPtr<ICefBrowser>& aBrowser, std::uint32_t aMode,
                                        const QString& aTitle, const QString& aDefaultFilePath,
                                        const QStringList& aAcceptFilters,
                                        const TRefPtr<ICefFileDialogCallback>& aCallback) {
  return FEvents.Forward(false, [&](IChromiumEvents& aEvents) {
    return aEvents.DoFileDialog(aBrowser, aMode, aTitle, aDefaultFilePath, aAcceptFilters, aCallback);
  });
}
