#pragma once
// The render host of each browser: started when the browser is made (and kept for
// every page it loads), told of the browser with its extra information, given the
// DOM snapshot of each page the main frame loads, and told when the browser goes.
// Process messages go both ways: the browser's frames send to it, and what it sends
// reaches the client's on_process_message_received with the browser and its main
// frame, on the UI thread.
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <memory>

#include "platform/runtimes/chromium/capi/cef_browser.h"
#include "platform/runtimes/chromium/capi/cef_process_message.h"
#include "platform/runtimes/chromium/capi/cef_values.h"
#include "platform/runtimes/engine/uBrowserBackend.h"

namespace cef {

// Starts the browser's host (the extra information's reference is taken over);
// false when no host could start (the browser then has none).
[[nodiscard]] bool OpenBrowserRenderHost(int aBrowser, cef_dictionary_value_t* aExtraInfo);
// Tells the host the browser goes, and closes it.
void CloseBrowserRenderHost(int aBrowser);
// The snapshot of the main frame's page for the host (none for an empty document);
// aFocused: the path of the element that has the focus, or null.
void SendBrowserPage(int aBrowser, const QString& aUrl, const QJsonObject& aDocument,
                     const QJsonValue& aFocused = QJsonValue());
// A page event (focus, uncaught exception) for the host's handler.
void SendBrowserPageEvent(int aBrowser, const QJsonObject& aEvent);
// The feed a backend that runs real pages hands its pages' DOM and events to.
[[nodiscard]] std::shared_ptr<engine::IRenderFeed> BrowserRenderFeed();
// A frame's message to the render side (its reference taken over); false without a host.
[[nodiscard]] bool SendToBrowserRenderHost(int aBrowser, cef_process_message_t* aMessage);
// The frame's send_process_message: to the browser's render host.
void InstallFrameProcessMessageMember(cef_frame_t& aFrame);

}  // namespace cef
