#pragma once
// How the web tabs paint their own status bars: each panel over the themed panel
// background while the program shows a visual style of its own, else over a fill
// of the bar's colour; the status text moved in from the panel's left edge; and
// the indicators' pictures, which follow the settings they show.
//
// Main thread only.
#include <QString>

#include "platform/gfx/DeviceContext.h"
#include "platform/win/Types.h"

class TStatusBar;
class TWebPanel;

// The indicators a web tab's status bar can show.
enum class TStatusIndicator { Connection, AdBlocker, UserAgent, PopupBlocker };

// True when the program's style is not the default one and styles are in use.
bool StatusBarThemed(const TWebPanel& aPanel);
// The panel's background over aRect.
void DrawStatusPanelBackground(TStatusBar& aBar, gfx::HDC aDC, const TRect& aRect, bool aThemed);
// The text panel: its background, then aText on one line, vertically centred,
// no prefix, a quarter of the panel's height in from its left edge.
void DrawStatusTextPanel(TStatusBar& aBar, gfx::HDC aDC, const TRect& aRect, const QString& aText, bool aThemed);
// An indicator panel: its background, then the picture of the indicator's
// current state, centred at its natural size (nothing for a popup-blocker mode
// without a picture).
void DrawStatusIndicatorPanel(TWebPanel& aPanel, TStatusBar& aBar, TStatusIndicator aIndicator, gfx::HDC aDC,
                              const TRect& aRect, bool aThemed);
