#pragma once
// The program's side of the WebView2 binding: the loader made, configured and
// started at start-up and freed at the end, and the main module's view of it
// through the engines' links. The Chromium members answer as without a runtime
// until that binding registers its own.
//
// Main thread only.
#include <memory>

class IBrowserEngines;
class IWebView2Loader;

// Registers the loader with the process entry and its view with the main
// module's default services.
void RegisterWebView2Binding();
// The engines with only this binding, the runtime seen through aLoader: the main
// module's hidden WebView2 browsers are the binding's components, their events
// wired to the module that asks for them.
[[nodiscard]] std::shared_ptr<IBrowserEngines> MakeWebView2Engines(std::shared_ptr<const IWebView2Loader> aLoader);
