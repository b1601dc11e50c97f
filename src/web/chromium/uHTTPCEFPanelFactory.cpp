/*
 * Makes the Chromium tab panel as a component owned by its page, and registers that one maker for
 * the normal and private page types.
 */
#include "web/chromium/uHTTPCEFPanelFactory.h"

#include "ui/pages/uBrowserTabPage.h"
#include "ui/pages/uPageTypes.h"
#include "web/chromium/uHTTPCEFPanel.h"

TTabContentsPanel* CreateHTTPCEFPanel(TBrowserTabPage& aPage) { return TComponent::CreateOwned<THTTPCEFPanel>(aPage); }

void RegisterHTTPCEFPanelFactories() {
  for (const int Type : {kPageTypeChromiumWeb, kPageTypeChromiumWebPrivate})
    RegisterTabPanelFactory(Type, &CreateHTTPCEFPanel);
}
