// Used values: the computed values of a node resolved against its containing block,
// with the exceptions of table parts and inline boxes, auto widths that become
// shrink-to-fit, the min/max constraints and the percentage positions of a loaded
// background image.
#include "html/css/uCSSValueGrammars.h"
#include "html/css/uCSSValueTypes.h"
#include "html/css/uColorList.h"
#include "html/css/uLayoutNumbers.h"
#include "html/css/uStyle.h"
#include "html/document/uDocument.h"
#include "html/document/uImageQueries.h"
#include "html/layout/uElement.h"
#include "html/layout/uTextInfo.h"

namespace {

// base × number × 0.01, in double precision, narrowed.
float Percentage(float aBase, float aNumber) {
  return static_cast<float>(static_cast<double>(aBase) * aNumber * 0.01);
}

// The owner may be the document itself, which has no owner document in the DOM, so that case is
// tested first. Callers must allow for a null result.
TDocument* DocumentOf(TNodeExt& aOwner) {
  if (auto* document = NodeAs<TDocument>(&aOwner)) return document;
  return NodeAs<TDocument>(aOwner.ownerDocument());
}

bool IsAbsolute(const TComputedStyleRecord& c) {
  return c.position == kPositionAbsolute || c.position == kPositionFixed;
}

// A border side is absent: no style, none or hidden, no width type, or a zero width
// that is no keyword.
bool BorderAbsent(quint8 aStyle, const TDoubleTypeStyle& aWidth) {
  if (aStyle == 0 || aStyle == kBorderStyleNone || aStyle == kBorderStyleHidden) return true;
  if (aWidth.ValueType == 0) return true;
  const bool keyword = aWidth.ValueType == kBorderWidthThin || aWidth.ValueType == kBorderWidthMedium ||
                       aWidth.ValueType == kBorderWidthThick;
  // A zero width with a keyword type still counts as a border: thin, medium and thick carry their
  // meaning in the type, not in the number.
  return IsLayoutZero(aWidth.Value) && !keyword;
}

bool PaddingAbsent(const TDoubleTypeStyle& aPadding) {
  return aPadding.ValueType == 0 || IsLayoutZero(aPadding.Value);
}

// Tests the used type but takes the number from the computed value: 25 percent of 400 gives 100px.
// Once resolved the type is px, so a second call changes nothing until Us_CopyStyle restores the
// percentage. The 0px set for table parts is left alone for the same reason.
bool ResolvePercentage(TDoubleTypeStyle& aUsed, const TDoubleTypeStyle& aComputed, float aBase) {
  if (aUsed.ValueType != kValueTypePercent) return false;
  aUsed = {Percentage(aBase, aComputed.Value), kValueTypePx};
  return true;
}

// The table-internal boxes whose paddings are 0.
bool HasNoPadding(const TStyle& aStyle) {
  return aStyle.Has(TStyle::IsTableRowGroup | TStyle::IsTableHeaderGroup | TStyle::IsTableFooterGroup |
                    TStyle::IsTableRow | TStyle::IsTableColumnGroup | TStyle::IsTableColumn);
}

// Captions count as table elements but keep their margins.
bool HasNoMargin(const TStyle& aStyle) {
  return aStyle.Has(TStyle::IsTableElement) && !aStyle.Has(TStyle::IsTableCaption);
}

}  // namespace

// Fills Used from Computed, taking values that do not apply to this kind of box from the parent or
// from fixed defaults. Parent values are read from its Computed record, so they do not depend on
// the parent's used stage. Percentages are copied as they are; Us_CalculateBox resolves them
// afterwards.
void TStyle::Us_CopyStyle(TNodeExt& OwnerNode) {
  const TComputedStyleRecord& c = Computed;
  TUsedStyleRecord& u = Used;
  const auto* const parentNode = NodeAs<const TNodeExt>(OwnerNode.parentNode());
  const TComputedStyleRecord* const parent = parentNode != nullptr ? &parentNode->Style->Computed : nullptr;
  const TNodeExt* const parentBlockNode = OwnerNode.FParentBlockNode;
  const TComputedStyleRecord* const parentBlock =
      parentBlockNode != nullptr ? &parentBlockNode->Style->Computed : nullptr;

  u.background_attachment = c.background_attachment;
  u.background_repeat = c.background_repeat;
  u.background_image = c.background_image;
  u.background_position_h = c.background_position_h;
  u.background_position_v = c.background_position_v;
  u.background_color.Value = c.background_color.Value == kColorTransparent || c.background_color.Value == kColorInvert
                                 ? kColorNone
                                 : c.background_color.Value;

  // Offsets and z-index count for positioned boxes; a static box gets auto, so offsets given by
  // its rules do not reach the used stage.
  if (c.position == kPositionRelative || IsAbsolute(c)) {
    u.left = c.left;
    u.top = c.top;
    u.right = c.right;
    u.bottom = c.bottom;
    u.zindex = c.zindex;
  } else {
    for (TDoubleTypeStyle* offset : {&u.left, &u.top, &u.right, &u.bottom, &u.zindex})
      *offset = {0.0f, kValueTypeAuto};
  }

  const bool caption = Has(IsTableCaption);
  // Cells and captions take text and overflow values from themselves, but the values that belong
  // to the surrounding table or list from the parent.
  if (FCo_IsTableCell || caption) {
    u.vertical_align = c.vertical_align;
    u.text_indent = c.text_indent;
    u.overflow_x = c.overflow_x;
    u.overflow_y = c.overflow_y;
    u.text_align = c.text_align;
    u.table_layout = kTableLayoutAuto;
    if (caption) {
      u.caption_side = c.caption_side;
      if (parent != nullptr) u.empty_cells = parent->empty_cells;
    } else {
      u.empty_cells = c.empty_cells;
      if (parent != nullptr) u.caption_side = parent->caption_side;
    }
    if (parent != nullptr) {
      u.border_spacing_h = parent->border_spacing_h;
      u.border_spacing_v = parent->border_spacing_v;
      u.list_style_image = parent->list_style_image;
      u.border_collapse = parent->border_collapse;
      u.list_style_type = parent->list_style_type;
      u.list_style_position = parent->list_style_position;
    }
  } else {
    if (FCo_IsInLineBlock) {
      u.overflow_x = c.overflow_x;
      u.overflow_y = c.overflow_y;
      u.text_align = c.text_align;
      u.vertical_align = c.vertical_align;
      u.text_indent = c.text_indent;
    } else {
      // Overflow is kept for blocks that are not replaced; the other boxes in this branch are set
      // to visible whatever was computed.
      const bool scrollsOwnContent = FCo_IsBlockNode && !OwnerNode.IsReplacedNode();
      u.overflow_x = scrollsOwnContent ? c.overflow_x : kOverflowVisible;
      u.overflow_y = scrollsOwnContent ? c.overflow_y : kOverflowVisible;
      u.vertical_align = Has(IsInlineNode) || FCo_IsInLineModifier ? c.vertical_align
                                                                    : TDoubleTypeStyle{0.0f, kVerticalAlignBaseline};
      // A box that is neither a block nor absolute takes alignment and indent from its containing
      // block, since these are properties of the block's lines. The direct parent stands in when
      // there is no such block, and the constants when there is neither.
      if (FCo_IsBlockNode || IsAbsolute(c)) {
        u.text_align = c.text_align;
        u.text_indent = c.text_indent;
      } else if (const TComputedStyleRecord* const from = parentBlock != nullptr ? parentBlock : parent) {
        u.text_align = from->text_align;
        u.text_indent = from->text_indent;
      } else {
        u.text_align = kTextAlignInternalStart;
        u.text_indent = {0.0f, kValueTypePx};
      }
    }
    // Spacing and collapsing are the table's own; other boxes pass the parent's values along, with
    // table_layout reset to auto.
    if (FCo_IsTable || Has(IsInLineTable)) {
      u.border_spacing_h = c.border_spacing_h;
      u.border_spacing_v = c.border_spacing_v;
      u.border_collapse = c.border_collapse;
      u.table_layout = c.table_layout;
    } else if (parent != nullptr) {
      u.border_spacing_h = parent->border_spacing_h;
      u.border_spacing_v = parent->border_spacing_v;
      u.border_collapse = parent->border_collapse;
      u.table_layout = kTableLayoutAuto;
    }
    if (parent != nullptr) {
      u.caption_side = parent->caption_side;
      u.empty_cells = parent->empty_cells;
    }
    if (Has(IsListItem)) {
      u.list_style_type = c.list_style_type;
      u.list_style_position = c.list_style_position;
      u.list_style_image = c.list_style_image;
    } else if (parent != nullptr) {
      u.list_style_type = parent->list_style_type;
      u.list_style_position = parent->list_style_position;
      u.list_style_image = parent->list_style_image;
    }
  }

  u.clear = FCo_IsBlockNode || IsAbsolute(c) || OwnerNode.Is_BR_TAG() ? c.clear : kClearNone;
  // A bare number multiplies the font size: 1.5 at a size of 16 gives 24px. Normal keeps its
  // keyword type with the value 0, and other line heights are copied.
  if (c.line_height.ValueType == kValueTypeNumber) {
    u.line_height = {static_cast<float>(static_cast<double>(c.line_height.Value) * c.font_size.Value), kValueTypePx};
  } else if (c.line_height.ValueType == kSpacingNormal) {
    u.line_height = {0.0f, kSpacingNormal};
  } else {
    u.line_height = c.line_height;
  }

  // Tells whether a side is visible, which is not the opposite of BorderAbsent: a solid,
  // transparent side of 3px does not show, yet it keeps TopCollapses or BottomCollapses false
  // below.
  const auto shows = [](const TDoubleTypeStyle& aWidth, const TColorStyle& aColor) {
    return aWidth.Value > kLayoutEpsilon && aColor.Value != kColorTransparent;
  };
  Set(HasTopBorder, shows(c.border_top_width, c.border_color_top));
  Set(HasLeftBorder, shows(c.border_left_width, c.border_color_left));
  Set(HasRightBorder, shows(c.border_right_width, c.border_color_right));
  Set(HasBottomBorder, shows(c.border_bottom_width, c.border_color_bottom));

  Us_CopyBoxStyle(OwnerNode);
  Us_SetTextAlignStatus();

  // This side can collapse when neither border nor padding separates the margin from the content
  // and the box is no coordinate origin. The computed values are tested, so percentages need not
  // be resolved first.
  Set(TopCollapses, BorderAbsent(c.border_style_top, c.border_top_width) && PaddingAbsent(c.padding_top) &&
                        !FCo_IsCoordSystemOrigin);
  Set(BottomCollapses, BorderAbsent(c.border_style_bottom, c.border_bottom_width) &&
                           PaddingAbsent(c.padding_bottom) && !FCo_IsCoordSystemOrigin);
}

// Copies margins, paddings and sizes, with 0px where the kind of box has none. Sizes that do not
// apply become auto with no maximum and a minimum of 0, which makes Us_CheckMaxMinDimensions leave
// them alone.
void TStyle::Us_CopyBoxStyle(TNodeExt& OwnerNode) {
  const TComputedStyleRecord& c = Computed;
  TUsedStyleRecord& u = Used;
  const bool absolute = IsAbsolute(c);

  if (HasNoMargin(*this)) {
    u.margin_left = u.margin_top = u.margin_right = u.margin_bottom = {0.0f, kValueTypePx};
  } else {
    u.margin_left = c.margin_left;
    u.margin_top = c.margin_top;
    u.margin_right = c.margin_right;
    u.margin_bottom = c.margin_bottom;
  }
  if (HasNoPadding(*this)) {
    u.padding_left = u.padding_top = u.padding_right = u.padding_bottom = {0.0f, kValueTypePx};
  } else {
    u.padding_left = c.padding_left;
    u.padding_top = c.padding_top;
    u.padding_right = c.padding_right;
    u.padding_bottom = c.padding_bottom;
  }

  // A frame view's size is its cell's, whatever its own style computed.
  (void)OwnerNode.GetFrameViewSize(Computed.width, Computed.height);

  // The frame view's size is asked for before this point, and c refers to the same Computed
  // record, so the copies below see a size written there.
  if (!absolute && (Has(IsTableRow) || Has(IsTableRowGroup) || FCo_IsInLineModifier)) {
    u.width = {0.0f, kValueTypeAuto};
    u.max_width = {0.0f, kValueTypeNone};
    u.min_width = {0.0f, kValueTypePx};
  } else {
    // Shrinking needs an auto width: a left float with width auto gets kValueTypeShrinkToFit, one
    // with 200px keeps its 200px.
    const bool shrinks = c.width.ValueType == kValueTypeAuto &&
                         (absolute || FCo_IsInLineBlock || c.css_float == kFloatLeft || c.css_float == kFloatRight ||
                          OwnerNode.Is_LEGEND_TAG() || OwnerNode.Is_APPLET_TAG() || OwnerNode.Is_BUTTON_TAG());
    u.width = shrinks ? TDoubleTypeStyle{0.0f, kValueTypeShrinkToFit} : c.width;
    u.max_width = c.max_width;
    u.min_width = c.min_width;
  }
  // Unlike the width test above, this one makes no exception for absolute boxes.
  if (FCo_IsInLineModifier || Has(IsTableColumn) || Has(IsTableColumnGroup)) {
    u.height = {0.0f, kValueTypeAuto};
    u.max_height = {0.0f, kValueTypeNone};
    u.min_height = {0.0f, kValueTypePx};
  } else {
    u.height = c.height;
    u.max_height = c.max_height;
    u.min_height = c.min_height;
  }
}

void TStyle::Us_CalculateBox(float AvlblWidth, float AvlblHeight) {
  TUsedStyleRecord& u = Used;
  const TComputedStyleRecord& c = Computed;
  ResolvePercentage(u.margin_left, c.margin_left, AvlblWidth);
  // Vertical margins and paddings are resolved against the width as well: 10 percent with
  // AvlblWidth 600 gives 60px whatever the height.
  ResolvePercentage(u.margin_top, c.margin_top, AvlblWidth);
  ResolvePercentage(u.margin_right, c.margin_right, AvlblWidth);
  ResolvePercentage(u.margin_bottom, c.margin_bottom, AvlblWidth);
  ResolvePercentage(u.padding_left, c.padding_left, AvlblWidth);
  ResolvePercentage(u.padding_top, c.padding_top, AvlblWidth);
  ResolvePercentage(u.padding_right, c.padding_right, AvlblWidth);
  ResolvePercentage(u.padding_bottom, c.padding_bottom, AvlblWidth);
  ResolvePercentage(u.width, c.width, AvlblWidth);
  ResolvePercentage(u.min_width, c.min_width, AvlblWidth);
  ResolvePercentage(u.max_width, c.max_width, AvlblWidth);
  ResolvePercentage(u.height, c.height, AvlblHeight);
  ResolvePercentage(u.min_height, c.min_height, AvlblHeight);
  ResolvePercentage(u.max_height, c.max_height, AvlblHeight);
  // Comes last because it compares bare numbers; an unresolved 50 percent would be taken as 50
  // pixels.
  Us_CheckMaxMinDimensions();
}

// Resolves percentage margins and paddings again for a new width; width, height and their limits
// are not touched. A flag turns true when a percentage was resolved on its axis, even if the
// result is the same as before.
void TStyle::Us_CalculateBox_pct(TNodeExt& OwnerNode, float AvlblWidth, bool& WidthChanged, bool& HeightChanged) {
  Q_UNUSED(OwnerNode);
  WidthChanged = false;
  HeightChanged = false;
  TUsedStyleRecord& u = Used;
  const TComputedStyleRecord& c = Computed;
  // The test is on the computed type, so a value resolved before is resolved again
  // against the new width.
  const auto resolve = [&](TDoubleTypeStyle& aUsed, const TDoubleTypeStyle& aComputed, bool& aChanged) {
    if (aComputed.ValueType != kValueTypePercent) return;
    aUsed = {Percentage(AvlblWidth, aComputed.Value), kValueTypePx};
    aChanged = true;
  };
  // The guard is needed because resolve looks at the computed type: without it, a table row with a
  // computed percentage would lose the 0px that Us_CopyBoxStyle gave it.
  if (!HasNoMargin(*this)) {
    resolve(u.margin_left, c.margin_left, WidthChanged);
    resolve(u.margin_right, c.margin_right, WidthChanged);
    resolve(u.margin_top, c.margin_top, HeightChanged);
    resolve(u.margin_bottom, c.margin_bottom, HeightChanged);
  }
  if (!HasNoPadding(*this)) {
    resolve(u.padding_left, c.padding_left, WidthChanged);
    resolve(u.padding_right, c.padding_right, WidthChanged);
    resolve(u.padding_top, c.padding_top, HeightChanged);
    resolve(u.padding_bottom, c.padding_bottom, HeightChanged);
  }
}

// Clamps the numbers and leaves the value types as they are. A width of 500 with maximum 300 and
// minimum 400 becomes 300, then 400.
void TStyle::Us_CheckMaxMinDimensions() {
  TUsedStyleRecord& u = Used;
  // An absent maximum can hold the value 0, as Us_CopyBoxStyle sets it, so the type is tested
  // first; otherwise the width would be clamped to 0.
  if (u.max_width.ValueType != kValueTypeNone && LayoutExceeds(u.width.Value, u.max_width.Value))
    u.width.Value = u.max_width.Value;
  // The minimum wins over the maximum.
  if (u.min_width.Value > kLayoutEpsilon && LayoutExceeds(u.min_width.Value, u.width.Value))
    u.width.Value = u.min_width.Value;
  if (u.max_height.ValueType != kValueTypeNone && LayoutExceeds(u.height.Value, u.max_height.Value))
    u.height.Value = u.max_height.Value;
  if (u.min_height.Value > kLayoutEpsilon && LayoutExceeds(u.min_height.Value, u.height.Value))
    u.height.Value = u.min_height.Value;
}

// Clamps an image and derives the other side from AspectRatio, width over height, after each
// clamp. With ratio 2, a size of 800 by 400 and a maximum width of 400 give 400 by 200; a minimum
// height of 300 then gives 600 by 300, so the later step decides.
void TStyle::Us_CheckMaxMinImgDimensions(float AspectRatio) {
  TUsedStyleRecord& u = Used;
  const bool hasRatio = std::fabs(AspectRatio) > kLayoutEpsilon;
  const auto heightFromWidth = [&] {
    // A ratio near zero cannot be divided by, so the height then stays as it is.
    if (hasRatio) u.height = {static_cast<float>(static_cast<double>(u.width.Value) / AspectRatio), kValueTypePx};
  };
  const auto widthFromHeight = [&] {
    u.width = {static_cast<float>(static_cast<double>(u.height.Value) * AspectRatio), kValueTypePx};
  };
  if (u.max_width.ValueType != kValueTypeNone && LayoutExceeds(u.width.Value, u.max_width.Value)) {
    u.width.Value = u.max_width.Value;
    heightFromWidth();
  }
  if (u.min_width.Value > kLayoutEpsilon && LayoutExceeds(u.min_width.Value, u.width.Value)) {
    u.width.Value = u.min_width.Value;
    heightFromWidth();
  }
  if (u.max_height.ValueType != kValueTypeNone && LayoutExceeds(u.height.Value, u.max_height.Value)) {
    u.height.Value = u.max_height.Value;
    widthFromHeight();
  }
  if (u.min_height.Value > kLayoutEpsilon && LayoutExceeds(u.min_height.Value, u.height.Value)) {
    u.height.Value = u.min_height.Value;
    widthFromHeight();
  }
}

// Turns percentage positions into pixels once the image has contents; true if at least one axis
// was resolved. The percentages come from BkgNodeComputedStyle, while the area is measured on this
// style and OwnerNode. Used margins are subtracted as pixels, so Us_CalculateBox must have run
// before.
bool TStyle::Us_CalculateBackgroundPosition(const TComputedStyleRecord& BkgNodeComputedStyle, TNodeExt& OwnerNode) {
  auto* const element = NodeAs<TElement>(&OwnerNode);
  if (element == nullptr) return false;
  TDocument* const document = DocumentOf(OwnerNode);
  const TImageResourceElement* const image = element->BG_ImageElement;
  if (!ImageHasContents(image)) return false;
  const TComputedStyleRecord& c = Computed;
  TUsedStyleRecord& u = Used;
  const bool fixed = u.background_attachment == kBackgroundFixed;
  bool resolved = false;
  if (BkgNodeComputedStyle.background_position_h.ValueType == kValueTypePercent) {
    float area = 0.0f;
    // A fixed background is placed in the viewport less the document's margins. Without a document
    // the box is used instead.
    if (fixed && document != nullptr) {
      area = document->FViewPortWidth_refr -
             static_cast<float>(document->GetDCMarginLeft() + document->GetDCMarginRight());
    } else {
      // Margins and borders are taken off OwnerNode.width, so what remains is the padding box.
      area = OwnerNode.width - (u.margin_left.Value + c.border_left_width.Value + u.margin_right.Value +
                                c.border_right_width.Value);
    }
    // The percentage applies to the free space: area 300, image 100 and 50 percent give 100px. An
    // image larger than the area gives a negative offset: area 100, image 300 and 50 percent give
    // -100px.
    u.background_position_h = {
        Percentage(area - static_cast<float>(ImageWidth(image)), BkgNodeComputedStyle.background_position_h.Value),
        kValueTypePx};
    resolved = true;
  }
  if (BkgNodeComputedStyle.background_position_v.ValueType == kValueTypePercent) {
    float area = 0.0f;
    if (fixed && document != nullptr) {
      area = document->FViewPortHeight_refr -
             static_cast<float>(document->GetDCMarginTop() + document->GetDCMarginBottom());
    } else if (FCo_IsInLineModifier && !Has(VOIDINLINE)) {
      // An in-line box is measured by its font height plus the vertical paddings, not by
      // OwnerNode.height; without text information the font height counts as 0.
      const float fontHeight = OwnerNode.TextInfo != nullptr ? OwnerNode.TextInfo->Height : 0.0f;
      area = fontHeight + u.padding_top.Value + u.padding_bottom.Value;
    } else {
      area = OwnerNode.height - (u.margin_top.Value + c.border_top_width.Value + u.margin_bottom.Value +
                                 c.border_bottom_width.Value);
    }
    u.background_position_v = {
        Percentage(area - static_cast<float>(ImageHeight(image)), BkgNodeComputedStyle.background_position_v.Value),
        kValueTypePx};
    resolved = true;
  }
  return resolved;
}
