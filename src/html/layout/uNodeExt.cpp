/*
 * Finds the ancestors, context and line neighbours of a layout node and resets its layout state
 * between passes. Context travels downwards: CopyNodeInfo pulls the line-box minimums from the
 * parent, which then pushes its block, root and inherited flags through SetParents, so a parent
 * has to be prepared before its children. The ancestor lookups either climb the tree through
 * NearestAncestor or read the FRootNode left by that hand-down. The Subtree methods reset or
 * convert one node and pass the walk on to its first child. The in-line helpers work on a separate
 * doubly linked chain and compare line ids.
 */
#include "html/layout/uNodeExt.h"

#include "html/document/uDocument.h"
#include "html/dom/uComment.h"
#include "html/dom/uTextNode.h"
#include "html/layout/uCoordOrigInfo.h"
#include "html/layout/uElement.h"
#include "html/layout/uTextInfo.h"

namespace {
// Wheel steps of a node that belongs to no document.
constexpr quint32 kDefaultWheelSteps = 3;

// Callers test the result for nullptr and then answer with a default, so a node without an owner
// document can still be asked.
const TDocument* DocumentOf(const TNode* aNode) { return NodeAs<const TDocument>(aNode->ownerDocument()); }

// The status change that starts a pass again from a single-pass layout.
constexpr quint32 kPassResetFlags = TNodeExt::FIRST_PASS | TNodeExt::SECOND_PASS | TNodeExt::CLEARED |
                                    TNodeExt::CLEAREDOFFSET | TNodeExt::ADDNEWLINE | TNodeExt::ADDINDENT;
}  // namespace

namespace {
// The nearest ancestor of aNode that aMatch accepts, or nullptr; an ancestor that
// aStop accepts ends the search when it did not match.
template <class TMatch, class TStop>
TNode* NearestAncestor(const TNode* aNode, TMatch aMatch, TStop aStop) {
  // The climb starts at the parent, so aNode itself is never tested, even when it is of the wanted
  // kind.
  for (TNode* node = aNode->parentNode(); node != nullptr; node = node->parentNode()) {
    // The match comes before the stop, so an ancestor that satisfies both is returned. In
    // ParentLINode an LI that also counts as a generic block is therefore still found.
    if (aMatch(*node)) return node;
    if (aStop(*node)) return nullptr;
  }
  return nullptr;
}

template <class TMatch>
TNode* NearestAncestor(const TNode* aNode, TMatch aMatch) {
  return NearestAncestor(aNode, aMatch, [](const TNode&) { return false; });
}

bool IsTable(const TNode& aNode) { return aNode.Is_TABLE_TAG(); }
bool IsGenericBlock(const TNode& aNode) { return aNode.IsGenericBlockElement(); }
}  // namespace

TNode* TNodeExt::ParentParagraphNode() const {
  return NearestAncestor(
      this, [](const TNode& node) { return node.Is_P_TAG(); },
      [](const TNode& node) { return node.IsInlineBlockElement(); });
}

TNode* TNodeExt::ParentLegendNode() const {
  return NearestAncestor(this, [](const TNode& node) { return node.Is_LEGEND_TAG(); });
}

TNode* TNodeExt::ParentANode() const {
  return NearestAncestor(this, [](const TNode& node) { return node.Is_A_TAG(); });
}

TNode* TNodeExt::ParentLINode() const {
  return NearestAncestor(
      this, [](const TNode& node) { return node.Is_LI_TAG(); }, IsGenericBlock);
}

TNode* TNodeExt::ParentDefItemNode() const {
  return NearestAncestor(
      this, [](const TNode& node) { return node.Is_DD_TAG() || node.Is_DT_TAG(); }, IsGenericBlock);
}

TNode* TNodeExt::ParentSelectNode() const {
  return NearestAncestor(this, [](const TNode& node) { return node.Is_SELECT_TAG(); });
}

TNode* TNodeExt::ParentSelectOptGrpNode() const {
  return NearestAncestor(this, [](const TNode& node) { return node.Is_SELECT_TAG() || node.Is_OPTGROUP_TAG(); });
}

TNode* TNodeExt::ParentRowNode() const {
  return NearestAncestor(
      this, [](const TNode& node) { return node.Is_TR_TAG(); }, IsTable);
}

TNode* TNodeExt::ParentSectionNode() const {
  return NearestAncestor(
      this, [](const TNode& node) { return node.Is_TBODY_TAG() || node.Is_TFOOT_TAG() || node.Is_THEAD_TAG(); },
      IsTable);
}

TNode* TNodeExt::ParentColGroupNode() const {
  return NearestAncestor(
      this, [](const TNode& node) { return node.Is_COLGROUP_TAG(); }, IsTable);
}

// Goes by the tag and climbs through everything in between. ParentTableNode instead goes by the
// computed display of the layout root, so the two can give different answers for one node.
TNode* TNodeExt::ParentTABLE() const { return NearestAncestor(this, IsTable); }

TNode* TNodeExt::ParentHTMLNode() const {
  return NearestAncestor(this, [](const TNode& node) { return node.Is_HTML_TAG(); });
}

TNode* TNodeExt::ParentFormNode() const {
  return NearestAncestor(this, [](const TNode& node) { return node.Is_FORM_TAG(); });
}

TNodeExt::TNodeExt(TNode* aOwnerDocument, const QString& aQualifiedName)
    : TNode(aOwnerDocument, aQualifiedName) {
  // The mark belongs to this class alone and is set once the TNode part exists; the destructor
  // withdraws it before the TNode part is destroyed.
  MarkKind(kKind, true);
}

TNodeExt::~TNodeExt() { MarkKind(kKind, false); }

// Const because readers reach it through const nodes; FStyle is mutable for that reason. It
// replaces whatever FStyle holds, so get() calls it only while there is no style. The returned
// pointer stays owned by FStyle.
TStyle* TNodeStyle::Make() const {
  FStyle = std::make_unique<TStyle>();
  return FStyle.get();
}


// Text and comments between tags are children too, so firstChild() alone would often give one of
// those instead of an element.
TNode* TNodeExt::FirstElementNode() const {
  TNode* child = firstChild();
  while (child != nullptr && child->nodeType() != ELEMENT_NODE) child = child->nextSibling();
  return child;
}

TNode* TNodeExt::LastElementNode() const {
  TNode* child = lastChild();
  while (child != nullptr && child->nodeType() != ELEMENT_NODE) child = child->previousSibling();
  return child;
}

// Without a layout parent nothing is copied, and the node keeps the unset minimums and null
// context that ResetConfig gave it.
void TNodeExt::CopyNodeInfo() {
  auto* const parent = NodeAs<TNodeExt>(parentNode());
  if (parent == nullptr) return;
  const auto* const parentElement = NodeAs<const TElement>(parent);
  // An inline-block measures its own strut, so its children start from the calculated metrics of
  // its coordinate context instead of the minimums the box received from outside. An inline-block
  // that has no such context yet is treated like any other parent and passes its own minimums on.
  if (parent->Style->FCo_IsInLineBlock && parentElement != nullptr && parentElement->CoordOrigInfo) {
    const TCoordOrigInfo& context = *parentElement->CoordOrigInfo;
    LineBoxMinAscent = context.LineBoxCalcAscent;
    LineBoxMinDescent = context.LineBoxCalcDescent;
    LineBoxMinUpperExtLeading = context.LineBoxCalcUpperExtLeading;
    LineBoxMinLowerExtLeading = context.LineBoxCalcLowerExtLeading;
  } else {
    LineBoxMinAscent = parent->LineBoxMinAscent;
    LineBoxMinDescent = parent->LineBoxMinDescent;
    LineBoxMinUpperExtLeading = parent->LineBoxMinUpperExtLeading;
    LineBoxMinLowerExtLeading = parent->LineBoxMinLowerExtLeading;
  }
  // The call is virtual on the parent, so a kind of box that opens a new context can hand down
  // something other than what it received.
  parent->SetParents(this);
}

void TNodeExt::ResetConfig() {
  TNode::ResetConfig();
  // Everything but the link mark is dropped. With INTERNAL_ANYLINK, ISCLIPPED and SECOND_PASS set,
  // the result is RECALCULATE, SINGLE_PASS and INTERNAL_ANYLINK. ISCLIPPED has to be derived again
  // by SetClippedByParent.
  Status = RECALCULATE | SINGLE_PASS | (Status & INTERNAL_ANYLINK);
  FParentBlockNode = nullptr;
  FRootNode = nullptr;
  FTopNode = nullptr;
  // Only this node's side of the chain is cleared; the neighbours keep their pointers. To take a
  // single node out of a chain that stays in use, call LeaveInLinePosChain.
  FNextInLinePosSibling = nullptr;
  FPrevInLinePosSibling = nullptr;
  // Only the reference is dropped, since the font metrics belong to the document's font list.
  TextInfo = nullptr;
  left = 0.0f;
  top = 0.0f;
  width = 0.0f;
  height = 0.0f;
  ParentLeftWidth = 0.0f;
  ParentRightWidth = 0.0f;
  HalfLeading = 0.0f;
  LineBoxHeight = 0.0f;
  LineBoxAscent = 0.0f;
  LineBoxDescent = 0.0f;
  LineBoxUpperExtLeading = 0.0f;
  LineBoxLowerExtLeading = 0.0f;
  baseline = kUnsetLength;
  BaseLineOffset = kUnsetLength;
  LineBoxMinAscent = kUnsetLength;
  LineBoxMinDescent = kUnsetLength;
  LineBoxMinUpperExtLeading = kUnsetLength;
  LineBoxMinLowerExtLeading = kUnsetLength;
  lineID = kNoLineID;
  FinalCoords = {};
  Enclosure = {};
}

// The context links, the line-box metrics and TextInfo stay, because neither the tree nor the font
// changes between the two passes. Enclosure is cleared by the calling walk, not here.
void TNodeExt::Initialize2ndPass() {
  top = 0.0f;
  baseline = kUnsetLength;
  BaseLineOffset = kUnsetLength;
  lineID = kNoLineID;
  ParentLeftWidth = 0.0f;
  ParentRightWidth = 0.0f;
  // Origins, table parts and replaced boxes keep the size the first pass gave them.
  if (!Style->FCo_IsCoordSystemOrigin && !Style->Has(TStyle::IsTableElement) && !IsReplacedNode()) {
    width = 0.0f;
    height = 0.0f;
  }
  // The mask comes first and SINGLE_PASS is added after it; flags outside the mask survive.
  // FIRST_PASS, CLEARED and ISCLIPPED become ISCLIPPED and SINGLE_PASS. RECALCULATE is left as it
  // was.
  Status = (Status & ~kPassResetFlags) | SINGLE_PASS;
}

// Goes further than Initialize2ndPass: left is cleared as well, and the size goes even for
// origins, table parts and replaced nodes, since a size found for the old view no longer counts.
void TNodeExt::InitializeFormResize() {
  left = 0.0f;
  top = 0.0f;
  width = 0.0f;
  height = 0.0f;
  baseline = kUnsetLength;
  BaseLineOffset = kUnsetLength;
  lineID = kNoLineID;
  ParentLeftWidth = 0.0f;
  ParentRightWidth = 0.0f;
  Status = (Status & ~kPassResetFlags) | SINGLE_PASS;
}

// A plain node passes on the block and root it was given and does not name itself as either. The
// flags are written whether set or not, so a value the child kept from an earlier layout is also
// cleared.
void TNodeExt::SetParents(TNodeExt* DestNode) {
  DestNode->FParentBlockNode = FParentBlockNode;
  DestNode->FRootNode = FRootNode;
  DestNode->SetStatus(HASSUBSUPPARENT, HasStatus(HASSUBSUPPARENT));
  DestNode->SetStatus(HASLISTITEMPARENT, HasStatus(HASLISTITEMPARENT));
  DestNode->Style->Set(TStyle::HASMARQUEEPARENT, Style->Has(TStyle::HASMARQUEEPARENT));
}

// The external leadings lie outside the font height, so they are added: a height of 16 with
// leadings of 1 and 2 gives 19.
float TNodeExt::GetTextLineHeight() const {
  if (TextInfo == nullptr) return 0.0f;
  return TextInfo->Height + TextInfo->UpperExternalLeading + TextInfo->LowerExternalLeading;
}

float TNodeExt::GetTextAvgCharWidth() const { return TextInfo != nullptr ? TextInfo->AvgCharWidth : 0.0f; }

QSizeF TNodeExt::GetScrollBarSize() const {
  const TDocument* const document = DocumentOf(this);
  // A default QSizeF is the invalid size of -1 by -1, not 0 by 0, so check it with isEmpty()
  // before using it as a length.
  return document != nullptr ? document->ScrollBarControlData_refr.Size : QSizeF();
}

quint32 TNodeExt::GetVertWheelLines() const {
  const TDocument* const document = DocumentOf(this);
  return document != nullptr ? document->FVertWheelLines : kDefaultWheelSteps;
}

quint32 TNodeExt::GetHorzWheelChars() const {
  const TDocument* const document = DocumentOf(this);
  return document != nullptr ? document->FHorzWheelChars : kDefaultWheelSteps;
}

bool TNodeExt::InsideScrollBarSizeGripRect(const TPoint&) const { return false; }
bool TNodeExt::InsideScrollBarVertRect(const TPoint&) const { return false; }
bool TNodeExt::InsideScrollBarHorizRect(const TPoint&) const { return false; }
bool TNodeExt::InsideScrollBarVertThumbRect(const TPoint&) const { return false; }
bool TNodeExt::InsideScrollBarHorizThumbRect(const TPoint&) const { return false; }
void TNodeExt::OnLeftMouseButtonDown(TShiftState, const TPoint&) {}
void TNodeExt::OnLeftMouseButtonUp(TShiftState, const TPoint&) {}
void TNodeExt::OnKeyDown(quint16, qint32, TShiftState) {}
void TNodeExt::OnKeyUp(quint16, qint32, TShiftState) {}
void TNodeExt::OnKeyPress(quint16, qint32) {}
bool TNodeExt::OnHeldBtn(const TPoint&) { return false; }
void TNodeExt::PendingLinkAction(qint32, qint32) {}
void TNodeExt::SendEWSubDocMessage(quint32, quintptr, qintptr) {}

// Has no FSp_Ignore guard, unlike the resets below: a subtree hidden by the old rules may be shown
// by the new ones and needs the reset too.
void TNodeExt::ResetConfig_SelectRulesReRunSubtree() {
  // The style is derived anew; without this a text node would keep, for instance, the
  // hidden mark of a cascade that a newly arrived sheet changed.
  Style->Initialize();
  ResetConfig();
  if (firstChild() != nullptr) firstChild()->ResetConfig_SelectRulesReRun();
}

// ResetValues does not affect this node, which is always reset when rendered; it is only passed on
// to the children.
void TNodeExt::SetDefaultValues2ndPassSubtree(bool ResetValues) {
  if (Style->FSp_Ignore) return;
  Initialize2ndPass();
  Enclosure = {};
  if (firstChild() != nullptr) firstChild()->SetDefaultValues2ndPass(ResetValues);
}

// With ResetValues false this node keeps its layout, yet the walk still goes down, so an override
// further below can act on the value.
void TNodeExt::SetDefaultValuesFormResizeSubtree(bool ResetValues) {
  if (Style->FSp_Ignore) return;
  if (ResetValues) {
    InitializeFormResize();
    Enclosure = {};
  }
  if (firstChild() != nullptr) firstChild()->SetDefaultValuesFormResize(ResetValues);
}

void TNodeExt::ResetConfig_EstimatedMinWidthReRunSubtree() {
  if (Style->FSp_Ignore) return;
  InitializeFormResize();
  // InitializeFormResize leaves RECALCULATE alone, so it has to be set here for the new estimate
  // to be calculated.
  Status |= RECALCULATE;
  Enclosure = {};
  if (firstChild() != nullptr) firstChild()->ResetConfig_EstimatedMinWidthReRun();
}

// Reads the parent's own ISCLIPPED, so the parent must have been handled first. The mark then
// spreads one level at a time: below a clipping box the child is marked for the box, and the
// grandchild because the child is marked.
void TNodeExt::SetClippedByParent() {
  const auto* const parent = NodeAs<const TNodeExt>(parentNode());
  bool clipped = false;
  if (parent != nullptr) {
    const TStyle& style = *parent->Style;
    const auto clips = [](quint8 aOverflow) {
      return aOverflow == kOverflowHidden || aOverflow == kOverflowScroll || aOverflow == kOverflowAuto;
    };
    // Overflow is consulted here only for an absolute or fixed parent, and clipping on one axis is
    // enough: overflow-x hidden with overflow-y visible marks the child.
    const bool positioned =
        style.Computed.position == kPositionAbsolute || style.Computed.position == kPositionFixed;
    clipped = style.Has(TStyle::IsClippingNode) || parent->HasStatus(ISCLIPPED) || parent->Is_BUTTON_TAG() ||
              (positioned && (clips(style.Computed.overflow_x) || clips(style.Computed.overflow_y)));
  }
  // Written in both cases, so a mark from an earlier style is removed once the parent stops
  // clipping.
  SetStatus(ISCLIPPED, clipped);
}

void TNodeExt::ConvertToRTFSubtree(TRTFConversionInfo& aRTFConversionInfo, TFontDim& aFontDim) {
  if (!Style->FSp_Ignore && firstChild() != nullptr) firstChild()->ConvertToRTF(aRTFConversionInfo, aFontDim);
}

void TNodeExt::GetRTFFontColorInfoSubtree(TRTFConversionInfo& aRTFConversionInfo) {
  if (!Style->FSp_Ignore && firstChild() != nullptr) firstChild()->GetRTFFontColorInfo(aRTFConversionInfo);
}

// Looks only at the root, without climbing. For content whose root is a cell it answers nullptr,
// although a table lies further up; ParentCellNode answers for that content.
TNodeExt* TNodeExt::ParentTableNode() const {
  return FRootNode != nullptr && FRootNode->Style->FCo_IsTable ? FRootNode : nullptr;
}

TNodeExt* TNodeExt::ParentCellNode() const {
  return FRootNode != nullptr && (FRootNode->Style->FCo_IsTableCell || FRootNode->Style->Has(TStyle::IsTableCaption))
             ? FRootNode
             : nullptr;
}

TNode* TNodeExt::ParentControlNode() const {
  return NearestAncestor(this, [](const TNode& node) {
    const auto* const layoutNode = NodeAs<const TNodeExt>(&node);
    return layoutNode != nullptr && layoutNode->GetIsControlNode();
  });
}

TNodeExt* TNodeExt::ParentScrollingNode() const {
  // The cast holds because the match accepts only nodes that NodeAs has already recognised as
  // layout nodes. Keep that test in the match if the condition changes.
  return static_cast<TNodeExt*>(NearestAncestor(this, [](const TNode& node) {
    const auto* const layoutNode = NodeAs<const TNodeExt>(&node);
    return layoutNode != nullptr && layoutNode->GetCanScroll();
  }));
}

TNode* TNodeExt::ParentOptionNode() const {
  return NearestAncestor(
      this, [](const TNode& node) { return node.Is_OPTION_TAG(); },
      [](const TNode& node) { return node.Is_SELECT_TAG(); });
}

TNode* TNodeExt::ParentFieldSetNode() const {
  return NearestAncestor(
      this, [](const TNode& node) { return node.Is_FIELDSET_TAG(); },
      [](const TNode& node) {
        const auto* const layoutNode = NodeAs<const TNodeExt>(&node);
        return layoutNode != nullptr && layoutNode->Style->FCo_IsCoordSystemOrigin;
      });
}

TNode* TNodeExt::ParentListMainNode() const {
  return NearestAncestor(this, [](const TNode& node) {
    return node.Is_DIR_TAG() || node.Is_MENU_TAG() || node.Is_OL_TAG() || node.Is_UL_TAG();
  });
}

namespace {
const TNodeExt* AsLayoutNode(const TNode& aNode) { return NodeAs<const TNodeExt>(&aNode); }

bool IsSubOrSuper(const TNodeExt& aNode) {
  const quint8 align = aNode.Style->Computed.vertical_align.ValueType;
  return align == kVerticalAlignSub || align == kVerticalAlignSuper;
}

bool IsPositionedAway(const TNodeExt& aNode) {
  const quint8 position = aNode.Style->Computed.position;
  return position == kPositionAbsolute || position == kPositionFixed;
}
}  // namespace

TNodeExt* TNodeExt::ParentListItemNode() const {
  return static_cast<TNodeExt*>(NearestAncestor(
      this,
      [](const TNode& node) {
        const TNodeExt* const layoutNode = AsLayoutNode(node);
        return layoutNode != nullptr && layoutNode->Style->Has(TStyle::IsListItem);
      },
      [](const TNode& node) {
        const TNodeExt* const layoutNode = AsLayoutNode(node);
        return layoutNode != nullptr && layoutNode->Style->FCo_IsCoordSystemOrigin;
      }));
}

// Boxes of none of the four kinds, such as plain inline ones, are passed over, and so is a block
// with TopCollapses; the climb then goes on to the box around it.
TNodeExt* TNodeExt::ParentNonCollapsingTop() const {
  return static_cast<TNodeExt*>(NearestAncestor(this, [](const TNode& node) {
    const TNodeExt* const layoutNode = AsLayoutNode(node);
    if (layoutNode == nullptr) return false;
    const TStyle& style = *layoutNode->Style;
    return !style.Has(TStyle::TopCollapses) && (style.FCo_IsBlockNode || style.Has(TStyle::IsTableElement) ||
                                                style.FCo_IsInLineBlock || IsPositionedAway(*layoutNode));
  }));
}

// Does not use NearestAncestor because the order is reversed here: the stop is tested before the
// match. A super aligned box that is itself a coordinate-system origin thus ends the search and is
// not returned, as its alignment moves the box as a whole.
TNodeExt* TNodeExt::ParentSUBSUPNode() const {
  for (TNode* node = parentNode(); node != nullptr; node = node->parentNode()) {
    auto* const layoutNode = NodeAs<TNodeExt>(node);
    if (layoutNode == nullptr) continue;
    if (layoutNode->Style->FCo_IsBlockNode || layoutNode->Style->FCo_IsCoordSystemOrigin) return nullptr;
    if (IsSubOrSuper(*layoutNode)) return layoutNode;
  }
  return nullptr;
}

TNodeExt* TNodeExt::PositionedRootNode() const {
  if (Style->Computed.position == kPositionFixed) {
    const TDocument* const document = DocumentOf(this);
    // The document's own HTML node is preferred; the climb serves a node without a document or a
    // document that has no HTML node yet.
    if (document != nullptr && document->HTMLNode() != nullptr) return document->HTMLNode();
    return static_cast<TNodeExt*>(ParentHTMLNode());
  }
  return static_cast<TNodeExt*>(NearestAncestor(this, [](const TNode& node) {
    // The HTML element ends the search whatever its position value. It is accepted before the
    // layout test, so the cast relies on an HTML element being a TNodeExt.
    if (node.Is_HTML_TAG()) return true;
    const TNodeExt* const layoutNode = AsLayoutNode(node);
    if (layoutNode == nullptr) return false;
    const quint8 position = layoutNode->Style->Computed.position;
    return position == kPositionRelative || position == kPositionAbsolute || position == kPositionFixed;
  }));
}

// Unnumbered nodes carry -1, so asking for -1 finds an ancestor that has not been numbered yet.
bool TNodeExt::HasParentID(qint32 aParentID) const {
  return NearestAncestor(this, [aParentID](const TNode& node) {
           const TNodeExt* const layoutNode = AsLayoutNode(node);
           return layoutNode != nullptr && layoutNode->InternalID == aParentID;
         }) != nullptr;
}

// Relies on numbers in document order and on the previous node coming before this one: an ancestor
// with a number no higher than the previous node's began before it and still encloses this node,
// so it encloses both. If block 5 holds block 6 with text 7 and block 8 with text 9, then from 9
// with PrevInternalID 7 the climb passes 8 and returns 5.
TNodeExt* TNodeExt::GetCommonParent(qint32 PrevInternalID) const {
  for (TNode* node = parentNode(); node != nullptr; node = node->parentNode()) {
    auto* const layoutNode = NodeAs<TNodeExt>(node);
    if (layoutNode == nullptr) return nullptr;
    const bool collapses =
        layoutNode->Style->Has(TStyle::TopCollapses) && !layoutNode->Style->FCo_IsCoordSystemOrigin;
    // Tested before the number, so the shared ancestor itself must collapse as well. If block 8 in
    // the example did not collapse, the answer would be nullptr.
    if (!collapses) return nullptr;
    if (layoutNode->InternalID <= PrevInternalID) return layoutNode;
  }
  return nullptr;
}

bool TNodeExt::ParentPassIs(quint32 aPass) const {
  // The flag is tested first because a root outside any double-pass box may have pass flags that
  // say nothing about this node.
  if (!HasStatus(HASDOUBLEPASSPARENT) || FRootNode == nullptr) return false;
  const TNodeExt* root = FRootNode;
  // A cell's pass is its table's.
  if ((root->Style->FCo_IsTableCell || root->Style->Has(TStyle::IsTableCaption)) && root->FRootNode != nullptr)
    root = root->FRootNode;
  return root->HasStatus(aPass);
}

// Nodes that are not rendered can still be linked in the chain, so walks should use this method
// and not the raw pointer.
TNodeExt* TNodeExt::NextInLineSibling() const {
  TNodeExt* node = FNextInLinePosSibling;
  while (node != nullptr && node->Style->FSp_Ignore) node = node->FNextInLinePosSibling;
  return node;
}

TNodeExt* TNodeExt::PrevInLineSibling() const {
  TNodeExt* node = FPrevInLinePosSibling;
  while (node != nullptr && node->Style->FSp_Ignore) node = node->FPrevInLinePosSibling;
  return node;
}

void TNodeExt::LeaveInLinePosChain() {
  // The neighbours are joined while this node's links are still intact; clearing them first would
  // lose both ends. In a chain A, B, C, removing B leaves A and C pointing at each other. At
  // either end the missing neighbour is skipped, and a second call does nothing.
  if (FPrevInLinePosSibling != nullptr) FPrevInLinePosSibling->FNextInLinePosSibling = FNextInLinePosSibling;
  if (FNextInLinePosSibling != nullptr) FNextInLinePosSibling->FPrevInLinePosSibling = FPrevInLinePosSibling;
  FPrevInLinePosSibling = nullptr;
  FNextInLinePosSibling = nullptr;
}

TNodeExt* TNodeExt::PrevInLineSpaceSibling() const {
  TNodeExt* node = PrevInLineSibling();
  while (node != nullptr && node->Is_WBR_TAG() && node->lineID == lineID) node = node->PrevInLineSibling();
  return node != nullptr && !node->Is_WBR_TAG() && node->lineID == lineID ? node : nullptr;
}

// The limit is applied to the following nodes, not to this one. With nodes 4, 5 and 6 on one line,
// starting at 4 with a limit of 5 gives 5, and a limit of 3 still gives 4.
TNodeExt* TNodeExt::GetLastInlineSiblingLineID(qint32 LastInternalID) {
  TNodeExt* last = this;
  for (TNodeExt* next = NextInLineSibling(); next != nullptr && next->lineID == lineID &&
                                             next->InternalID <= LastInternalID;
       next = next->NextInLineSibling())
    last = next;
  return last;
}

QString TNodeExt::GetTextFromChildren() const {
  QString result;
  for (const TNode* child = firstChild(); child != nullptr; child = child->nextSibling()) {
    if (!child->IsHandledNode()) continue;
    // Text is tested before the general layout case because a text node is a layout node too; in
    // the other branch its children would be searched and its own text lost.
    if (const auto* const text = NodeAs<const TTextNode>(child)) {
      result += text->nodeValue();
    } else if (const TNodeExt* const layoutChild = AsLayoutNode(*child)) {
      // The pieces are joined without a separator, so two paragraphs holding "a" and "b" give
      // "ab".
      result += layoutChild->GetTextFromChildren();
    }
  }
  return result;
}

QString TNodeExt::GetTextAndCommentsFromChildren() const {
  QString result;
  for (const TNode* child = firstChild(); child != nullptr; child = child->nextSibling()) {
    // Text and comments are taken here without asking IsHandledNode; only the descent into other
    // layout children depends on it. GetTextFromChildren asks it of every child, so the two can
    // differ in their text as well as in the comments.
    if (NodeAs<const TTextNode>(child) != nullptr || NodeAs<const TComment>(child) != nullptr) {
      result += child->nodeValue();
    } else if (const TNodeExt* const layoutChild = AsLayoutNode(*child); layoutChild != nullptr &&
                                                                        child->IsHandledNode()) {
      result += layoutChild->GetTextAndCommentsFromChildren();
    }
  }
  return result;
}
