// The INPUT element's painting, by type, in the themed faces of the window layer
// or the classic ones: the field with its text, inverted selection and caret; the
// check box and radio glyph centred in the box; the push button with its caption;
// the file field with its chooser button; the image button with its picture or its
// frame and alternative text.
#include <algorithm>
#include <QList>
#include <cmath>

#include "html/css/uColorList.h"
#include "html/css/uStyleKeywords.h"
#include "html/document/uDocument.h"
#include "html/document/uImageResourceElement.h"
#include "html/elements/uReplacedElementRules.h"
#include "html/forms/uControlThemePainting.h"
#include "html/forms/uINPUT_Element.h"
#include "html/layout/uFinalRects.h"
#include "html/layout/uInvertedArea.h"
#include "html/layout/uTempBitmap.h"
#include "ui/uDrawFaces.h"
#include "ui/uDrawLines.h"

namespace {
// The frame of an image button without a picture: light along the top and left, dark along the
// bottom and right.
constexpr TColor kFrameLight = 0xC0C0C0;
constexpr TColor kFrameDark = 0x8D8D8D;

// Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
qint32 Round(float aValue) { return static_cast<qint32>(std::lround(aValue)); }

// The part of aRect that is painted: itself, cut to the node's clip when it has
// one; false when nothing of it is.
bool PaintedPart(const TNodeExt& aNode, const TRect& aRect, TRect& aPart) {
  // Edges are inclusive here, as in the rest of the painting code. On false aPart is left as it
  // was, so callers must not use it.
  bool clipped = false;
  TRect clip;
  aNode.GetClippingSettings(clipped, clip);
  if (!clipped) {
    aPart = aRect;
    return true;
  }
  if (!InclusiveRectsOverlap(aRect, clip)) return false;
  aPart = IntersectInclusive(aRect, clip);
  return true;
}

// Where the element paints: its document, the drawing context and its clip.
// Themed is the window layer's painter when the document paints with themes.
struct TPaint {
  // The members' order matters: the painters unpack this struct by position with structured
  // bindings. Clip has a meaning only while Clipped is true, and a null Themed selects the classic
  // faces.
  TDocument* Document = nullptr;
  gfx::TDeviceContext* DC = nullptr;
  bool Clipped = false;
  TRect Clip;
  IControlThemePainter* Themed = nullptr;
};

// False without a document or a drawing context. The clip and the theme painter are then not
// filled in, so every caller returns at once.
bool PaintOf(const TElement& aElement, TPaint& aPaint) {
  aPaint.Document = aElement.OwnerDoc();
  aPaint.DC = aPaint.Document != nullptr ? aPaint.Document->GetMemDC() : nullptr;
  if (aPaint.DC == nullptr) return false;
  aElement.GetClippingSettings(aPaint.Clipped, aPaint.Clip);
  aPaint.Themed = ThemePainterOf(*aPaint.Document);
  return true;
}

// One side with another style is enough to fail, which sends the callers to the ordinary border
// box in place of the control's own face.
bool AllBorders(const TComputedStyleRecord& c, quint8 aStyle) {
  return c.border_style_bottom == aStyle && c.border_style_left == aStyle && c.border_style_right == aStyle &&
         c.border_style_top == aStyle;
}
}  // namespace

// The border box is tested against the clip once for all types; the painters then cut their own
// parts. A push button's decoration follows its face and caption, because the face would cover it.
// Hidden inputs reach the default and paint nothing.
void TINPUT_Element::Draw() {
  if (!ReplacedElementShows(*this)) return;
  TRect visible;
  if (!PaintedPart(*this, GetFinalBorderRect(), visible)) return;
  switch (FInputType) {
    case kInputText:
    case kInputPassword: DrawTextField(); break;
    case kInputCheckbox:
    case kInputRadio: DrawCheckBox(); break;
    case kInputSubmit:
    case kInputReset:
    case kInputButton:
      DrawPushButton();
      DrawTextDecoration();
      break;
    case kInputFile: DrawFileField(); break;
    case kInputImage: DrawImageButton(); break;
    default: break;
  }
}

// Text is cut to aArea and the node's clip together, so aText may start left of aArea when the
// field is scrolled. The order is text, then selection, then caret: the last two invert pixels
// that are already there.
void TINPUT_Element::DrawFieldText(const TRect& aArea, const TRect& aText, bool aShowCaret) {
  TDocument* const document = OwnerDoc();
  gfx::TDeviceContext* const dc = document != nullptr ? document->GetMemDC() : nullptr;
  TRect clip;
  if (dc == nullptr || !PaintedPart(*this, aArea, clip)) return;
  const QString shown = GetShownValue();
  const bool visibleText = Style->Computed.color.Value != kColorTransparent;
  // Prefix widths in the drawing context, with the element's font in it.
  const auto prefixWidth = [&](qint32 aCount) {
    // Measures the shown text and not the value, so positions in a password follow its mask. The
    // result is 0 for an empty prefix or when the font cannot be set.
    gfx::SIZE size{0, 0};
    if (aCount > 0 && ChangeCanvasFont(*document->DrawingBitmap)) (void)dc->GetTextExtentPoint32W(shown.left(aCount), size);
    return static_cast<qint32>(size.cx);
  };
  if (!shown.isEmpty() && visibleText) {
    (void)DrawTextString(shown, aText, true, clip);
    if (FEditor.GetHasSelectedText()) {
      // Starts as the whole text, and each side moves only if the selection stops short of that
      // end. With the text at 10 and prefixes of 12 and 30 pixels, the selection runs from 22 to
      // 39: the right edge is inclusive, hence the 1 taken off. If both widths come back as 0,
      // right falls below left and nothing is inverted.
      TRect selection = aText;
      if (GetSelLeft() > 0) selection.Left = aText.Left + prefixWidth(GetSelLeft());
      if (GetSelRight() < shown.length()) selection.Right = aText.Left + prefixWidth(GetSelRight()) - 1;
      if (selection.Left <= selection.Right && InclusiveRectsOverlap(selection, clip))
        InvertArea(*dc, IntersectInclusive(selection, clip));
    }
  }
  // The caret does not depend on the text above, so an empty or transparent field still shows it.
  if (!aShowCaret || !FFocused || !document->FShowCaret) return;
  // The caret thickens with the ratio but keeps at least one pixel: 1 at a ratio of 1, 2 at a
  // ratio of 2.
  const qint32 c = std::max(1, Round(document->FPPIRatio));
  const qint32 w = FEditor.FCaretPos < 1 ? 0 : prefixWidth(FEditor.FCaretPos);
  // The bar covers the last pixels of the prefix, which keeps a caret at the end inside the text.
  // With the text at 10, a prefix of 30 and a thickness of 2 it spans 38 to 39. At position 0
  // there is no prefix to cover, so it starts on the text's left edge.
  TRect bar{w == 0 ? aText.Left : aText.Left + w - c, aText.Top, 0, aText.Bottom};
  bar.Right = bar.Left + c - 1;
  if (InclusiveRectsOverlap(bar, clip)) InvertArea(*dc, IntersectInclusive(bar, clip));
}

void TINPUT_Element::DrawEditFrame() {
  TPaint paint;
  if (!PaintOf(*this, paint)) return;
  if (paint.Themed == nullptr || !AllBorders(Style->Computed, kBorderStyleInput)) {
    DrawBorderBox();
    return;
  }
  const TRect border = GetFinalBorderRect();
  if (paint.Clipped && !InclusiveRectsOverlap(border, paint.Clip)) return;
  // This path does without DrawBorderBox, so the outline is drawn here, ahead of the themed frame.
  if (Style->Actual.outline_width > 0) DrawOutline(border, paint.Clip, paint.Clipped);
  paint.Themed->DrawEditBkg(border, paint.Clip, paint.DC, paint.Clipped, FFocused, GetHot(), FDisabled, 0);
}

void TINPUT_Element::DrawTextField() {
  // The frame goes first because its background would cover the text.
  DrawEditFrame();
  DrawFieldText(GetTextArea(), GetTextRect(), true);
}

void TINPUT_Element::DrawCheckBox() {
  TPaint paint;
  if (!PaintOf(*this, paint)) return;
  auto& [document, dc, clipped, clip, themed] = paint;
  const TRect border = GetFinalBorderRect();
  if (Style->Actual.outline_width > 0) DrawOutline(border, clip, clipped);
  const bool radio = FInputType == kInputRadio;
  const QSizeF glyph = (radio ? document->RadioButtonControlData_modf : document->CheckBoxControlData_modf).Size;
  const qint32 gw = Round(static_cast<float>(glyph.width()));
  const qint32 gh = Round(static_cast<float>(glyph.height()));
  // Inclusive edges need the extra 1: 10 to 29 is 20 pixels wide.
  const qint32 bw = border.Right - border.Left + 1;
  const qint32 bh = border.Bottom - border.Top + 1;
  // The author's background and borders are not painted: only the glyph, centred.
  TRect box = border;
  // Each axis is centred by itself. A glyph of 13 in a box from 10 to 29 gets 7 / 2 = 3 pixels on
  // the left and spans 13 to 25, the odd pixel staying on the right. A glyph as large as the box
  // or larger takes the box's own extent on that axis.
  if (gw < bw) {
    box.Left = border.Left + (bw - gw) / 2;
    box.Right = box.Left + gw - 1;
  }
  if (gh < bh) {
    box.Top = border.Top + (bh - gh) / 2;
    box.Bottom = box.Top + gh - 1;
  }
  if (themed != nullptr && radio) {
    themed->DrawRadioButtonBkg(box, clip, dc, clipped, FDisabled, FChecked, GetHot());
  } else if (themed != nullptr) {
    themed->DrawCheckBoxBkg(box, clip, dc, clipped, FDisabled, FChecked, GetHot());
  } else if (radio) {
    DrawClassicRadioButton(box, clip, dc, clipped, FDisabled, FChecked, GetHot());
  } else {
    DrawClassicCheckBox(box, clip, dc, clipped, FDisabled, FChecked, GetHot());
  }
  // The focus frame surrounds the whole border box, not just the glyph.
  if (FFocused) DrawFocusRectClipped(GrowInclusive(border, 2), clip, dc, clipped);
}

void TINPUT_Element::DrawPushButton() {
  TPaint paint;
  if (!PaintOf(*this, paint)) return;
  auto& [document, dc, clipped, clip, themed] = paint;
  const TRect border = GetFinalBorderRect();
  // The button face is used only while all four borders keep the button style; an author's border
  // on any side brings the ordinary border box instead.
  if (AllBorders(Style->Computed, kBorderStyleButton)) {
    if (clipped && !InclusiveRectsOverlap(border, clip)) return;
    if (Style->Actual.outline_width > 0) DrawOutline(border, clip, clipped);
    if (themed != nullptr)
      themed->DrawButtonBkg(border, clip, dc, clipped, FDisabled, FClicked, FFocused, GetHot(), nullptr);
    else
      (void)DrawClassicButton(border, clip, dc, clipped, FDisabled, FClicked, FFocused, GetHot(), nullptr);
  } else {
    DrawBorderBox();
  }
  if (FEditor.FValue.isEmpty() || Style->Computed.color.Value == kColorTransparent) return;
  const TRect inner = InnerBorderRect();
  TRect part;
  // The caption's rectangle is not shortened to fit. Cutting the drawing to the inner rectangle
  // keeps a long caption off the borders.
  if (PaintedPart(*this, inner, part)) (void)DrawTextString(FEditor.FValue, CaptionRect(), true, part);
}

TRect TINPUT_Element::InnerBorderRect() const {
  const TActualStyleInfoRecord& a = Style->Actual;
  const TRect border = GetFinalBorderRect();
  return TRect{border.Left + a.border_left_width, border.Top + a.border_top_width,
               border.Right - a.border_right_width, border.Bottom - a.border_bottom_width};
}

TRect TINPUT_Element::CaptionRect() const {
  const TDocument* const document = OwnerDoc();
  const float ratio = document != nullptr ? document->FPPIRatio : 1.0f;
  const TRect inner = InnerBorderRect();
  TRect caption;
  // The layout offsets and the added 3 and 1 are scaled together, while the padding is added as it
  // stands. With an inner left of 12, an offset of 5 and a ratio of 1.5, the caption starts at 12
  // + 12 = 24; a text width of 40 becomes 60 pixels and ends at 83.
  caption.Left = inner.Left + Round((static_cast<float>(x_offset_left_abs) + 3.0f) * ratio);
  caption.Top = inner.Top + Style->Actual.padding_top + Round((static_cast<float>(y_offset_top_abs) + 1.0f) * ratio);
  caption.Right = caption.Left + Round(FText_Width * ratio) - 1;
  caption.Bottom = caption.Top + Round(GetTextLineHeight() * ratio) - 1;
  return caption;
}

void TINPUT_Element::DrawTextDecoration() {
  // The other types would hand the lines to a child text, and an input has none.
  const TStyle& style = *Style;
  const quint8 decoration = style.Computed.text_decoration;
  TPaint paint;
  // The tests run left to right, and PaintOf must come before the document mode test because it
  // fills in paint.Document. The none bit overrules any line bits set with it.
  if (!FIsInputButton || decoration == 0 || (decoration & kTextDecorationNone) != 0 || TextInfo == nullptr ||
      style.Computed.visibility == kVisibilityHidden || style.Computed.color.Value == kColorTransparent ||
      !PaintOf(*this, paint) || !paint.Document->IsDocModeLoose())
    return;
  auto& [document, dc, clipped, clip, themed] = paint;
  const float ratio = document->FPPIRatio;
  const float d = TextInfo->Descent * ratio;
  const float a = TextInfo->Ascent * ratio;
  qint32 t = Round(d * 0.2f);
  if (t < 2) t = 1;
  qint32 u = Round((d - static_cast<float>(t)) * 0.5f);
  if (u < 3) u = 2;
  // Offsets count upwards from the baseline, so the underline's is negative. With a scaled ascent
  // of 32 and a gap of 4 they are 31 for the overline, 10 for the line-through and -4 for the
  // underline.
  QList<qint32> offsets;
  if ((decoration & kTextDecorationOverline) != 0) offsets << Round(a - 1.0f);
  if ((decoration & kTextDecorationLineThrough) != 0) offsets << Round(a * 0.33f) - 1;
  if ((decoration & kTextDecorationUnderline) != 0) offsets << -std::min(Round(a), u);
  const TRect caption = CaptionRect();
  const TColor color = style.Computed.color.Value;
  for (const qint32 offset : offsets) {
    for (qint32 row = 0; row < t; ++row) {
      const qint32 y = FinalCoords.baseline - offset + row;
      const TPoint from{caption.Left, y};
      // The end point itself is not painted, so the line reaches one pixel past the caption's
      // right edge.
      const TPoint to{caption.Right + 2, y};
      if (clipped) {
        DrawLineClipped(from, to, clip, dc, color);
      } else {
        DrawLine(from, to, color, dc);
      }
    }
  }
}

void TINPUT_Element::DrawFileField() {
  TPaint paint;
  if (!PaintOf(*this, paint)) return;
  auto& [document, dc, clipped, clip, themed] = paint;
  DrawEditFrame();
  const TRect button = GetFileButtonRect();
  if (button.Left <= button.Right && button.Top <= button.Bottom) {
    // Focus belongs to either the button or the text part: FFocusedText takes the focus look from
    // the button here and allows the caret in the text below.
    const bool focused = FFocused && !FFocusedText;
    TBitmap* const glyph = document->FFileIcon.Empty() ? nullptr : &document->FFileIcon;
    if (themed != nullptr)
      themed->DrawButtonBkg(button, clip, dc, clipped, FDisabled, FClicked, focused, GetHot(), glyph);
    else
      (void)DrawClassicButton(button, clip, dc, clipped, FDisabled, FClicked, focused, GetHot(), glyph);
  }
  TRect area = GetTextArea();
  // Both edges are inclusive, so one pixel stays free: a button starting at 200 lets the text area
  // reach 198 at most.
  area.Right = std::min(area.Right, button.Left - 2);
  // The file field scrolls by its offset unscaled, as the text field does at a
  // ratio of 1.
  const qint32 w = Round(FText_Width * document->FPPIRatio);
  // Scrolling moves the whole text left: an area at 10, no indent and a scroll of 25 put its start
  // at -15, and DrawFieldText cuts off what lies outside the area. The right edge is set below,
  // once the left is known.
  TRect text{area.Left + Style->Actual.text_indent - Round(FScrollPos), area.Top, 0,
             area.Top + Round(GetTextLineHeight() * document->FPPIRatio) - 1};
  text.Right = text.Left + w - 1;
  DrawFieldText(area, text, FFocusedText);
}

void TINPUT_Element::DrawImageButton() {
  TPaint paint;
  if (!PaintOf(*this, paint)) return;
  auto& [document, dc, clipped, clip, themed] = paint;
  DrawBorderBox();
  TRect content = GetFinalInnerRect();
  if (GetHasImage()) {
    FImageElement->DrawImage(dc, content, clip, clipped, document->FPPIRatio);
    return;
  }
  // The frame needs at least two pixels each way. In a smaller box it is left out and the
  // alternative text keeps the full content rectangle.
  if (content.Right - content.Left + 1 > 1 && content.Bottom - content.Top + 1 > 1) {
    // Through the struct: clang 14 cannot capture structured bindings in a lambda.
    const auto line = [&paint](TPoint aFrom, TPoint aTo, TColor aColor) {
      if (paint.Clipped) {
        DrawLineClipped(aFrom, aTo, paint.Clip, paint.DC, aColor);
      } else {
        DrawLine(aFrom, aTo, aColor, paint.DC);
      }
    };
    const qint32 l = content.Left;
    const qint32 t = content.Top;
    const qint32 r = content.Right;
    const qint32 b = content.Bottom;
    // A line leaves out its end point.
    line({l, t}, {r + 1, t}, kFrameLight);
    line({l, t}, {l, b + 1}, kFrameLight);
    // Drawn after the light lines, the dark ones take the two corners they share, bottom left and
    // top right.
    line({l, b}, {r + 1, b}, kFrameDark);
    line({r, t}, {r, b + 1}, kFrameDark);
    // The text moves in by the frame's one pixel on each side: 10 to 29 becomes 11 to 28.
    if (!FAlt.isEmpty()) content = GrowInclusive(content, -1);
  }
  if (FAlt.isEmpty() || Style->Computed.color.Value == kColorTransparent) return;
  TRect part;
  if (PaintedPart(*this, content, part)) (void)DrawTextString(FAlt, content, true, part);
}
