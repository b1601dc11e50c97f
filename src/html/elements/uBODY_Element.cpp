/*
 * Turns the legacy attributes of a page's body into user-agent rules and link colours.
 * ReadAttributes runs the inherited step, selects the fixed rule, then builds one
 * attribute-conditioned rule for each background, text, bgcolor or margin attribute whose value is
 * usable, and hands them on through SelectedRulesList. The link colours bypass the rules: they sit
 * in fields that the constructor seeds from the document and ReadAttributes overwrites only with a
 * usable colour. The helpers in the unnamed namespace build the condition and decide which colours
 * and margins count as usable.
 */
#include "html/elements/uBODY_Element.h"

#include "html/css/uCSSNumberParsers.h"
#include "html/css/uCSSRule.h"
#include "html/css/uCSSValueGrammars.h"
#include "html/css/uCSSValueTypes.h"
#include "html/css/uColorList.h"
#include "html/css/uValueTexts.h"
#include "html/document/uDocument.h"
#include "html/elements/uElementHelpers.h"
#include "html/elements/uElementUADeclarations.h"

namespace {

// The rule body[name="value as written"]: the condition matches the element itself,
// whatever white space surrounds the value.
std::unique_ptr<TCSSRule> AttributeRule(const TElement& aElement, const char* aName, qint32 aNumber) {
  // The selector needs the raw text, while callers parse a trimmed copy: for text=" red " the
  // condition holds " red " and the colour comes from "red".
  const QString written = RawAttribute(aElement, aNumber);
  return aElement.NewUARule([&](TCSSSelector& aSelector) {
    aSelector.AddAttributeSelector(QString::fromLatin1(aName), written, arEquals);
  });
}

// A colour the attribute gives: not none and not invert.
bool AttributeColor(const TElement& aElement, const QString& aText, TColor& aColor) {
  const TDocument* const document = aElement.OwnerDoc();
  if (aText.isEmpty() || document == nullptr) return false;
  aColor = document->StrToColor(aText);
  // The colour is stored before it is judged, so aColor can hold kColorNone or kColorInvert after
  // a false result. Callers may use it only after true.
  return aColor != kColorNone && aColor != kColorInvert;
}

// A page margin is a plain number of pixels that is not negative; a value with a
// unit or a percentage gives none.
bool MarginNumber(const QString& aText, float& aNumber) {
  if (aText.isEmpty()) return false;
  // Starting from the invalid type means that a parse which sets no type is refused.
  quint8 type = kValueTypeInvalid;
  ParseCSSLength(aText, type, aNumber);
  // A value that counts as zero for layout passes too, so an explicit "0" still yields a rule
  // instead of leaving the fixed rule's 8 pixels unanswered.
  return type == kValueTypeNumber && (aNumber > 0.0f || IsLayoutZero(aNumber));
}

}  // namespace

TBODY_Element::TBODY_Element(TNode* aOwnerDocument) : TDocRoot_Element(aOwnerDocument) {
  FTagNumber = 13;
  // If the owner does not cast to a document, the colours keep the initial values given in the
  // class.
  if (const auto* document = NodeAs<const TDocument>(aOwnerDocument)) {
    FLinkColor = document->FDefaultLinkColor;
    FActiveLinkColor = document->FDefaultActiveLinkColor;
    FVisitedLinkColor = document->FDefaultVisitedLinkColor;
  }
}

void TBODY_Element::GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const {
  TElement::GetAllPropertiesAsText(NamesSL, PropertiesSL);
  // Names and values are parallel lists, so each name added here needs its value at the same place
  // in the line below.
  NamesSL << QStringLiteral("link") << QStringLiteral("ActiveLink") << QStringLiteral("VisitedLink");
  PropertiesSL << ColorToCSSStr(FLinkColor) << ColorToCSSStr(FActiveLinkColor) << ColorToCSSStr(FVisitedLinkColor);
}

void TBODY_Element::ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) {
  TElement::ReadAttributes(SelectedRulesList);
  (void)SelectFixedUARule(SelectedRulesList, 25, [](TCSSRule& aRule) {
    aRule.Properties.AddDisplay(kDisplayBlock, false);
    aRule.Properties.AddFloat(kFloatNone, true);
    aRule.Properties.AddMarginTop(8.0f, kValueTypePx, false);
    aRule.Properties.AddMarginRight(8.0f, kValueTypePx, false);
    aRule.Properties.AddMarginBottom(8.0f, kValueTypePx, false);
    aRule.Properties.AddMarginLeft(8.0f, kValueTypePx, false);
  });

  // An attribute of white space alone trims to nothing and adds no rule.
  if (const QString background = TrimmedAttribute(*this, kAttrBACKGROUND); !background.isEmpty()) {
    std::unique_ptr<TCSSRule> rule = AttributeRule(*this, "background", kAttrBACKGROUND);
    rule->Properties.AddBackgroundImage(ResolveDocumentAddress(*this, background), kImageURL, false);
    (void)SelectCustomUARule(SelectedRulesList, std::move(rule));
  }
  // One variable serves all the colour attributes below. That works because each use follows a
  // true result of AttributeColor, which may leave a refused colour in it.
  TColor color = kColorNone;
  if (const QString text = TrimmedAttribute(*this, kAttrTEXT); AttributeColor(*this, text, color)) {
    std::unique_ptr<TCSSRule> rule = AttributeRule(*this, "text", kAttrTEXT);
    rule->Properties.AddColor(color, false);
    (void)SelectCustomUARule(SelectedRulesList, std::move(rule));
  }
  if (const QString bgcolor = TrimmedAttribute(*this, kAttrBGCOLOR); AttributeColor(*this, bgcolor, color)) {
    std::unique_ptr<TCSSRule> rule = AttributeRule(*this, "bgcolor", kAttrBGCOLOR);
    rule->Properties.AddBackgroundColor(color, false);
    (void)SelectCustomUARule(SelectedRulesList, std::move(rule));
  }
  struct TMarginAttribute {
    qint32 Number;
    const char* Name;
    bool Horizontal;
  };
  // The table order is the order in which the rules are selected. With leftmargin="5" and
  // marginwidth="10" two rules are added, both setting left and right, first 5 and then 10.
  constexpr TMarginAttribute kMargins[] = {{kAttrLEFTMARGIN, "leftmargin", true},
                                           {kAttrMARGINWIDTH, "marginwidth", true},
                                           {kAttrTOPMARGIN, "topmargin", false},
                                           {kAttrMARGINHEIGHT, "marginheight", false}};
  for (const TMarginAttribute& margin : kMargins) {
    const QString value = TrimmedAttribute(*this, margin.Number);
    float number = 0.0f;
    if (!MarginNumber(value, number)) continue;
    std::unique_ptr<TCSSRule> rule = AttributeRule(*this, margin.Name, margin.Number);
    if (margin.Horizontal) {
      // One attribute sets both sides: leftmargin="20" gives 20 pixels on the left and on the
      // right.
      rule->Properties.AddMarginLeft(number, kValueTypePx, false);
      rule->Properties.AddMarginRight(number, kValueTypePx, false);
    } else {
      rule->Properties.AddMarginTop(number, kValueTypePx, false);
      rule->Properties.AddMarginBottom(number, kValueTypePx, false);
    }
    (void)SelectCustomUARule(SelectedRulesList, std::move(rule));
  }

  // A missing or unusable attribute leaves the field at its current value, which is at first the
  // document's default.
  if (AttributeColor(*this, TrimmedAttribute(*this, kAttrLINK), color)) FLinkColor = color;
  if (AttributeColor(*this, TrimmedAttribute(*this, kAttrALINK), color)) FActiveLinkColor = color;
  if (AttributeColor(*this, TrimmedAttribute(*this, kAttrVLINK), color)) FVisitedLinkColor = color;
}
