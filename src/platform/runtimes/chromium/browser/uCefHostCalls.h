#pragma once
// The host and frame calls that the runtime records with the answers the scenario
// gives (find, printing, audio, images, file dialogs, downloads, input, IME, drag,
// off-screen rendering, spelling, editing, source and text, scripts): each is recorded
// with its arguments; those that answer the owner do so through the owner's handler
// or callback, later, on the UI thread.
#include "platform/runtimes/chromium/capi/cef_browser.h"

namespace cef {

void InstallHostCalls(cef_browser_host_t& aHost);
void InstallFrameCalls(cef_frame_t& aFrame);
// Forgets what the host calls kept of every browser (find, mute, frame rate).
void ForgetHostStates();

}  // namespace cef
