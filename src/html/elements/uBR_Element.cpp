/*
 * Ends a line during layout and carries the effects of that break. HandleNodeStep does the main
 * work: it takes the line's metrics, places a box of no width, looks up floats in the root's
 * layout context and passes the start of the next line on through PrevNodeSet. ClearedFloatBottom
 * links that step to the bottom queries, which stretch the break down to the float it found, so
 * the reset and initialising hooks unset it. The remaining methods turn the clear attribute into a
 * rule and write the break as text or RTF.
 */
#include "html/elements/uBR_Element.h"

#include "foundation/uLocaleFormats.h"
#include "foundation/uTransferRecords.h"
#include "html/css/uCSSRule.h"
#include "html/css/uCSSValueGrammars.h"
#include "html/css/uStyleKeywords.h"
#include "html/css/uStyleValues.h"
#include "html/document/uDocument.h"
#include "html/dom/uHtmlAttribNames.h"
#include "html/elements/uElementHelpers.h"
#include "html/layout/uBoxEdges.h"
#include "html/layout/uCoordOrigInfo.h"

namespace {

// The pointer is borrowed from the root element and is null when there is no root element or it
// has no context. HandleNodeStep tests it before each use, and without it line IDs fall back to 0.
TCoordOrigInfo* RootContext(const TNodeExt& aNode) {
  auto* const root = NodeAs<TElement>(aNode.FRootNode);
  return root != nullptr ? root->CoordOrigInfo.get() : nullptr;
}

}  // namespace

void TBR_Element::GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const {
  TElement::GetAllPropertiesAsText(NamesSL, PropertiesSL);
  NamesSL << QStringLiteral("ClearedFloatBottom") << QStringLiteral("Selected");
  PropertiesSL << FloatToLocaleStr(ClearedFloatBottom) << BooleanToStr(FSelected);
}

void TBR_Element::ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) {
  TElement::ReadAttributes(SelectedRulesList);
  const QString value = TrimmedAttribute(*this, kAttrCLEAR);
  // Lower case serves only the comparison, so "ALL" works as "all"; the selector below keeps the
  // value in its own case.
  const QString word = value.toLower();
  quint8 clear = 0;
  if (word == QStringLiteral("all") || word == QStringLiteral("both")) {
    clear = kClearBoth;
  } else if (word == QStringLiteral("left")) {
    clear = kClearLeft;
  } else if (word == QStringLiteral("right")) {
    clear = kClearRight;
  } else if (word == QStringLiteral("none")) {
    clear = kClearNone;
  }
  // Zero marks an unknown word. This relies on every kClear constant used above being nonzero,
  // kClearNone included, or clear="none" would lose its rule.
  if (clear == 0) return;
  std::unique_ptr<TCSSRule> rule = NewUARule([&value](TCSSSelector& aSelector) {
    aSelector.AddAttributeSelector(QStringLiteral("clear"), value, arEquals);
  });
  rule->Properties.AddClear(clear, false);
  (void)SelectCustomUARule(SelectedRulesList, std::move(rule));
}

void TBR_Element::SetSpecifiedDisplayProperties(quint8 aDisplay) {
  // Inline alone, no inline box: the break ends the chain of in-line positioned
  // boxes, so that no unbreakable run reaches across it.
  TNodeExt::SetSpecifiedDisplayProperties(aDisplay == kDisplayNone ? kDisplayNone : kDisplayInline);
}

void TBR_Element::SetComputedDisplayProperties(quint8 aDisplay) {
  // The base call comes first, so that the flag cleared below stays cleared whatever the base sets
  // for an inline display.
  TElement::SetComputedDisplayProperties(aDisplay == kDisplayNone ? kDisplayNone : kDisplayInline);
  // A break is no inline box with edges.
  Style->FCo_IsInLineModifier = false;
}

void TBR_Element::ResetConfig() {
  TElement::ResetConfig();
  ClearedFloatBottom = kUnsetLength;
}

void TBR_Element::Initialize2ndPass() {
  TElement::Initialize2ndPass();
  // HandleNodeStep writes this field only when it finds a float. Without the reset, a second pass
  // that finds none would keep the first pass's bottom.
  ClearedFloatBottom = kUnsetLength;
}

void TBR_Element::InitializeFormResize() {
  TElement::InitializeFormResize();
  ClearedFloatBottom = kUnsetLength;
}

float TBR_Element::GetNodeTop(bool ParentTopCollapses) const {
  Q_UNUSED(ParentTopCollapses);
  const TDocument* const document = OwnerDoc();
  float result = top;
  // In strict mode under a sub or sup parent the line may start above the break's own top, and the
  // higher of the two counts: top 100, baseline 112 and an offset of 15 give min(100, 97) = 97.
  if (document != nullptr && document->IsDocModeStrict() && HasStatus(HASSUBSUPPARENT))
    result = std::min(top, baseline - RealLineTopOffset());
  return result - GetLineBoxAscentOffset();
}

float TBR_Element::GetNodeBottom(bool ParentBottomCollapses) const {
  const float bottom = TElement::GetNodeBottom(ParentBottomCollapses);
  // The unset marker is tested first so that it never enters the maximum. A bottom of 40 with a
  // float ending at 95 gives 95; a float ending at 30 leaves 40.
  return IsUnsetLength(ClearedFloatBottom) ? bottom : std::max(bottom, ClearedFloatBottom);
}

float TBR_Element::GetNodeBottomFloat() const {
  const float bottom = TElement::GetNodeBottomFloat();
  return IsUnsetLength(ClearedFloatBottom) ? bottom : std::max(bottom, ClearedFloatBottom);
}

void TBR_Element::CalculateNodeBoxSubtree(bool Recalc) {
  if (Style->FSp_Ignore) return;
  // The enclosure is taken anew from the parent block before the base class calculates the box.
  Enclosure = ParentBlockEncl();
  TNodeExt::CalculateNodeBoxSubtree(Recalc);
}

void TBR_Element::GetAllTextSubtree(QString& aRsltText) {
  if (!Style->FSp_Ignore) aRsltText += QStringLiteral("\r\n");
}

void TBR_Element::ConvertToRTFSubtree(TRTFConversionInfo& aRTFConversionInfo, TFontDim& aFontDim) {
  Q_UNUSED(aFontDim);
  if (Style->FSp_Ignore) return;
  // In RTF \par ends the paragraph while \line only breaks the line, so a list item with a break
  // in it remains one paragraph.
  aRTFConversionInfo.Text += ParentListItemNode() != nullptr ? QStringLiteral("\\line ") : QStringLiteral("\\par ");
  aRTFConversionInfo.ResetParagraph = true;
}

// Lays out the break in the numbered steps below. An absolutely positioned break skips placing and
// clearing; it is still recorded with the line but, like a floating one, returns before the next
// line is opened.
void TBR_Element::HandleNodeStep(TPrevNodeSet& PrevNodeSet) {
  if (Style->FSp_Ignore) return;
  TCoordOrigInfo* const context = RootContext(*this);
  const auto nextLineID = [context]() { return context != nullptr ? context->GetNextLineID() : 0; };
  // 1-3. The room, the line and its baseline.
  Enclosure = ParentBlockEncl();
  StartNewLineAfterBreak(PrevNodeSet);
  TakeLineBaseline(PrevNodeSet);
  // 4.
  const float pen = PrevNodeSet.x;
  if (PrevNodeSet.FirstLine && FParentBlockNode != nullptr) FParentBlockNode->SetStatus(FIRSTNODEFOUND, true);
  const bool positioned = IsAbsolutelyPositioned(*Style);
  bool cleared = false;
  if (!positioned) {
    const TDocument* const document = OwnerDoc();
    const bool strict = document != nullptr && document->IsDocModeStrict();
    const bool unset = IsUnsetLength(baseline);
    const float below = LineBoxDescent + LineBoxLowerExtLeading;
    // The distance from the line's top row to its baseline, with the top row itself counted, hence
    // the minus 1: leading 2 and ascent 12 give 13, so a baseline of 113 puts top at 100.
    const float above = LineBoxUpperExtLeading + LineBoxAscent - 1.0f;
    // Top from the line metrics, then pushed below the preceding content.
    if (strict) {
      top = baseline - above;
    } else {
      // Outside strict mode the break sits on the baseline and moves up only when descent plus
      // lower leading is negative: baseline 113 and below -3 give 110.
      top = LayoutExceeds(0.0f, below) ? baseline + below : baseline;
    }
    const float collapsed = CalculateCollapsedTop(PrevNodeSet);
    if (LayoutExceeds(collapsed - top, 0.0f)) top = collapsed;
    // The baseline is derived again from top because the push above may have moved it: top 120 and
    // above 13 give 133. An unset baseline takes this branch in either mode, so the break gets the
    // full line height.
    if (strict || unset) {
      height = LineBoxHeight;
      baseline = top + above;
    } else {
      height = 0.0f;
      baseline = below < 0.0f ? top + above : top;
    }
    // Clearing the floats beside the line.
    TNodeExt* floating = nullptr;
    float floatBottom = kUnsetLength;
    bool found = false;
    if (context != nullptr) {
      switch (Style->Used.clear) {
        case kClearLeft: found = context->SearchMaxFloatLeftBottom(floating, floatBottom); break;
        case kClearRight:
          // During the parent's first pass a right clear searches the left floats; the right-hand
          // search applies otherwise.
          found = ParentIsFirstPass() ? context->SearchMaxFloatLeftBottom(floating, floatBottom)
                                      : context->SearchMaxFloatRightBottom(floating, floatBottom);
          break;
        case kClearBoth: found = context->SearchMaxFloatBottom(floating, floatBottom); break;
        default: break;
      }
    }
    // Reset for each placed break, so that the flag of an earlier one does not linger.
    PrevNodeSet.ClearedByBR = false;
    if (found && floating != nullptr) {
      ClearedFloatBottom = floatBottom;
      const float ownBottom = top + height - 1.0f;
      const TNodeExt* const lowest = PrevNodeSet.PrevSameLineIDMaxBottom;
      const float lineBottom = lowest != nullptr ? lowest->GetBottom() : kUnsetLength;
      // The float must reach below both the break's last row and the lowest node of the line. Top
      // 100 and height 20 give a last row of 119; with a line bottom of 125, a float ending at 150
      // counts as cleared and one ending at 122 does not, though its bottom is recorded either
      // way.
      if (LayoutExceeds(floatBottom, ownBottom) && LayoutExceeds(floatBottom, lineBottom)) {
        PrevNodeSet.ClearedByBR = true;
        PrevNodeSet.SameLineFloat = floating;
        cleared = true;
      }
    }
    // Horizontal: the space the text before trimmed comes back.
    PrevNodeSet.x += RestoreTrailingSpace(nullptr, 0.0f);
    if (PrevNodeSet.FirstInlinePos) {
      PrevNodeSet.FirstInlinePos = false;
      // The first inline position of a line may not lie left of the enclosure.
      if (LayoutExceeds(Enclosure.left, PrevNodeSet.x)) PrevNodeSet.x = Enclosure.left;
    }
    width = 0.0f;
    left = PrevNodeSet.x;
    if (HasStatus(CLEARED) && FParentBlockNode != nullptr) FParentBlockNode->SetStatus(HASCLEAREDCHILDREN, true);
  }
  // 6. Recorded with the line.
  if (context != nullptr) context->AddLineIDNode(this);
  if (positioned) PrevNodeSet.x = pen;
  if (context != nullptr) context->AddBaseLineNode(this);
  // 7. The next line.
  if (positioned || IsFloating(*Style)) return;
  Enclosure = ParentBlockEncl();
  PrevNodeSet.x = Enclosure.left;
  PrevNodeSet.IncLineID(nextLineID());
  // After a real clearing the break is not registered as the previous node of the line. The fields
  // below copy what IncLineID and this call leave behind, so both must run before them.
  if (!cleared) PrevNodeSet.SetPrevSameLineID(this);
  PrevNodeSet.PrevInLine = PrevNodeSet.PrevSameLineIDMaxBottom;
  PrevNodeSet.PrevBlock = PrevNodeSet.PrevSameLineIDMaxBottom;
  PrevNodeSet.PrevFloat = PrevNodeSet.SameLineFloat;
  if (HasStatus(FIRST_PASS)) PrevNodeSet.ForcedClearAll = true;
}
