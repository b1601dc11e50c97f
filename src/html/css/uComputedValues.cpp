// Computed values: the cascade of a node's shared specified values with its style
// attribute, inheritance from the parent's computed record, the initial values (with
// the defaults of table cells), the display fix-ups of floated and positioned boxes
// and the classification bits the layout reads.
#include <limits>

#include "html/css/uCSSValueGrammars.h"
#include "html/css/uCSSValueTypes.h"
#include "html/css/uColorList.h"
#include "html/css/uInlineStyle.h"
#include "html/css/uLayoutNumbers.h"
#include "html/css/uSpecifiedStyleData.h"
#include "html/css/uStyle.h"
#include "html/document/uDocument.h"
#include "html/elements/uTABLE_Element.h"
#include "html/elements/uTableCellElement.h"
#include "html/layout/uElement.h"
#include "html/layout/uTableInfo.h"

namespace {

// --- Field access by property number -------------------------------------------

// Copies the field(s) of one stored property between records whose fields share the
// names of the specified style (the computed record and the specified values).
template <class Src>
void CopyProperty(quint8 aProperty, const Src& aSrc, TComputedStyleRecord& aOut) {
// One macro for each kind in the property list. QUILL_COPY_CASE pastes the kind behind
// QUILL_COPY_, so a kind added to the list needs a macro here and in IsUnsetSpecified, or the code
// does not compile. A pair is one property number with two fields, _h and _v.
#define QUILL_COPY_Keyword(Stem) aOut.Stem = aSrc.Stem;
#define QUILL_COPY_Color(Stem) aOut.Stem = aSrc.Stem;
#define QUILL_COPY_Text(Stem) aOut.Stem = aSrc.Stem;
#define QUILL_COPY_Number(Stem) aOut.Stem = aSrc.Stem;
#define QUILL_COPY_Font(Stem) aOut.Stem = aSrc.Stem;
#define QUILL_COPY_Pair(Stem) \
  aOut.Stem##_h = aSrc.Stem##_h; \
  aOut.Stem##_v = aSrc.Stem##_v;
#define QUILL_COPY_CASE(Number, Stem, Kind, HasScore) \
  case Number:                                        \
    QUILL_COPY_##Kind(Stem) break;
  switch (aProperty) {
    QUILL_SPECIFIED_STYLE_PROPERTIES(QUILL_COPY_CASE)
    default:
      // A number outside the list leaves aOut untouched.
      break;
  }
#undef QUILL_COPY_CASE
#undef QUILL_COPY_Keyword
#undef QUILL_COPY_Color
#undef QUILL_COPY_Text
#undef QUILL_COPY_Number
#undef QUILL_COPY_Font
#undef QUILL_COPY_Pair
}

// Unset: value type 0, code or font 0; a pair only when both halves are.
bool IsUnsetSpecified(quint8 aProperty, const TSpecifiedStyleValues& aValues) {
// Each of these macros returns, so the cases built from them need no break.
#define QUILL_UNSET_Keyword(Stem) return aValues.Stem == 0;
#define QUILL_UNSET_Font(Stem) return aValues.Stem == 0;
#define QUILL_UNSET_Color(Stem) return aValues.Stem.ValueType == 0;
#define QUILL_UNSET_Text(Stem) return aValues.Stem.ValueType == 0;
#define QUILL_UNSET_Number(Stem) return aValues.Stem.ValueType == 0;
#define QUILL_UNSET_Pair(Stem) return aValues.Stem##_h.ValueType == 0 && aValues.Stem##_v.ValueType == 0;
#define QUILL_UNSET_CASE(Number, Stem, Kind, HasScore) \
  case Number:                                         \
    QUILL_UNSET_##Kind(Stem)
  switch (aProperty) {
    QUILL_SPECIFIED_STYLE_PROPERTIES(QUILL_UNSET_CASE)
    default:
      return true;
  }
#undef QUILL_UNSET_CASE
#undef QUILL_UNSET_Keyword
#undef QUILL_UNSET_Font
#undef QUILL_UNSET_Color
#undef QUILL_UNSET_Text
#undef QUILL_UNSET_Number
#undef QUILL_UNSET_Pair
}

// The cascade loops walk this array, so a property added to the list takes part without a change
// here. IsInheritedProperty is kept by hand and needs the new number if the property inherits.
constexpr quint8 kStoredProperties[] = {
#define QUILL_STORED_NUMBER(Number, Stem, Kind, HasScore) Number,
    QUILL_SPECIFIED_STYLE_PROPERTIES(QUILL_STORED_NUMBER)
#undef QUILL_STORED_NUMBER
};

// The properties that take the parent's computed value when the cascade leaves them
// unset.
bool IsInheritedProperty(quint8 aProperty) {
  switch (aProperty) {
    case kPropBorderCollapse:
    case kPropBorderSpacing:
    case kPropCaptionSide:
    case kPropColor:
    case kPropDirection:
    case kPropEmptyCells:
    case kPropFontFamily:
    case kPropFontSize:
    case kPropFontStyle:
    case kPropFontVariant:
    case kPropFontWeight:
    case kPropLetterSpacing:
    case kPropLineHeight:
    case kPropListStyleImage:
    case kPropListStylePosition:
    case kPropListStyleType:
    case kPropOrphans:
    case kPropTextAlign:
    case kPropTextIndent:
    case kPropTextTransform:
    case kPropVisibility:
    case kPropWhiteSpace:
    case kPropWidows:
    case kPropWordSpacing:
      return true;
    default:
      return false;
  }
}

bool IsTableSpecified(const TStyle& aStyle) { return aStyle.Has(TStyle::SpTable); }

// One property from the specified data alone.
void CascadeSpecifiedProperty(quint8 aProperty, const TSpecifiedStyleData& aSpecified, const TStyle& aStyle,
                              const TComputedStyleRecord& aSource, TComputedStyleRecord& aOut) {
  // An inherit mark takes the parent's value for any property; a missing value does so only for
  // the inherited ones. Otherwise the specified value is copied even when unset, which leaves the
  // field for SetInitialValues to fill.
  const bool inherit = aSpecified.GetInherit(aProperty);
  bool fromSource = inherit;
  if (!inherit && IsInheritedProperty(aProperty) && IsUnsetSpecified(aProperty, aSpecified)) {
    // A table's own border-collapse is never inherited.
    fromSource = aProperty != kPropBorderCollapse || !IsTableSpecified(aStyle);
  }
  if (fromSource) {
    CopyProperty(aProperty, aSource, aOut);
  } else {
    CopyProperty(aProperty, aSpecified, aOut);
  }
}

// Writes the inherited properties only. The other fields keep what they hold, so they must arrive
// unset if SetInitialValues is to give them their defaults.
void InheritAll(const TStyle& aStyle, const TComputedStyleRecord& aSource, TComputedStyleRecord& aOut) {
  for (const quint8 property : kStoredProperties) {
    if (!IsInheritedProperty(property)) continue;
    if (property == kPropBorderCollapse && aStyle.Has(TStyle::SpTable | TStyle::SpInlineTable)) continue;
    CopyProperty(property, aSource, aOut);
  }
}

// The declarations of a style attribute as specified values with their scores and
// inherit marks (a style attribute holds at most one declaration per property).
std::unique_ptr<TSpecifiedStyleData> DeclaredValues(const TInlineStyle& aInline) {
  // The caller owns the result. In this form a style attribute is compared with the shared
  // specified values through the same GetScore and GetInherit.
  auto declared = std::make_unique<TSpecifiedStyleData>();
  declared->MergeProperties(*aInline.Properties);
  return declared;
}

// The smallest qint32 is the score of a property without a declaration.
bool Declares(const TSpecifiedStyleData& aDeclared, quint8 aProperty) {
  return aDeclared.GetScore(aProperty) != std::numeric_limits<qint32>::min();
}

// The element keeps ownership. The answer is null for a node that is not an element and for an
// element without a style attribute.
const TInlineStyle* InlineStyleOf(const TNodeExt& aOwner) {
  const auto* element = NodeAs<const TElement>(&aOwner);
  return element != nullptr ? element->InlineStyle.get() : nullptr;
}

// The owner's document: the node itself when it is the document.
TDocument* DocumentOf(TNodeExt& aOwner) {
  if (auto* document = NodeAs<TDocument>(&aOwner)) return document;
  return NodeAs<TDocument>(aOwner.ownerDocument());
}

bool IsClippingOverflow(quint8 aOverflow) {
  return aOverflow == kOverflowHidden || aOverflow == kOverflowScroll || aOverflow == kOverflowAuto;
}

// Value type 0 means unset, so a value from the cascade or from an earlier default is left alone.
template <class T>
void SetIfUnset(T& aField, const T& aValue) {
  if (aField.ValueType == 0) aField = aValue;
}

// Plain codes have no value type beside them; for these the code 0 itself means unset.
void SetIfUnset(quint8& aField, quint8 aValue) {
  if (aField == 0) aField = aValue;
}

TDoubleTypeStyle Px(float aValue) { return {aValue, kValueTypePx}; }
// The type is the keyword and the number is just 0, so Keyword(kValueTypePercent) reads as 0%.
TDoubleTypeStyle Keyword(quint8 aType) { return {0.0f, aType}; }

// Here the value decides, not the type: only kColorNone counts as unset, so a declared transparent
// is kept.
void SetColorIfNone(TColorStyle& aField, TColor aValue) {
  if (aField.Value == kColorNone) aField = {aValue, 1};
}

// The border colours, styles and widths and the paddings of a box.
struct TBoxDefaults {
  // Two colours, because the cells of a table with a border attribute get a darker top and left
  // than bottom and right.
  TColor ColorTopLeft = kColorNone;
  TColor ColorBottomRight = kColorNone;
  quint8 Style = kBorderStyleNone;
  TDoubleTypeStyle Width = Keyword(kBorderWidthMedium);
  // Per side, so that a table's cellpadding keeps its own value type.
  TDoubleTypeStyle Padding = Px(0.0f);
};

// Fills only what is still unset, so whatever was set before the call wins. SetInitialValues
// relies on this when it gives a cell its cellpadding first and then passes 0px as the default
// here.
void ApplyBoxDefaults(TComputedStyleRecord& c, const TBoxDefaults& aDefaults) {
  SetColorIfNone(c.border_color_top, aDefaults.ColorTopLeft);
  SetColorIfNone(c.border_color_left, aDefaults.ColorTopLeft);
  SetColorIfNone(c.border_color_bottom, aDefaults.ColorBottomRight);
  SetColorIfNone(c.border_color_right, aDefaults.ColorBottomRight);
  SetIfUnset(c.border_style_top, aDefaults.Style);
  SetIfUnset(c.border_style_left, aDefaults.Style);
  SetIfUnset(c.border_style_right, aDefaults.Style);
  SetIfUnset(c.border_style_bottom, aDefaults.Style);
  SetIfUnset(c.border_top_width, aDefaults.Width);
  SetIfUnset(c.border_left_width, aDefaults.Width);
  SetIfUnset(c.border_right_width, aDefaults.Width);
  SetIfUnset(c.border_bottom_width, aDefaults.Width);
  SetIfUnset(c.padding_top, aDefaults.Padding);
  SetIfUnset(c.padding_left, aDefaults.Padding);
  SetIfUnset(c.padding_right, aDefaults.Padding);
  SetIfUnset(c.padding_bottom, aDefaults.Padding);
}

// A cell's text-align from its column element, when its table lists one for the
// cell's column; an index outside the list means no column element.
const TElement* ColumnElementOf(const TNodeExt& aCell, const TNodeExt* aTable) {
  const auto* table = NodeAs<const TElement>(aTable);
  const auto* cell = NodeAs<const TElement>(&aCell);
  if (table == nullptr || cell == nullptr) return nullptr;
  // The column index comes from the cell's layout record and the column list from the table's, so
  // there is no column element until both records exist.
  const auto* tableInfo = dynamic_cast<const TTableInfo*>(table->NodeInfo.get());
  const auto* cellInfo = dynamic_cast<const TTableCellInfo*>(cell->NodeInfo.get());
  if (tableInfo == nullptr || cellInfo == nullptr) return nullptr;
  return tableInfo->ColumnElement(cellInfo->ColIndex);
}

// Runs after the cascade and after SetComputedDisplayProperties, whose flags choose between the
// defaults of cells, tables and other boxes. The defaults may still be keywords, such as the
// medium font size; Co_ResolveAbsoluteValues turns those into pixels afterwards.
void SetInitialValues(TStyle& aStyle, TNodeExt& aOwner) {
  TComputedStyleRecord& c = aStyle.Computed;
  TDocument* const document = DocumentOf(aOwner);

  // The text colour comes first because the border colours below default to it.
  if (document != nullptr) SetColorIfNone(c.color, document->FDefaultColor);
  SetIfUnset(c.background_attachment, kBackgroundScroll);
  SetColorIfNone(c.background_color, kColorTransparent);
  SetIfUnset(c.background_image, TStringTypeStyle{nullptr, QString(), kImageNone});
  SetIfUnset(c.background_position_h, Keyword(kValueTypePercent));
  SetIfUnset(c.background_position_v, Keyword(kValueTypePercent));
  SetIfUnset(c.background_repeat, kBackgroundRepeat);
  SetIfUnset(c.border_collapse, kBorderCollapseSeparate);
  SetIfUnset(c.border_spacing_h, Px(0.0f));
  SetIfUnset(c.border_spacing_v, Px(0.0f));
  for (TDoubleTypeStyle* offset : {&c.top, &c.right, &c.bottom, &c.left, &c.height, &c.width, &c.zindex})
    SetIfUnset(*offset, Keyword(kValueTypeAuto));
  SetIfUnset(c.caption_side, kCaptionSideTop);
  SetIfUnset(c.clear, kClearNone);
  SetIfUnset(c.content, TStringTypeStyle{nullptr, QString(), kContentNormal});
  SetIfUnset(c.direction, kDirectionLtr);
  SetIfUnset(c.empty_cells, kEmptyCellsShow);
  SetIfUnset(c.css_float, kFloatNone);
  // The field holds the font index plus one, because 0 means unset: the font at index 0 is stored
  // as 1. If the name is not found, the field stays 0.
  if (c.font_family == 0 && document != nullptr) {
    qint32 index = 0;
    if (document->StrToFontName(document->DefaultFont, index)) c.font_family = index + 1;
  }
  SetIfUnset(c.font_size, Keyword(kFontSizeMedium));
  SetIfUnset(c.font_style, kFontStyleNormal);
  SetIfUnset(c.font_variant, kFontVariantNormal);
  SetIfUnset(c.font_weight, kFontWeightNormal);
  SetIfUnset(c.letter_spacing, Keyword(kSpacingNormal));
  SetIfUnset(c.word_spacing, Keyword(kSpacingNormal));
  SetIfUnset(c.line_height, Keyword(kSpacingNormal));
  SetIfUnset(c.list_style_image, TStringTypeStyle{nullptr, QString(), kImageNone});
  SetIfUnset(c.list_style_position, kListStyleOutside);
  SetIfUnset(c.list_style_type, kListStyleDisc);
  for (TDoubleTypeStyle* margin : {&c.margin_top, &c.margin_right, &c.margin_bottom, &c.margin_left})
    SetIfUnset(*margin, Px(0.0f));
  SetIfUnset(c.max_height, Keyword(kValueTypeNone));
  SetIfUnset(c.max_width, Keyword(kValueTypeNone));
  SetIfUnset(c.min_height, Px(0.0f));
  SetIfUnset(c.min_width, Px(0.0f));
  SetIfUnset(c.orphans, TDoubleTypeStyle{2.0f, kValueTypeNumber});
  SetIfUnset(c.widows, TDoubleTypeStyle{2.0f, kValueTypeNumber});
  SetColorIfNone(c.outline_color, kColorInvert);
  SetIfUnset(c.outline_style, kBorderStyleNone);
  SetIfUnset(c.outline_width, Keyword(kBorderWidthMedium));
  SetIfUnset(c.overflow_x, kOverflowVisible);
  SetIfUnset(c.overflow_y, kOverflowVisible);
  SetIfUnset(c.opacity, TDoubleTypeStyle{1.0f, kValueTypeNumber});
  SetIfUnset(c.page_break_after, kPageBreakAuto);
  SetIfUnset(c.page_break_before, kPageBreakAuto);
  SetIfUnset(c.page_break_inside, kPageBreakAuto);
  SetIfUnset(c.position, kPositionStatic);
  SetIfUnset(c.table_layout, kTableLayoutAuto);
  SetIfUnset(c.text_decoration, kTextDecorationNone);
  SetIfUnset(c.text_indent, Px(0.0f));
  SetIfUnset(c.text_transform, kTextTransformNone);
  SetIfUnset(c.unicode_bidi, kUnicodeBidiNormal);
  SetIfUnset(c.vertical_align, Keyword(static_cast<quint8>(aOwner.DefaultVerticalAlign())));
  SetIfUnset(c.visibility, kVisibilityVisible);
  SetIfUnset(c.white_space, kWhiteSpaceNormal);

  const TColor color = c.color.Value;
  if (!aStyle.FCo_IsTableCell) {
    ApplyBoxDefaults(c, {color, color, kBorderStyleNone, Keyword(kBorderWidthMedium), Px(0.0f)});
    if (c.text_align == 0) {
      c.text_align = kTextAlignInternalStart;
    } else if (aStyle.FCo_IsTable &&
               (c.text_align == kTextAlignInternalLeft || c.text_align == kTextAlignInternalRight ||
                c.text_align == kTextAlignInternalCenter) &&
               !(document != nullptr && document->IsDocModeLoose())) {
      // The -internal- alignments of CENTER and align attributes do not pass into a
      // table, except in loose documents.
      c.text_align = kTextAlignInternalStart;
    }
    return;
  }

  TNodeExt* const table = aOwner.ParentTableNode();
  if (auto* const tableElement = dynamic_cast<TTABLE_Element*>(table)) {
    // A cell's own padding wins over the table's. If the table's padding type is 0, these calls
    // leave the fields unset and the ApplyBoxDefaults call that follows makes them 0px.
    const TDoubleTypeStyle padding{tableElement->FCellPaddingValue, tableElement->FCellPaddingType};
    SetIfUnset(c.padding_top, padding);
    SetIfUnset(c.padding_left, padding);
    SetIfUnset(c.padding_right, padding);
    SetIfUnset(c.padding_bottom, padding);
    if (tableElement->FHasBorderAttr) {
      // The border attribute gives each cell a solid 1px border, dark grey at the top and left and
      // light grey at the bottom and right, which looks sunken.
      ApplyBoxDefaults(c, {0x8D8D8D, 0xC0C0C0, kBorderStyleSolid, Px(1.0f), Px(0.0f)});
    } else {
      ApplyBoxDefaults(c, {color, color, kBorderStyleNone, Px(0.0f), Px(0.0f)});
    }
  } else if (table != nullptr) {
    ApplyBoxDefaults(c, {color, color, kBorderStyleNone, Px(0.0f), Px(0.0f)});
  } else {
    // Medium takes no room as long as the style is none, since Co_ResolveAbsoluteValues sets such
    // a width to 0.
    ApplyBoxDefaults(c, {color, color, kBorderStyleNone, Keyword(kBorderWidthMedium), Px(0.0f)});
  }

  if (c.text_align == 0) {
    c.text_align = kTextAlignInternalStart;
    return;
  }
  const auto* const cellElement = dynamic_cast<const TTableCellElement*>(&aOwner);
  // An align attribute on the cell ends the search, so neither the column nor the header default
  // can replace it.
  if (cellElement != nullptr && cellElement->FHasAlignAttr) return;
  const TElement* const column = ColumnElementOf(aOwner, table);
  // The column's computed style is read here, so it must be calculated before the cells. A column
  // still at the initial alignment has no say.
  if (column != nullptr && column->Style->Computed.text_align != kTextAlignInternalStart) {
    c.text_align = column->Style->Computed.text_align;
  } else if (aOwner.Is_TH_TAG() && c.text_align == kTextAlignInternalStart) {
    // A header cell is centred only while its alignment is still the initial one.
    c.text_align = kTextAlignCenter;
  }
}

// Depends on the overflow values and on the display flags, so it must run again when either
// changes, as Co_SetAbsoluteDefaultDisplay and Co_RestoreAbsoluteDisplay do. Plain inline boxes,
// rows and row groups do not clip, whatever their overflow says.
void SetOverflowClip(TStyle& aStyle, const TNodeExt& aOwner) {
  const TComputedStyleRecord& c = aStyle.Computed;
  aStyle.Set(TStyle::IsClippingNode,
             (IsClippingOverflow(c.overflow_x) || IsClippingOverflow(c.overflow_y)) && !aOwner.Is_HTML_TAG() &&
                 (aStyle.FCo_IsBlockNode || aStyle.FCo_IsInLineBlock || aStyle.FCo_IsTableCell ||
                  aStyle.Has(TStyle::IsTableCaption)));
}

// Overflow is not an inherited property, so without an inherit mark an unset value is copied as
// unset, and Co_PreCalculateOverflow then makes it visible.
void CascadeOverflowProperty(quint8 aProperty, const TComputedStyleRecord& aSource, TComputedStyleRecord& aOut,
                             const TSpecifiedStyleValues& aValues, bool aInherit) {
  if (aInherit) {
    CopyProperty(aProperty, aSource, aOut);
  } else {
    CopyProperty(aProperty, aValues, aOut);
  }
}

}  // namespace

void TNodeExt::SetComputedDisplayProperties(quint8 aDisplay) {
  using S = TStyle;
  TStyle& style = *Style;
  // Every display flag is cleared first, so the method can run again when the display changes: a
  // node turned from inline to block does not keep IsInlineNode. Status bits outside this mask
  // survive.
  style.Status &= ~(S::IsInlineNode | S::IsTableCaption | S::IsTableRow | S::IsTableRowGroup | S::IsTableHeaderGroup |
                    S::IsTableFooterGroup | S::IsTableColumnGroup | S::IsTableSection | S::IsTableColumn |
                    S::IsInLineTable | S::IsTableElement | S::IsListItem);
  style.FCo_IsBlockNode = false;
  style.FCo_IsTable = false;
  style.FCo_IsTableCell = false;
  style.FCo_IsInLineBlock = false;
  style.FCo_IsInLineModifier = false;
  switch (aDisplay) {
    case kDisplayBlock: style.FCo_IsBlockNode = true; break;
    case kDisplayListItem:
      style.Status |= S::IsListItem;
      style.FCo_IsBlockNode = true;
      break;
    case kDisplayTableRowGroup: style.Status |= S::IsTableRowGroup | S::IsTableSection | S::IsTableElement; break;
    case kDisplayTableHeaderGroup:
      style.Status |= S::IsTableHeaderGroup | S::IsTableSection | S::IsTableElement;
      break;
    case kDisplayTableFooterGroup:
      style.Status |= S::IsTableFooterGroup | S::IsTableSection | S::IsTableElement;
      break;
    case kDisplayTableRow: style.Status |= S::IsTableRow | S::IsTableElement; break;
    case kDisplayTableColumnGroup: style.Status |= S::IsTableColumnGroup | S::IsTableElement; break;
    case kDisplayTableColumn: style.Status |= S::IsTableColumn | S::IsTableElement; break;
    case kDisplayTableCell:
      style.Status |= S::IsTableElement;
      style.FCo_IsTableCell = true;
      break;
    case kDisplayTableCaption: style.Status |= S::IsTableCaption | S::IsTableElement; break;
    case kDisplayInlineBlock: style.FCo_IsInLineBlock = true; break;
    case kDisplayTable:
      style.FCo_IsBlockNode = true;
      style.FCo_IsTable = true;
      break;
    case kDisplayInlineTable:
      // An inline table is a table and an inline block but no block node; a block-level table is a
      // table and a block node.
      style.Status |= S::IsInLineTable;
      style.FCo_IsTable = true;
      style.FCo_IsInLineBlock = true;
      break;
    // None sets no flag at all. It needs its own case because a code without one is treated as
    // inline.
    case kDisplayNone: break;
    default:
      style.Status |= S::IsInlineNode;
      style.FCo_IsInLineModifier = true;
      break;
  }
}

// The order of the steps is fixed: cascade, display fix-ups, display flags, initial values,
// pixels, then the bits that read the results. The parent must be finished first, because its
// values are taken over as they stand, font size in pixels included. Without a parent there is no
// cascade, and the initial values fill whatever is unset.
void TStyle::Co_CalculateStyle(TNodeExt& OwnerNode) {
  TComputedStyleRecord& c = Computed;
  if (const auto* const parent = NodeAs<const TNodeExt>(OwnerNode.parentNode())) {
    // The parent's record is read from a copy: the owner may share nothing with it,
    // but the copy keeps the reads of the steps below independent of any order.
    const TComputedStyleRecord source = parent->Style->Computed;
    const TInlineStyle* const inlineStyle = InlineStyleOf(OwnerNode);
    const bool isElement = NodeAs<const TElement>(&OwnerNode) != nullptr;
    // Elements with shared specified values run the full cascade, with or without a style
    // attribute. Elements with only a style attribute, and nodes with neither, start from the
    // inherited values instead.
    if (isElement && FSpecified != nullptr) {
      std::unique_ptr<TSpecifiedStyleData> declared;
      if (inlineStyle != nullptr) declared = DeclaredValues(*inlineStyle);
      for (const quint8 property : kStoredProperties) {
        // When both sources may set a property, the scores decide. The shared value must be
        // strictly higher: 5 beats 3, but 5 against 5 goes to the style attribute. A property the
        // shared values do not declare has the smallest score and so cannot win.
        if (declared && Declares(*declared, property)) {
          // The style attribute wins ties.
          if (FSpecified->GetScore(property) > declared->GetScore(property)) {
            if (FSpecified->GetInherit(property)) {
              CopyProperty(property, source, c);
            } else {
              CopyProperty(property, *FSpecified, c);
            }
          } else if (declared->GetInherit(property)) {
            CopyProperty(property, source, c);
          } else {
            CopyProperty(property, *declared, c);
          }
          continue;
        }
        CascadeSpecifiedProperty(property, *FSpecified, *this, source, c);
      }
    } else if (isElement && inlineStyle != nullptr) {
      // Inherited values go in first so that the declarations below overwrite them.
      InheritAll(*this, source, c);
      const std::unique_ptr<TSpecifiedStyleData> declared = DeclaredValues(*inlineStyle);
      for (const quint8 property : kStoredProperties) {
        if (!Declares(*declared, property)) continue;
        if (declared->GetInherit(property)) {
          CopyProperty(property, source, c);
        } else {
          CopyProperty(property, *declared, c);
        }
      }
    } else {
      InheritAll(*this, source, c);
    }
  }

  if (c.display == 0) c.display = kDisplayInline;
  // Saved before the float fix-up, so it holds the display the cascade chose.
  // Co_RestoreAbsoluteDisplay goes back to it.
  c.display_copy = c.display;
  if (c.position == kPositionAbsolute || c.position == kPositionFixed) {
    // An absolute or fixed box does not float, and clearing the value also keeps the floated test
    // below false. Its display is left alone here; Co_SetAbsoluteDefaultDisplay turns it into a
    // block-level one.
    c.css_float = kFloatNone;
  } else if (c.css_float == kFloatLeft || c.css_float == kFloatRight) {
    Co_BlockifyDisplay(c.display);
  }
  // The flags must be set before the next two calls: SetInitialValues tests FCo_IsTableCell, and
  // Co_ResolveAbsoluteValues tests FCo_IsInLineModifier. The initial values come before the
  // conversion, which would turn a length of type 0 into pixels.
  OwnerNode.SetComputedDisplayProperties(c.display);
  SetInitialValues(*this, OwnerNode);
  Co_ResolveAbsoluteValues(OwnerNode);
  Ac_CopyLetterSpacing(OwnerNode);

  const bool positioned =
      c.position == kPositionRelative || c.position == kPositionAbsolute || c.position == kPositionFixed;
  Set(IsStackingContext, (positioned && c.zindex.ValueType == kValueTypeNumber && !IsLayoutZero(c.zindex.Value)) ||
                             OwnerNode.Is_HTML_TAG());
  // This has to come before FCo_IsCoordSystemOrigin is worked out, since that reads
  // IsClippingNode.
  SetOverflowClip(*this, OwnerNode);

  const bool floated = c.css_float == kFloatLeft || c.css_float == kFloatRight;
  const bool absolute = c.position == kPositionAbsolute || c.position == kPositionFixed;
  const bool specialElement = OwnerNode.Is_HTML_TAG() || OwnerNode.Is_BUTTON_TAG() || OwnerNode.Is_FIELDSET_TAG() ||
                              OwnerNode.Is_LEGEND_TAG() || OwnerNode.Is_APPLET_TAG() ||
                              OwnerNode.nodeType() == DOCUMENT_NODE;
  FCo_IsCoordSystemOrigin = FCo_IsTable || FCo_IsTableCell || FCo_IsInLineBlock || floated || absolute ||
                            Has(IsTableCaption) || Has(IsClippingNode) || specialElement;
  // Fixed layout needs a width to divide, so a table with an automatic width does not get the bit
  // even when table-layout says fixed.
  Set(IsTableFixedLayout, FCo_IsTable && c.table_layout == kTableLayoutFixed &&
                              c.width.ValueType != kValueTypeAuto && c.width.ValueType != kValueTypeShrinkToFit);
  // Drawn is only cleared here; this method does not set it again for a node that becomes visible.
  if (c.visibility == kVisibilityHidden || c.opacity.Value <= kLayoutEpsilon) Set(Drawn, false);
}

// Runs the cascade for the two overflow properties alone, so they can be known before
// Co_CalculateStyle. It does not update IsClippingNode, because that also depends on the display
// flags.
void TStyle::Co_PreCalculateOverflow(TNodeExt& OwnerNode) {
  TComputedStyleRecord& c = Computed;
  if (const auto* const parent = NodeAs<const TNodeExt>(OwnerNode.parentNode())) {
    const TComputedStyleRecord source = parent->Style->Computed;
    const TInlineStyle* const inlineStyle = InlineStyleOf(OwnerNode);
    const bool isElement = NodeAs<const TElement>(&OwnerNode) != nullptr;
    std::unique_ptr<TSpecifiedStyleData> declared;
    if (isElement && inlineStyle != nullptr) declared = DeclaredValues(*inlineStyle);
    if (isElement && FSpecified == nullptr && declared) InheritAll(*this, source, c);
    for (const quint8 property : {kPropOverflowX, kPropOverflowY}) {
      // Ties go to the style attribute, as in Co_CalculateStyle; both tests must change together
      // or the two results can differ.
      const bool useDeclared = declared && Declares(*declared, property) &&
                               (FSpecified == nullptr || FSpecified->GetScore(property) <= declared->GetScore(property));
      if (useDeclared) {
        CascadeOverflowProperty(property, source, c, *declared, declared->GetInherit(property));
      } else if (isElement && FSpecified != nullptr) {
        CascadeOverflowProperty(property, source, c, *FSpecified, FSpecified->GetInherit(property));
      }
    }
  }
  SetIfUnset(c.overflow_x, kOverflowVisible);
  SetIfUnset(c.overflow_y, kOverflowVisible);
}

// The flags follow the new display, and the clip bit follows the flags: an absolute inline box
// with overflow hidden does not clip until this call has made it a block.
void TStyle::Co_SetAbsoluteDefaultDisplay(TNodeExt& OwnerNode) {
  Co_BlockifyDisplay(Computed.display);
  OwnerNode.SetComputedDisplayProperties(Computed.display);
  SetOverflowClip(*this, OwnerNode);
}

// Undoes Co_SetAbsoluteDefaultDisplay. The saved display is not changed here, so a repeated call
// gives the same result.
void TStyle::Co_RestoreAbsoluteDisplay(TNodeExt& OwnerNode) {
  Computed.display = Computed.display_copy;
  OwnerNode.SetComputedDisplayProperties(Computed.display);
  SetOverflowClip(*this, OwnerNode);
}

// Leaves exactly one text bit and one block bit set. They can differ: in left-to-right text,
// text-align right sets IsRightAlignedText but IsLeftAlignedBlk, while the internal right
// alignment moves both to the right.
void TStyle::Us_SetTextAlignStatus() {
  const quint8 align = Used.text_align;
  const bool ltr = Computed.direction == kDirectionLtr;
  Status &= ~(IsLeftAlignedText | IsRightAlignedText | IsCenterAlignedText | IsLeftAlignedBlk | IsRightAlignedBlk |
              IsCenterAlignedBlk);
  // In right-to-left text the start values mean right, and end falls through to the left branch.
  if (align == kTextAlignCenter || align == kTextAlignInternalCenter) {
    Status |= IsCenterAlignedText;
  } else if (ltr ? (align == kTextAlignRight || align == kTextAlignInternalRight || align == kTextAlignEnd)
                 : (align == kTextAlignRight || align == kTextAlignInternalRight ||
                    align == kTextAlignInternalStart || align == kTextAlignStart)) {
    Status |= IsRightAlignedText;
  } else {
    Status |= IsLeftAlignedText;
  }
  // Plain center aligns only the text; blocks are centred by the internal value alone.
  if (align == kTextAlignInternalCenter) {
    Status |= IsCenterAlignedBlk;
  } else if (ltr ? align == kTextAlignInternalRight
                 : (align == kTextAlignInternalRight || align == kTextAlignInternalStart ||
                    align == kTextAlignStart)) {
    Status |= IsRightAlignedBlk;
  } else {
    Status |= IsLeftAlignedBlk;
  }
}
