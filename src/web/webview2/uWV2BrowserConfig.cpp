/*
 * Forwards each pushed setting unchanged to the browser; it holds only a reference, so the browser
 * must outlive the adapter.
 */
#include "web/webview2/uWV2BrowserConfig.h"

#include "webview2/uWVBrowser.h"

void TWV2BrowserConfig::SetScriptEnabled(bool aValue) { FBrowser.SetScriptEnabled(aValue); }

void TWV2BrowserConfig::SetIsPasswordAutosaveEnabled(bool aValue) { FBrowser.SetIsPasswordAutosaveEnabled(aValue); }

void TWV2BrowserConfig::SetIsGeneralAutofillEnabled(bool aValue) { FBrowser.SetIsGeneralAutofillEnabled(aValue); }

void TWV2BrowserConfig::SetUserAgent(const QString& aValue) { FBrowser.SetUserAgent(aValue); }
