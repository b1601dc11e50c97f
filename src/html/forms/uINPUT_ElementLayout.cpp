// The INPUT element in the box layout: where its text stands inside the box, its
// baseline, its final coordinates, the file field's chooser button, and the image
// button's picture arriving and being saved.
#include <algorithm>
#include <cmath>

#include "html/css/uCSSValueTypes.h"
#include "html/css/uStyleKeywords.h"
#include "html/css/uStyleValues.h"
#include "html/document/uDocument.h"
#include "html/document/uImageResourceElement.h"
#include "html/elements/uReplacedPictures.h"
#include "html/forms/uINPUT_Element.h"
#include "html/layout/uBoxEdges.h"
#include "html/layout/uCoordOrigInfo.h"
#include "html/layout/uTextInfo.h"

namespace {
// The frame a push button keeps around its caption, reference units.
constexpr float kButtonCaptionFrame = 6.0f;
constexpr float kButtonCaptionRaise = 2.0f;
// The chooser button is the scroll bar's width plus this much.
constexpr float kFileButtonExtra = 4.0f;
}  // namespace

void TINPUT_Element::PlaceText() {
  if (!FIsTextAligned) return;
  const TStyle& style = *Style;
  const TUsedStyleRecord& u = style.Used;
  const TComputedStyleRecord& c = style.Computed;
  const float vertical = u.margin_top.Value + u.margin_bottom.Value + c.border_top_width.Value +
                         c.border_bottom_width.Value + u.padding_top.Value + u.padding_bottom.Value;
  const float horizontal = u.margin_left.Value + u.margin_right.Value + c.border_left_width.Value +
                           c.border_right_width.Value + u.padding_left.Value + u.padding_right.Value;
  const float lineHeight = GetTextLineHeight();
  y_offset_top = std::max(0.0f, (height - vertical - (FIsInputButton ? kButtonCaptionRaise : 0.0f) - lineHeight) / 2);
  x_offset_left = FIsInputButton ? std::max(0.0f, (width - horizontal - kButtonCaptionFrame - FText_Width) / 2 +
                                                      u.padding_left.Value) +
                                       u.text_indent.Value
                                 : 0.0f;
}

void TINPUT_Element::GetTextNodeMetrics() {
  // The node's own step finds or measures the shared font record; the line box
  // is then the input's.
  TControlElement::GetTextNodeMetrics();
  if (TextInfo == nullptr) return;
  SetLineBoxFromTextInfo();
  ApplyLineHeight(*this);
  if (Style->FCo_IsInLineBlock && CoordOrigInfo) {
    TCoordOrigInfo& context = *CoordOrigInfo;
    context.LineBoxCalcAscent = LineBoxAscent;
    context.LineBoxCalcDescent = LineBoxDescent;
    context.LineBoxCalcUpperExtLeading = LineBoxUpperExtLeading;
    context.LineBoxCalcLowerExtLeading = LineBoxLowerExtLeading;
    // The box's line box outside keeps its own line height: with its parent's, a
    // strict line counts that height round the field's text on top of the box, and
    // a paragraph of line-height 40px holding one field grew to 50 and rose above
    // its own top.
  }
  const TDocument* const document = OwnerDoc();
  const bool strict = document != nullptr && document->IsDocModeStrict();
  if (strict || (FParentBlockNode != nullptr && FParentBlockNode->Style->Has(TStyle::IsListItem)))
    SettleMinimumLineMetrics();
}

void TINPUT_Element::SettleMinimumLineMetrics() {
  const TStyle& style = *Style;
  const quint8 align = style.Computed.vertical_align.ValueType;
  if (style.FCo_IsBlockNode || align == kVerticalAlignSub || align == kVerticalAlignSuper ||
      IsAbsolutelyPositioned(style)) {
    LineBoxMinAscent = LineBoxAscent;
    LineBoxMinDescent = LineBoxDescent;
    LineBoxMinUpperExtLeading = LineBoxUpperExtLeading;
    LineBoxMinLowerExtLeading = LineBoxLowerExtLeading;
    return;
  }
  if (FIsTextAligned) {
    // Where the box already reaches beyond the line's minimum above (below) its
    // text, the line's leading there adds nothing to it.
    const TUsedStyleRecord& u = style.Used;
    const TComputedStyleRecord& c = style.Computed;
    const float button = FIsInputButton ? 1.0f : 0.0f;
    const float above = u.margin_top.Value + c.border_top_width.Value + u.padding_top.Value + LineBoxAscent +
                        LineBoxUpperExtLeading + button;
    const float below = u.margin_bottom.Value + c.border_bottom_width.Value + u.padding_bottom.Value +
                        LineBoxDescent + LineBoxLowerExtLeading + button;
    if (!IsUnsetLength(LineBoxMinAscent) && !IsUnsetLength(LineBoxMinUpperExtLeading) &&
        LineBoxMinAscent + LineBoxMinUpperExtLeading <= above)
      LineBoxMinUpperExtLeading = LineBoxUpperExtLeading;
    if (!IsUnsetLength(LineBoxMinDescent) && !IsUnsetLength(LineBoxMinLowerExtLeading) &&
        LineBoxMinDescent + LineBoxMinLowerExtLeading <= below)
      LineBoxMinLowerExtLeading = LineBoxLowerExtLeading;
  }
  RaiseTo(LineBoxMinUpperExtLeading, LineBoxUpperExtLeading, &HalfLeading);
  RaiseTo(LineBoxMinLowerExtLeading, LineBoxLowerExtLeading, nullptr);
  RaiseTo(LineBoxMinAscent, LineBoxAscent, &HalfLeading);
  RaiseTo(LineBoxMinDescent, LineBoxDescent, nullptr);
}

void TINPUT_Element::SetLineBoxFromTextInfo() {
  LineBoxHeight = TextInfo->Height + TextInfo->ExternalLeading;
  LineBoxAscent = TextInfo->Ascent;
  LineBoxDescent = TextInfo->Descent;
  LineBoxUpperExtLeading = TextInfo->UpperExternalLeading;
  LineBoxLowerExtLeading = TextInfo->LowerExternalLeading;
}

void TINPUT_Element::RaiseTo(float aMinimum, float& aValue, float* aHalfLeading) {
  if (IsUnsetLength(aMinimum) || !(aMinimum > aValue)) return;
  const float difference = aMinimum - aValue;
  LineBoxHeight += difference;
  if (aHalfLeading != nullptr) *aHalfLeading += difference;
  aValue = aMinimum;
}

void TINPUT_Element::HandleBlockNode(TPrevNodeSet& PrevNodeSet) {
  TControlElement::HandleBlockNode(PrevNodeSet);
  PlaceText();
}

void TINPUT_Element::HandleCoordSystemOriginNode(TPrevNodeSet& PrevNodeSet) {
  TControlElement::HandleCoordSystemOriginNode(PrevNodeSet);
  PlaceText();
}

void TINPUT_Element::HandleAbsoluteNode(TPrevNodeSet& PrevNodeSet) {
  TControlElement::HandleAbsoluteNode(PrevNodeSet);
  PlaceText();
}

void TINPUT_Element::HandleFloatingNode(TPrevNodeSet& PrevNodeSet) {
  TControlElement::HandleFloatingNode(PrevNodeSet);
  PlaceText();
}

void TINPUT_Element::ApplyVerticalAlign(TPrevNodeSet& aPrevNodeSet) {
  PlaceText();
  const TStyle& style = *Style;
  const quint8 align = style.Computed.vertical_align.ValueType;
  switch (align) {
    case kVerticalAlignBottom:
    case kVerticalAlignMiddle:
    case kVerticalAlignAbsMiddle:
    case kVerticalAlignTextTop:
    case kVerticalAlignTextBottom: TElement::ApplyVerticalAlign(aPrevNodeSet); return;
    default: break;
  }
  const TBoxEdges edges = BoxEdges(style, false);
  if (style.Has(TStyle::VOIDINLINE)) {
    BaseLineOffset = LineBoxUpperExtLeading + LineBoxAscent + edges.Top;
  } else if (!style.FCo_IsInLineBlock) {
    BaseLineOffset = height;
  } else if (FIsTextAligned && TextInfo != nullptr) {
    BaseLineOffset = edges.Top + y_offset_top + TextInfo->UpperExternalLeading + TextInfo->Ascent +
                     (FIsInputButton ? 1.0f : 0.0f);
  } else if (FIsCheckboxRadio) {
    // The bottom of the glyph's border box sits on the text's baseline.
    BaseLineOffset = height - style.Used.margin_bottom.Value;
  } else {
    BaseLineOffset = height;
  }
  const auto* const parent = NodeAs<const TNodeExt>(parentNode());
  const TTextInfo* const font = parent != nullptr ? parent->TextInfo : nullptr;
  if (font != nullptr && align == kVerticalAlignSub) SubSupBaseLineOffset = font->Descent * 0.5f;
  if (font != nullptr && align == kVerticalAlignSuper) SubSupBaseLineOffset = -font->Ascent * 0.5f;
}

void TINPUT_Element::SetNodeCoords() {
  TElement::SetNodeCoords();
  if (!FIsTextAligned) return;
  PlaceText();
  y_offset_top_abs = static_cast<qint32>(std::lround(y_offset_top));
  x_offset_left_abs = static_cast<qint32>(std::lround(x_offset_left));
}

float TINPUT_Element::FileButtonLeft() const {
  const TDocument* const document = OwnerDoc();
  const TLayoutRectF content = GetUsedInnerRect();
  const float right = content.Right + Style->Used.padding_right.Value;
  const float bar = document != nullptr ? static_cast<float>(document->ScrollBarControlData_refr.Size.width()) : 0.0f;
  return std::max(content.Left, right - (kFileButtonExtra + bar) + 1.0f);
}

TRect TINPUT_Element::GetFileButtonRect() const {
  const TDocument* const document = OwnerDoc();
  const float ratio = document != nullptr ? document->FPPIRatio : 1.0f;
  const qint32 bar = document != nullptr
                         ? static_cast<qint32>(std::lround(document->ScrollBarControlData_modf.Size.width()))
                         : 0;
  const TActualStyleInfoRecord& a = Style->Actual;
  const TRect border = GetFinalBorderRect();
  const TRect content = GetFinalInnerRect();
  TRect button;
  button.Right = border.Right - a.border_right_width;
  button.Left = std::max(content.Left, button.Right - (static_cast<qint32>(std::lround(kFileButtonExtra * ratio)) + bar) + 1);
  button.Top = border.Top + a.border_top_width;
  button.Bottom = border.Bottom - a.border_bottom_width;
  return button;
}

void TINPUT_Element::SetReprocessChildrenSubtree(bool& aNeedsReprocessing, bool& aNeedsRefresh) {
  if (FInputType == kInputImage) NoteArrivedPicture(*this, FImageElement, aNeedsReprocessing, aNeedsRefresh);
}

void TINPUT_Element::SetImgResourcesProcessedSubtree() {
  if (Style->FSp_Ignore) return;
  SetStatus(REPROCESSCHILDREN, false);
  if (FInputType == kInputImage && PictureNewlyArrived(*this, FImageElement)) FImageElement->Processed = true;
}

void TINPUT_Element::GetMaxResourceRectSubtree(qint32 aRscID, TRect& aRect) {
  ClipResourceRect(FImageElement, aRscID, aRect);
  TElement::GetMaxResourceRectSubtree(aRscID, aRect);
}

bool TINPUT_Element::SaveImage() { return GetHasImage() && SaveImageResource(FImageElement); }

QString TINPUT_Element::ImageInfoString() const {
  return FImageElement != nullptr ? FImageElement->GetInfoString() : QString();
}
