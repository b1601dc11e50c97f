// The text node's side of the preparation of a layout pass: its white space by the
// mode its element hands down, and the white space that collapses away next to its
// neighbours on the line.
#include "foundation/uLineBreaks.h"
#include "foundation/uTextHelpers.h"
#include "html/css/uStyleKeywords.h"
#include "html/css/uTextPredicates.h"
#include "html/document/uDocument.h"
#include "html/dom/uEntityReference.h"
#include "html/dom/uTextNode.h"

void TTextNode::RemoveAllCRLFTABSubtree(quint8 aWhiteSpace) {
  FIsSpace = IsWhiteSpaceText(FNodeValue);
  // White space that opens or closes a block box never shows: it leaves the
  // in-line chain, its neighbours joined around it.
  const auto* const parent = NodeAs<const TNodeExt>(parentNode());
  constexpr quint64 kBlockBoxes = TStyle::SpBlockLevel | TStyle::SpTableCell | TStyle::SpTableCaption;
  if (FIsSpace && parent != nullptr && parent->Style->Has(kBlockBoxes) &&
      (previousSibling() == nullptr || nextSibling() == nullptr)) {
    Style->FSp_Ignore = true;
    LeaveInLinePosChain();
  }
  switch (aWhiteSpace) {
    case kWhiteSpaceNormal:
    case kWhiteSpaceNowrap:
      WhitespaceToSpaces(FNodeValue);
      FNodeValue = CollapseSpaces(FNodeValue);
      break;
    case kWhiteSpacePre:
    case kWhiteSpacePreWrap: CollapseLineBreakPairs(FNodeValue); break;
    case kWhiteSpacePreLine:
      CollapseLineBreakPairs(FNodeValue);
      FNodeValue = CollapseSpaces(FNodeValue);
      break;
    default: break;
  }
  // Preformatted text keeps its line breaks as CRs in the data; the laid-out text
  // breaks there without them.
  const bool preformatted =
      aWhiteSpace == kWhiteSpacePre || aWhiteSpace == kWhiteSpacePreWrap || aWhiteSpace == kWhiteSpacePreLine;
  FTextString = preformatted ? RemoveChar(FNodeValue, QChar(u'\r')) : FNodeValue;
}

void TTextNode::SetIgnoreSpace() {
  bool ignore = false;
  const auto* const previous = FPrevInLinePosSibling;
  const auto* const previousText = NodeAs<const TTextNode>(previous);
  if (FIsSpace) {
    if (previous == nullptr) {
      ignore = true;
    } else if (previousText != nullptr &&
               (previousText->Style->FSp_Ignore || previousText->FNodeValue.endsWith(u' '))) {
      ignore = true;
    } else if (FNextInLinePosSibling == nullptr &&
               (previousText == nullptr || previousText->Style->FSp_Ignore || previousText->FNodeValue.isEmpty() ||
                IsLineBreakChar(previousText->FNodeValue.back()))) {
      ignore = true;
    }
    if (!ignore && FNextInLinePosSibling == nullptr && NodeAs<const TEntityReference>(parentNode()) == nullptr)
      FLastInlineSpace = true;
  }
  if (FNodeValue.isEmpty()) ignore = true;
  if (ignore) {
    Style->FSp_Ignore = true;
    LeaveInLinePosChain();
    FLastInlineSpace = false;
    return;
  }
  if (auto* const parent = NodeAs<TNodeExt>(parentNode())) parent->SetStatus(HASCHILDREN, true);
}

void TTextNode::SetAllIgnoredSpacesSubtree(bool aCollapseWhiteSpace) {
  if (Style->FSp_Ignore) return;
  // Where spaces are kept (pre, pre-wrap), a run of spaces between two inline boxes
  // is as much content as a letter: only an empty node goes.
  if (aCollapseWhiteSpace || FNodeValue.isEmpty()) {
    SetIgnoreSpace();
  } else if (auto* const parent = NodeAs<TNodeExt>(parentNode())) {
    parent->SetStatus(HASCHILDREN, true);
  }
}

void TTextNode::SetIgnoredSpacesCollapseThroughSubtree() {
  if (Style->FSp_Ignore) return;
  TCharacterData::SetIgnoredSpacesCollapseThroughSubtree();
  const quint8 mode = Style->Computed.white_space;
  if (mode == kWhiteSpaceNormal || mode == kWhiteSpaceNowrap || mode == kWhiteSpacePreLine) SetIgnoreSpace();
  if (Style->FSp_Ignore) return;
  if (auto* const parent = NodeAs<TNodeExt>(parentNode())) parent->SetStatus(HASCHILDREN, true);
  auto* const document = NodeAs<TDocument>(ownerDocument());
  if (document == nullptr) return;
  document->IgnoredSpacesParams.CollapseThroughChildren = false;
  document->IgnoredSpacesParams.HasTextChildren = true;
  SetPreCalcWidth();
}
