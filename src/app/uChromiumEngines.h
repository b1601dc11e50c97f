#pragma once
// The program's side of the Chromium binding for the main module: its hidden
// browser over the browser component, its URL-request client over the runtime's
// URL-request component, the private-browsing request contexts, and the
// runtime's sub-process count. The engines object is one for both runtimes:
// the WebView2 members are the WebView2 binding's (uWebView2Link.h).
//
// Main thread only, except what the events say.
#include <memory>

#include "app/uBrowserEngineLinks.h"
#include "chromium/wrappers/uCEFRequestInterfaces.h"
#include "web/common/uPopupFormLinks.h"

// A request context the runtime made, as the pages' links carry it.
class TCefRequestContextLinkRef final : public ICefRequestContextLink {
 public:
  explicit TCefRequestContextLinkRef(TRefPtr<ICefRequestContext> aContext) : FContext(std::move(aContext)) {}
  [[nodiscard]] const TRefPtr<ICefRequestContext>& Context() const { return FContext; }

 private:
  TRefPtr<ICefRequestContext> FContext;
};

// The engines with the Chromium half over the running runtime; aWebView2 answers
// the WebView2 members (nullptr: none).
[[nodiscard]] std::shared_ptr<IBrowserEngines> MakeChromiumEngines(std::shared_ptr<IBrowserEngines> aWebView2);
// Puts the Chromium half over the engines the defaults hold so far (the WebView2
// binding's): registered after it.
void RegisterChromiumEngines();
