/*
 * Implements the media wrappers by calling the function pointers of the runtime's C structures. A
 * typical path starts at Global, goes on to AddObserver and the Notify calls, which make the
 * runtime report sinks and routes to the observer, and ends with CreateRoute, whose route arrives
 * at the callback. Objects returned by the runtime go through the UnWrap of their class, and
 * arguments go back to C pointers through CefGetData.
 */
#include "chromium/wrappers/uCEFMediaRouter.h"

#include "chromium/wrappers/uCEFLibFunctions.h"
#include "chromium/wrappers/uCEFMediaRouteCreateCallback.h"
#include "chromium/wrappers/uCEFStrings.h"

TRefPtr<ICefRegistration> TCefRegistrationRef::UnWrap(void* aData) {
  return TCefBaseRefCountedRef::UnWrap<TCefRegistrationRef, ICefRegistration>(aData);
}

// The id is a string the caller must free, so it takes the user-free conversion; the other text
// getters here do the same.
QString TCefMediaSourceRef::GetId() { return CefUserFreeStringToText(S()->get_id(S())); }
bool TCefMediaSourceRef::IsCastSource() { return S()->is_cast_source(S()) != 0; }
bool TCefMediaSourceRef::IsDialSource() { return S()->is_dial_source(S()) != 0; }
TRefPtr<ICefMediaSource> TCefMediaSourceRef::UnWrap(void* aData) {
  return TCefBaseRefCountedRef::UnWrap<TCefMediaSourceRef, ICefMediaSource>(aData);
}

QString TCefMediaSinkRef::GetId() { return CefUserFreeStringToText(S()->get_id(S())); }
QString TCefMediaSinkRef::GetName() { return CefUserFreeStringToText(S()->get_name(S())); }
QString TCefMediaSinkRef::GetDescription() { return CefUserFreeStringToText(S()->get_description(S())); }
cef_media_sink_icon_type_t TCefMediaSinkRef::GetIconType() { return S()->get_icon_type(S()); }
// Returns nothing, since the information arrives later at the callback.
void TCefMediaSinkRef::GetDeviceInfo(const TRefPtr<ICefBaseRefCounted>& aCallback) {
  S()->get_device_info(S(), CefGetData<cef_media_sink_device_info_callback_t>(aCallback));
}
bool TCefMediaSinkRef::IsCastSink() { return S()->is_cast_sink(S()) != 0; }
bool TCefMediaSinkRef::IsDialSink() { return S()->is_dial_sink(S()) != 0; }
bool TCefMediaSinkRef::IsCompatibleWith(const TRefPtr<ICefMediaSource>& aSource) {
  return S()->is_compatible_with(S(), CefGetData<cef_media_source_t>(aSource)) != 0;
}
TRefPtr<ICefMediaSink> TCefMediaSinkRef::UnWrap(void* aData) {
  return TCefBaseRefCountedRef::UnWrap<TCefMediaSinkRef, ICefMediaSink>(aData);
}

QString TCefMediaRouteRef::GetId() { return CefUserFreeStringToText(S()->get_id(S())); }
TRefPtr<ICefMediaSource> TCefMediaRouteRef::GetSource() { return TCefMediaSourceRef::UnWrap(S()->get_source(S())); }
TRefPtr<ICefMediaSink> TCefMediaRouteRef::GetSink() { return TCefMediaSinkRef::UnWrap(S()->get_sink(S())); }
void TCefMediaRouteRef::SendRouteMessage(const QString& aMessage) {
  // An empty QByteArray still gives a pointer that is not null, so this branch is what passes a
  // null pointer with length 0.
  if (aMessage.isEmpty()) {
    S()->send_route_message(S(), nullptr, 0);
    return;
  }
  // A named local keeps the bytes alive while the runtime reads them.
  const QByteArray bytes = aMessage.toUtf8();
  // The length counts bytes, not characters: a text of one "é" is sent with 2.
  S()->send_route_message(S(), bytes.constData(), static_cast<size_t>(bytes.size()));
}
void TCefMediaRouteRef::Terminate() { S()->terminate(S()); }
TRefPtr<ICefMediaRoute> TCefMediaRouteRef::UnWrap(void* aData) {
  return TCefBaseRefCountedRef::UnWrap<TCefMediaRouteRef, ICefMediaRoute>(aData);
}

// The caller has to keep the result, because the observer stays registered only as long as the
// registration is held.
TRefPtr<ICefRegistration> TCefMediaRouterRef::AddObserver(const TRefPtr<ICefBaseRefCounted>& aObserver) {
  return TCefRegistrationRef::UnWrap(S()->add_observer(S(), CefGetData<cef_media_observer_t>(aObserver)));
}
TRefPtr<ICefMediaSource> TCefMediaRouterRef::GetSource(const QString& aUrn) {
  // get_source takes the address of the string, which this local provides until the call returns.
  const cef_string_t urn = TextToCefString(aUrn);
  return TCefMediaSourceRef::UnWrap(S()->get_source(S(), &urn));
}
void TCefMediaRouterRef::NotifyCurrentSinks() { S()->notify_current_sinks(S()); }
// Success or failure is not known on return; it comes through aCallback.
void TCefMediaRouterRef::CreateRoute(const TRefPtr<ICefMediaSource>& aSource, const TRefPtr<ICefMediaSink>& aSink,
                                     const TRefPtr<ICefMediaRouteCreateCallback>& aCallback) {
  S()->create_route(S(), CefGetData<cef_media_source_t>(aSource), CefGetData<cef_media_sink_t>(aSink),
                    CefGetData<cef_media_route_create_callback_t>(aCallback));
}
void TCefMediaRouterRef::NotifyCurrentRoutes() { S()->notify_current_routes(S()); }
TRefPtr<ICefMediaRouter> TCefMediaRouterRef::UnWrap(void* aData) {
  return TCefBaseRefCountedRef::UnWrap<TCefMediaRouterRef, ICefMediaRouter>(aData);
}
TRefPtr<ICefMediaRouter> TCefMediaRouterRef::Global() {
  if (!CefLibLoaded()) return {};
  // The null argument is the completion callback, so the caller gets no notice of when the router
  // is ready.
  return UnWrap(GCefExports.cef_media_router_get_global(nullptr));
}
