// The SELECT's painting: a drop-down's box, button and selected text, or a list
// box's box, bar and option rows. The native look (themed faces, borders of the
// "input" style) or the page's CSS box with the classic button face.
#include <algorithm>
#include <cmath>

#include "html/css/uColorList.h"
#include "html/document/uDocument.h"
#include "html/elements/uReplacedElementRules.h"
#include "html/forms/uOPTGROUP_Element.h"
#include "html/forms/uOPTION_Element.h"
#include "html/forms/uSELECT_Element.h"
#include "html/forms/uThemedControlFaces.h"
#include "html/layout/uFinalRects.h"
#include "html/layout/uScrollBarInfo.h"
#include "html/layout/uTextInfo.h"
#include "ui/uDrawFaces.h"

namespace {
// The text keeps this many reference units from the border and the button.
constexpr float kTextGap = 3.0f;

// Halves round away from zero, so the text gap of 3 units at a ratio of 1.5 gives 4.5 and becomes
// 5 pixels.
qint32 Scaled(float aValue, float aRatio) { return static_cast<qint32>(std::lround(aValue * aRatio)); }

// Equal edges count as inside, so a text that exactly fills its clip rectangle is drawn unclipped.
bool Inside(const TRect& aInner, const TRect& aOuter) {
  return aInner.Left >= aOuter.Left && aInner.Top >= aOuter.Top && aInner.Right <= aOuter.Right &&
         aInner.Bottom <= aOuter.Bottom;
}

// Drawn as the native control: themes on, faces installed and every border of the
// "input" style.
std::shared_ptr<IThemedControlFaces> NativeFaces(const TElement& aElement, const TDocument& aDocument) {
  const TComputedStyleRecord& c = aElement.Style->Computed;
  // One side with another border style is enough for nullptr, and both draw methods then paint the
  // CSS box instead.
  if (!aDocument.FUseThemes || c.border_style_top != kBorderStyleInput || c.border_style_right != kBorderStyleInput ||
      c.border_style_bottom != kBorderStyleInput || c.border_style_left != kBorderStyleInput)
    return nullptr;
  return ThemedControlFaces();
}
}  // namespace

void TSELECT_Element::Draw() {
  if (!ReplacedElementShows(*this)) return;
  if (IsListBox()) DrawListBox();
  else DrawComboBox();
  if (Style->Computed.text_decoration != kTextDecorationNone && Style->Computed.text_decoration != 0)
    DrawTextDecoration();
}

// The box and the button are painted first, and either branch must set buttonLeft, because the
// focus rectangle and the text clip end there.
void TSELECT_Element::DrawComboBox() {
  TDocument* const document = OwnerDoc();
  gfx::TDeviceContext* const dc = document != nullptr ? document->GetMemDC() : nullptr;
  if (dc == nullptr) return;
  const TRect border = GetFinalBorderRect();
  bool clipped = false;
  TRect clip;
  GetClippingSettings(clipped, clip);
  if (clipped && !InclusiveRectsOverlap(border, clip)) return;
  const TActualStyleInfoRecord& a = Style->Actual;
  // Edges are inclusive pixels: a border box from 10 to 109 with a border of 1 and a padding of 2
  // leaves contents from 13 to 106.
  const TRect contents{border.Left + a.border_left_width + a.padding_left, border.Top + a.border_top_width + a.padding_top,
                       border.Right - a.border_right_width - a.padding_right,
                       border.Bottom - a.border_bottom_width - a.padding_bottom};
  const auto buttonWidth = static_cast<qint32>(document->ScrollBarControlData_modf.Size.width());
  qint32 buttonLeft = 0;
  if (const std::shared_ptr<IThemedControlFaces> faces = NativeFaces(*this, *document)) {
    // This branch does not go through DrawBorderBox, so the outline needs its own call.
    if (a.outline_width > 0) DrawOutline(border, clip, clipped);
    buttonLeft =
        faces->DrawComboBoxBkg(border, clip, dc, clipped, FClicked, FFocused, GetHot(), FDisabled, buttonWidth);
  } else {
    DrawBorderBox();
    // The right edge is inclusive, hence the + 1: with contents ending at 106 and a width of 17
    // the button covers 90 to 106. The maximum keeps it from starting left of the contents when
    // the box is narrower than the button.
    const TRect button{std::max(contents.Left, contents.Right - buttonWidth + 1), contents.Top, contents.Right,
                       contents.Bottom};
    buttonLeft = button.Left;
    // A box styled by the page can still get a themed button; the classic face is used only with
    // themes off or no faces installed.
    const std::shared_ptr<IThemedControlFaces> themed = document->FUseThemes ? ThemedControlFaces() : nullptr;
    if (themed) themed->DrawComboBoxBtnBkg(button, clip, dc, clipped, FClicked, FFocused, GetHot(), FDisabled);
    else DrawClassicComboButton(button, clip, dc, clipped, FClicked, FFocused, GetHot(), FDisabled);
    // Only the CSS box needs this rectangle, since the native face is told about the focus through
    // its own argument.
    if (FFocused)
      DrawFocusRectClipped({contents.Left + 1, contents.Top + 1, buttonLeft - 2, contents.Bottom - 1}, clip, dc,
                           clipped);
  }
  TOPTION_Element* const option = SelectedOption();
  // TextInfo is dereferenced below, so the test must stay ahead of it. The box and button are
  // already painted when this returns.
  if (option == nullptr || option->TextString().isEmpty() || TextInfo == nullptr ||
      Style->Computed.color.Value == kColorTransparent)
    return;
  const float ratio = document->FPPIRatio;
  const qint32 gap = Scaled(kTextGap, ratio);
  // The left side counts from the border and ignores the left padding: a border box at 10 with a
  // border of 1 and a gap of 3 starts the text at 14.
  TRect textClip{border.Left + a.border_left_width + gap, contents.Top, buttonLeft - gap, contents.Bottom};
  const qint32 x = textClip.Left;
  // The extra unit is half of the two by which a drop-down's line exceeds its text. The sum is
  // scaled once: an offset of 4 at a ratio of 1.5 gives 7.5, so 8 pixels.
  const qint32 y = contents.Top + Scaled(static_cast<float>(y_offset_top_abs) + 1.0f, ratio);
  // The width is that of the widest option, not of the selected one, so a short text may be drawn
  // with clipping although it would fit.
  const TRect text{x, y, x + Scaled(FText_Width, ratio) - 1, y + Scaled(TextInfo->Height, ratio) - 1};
  if (clipped) textClip = IntersectInclusive(textClip, clip);
  DrawTextString(option->TextString(), text, clipped || !Inside(text, textClip), textClip);
}

void TSELECT_Element::DrawListBox() {
  TDocument* const document = OwnerDoc();
  gfx::TDeviceContext* const dc = document != nullptr ? document->GetMemDC() : nullptr;
  if (dc == nullptr) return;
  const TRect border = GetFinalBorderRect();
  bool clipped = false;
  TRect clip;
  GetClippingSettings(clipped, clip);
  if (clipped && !InclusiveRectsOverlap(border, clip)) return;
  if (const std::shared_ptr<IThemedControlFaces> faces = NativeFaces(*this, *document)) {
    if (Style->Actual.outline_width > 0) DrawOutline(border, clip, clipped);
    faces->DrawListBoxBkg(border, clip, dc, clipped, FFocused, GetHot(), FDisabled, GetCanScrollVert());
    // The native background does not include the bar, which is painted over it here and left out
    // on paper.
    if (GetCanScrollVert() && !document->IsPrinting() && FScrollBarInfo)
      FScrollBarInfo->DrawScrollBars(dc, clip, clipped, false);
  } else {
    DrawBorderBox();
  }
  const TRect contents = GetFinalContentsRect();
  TRect row{contents.Left, contents.Top, contents.Right, 0};
  // Scrolling moves the first row up past the contents. With contents at 100, lines of 16 units, a
  // ratio of 1.25 and a scroll position of 32, the first row is 60 to 79, the second 80 to 99, and
  // the third starts at the top edge.
  if (GetCanScrollVert()) row.Top -= Scaled(GetScrollVertPos(), document->FPPIRatio);
  row.Bottom = row.Top + Scaled(GetTextLineHeight(), document->FPPIRatio) - 1;
  DrawOptionRows(contents, clip, row, clipped);
}

void TSELECT_Element::DrawOptionRows(const TRect& aContentsRect, const TRect& aClipRect, TRect& aItemRect,
                                     bool IsClipped) {
  // Every row is visited: each one moves the row rectangle down, drawn or not.
  for (TSelectChildElement* row : Rows()) (void)row->DrawItem(aContentsRect, aClipRect, aItemRect, IsClipped);
}
