/*
 * Gives a legend its default look and alignment and ties it to the field set round it.
 * ReadAttributes stores Align and then selects the fixed rule, and GetAllPropertiesAsText reports
 * that stored value. Both display setters hand over to the shared group box helpers.
 * ReadExtraAttributesSubtree reads the computed float and position, so it has to run once those
 * are known; it offers the legend to its field set and then passes control to the first child.
 */
#include "html/forms/uLEGEND_Element.h"

#include <QStringList>

#include "html/css/uCSSRule.h"
#include "html/css/uCSSValueTypes.h"
#include "html/css/uStyleKeywords.h"
#include "html/elements/uElementHelpers.h"
#include "html/forms/uFIELDSET_Element.h"

namespace {
constexpr qint32 kLegendRuleType = 72;

// The comparison is made in lower case, so "LEFT" gives 51. Any other word, such as "middle",
// gives 0, which is none of the alignment codes, and the caller turns it into top.
quint8 ParseLegendAlignAttribute(const QString& aText) {
  const QString align = aText.toLower();
  if (align == u"top") return kLegendAlignTop;
  if (align == u"bottom") return kLegendAlignBottom;
  if (align == u"left") return kLegendAlignLeft;
  if (align == u"right") return kLegendAlignRight;
  return 0;
}
}  // namespace

void TLEGEND_Element::ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) {
  TElement::ReadAttributes(SelectedRulesList);
  Align = ParseLegendAlignAttribute(TrimmedAttribute(*this, kAttrALIGN, QStringLiteral("top")));
  if (Align == 0) Align = kLegendAlignTop;
  (void)SelectFixedUARule(SelectedRulesList, kLegendRuleType, [](TCSSRule& aRule) {
    TCSSStylePropertiesManager& p = aRule.Properties;
    p.AddBorderStyleBottom(kBorderStyleNone, false);
    p.AddBorderStyleLeft(kBorderStyleNone, false);
    p.AddBorderStyleRight(kBorderStyleNone, false);
    p.AddBorderStyleTop(kBorderStyleNone, false);
    p.AddDisplay(kDisplayBlock, false);
    p.AddPaddingLeft(2.0f, kValueTypePx, false);
    p.AddPaddingRight(2.0f, kValueTypePx, false);
  });
}

void TLEGEND_Element::GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const {
  TElement::GetAllPropertiesAsText(NamesSL, PropertiesSL);
  NamesSL << QStringLiteral("Align");
  PropertiesSL << (Align == kLegendAlignLeft    ? QStringLiteral("left")
                   : Align == kLegendAlignRight ? QStringLiteral("right")
                                                : QString());
}

void TLEGEND_Element::SetSpecifiedDisplayProperties(quint8 aDisplay) { SetGroupBoxSpecifiedDisplay(*this, aDisplay); }

void TLEGEND_Element::SetComputedDisplayProperties(quint8 aDisplay) { SetGroupBoxComputedDisplay(*this, aDisplay); }

void TLEGEND_Element::ReadExtraAttributesSubtree() {
  if (Style->FSp_Ignore) return;
  if (Style->Has(TStyle::IsListItem)) CalculateListItemMarker();
  const TStyle& style = *Style;
  const quint8 position = style.Computed.position;
  const bool floated = style.Computed.css_float == kFloatLeft || style.Computed.css_float == kFloatRight;
  // Whichever legend gets here first takes the place; a later one finds LegendNode() set and
  // leaves it alone. The dynamic_cast gives nullptr for a null parent too, so a legend outside a
  // field set falls through.
  if (!floated && position != kPositionAbsolute && position != kPositionFixed)
    if (auto* const fieldSet = dynamic_cast<TFIELDSET_Element*>(ParentFieldSetNode());
        fieldSet != nullptr && fieldSet->LegendNode() == nullptr)
      fieldSet->SetLegendNode(this);
  if (firstChild() != nullptr) firstChild()->ReadExtraAttributes();
}
