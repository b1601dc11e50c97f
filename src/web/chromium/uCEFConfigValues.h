#pragma once
// The conversions between the settings dialog's controls and the stored values:
// combo choices, comma lists, PDF margins in points shown as millimetres or
// inches, and the sorted host lists.
#include <QString>
#include <QStringList>

class TComboBox;

// Selects item aValue when the combo has it, else item 0.
void SetComboIndex(TComboBox& aCombo, int aValue);
// Selects the item whose text equals aText in any letter case, else item 0.
void SelectComboText(TComboBox& aCombo, const QString& aText);
// Selects item aValue; a value outside the items leaves no selection.
void SetPlainIndex(TComboBox& aCombo, int aValue);
// The combo's item index, or aStored when no item is selected: a stored value
// the items cannot show stays as it was instead of becoming -1.
int PlainIndexOr(const TComboBox& aCombo, int aStored);
// The trimmed, non-empty items joined by ",".
QString ListToCommaText(const QStringList& aItems);
// A margin in points as the edit shows it: whole millimetres in a metric
// locale, else inches with the user's decimal separator.
QString MarginText(int aPoints, bool aMetric);
// The edit's text back in points; 0 for a text that is no number.
int MarginPoints(const QString& aText, bool aMetric);
// Sorted in any letter case, as the dialog's sorted lists hold them.
QStringList SortedHosts(QStringList aHosts);
// An address with its scheme and host lower-cased; path, query and fragment
// keep their letters, which a server may tell apart.
QString LowerSchemeAndHost(const QString& aAddress);
