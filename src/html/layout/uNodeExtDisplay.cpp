// The layout node's display classes and the flags handed down before layout: the
// pass, the double-pass root above, the children's white space.
#include "html/css/uCSSValueTypes.h"
#include "html/layout/uNodeExt.h"

// Translates one display value into a set of status bits. FSp_Ignore is kept apart from them, and
// the other methods here test it to leave a node out of their work.
void TNodeExt::SetSpecifiedDisplayProperties(quint8 aDisplay) {
  using S = TStyle;
  // Old bits must go first because the new ones are only ORed in at the end; otherwise a node
  // changed from table to block would still carry SpTable.
  Style->Status &= ~S::kSpecifiedDisplayBits;
  Style->FSp_Ignore = aDisplay == kDisplayNone;
  if (Style->FSp_Ignore) return;
  quint64 bits = 0;
  switch (aDisplay) {
    case kDisplayBlock: bits = S::SpBlockLevel; break;
    case kDisplayListItem: bits = S::SpBlockLevel | S::SpListItem; break;
    // The three row group kinds get identical bits, so Status alone cannot tell a header group
    // from a body group.
    case kDisplayTableRowGroup:
    case kDisplayTableHeaderGroup:
    case kDisplayTableFooterGroup: bits = S::SpTableRowGroup | S::SpTableInternal; break;
    case kDisplayTableRow: bits = S::SpTableRow | S::SpTableInternal; break;
    case kDisplayTableColumnGroup: bits = S::SpTableColumnGroup | S::SpTableInternal; break;
    case kDisplayTableColumn: bits = S::SpTableColumn | S::SpTableInternal; break;
    case kDisplayTableCell: bits = S::SpTableCell | S::SpTableInternal; break;
    case kDisplayTableCaption: bits = S::SpTableCaption | S::SpTableInternal; break;
    case kDisplayInlineBlock: bits = S::SpAtomicInline; break;
    case kDisplayTable: bits = S::SpBlockLevel | S::SpTable; break;
    // SpTable is shared with the block-level table, so code that needs to tell the two apart has
    // to look at SpInlineTable or SpBlockLevel as well.
    case kDisplayInlineTable: bits = S::SpTable | S::SpInlineTable | S::SpAtomicInline; break;
    // Values without a case of their own are treated as inline.
    default: bits = S::SpInlineLevel; break;
  }
  Style->Status |= bits;
}

// Copies the pass from the parent, so the parent's own bits must be settled before its children
// are visited.
void TNodeExt::CalculateNodeBoxSubtree(bool) {
  const auto* const parent = NodeAs<const TNodeExt>(parentNode());
  if (Style->FSp_Ignore || parent == nullptr) return;
  // SINGLE_PASS wins if the parent has both bits, and a parent with neither puts the node in the
  // second pass.
  const quint32 pass = parent->HasStatus(SINGLE_PASS) ? SINGLE_PASS
                       : parent->HasStatus(FIRST_PASS) ? FIRST_PASS
                                                        : SECOND_PASS;
  // Clearing all three bits first leaves exactly one set: a node in SINGLE_PASS under a FIRST_PASS
  // parent ends with FIRST_PASS only.
  Status = (Status & ~(SINGLE_PASS | FIRST_PASS | SECOND_PASS)) | pass;
}

// Settles HASDOUBLEPASSPARENT for this node from the parent's style and flags, which therefore
// have to be up to date already.
void TNodeExt::SetIgnoredSpacesCollapseThroughSubtree() {
  if (Style->FSp_Ignore) return;
  const quint8 position = Style->Computed.position;
  const auto* const parent = NodeAs<const TNodeExt>(parentNode());
  // Absolute and fixed boxes, and nodes without a layout parent, do not inherit the flag.
  if (position == kPositionAbsolute || position == kPositionFixed || parent == nullptr) {
    SetStatus(HASDOUBLEPASSPARENT, false);
    return;
  }
  const TStyle& parentStyle = *parent->Style;
  // Cells and captions pass their own flag on whatever their width is, so this test must precede
  // the width check.
  if (parentStyle.FCo_IsTableCell || parentStyle.Has(TStyle::IsTableCaption)) {
    SetStatus(HASDOUBLEPASSPARENT, parent->HasStatus(HASDOUBLEPASSPARENT));
    return;
  }
  // The computed width is checked besides the used one, so a percentage still counts after its
  // used value has become a plain length.
  const quint8 usedWidth = parentStyle.Used.width.ValueType;
  // A parent whose width waits for its content measures it in a first pass.
  const bool sizedByContent = usedWidth == kValueTypeAuto || usedWidth == kValueTypeShrinkToFit ||
                              parentStyle.Computed.width.ValueType == kValueTypePercent ||
                              parent->HasStatus(DOUBLEPASS);
  if (!sizedByContent) {
    SetStatus(HASDOUBLEPASSPARENT, false);
  } else if (parentStyle.FCo_IsTable) {
    // Under a table the table's own DOUBLEPASS decides. An auto-width table that has only
    // HASDOUBLEPASSPARENT gives its children false.
    SetStatus(HASDOUBLEPASSPARENT, parent->HasStatus(DOUBLEPASS));
  } else {
    SetStatus(HASDOUBLEPASSPARENT, parent->HasStatus(HASDOUBLEPASSPARENT));
  }
}

// A result of 0 leaves the caller's answer standing. Pre-line collapses runs of spaces although it
// keeps line breaks, so it belongs with the true cases.
bool TNodeExt::ChildrenCollapseWhiteSpace(bool aCollapseWhiteSpace) const {
  switch (Style->Sp_GetWhiteSpace(*this)) {
    case 0: return aCollapseWhiteSpace;
    case kWhiteSpaceNormal:
    case kWhiteSpaceNowrap:
    case kWhiteSpacePreLine: return true;
    default: return false;
  }
}

void TNodeExt::SetAllIgnoredSpacesSubtree(bool aCollapseWhiteSpace) {
  if (Style->FSp_Ignore) return;
  // The child marks its parent, after the ignore test, so a child with display none does not cause
  // the mark.
  if (auto* const parent = NodeAs<TNodeExt>(parentNode())) parent->SetStatus(HASCHILDREN, true);
  if (firstChild() != nullptr) firstChild()->SetAllIgnoredSpaces(ChildrenCollapseWhiteSpace(aCollapseWhiteSpace));
}
