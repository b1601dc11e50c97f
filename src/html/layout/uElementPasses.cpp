// The element's side of the preparation and resets of each layout pass.
#include <cmath>

#include "html/css/uCSSValueTypes.h"
#include "html/document/uDocument.h"
#include "html/layout/uCoordOrigInfo.h"
#include "html/layout/uElement.h"
#include "html/layout/uNodeInfo.h"
#include "html/layout/uStackingContextNodeList.h"
#include "html/layout/uTableInfo.h"

namespace {
// Fixed boxes count as absolute here too, so the passes below treat both as out of flow.
bool IsAbsolute(const TNodeExt& aNode) {
  const quint8 position = aNode.Style->Computed.position;
  return position == kPositionAbsolute || position == kPositionFixed;
}

bool IsFloating(const TNodeExt& aNode) {
  const quint8 side = aNode.Style->Computed.css_float;
  return side == kFloatLeft || side == kFloatRight;
}

// Its width waits for its content: used auto or shrink-to-fit, or a percentage.
bool HasOpenWidth(const TStyle& aStyle) {
  const quint8 used = aStyle.Used.width.ValueType;
  return used == kValueTypeAuto || used == kValueTypeShrinkToFit ||
         aStyle.Computed.width.ValueType == kValueTypePercent;
}

// An offset of either type counts as not given, which leaves the position or the width to be found
// another way.
bool IsAutoOrNone(const TDoubleTypeStyle& aValue) {
  return aValue.ValueType == kValueTypeAuto || aValue.ValueType == kValueTypeNone;
}

bool IsCellOrCaption(const TStyle& aStyle) { return aStyle.FCo_IsTableCell || aStyle.Has(TStyle::IsTableCaption); }

// The three lists an origin rebuilds in every layout.
void FreeContextLists(TCoordOrigInfo* aContext) {
  // Callers hand over CoordOrigInfo.get(), which may be null, so a box without that record is
  // skipped.
  if (aContext == nullptr) return;
  aContext->LineIDList.reset();
  aContext->BaselineList.reset();
  aContext->AbsFltColNodesList.reset();
}

// NodeInfo holds different record types, or nothing. The cast gives null for anything but a cell,
// so the result doubles as the test for a table cell.
TTableCellInfo* CellInfoOf(TElement& aElement) { return dynamic_cast<TTableCellInfo*>(aElement.NodeInfo.get()); }

// Tells a box whether the width it sits in is settled before its content is laid out. The answer
// may be copied from aContext's own HASFIXEDWIDTHPARENT, so aContext must have received its flags
// first; the top-down walk in SetIgnoredSpacesCollapseThroughSubtree sees to that for a parent.
bool HasFixedWidthParent(const TNodeExt& aContext) {
  const TStyle& style = *aContext.Style;
  const bool inherits = aContext.HasStatus(TNodeExt::HASFIXEDWIDTHPARENT);
  // A double pass context takes its width from its content, so nothing directly inside it can
  // count on a fixed width, even if the context itself could.
  if (aContext.HasStatus(TNodeExt::DOUBLEPASS)) return false;
  if (IsAbsolute(aContext)) {
    // An auto width between two given offsets is computed from the containing block, so it is as
    // fixed as that block is. With only one offset given, the width stays open and the next return
    // decides.
    if (style.Computed.width.ValueType == kValueTypeAuto && inherits && !IsAutoOrNone(style.Computed.left) &&
        !IsAutoOrNone(style.Computed.right))
      return true;
    return HasOpenWidth(style) ? inherits : true;
  }
  const quint8 used = style.Used.width.ValueType;
  // A used type of 0 is handled like auto. Cells and captions copy the inherited answer even when
  // they have a pixel width of their own.
  const bool copies = used == 0 || used == kValueTypeAuto || used == kValueTypeShrinkToFit ||
                      style.Computed.width.ValueType == kValueTypePercent || IsCellOrCaption(style);
  return copies ? inherits : true;
}

// Tells a box whether a width around it may still change between two passes. Cells and captions
// hand on what they inherited, because SetDoublePassStatus does not give them a double pass of
// their own.
bool HasDoublePassParent(const TNodeExt& aContext) {
  const TStyle& style = *aContext.Style;
  if (IsCellOrCaption(style)) return aContext.HasStatus(TNodeExt::HASDOUBLEPASSPARENT);
  if (HasOpenWidth(style) || aContext.HasStatus(TNodeExt::DOUBLEPASS)) {
    // An origin answers only for itself and so cuts off the flag from further out; other boxes
    // with an open width let it through. A box with a closed width ends the search with false,
    // since its content no longer depends on the outer passes.
    return style.FCo_IsCoordSystemOrigin ? aContext.HasStatus(TNodeExt::DOUBLEPASS)
                                         : aContext.HasStatus(TNodeExt::HASDOUBLEPASSPARENT);
  }
  return false;
}
}  // namespace

// Decides whether the box is laid out twice, first to measure its content and then at the width
// found. It reads HASDOUBLEPASSPARENT, so that flag has to be up to date before the call.
void TElement::SetDoublePassStatus() {
  const TStyle& style = *Style;
  // A table decides from its columns.
  if (style.FCo_IsTable && dynamic_cast<const TTableInfo*>(NodeInfo.get()) != nullptr) {
    InitializeTableColumns();
    return;
  }
  const quint8 used = style.Used.width.ValueType;
  const bool shrinks = used == kValueTypeShrinkToFit;
  // A percentage has no settled base while the surrounding box is still measuring its content, so
  // such a box has to go through both passes as well.
  const bool percentInside =
      style.Computed.width.ValueType == kValueTypePercent && HasStatus(HASDOUBLEPASSPARENT);
  bool allowed = false;
  if (IsAbsolute(*this)) {
    // With left and right both given, the offsets fix the width and one pass is enough. At least
    // one of them must be missing for the content to decide.
    allowed = (shrinks || percentInside) && (IsAutoOrNone(style.Computed.left) || IsAutoOrNone(style.Computed.right));
  } else if (IsFloating(*this) || style.FCo_IsInLineBlock) {
    allowed = shrinks || percentInside;
  } else if (style.Has(TStyle::IsClippingNode)) {
    allowed = HasOpenWidth(style) && HasStatus(HASDOUBLEPASSPARENT);
  } else {
    allowed = (style.FCo_IsCoordSystemOrigin && shrinks) || percentInside;
  }
  // The cases above only propose. A box without children to lay out, a cell or a caption is
  // refused here, and the false result also clears a flag left by an earlier layout.
  SetStatus(DOUBLEPASS, allowed && HandledChildren() && !IsCellOrCaption(style) && HasStatus(HASCHILDREN));
}

// Hands the white-space mode down: the element's own value wins, and 0 means it has none, so the
// caller's value goes on to the children.
void TElement::RemoveAllCRLFTABSubtree(quint8 aWhiteSpace) {
  if (IgnoreNode() || !HandledChildren() || firstChild() == nullptr) return;
  const quint8 own = Style->Sp_GetWhiteSpace(*this);
  firstChild()->RemoveAllCRLFTAB(own != 0 ? own : aWhiteSpace);
}

// Walks the tree once with work on both ways. Going down, it sets the width flags the children
// will read; coming back, it uses the children's answers about text and collapsing to mark this
// box and to report to its parent.
void TElement::SetIgnoredSpacesCollapseThroughSubtree() {
  TStyle& style = *Style;
  if (style.FSp_Ignore) return;
  // An absolute box depends on its containing block, not on its parent in the tree, so the width
  // flags come from there.
  auto* const context =
      NodeAs<TNodeExt>(IsAbsolute(*this) ? static_cast<TNode*>(PositionedRootNode()) : parentNode());
  if (context != nullptr) {
    SetStatus(HASFIXEDWIDTHPARENT, HasFixedWidthParent(*context));
    SetStatus(HASDOUBLEPASSPARENT, HasDoublePassParent(*context));
  }
  // Must run after the two flags above, which it reads, and before the children are visited, since
  // they look at this box's DOUBLEPASS.
  SetDoublePassStatus();

  // An element without a document keeps its children's answers here.
  TDocument::TSetIgnoredSpacesCollapseThroughParams ownParams;
  TDocument* const document = OwnerDoc();
  auto& params = document != nullptr ? document->IgnoredSpacesParams : ownParams;
  // The record is shared through the document, so the answers gathered so far for the parent are
  // put aside, the children start with a fresh record, and the parent's state is put back before
  // this box adds its own answer.
  const auto saved = params;
  params = {};
  if (HandledChildren() && firstChild() != nullptr) firstChild()->SetIgnoredSpacesCollapseThrough();
  const auto children = params;
  params = saved;
  // Text is reported upwards only through inline nodes. A paragraph with text inside a block does
  // not make that block's parent count as having text.
  if (style.Has(TStyle::IsInlineNode) && children.HasTextChildren) params.HasTextChildren = true;

  const bool inFlow = !IsAbsolute(*this) && !IsFloating(*this);
  // An inline without text still matters if its sides have a border or padding, or if it is a WBR.
  // It is then marked VOIDINLINE, which keeps it from being ignored below and stops the parent
  // from collapsing through.
  if (!children.HasTextChildren && style.FCo_IsInLineModifier) {
    const TComputedStyleRecord& c = style.Computed;
    const bool hasEdges = c.border_left_width.Value != 0.0f || c.border_right_width.Value != 0.0f ||
                          c.padding_left.Value != 0.0f || c.padding_right.Value != 0.0f || Is_WBR_TAG();
    const auto* const first = NodeAs<const TNodeExt>(FirstElementNode());
    // The inline stands alone if its first element child is missing, is neither inline nor
    // inline-block, or is out of flow. Otherwise that child is left to carry the line.
    const bool standsAlone = first == nullptr ||
                             (!first->Style->FCo_IsInLineBlock && !first->Style->FCo_IsInLineModifier) ||
                             IsAbsolute(*first);
    if (hasEdges && standsAlone) {
      style.Set(TStyle::VOIDINLINE, true);
      params.CollapseThroughChildren = false;
    }
  }
  if (inFlow && style.FCo_IsInLineModifier && !style.Has(TStyle::VOIDINLINE) &&
      !children.HasTextChildren) {
    if (FirstElementNode() != nullptr) {
      if (!HasStatus(HASCHILDREN)) SetStatus(ANCHOREDTOP, true);
    } else {
      // An empty inline without edges takes no part in layout.
      style.FSp_Ignore = true;
    }
  }
  // An ignored inline returns without touching the parent's CollapseThroughChildren, so a block
  // holding nothing but such inlines can still collapse.
  if (style.FSp_Ignore) return;
  // An empty cell of empty-cells hide draws no border.
  if (TTableCellInfo* const cell = CellInfoOf(*this))
    cell->HideBorder = style.Used.empty_cells == kEmptyCellsHide && !HasStatus(HASCHILDREN);

  // Set for an inline whose children all collapse: it is not marked itself, but it does not stop
  // its parent from collapsing either.
  bool transparent = false;
  const bool candidate = style.FCo_IsBlockNode && inFlow && !IsReplacedNode() && !EmptyNode() &&
                         !style.FCo_IsCoordSystemOrigin && !style.Has(TStyle::IsTableElement) &&
                         (!style.Has(TStyle::IsInlineNode) || style.Has(TStyle::VOIDINLINE));
  if (candidate) {
    // Margins can meet through the box only if nothing separates its top from its bottom. With
    // zero padding, no borders and zero height values the children decide; a padding_top of 1 or a
    // min_height of 20 is enough to refuse.
    const bool collapses = children.CollapseThroughChildren && style.Used.padding_top.Value == 0.0f &&
                           style.Used.padding_bottom.Value == 0.0f && !style.Has(TStyle::HasTopBorder) &&
                           !style.Has(TStyle::HasBottomBorder) && style.Computed.min_height.Value == 0.0f &&
                           style.Computed.height.Value == 0.0f;
    style.Set(TStyle::COLLAPSETHROUGH, collapses);
  } else {
    transparent = children.CollapseThroughChildren && style.FCo_IsInLineModifier;
  }
  if (style.Has(TStyle::COLLAPSETHROUGH)) {
    // Tells the enclosing blocks, up to and including the nearest coordinate origin, that they
    // contain a collapsed box. Inlines on the way are passed over unmarked.
    for (TNode* node = parentNode(); node != nullptr; node = node->parentNode()) {
      auto* const block = NodeAs<TNodeExt>(node);
      if (block == nullptr) break;
      if (block->Style->FCo_IsBlockNode || block->Style->FCo_IsCoordSystemOrigin) {
        // A marked block was reached by an earlier walk, which went on to the origin.
        if (block->HasStatus(HASCOLLAPSEDCHILDREN)) break;
        block->SetStatus(HASCOLLAPSEDCHILDREN, true);
      }
      if (block->Style->FCo_IsCoordSystemOrigin) break;
    }
    // With floats about, a clearing box may have to move below them, so it takes part in the
    // position of what follows and the parent must not collapse through it.
    const quint8 clear = style.Used.clear;
    if (clear != 0 && clear != kClearNone && FRootNode != nullptr && FRootNode->HasStatus(HASFLOATINGCHILDREN))
      params.CollapseThroughChildren = false;
  } else if (!transparent && !IsFloating(*this) && !IsAbsolute(*this)) {
    params.CollapseThroughChildren = false;
  }
}

// Returns the element to the state before any layout. The owned records are released, while the
// background picture is merely forgotten: no delete happens here.
void TElement::ResetConfig() {
  TNodeExt::ResetConfig();
  NodeInfo.reset();
  StackingContextList.reset();
  CoordOrigInfo.reset();
  SubSupBaseLineOffset = 0.0f;
  BG_ImageElement = nullptr;
  ChildrenEncl = {};
}

void TElement::Initialize2ndPass() {
  TNodeExt::Initialize2ndPass();
  // The size is calculated anew only for a double pass box that is not finished yet, or that sits
  // in a parent which itself changes width between the passes. A finished box elsewhere keeps
  // CALCULATEDSIZE.
  if (HasStatus(DOUBLEPASS) && (!HasStatus(PROCESSED) || HasStatus(HASDOUBLEPASSPARENT))) {
    if (auto* const table = dynamic_cast<TTableInfo*>(NodeInfo.get())) table->Initialize2ndPass();
    SetStatus(CALCULATEDSIZE, false);
  }
  SetStatus(HASCLEAREDCHILDREN | FIRSTNODEFOUND | ISFIRSTBLOCKNODE, false);
}

// Goes further than Initialize2ndPass: CALCULATEDSIZE and PROCESSED are dropped unconditionally,
// because a new window size makes earlier results useless.
void TElement::InitializeFormResize() {
  TNodeExt::InitializeFormResize();
  SetStatus(HASCLEAREDCHILDREN | CALCULATEDSIZE | PROCESSED | FIRSTNODEFOUND | ISFIRSTBLOCKNODE, false);
  SubSupBaseLineOffset = 0.0f;
}

void TElement::SetDefaultValues2ndPassSubtree(bool ResetValues) {
  const TTableCellInfo* const cell = CellInfoOf(*this);
  // Absolute boxes are reset when they are positioned, and a cell of unchanged width keeps its
  // layout. Returning here spares the whole subtree, not just this element.
  if (!ResetValues || IsAbsolute(*this) || !HasStatus(RECALCULATE) || (cell != nullptr && cell->SameWidth)) return;
  Initialize2ndPass();
  Enclosure = {};
  ChildrenEncl = {};
  const bool origin = Style->FCo_IsCoordSystemOrigin;
  // The walk normally stops at an origin, which keeps its inner layout. It goes on inside table
  // elements and inside a double pass box still waiting for its second pass; the origin's lists
  // are then freed, since they will be filled again.
  if ((firstChild() != nullptr && !origin) || Style->Has(TStyle::IsTableElement) ||
      (HasStatus(DOUBLEPASS) && !HasStatus(PROCESSED))) {
    if (origin) FreeContextLists(CoordOrigInfo.get());
    if (firstChild() != nullptr) firstChild()->SetDefaultValues2ndPass(true);
  }
}

// Prepares the subtree for a new layout. Two decisions are kept apart: reset concerns this
// element, descend its children, and a table or an unchanged cell can switch them off.
void TElement::SetDefaultValuesFormResizeSubtree(bool ResetValues) {
  if (Style->FSp_Ignore) return;
  const float oldWidth = width;
  const float oldHeight = height;
  const bool absolute = IsAbsolute(*this);
  const bool recalculate = HasStatus(RECALCULATE);
  bool reset = ResetValues && recalculate;
  bool descend = absolute ? recalculate : reset;
  if (absolute) {
    Style->Co_RestoreAbsoluteDisplay(*this);
    SetStatus(PROCESSED, false);
  }
  // The children of a table are not reached from this walk, though the table itself is still
  // reset.
  if (Style->FCo_IsTable) descend = false;
  if (TTableCellInfo* const cell = CellInfoOf(*this)) {
    // A true answer has already written the cell's height. SameWidth is also kept for
    // SetDefaultValues2ndPassSubtree, which must skip the same cells.
    cell->SameWidth = KeepsCellLayout(*cell);
    if (cell->SameWidth) reset = descend = false;
  }
  if (reset) {
    if (Style->FCo_IsTable || Style->FCo_IsTableCell) {
      // The enclosure is set only for this calculation and is emptied again below, after
      // InitializeFormResize.
      Enclosure = ParentBlockEncl();
      CalculateChildrenEncl();
      CalculateBox(ParentBlockEncl().width, ParentBlockEncl().height);
    }
    InitializeFormResize();
    // Among absolute boxes only a table gets here with descend off. It keeps its old size, which
    // the reset may have changed.
    if (absolute && !descend) {
      width = oldWidth;
      height = oldHeight;
    }
    Enclosure = {};
    ChildrenEncl = {};
    if (Style->FCo_IsCoordSystemOrigin) FreeContextLists(CoordOrigInfo.get());
  }
  // The content of an absolute box is left alone here; HandlePositionedNodeSubtree resets it when
  // the box's turn comes.
  if (descend && !absolute && firstChild() != nullptr) firstChild()->SetDefaultValuesFormResize(true);
}

// Tells whether a cell can keep its last layout because its columns add up to the width it had. On
// true it also restores the height and the used height, so it is more than a query.
bool TElement::KeepsCellLayout(const TTableCellInfo& aCell) {
  const auto* const table = NodeAs<const TElement>(FRootNode);
  const TTableInfo* const grid = table != nullptr ? dynamic_cast<const TTableInfo*>(table->NodeInfo.get()) : nullptr;
  if (grid == nullptr || !table->Style->FCo_IsTable || !CoordOrigInfo ||
      !(table->HasStatus(DOUBLEPASS) || table->HasStatus(RECALCULATE)) || aCell.colspan < 1 || aCell.ColIndex < 0)
    return false;
  float sum = 0.0f;
  for (qint32 k = aCell.ColIndex; k < aCell.ColIndex + aCell.colspan; ++k) {
    // One changed column under the cell is enough to lay it out again. A cell at ColIndex 1 with
    // colspan 2 checks columns 1 and 2; widths of 80 and 120 give 200 to compare with the old
    // width.
    if (k >= grid->ColCount || k >= grid->ColSameWidthLst.size() || !grid->ColSameWidthLst[k]) return false;
    sum += grid->ColWidthLst[k];
  }
  // Written as a negated "less than" so that a sum that is not a number also counts as changed.
  if (!(std::fabs(sum - CoordOrigInfo->OldUsedWidth) < kLayoutEpsilon)) return false;
  // The columns kept their width: so does the cell, with its height.
  height = CoordOrigInfo->OldUsedHeight;
  const TDocument* const document = OwnerDoc();
  const bool loose = document != nullptr && document->IsDocModeLoose();
  const TUsedStyleRecord& u = Style->Used;
  const TComputedStyleRecord& c = Style->Computed;
  // The stored height includes margins, padding and borders. For a height of 100 with margins of
  // 5, padding of 4 and borders of 1 on both ends, loose mode takes off 10 and leaves 90; the
  // other modes take off 20 and leave 80.
  float edges = u.margin_top.Value + u.margin_bottom.Value;
  if (!loose)
    edges += u.padding_top.Value + u.padding_bottom.Value + c.border_top_width.Value + c.border_bottom_width.Value;
  Style->Used.height = {height - edges, kValueTypePx};
  return true;
}

// Resets the subtree without asking whether a box needed it, and sets RECALCULATE so the next
// layout does not skip it. SameWidth is cleared for the same reason: a cell marked unchanged would
// be passed over by the second pass reset.
void TElement::ResetConfig_EstimatedMinWidthReRunSubtree() {
  if (Style->FSp_Ignore) return;
  InitializeFormResize();
  SetStatus(RECALCULATE, true);
  if (TTableCellInfo* const cell = CellInfoOf(*this)) cell->SameWidth = false;
  Enclosure = {};
  ChildrenEncl = {};
  if (Style->FCo_IsCoordSystemOrigin) {
    if (IsAbsolute(*this)) Style->Co_RestoreAbsoluteDisplay(*this);
    FreeContextLists(CoordOrigInfo.get());
  }
  if (firstChild() != nullptr) firstChild()->ResetConfig_EstimatedMinWidthReRun();
}
