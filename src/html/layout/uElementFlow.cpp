// The normal-flow layout of blocks: each box gets its line, baseline, enclosure,
// position and size in document order, and the coordinate contexts record the
// lines, baselines, absolutely positioned and collapse-through boxes.
#include "html/css/uCSSValueTypes.h"
#include "html/document/uDocument.h"
#include "html/layout/uBoxEdges.h"
#include "html/layout/uCoordOrigInfo.h"
#include "html/layout/uElement.h"
#include "html/layout/uTableInfo.h"

namespace {

TCoordOrigInfo* RootContext(const TNodeExt& aNode) {
  auto* const root = NodeAs<TElement>(aNode.FRootNode);
  return root != nullptr ? root->CoordOrigInfo.get() : nullptr;
}

// Does nothing when the root has no context, as does the baseline variant below.
void AddLineIDNode(TNodeExt& aNode) {
  if (TCoordOrigInfo* const context = RootContext(aNode)) context->AddLineIDNode(&aNode);
}
void AddBaseLineNode(TNodeExt& aNode) {
  if (TCoordOrigInfo* const context = RootContext(aNode)) context->AddBaseLineNode(&aNode);
}

// The pen to aLeft on the next line of the box's root.
void NewLineAt(const TNodeExt& aNode, TPrevNodeSet& aCursor, float aLeft) {
  // Line numbers come from the root's context, so boxes sharing a root draw on one counter.
  aCursor.x = aLeft;
  const TCoordOrigInfo* const context = RootContext(aNode);
  aCursor.IncLineID(context != nullptr ? context->GetNextLineID() : 0);
}

// Makes the finished block the predecessor of what follows and forgets the floats and the clearing
// of the line before it.
void AfterBlock(TPrevNodeSet& aCursor, TNodeExt* aBlock) {
  aCursor.PrevSameLineIDMaxBottom = aBlock;
  aCursor.PrevInLine = aBlock;
  aCursor.PrevBlock = aBlock;
  aCursor.PrevFloat = nullptr;
  aCursor.SameLineFloat = nullptr;
  aCursor.ClearedByBR = false;
}

// Entering a block whose top edge does not collapse with its content cuts the
// children off from everything above; answers the cleared node to restore.
TNodeExt* EnterBlock(TPrevNodeSet& aCursor, TNodeExt& aBlock) {
  // Where the top edge collapses, the previous boxes stay in the cursor, since the first child's
  // margin may still meet them. The caller has to put the answer back into ParentClearedNode after
  // the children.
  TNodeExt* const saved = aCursor.ParentClearedNode;
  if (aBlock.Style->Has(TStyle::TopCollapses)) {
    if (aBlock.HasStatus(TNodeExt::CLEARED)) {
      aCursor.SameLineFloat = aCursor.ClearedNode;
      aCursor.ParentClearedNode = &aBlock;
    }
  } else {
    aCursor.PrevBlock = nullptr;
    aCursor.PrevSameLineID = nullptr;
    aCursor.PrevSameLineIDMaxBottom = nullptr;
    aCursor.FirstSameLineID = nullptr;
    aCursor.ParentClearedNode = nullptr;
  }
  return saved;
}

// The line and the baseline the box starts from.
void Prologue(TNodeExt& aNode, const TPrevNodeSet& aCursor) {
  // Looks for the baseline in a fixed order: the parent on the same line, the first box of the
  // line, then the context. A parent that is an origin is passed over, because its baseline is in
  // other coordinates than its content's.
  aNode.lineID = aCursor.LineID;
  const auto* const parent = NodeAs<const TNodeExt>(aNode.parentNode());
  if (parent != nullptr && parent->lineID == aNode.lineID && !parent->Style->FCo_IsCoordSystemOrigin) {
    aNode.baseline = parent->baseline;
  } else if (aCursor.FirstSameLineID != nullptr && aCursor.FirstSameLineID->lineID == aNode.lineID) {
    aCursor.FirstSameLineID->GetRealBaseline(aNode);
  } else if (const TCoordOrigInfo* const context = RootContext(aNode)) {
    context->GetBaseLine(aNode);
  }
}

// A box laid out only after its own context is done leaves its lists empty for the
// next layout.
void DropOwnLists(TElement& aElement) {
  if (!aElement.CoordOrigInfo) return;
  aElement.CoordOrigInfo->LineIDList.reset();
  aElement.CoordOrigInfo->AbsFltColNodesList.reset();
}

TNodeExt* FirstLayoutChild(const TNodeExt& aNode) { return NodeAs<TNodeExt>(aNode.firstChild()); }

bool LaysOutChildren(const TElement& aElement) {
  return aElement.firstChild() != nullptr && aElement.HandledChildren();
}

bool IsPercent(const TDoubleTypeStyle& aValue) { return aValue.ValueType == kValueTypePercent; }

// A box whose size cannot change with its surroundings keeps it in a recalculation.
bool KeepsItsSize(const TElement& aElement) {
  // Auto, shrink-to-fit and percentage sizes follow the surroundings. A width of 200px with an
  // auto height keeps its size; a width of 50% does so only under a parent of fixed width.
  const TStyle& style = *aElement.Style;
  const TComputedStyleRecord& c = style.Computed;
  return !IsAutoOrShrinkWidth(style) && !IsPercent(c.height) && !IsPercent(c.min_height) &&
         !IsPercent(c.max_height) && (!IsPercent(c.width) || aElement.HasStatus(TNodeExt::HASFIXEDWIDTHPARENT));
}

bool IsRecalculation(const TElement& aElement) {
  const TDocument* const document = aElement.OwnerDoc();
  return document != nullptr && document->SetRecalculateFlag;
}

}  // namespace

// Lays out this node and all siblings after it, so callers start it on a first child. Siblings
// share one cursor, which carries the line and the previous boxes from one to the next.
void TNodeExt::HandleNode(TPrevNodeSet& PrevNodeSet) {
  // Siblings in a loop: a long run of blocks must not deepen the stack.
  for (TNode* node = this; node != nullptr; node = node->nextSibling()) {
    if (auto* const layoutNode = NodeAs<TNodeExt>(node)) layoutNode->HandleNodeStep(PrevNodeSet);
  }
}

// Moves this node, its later siblings and their descendants, so it too is meant for a first child.
void TNodeExt::UpdateTopLeft(float X, float Y) {
  if (Y != 0.0f) {
    // A vertical move makes a collapsed top remembered by the context out of date.
    if (TCoordOrigInfo* const context = RootContext(*this)) context->ForgetCollapsedLineBoxTop();
  }
  for (TNode* node = this; node != nullptr; node = node->nextSibling()) {
    auto* const layoutNode = NodeAs<TNodeExt>(node);
    if (layoutNode == nullptr || !layoutNode->IsHandledNode() || layoutNode->Style->FSp_Ignore) continue;
    layoutNode->left += X;
    layoutNode->top += Y;
    layoutNode->baseline += Y;
    // The children of an origin are placed relative to it and move along with it; shifting them
    // too would count the move twice.
    if (layoutNode->Style->FCo_IsCoordSystemOrigin || !layoutNode->HandledChildren()) continue;
    if (TNodeExt* const child = FirstLayoutChild(*layoutNode)) child->UpdateTopLeft(X, Y);
  }
}

// Picks one handler per box, and the order of the tests decides: table parts go before floats and
// absolute boxes, and those before origins, so a float that is also an origin is handled as a
// float.
void TElement::HandleNodeStep(TPrevNodeSet& PrevNodeSet) {
  const TStyle& style = *Style;
  if (style.FSp_Ignore) return;
  // Starts each layout from the parent's full enclosure, dropping any narrowing by floats from an
  // earlier one.
  Enclosure = ParentBlockEncl();
  CalculateChildrenEncl();
  if (style.Has(TStyle::VOIDINLINE)) {
    HandleVoidInlineNode(PrevNodeSet);
    return;
  }
  if (style.FCo_IsInLineBlock) {
    HandleInlineBlockNode(PrevNodeSet);
    return;
  }
  if (style.FCo_IsInLineModifier) {
    HandleInlineModifierNode(PrevNodeSet);
    return;
  }
  if (style.Has(TStyle::IsTableElement)) {
    HandleTablePartNode(PrevNodeSet);
    return;
  }
  if (!style.FCo_IsBlockNode) return;
  if (IsFloating(style)) {
    HandleFloatingNode(PrevNodeSet);
    return;
  }
  if (IsAbsolutelyPositioned(style)) {
    HandleAbsoluteNode(PrevNodeSet);
  } else if (style.FCo_IsCoordSystemOrigin) {
    HandleCoordSystemOriginNode(PrevNodeSet);
  } else if (style.Has(TStyle::COLLAPSETHROUGH)) {
    HandleCollapseThroughNode(PrevNodeSet);
  } else {
    HandleBlockNode(PrevNodeSet);
  }
}

void TElement::HandleTablePartNode(TPrevNodeSet& PrevNodeSet) {
  Prologue(*this, PrevNodeSet);
  const float pen = PrevNodeSet.x;
  StartBlockLine(PrevNodeSet);
  const TStyle& style = *Style;
  const auto* const cell = style.FCo_IsTableCell ? dynamic_cast<const TTableCellInfo*>(NodeInfo.get()) : nullptr;
  // A cell whose width did not change is neither laid out nor sized again.
  const bool keepsLayout = cell != nullptr && cell->SameWidth;
  const bool caption = style.Has(TStyle::IsTableCaption);
  if (IsAbsolutelyPositioned(style)) {
    PrevNodeSet.x = pen;
  } else if (LaysOutChildren(*this)) {
    // A part that is no origin passes the caller's cursor on to its children; an origin gives them
    // a new one.
    if (!style.FCo_IsCoordSystemOrigin) {
      LayOutBlockChildren(PrevNodeSet);
    } else if (!keepsLayout) {
      CalculateChildrenEncl();
      TPrevNodeSet cursor;
      if (TNodeExt* const child = FirstLayoutChild(*this)) child->HandleNode(cursor);
    }
  }
  if ((style.FCo_IsTableCell && !keepsLayout) || caption) SetSize_FromBlockMetrics();
  AddBaseLineNode(*this);
  // A cell or caption in the flow ends its line like a block. Other parts leave the cursor as
  // their children left it.
  if ((style.FCo_IsTableCell || caption) && !IsAbsolutelyPositioned(style) && !IsFloating(style)) {
    Enclosure = ParentBlockEncl();
    NewLineAt(*this, PrevNodeSet, ChildrenEncl.left);
    AfterBlock(PrevNodeSet, this);
  }
  if (style.FCo_IsCoordSystemOrigin && !ParentIsFirstPass()) DropOwnLists(*this);
}

void TElement::StartBlockLine(TPrevNodeSet& PrevNodeSet) {
  NewLineAt(*this, PrevNodeSet, Enclosure.left);
  lineID = PrevNodeSet.LineID;
  AddLineIDNode(*this);
}

// The cursor is adjusted even for a block without children, because whether the top edge collapses
// also matters to the box after it.
void TElement::LayOutBlockChildren(TPrevNodeSet& PrevNodeSet) {
  TNodeExt* const saved = EnterBlock(PrevNodeSet, *this);
  if (LaysOutChildren(*this)) {
    // Worked out again, since placing the block may have changed its enclosure after
    // HandleNodeStep did this.
    CalculateChildrenEncl();
    NewLineAt(*this, PrevNodeSet, ChildrenEncl.left);
    if (TNodeExt* const child = FirstLayoutChild(*this)) child->HandleNode(PrevNodeSet);
  }
  PrevNodeSet.ParentClearedNode = saved;
}

// The enclosure goes back to the parent's before the new line starts, so the next box begins at
// the parent's left and not beside a float.
void TElement::EndBlockLine(TPrevNodeSet& PrevNodeSet) {
  AddBaseLineNode(*this);
  Enclosure = ParentBlockEncl();
  NewLineAt(*this, PrevNodeSet, Enclosure.left);
  AfterBlock(PrevNodeSet, this);
}

// Answers whether the box was on the first line, read before the flag is set again for its own
// content. MarkFirstBlock and the collapse-through case need that old value.
bool TElement::OpenBlock(TPrevNodeSet& PrevNodeSet) {
  // Must precede StartBlockLine, which gives the box a new line; the baseline is looked up by the
  // line the cursor is still on.
  Prologue(*this, PrevNodeSet);
  const bool first = PrevNodeSet.FirstLine;
  PrevNodeSet.FirstLine = true;
  StartBlockLine(PrevNodeSet);
  PrevNodeSet.PrevInLine = nullptr;
  PrevNodeSet.PrevBlock = PrevNodeSet.PrevSameLineIDMaxBottom;
  float leftBottom = kUnsetLength;
  float rightBottom = kUnsetLength;
  SetBlockPosition(PrevNodeSet, leftBottom, rightBottom);
  return first;
}

// The size is set after the children and before the next line starts. With aSize false the box
// keeps the size it has.
void TElement::CloseBlock(TPrevNodeSet& PrevNodeSet, bool aSize) {
  if (aSize) {
    if (ParentIsFirstPass()) {
      SetSize_BlockFirstPass();
    } else {
      SetSize_Block();
    }
  }
  EndBlockLine(PrevNodeSet);
  if (!ParentIsFirstPass()) (void)UpdateBackgroundImagePosition();
  if (HasStatus(FIRST_PASS)) PrevNodeSet.ForcedClearAll = true;
}

void TElement::HandleBlockNode(TPrevNodeSet& PrevNodeSet) {
  // Comes after positioning, because the shift it may cause uses the new top, and before the
  // children are laid out.
  MarkFirstBlock(OpenBlock(PrevNodeSet));
  LayOutBlockChildren(PrevNodeSet);
  // A replaced box without children keeps the size of its content.
  CloseBlock(PrevNodeSet, !IsReplacedNode() || HandledChildren());
}

// Acts once per parent: FIRSTNODEFOUND is set by the first block found, and later ones return at
// once.
void TElement::MarkFirstBlock(bool aFirstLine) {
  TNodeExt* const block = FParentBlockNode;
  if (!aFirstLine || block == nullptr || block->HasStatus(FIRSTNODEFOUND)) return;
  block->SetStatus(FIRSTNODEFOUND, true);
  // A cleared box without a clear offset does not count as the first block, so nothing above is
  // shifted for it.
  if (block->Style->Has(TStyle::TopCollapses) && (!HasStatus(CLEARED) || HasStatus(CLEAREDOFFSET))) {
    SetStatus(ISFIRSTBLOCKNODE, true);
    ShiftFloatAndAbsoluteLineBoxes();
  }
}

void TElement::HandleCollapseThroughNode(TPrevNodeSet& PrevNodeSet) {
  const bool first = OpenBlock(PrevNodeSet);
  if (TCoordOrigInfo* const context = RootContext(*this)) context->AddCollapseNode(this);
  TNodeExt* const block = FParentBlockNode;
  if (first && block != nullptr && !block->HasStatus(FIRSTNODEFOUND) && block->Style->Has(TStyle::TopCollapses)) {
    // Normally the parent is not marked here, so the next real block can still become its first
    // one. Only a cleared box without an offset ends that search.
    if (HasStatus(CLEARED) && !HasStatus(CLEAREDOFFSET)) {
      block->SetStatus(FIRSTNODEFOUND, true);
    } else {
      ShiftFloatAndAbsoluteLineBoxes();
    }
  }
  LayOutBlockChildren(PrevNodeSet);
  CloseBlock(PrevNodeSet, true);
}

void TElement::HandleCoordSystemOriginNode(TPrevNodeSet& PrevNodeSet) {
  Prologue(*this, PrevNodeSet);
  const bool recalc = HasStatus(RECALCULATE);
  // True outside a recalculation of the whole document; the RECALCULATE status may be dropped only
  // during one.
  const bool fresh = !IsRecalculation(*this);
  const bool doublePass = HasStatus(DOUBLEPASS);
  const bool first = PrevNodeSet.FirstLine;
  PrevNodeSet.FirstLine = true;
  StartBlockLine(PrevNodeSet);
  PrevNodeSet.PrevBlock = PrevNodeSet.PrevSameLineIDMaxBottom;
  float leftBottom = kUnsetLength;
  float rightBottom = kUnsetLength;
  if (recalc) {
    SetBlockPosition(PrevNodeSet, leftBottom, rightBottom);
  } else {
    SetBlockPosition_NoRecalc(PrevNodeSet, leftBottom, rightBottom);
  }
  MarkFirstBlock(first);
  if (Style->FCo_IsTable) {
    LayoutTablePath(leftBottom, rightBottom);
  } else {
    // The content is laid out once, and for a box with two passes not again in the parent's second
    // pass.
    if (recalc && LaysOutChildren(*this) && !HasStatus(PROCESSED) && (!doublePass || !ParentIsSecondPass())) {
      CalculateChildrenEncl();
      firstChild()->CalculateNodeBox(true);
      // The box's children start a coordinate system of their own.
      TPrevNodeSet cursor;
      if (TNodeExt* const child = FirstLayoutChild(*this)) child->HandleNode(cursor);
    }
    if (doublePass) ShrinkToFitPostProcessing(ParentBlockEncl().width);
    // An origin measures its content the way a float does: its children were laid
    // out in their own coordinates, so only they can give an auto height.
    if (recalc && (!doublePass || !HasStatus(FIRST_PASS)) && (!IsReplacedNode() || HandledChildren()))
      SetSize_Float();
    if (!doublePass) {
      SetStatus(PROCESSED, true);
      // The size of such a box will come out the same next time, so later recalculations take the
      // SetBlockPosition_NoRecalc path and skip its content.
      if (recalc && !fresh && HasStatus(HASCHILDREN) && KeepsItsSize(*this)) SetStatus(RECALCULATE, false);
    }
  }
  EndBlockLine(PrevNodeSet);
  if (HasStatus(FIRST_PASS)) PrevNodeSet.ForcedClearAll = true;
  if (!ParentIsFirstPass()) {
    (void)UpdateBackgroundImagePosition();
    DropOwnLists(*this);
  }
}

// Finds only where the box would have stood in the flow and records it with the context. The
// cursor is put back afterwards, so the box takes no room among its siblings.
void TElement::HandleAbsoluteNode(TPrevNodeSet& PrevNodeSet) {
  Prologue(*this, PrevNodeSet);
  const float pen = PrevNodeSet.x;
  TPrevNodeSet saved;
  saved.CopyFrom(PrevNodeSet);
  PrevNodeSet.FirstLine = true;
  StartBlockLine(PrevNodeSet);
  PrevNodeSet.PrevBlock = PrevNodeSet.PrevSameLineIDMaxBottom;
  float leftBottom = kUnsetLength;
  float rightBottom = kUnsetLength;
  // The static position; the children are laid out with the positioned boxes.
  if (HasStatus(RECALCULATE)) {
    SetBlockPosition(PrevNodeSet, leftBottom, rightBottom);
  } else {
    SetBlockPosition_NoRecalc(PrevNodeSet, leftBottom, rightBottom);
  }
  PrevNodeSet.x = pen;
  AddBaseLineNode(*this);
  if (TCoordOrigInfo* const context = RootContext(*this)) context->AddAbsoluteNode(this);
  PrevNodeSet.CopyFrom(saved);
  PrevNodeSet.ForcedClearAll = false;
  if (!ParentIsFirstPass()) DropOwnLists(*this);
}

// When a first block settles the top its collapsing parents share, boxes recorded earlier under
// those parents may stand too high; this moves them down to it.
void TElement::ShiftFloatAndAbsoluteLineBoxes() {
  TCoordOrigInfo* const context = RootContext(*this);
  if (context == nullptr) return;
  // The top edge inside the margin, which is where the collapsed parents now begin.
  const float newTop = top + Style->Used.margin_top.Value;
  const TNodeExt* const root = FRootNode;
  // The outermost block of the collapsing chain that holds boxes of the kind.
  const auto chainHolder = [this](quint32 aHolds, bool aThroughCollapsing) -> qint32 {
    // Climbs from the parent block and keeps the last holder seen; -1 means none. If the parent
    // holds floats and is itself a first block, and its parent holds floats but is not, the climb
    // ends there and answers the grandparent.
    qint32 id = -1;
    const TNodeExt* block = FParentBlockNode;
    while (block != nullptr && block->Style->Has(TStyle::TopCollapses)) {
      // An empty block leads up to its parent only while nothing came before it
      // there: boxes its parent placed earlier keep their places.
      const TNodeExt* const above = block->FParentBlockNode;
      const bool atTop = above == nullptr || !above->HasStatus(FIRSTNODEFOUND);
      const bool passes = block->HasStatus(ISFIRSTBLOCKNODE) ||
                          (aThroughCollapsing && block->Style->Has(TStyle::COLLAPSETHROUGH) && atTop);
      if (!passes && !block->HasStatus(aHolds)) return id;
      if (block->HasStatus(aHolds)) id = block->InternalID;
      if (!passes) return id;
      block = block->FParentBlockNode;
    }
    // For collapse-through boxes the block that stops the chain, whose own top does not collapse,
    // may be the holder too.
    if (aThroughCollapsing && block != nullptr && block->HasStatus(aHolds)) id = block->InternalID;
    return id;
  };
  float boxTop = 0.0f;
  // No null test is needed, since a context was found through this same root.
  if (root->HasStatus(HASFLOATINGCHILDREN)) {
    const qint32 id = chainHolder(HASFLOATINGCHILDREN, false);
    // Floats only move down, by the difference: a new top of 40 and a first float at 25 shift them
    // by 15. Absolute boxes below follow the same rule.
    if (id >= 0 && context->GetFirstFloatLineBox(id, boxTop) && LayoutExceeds(newTop - boxTop, 0.0f))
      context->IncFloatTop(newTop - boxTop, id);
  }
  if (root->HasStatus(HASABSOLUTECHILDREN)) {
    const qint32 id = chainHolder(HASABSOLUTECHILDREN, false);
    if (id >= 0 && context->GetFirstAbsoluteLineBox(id, boxTop) && LayoutExceeds(newTop - boxTop, 0.0f))
      context->IncAbsoluteTop(newTop - boxTop, id);
  }
  if (root->HasStatus(HASCOLLAPSEDCHILDREN)) {
    const qint32 id = chainHolder(HASCOLLAPSEDCHILDREN, true);
    // Collapse-through boxes get the new top itself instead of a difference.
    if (id >= 0) context->SetNewCollapsedLineBoxTop(newTop, id);
  }
}
