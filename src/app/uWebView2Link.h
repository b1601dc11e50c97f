#pragma once
// The program's side of the WebView2 binding: the loader made, configured and
// started at start-up and freed at the end, and the main module's view of it
// through the engines' links. The Chromium members answer as without a runtime
// until that binding registers its own.
//
// Main thread only.

// Registers the loader with the process entry and its view with the main
// module's default services.
void RegisterWebView2Binding();
