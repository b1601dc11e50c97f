#pragma once
// How the chat sub-tabs paint their owner-drawn lists (the channel list and the
// nickname list): the item's background for its selection, in the active
// style or the system colours, and single-line texts cut at their cell.
#include <QString>

#include "platform/gfx/Colors.h"
#include "platform/win/Types.h"

class TListBoxEx;

struct TChatItemColors {
  TColor Text = clMenuText;
  TColor Voice = clGrayText;  // the style's disabled list-item colour
};

// Paints the item's background; the colours to write it in.
TChatItemColors DrawChatItemBackground(TListBoxEx& aList, const TRect& aRect, bool aSelected);
// aText in aCell, transparent, vertically centred, no prefix processing.
void DrawChatItemText(TListBoxEx& aList, const QString& aText, const TRect& aCell, TColor aColor, bool aBold,
                      bool aItalic, bool aRightAligned);

// The look of one nickname: bold for an operator, else italic when away; the
// voice colour for a user with voice.
struct TNicknameLook {
  bool Bold = false;
  bool Italic = false;
  bool VoiceColor = false;
};
TNicknameLook NicknameLook(quint32 aFlags);
