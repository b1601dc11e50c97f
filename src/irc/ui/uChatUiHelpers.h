#pragma once
// The small pieces every chat sub-tab builds its bars from: scaled sizes, the
// translated texts, flat bars and buttons, the glyph background and the input
// edits' key rule.
#include <QChar>
#include <QString>
#include <functional>

#include "platform/vcl/VclTypes.h"

class TComponent;
class TDownloadManager;
class TEdit;
class TObject;
class TPanel;
class TRichEdit;
class TSpeedButton;
class TWinControl;

constexpr int kKeyEnter = 13;
constexpr int kKeyEscape = 27;

// aPixels at 96 dots per inch on this screen, rounded to the nearest pixel.
int ChatScaled(int aPixels);
QString ChatText(int aSlot);
// A flat, captionless bar in the parent's colour, not a tab stop; aHeight 0 keeps the default.
TPanel* MakeChatBar(TComponent& aOwner, TWinControl* aParent, TAlign aAlign, int aHeight);
// A flat 23 × 22 button at top 3 scaled less one pixel, with its hint shown.
TSpeedButton* MakeChatButton(TComponent& aOwner, TWinControl* aParent);
// The icon as the button's glyph with its grey variant, on the tool-button
// background of the active style (or the system button face).
void LoadChatGlyph(TSpeedButton* aButton, int aIcon, TDownloadManager* aManager);
// Enter and Escape do their work on key-up: as typed characters they are
// dropped, so that the edit does not beep.
void SwallowEnterAndEscape(TObject* aSender, QChar& aKey);
// The chat line under a log: Enter sends, and entering it closes the
// sub-tab's open panels.
TEdit* MakeChatInput(TComponent& aOwner, TWinControl* aParent, const std::function<void()>& aSend,
                     const std::function<void()>& aHidePanels);
// The read-only, frameless log that fills its parent, without a horizontal
// scroll bar.
TRichEdit* MakeChatLog(TComponent& aOwner, TWinControl* aParent);
