#include "chromium/wrappers/uCEFFindHandler.h"

#include "chromium/wrappers/uCEFBrowser.h"
#include "chromium/wrappers/uCEFExceptions.h"

namespace {

void CEF_CALLBACK cef_find_handler_on_find_result(cef_find_handler_t* aSelf, cef_browser_t* aBrowser, int aIdentifier,
                                                  int aCount, const cef_rect_t* aSelectionRect, int aActiveMatchOrdinal,
                                                  int aFinalUpdate) {
  CefCallbackBoundary("cef_find_handler_on_find_result", [&] {
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    if (auto* object = TCefBaseRefCountedOwn::ObjectAs<TCefFindHandlerOwn>(aSelf))
      object->OnFindResult(browser, aIdentifier, aCount, aSelectionRect, aActiveMatchOrdinal, aFinalUpdate != 0);
  });
}

}  // namespace

TCefFindHandlerOwn::TCefFindHandlerOwn() : TCefBaseRefCountedOwn(sizeof(cef_find_handler_t)) {
  Data<cef_find_handler_t>()->on_find_result = cef_find_handler_on_find_result;
}

TCustomFindHandler::TCustomFindHandler(TCefEventsCellRef aEvents) : FEvents(std::move(aEvents)) {}

TCustomFindHandler::~TCustomFindHandler() { RemoveReferences(); }

void TCustomFindHandler::RemoveReferences() { FEvents.RemoveReferences(); }

void TCustomFindHandler::OnFindResult(const TRefPtr<ICefBrowser>& aBrowser, int aIdentifier, int aCount,
                                      const TCefRect* aSelectionRect, int aActiveMatchOrdinal, bool aFinalUpdate) {
  FEvents.Forward([&](IChromiumEvents& aEvents) {
    aEvents.DoFindResult(aBrowser, aIdentifier, aCount, aSelectionRect, aActiveMatchOrdinal, aFinalUpdate);
  });
}
