/*
 * Converts between stored settings and what the dialog's controls show, with no state of its own.
 * Most conversions come in pairs: SetPlainIndex with PlainIndexOr, and MarginText with
 * MarginPoints, where both calls need the same aMetric or the number is read in the wrong unit.
 */
#include "web/chromium/uCEFConfigValues.h"

#include <algorithm>

#include "foundation/uLocaleFormats.h"
#include "foundation/uNumberConversions.h"
#include "foundation/uUnitConversions.h"
#include "platform/vcl/ComboBox.h"

void SetComboIndex(TComboBox& aCombo, int aValue) {
  aCombo.SetItemIndex(aValue >= 0 && aValue < aCombo.ItemCount() ? aValue : 0);
}

// With items that differ only in letter case, the first one wins.
void SelectComboText(TComboBox& aCombo, const QString& aText) {
  const QStringList& Items = aCombo.Items();
  for (int I = 0; I < Items.size(); ++I)
    if (Items[I].compare(aText, Qt::CaseInsensitive) == 0) return SetComboIndex(aCombo, I);
  SetComboIndex(aCombo, 0);
}

void SetPlainIndex(TComboBox& aCombo, int aValue) {
  aCombo.SetItemIndex(aValue >= 0 && aValue < aCombo.ItemCount() ? aValue : -1);
}

// Completes SetPlainIndex: a stored 7 in a combo of five items selects nothing, and reading back
// with aStored 7 returns 7 again.
int PlainIndexOr(const TComboBox& aCombo, int aStored) {
  return aCombo.ItemIndex() >= 0 ? aCombo.ItemIndex() : aStored;
}

QString ListToCommaText(const QStringList& aItems) {
  QStringList Kept;
  for (const QString& Item : aItems)
    if (const QString Trimmed = Item.trimmed(); !Trimmed.isEmpty()) Kept.append(Trimmed);
  return Kept.join(QLatin1Char(','));
}

QString MarginText(int aPoints, bool aMetric) {
  return aMetric ? QString::number(PointsToMillimeters(aPoints)) : FloatToLocaleStr(PointsToInches(aPoints));
}

int MarginPoints(const QString& aText, bool aMetric) {
  const QString Trimmed = aText.trimmed();
  return aMetric ? MillimetersToPoints(SafeStrToInt(Trimmed))
                 : InchesToPoints(static_cast<float>(SafeStrToFloat(Trimmed)));
}

// Takes its own copy, so the caller's list keeps its order. Hosts equal but for letter case may
// end up in either order.
QStringList SortedHosts(QStringList aHosts) {
  std::sort(aHosts.begin(), aHosts.end(),
            [](const QString& A, const QString& B) { return A.compare(B, Qt::CaseInsensitive) < 0; });
  return aHosts;
}

QString LowerSchemeAndHost(const QString& aAddress) {
  const qsizetype Scheme = aAddress.indexOf(QStringLiteral("://"));
  // Without "://" there is no host to find, and the whole text is lower-cased.
  if (Scheme < 0) return aAddress.toLower();
  qsizetype HostEnd = aAddress.size();
  for (const QChar End : {QLatin1Char('/'), QLatin1Char('?'), QLatin1Char('#')})
    if (const qsizetype At = aAddress.indexOf(End, Scheme + 3); At >= 0) HostEnd = std::min(HostEnd, At);
  return aAddress.left(HostEnd).toLower() + aAddress.mid(HostEnd);
}
