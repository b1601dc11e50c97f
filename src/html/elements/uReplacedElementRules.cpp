/*
 * Turns the presentational attributes of replaced elements into custom user-agent rules, maps
 * their display onto style flags, sizes picture boxes and paints alternative text. The attribute
 * functions share one path: parse the trimmed attribute, leave without a rule when it is unusable,
 * fill a rule from TableAttributeRule and move its ownership into SelectCustomUARule. The display
 * functions write the element's TStyle directly and clear the earlier flags first, so that a
 * second call does not add to the first. The sizing reads computed values to learn which sides are
 * auto and writes only used ones.
 */
#include "html/elements/uReplacedElementRules.h"

#include <cmath>

#include "foundation/uNumberConversions.h"
#include "html/css/uAttributeKeywords.h"
#include "html/css/uCSSNumberParsers.h"
#include "html/css/uCSSRule.h"
#include "html/css/uCSSValueTypes.h"
#include "html/css/uColorList.h"
#include "html/css/uLayoutNumbers.h"
#include "html/css/uStyle.h"
#include "html/css/uStyleKeywords.h"
#include "html/document/uDocument.h"
#include "html/elements/uElementHelpers.h"
#include "html/elements/uTableElementRules.h"
#include "html/layout/uElement.h"
#include "html/layout/uFinalRects.h"

namespace {
// The gap a left or right image keeps from the text beside it in loose documents.
constexpr float kLooseImageMargin = 3.0f;
}  // namespace

void SelectSpaceRule(TElement& aElement, TFastList<TSelectedRule>& SelectedRulesList, qint32 aAttribute) {
  qint32 number = 0;
  // A value that does not parse or is negative adds no rule, while 0 still adds one with zero
  // margins.
  if (!TryStrToInt32(TrimmedAttribute(aElement, aAttribute), number) || number < 0) return;
  // Whatever is not hspace is handled as vspace, so a caller must pass one of these two
  // attributes.
  const bool horizontal = aAttribute == kAttrHSPACE;
  std::unique_ptr<TCSSRule> rule = TableAttributeRule(aElement, horizontal ? "hspace" : "vspace", aAttribute);
  const float px = static_cast<float>(number);
  if (horizontal) {
    rule->Properties.AddMarginLeft(px, kValueTypePx, false);
    rule->Properties.AddMarginRight(px, kValueTypePx, false);
  } else {
    rule->Properties.AddMarginBottom(px, kValueTypePx, false);
    rule->Properties.AddMarginTop(px, kValueTypePx, false);
  }
  (void)aElement.SelectCustomUARule(SelectedRulesList, std::move(rule));
}

void SelectImageAlignRule(TElement& aElement, TFastList<TSelectedRule>& SelectedRulesList, bool aLooseMargin) {
  const quint8 code = ParseImgAlignAttribute(TrimmedAttribute(aElement, kAttrALIGN));
  if (code == 0) return;
  const TDocument* const document = aElement.OwnerDoc();
  // The null test comes before the mode is read: an element without a document gets its float but
  // no margin.
  const bool margin = aLooseMargin && document != nullptr && document->IsDocModeLoose();
  std::unique_ptr<TCSSRule> rule = TableAttributeRule(aElement, "align", kAttrALIGN);
  if (code == kFloatLeft) {
    rule->Properties.AddFloat(kFloatLeft, false);
    if (margin) rule->Properties.AddMarginRight(kLooseImageMargin, kValueTypePx, false);
  } else if (code == kFloatRight) {
    rule->Properties.AddFloat(kFloatRight, false);
    if (margin) rule->Properties.AddMarginLeft(kLooseImageMargin, kValueTypePx, false);
  } else {
    // The parsed code goes on unchanged as the vertical-align keyword, so the codes of
    // ParseImgAlignAttribute must stay in step with that keyword set.
    rule->Properties.AddVerticalAlign(0.0f, code, false);
  }
  (void)aElement.SelectCustomUARule(SelectedRulesList, std::move(rule));
}

void SetReplacedSpecifiedDisplay(TElement& aElement, quint8 aDisplay) {
  using S = TStyle;
  TStyle& style = *aElement.Style;
  // The cases below only add bits, so the old ones must go first. For none no bit comes back and
  // FSp_Ignore alone carries the result.
  style.Status &= ~S::kSpecifiedDisplayBits;
  style.FSp_Ignore = aDisplay == kDisplayNone;
  switch (aDisplay) {
    case kDisplayNone: break;
    case 0:
    // Inline, and a display of 0 with it, sets both the inline-level and the atomic bit;
    // inline-block and inline-table set the atomic bit alone.
    case kDisplayInline: style.Status |= S::SpInlineLevel | S::SpAtomicInline; break;
    case kDisplayInlineBlock:
    case kDisplayInlineTable: style.Status |= S::SpAtomicInline; break;
    default: style.Status |= S::SpBlockLevel; break;
  }
}

void SetReplacedComputedDisplay(TElement& aElement, quint8 aDisplay) {
  using S = TStyle;
  // The qualified call below runs the TNodeExt version even where a derived class overrides it. It
  // has to precede the switch, because it clears what the cases set.
  TStyle& style = *aElement.Style;
  // Every computed display flag goes; only the inline mark may come back.
  aElement.TNodeExt::SetComputedDisplayProperties(kDisplayNone);
  switch (aDisplay) {
    case kDisplayNone: break;
    case kDisplayInline:
      // Inline shares the inline-block flag with the next case; IsInlineNode is what tells the two
      // apart.
      style.Status |= S::IsInlineNode;
      style.FCo_IsInLineBlock = true;
      break;
    case kDisplayInlineBlock:
    case kDisplayInlineTable: style.FCo_IsInLineBlock = true; break;
    default: style.FCo_IsBlockNode = true; break;
  }
}

bool ReplacedElementShows(const TElement& aElement) {
  const TDocument* const document = aElement.OwnerDoc();
  if (document == nullptr || document->GetMemDC() == nullptr || !aElement.Style->Has(TStyle::Drawn)) return false;
  const TRect r = aElement.GetFinalBorderRect();
  // The right and bottom edges count as part of the box, the view port's far edges do not: in a
  // view port 800 wide, a box ending at 0 or starting at 799 shows, one starting at 800 does not.
  return r.Right >= 0 && r.Bottom >= 0 && r.Left < document->FViewPortWidth_orig &&
         r.Top < document->FViewPortHeight_orig;
}

void DrawAlternativeText(TElement& aElement, const QString& aText) {
  if (aText.isEmpty() || aElement.Style->Computed.color.Value == kColorTransparent) return;
  const TRect content = aElement.GetFinalInnerRect();
  bool clipped = false;
  TRect clip;
  aElement.GetClippingSettings(clipped, clip);
  if (clipped) {
    // With a clip of its own the element paints only where that clip meets the content box:
    // content from 10 to 50 and a clip from 30 to 90 leave 30 to 50. When they do not meet, there
    // is nothing to draw.
    if (!InclusiveRectsOverlap(content, clip)) return;
    clip = IntersectInclusive(content, clip);
  } else {
    clip = content;
  }
  (void)aElement.DrawTextString(aText, content, true, clip);
}

void ApplyImageAspectRatio(TStyle& aStyle, float aImageWidth, float aImageHeight) {
  // Width over height, so a picture of 200 by 100 gives 2. A height of 0 gives a ratio of 0
  // instead of a division by zero.
  const float ratio = aImageHeight == 0.0f ? 0.0f : aImageWidth / aImageHeight;
  const bool widthAuto = aStyle.Computed.width.ValueType == kValueTypeAuto;
  const bool heightAuto = aStyle.Computed.height.ValueType == kValueTypeAuto;
  if (widthAuto && heightAuto) {
    aStyle.Used.height = {aImageHeight, kValueTypePx};
    aStyle.Used.width = {aImageWidth, kValueTypePx};
  } else if (heightAuto) {
    // A picture without height keeps the height it had.
    if (!(std::fabs(ratio) > 0.015f)) return;
    // A used width of 300 at ratio 2 gives a height of 150. The threshold above keeps a ratio near
    // 0 from producing a huge height, and its early return skips the size limits as well.
    aStyle.Used.height = {aStyle.Used.width.Value / ratio, kValueTypePx};
  } else if (widthAuto) {
    // A multiplication needs no threshold: a used height of 50 at ratio 2 gives a width of 100,
    // and a ratio of 0 gives a width of 0.
    aStyle.Used.width = {aStyle.Used.height.Value * ratio, kValueTypePx};
  } else {
    // Both sides were set by the author, so neither the sizes nor the limits are touched here.
    return;
  }
  // Comes last, when the used sizes that the limits apply to have been written.
  aStyle.Us_CheckMaxMinImgDimensions(ratio);
}

void SelectImageBorderRule(TElement& aElement, TFastList<TSelectedRule>& SelectedRulesList) {
  float number = 0.0f;
  // Starting as invalid means that a parse which sets no type ends without a rule.
  quint8 type = kValueTypeInvalid;
  ParseCSSLength(TrimmedAttribute(aElement, kAttrBORDER), type, number);
  // LayoutEqual also lets through a value just below 0 that layout treats as 0. Any other unit,
  // such as a percentage, adds no rule.
  if ((type != kValueTypePx && type != kValueTypeNumber) || !(number >= 0.0f || LayoutEqual(number, 0.0f))) return;
  std::unique_ptr<TCSSRule> rule = TableAttributeRule(aElement, "border", kAttrBORDER);
  TCSSStylePropertiesManager& p = rule->Properties;
  // Each side needs a style beside its width, because in CSS a border whose style is none has no
  // width.
  p.AddBorderStyleBottom(kBorderStyleSolid, false);
  p.AddBorderBottomWidth(number, kValueTypePx, false);
  p.AddBorderStyleLeft(kBorderStyleSolid, false);
  p.AddBorderLeftWidth(number, kValueTypePx, false);
  p.AddBorderStyleRight(kBorderStyleSolid, false);
  p.AddBorderRightWidth(number, kValueTypePx, false);
  p.AddBorderStyleTop(kBorderStyleSolid, false);
  p.AddBorderTopWidth(number, kValueTypePx, false);
  (void)aElement.SelectCustomUARule(SelectedRulesList, std::move(rule));
}
