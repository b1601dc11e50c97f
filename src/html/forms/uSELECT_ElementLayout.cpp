// The SELECT as a box: its intrinsic size from the widest option text, its display,
// its baseline, the offsets of its text line and the scroll bar of a list box.
#include <algorithm>
#include <cmath>

#include "html/css/uCSSValueTypes.h"
#include "html/document/uDocument.h"
#include "html/elements/uReplacedElementRules.h"
#include "html/forms/uSELECT_Element.h"
#include "html/layout/uBoxEdges.h"
#include "html/layout/uScrollBarInfo.h"
#include "html/layout/uTextInfo.h"

namespace {
// Room the text keeps beside the widest option, reference units.
constexpr float kTextRoom = 6.0f;
// The drop-down's line is two units taller than its text.
constexpr float kDropDownExtra = 2.0f;
}  // namespace

// The widest text is reset to zero, raised by the children and only then read, so the children
// must be visited before the width is worked out. Starting from zero lets a repeated pass come out
// narrower.
void TSELECT_Element::ReadExtraAttributesSubtree() {
  if (Style->FSp_Ignore) return;
  FText_Width = 0.0f;
  if (firstChild() != nullptr) firstChild()->ReadExtraAttributes();
  const TDocument* const document = OwnerDoc();
  TComputedStyleRecord& computed = Style->Computed;
  TUsedStyleRecord& used = Style->Used;
  // Only an auto width is replaced. A widest text of 80, the room of 6, a bar of 17, paddings of 2
  // and borders of 1 on both sides give 109, so the result includes paddings and borders.
  if (computed.width.ValueType == kValueTypeAuto) {
    const float bar = document != nullptr ? static_cast<float>(document->ScrollBarControlData_refr.Size.width()) : 0.0f;
    const float width = FText_Width + kTextRoom + bar + used.padding_left.Value + used.padding_right.Value +
                        computed.border_left_width.Value + computed.border_right_width.Value;
    computed.width = {width, kValueTypePx};
    used.width = {width, kValueTypePx};
  }
  if (computed.height.ValueType == kValueTypeAuto) {
    const float line = GetTextLineHeight();
    // A size of 4 with lines of 16 gives 64 units. A list box without a size shows all its rows,
    // and a drop-down takes one line plus two units, here 18.
    const float rows = IsListBox() ? line * static_cast<float>(FSize > 0 ? FSize : FRowCount) : line + kDropDownExtra;
    const float height = used.padding_top.Value + used.padding_bottom.Value + computed.border_top_width.Value +
                         computed.border_bottom_width.Value + rows;
    computed.height = {height, kValueTypePx};
    used.height = {height, kValueTypePx};
  }
}

void TSELECT_Element::SetSpecifiedDisplayProperties(quint8 aDisplay) { SetReplacedSpecifiedDisplay(*this, aDisplay); }

void TSELECT_Element::SetComputedDisplayProperties(quint8 aDisplay) { SetReplacedComputedDisplay(*this, aDisplay); }

void TSELECT_Element::CalculateStyles() {
  TElement::CalculateStyles();
  LeaveInLinePosChain();
}

void TSELECT_Element::SetDoublePassStatus() { SetStatus(DOUBLEPASS, false); }

void TSELECT_Element::CalculateTextOffsets() {
  const TBoxEdges edges = BoxEdges(*Style, false);
  const float boxHeight = height;
  const float boxWidth = width;
  const float extra = IsListBox() ? 0.0f : kDropDownExtra;
  // The spare height is split evenly: a box of 30 with edges of 6, a line of 16 and the extra 2
  // leaves 6, so the offset is 3. A box too low for its text gives 0 instead of a negative offset.
  y_offset_top = std::max(0.0f, (boxHeight - edges.Vertical() - GetTextLineHeight() - extra) / 2.0f);
  x_offset_left =
      std::max(0.0f, (boxWidth - edges.Horizontal() - kTextRoom - FText_Width) / 2.0f + Style->Used.padding_left.Value);
}

void TSELECT_Element::ApplyVerticalAlign(TPrevNodeSet& aPrevNodeSet) {
  // The baseline below is built on y_offset_top, so the offsets have to be current first.
  CalculateTextOffsets();
  TElement::ApplyVerticalAlign(aPrevNodeSet);
  // For these alignments the result of the base class stands; the others go on to get the baseline
  // of the text line.
  switch (Style->Computed.vertical_align.ValueType) {
    case kVerticalAlignBottom:
    case kVerticalAlignMiddle:
    case kVerticalAlignAbsMiddle:
    case kVerticalAlignTextTop:
    case kVerticalAlignTextBottom: return;
    default: break;
  }
  if (!Style->FCo_IsInLineBlock || TextInfo == nullptr) return;
  const TBoxEdges edges = BoxEdges(*Style, false);
  BaseLineOffset = edges.Top + y_offset_top + TextInfo->UpperExternalLeading + TextInfo->Ascent;
  // This matches the one unit DrawComboBox adds above the text; changing one without the other
  // would shift the drawn text off the line's baseline.
  if (!IsListBox()) BaseLineOffset += 1.0f;
}

TNodeExt::TLineOverhang TSELECT_Element::GetLineOverhang() const {
  if (IsListBox()) return {};
  return {1.0f, 1.0f};
}

void TSELECT_Element::SetNodeCoords() {
  TControlElement::SetNodeCoords();
  // The offsets are worked out anew from the box's width and height, then rounded; DrawComboBox
  // reads the rounded vertical one.
  CalculateTextOffsets();
  y_offset_top_abs = static_cast<qint32>(std::lround(y_offset_top));
  x_offset_left_abs = static_cast<qint32>(std::lround(x_offset_left));
  UpdateListBoxScrollBar();
}

void TSELECT_Element::UpdateListBoxScrollBar() {
  // FScrollBarInfo is used unchecked below, so a failed creation must end here.
  if (!IsListBox() || !CreateScrollBarInfo()) return;
  const float line = GetTextLineHeight();
  // The used size holds the paddings and borders here: the rows scroll in the
  // content box, so that the last one can be shown whole.
  const TBoxEdges edges = BorderPaddingEdges(*Style);
  // The scrolled height is the row count times the line: 10 rows of 16 units make 160, against the
  // height of the content box.
  FScrollBarInfo->UpdateScrollBars(0.0f, static_cast<float>(FRowCount) * line,
                                   Style->Used.width.Value - edges.Horizontal(),
                                   Style->Used.height.Value - edges.Vertical());
  // One small step moves the list by exactly one row.
  FScrollBarInfo->SetScrollBarVertSmallChg(line);
}
