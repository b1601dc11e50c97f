/*
 * Paints one item of a chat list in steps: DrawChatItemBackground fills the item and returns text
 * colours that fit what it painted, and DrawChatItemText then writes a cell in the colour its
 * caller passes. NicknameLook turns a user's flag bits into the bold, italic and voice-colour
 * choices for such a call.
 */
#include "irc/ui/uChatListDrawing.h"

#include "foundation/uDisplayMetrics.h"
#include "irc/uIRCNicknameInfo.h"
#include "platform/gfx/DeviceContext.h"
#include "platform/vcl/StyleServices.h"
#include "ui/controls/uCustomUxTheme.h"
#include "ui/controls/uListBoxEx.h"
#include "ui/uDrawText.h"

TChatItemColors DrawChatItemBackground(TListBoxEx& aList, const TRect& aRect, bool aSelected) {
  TCanvas& Canvas = aList.Canvas();
  // A list that hides its selection paints a selected item like the others.
  const bool Selected = aSelected && !aList.HideSelection();
  TChatItemColors Colors;
  if (!IsSystemStyleActive()) {
    TCustomUxTheme::DrawListBoxItemBkg(aRect, aRect, Canvas.Handle(), false, Selected);
    Colors.Text = StyleServices()->GetStyleFontColor(Selected ? TStyleFont::sfListItemTextSelected
                                                              : TStyleFont::sfListItemTextNormal);
    Colors.Voice = StyleServices()->GetStyleFontColor(TStyleFont::sfListItemTextDisabled);
  } else if (Selected) {
    Canvas.Brush().Color = clHighlight;
    Canvas.Brush().Style = bsSolid;
    Canvas.FillRect(aRect);
    // On the highlight both colours are the same, so voice is not told apart there.
    Colors.Text = Colors.Voice = clHighlightText;
  } else {
    // Text and Voice keep the defaults of TChatItemColors here.
    Canvas.Brush().Color = aList.Color();
    Canvas.Brush().Style = bsSolid;
    Canvas.FillRect(aRect);
  }
  return Colors;
}

void DrawChatItemText(TListBoxEx& aList, const QString& aText, const TRect& aCell, TColor aColor, bool aBold,
                      bool aItalic, bool aRightAligned) {
  TCanvas& Canvas = aList.Canvas();
  Canvas.Font().Assign(aList.Font());
  unsigned Style = aBold ? static_cast<unsigned>(fsBold) : 0U;
  if (aItalic) Style |= fsItalic;
  Canvas.Font().SetStyle(TFontStyles(Style));
  Canvas.Font().SetColor(aColor);
  Canvas.Brush().Style = bsClear;
  gfx::UINT Format = gfx::DT_SINGLELINE | gfx::DT_NOPREFIX | gfx::DT_VCENTER;
  Format |= aRightAligned ? gfx::DT_RIGHT : gfx::DT_LEFT;
  DrawTextTransparent(Canvas.Handle(), aText, aCell, Format);
}

TNicknameLook NicknameLook(quint32 aFlags) {
  TNicknameLook Look;
  Look.Bold = (aFlags & TIRCNicknameInfo::kChanOperator) != 0;
  Look.Italic = !Look.Bold && (aFlags & TIRCNicknameInfo::kAway) != 0;
  // Independent of the other two: an operator with voice is bold and in the voice colour.
  Look.VoiceColor = (aFlags & TIRCNicknameInfo::kVoice) != 0;
  return Look;
}
