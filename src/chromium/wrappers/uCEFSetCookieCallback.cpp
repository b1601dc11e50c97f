#include "chromium/wrappers/uCEFSetCookieCallback.h"

#include <QtGlobal>

#include "chromium/wrappers/uCEFExceptions.h"

namespace {

void CEF_CALLBACK cef_set_cookie_callback_on_complete(cef_set_cookie_callback_t* aSelf, int aSuccess) {
  CefCallbackBoundary("cef_set_cookie_callback_on_complete", [&] {
    if (auto* object = TCefBaseRefCountedOwn::ObjectAs<TCefSetCookieCallbackOwn>(aSelf))
      object->OnComplete(aSuccess != 0);
  });
}

}  // namespace

TCefSetCookieCallbackOwn::TCefSetCookieCallbackOwn() : TCefBaseRefCountedOwn(sizeof(cef_set_cookie_callback_t)) {
  Data<cef_set_cookie_callback_t>()->on_complete = cef_set_cookie_callback_on_complete;
}

TCefFastSetCookieCallback::TCefFastSetCookieCallback(TCefSetCookieCallbackProc aCallback)
    : FCallback(std::move(aCallback)) {
  Q_ASSERT(FCallback);
}

void TCefFastSetCookieCallback::OnComplete(bool aSuccess) { FCallback(aSuccess); }

TCefCustomSetCookieCallback::TCefCustomSetCookieCallback(TCefEventsCellRef aEvents, int aID)
    : FEvents(std::move(aEvents), TCefEventsLink::TCalls::Once), FID(aID) {}

void TCefCustomSetCookieCallback::OnComplete(bool aSuccess) {
  CefGuarded("TCefCustomSetCookieCallback.OnComplete",
             [&] { FEvents.Forward([&](IChromiumEvents& aEvents) { aEvents.DoCookieSet(aSuccess, FID); }); });
}
