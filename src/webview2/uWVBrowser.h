#pragma once
// The browser component the program makes: one per WebView2 tab and popup window,
// and the hidden pair (normal and private) that clears cookies and the cache. Its
// owner sets the creation properties and events before CreateBrowser and waits for
// OnAfterCreated before using the browser.
#include "webview2/uWVBrowserBase.h"

class TWVBrowser final : public TWVBrowserBase {};
