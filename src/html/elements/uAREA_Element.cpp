/*
 * Hides the area through a fixed rule, maps shape words to codes and passes key presses on as
 * clicks.
 */
#include "html/elements/uAREA_Element.h"

#include "html/css/uCSSRule.h"
#include "html/css/uStyleKeywords.h"

namespace {
constexpr qint32 kAreaRuleType = 20;
constexpr quint16 kKeyEnter = 13;
constexpr quint16 kKeySpace = 32;
}  // namespace

void TAREA_Element::ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) {
  TControlElement::ReadAttributes(SelectedRulesList);
  (void)SelectFixedUARule(SelectedRulesList, kAreaRuleType,
                          [](TCSSRule& aRule) { aRule.Properties.AddDisplay(kDisplayNone, false); });
}

void TAREA_Element::OnKeyDown(quint16 CharCode, qint32 RepeatCount, TShiftState ShiftState) {
  Q_UNUSED(RepeatCount);
  Q_UNUSED(ShiftState);
  // The repeat count is not looked at, so each key-down that arrives clicks again.
  if (!GetDisabled() && (CharCode == kKeyEnter || CharCode == kKeySpace)) OnClick();
}

// Lower-cased before comparing: "POLY" gives 4, while "polygon" gives 1.
quint8 ParseShapeAttribute(const QString& aText) {
  const QString shape = aText.toLower();
  if (shape == u"rect") return 2;
  if (shape == u"circle") return 3;
  if (shape == u"poly") return 4;
  return 1;
}

// Only the control whose InternalID is aID keeps its focus.
void TAREA_Element::UnFocusControlSubtree(qint32 aID) {
  if (InternalID != aID) SetFocused(false);
  if (firstChild() != nullptr) firstChild()->UnFocusControl(aID);
}
