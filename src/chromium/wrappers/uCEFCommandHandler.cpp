/*
 * Carries the runtime's offer of a browser command to the browser component. The C callback wraps
 * the raw browser, finds the object behind the structure and calls its virtual OnChromeCommand,
 * which the Custom class forwards through its events link. The answer goes back to the runtime as
 * 1 for handled or 0 for not.
 */
#include "chromium/wrappers/uCEFCommandHandler.h"

#include "chromium/wrappers/uCEFBrowser.h"
#include "chromium/wrappers/uCEFExceptions.h"

namespace {

int CEF_CALLBACK cef_command_handler_on_chrome_command(cef_command_handler_t* aSelf, cef_browser_t* aBrowser,
                                                       int aCommandId, cef_window_open_disposition_t aDisposition) {
  return CefCallbackBoundary("cef_command_handler_on_chrome_command", 0, [&] {
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    auto* object = TCefBaseRefCountedOwn::ObjectAs<TCefCommandHandlerOwn>(aSelf);
    // The conditional covers the whole && expression, so a missing object gives 0 without any
    // call.
    return object != nullptr && object->OnChromeCommand(browser, aCommandId, aDisposition) ? 1 : 0;
  });
}

}  // namespace

TCefCommandHandlerOwn::TCefCommandHandlerOwn() : TCefBaseRefCountedOwn(sizeof(cef_command_handler_t)) {
  Data<cef_command_handler_t>()->on_chrome_command = cef_command_handler_on_chrome_command;
}

bool TCefCommandHandlerOwn::OnChromeCommand(const TRefPtr<ICefBrowser>&, int, TCefWindowOpenDisposition) {
  return false;
}

TCustomCommandHandler::TCustomCommandHandler(TCefEventsCellRef aEvents) : FEvents(std::move(aEvents)) {}

// Within a destructor the virtual call resolves to this class's own version, so the link is
// dropped before FEvents itself is destroyed.
TCustomCommandHandler::~TCustomCommandHandler() { RemoveReferences(); }

void TCustomCommandHandler::RemoveReferences() { FEvents.RemoveReferences(); }

bool TCustomCommandHandler::OnChromeCommand(const TRefPtr<ICefBrowser>& aBrowser, int aCommandId,
                                            TCefWindowOpenDisposition aDisposition) {
  return FEvents.Forward(
      false, [&](IChromiumEvents& aEvents) { return aEvents.DoChromeCommand(aBrowser, aCommandId, aDisposition); });
}
