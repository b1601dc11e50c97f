#pragma once
// The browser side of the render hosts this process started: one child of our own
// executable each, joined by a channel. Messages from a host run web content's code:
// they are passed on unchanged and their receivers check them.
#include <QString>
#include <functional>

#include "platform/runtimes/chromium/capi/cef_client.h"
#include "platform/runtimes/chromium/capi/cef_process_message.h"

namespace cef {

// Starts a render host whose process messages go to the client's
// on_process_message_received on the UI thread (the client's reference is taken
// over). The host's id, or 0 when it cannot start.
[[nodiscard]] int OpenRenderHost(cef_client_t* aClient);
// The same for a browser's host: its messages go, on the UI thread, to aDeliver
// (which takes over the message's reference) instead, and the client's reference is
// given back at once.
[[nodiscard]] int OpenRenderHost(cef_client_t* aClient, std::function<void(cef_process_message_t*)> aDeliver);
// Lets go of a browser's host, which ends by itself once told its browser went (after
// a bound it is ended); the process is reaped on the launcher thread.
void CloseRenderHost(int aHost);
// A browser's event for the host's render-process handler (TWireKind::BrowserEvent).
[[nodiscard]] bool SendBrowserEventToRenderHost(int aHost, const QByteArray& aPayload);
// Sends one frame to a host; false (the message released) without a live channel.
[[nodiscard]] bool SendToRenderHost(int aHost, cef_process_message_t* aMessage);
// The DOM snapshot (JSON) or scripted event (JSON) for the host's frame.
[[nodiscard]] bool SendSnapshotToRenderHost(int aHost, const QString& aSnapshotJson);
[[nodiscard]] bool SendScriptToRenderHost(int aHost, const QString& aScriptJson);
// Bytes written to the host's channel as they are (a test's broken frame).
[[nodiscard]] bool SendUnframedToRenderHost(int aHost, const QByteArray& aBytes);
// The host's process id, or 0.
[[nodiscard]] int RenderHostPid(int aHost);
// Closes every channel, waits up to aWaitMs for the hosts to end, ends the rest and
// reaps them all.
void CloseRenderHosts(int aWaitMs);

}  // namespace cef
