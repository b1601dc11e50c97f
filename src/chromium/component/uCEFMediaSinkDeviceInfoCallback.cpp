/*
 * Brings a media sink's device details from the runtime to the browser component. The C callback
 * finds the C++ object, converts the structure's strings and calls the virtual method, which the
 * Custom class forwards through a link made for a single call.
 */
#include "chromium/component/uCEFMediaSinkDeviceInfoCallback.h"

#include "chromium/wrappers/uCEFExceptions.h"
#include "chromium/wrappers/uCEFStrings.h"
#include "platform/runtimes/chromium/capi/cef_media.h"

namespace {

void CEF_CALLBACK cef_media_sink_device_info_callback_on_media_sink_device_info(
    cef_media_sink_device_info_callback_t* aSelf, const cef_media_sink_device_info_t* aDeviceInfo) {
  CefCallbackBoundary("cef_media_sink_device_info_callback_on_media_sink_device_info", [&] {
    auto* object = TCefBaseRefCountedOwn::ObjectAs<TCefMediaSinkDeviceInfoCallbackOwn>(aSelf);
    // Both are tested before any field of the device structure is read; without either, the answer
    // is dropped silently.
    if (object == nullptr || aDeviceInfo == nullptr) return;
    // From here on only texts and a number travel, so later code does not depend on the runtime's
    // structure.
    object->OnMediaSinkDeviceInfo(CefStringToText(&aDeviceInfo->ip_address), aDeviceInfo->port,
                                  CefStringToText(&aDeviceInfo->model_name));
  });
}

}  // namespace

TCefMediaSinkDeviceInfoCallbackOwn::TCefMediaSinkDeviceInfoCallbackOwn()
    : TCefBaseRefCountedOwn(sizeof(cef_media_sink_device_info_callback_t)) {
  Data<cef_media_sink_device_info_callback_t>()->on_media_sink_device_info =
      cef_media_sink_device_info_callback_on_media_sink_device_info;
}

TCefCustomMediaSinkDeviceInfoCallback::TCefCustomMediaSinkDeviceInfoCallback(TCefEventsCellRef aEvents)
    : FEvents(std::move(aEvents), TCefEventsLink::TCalls::Once) {}

// Cuts the link, even if the answer never came.
TCefCustomMediaSinkDeviceInfoCallback::~TCefCustomMediaSinkDeviceInfoCallback() { FEvents.RemoveReferences(); }

void TCefCustomMediaSinkDeviceInfoCallback::OnMediaSinkDeviceInfo(const QString& aIpAddress, int aPort,
                                                                  const QString& aModelName) {
  CefGuarded("TCefCustomMediaSinkDeviceInfoCallback.OnMediaSinkDeviceInfo", [&] {
    FEvents.Forward(
        [&](IChromiumEvents& aEvents) { aEvents.DoMediaSinkDeviceInfo(aIpAddress, aPort, aModelName); });
  });
}
