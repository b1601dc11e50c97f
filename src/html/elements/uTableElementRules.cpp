#include "html/elements/uTableElementRules.h"

#include "html/css/uAttributeKeywords.h"
#include "html/css/uCSSNumberParsers.h"
#include "html/css/uCSSRule.h"
#include "html/css/uCSSSelectors.h"
#include "html/css/uCSSValueGrammars.h"
#include "html/css/uCSSValueTypes.h"
#include "html/css/uColorList.h"
#include "html/css/uLayoutNumbers.h"
#include "html/document/uDocument.h"
#include "html/elements/uElementHelpers.h"
#include "html/layout/uElement.h"

std::unique_ptr<TCSSRule> TableAttributeRule(const TElement& aElement, const char* aName, qint32 aNumber) {
  const QString written = RawAttribute(aElement, aNumber);
  return aElement.NewUARule(
      [&](TCSSSelector& aSelector) { aSelector.AddAttributeSelector(QString::fromLatin1(aName), written, arEquals); });
}

void SelectVAlignRule(TElement& aElement, TFastList<TSelectedRule>& SelectedRulesList) {
  const QString valign = TrimmedAttribute(aElement, kAttrVALIGN);
  const quint8 code = ParseVAlignAttribute(valign);
  if (code == 0) return;
  (void)aElement.SelectAttributeUARule(SelectedRulesList, TElement::TAttributeRuleMaker::VAlign,
                                       RawAttribute(aElement, kAttrVALIGN), [&] {
                                         std::unique_ptr<TCSSRule> rule =
                                             TableAttributeRule(aElement, "valign", kAttrVALIGN);
                                         rule->Properties.AddVerticalAlign(0.0f, code, false);
                                         return rule;
                                       });
}

void SelectBgColorRule(TElement& aElement, TFastList<TSelectedRule>& SelectedRulesList) {
  const QString bgcolor = TrimmedAttribute(aElement, kAttrBGCOLOR);
  const TDocument* const document = aElement.OwnerDoc();
  if (bgcolor.isEmpty() || document == nullptr) return;
  const TColor color = document->StrToColor(bgcolor);
  if (color == kColorNone || color == kColorInvert) return;
  (void)aElement.SelectAttributeUARule(SelectedRulesList, TElement::TAttributeRuleMaker::BgColor,
                                       RawAttribute(aElement, kAttrBGCOLOR), [&] {
                                         std::unique_ptr<TCSSRule> rule =
                                             TableAttributeRule(aElement, "bgcolor", kAttrBGCOLOR);
                                         rule->Properties.AddBackgroundColor(color, false);
                                         return rule;
                                       });
}

void SelectBackgroundRule(TElement& aElement, TFastList<TSelectedRule>& SelectedRulesList) {
  const QString background = TrimmedAttribute(aElement, kAttrBACKGROUND);
  if (background.isEmpty()) return;
  std::unique_ptr<TCSSRule> rule = TableAttributeRule(aElement, "background", kAttrBACKGROUND);
  rule->Properties.AddBackgroundImage(ResolveDocumentAddress(aElement, background), kImageURL, false);
  (void)aElement.SelectCustomUARule(SelectedRulesList, std::move(rule));
}

bool ParseTableLength(const QString& aText, float& aNumber, quint8& aValueType) {
  aValueType = kValueTypeInvalid;
  aNumber = 0.0f;
  if (aText.isEmpty()) return false;
  ParseCSSLength(aText, aValueType, aNumber);
  return aValueType == kValueTypePercent || aValueType == kValueTypePx || aValueType == kValueTypeNumber;
}

bool AtLeast(float aNumber, float aMinimum) { return aNumber >= aMinimum || LayoutEqual(aNumber, aMinimum); }

void SelectSizeRule(TElement& aElement, TFastList<TSelectedRule>& SelectedRulesList, qint32 aAttribute,
                    float aMinimum) {
  const QString value = TrimmedAttribute(aElement, aAttribute);
  float number = 0.0f;
  quint8 type = kValueTypeInvalid;
  if (!ParseTableLength(value, number, type) || !AtLeast(number, aMinimum)) return;
  const bool height = aAttribute == kAttrHEIGHT;
  const auto maker = height ? TElement::TAttributeRuleMaker::Height : TElement::TAttributeRuleMaker::Width;
  (void)aElement.SelectAttributeUARule(SelectedRulesList, maker, RawAttribute(aElement, aAttribute), [&] {
    std::unique_ptr<TCSSRule> rule = TableAttributeRule(aElement, height ? "height" : "width", aAttribute);
    if (height) {
      rule->Properties.AddHeight(number, type, false);
    } else {
      rule->Properties.AddWidth(number, type, false);
    }
    return rule;
  });
}
