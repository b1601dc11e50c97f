#pragma once
// What a page's context menu makes of the selected text, alike in the Chromium
// tab and popup and the WebView2 tab: whether it reads as an e-mail address, a
// web address or a host, and the mailto address it gives. Addresses are read
// with TURI, which needs the global scheme table.
#include <QString>

// No blank, a "." that is neither the first nor the last character, and no "." at the end.
[[nodiscard]] bool LooksLikeHost(const QString& aText);
// A complete address (a scheme, and a host where the scheme has one) or a host.
[[nodiscard]] bool LooksLikeAddress(const QString& aText);
// A complete mailto address, or an "@" after the first character followed by a "."
// before the end.
[[nodiscard]] bool LooksLikeEmail(const QString& aText);
// The trimmed text, with "mailto:" in front unless it is empty or a complete mailto address.
[[nodiscard]] QString MakeMailtoURI(const QString& aText);
