#pragma once
// The "Current web site" items of the Chromium and WebView2 tabs' bar: tags 19 to 27
// name one store of the site each, in the runtimes' order, 28 all of them. An item of
// a store the engine cannot clear for one site is disabled and never asked of it.
#include <QLoggingCategory>
#include <QString>

class TButtonBar;

inline constexpr int kFirstSiteItemTag = 19;
inline constexpr int kLastSiteItemTag = 28;

// Why the engine cannot clear the store item aTag names, as "<store> (<reason>)";
// empty when it can, and for the item of all stores.
[[nodiscard]] QString SiteItemRefusal(int aTag);
// Disables the bar's items of the stores the engine refuses; the first call of the run
// logs them in aCategory.
void DisableRefusedSiteItems(TButtonBar& aBar, const QLoggingCategory& aCategory);
