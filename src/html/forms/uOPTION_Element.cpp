/*
 * Keeps an option's text and selection. ReadAttributes takes the selected attribute as both the
 * current and the initial state, and ReadExtraAttributesSubtree works out the text and measures
 * it; DrawItem then needs both. SetSelected changes only the current state, so
 * ResetControlsSubtree can go back to the initial one.
 */
#include "html/forms/uOPTION_Element.h"

#include "html/css/uCSSRule.h"
#include "html/css/uCSSValueTypes.h"
#include "html/css/uStyleKeywords.h"
#include "html/elements/uElementHelpers.h"
#include "html/dom/uHtmlText.h"

void TOPTION_Element::GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const {
  TSelectChildElement::GetAllPropertiesAsText(NamesSL, PropertiesSL);
  NamesSL << QStringLiteral("Label") << QStringLiteral("Selected") << QStringLiteral("Disabled");
  PropertiesSL << QuotedStr(FTextString) << BooleanToStr(FSelected) << BooleanToStr(FDisabled);
}

QString TOPTION_Element::GetAttrib_LABEL() const { return TrimmedAttribute(*this, kAttrLABEL); }

QString TOPTION_Element::GetAttrib_VALUE() const {
  return DecodeCharacterReferences(RawAttribute(*this, kAttrVALUE));
}

void TOPTION_Element::ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) {
  TSelectChildElement::ReadAttributes(SelectedRulesList);
  FInitSelected = HasAttribute(*this, kAttrSELECTED);
  FSelected = FInitSelected;
  CountSelectRow();
  (void)SelectFixedUARule(SelectedRulesList, 88, [](TCSSRule& aRule) {
    TCSSStylePropertiesManager& p = aRule.Properties;
    p.AddDisplay(kDisplayBlock, false);
    p.AddFloat(kFloatNone, true);
    p.AddLineHeight(0.0f, kSpacingNormal, true);
    p.AddMinHeight(1.0f, kValueTypeEm, false);
    p.AddPosition(kPositionStatic, true);
    p.AddTextIndent(0.0f, kValueTypePx, false);
    p.AddWhiteSpace(kWhiteSpaceNowrap, true);
    p.AddFontWeight(kFontWeightNormal, false);
    p.AddFontStyle(kFontStyleNormal, false);
  });
}

QString TOPTION_Element::ChoiceText() const {
  // ReadExtraAttributesSubtree leaves before it sets FTextString when the style is ignored. The
  // same choice of label before content is made here, but without the text transform.
  if (!Style->FSp_Ignore) return FTextString;
  const QString label = GetAttrib_LABEL();
  return label.isEmpty() ? TrimText(GetTextFromChildren()) : label;
}

void TOPTION_Element::ReadExtraAttributesSubtree() {
  if (Style->FSp_Ignore) return;
  if (Style->Has(TStyle::IsListItem)) CalculateListItemMarker();
  const QString label = GetAttrib_LABEL();
  FTextString = TransformedText(label.isEmpty() ? TrimText(GetTextFromChildren()) : label);
  // An option in a group adds 20 to the measuring and one outside adds 0. DrawItem passes the same
  // InOptGroup() answer, so a change to the indent concerns both.
  MeasureIntoSelect(InOptGroup() ? 20.0f : 0.0f);
  if (firstChild() != nullptr) firstChild()->ReadExtraAttributes();
}

void TOPTION_Element::ResetControlsSubtree() {
  // An ignored option keeps its current selection through a reset.
  if (!Style->FSp_Ignore) FSelected = FInitSelected;
}

bool TOPTION_Element::DrawItem(const TRect& aContentsRect, const TRect& aClipRect, TRect& aItemRect,
                               bool IsClipped) {
  return DrawItemText(aContentsRect, aClipRect, aItemRect, IsClipped, InOptGroup(), FSelected);
}
