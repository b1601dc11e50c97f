#pragma once
// The four entry points of the runtime's loader library through which the binding
// reaches the runtime: the loader binds them when it opens the library and clears
// them when it closes it; nullptr until then. Main thread only, like the loader.
#include "platform/runtimes/webview2/api/uWebView2Exports.h"

extern webview2::TCreateCoreWebView2EnvironmentWithOptions CreateCoreWebView2EnvironmentWithOptions;
extern webview2::TCreateCoreWebView2Environment CreateCoreWebView2Environment;
extern webview2::TGetAvailableCoreWebView2BrowserVersionString GetAvailableCoreWebView2BrowserVersionString;
extern webview2::TCompareBrowserVersions CompareBrowserVersions;
