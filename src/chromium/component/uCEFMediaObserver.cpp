/*
 * Carries media router news from the runtime to the browser component. The constructor of the Own
 * class puts C functions into the runtime's structure; each of them wraps its arguments, finds the
 * C++ object behind the structure and calls the matching virtual method. The Custom class
 * overrides those methods and forwards through its events link, which is cut when the component
 * lets go or the observer is destroyed. Failures are caught at two levels, around the C callback
 * and around the forwarding.
 */
#include "chromium/component/uCEFMediaObserver.h"

#include "chromium/wrappers/uCEFExceptions.h"
#include "chromium/wrappers/uCEFMediaRouter.h"

namespace {

// The runtime gives one reference with each element; the wrappers take them over.
template <class TRef, class TElement, class TArray>
TArray WrapAll(std::size_t aCount, TElement* const* aElements) {
  TArray array;
  // No elements or no array gives an empty result, and the observer is still called with it, so an
  // empty list is news too.
  if (aCount == 0 || aElements == nullptr) return array;
  array.reserve(aCount);
  for (std::size_t i = 0; i < aCount; ++i) array.push_back(TRef::UnWrap(aElements[i]));
  return array;
}

// Leads from the C structure back to the C++ object that owns it; the callers test the result for
// null before using it.
TCefMediaObserverOwn* ObserverOf(cef_media_observer_t* aSelf) {
  return TCefBaseRefCountedOwn::ObjectAs<TCefMediaObserverOwn>(aSelf);
}

void CEF_CALLBACK cef_media_observer_on_sinks(cef_media_observer_t* aSelf, std::size_t aCount,
                                              cef_media_sink_t* const* aSinks) {
  CefCallbackBoundary("cef_media_observer_on_sinks", [&] {
    // Wrapped before the object is looked up, so the references that came with the elements are
    // taken over even when no observer is found.
    const TCefMediaSinkArray sinks = WrapAll<TCefMediaSinkRef, cef_media_sink_t, TCefMediaSinkArray>(aCount, aSinks);
    if (auto* object = ObserverOf(aSelf)) object->OnSinks(sinks);
  });
}

void CEF_CALLBACK cef_media_observer_on_routes(cef_media_observer_t* aSelf, std::size_t aCount,
                                               cef_media_route_t* const* aRoutes) {
  CefCallbackBoundary("cef_media_observer_on_routes", [&] {
    const TCefMediaRouteArray routes =
        WrapAll<TCefMediaRouteRef, cef_media_route_t, TCefMediaRouteArray>(aCount, aRoutes);
    if (auto* object = ObserverOf(aSelf)) object->OnRoutes(routes);
  });
}

void CEF_CALLBACK cef_media_observer_on_route_state_changed(cef_media_observer_t* aSelf, cef_media_route_t* aRoute,
                                                            cef_media_route_connection_state_t aState) {
  CefCallbackBoundary("cef_media_observer_on_route_state_changed", [&] {
    const TRefPtr<ICefMediaRoute> route = TCefMediaRouteRef::UnWrap(aRoute);
    if (auto* object = ObserverOf(aSelf)) object->OnRouteStateChanged(route, aState);
  });
}

void CEF_CALLBACK cef_media_observer_on_route_message_received(cef_media_observer_t* aSelf,
                                                               cef_media_route_t* aRoute, const void* aMessage,
                                                               std::size_t aMessageSize) {
  CefCallbackBoundary("cef_media_observer_on_route_message_received", [&] {
    const TRefPtr<ICefMediaRoute> route = TCefMediaRouteRef::UnWrap(aRoute);
    QString message;
    // The message comes as bytes with a length, so it is read by that length and not up to a null
    // byte. A null or empty message is still reported, as an empty text.
    if (aMessage != nullptr && aMessageSize > 0)
      message = QString::fromUtf8(static_cast<const char*>(aMessage), static_cast<qsizetype>(aMessageSize));
    if (auto* object = ObserverOf(aSelf)) object->OnRouteMessageReceived(route, message);
  });
}

}  // namespace

TCefMediaObserverOwn::TCefMediaObserverOwn() : TCefBaseRefCountedOwn(sizeof(cef_media_observer_t)) {
  // The base is given the size of the observer's structure, so these slots lie within it. A new
  // callback needs its slot filled here as well as a virtual method.
  auto* data = Data<cef_media_observer_t>();
  data->on_sinks = cef_media_observer_on_sinks;
  data->on_routes = cef_media_observer_on_routes;
  data->on_route_state_changed = cef_media_observer_on_route_state_changed;
  data->on_route_message_received = cef_media_observer_on_route_message_received;
}

TCustomMediaObserver::TCustomMediaObserver(TCefEventsCellRef aEvents) : FEvents(std::move(aEvents)) {}

TCustomMediaObserver::~TCustomMediaObserver() { FEvents.RemoveReferences(); }

void TCustomMediaObserver::OnSinks(const TCefMediaSinkArray& aSinks) {
  // The lambdas capture by reference, so aSinks is valid in them only while this call runs; the
  // other three operations work the same way.
  CefGuarded("TCustomMediaObserver.OnSinks",
             [&] { FEvents.Forward([&](IChromiumEvents& aEvents) { aEvents.DoSinks(aSinks); }); });
}

void TCustomMediaObserver::OnRoutes(const TCefMediaRouteArray& aRoutes) {
  CefGuarded("TCustomMediaObserver.OnRoutes",
             [&] { FEvents.Forward([&](IChromiumEvents& aEvents) { aEvents.DoRoutes(aRoutes); }); });
}

void TCustomMediaObserver::OnRouteStateChanged(const TRefPtr<ICefMediaRoute>& aRoute,
                                               TCefMediaRouteConnectionState aState) {
  CefGuarded("TCustomMediaObserver.OnRouteStateChanged", [&] {
    FEvents.Forward([&](IChromiumEvents& aEvents) { aEvents.DoRouteStateChanged(aRoute, aState); });
  });
}

void TCustomMediaObserver::OnRouteMessageReceived(const TRefPtr<ICefMediaRoute>& aRoute, const QString& aMessage) {
  CefGuarded("TCustomMediaObserver.OnRouteMessageReceived", [&] {
    FEvents.Forward([&](IChromiumEvents& aEvents) { aEvents.DoRouteMessageReceived(aRoute, aMessage); });
  });
}
