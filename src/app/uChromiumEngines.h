#pragma once
// The program's side of the Chromium binding for the main module: its hidden
// browser over the browser component, its URL-request client over the runtime's
// URL-request component, the private-browsing request contexts, and the
// runtime's sub-process count. The engines object is one for both runtimes:
// the WebView2 members are the WebView2 binding's (uWebView2Link.h). The
// request contexts and their handlers go as the Chromium tab's links carry
// them (web/chromium/uHTTPCEFPanel.h).
//
// Main thread only, except what the events say.
#include <memory>

#include "app/uBrowserEngineLinks.h"
#include "web/common/uPopupFormLinks.h"

// The engines with the Chromium half over the running runtime; aWebView2 answers
// the WebView2 members (nullptr: none).
[[nodiscard]] std::shared_ptr<IBrowserEngines> MakeChromiumEngines(std::shared_ptr<IBrowserEngines> aWebView2);
// Puts the Chromium half over the engines the defaults hold so far (the WebView2
// binding's): registered after it.
void RegisterChromiumEngines();
