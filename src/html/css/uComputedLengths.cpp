// Computed lengths, font sizes and colour keywords: after the cascade every length
// whose reference is known becomes CSS pixels (percentages of the containing block
// stay for the used values), the font size and the border and outline widths become
// pixels, the offsets follow the position scheme and the link and body colour codes
// become the document's colours.
#include "html/css/uCSSValueTypes.h"
#include "html/css/uColorList.h"
#include "html/css/uLayoutNumbers.h"
#include "html/css/uStyle.h"
#include "html/document/uDocument.h"
#include "html/elements/uBODY_Element.h"
#include "html/layout/uElement.h"

namespace {

// The types a conversion leaves alone. A plain number and the invalid type 0 are not among them,
// so Co_LengthToPixels relabels those as pixels with the number unchanged.
bool IsKeptValueType(quint8 aValueType) {
  return aValueType == kValueTypePercent || aValueType == kValueTypePx || aValueType == kValueTypeAuto ||
         aValueType == kValueTypeNone || aValueType == kValueTypeShrinkToFit;
}

TDocument* DocumentOf(TNodeExt& aOwner) {
  if (auto* document = NodeAs<TDocument>(&aOwner)) return document;
  return NodeAs<TDocument>(aOwner.ownerDocument());
}

// The font-size keywords in pixels (101 xx-small to 108 xxx-large).
constexpr float kKeywordFontSizes[] = {9.0f, 10.0f, 13.0f, 16.0f, 18.0f, 24.0f, 32.0f, 48.0f};

// The parent's computed font size, or the node's own without a parent.
float BaseFontSize(const TStyle& aStyle, const TNodeExt& aOwner) {
  // Only the number is read, not its type, so the parent's font size must already be in pixels:
  // parents are calculated before their children.
  const auto* const parent = NodeAs<const TNodeExt>(aOwner.parentNode());
  return parent != nullptr ? parent->Style->Computed.font_size.Value : aStyle.Computed.font_size.Value;
}

void MakeAuto(TDoubleTypeStyle& aValue) { aValue.ValueType = kValueTypeAuto; }

// The relative offset pair: one side converted, the other its negation.
void ResolveRelativePair(const TStyle& aStyle, TDoubleTypeStyle& aWinner, TDoubleTypeStyle& aLoser,
                         bool aWinnerIsAuto) {
  // At least one side must not be auto; the caller deals with two autos itself. The loser's own
  // value is overwritten: left 10px and right 5px, with left winning, give right -10px. A
  // percentage stays one, 10% against -10%.
  TDoubleTypeStyle& converted = aWinnerIsAuto ? aLoser : aWinner;
  TDoubleTypeStyle& negated = aWinnerIsAuto ? aWinner : aLoser;
  aStyle.Co_LengthToPixels(converted);
  negated = {-converted.Value, converted.ValueType};
}

}  // namespace

// Gives the signed step count for Co_StepFontSize: kFontSizePlus1 + 2 means 3 steps up,
// kFontSizeMinus1 + 2 means 3 down. A code outside both runs gives 0, which leaves the size as it
// is.
qint32 TStyle::Co_FontSizeSteps(quint8 aCode) {
  if (aCode == kFontSizePlus1 || aCode == kFontSizeLarger) return 1;
  if (aCode > kFontSizePlus1 && aCode <= kFontSizePlus1 + 5) return aCode - kFontSizePlus1 + 1;
  if (aCode == kFontSizeMinus1 || aCode == kFontSizeSmaller) return -1;
  if (aCode > kFontSizeMinus1 && aCode <= kFontSizeMinus1 + 5) return -(aCode - kFontSizeMinus1 + 1);
  return 0;
}

// Each step follows straight lines through the keyword sizes 9, 10, 13, 16, 18, 24, 32 and 48, so
// a keyword size lands exactly on its neighbour and the sizes between move in proportion: 16 goes
// up to 18, and 17 to 3 * 17 - 30 = 21. Above 10 the branches meet at their limits, so changing
// one formula alone makes the sizes jump there.
void TStyle::Co_StepFontSize(float aSize, qint32 aSteps, float& aResult) {
  float s = aSize;
  const qint32 count = aSteps < 0 ? -aSteps : aSteps;
  for (qint32 i = 0; i < count; ++i) {
    const double d = s;
    double next = d;
    if (aSteps > 0) {
      if (d < 10) {
        next = d + 1;
      } else if (d < 13) {
        next = d + 3;
      } else if (d < 16) {
        next = (2 * d + 22) / 3;
      } else if (d < 18) {
        next = 3 * d - 30;
      } else if (d < 24) {
        next = d * 4 / 3;
      } else if (d < 32) {
        next = 2 * d - 16;
      } else {
        next = d * 1.5;
      }
    } else {
      // From 13 on, this undoes the upward step: 21 / 3 + 10 gives 17 back, and 72 * 2 / 3 gives
      // 48.
      if (d < 10) {
        next = d - 1;
      } else if (d < 13) {
        next = (d + 17) / 3;
      } else if (d < 16) {
        next = d - 3;
      } else if (d < 18) {
        next = 1.5 * d - 11;
      } else if (d < 24) {
        next = d / 3 + 10;
      } else if (d < 32) {
        next = d * 0.75;
      } else if (d < 48) {
        next = d / 2 + 8;
      } else {
        next = d * 2 / 3;
      }
    }
    // Nested "smaller" steps would otherwise reach 0 and go below it, and every em
    // length under them would turn negative.
    s = static_cast<float>(next < 0 ? 0 : next);
  }
  aResult = s;
}

// aBase is what em, ex and percentages count from; the other units ignore it. An inch is 96 pixels
// and a point 1/72 of that, so 12pt gives 16. Pixels, plain numbers and types without a case keep
// their number.
void TStyle::Co_ConvertLength(quint8 aValueType, float aNumber, float aBase, float& aResult) {
  const double v = aNumber;
  const double b = aBase;
  double result = v;
  switch (aValueType) {
    case kValueTypeEm: result = v * b; break;
    case kValueTypeEx: result = v * b * 0.5; break;
    case kValueTypeIn: result = v * 96; break;
    case kValueTypeCm: result = v * 37.79527559055118; break;
    case kValueTypeMm: result = v * 3.7795275590551185; break;
    case kValueTypePt: result = v * 1.3333333333333333; break;
    case kValueTypePc: result = v * 16; break;
    case kValueTypePercent: result = std::fabs(b * v * 0.01); break;
    default: break;
  }
  aResult = static_cast<float>(result);
}

// Converts in place against the node's own font size, so Co_CalculateFontSize must have run first.
// Keywords with codes outside the kept types must be filtered out by the caller, or they end up as
// pixels too.
void TStyle::Co_LengthToPixels(TDoubleTypeStyle& aValue) const {
  if (IsKeptValueType(aValue.ValueType)) return;
  Co_ConvertLength(aValue.ValueType, aValue.Value, Computed.font_size.Value, aValue.Value);
  aValue.ValueType = kValueTypePx;
}

void TStyle::Co_BorderWidthToPixels(TDoubleTypeStyle& aValue) const {
  switch (aValue.ValueType) {
    case kBorderWidthThin: aValue = {1.0f, kValueTypePx}; return;
    case kBorderWidthMedium: aValue = {3.0f, kValueTypePx}; return;
    case kBorderWidthThick: aValue = {6.0f, kValueTypePx}; return;
    default: Co_LengthToPixels(aValue); return;
  }
}

void TStyle::Co_CalculateFontSize(TNodeExt& OwnerNode) {
  const TDocument* const document = DocumentOf(OwnerNode);
  if (document == nullptr) return;
  TDoubleTypeStyle& size = Computed.font_size;
  const quint8 type = size.ValueType;
  float result = 0.0f;
  // The keyword codes run without a gap, so the distance from the first one is the table index:
  // code 104 is index 3, 16 pixels.
  if (type >= kFontSizeXXSmall && type <= kFontSizeXXXLarge) {
    result = kKeywordFontSizes[type - kFontSizeXXSmall];
  } else if (type >= kFontSizePlus1 && type <= kFontSizeZero) {
    // The sizes of the FONT element count from medium and stay within 10 to 48.
    Co_StepFontSize(16.0f, Co_FontSizeSteps(type), result);
    // Two steps up go 16, 18, 24. Five would reach 72 and are cut to 48; three down reach 9 and
    // are raised to 10.
    result = std::clamp(result, 10.0f, 48.0f);
  } else if (type == kFontSizeLarger || type == kFontSizeSmaller) {
    Co_StepFontSize(BaseFontSize(*this, OwnerNode), Co_FontSizeSteps(type), result);
  } else {
    Co_ConvertLength(type, size.Value, BaseFontSize(*this, OwnerNode), result);
  }
  // The document's minimum applies whichever branch ran, and the children then take the raised
  // size as their base.
  if (document->FUseMinimumFontHeight && static_cast<float>(document->FMinimumFontHeight) > result)
    result = static_cast<float>(document->FMinimumFontHeight);
  size = {result, kValueTypePx};
}

void TStyle::Co_ResolveAbsoluteValues(TNodeExt& OwnerNode) {
  TComputedStyleRecord& c = Computed;
  TDocument* const document = DocumentOf(OwnerNode);
  const bool loose = document != nullptr && document->IsDocModeLoose();

  // The font size comes first because the em and ex lengths below are measured against it.
  Co_CalculateFontSize(OwnerNode);
  for (TDoubleTypeStyle* value : {&c.background_position_h, &c.background_position_v, &c.border_spacing_h,
                                  &c.border_spacing_v})
    Co_LengthToPixels(*value);

  const struct {
    quint8 Style;
    TDoubleTypeStyle* Width;
  } borders[] = {{c.border_style_left, &c.border_left_width},
                 {c.border_style_top, &c.border_top_width},
                 {c.border_style_right, &c.border_right_width},
                 {c.border_style_bottom, &c.border_bottom_width}};
  for (const auto& border : borders) {
    // A side without a drawn style takes no room, whatever width was declared. This also turns the
    // initial medium width into 0 for boxes without a border.
    if (border.Style == kBorderStyleNone || border.Style == kBorderStyleHidden) {
      *border.Width = {0.0f, kValueTypePx};
    } else {
      Co_BorderWidthToPixels(*border.Width);
    }
  }

  if (document != nullptr) {
    const auto* const body = dynamic_cast<const TBODY_Element*>(document->BODYNode());
    const TColor linkColor = body != nullptr ? body->FLinkColor : document->FDefaultLinkColor;
    const TColor bodyColor = body != nullptr ? body->Style->Computed.color.Value : document->FDefaultColor;
    if (c.color.Value == kColorLink) {
      c.color.Value = linkColor;
    } else if (c.color.Value == kColorBody) {
      c.color.Value = bodyColor;
    }
    // A border without a colour of its own copied the text colour in SetInitialValues, before the
    // link code was replaced above, so that code can sit here too.
    for (TColorStyle* border : {&c.border_color_left, &c.border_color_top, &c.border_color_right,
                                &c.border_color_bottom}) {
      if (border->Value == kColorLink) border->Value = linkColor;
    }
  }

  // Relative does not count here, unlike in Co_CalculateStyle: only absolute and fixed boxes keep
  // their width and height while their display is still inline.
  const bool positioned = c.position == kPositionAbsolute || c.position == kPositionFixed;
  switch (c.position) {
    case kPositionStatic:
      for (TDoubleTypeStyle* offset : {&c.top, &c.right, &c.bottom, &c.left}) MakeAuto(*offset);
      break;
    case kPositionRelative: {
      const bool topAuto = c.top.ValueType == kValueTypeAuto;
      const bool bottomAuto = c.bottom.ValueType == kValueTypeAuto;
      if (topAuto && bottomAuto) {
        c.top = c.bottom = {0.0f, kValueTypePx};
      } else {
        ResolveRelativePair(*this, c.top, c.bottom, topAuto);
      }
      const bool leftAuto = c.left.ValueType == kValueTypeAuto;
      const bool rightAuto = c.right.ValueType == kValueTypeAuto;
      if (leftAuto && rightAuto) {
        c.left = c.right = {0.0f, kValueTypePx};
      } else if (c.direction == kDirectionLtr) {
        // The text direction picks the winner when both sides are given: left in left-to-right
        // text, right otherwise. Vertically, top wins in either case.
        ResolveRelativePair(*this, c.left, c.right, leftAuto);
      } else {
        ResolveRelativePair(*this, c.right, c.left, rightAuto);
      }
      break;
    }
    default:
      for (TDoubleTypeStyle* offset : {&c.top, &c.bottom, &c.left, &c.right}) Co_LengthToPixels(*offset);
      break;
  }

  // A plain inline box ignores height and its limits, so they go back to their initial values. The
  // flag comes from SetComputedDisplayProperties, which must have run for the current display.
  if (FCo_IsInLineModifier && !positioned) {
    c.height = {0.0f, kValueTypeAuto};
    c.max_height = {0.0f, kValueTypeNone};
    c.min_height = {0.0f, kValueTypePx};
  } else {
    // A percentage height needs a containing block of known height.
    bool percentageToAuto = false;
    if (!positioned) {
      if (FCo_IsTableCell || Has(IsTableRow) || Has(IsTableRowGroup)) {
        percentageToAuto = true;
      } else if (!loose || OwnerNode.ParentCellNode() != nullptr) {
        // This reads the used height of the containing block, so that must be up to date. In a
        // loose document the test is made only inside a table cell; elsewhere the percentage
        // stays. Rows, row groups and cells always lose it.
        const TNodeExt* const block = OwnerNode.FParentBlockNode;
        percentageToAuto = block != nullptr && block->Style->Used.height.ValueType == kValueTypeAuto;
      }
    }
    if (c.height.ValueType == kValueTypePercent) {
      // The html element keeps its percentage height; max-height and min-height have no such
      // exception.
      if (percentageToAuto && !OwnerNode.Is_HTML_TAG()) c.height = {0.0f, kValueTypeAuto};
    } else {
      Co_LengthToPixels(c.height);
    }
    if (c.max_height.ValueType == kValueTypePercent) {
      if (percentageToAuto) c.max_height = {0.0f, kValueTypeNone};
    } else {
      Co_LengthToPixels(c.max_height);
    }
    if (c.min_height.ValueType == kValueTypePercent) {
      if (percentageToAuto) c.min_height = {0.0f, kValueTypePx};
    } else {
      Co_LengthToPixels(c.min_height);
    }
  }

  // Normal has a code of its own that Co_LengthToPixels would relabel as pixels, so it is kept
  // away from it. Word-spacing below does turn normal into 0px.
  if (c.letter_spacing.ValueType != kSpacingNormal) Co_LengthToPixels(c.letter_spacing);
  // A percentage becomes a fixed length: 150% at a font size of 20 gives 30px, and children
  // inherit the 30px. A plain number stays as it is, so children inherit the factor instead.
  if (c.line_height.ValueType == kValueTypePercent) {
    c.line_height = {static_cast<float>(static_cast<double>(c.line_height.Value) * c.font_size.Value * 0.01),
                     kValueTypePx};
  } else if (c.line_height.ValueType != kValueTypeNumber && c.line_height.ValueType != kSpacingNormal) {
    Co_LengthToPixels(c.line_height);
  }
  for (TDoubleTypeStyle* value : {&c.margin_left, &c.margin_top, &c.margin_right, &c.margin_bottom, &c.max_width,
                                  &c.min_width})
    Co_LengthToPixels(*value);
  if (c.outline_style == kBorderStyleNone) {
    c.outline_width = {0.0f, kValueTypePx};
  } else {
    Co_BorderWidthToPixels(c.outline_width);
  }
  for (TDoubleTypeStyle* value : {&c.padding_left, &c.padding_top, &c.padding_right, &c.padding_bottom,
                                  &c.text_indent})
    Co_LengthToPixels(*value);
  if (c.vertical_align.ValueType >= 1 && c.vertical_align.ValueType <= kValueTypeNumber)
    c.vertical_align = {0.0f, kVerticalAlignBaseline};
  if (FCo_IsInLineModifier && !positioned) {
    c.width = {0.0f, kValueTypeAuto};
  } else {
    Co_LengthToPixels(c.width);
  }
  if (c.word_spacing.ValueType == kSpacingNormal) {
    c.word_spacing = {0.0f, kValueTypePx};
  } else {
    Co_LengthToPixels(c.word_spacing);
  }
}
