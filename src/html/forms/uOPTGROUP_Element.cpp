/*
 * Turns the label attribute into the heading row of an option group. ReadAttributes stores the
 * label, counts the row and selects the fixed rule; ReadExtraAttributesSubtree later puts the
 * transformed label in its place and measures it. DrawItem leaves the painting to the row code of
 * the base class.
 */
#include "html/forms/uOPTGROUP_Element.h"

#include "html/css/uCSSRule.h"
#include "html/css/uCSSValueTypes.h"
#include "html/css/uStyleKeywords.h"
#include "html/document/uDocument.h"
#include "html/elements/uElementHelpers.h"
#include "html/dom/uHtmlText.h"

void TOPTGROUP_Element::GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const {
  TSelectChildElement::GetAllPropertiesAsText(NamesSL, PropertiesSL);
  NamesSL << QStringLiteral("Label") << QStringLiteral("Disabled");
  PropertiesSL << QuotedStr(FTextString) << BooleanToStr(FDisabled);
}

QString TOPTGROUP_Element::GetAttrib_LABEL() const { return TrimmedAttribute(*this, kAttrLABEL); }

void TOPTGROUP_Element::ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) {
  TSelectChildElement::ReadAttributes(SelectedRulesList);
  FTextString = GetAttrib_LABEL();
  CountSelectRow();
  const TDocument* const document = OwnerDoc();
  (void)SelectFixedUARule(SelectedRulesList, 87, [document](TCSSRule& aRule) {
    TCSSStylePropertiesManager& p = aRule.Properties;
    p.AddDisplay(kDisplayBlock, false);
    p.AddFloat(kFloatNone, true);
    qint32 font = -1;
    // The rule takes the found index plus one, so index 4 goes in as 5. Without a document or a
    // match no font family is added.
    if (document != nullptr && document->StrToFontName(document->ShelldlgFont, font)) p.AddFontFamily(font + 1, false);
    p.AddFontStyle(kFontStyleItalic, false);
    p.AddFontWeight(kFontWeightBold, false);
    p.AddLineHeight(0.0f, kSpacingNormal, true);
    p.AddPosition(kPositionStatic, true);
    p.AddTextIndent(0.0f, kValueTypePx, false);
    p.AddWhiteSpace(kWhiteSpaceNowrap, true);
  });
}

void TOPTGROUP_Element::ReadExtraAttributesSubtree() {
  if (Style->FSp_Ignore) return;
  if (Style->Has(TStyle::IsListItem)) CalculateListItemMarker();
  FTextString = TransformedText(GetAttrib_LABEL());
  MeasureIntoSelect(0.0f);
  if (firstChild() != nullptr) firstChild()->ReadExtraAttributes();
}

bool TOPTGROUP_Element::DrawItem(const TRect& aContentsRect, const TRect& aClipRect, TRect& aItemRect,
                                 bool IsClipped) {
  // An option passes its group membership and its selection in the last two places. Both are false
  // here, so the heading is drawn as neither a grouped nor a selected row.
  return DrawItemText(aContentsRect, aClipRect, aItemRect, IsClipped, false, false);
}
