/*
 * Translates a display value into the style flags of a column, once for the specified and once for
 * the computed display. Both setters reduce the value to a box kind through BoxOf, so they agree
 * on it, then clear the old flags before setting new ones. The flags lie partly in the bits of
 * Status and partly in separate fields, and both parts must be reset.
 */
#include "html/elements/uCOL_Element.h"

#include "html/css/uStyle.h"
#include "html/css/uStyleKeywords.h"

namespace {

enum class TColumnBox { Inline, ListItem, Column, Atomic, None, Block };

TColumnBox BoxOf(quint8 aDisplay) {
  switch (aDisplay) {
    case kDisplayListItem: return TColumnBox::ListItem;
    case kDisplayTableColumn: return TColumnBox::Column;
    case kDisplayInlineBlock:
    case kDisplayInlineTable: return TColumnBox::Atomic;
    case kDisplayNone: return TColumnBox::None;
    // For example, kDisplayTableCell becomes Block, so the computed setter sets FCo_IsBlockNode
    // and leaves FCo_IsTableCell false.
    case kDisplayBlock:
    case kDisplayTableRowGroup:
    case kDisplayTableHeaderGroup:
    case kDisplayTableFooterGroup:
    case kDisplayTableRow:
    case kDisplayTableColumnGroup:
    case kDisplayTableCell:
    case kDisplayTableCaption:
    case kDisplayTable: return TColumnBox::Block;
    default: return TColumnBox::Inline;
  }
}

// The Status bits that the computed setter clears first; a bit left out here would survive a
// change of display. Some, such as IsTableRow, are listed only to be cleared, since no case below
// sets them.
constexpr quint64 kComputedDisplayBits =
    TStyle::IsInlineNode | TStyle::IsTableCaption | TStyle::IsTableRow | TStyle::IsTableRowGroup |
    TStyle::IsTableHeaderGroup | TStyle::IsTableFooterGroup | TStyle::IsTableColumnGroup | TStyle::IsTableSection |
    TStyle::IsTableColumn | TStyle::IsInLineTable | TStyle::IsTableElement | TStyle::IsListItem;

}  // namespace

void TCOL_Element::SetSpecifiedDisplayProperties(quint8 aDisplay) {
  using S = TStyle;
  TStyle& style = *Style;
  style.Status &= ~S::kSpecifiedDisplayBits;
  // Without this reset an element that once had display none would stay ignored after changing to
  // another display.
  style.FSp_Ignore = false;
  switch (BoxOf(aDisplay)) {
    case TColumnBox::Inline: style.Status |= S::SpInlineLevel | S::SpInlineElement; break;
    case TColumnBox::ListItem: style.Status |= S::SpBlockLevel | S::SpListItem; break;
    case TColumnBox::Column: style.Status |= S::SpTableColumn | S::SpTableInternal; break;
    case TColumnBox::Atomic: style.Status |= S::SpAtomicInline; break;
    case TColumnBox::None: style.FSp_Ignore = true; break;
    case TColumnBox::Block: style.Status |= S::SpBlockLevel; break;
  }
}

void TCOL_Element::SetComputedDisplayProperties(quint8 aDisplay) {
  using S = TStyle;
  TStyle& style = *Style;
  style.Status &= ~kComputedDisplayBits;
  style.FCo_IsBlockNode = false;
  style.FCo_IsTable = false;
  style.FCo_IsTableCell = false;
  style.FCo_IsInLineBlock = false;
  style.FCo_IsInLineModifier = false;
  switch (BoxOf(aDisplay)) {
    case TColumnBox::Inline:
      style.Status |= S::IsInlineNode;
      style.FCo_IsInLineModifier = true;
      break;
    case TColumnBox::ListItem:
      style.Status |= S::IsListItem;
      style.FCo_IsBlockNode = true;
      break;
    case TColumnBox::Column: style.Status |= S::IsTableColumn | S::IsTableElement; break;
    case TColumnBox::Atomic: style.FCo_IsInLineBlock = true; break;
    // Nothing is set here, because the specified setter records display none in FSp_Ignore.
    case TColumnBox::None: break;
    case TColumnBox::Block: style.FCo_IsBlockNode = true; break;
  }
}
