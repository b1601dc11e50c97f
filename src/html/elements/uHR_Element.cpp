/*
 * Turns the attributes of a horizontal bar into user-agent rules and keeps the element off table
 * displays. ReadAttributes() selects a fixed rule that draws the bar with four borders, then adds
 * a rule for each attribute it can use, so a missing or unreadable one leaves the fixed look. Both
 * display setters send the value through the same mapping before the base class gets it.
 */
#include "html/elements/uHR_Element.h"

#include "html/css/uAttributeKeywords.h"
#include "html/css/uCSSNumberParsers.h"
#include "html/css/uCSSRule.h"
#include "html/css/uCSSSelectors.h"
#include "html/css/uCSSValueTypes.h"
#include "html/css/uColorList.h"
#include "html/css/uLayoutNumbers.h"
#include "html/css/uStyleKeywords.h"
#include "html/document/uDocument.h"
#include "html/elements/uElementHelpers.h"
#include "html/elements/uTableElementRules.h"

namespace {
constexpr qint32 kRuleTypeHR = 55;
// Each grey has three equal bytes, so it reads the same in either channel order.
constexpr TColor kDarkGrey = 0x8D8D8D;
constexpr TColor kLightGrey = 0xC0C0C0;

// Dark at the top and left with light at the bottom and right gives the sunken look; one colour
// passed twice gives a flat bar.
void AddBorderColors(TCSSStylePropertiesManager& aProperties, TColor aTopLeft, TColor aBottomRight) {
  aProperties.AddBorderColorBottom(aBottomRight, false);
  aProperties.AddBorderColorLeft(aTopLeft, false);
  aProperties.AddBorderColorRight(aBottomRight, false);
  aProperties.AddBorderColorTop(aTopLeft, false);
}

// A solid bar of one colour: the background and the four borders.
void AddBarColor(TCSSStylePropertiesManager& aProperties, TColor aColor) {
  aProperties.AddBackgroundColor(aColor, false);
  AddBorderColors(aProperties, aColor, aColor);
}
}  // namespace

bool THR_Element::GetAttrib_NOSHADE() const { return HasAttribute(*this, kAttrNOSHADE); }

void THR_Element::ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) {
  TElement::ReadAttributes(SelectedRulesList);
  (void)SelectFixedUARule(SelectedRulesList, kRuleTypeHR, [](TCSSRule& aRule) {
    TCSSStylePropertiesManager& p = aRule.Properties;
    AddBorderColors(p, kDarkGrey, kLightGrey);
    p.AddBorderStyleBottom(kBorderStyleSolid, false);
    p.AddBorderBottomWidth(1.0f, kValueTypePx, false);
    p.AddBorderStyleLeft(kBorderStyleSolid, false);
    p.AddBorderLeftWidth(1.0f, kValueTypePx, false);
    p.AddBorderStyleRight(kBorderStyleSolid, false);
    p.AddBorderRightWidth(1.0f, kValueTypePx, false);
    p.AddBorderStyleTop(kBorderStyleSolid, false);
    p.AddBorderTopWidth(1.0f, kValueTypePx, false);
    p.AddDisplay(kDisplayBlock, false);
    // Half an em above and below is 8 px each at a 16 px font. The auto margins at the sides
    // centre a bar narrower than its container.
    p.AddMarginBottom(0.5f, kValueTypeEm, false);
    p.AddMarginLeft(0.0f, kValueTypeAuto, false);
    p.AddMarginRight(0.0f, kValueTypeAuto, false);
    p.AddMarginTop(0.5f, kValueTypeEm, false);
  });

  // The side with the 0 px margin is where the bar sticks, and the auto margin takes the free
  // room: a 300 px bar in 500 px, aligned right, gets 200 px on its left. Justify counts as left.
  // Other values add no rule, so the auto margins above stay.
  switch (ParseAlignAttribute(TrimmedAttribute(*this, kAttrALIGN))) {
    case kTextAlignLeft:
    case kTextAlignJustify: {
      std::unique_ptr<TCSSRule> rule = TableAttributeRule(*this, "align", kAttrALIGN);
      rule->Properties.AddMarginLeft(0.0f, kValueTypePx, false);
      rule->Properties.AddMarginRight(0.0f, kValueTypeAuto, false);
      (void)SelectCustomUARule(SelectedRulesList, std::move(rule));
      break;
    }
    case kTextAlignRight: {
      std::unique_ptr<TCSSRule> rule = TableAttributeRule(*this, "align", kAttrALIGN);
      rule->Properties.AddMarginLeft(0.0f, kValueTypeAuto, false);
      rule->Properties.AddMarginRight(0.0f, kValueTypePx, false);
      (void)SelectCustomUARule(SelectedRulesList, std::move(rule));
      break;
    }
    case kTextAlignCenter: {
      std::unique_ptr<TCSSRule> rule = TableAttributeRule(*this, "align", kAttrALIGN);
      rule->Properties.AddMarginLeft(0.0f, kValueTypeAuto, false);
      rule->Properties.AddMarginRight(0.0f, kValueTypeAuto, false);
      (void)SelectCustomUARule(SelectedRulesList, std::move(rule));
      break;
    }
    default: break;
  }

  if (GetAttrib_NOSHADE()) {
    std::unique_ptr<TCSSRule> rule = NewUARule(
        [](TCSSSelector& aSelector) { aSelector.AddAttributeSelector(QStringLiteral("noshade"), QString(), arExists); });
    AddBarColor(rule->Properties, kDarkGrey);
    (void)SelectCustomUARule(SelectedRulesList, std::move(rule));
  }

  const TDocument* const document = OwnerDoc();
  const QString color = TrimmedAttribute(*this, kAttrCOLOR);
  if (!color.isEmpty() && document != nullptr) {
    const TColor value = document->StrToColor(color);
    // An unusable colour adds no rule, so the bar keeps its look so far. A usable one comes after
    // noshade and sets the same background and borders.
    if (value != kColorNone && value != kColorInvert) {
      std::unique_ptr<TCSSRule> rule = TableAttributeRule(*this, "color", kAttrCOLOR);
      AddBarColor(rule->Properties, value);
      (void)SelectCustomUARule(SelectedRulesList, std::move(rule));
    }
  }

  quint8 type = kValueTypeInvalid;
  float number = 0.0f;
  if (ParseTableLength(TrimmedAttribute(*this, kAttrSIZE), number, type)) {
    // The floors differ by type: a percentage below zero drops the rule, while another length
    // below 1 is raised, so size 0 gives a height of 1 and size 5 stays 5.
    bool take = true;
    if (type == kValueTypePercent) {
      take = AtLeast(number, 0.0f);
    } else if (LayoutExceeds(1.0f, number)) {
      // A bar is at least one pixel high.
      number = 1.0f;
    }
    if (take) {
      std::unique_ptr<TCSSRule> rule = TableAttributeRule(*this, "size", kAttrSIZE);
      rule->Properties.AddHeight(number, type, false);
      (void)SelectCustomUARule(SelectedRulesList, std::move(rule));
    }
  }
  SelectSizeRule(*this, SelectedRulesList, kAttrWIDTH, 0.0f);
}

void THR_Element::SetSpecifiedDisplayProperties(quint8 aDisplay) {
  TElement::SetSpecifiedDisplayProperties(EmptyElementDisplay(aDisplay));
}

void THR_Element::SetComputedDisplayProperties(quint8 aDisplay) {
  TElement::SetComputedDisplayProperties(EmptyElementDisplay(aDisplay));
}
