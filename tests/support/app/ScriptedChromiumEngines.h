#pragma once
// Engines for programs and tests that make the main module without the Chromium
// runtime: the Chromium half is a hidden browser whose "runtime" makes it at
// once, loads its first page once its settings are written, and ends cookie
// jobs and its close as a runtime with no cookies would; the WebView2 half is
// another engines object's (none without one).
#include <memory>

class IBrowserEngines;

[[nodiscard]] std::shared_ptr<IBrowserEngines> MakeScriptedChromiumEngines(
    std::shared_ptr<IBrowserEngines> aWebView2 = nullptr);
