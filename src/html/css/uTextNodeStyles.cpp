// The style stages of text nodes and entity references: they select no rules of
// their own (their specified values are empty, so everything is inherited), join the
// chain of in-line positioned boxes and compute their values from their parent's.
#include "foundation/uTextHelpers.h"
#include "html/css/uStyle.h"
#include "html/css/uStyleKeywords.h"
#include "html/dom/uEntityReference.h"
#include "html/dom/uTextNode.h"
#include "html/layout/uElement.h"

namespace {

void CalculateInheritedStyles(TNodeExt& aNode) {
  const auto* const parent = NodeAs<const TNodeExt>(aNode.parentNode());
  aNode.SetStatus(TNodeExt::HASDOUBLEPASSPARENT,
                  parent != nullptr && parent->HasStatus(TNodeExt::HASDOUBLEPASSPARENT));
  TStyle& style = *aNode.Style;
  style.Co_CalculateStyle(aNode);
  style.Us_CopyStyle(aNode);
  if (const auto* const block = NodeAs<const TElement>(aNode.FParentBlockNode))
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

void TTextNode::CalculateStyles() {
  CalculateInheritedStyles(*this);
  QString data = FNodeValue;
  ApplyTextTransform(data);
  // Small capitals are drawn as capitals of the same size; one unit maps to one.
  if (Style->Computed.font_variant == kFontVariantSmallCaps) {
    for (QChar& c : data) c = c.toUpper();
  }
  const quint8 mode = Style->Computed.white_space;
  if (mode == kWhiteSpacePre || mode == kWhiteSpacePreWrap || mode == kWhiteSpacePreLine) {
    ReplaceEitherChar(data, QChar(u'\n'), QChar(u'\f'), QChar(u'\r'));
    data.replace(QStringLiteral("\t"), QStringLiteral("        "));
  }
  if (data != FNodeValue) {
    FNodeValue = data;
    FWidthsMeasured = false;
  }
  DeriveTextString();
}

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
