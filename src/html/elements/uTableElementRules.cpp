/*
 * Turns the attributes shared by table elements into hints or rules for the element passed in.
 * Each Select function reads the trimmed attribute and returns without touching the list when the
 * value is missing or unusable. Most results become hints; background instead gets a rule of its
 * own, built by TableAttributeRule.
 */
#include "html/elements/uTableElementRules.h"

#include "html/css/uAttributeKeywords.h"
#include "html/css/uCSSNumberParsers.h"
#include "html/css/uCSSRule.h"
#include "html/css/uCSSSelectors.h"
#include "html/css/uCSSValueGrammars.h"
#include "html/css/uCSSValueTypes.h"
#include "html/css/uColorList.h"
#include "html/css/uLayoutNumbers.h"
#include "html/css/uPresentationalHints.h"
#include "html/document/uDocument.h"
#include "html/elements/uElementHelpers.h"
#include "html/layout/uElement.h"

std::unique_ptr<TCSSRule> TableAttributeRule(const TElement& aElement, const char* aName, qint32 aNumber) {
  const QString written = RawAttribute(aElement, aNumber);
  return aElement.NewUARule(
      [&](TCSSSelector& aSelector) { aSelector.AddAttributeSelector(QString::fromLatin1(aName), written, arEquals); });
}

void SelectVAlignRule(TElement& aElement, TFastList<TSelectedRule>& SelectedRulesList) {
  const quint8 code = ParseVAlignAttribute(TrimmedAttribute(aElement, kAttrVALIGN));
  // Code 0 stands for no usable alignment.
  if (code == 0) return;
  aElement.SelectHint(SelectedRulesList, {THintKind::VAlign, code});
}

void SelectBgColorRule(TElement& aElement, TFastList<TSelectedRule>& SelectedRulesList) {
  const QString bgcolor = TrimmedAttribute(aElement, kAttrBGCOLOR);
  const TDocument* const document = aElement.OwnerDoc();
  // The document is needed because it does the colour conversion.
  if (bgcolor.isEmpty() || document == nullptr) return;
  const TColor color = document->StrToColor(bgcolor);
  if (color == kColorNone || color == kColorInvert) return;
  aElement.SelectHint(SelectedRulesList, {THintKind::BgColor, static_cast<qint32>(color)});
}

void SelectBackgroundRule(TElement& aElement, TFastList<TSelectedRule>& SelectedRulesList) {
  const QString background = TrimmedAttribute(aElement, kAttrBACKGROUND);
  if (background.isEmpty()) return;
  std::unique_ptr<TCSSRule> rule = TableAttributeRule(aElement, "background", kAttrBACKGROUND);
  // The property holds the resolved address, while the rule's selector keeps the attribute as
  // written.
  rule->Properties.AddBackgroundImage(ResolveDocumentAddress(aElement, background), kImageURL, false);
  (void)aElement.SelectCustomUARule(SelectedRulesList, std::move(rule));
}

// Callers must go by the result: a value in an unsupported unit returns false, yet the outputs
// then hold what was parsed.
bool ParseTableLength(const QString& aText, float& aNumber, quint8& aValueType) {
  aValueType = kValueTypeInvalid;
  aNumber = 0.0f;
  if (aText.isEmpty()) return false;
  ParseCSSLength(aText, aValueType, aNumber);
  return aValueType == kValueTypePercent || aValueType == kValueTypePx || aValueType == kValueTypeNumber;
}

// LayoutEqual also lets through a number that lies below the minimum only by the layout's
// tolerance.
bool AtLeast(float aNumber, float aMinimum) { return aNumber >= aMinimum || LayoutEqual(aNumber, aMinimum); }

void SelectSizeRule(TElement& aElement, TFastList<TSelectedRule>& SelectedRulesList, qint32 aAttribute,
                    float aMinimum) {
  const QString value = TrimmedAttribute(aElement, aAttribute);
  float number = 0.0f;
  quint8 type = kValueTypeInvalid;
  if (!ParseTableLength(value, number, type) || !AtLeast(number, aMinimum)) return;
  // Any attribute other than height is taken as width, so callers may pass only these two.
  const THintKind kind = aAttribute == kAttrHEIGHT ? THintKind::Height : THintKind::Width;
  aElement.SelectHint(SelectedRulesList, {kind, HintNumberBits(number), type});
}
