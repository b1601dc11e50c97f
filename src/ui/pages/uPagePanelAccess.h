#pragma once
// How a concrete page reaches its panel through the panel's narrow interface
// (uPagePanelLinks.h): nullptr, empty or false without a panel of that kind.
#include <QString>

#include "ui/pages/uBrowserTabPage.h"
#include "ui/pages/uPagePanelLinks.h"
#include "ui/pages/uTabContentsPanel.h"

template <typename TLink>
TLink* PanelAs(const TBrowserTabPage& aPage) {
  return dynamic_cast<TLink*>(aPage.Panel());
}

inline QString PanelAddress(const TBrowserTabPage& aPage) {
  auto* Addressed = PanelAs<IAddressPanel>(aPage);
  return Addressed != nullptr ? Addressed->URI() : QString();
}

// The panel opens the address as if the program, not the user, asked.
inline bool PanelOpenURI(const TBrowserTabPage& aPage, const QString& aURI) {
  TTabContentsPanel* Own = aPage.Panel();
  return Own != nullptr && Own->OpenURI(aURI, false);
}
