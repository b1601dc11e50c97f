#pragma once
// What the tabs of the two runtime browsers (Chromium and WebView2) show alike:
// the tab's caption made from its page state, and the navigation bar's file
// filters.
#include <QString>

class TButtonBar;

// The address still waiting to load first; else the title (in a private tab
// followed by " - " and the private-mode text), which stands as it is; else the
// current address. An address that is "about:blank" gives an empty caption.
[[nodiscard]] QString BrowserTabCaption(const QString& aPendingURI, const QString& aTitle, const QString& aCurrentURI,
                                        bool aPrivateMode);
// "about:blank" in any letter case, blanks around it allowed.
[[nodiscard]] bool IsAboutBlankURI(const QString& aText);
// Open: HTML, Internet shortcut, PDF, image, MHTML, text and all files. Save:
// HTML, Internet shortcut, MHTML and text (filter indexes 1 to 4), in the
// language of the moment.
void SetBrowserTabFileFilters(TButtonBar& aBar);
