#pragma once
// The runtime's objects of a page's new browser and of a request context as the
// Chromium tab, the Chromium popup window and the main data module pass them on
// without looking inside.
#include <utility>

#include "chromium/wrappers/uCEFInterfaces.h"
#include "chromium/wrappers/uCEFTypes.h"
#include "web/common/uPopupFormLinks.h"

class ICefClient;
class ICefRequestContext;
class ICefRequestContextHandler;

// The runtime's request context and its handler as the pages and the main data
// module pass them on.
class TCefRequestContextLinkValue final : public ICefRequestContextLink {
 public:
  explicit TCefRequestContextLinkValue(TRefPtr<ICefRequestContext> aContext) : Context(std::move(aContext)) {}
  TRefPtr<ICefRequestContext> Context;
};
class TCefRequestContextHandlerLinkValue final : public ICefRequestContextHandlerLink {
 public:
  explicit TCefRequestContextHandlerLinkValue(TRefPtr<ICefRequestContextHandler> aHandler)
      : Handler(std::move(aHandler)) {}
  TRefPtr<ICefRequestContextHandler> Handler;
};

// The window information and client handler of a popup's new browser as the
// pages, the tab body and the main data module pass them on.
class TCefWindowInfoLinkValue final : public ICefWindowInfoLink {
 public:
  TCefWindowInfo Info{};
};
class TCefClientLinkValue final : public ICefClientLink {
 public:
  explicit TCefClientLinkValue(TRefPtr<ICefClient> aClient) : Client(std::move(aClient)) {}
  TRefPtr<ICefClient> Client;
};
