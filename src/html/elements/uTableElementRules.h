#pragma once
// The attribute readings the table elements share: valign, bgcolor, height and width
// as presentational hints of the element; background as a rule tag[name="value"] of
// the element's own tag, registered once per document and value and selected for
// the element. The value is read trimmed, the condition keeps it as written so that
// it matches the element. Values that do not parse add nothing.
#include <QString>
#include <QtGlobal>

#include "foundation/uFastList.h"

class TCSSRule;
class TElement;
class TSelectedRule;

// A rule whose selector asks for the attribute aName (number aNumber) with the
// element's value as written.
std::unique_ptr<TCSSRule> TableAttributeRule(const TElement& aElement, const char* aName, qint32 aNumber);

// valign: vertical-align top, middle, bottom or baseline.
void SelectVAlignRule(TElement& aElement, TFastList<TSelectedRule>& SelectedRulesList);
// bgcolor: a colour that is neither none nor invert.
void SelectBgColorRule(TElement& aElement, TFastList<TSelectedRule>& SelectedRulesList);
// background: the address resolved against the document's base.
void SelectBackgroundRule(TElement& aElement, TFastList<TSelectedRule>& SelectedRulesList);
// height or width (aAttribute): a percentage, pixels or a plain number of at
// least aMinimum (the tolerance of the layout included).
void SelectSizeRule(TElement& aElement, TFastList<TSelectedRule>& SelectedRulesList, qint32 aAttribute, float aMinimum);

// A length attribute as percent, px or plain number; false for other units.
bool ParseTableLength(const QString& aText, float& aNumber, quint8& aValueType);
// Not below aMinimum beyond the tolerance.
bool AtLeast(float aNumber, float aMinimum);
