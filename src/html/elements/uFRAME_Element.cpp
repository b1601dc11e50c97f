/*
 * Turns a frame's attributes into style rules, starts the load of its document and paints that
 * document over the frame's own box. The free functions take the element, and where needed its
 * host, as arguments, so they depend on no frame class. TFRAME_Element::ReadAttributes runs them
 * in order: the rules for margins and borders first, the source last. The display setters and Draw
 * then act on the styled element.
 */
#include "html/elements/uFRAME_Element.h"

#include <QRegularExpression>

#include "html/css/uCSSNumberParsers.h"
#include "html/css/uCSSRule.h"
#include "html/css/uCSSValueTypes.h"
#include "html/css/uColorList.h"
#include "html/css/uStyleKeywords.h"
#include "html/document/uDocument.h"
#include "html/dom/uHtmlAttribNames.h"
#include "html/elements/uElementHelpers.h"
#include "html/elements/uTableElementRules.h"

namespace {
constexpr qint32 kRuleTypeFRAME = 47;
// A margin attribute counts from this many pixels on.
constexpr float kMinimumFrameMargin = 0.015f;

// A margin attribute as a plain number above the minimum.
bool FrameMargin(const TElement& aElement, qint32 aAttribute, float& aNumber) {
  // A percentage or a length with a unit gets another type and is refused. aNumber may be
  // overwritten even when the result is false, so callers read it only after true.
  quint8 type = kValueTypeInvalid;
  ParseCSSLength(TrimmedAttribute(aElement, aAttribute), type, aNumber);
  return type == kValueTypeNumber && aNumber > kMinimumFrameMargin;
}

// The table displays are mapped by name and everything else passes through unchanged, so a display
// of none still hides the frame.
quint8 FrameDisplay(quint8 aDisplay) {
  switch (aDisplay) {
    case kDisplayTableRowGroup:
    case kDisplayTableHeaderGroup:
    case kDisplayTableFooterGroup:
    case kDisplayTableRow:
    case kDisplayTableColumnGroup:
    case kDisplayTableColumn:
    case kDisplayTableCell:
    case kDisplayTableCaption:
    case kDisplayTable: return kDisplayBlock;
    case kDisplayInlineTable: return kDisplayInlineBlock;
    default: return aDisplay;
  }
}

}  // namespace

void SelectFrameMarginRules(TElement& aElement, TFastList<TSelectedRule>& SelectedRulesList) {
  // One variable serves both attributes, since each test refills it before its value is used. The
  // attributes are independent: marginwidth "10" alone sets left and right to 10 px and adds no
  // rule for top and bottom.
  float number = 0.0f;
  if (FrameMargin(aElement, kAttrMARGINWIDTH, number)) {
    std::unique_ptr<TCSSRule> rule = TableAttributeRule(aElement, "marginwidth", kAttrMARGINWIDTH);
    rule->Properties.AddMarginLeft(number, kValueTypePx, false);
    // The finished rule is moved into the selection and must not be touched afterwards.
    rule->Properties.AddMarginRight(number, kValueTypePx, false);
    (void)aElement.SelectCustomUARule(SelectedRulesList, std::move(rule));
  }
  if (FrameMargin(aElement, kAttrMARGINHEIGHT, number)) {
    std::unique_ptr<TCSSRule> rule = TableAttributeRule(aElement, "marginheight", kAttrMARGINHEIGHT);
    rule->Properties.AddMarginBottom(number, kValueTypePx, false);
    rule->Properties.AddMarginTop(number, kValueTypePx, false);
    (void)aElement.SelectCustomUARule(SelectedRulesList, std::move(rule));
  }
}

void SelectFrameBorderRule(TElement& aElement, TFastList<TSelectedRule>& SelectedRulesList) {
  if (!HasAttribute(aElement, kAttrFRAMEBORDER)) return;
  const QString value = TrimmedAttribute(aElement, kAttrFRAMEBORDER).toLower();
  static const QRegularExpression kWholeNumber(QStringLiteral("^[+-]?[0-9]+$"));
  // The pattern has to match before the conversion counts, because toLongLong also returns 0 for
  // text that is no number, and "yes" would then switch the border off. "NO", "0", "+0" and "00"
  // switch it off; "1", "0.0" and an empty value add no rule.
  const bool off = value == u"no" || (kWholeNumber.match(value).hasMatch() && value.toLongLong() == 0);
  if (!off) return;
  std::unique_ptr<TCSSRule> rule = TableAttributeRule(aElement, "frameborder", kAttrFRAMEBORDER);
  rule->Properties.AddBorderBottomWidth(0.0f, kValueTypePx, false);
  rule->Properties.AddBorderLeftWidth(0.0f, kValueTypePx, false);
  rule->Properties.AddBorderRightWidth(0.0f, kValueTypePx, false);
  rule->Properties.AddBorderTopWidth(0.0f, kValueTypePx, false);
  (void)aElement.SelectCustomUARule(SelectedRulesList, std::move(rule));
}

void SelectFrameBorderColorRule(TElement& aElement, TFastList<TSelectedRule>& SelectedRulesList) {
  const QString value = TrimmedAttribute(aElement, kAttrBORDERCOLOR);
  const TDocument* const document = aElement.OwnerDoc();
  // Colour names are resolved through the owner document, so without one the attribute has no
  // effect.
  if (value.isEmpty() || document == nullptr) return;
  const TColor color = document->StrToColor(value);
  // These two results name no paintable colour, so no rule is added and the border colours stay
  // with the other rules.
  if (color == kColorNone || color == kColorInvert) return;
  std::unique_ptr<TCSSRule> rule = TableAttributeRule(aElement, "bordercolor", kAttrBORDERCOLOR);
  rule->Properties.AddBorderColorLeft(color, false);
  rule->Properties.AddBorderColorTop(color, false);
  rule->Properties.AddBorderColorRight(color, false);
  rule->Properties.AddBorderColorBottom(color, false);
  (void)aElement.SelectCustomUARule(SelectedRulesList, std::move(rule));
}

void ReadFrameSource(TElement& aElement, TSubDocumentHost& aHost, const QString& aName, const QString& aSource) {
  // The scrolling mode and the name are stored before LoadSource, so they are already in the host
  // when the load begins. A missing scrolling attribute is read as "auto".
  aHost.FScrolling = ParseScrollingAttribute(TrimmedAttribute(aElement, kAttrSCROLLING, QStringLiteral("auto")));
  aHost.FTargetName = aName;
  TDocument* const document = aElement.OwnerDoc();
  // An empty name is not registered, so unnamed frames add no entry to the document's target
  // names. The load below goes ahead either way.
  if (!aName.isEmpty() && document != nullptr) document->AddTargetName(aName);
  aHost.LoadSource(aSource);
}

QString TFRAME_Element::GetAttrib_SRC() const { return TrimmedAttribute(*this, kAttrSRC); }
QString TFRAME_Element::GetAttrib_LONGDESC() const { return TrimmedAttribute(*this, kAttrLONGDESC); }
bool TFRAME_Element::GetAttrib_NORESIZE() const { return HasAttribute(*this, kAttrNORESIZE); }
// Unlike the source, the name has its character references decoded, so an escaped ampersand in the
// markup reaches the target name as a plain one.
QString TFRAME_Element::GetAttrib_NAME() const { return DecodeCharacterReferences(RawAttribute(*this, kAttrNAME)); }

void TFRAME_Element::ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) {
  TElement::ReadAttributes(SelectedRulesList);
  (void)SelectFixedUARule(SelectedRulesList, kRuleTypeFRAME, [](TCSSRule& aRule) {
    TCSSStylePropertiesManager& p = aRule.Properties;
    p.AddBorderStyleBottom(kBorderStyleNone, true);
    p.AddBorderStyleLeft(kBorderStyleNone, true);
    p.AddBorderStyleRight(kBorderStyleNone, true);
    p.AddBorderStyleTop(kBorderStyleNone, true);
    p.AddDisplay(kDisplayBlock, false);
  });
  // The attribute rules are selected after the fixed rule and before the source is read, because
  // ReadFrameSource starts the load and ends the attribute reading.
  SelectFrameMarginRules(*this, SelectedRulesList);
  SelectFrameBorderRule(*this, SelectedRulesList);
  SelectFrameBorderColorRule(*this, SelectedRulesList);
  ReadFrameSource(*this, FHost, GetAttrib_NAME(), GetAttrib_SRC());
}

void TFRAME_Element::SetSpecifiedDisplayProperties(quint8 aDisplay) {
  // The specified and the computed display go through the same mapping, so a table-cell frame is a
  // block in both. Changing only one setter would let them disagree.
  TSubDocumentHolder::SetSpecifiedDisplayProperties(FrameDisplay(aDisplay));
}

void TFRAME_Element::SetComputedDisplayProperties(quint8 aDisplay) {
  TSubDocumentHolder::SetComputedDisplayProperties(FrameDisplay(aDisplay));
}

void TFRAME_Element::Draw() {
  // The element paints first so that the sub-document's picture lies on top of its background. The
  // Drawn flag is tested after that call, and without it the sub-document is not painted.
  TElement::Draw();
  const TDocument* const document = OwnerDoc();
  if (document == nullptr || !Style->Has(TStyle::Drawn)) return;
  FHost.DrawSubDocument();
}
