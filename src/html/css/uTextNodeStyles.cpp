// The style stages of text nodes and entity references: they select no rules of
// their own (their specified values are empty, so everything is inherited), join the
// chain of in-line positioned boxes and compute their values from their parent's.
#include "html/css/uStyle.h"
#include "html/dom/uEntityReference.h"
#include "html/dom/uTextNode.h"
#include "html/layout/uElement.h"

namespace {

void CalculateInheritedStyles(TNodeExt& aNode) {
  const auto* const parent = dynamic_cast<const TNodeExt*>(aNode.parentNode());
  aNode.SetStatus(TNodeExt::HASDOUBLEPASSPARENT,
                  parent != nullptr && parent->HasStatus(TNodeExt::HASDOUBLEPASSPARENT));
  TStyle& style = *aNode.Style;
  style.Co_CalculateStyle(aNode);
  style.Us_CopyStyle(aNode);
  if (const auto* const block = dynamic_cast<const TElement*>(aNode.FParentBlockNode))
    style.Us_CalculateBox(block->ChildrenEncl.width, block->ChildrenEncl.height);
  // The font metrics (GetTextNodeMetrics) come with the font list of the layout.
  aNode.SetClippedByParent();
}

}  // namespace

void TTextNode::SelectRulesSubtree(TNodeExt*& TempPrevInlinePosNode) {
  Style->Sp_SetAllProperties(*this);
  if (Style->FSp_Ignore) return;
  if (TempPrevInlinePosNode != nullptr) TempPrevInlinePosNode->FNextInLinePosSibling = this;
  FPrevInLinePosSibling = TempPrevInlinePosNode;
  TempPrevInlinePosNode = this;
}

void TTextNode::CalculateAllStylesSubtree() {
  if (Style->FSp_Ignore) return;
  CopyNodeInfo();
  CalculateStyles();
}

void TTextNode::CalculateStyles() { CalculateInheritedStyles(*this); }

void TEntityReference::SelectRulesSubtree(TNodeExt*& TempPrevInlinePosNode) {
  Style->Sp_SetAllProperties(*this);
  if (firstChild() != nullptr) firstChild()->SelectRules(TempPrevInlinePosNode);
}

void TEntityReference::CalculateAllStylesSubtree() {
  if (Style->FSp_Ignore) return;
  CopyNodeInfo();
  CalculateStyles();
  if (firstChild() != nullptr) firstChild()->CalculateAllStyles();
}

void TEntityReference::CalculateStyles() { CalculateInheritedStyles(*this); }
