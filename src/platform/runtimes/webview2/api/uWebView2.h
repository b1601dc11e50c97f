#pragma once
// Our WebView2-style runtime's interfaces, all in one include for a binding.
#include "platform/runtimes/webview2/api/uWebView2Controller.h"
#include "platform/runtimes/webview2/api/uWebView2Cookies.h"
#include "platform/runtimes/webview2/api/uWebView2CoreWebView.h"
#include "platform/runtimes/webview2/api/uWebView2CoreWebViewEvents.h"
#include "platform/runtimes/webview2/api/uWebView2Environment.h"
#include "platform/runtimes/webview2/api/uWebView2EventArgs.h"
#include "platform/runtimes/webview2/api/uWebView2Exports.h"
#include "platform/runtimes/webview2/api/uWebView2PageEventArgs.h"
#include "platform/runtimes/webview2/api/uWebView2OtherEventArgs.h"
#include "platform/runtimes/webview2/api/uWebView2Settings.h"
#include "platform/runtimes/webview2/api/uWebView2WebMessage.h"
