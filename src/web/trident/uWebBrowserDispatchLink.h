#pragma once
// The legacy control's automation object as the main module and the tab strip pass it on without looking inside.
#include <memory>

#include "platform/runtimes/webbrowser/api/uWebBrowser.h"
#include "web/common/uPopupFormLinks.h"

class TWebBrowserDispatchLink final : public IWebBrowserDispatchLink {
 public:
  explicit TWebBrowserDispatchLink(com::TComPtr<webbrowser::IDispatch> aDispatch) : FDispatch(std::move(aDispatch)) {}
  const com::TComPtr<webbrowser::IDispatch>& Dispatch() const { return FDispatch; }

 private:
  com::TComPtr<webbrowser::IDispatch> FDispatch;
};

// The object inside a link made by the legacy engine; null for none or another kind.
inline com::TComPtr<webbrowser::IDispatch> WebBrowserDispatchOf(const std::shared_ptr<IWebBrowserDispatchLink>& aLink) {
  const auto* Link = dynamic_cast<const TWebBrowserDispatchLink*>(aLink.get());
  return Link != nullptr ? Link->Dispatch() : com::TComPtr<webbrowser::IDispatch>();
}
