/*
 * Turns the applet's attributes into style rules, then sizes and paints its box, with the
 * alternative text standing in for missing content. ReadAttributes must run first: it stores alt
 * and HasAlt, which both the sizing and the drawing read. Sizing happens on the way down the tree,
 * and drawing shows the text only in an applet without children.
 */
#include "html/elements/uAPPLET_Element.h"

#include "html/css/uCSSValueTypes.h"
#include "html/css/uStyleValues.h"
#include "html/elements/uElementHelpers.h"
#include "html/elements/uReplacedElementRules.h"
#include "html/elements/uTableElementRules.h"
#include "html/layout/uBoxEdges.h"
#include "html/layout/uTextInfo.h"

namespace {
// The room the alternative text's frame takes around it.
constexpr float kAltTextFrame = 2.0f;
}  // namespace

// These three decode character references, while the two address-like attributes below are
// trimmed.
QString TAPPLET_Element::GetAttrib_NAME() const { return DecodeCharacterReferences(RawAttribute(*this, kAttrNAME)); }
QString TAPPLET_Element::GetAttrib_CODE() const { return DecodeCharacterReferences(RawAttribute(*this, kAttrCODE)); }
QString TAPPLET_Element::GetAttrib_OBJECT() const {
  return DecodeCharacterReferences(RawAttribute(*this, kAttrOBJECT));
}
QString TAPPLET_Element::GetAttrib_CODEBASE() const { return TrimmedAttribute(*this, kAttrCODEBASE); }
QString TAPPLET_Element::GetAttrib_ARCHIVE() const { return TrimmedAttribute(*this, kAttrARCHIVE); }

void TAPPLET_Element::ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) {
  TElement::ReadAttributes(SelectedRulesList);
  SelectSpaceRule(*this, SelectedRulesList, kAttrHSPACE);
  SelectSpaceRule(*this, SelectedRulesList, kAttrVSPACE);
  SelectImageAlignRule(*this, SelectedRulesList, false);
  SelectSizeRule(*this, SelectedRulesList, kAttrHEIGHT, 0.0f);
  SelectSizeRule(*this, SelectedRulesList, kAttrWIDTH, 0.0f);
  // Trimming comes before the test, so an alt of spaces alone counts as no alternative text.
  alt = TrimmedAttribute(*this, kAttrALT);
  HasAlt = !alt.isEmpty();
}

void TAPPLET_Element::SetSpecifiedDisplayProperties(quint8 aDisplay) { SetReplacedSpecifiedDisplay(*this, aDisplay); }

void TAPPLET_Element::SetComputedDisplayProperties(quint8 aDisplay) { SetReplacedComputedDisplay(*this, aDisplay); }

void TAPPLET_Element::SetDoublePassStatus() {
  const TStyle& style = *Style;
  const bool shrinks = style.Used.width.ValueType == kValueTypeShrinkToFit;
  // A percentage width waits only under a parent that is itself marked as waiting.
  const bool percentInside = style.Computed.width.ValueType == kValueTypePercent && HasStatus(HASDOUBLEPASSPARENT);
  bool waits = HasStatus(HASCHILDREN) && (shrinks || percentInside);
  const quint8 position = style.Computed.position;
  // An absolute or fixed box with both left and right given does not wait; one auto side is enough
  // to keep it waiting.
  if (waits && (position == kPositionAbsolute || position == kPositionFixed))
    waits = IsAutoOrNone(style.Computed.left) || IsAutoOrNone(style.Computed.right);
  // Written on every call, false included, so a mark left by an earlier call is cleared.
  SetStatus(DOUBLEPASS, waits);
}

void TAPPLET_Element::CalculateChildrenEncl() { CalculateChildrenEncl_InlineBlock(false); }

void TAPPLET_Element::ReadExtraAttributesSubtree() {
  if (Style->FSp_Ignore) return;
  SetImageAspectRatio();
  TElement::ReadExtraAttributesSubtree();
}

// Tests the computed sizes but writes the used ones, so auto stays auto and a repeated call gives
// the same result. A text 80 wide gives a width of 82; a line of 16 with leadings of 1 and 1 gives
// a height of 20. Without TextInfo the height is left alone.
void TAPPLET_Element::SetImageAspectRatio() {
  TStyle& style = *Style;
  if (HasAlt) {
    bool changed = false;
    if (style.Computed.width.ValueType == kValueTypeAuto) {
      style.Used.width = {AltTextWidth(alt) + kAltTextFrame, kValueTypePx};
      changed = true;
    }
    if (style.Computed.height.ValueType == kValueTypeAuto && TextInfo != nullptr) {
      style.Used.height = {TextInfo->Height + kAltTextFrame + TextInfo->UpperExternalLeading +
                               TextInfo->LowerExternalLeading,
                           kValueTypePx};
      changed = true;
    }
    // The box follows from the used sizes, so it is recalculated against the parent block's
    // children area, but only after a change.
    if (changed) {
      if (const auto* const block = NodeAs<const TElement>(FParentBlockNode))
        style.Us_CalculateBox(block->ChildrenEncl.width, block->ChildrenEncl.height);
    }
  }
}

// The name must match exactly, letter case included. An ignored applet cannot be found by its
// name, yet the inherited search still runs.
TNode* TAPPLET_Element::SearchAnchorNodeSubtree(const QString& aAnchor) {
  if (!Style->FSp_Ignore && GetAttrib_NAME() == aAnchor) return this;
  return TElement::SearchAnchorNodeSubtree(aAnchor);
}

void TAPPLET_Element::Draw() {
  if (!ReplacedElementShows(*this)) return;
  DrawAppletBox();
  if (Style->Computed.text_decoration != kTextDecorationNone && Style->Computed.text_decoration != 0)
    DrawTextDecoration();
}

void TAPPLET_Element::DrawAppletBox() {
  DrawBorderBox();
  // An applet with content shows its content instead.
  if (HasAlt && !HasStatus(HASCHILDREN)) DrawAlternativeText(*this, alt);
}
