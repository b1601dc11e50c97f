/*
 * Brings the result of a route creation from the C callback to the browser component: the static
 * function converts the error text and the route, the Own object receives them, and the Custom
 * form forwards them through its events link.
 */
#include "chromium/wrappers/uCEFMediaRouteCreateCallback.h"

#include "chromium/wrappers/uCEFExceptions.h"
#include "chromium/wrappers/uCEFMediaRouter.h"
#include "chromium/wrappers/uCEFStrings.h"

namespace {

void CEF_CALLBACK cef_media_route_create_callback_on_media_route_create_finished(
    cef_media_route_create_callback_t* aSelf, int aResult, const cef_string_t* aError, cef_media_route_t* aRoute) {
  CefCallbackBoundary("cef_media_route_create_callback_on_media_route_create_finished", [&] {
    // Wrapped first, so the incoming route goes through UnWrap even when no object is found.
    const TRefPtr<ICefMediaRoute> route = TCefMediaRouteRef::UnWrap(aRoute);
    if (auto* object = TCefBaseRefCountedOwn::ObjectAs<TCefMediaRouteCreateCallbackOwn>(aSelf))
      object->OnMediaRouteCreateFinished(aResult, CefStringToText(aError), route);
  });
}

}  // namespace

TCefMediaRouteCreateCallbackOwn::TCefMediaRouteCreateCallbackOwn()
    : TCefBaseRefCountedOwn(sizeof(cef_media_route_create_callback_t)) {
  Data<cef_media_route_create_callback_t>()->on_media_route_create_finished =
      cef_media_route_create_callback_on_media_route_create_finished;
}

void TCefCustomMediaRouteCreateCallback::OnMediaRouteCreateFinished(int aResult, const QString& aError,
                                                                    const TRefPtr<ICefMediaRoute>& aRoute) {
  // This method has a guard of its own besides the callback's boundary, so a direct call to it is
  // covered as well.
  CefGuarded("TCefCustomMediaRouteCreateCallback.OnMediaRouteCreateFinished", [&] {
    FEvents.Forward([&](IChromiumEvents& aEvents) { aEvents.DoMediaRouteCreateFinished(aResult, aError, aRoute); });
  });
}
