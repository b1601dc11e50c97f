#include "chromium/wrappers/uCEFDeleteCookiesCallback.h"

#include "chromium/wrappers/uCEFExceptions.h"

namespace {

void CEF_CALLBACK cef_delete_cookies_callback_on_complete(cef_delete_cookies_callback_t* aSelf, int aNumDeleted) {
  CefCallbackBoundary("cef_delete_cookies_callback_on_complete", [&] {
    if (auto* object = TCefBaseRefCountedOwn::ObjectAs<TCefDeleteCookiesCallbackOwn>(aSelf))
      object->OnComplete(aNumDeleted);
  });
}

}  // namespace

TCefDeleteCookiesCallbackOwn::TCefDeleteCookiesCallbackOwn()
    : TCefBaseRefCountedOwn(sizeof(cef_delete_cookies_callback_t)) {
  Data<cef_delete_cookies_callback_t>()->on_complete = cef_delete_cookies_callback_on_complete;
}

TCefFastDeleteCookiesCallback::TCefFastDeleteCookiesCallback(TCefDeleteCookiesCallbackProc aCallback)
    : FCallback(std::move(aCallback)) {}

void TCefFastDeleteCookiesCallback::OnComplete(int aNumDeleted) {
  if (FCallback) FCallback(aNumDeleted);
}

TCefCustomDeleteCookiesCallback::TCefCustomDeleteCookiesCallback(TCefEventsCellRef aEvents)
    : FEvents(std::move(aEvents), TCefEventsLink::TCalls::Once) {}

void TCefCustomDeleteCookiesCallback::OnComplete(int aNumDeleted) {
  CefGuarded("TCefCustomDeleteCookiesCallback.OnComplete",
             [&] { FEvents.Forward([&](IChromiumEvents& aEvents) { aEvents.DoCookiesDeleted(aNumDeleted); }); });
}
