#pragma once
// What the Chromium tab asks of the main data module, which implements it beside
// IPageModule (the tab finds it with a dynamic_cast and the program's module
// header need not include the panel's).
#include <memory>

class ICefRequestContextLink;
class ICefRequestContextHandlerLink;

// Without it a private tab gets no browser.
class ICEFPanelModule {
 public:
  // The request context every private Chromium tab and popup shares, served
  // by aHandler; false when there is none to give.
  virtual bool CreateSharedPrvCtxt(std::shared_ptr<ICefRequestContextLink>& aContext,
                                   const std::shared_ptr<ICefRequestContextHandlerLink>& aHandler) = 0;

 protected:
  ~ICEFPanelModule() = default;
};
