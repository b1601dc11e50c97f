/*
 * Shows a multicol element as one plain block and reads its three numbers through one parser. The
 * column count is stored when the attributes are read, while width and gutter are parsed again at
 * each call.
 */
#include "html/elements/uMULTICOL_Element.h"

#include <QStringList>

#include "html/css/uCSSNumberParsers.h"
#include "html/css/uCSSRule.h"
#include "html/css/uCSSValueTypes.h"
#include "html/css/uLayoutNumbers.h"
#include "html/css/uStyleKeywords.h"
#include "html/elements/uElementHelpers.h"
#include "html/elements/uTableElementRules.h"

namespace {
constexpr qint32 kRuleTypeMULTICOL = 81;

// A count or length in px or a plain number, not negative beyond the tolerance,
// as a whole number; false for anything else.
bool WholeLength(const QString& aText, qint32& aValue) {
  quint8 type = kValueTypeInvalid;
  float number = 0.0f;
  ParseCSSLength(aText, type, number);
  if ((type != kValueTypePx && type != kValueTypeNumber) || !AtLeast(number, 0.0f)) return false;
  // Written only on success, so a caller keeps what it had: with a cols text that does not parse,
  // the member stays at its former value, 0 at first.
  aValue = RoundToInteger(number);
  return true;
}
}  // namespace

void TMULTICOL_Element::GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const {
  TElement::GetAllPropertiesAsText(NamesSL, PropertiesSL);
  NamesSL << QStringLiteral("cols");
  PropertiesSL << QString::number(cols);
}

void TMULTICOL_Element::ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) {
  TElement::ReadAttributes(SelectedRulesList);
  (void)WholeLength(TrimmedAttribute(*this, kAttrCOLS), cols);
  (void)SelectFixedUARule(SelectedRulesList, kRuleTypeMULTICOL,
                          [](TCSSRule& aRule) { aRule.Properties.AddDisplay(kDisplayBlock, false); });
}

qint32 TMULTICOL_Element::GetAttrib_WIDTH() const {
  qint32 value = 0;
  // "120px" and "120" both give 120. A percentage gives 0, so a result of 0 does not tell a real
  // zero from an absent or unusable width.
  return WholeLength(TrimmedAttribute(*this, kAttrWIDTH), value) ? value : 0;
}

qint32 TMULTICOL_Element::GetAttrib_GUTTER() const {
  qint32 value = 0;
  return WholeLength(TrimmedAttribute(*this, kAttrGUTTER), value) ? value : 0;
}
