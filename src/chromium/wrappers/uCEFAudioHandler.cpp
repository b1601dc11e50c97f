#include "chromium/wrappers/uCEFAudioHandler.h"

#include "chromium/wrappers/uCEFBrowser.h"
#include "chromium/wrappers/uCEFExceptions.h"
#include "chromium/wrappers/uCEFStrings.h"

namespace {

[[nodiscard]] TCefAudioHandlerOwn* Own(cef_audio_handler_t* aSelf) {
  return TCefBaseRefCountedOwn::ObjectAs<TCefAudioHandlerOwn>(aSelf);
}

int CEF_CALLBACK cef_audio_handler_get_audio_parameters(cef_audio_handler_t* aSelf, cef_browser_t* aBrowser,
                                                        cef_audio_parameters_t* aParams) {
  return CefCallbackBoundary("cef_audio_handler_get_audio_parameters", 0, [&] {
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    bool result = false;
    auto* object = Own(aSelf);
    if (object == nullptr || aParams == nullptr) return 0;
    // A handler that changes the parameters but answers false leaves the
    // runtime's record as it was.
    TCefAudioParameters params = *aParams;
    object->GetAudioParameters(browser, params, result);
    if (result) *aParams = params;
    return result ? 1 : 0;
  });
}

void CEF_CALLBACK cef_audio_handler_on_audio_stream_started(cef_audio_handler_t* aSelf, cef_browser_t* aBrowser,
                                                            const cef_audio_parameters_t* aParams, int aChannels) {
  CefCallbackBoundary("cef_audio_handler_on_audio_stream_started", [&] {
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    if (aParams == nullptr) return;
    if (auto* object = Own(aSelf)) object->OnAudioStreamStarted(browser, *aParams, aChannels);
  });
}

void CEF_CALLBACK cef_audio_handler_on_audio_stream_packet(cef_audio_handler_t* aSelf, cef_browser_t* aBrowser,
                                                           const float** aData, int aFrames, int64_t aPts) {
  CefCallbackBoundary("cef_audio_handler_on_audio_stream_packet", [&] {
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    if (auto* object = Own(aSelf)) object->OnAudioStreamPacket(browser, aData, aFrames, aPts);
  });
}

void CEF_CALLBACK cef_audio_handler_on_audio_stream_stopped(cef_audio_handler_t* aSelf, cef_browser_t* aBrowser) {
  CefCallbackBoundary("cef_audio_handler_on_audio_stream_stopped", [&] {
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    if (auto* object = Own(aSelf)) object->OnAudioStreamStopped(browser);
  });
}

void CEF_CALLBACK cef_audio_handler_on_audio_stream_error(cef_audio_handler_t* aSelf, cef_browser_t* aBrowser,
                                                          const cef_string_t* aMessage) {
  CefCallbackBoundary("cef_audio_handler_on_audio_stream_error", [&] {
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    if (auto* object = Own(aSelf)) object->OnAudioStreamError(browser, CefStringToText(aMessage));
  });
}

}  // namespace

TCefAudioHandlerOwn::TCefAudioHandlerOwn() : TCefBaseRefCountedOwn(sizeof(cef_audio_handler_t)) {
  auto* data = Data<cef_audio_handler_t>();
  data->get_audio_parameters = cef_audio_handler_get_audio_parameters;
  data->on_audio_stream_started = cef_audio_handler_on_audio_stream_started;
  data->on_audio_stream_packet = cef_audio_handler_on_audio_stream_packet;
  data->on_audio_stream_stopped = cef_audio_handler_on_audio_stream_stopped;
  data->on_audio_stream_error = cef_audio_handler_on_audio_stream_error;
}

void TCefAudioHandlerOwn::GetAudioParameters(const TRefPtr<ICefBrowser>&, TCefAudioParameters&, bool&) {}

void TCefAudioHandlerOwn::OnAudioStreamStarted(const TRefPtr<ICefBrowser>&, const TCefAudioParameters&, int) {}

void TCefAudioHandlerOwn::OnAudioStreamPacket(const TRefPtr<ICefBrowser>&, const float**, int, std::int64_t) {}

void TCefAudioHandlerOwn::OnAudioStreamStopped(const TRefPtr<ICefBrowser>&) {}

void TCefAudioHandlerOwn::OnAudioStreamError(const TRefPtr<ICefBrowser>&, const QString&) {}

TCustomAudioHandler::TCustomAudioHandler(TCefEventsCellRef aEvents) : FEvents(std::move(aEvents)) {}

TCustomAudioHandler::~TCustomAudioHandler() { RemoveReferences(); }

void TCustomAudioHandler::RemoveReferences() { FEvents.RemoveReferences(); }

void TCustomAudioHandler::GetAudioParameters(const TRefPtr<ICefBrowser>& aBrowser, TCefAudioParameters& aParams,
                                             bool& aResult) {
  FEvents.Forward([&](IChromiumEvents& aEvents) { aEvents.DoGetAudioParameters(aBrowser, aParams, aResult); });
}

void TCustomAudioHandler::OnAudioStreamStarted(const TRefPtr<ICefBrowser>& aBrowser, const TCefAudioParameters& aParams,
                                               int aChannels) {
  FEvents.Forward([&](IChromiumEvents& aEvents) { aEvents.DoAudioStreamStarted(aBrowser, aParams, aChannels); });
}

void TCustomAudioHandler::OnAudioStreamPacket(const TRefPtr<ICefBrowser>& aBrowser, const float** aData, int aFrames,
                                              std::int64_t aPts) {
  FEvents.Forward([&](IChromiumEvents& aEvents) { aEvents.DoAudioStreamPacket(aBrowser, aData, aFrames, aPts); });
}

void TCustomAudioHandler::OnAudioStreamStopped(const TRefPtr<ICefBrowser>& aBrowser) {
  FEvents.Forward([&](IChromiumEvents& aEvents) { aEvents.DoAudioStreamStopped(aBrowser); });
}

void TCustomAudioHandler::OnAudioStreamError(const TRefPtr<ICefBrowser>& aBrowser, const QString& aMessage) {
  FEvents.Forward([&](IChromiumEvents& aEvents) { aEvents.DoAudioStreamError(aBrowser, aMessage); });
}
