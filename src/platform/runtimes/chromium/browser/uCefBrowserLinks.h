#pragma once
// The runtime's browsers in the browser process: for each browser the structures it
// hands out (browser, host, one per frame) and the owner's client, over the backend's
// browser table; creation, and the close in the runtime's order: close_browser or
// try_close_browser, the life-span handler's do_close, on_before_close.
#include <QString>
#include <memory>

#include "platform/runtimes/chromium/browser/uCefBackendStart.h"
#include "platform/runtimes/chromium/browser/uCefBrowserStart.h"
#include "platform/runtimes/chromium/capi/cef_browser.h"
#include "platform/runtimes/engine/uBrowserBackend.h"

namespace cef {

// The backend under the browsers (a scripted one playing nothing until a scenario is
// loaded).
[[nodiscard]] std::shared_ptr<engine::IBrowserBackend> Backend();
// Replaces the backend by one playing the scenario; false while browsers are open.
[[nodiscard]] bool UseScenario(engine::TScenario aScenario);
// At the runtime's start (no browser open): the backend the start brings, if any,
// takes the place of the one in place; false while browsers are open.
[[nodiscard]] bool StartBackend(const TBackendStart& aStart);
// What the scripted backend played so far (nothing under another backend).
[[nodiscard]] QList<engine::TStepRecord> PlayedSteps();

// Makes a browser for the client (one reference, taken over); its id, or 0. Runs
// on the UI thread; the owner learns of it through on_after_created, posted.
[[nodiscard]] int OpenBrowser(cef_client_t* aClient, const QString& aUrl, int aOpenerId);
// The same with the browser's windows and extra information (kept for ExtraInfoOf);
// 0 (the client's reference given back) when its windows cannot be made.
[[nodiscard]] int OpenBrowser(cef_client_t* aClient, const QString& aUrl, int aOpenerId, const TBrowserStart& aStart);

// The structures of a live browser, each with one reference for the caller, or null.
[[nodiscard]] cef_browser_t* BrowserOf(int aBrowser);
[[nodiscard]] cef_browser_host_t* HostOf(int aBrowser);
[[nodiscard]] cef_frame_t* FrameOf(int aBrowser, int64_t aFrame);
[[nodiscard]] cef_client_t* ClientOf(int aBrowser);
[[nodiscard]] cef_dictionary_value_t* ExtraInfoOf(int aBrowser);

// Starts the close (from any thread; the close runs on the UI thread).
void CloseBrowser(int aBrowser, bool aForce);
// On the UI thread: 1 once the browser may go (its close is done or left to the
// owner, who now closes its window), 0 while the close is pending (starting it).
[[nodiscard]] int TryCloseBrowser(int aBrowser);
// At shutdown, after the runtime's threads ended: lets every browser go unasked.
void DropAllBrowsers();

}  // namespace cef
