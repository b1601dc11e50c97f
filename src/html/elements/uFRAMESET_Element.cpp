/*
 * Turns the cols and rows lists of a frame set into a grid and answers where each numbered cell
 * lies. ReadAttributes parses the two lists into FCols and FRows and gives FCalcCols and FCalcRows
 * the same lengths. CalculateBox then resolves them against the room at hand, and GetFrameSize and
 * GetFramePosition read only the resolved lists. The resolved sizes are therefore meaningful only
 * after CalculateBox, and they go stale when the available room changes until it runs again.
 */
#include "html/elements/uFRAMESET_Element.h"

#include <QStringList>
#include <algorithm>

#include "foundation/uCSSLengths.h"
#include "html/css/uCSSNumberParsers.h"
#include "html/css/uCSSRule.h"
#include "html/css/uCSSValueTypes.h"
#include "html/css/uLayoutNumbers.h"
#include "html/css/uStyleKeywords.h"
#include "html/css/uStyleValues.h"
#include "html/dom/uHtmlText.h"
#include "html/elements/uElementHelpers.h"

namespace {
constexpr qint32 kRuleTypeFRAMESET = 46;

bool IsAbsoluteEntry(quint8 aType) {
  // The range test relies on the unit constants from kValueTypeEm to kValueTypePc being
  // consecutive.
  return (aType >= kValueTypeEm && aType <= kValueTypePc) || aType == kValueTypePx || aType == kValueTypeNumber;
}

QString ListText(const TDoubleTypeDynArray& aList) {
  QStringList pieces;
  for (const TDoubleTypeStyle& entry : aList) pieces << CSSLengthToStr(entry.ValueType, entry.Value);
  return pieces.join(u',');
}

// The room the entries before aCount take, percentages of aAvailable.
float LeadingExtent(const TDoubleTypeDynArray& aList, qint32 aCount, float aAvailable) {
  // With a resolved list of 200 px and 40% and 500 px available, a count of 2 gives 200 + 200 =
  // 400, and a count of 0 gives 0. Relative entries add nothing.
  float sum = 0.0f;
  for (qint32 i = 0; i < aCount && i < static_cast<qint32>(aList.size()); ++i) {
    const TDoubleTypeStyle& entry = aList[static_cast<size_t>(i)];
    if (entry.ValueType == kValueTypePercent) {
      sum += entry.Value * aAvailable * 0.01f;
    } else if (entry.ValueType != kValueTypeRelative) {
      sum += entry.Value;
    }
  }
  return sum;
}
}  // namespace

TDoubleTypeDynArray ParseMultiLengthList(const QString& aText) {
  TDoubleTypeDynArray list;
  if (aText.isEmpty()) return list;
  // Empty pieces are kept, so "50,,*" gives three entries and later entries keep their place in
  // the grid.
  for (const QString& piece : aText.split(u',')) {
    TDoubleTypeStyle entry;
    // The reset drops whatever a failed parse left in the entry.
    if (!ParseHTMLMultiLength(TrimText(piece), entry.ValueType, entry.Value)) entry = {};
    list.push_back(entry);
  }
  return list;
}

void ResolveFrameSizes(const TDoubleTypeDynArray& aList, float aAvailable, TDoubleTypeDynArray& aResolved) {
  const size_t n = aList.size();
  // Relative entries are already 0 px here and later need only a value. The assignment also wipes
  // the output first, so aList and aResolved must be different vectors.
  aResolved.assign(n, TDoubleTypeStyle{0.0f, kValueTypePx});
  // With no room everything stays 0 px, and the divisions by S below are never reached.
  if (aAvailable <= 0.0f) return;
  const double S = aAvailable;
  double P = 0.0;
  double Pp = 0.0;
  double A = 0.0;
  double R = 0.0;
  bool hasRelative = false;
  bool hasPercent = false;
  bool hasOther = false;
  for (size_t i = 0; i < n; ++i) {
    const TDoubleTypeStyle& entry = aList[i];
    // Negative lengths and weights count as nothing.
    const double v = std::max(0.0, static_cast<double>(entry.Value));
    switch (entry.ValueType) {
      case kValueTypeRelative:
        hasRelative = true;
        R += v;
        break;
      case kValueTypePercent:
        hasPercent = true;
        aResolved[i] = {static_cast<float>(v), kValueTypePercent};
        P += v;
        Pp += v * S * 0.01;
        break;
      default:
        hasOther = true;
        if (IsAbsoluteEntry(entry.ValueType)) {
          aResolved[i] = {static_cast<float>(v), kValueTypePx};
          A += v;
        }
        break;
    }
  }
  // F is what percentages and absolute lengths ask for together, in pixels. It is compared with S
  // to choose between stretching and shrinking, and a difference within kLayoutEpsilon changes
  // nothing.
  const double F = Pp + A;
  const auto scaleAbsolute = [&](double aFactor) {
    for (size_t i = 0; i < n; ++i)
      if (IsAbsoluteEntry(aList[i].ValueType)) aResolved[i].Value = static_cast<float>(aResolved[i].Value * aFactor);
  };
  const auto scalePercent = [&](double aFactor) {
    for (size_t i = 0; i < n; ++i)
      if (aList[i].ValueType == kValueTypePercent)
        aResolved[i].Value = static_cast<float>(aResolved[i].Value * aFactor);
  };
  if (S - F > kLayoutEpsilon) {
    // Relative entries take the whole remainder by weight, and the others keep their size:
    // "100,2*,1*" in 400 leaves 300, shared as 200 and 100. If the weights sum to 0 the remainder
    // stays unused.
    if (hasRelative) {
      if (R == 0.0) return;
      for (size_t i = 0; i < n; ++i)
        if (aList[i].ValueType == kValueTypeRelative)
          aResolved[i].Value = static_cast<float>(std::max(0.0, static_cast<double>(aList[i].Value)) * (S - F) / R);
    } else if (hasPercent) {
      if (P == 0.0) return;
      scalePercent((100.0 - A / S * 100.0) / P);
    } else if (hasOther) {
      if (F == 0.0) {
        for (size_t i = 0; i < n; ++i)
          if (IsAbsoluteEntry(aList[i].ValueType)) aResolved[i].Value = static_cast<float>(S / static_cast<double>(n));
      } else {
        scaleAbsolute(S / F);
      }
    }
  } else if (F - S > kLayoutEpsilon) {
    if (hasPercent) {
      // Percentages give way first. This holds when the absolute lengths alone fit: "300,50%,50%"
      // in 400 exceeds by 300 while the percentages hold 400, so the factor 0.25 makes them 12.5%
      // each, or 50 px.
      if (Pp > F - S && P != 0.0) {
        scalePercent((100.0 - A / S * 100.0) / P);
        return;
      }
      // The percentages cannot absorb the excess, so they vanish and the absolute lengths shrink
      // to fit: "600,50%" in 400 becomes 400 px and 0%.
      scalePercent(0.0);
    }
    if (hasOther && A != 0.0) scaleAbsolute(S / A);
  }
}

void TFRAMESET_Element::GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const {
  TFrameView::GetAllPropertiesAsText(NamesSL, PropertiesSL);
  const std::pair<const char*, const TDoubleTypeDynArray*> lists[] = {
      {"Cols", &FCols}, {"Rows", &FRows}, {"CalcCols", &FCalcCols}, {"CalcRows", &FCalcRows}};
  for (const auto& [name, list] : lists) {
    if (list->empty()) continue;
    NamesSL << QString::fromLatin1(name);
    PropertiesSL << ListText(*list);
  }
}

void TFRAMESET_Element::ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) {
  TElement::ReadAttributes(SelectedRulesList);
  (void)SelectFixedUARule(SelectedRulesList, kRuleTypeFRAMESET, [](TCSSRule& aRule) {
    TCSSStylePropertiesManager& p = aRule.Properties;
    p.AddBorderStyleBottom(kBorderStyleNone, true);
    p.AddBorderStyleLeft(kBorderStyleNone, true);
    p.AddBorderStyleRight(kBorderStyleNone, true);
    p.AddBorderStyleTop(kBorderStyleNone, true);
    p.AddDisplay(kDisplayBlock, true);
    p.AddFloat(kFloatNone, true);
    p.AddPosition(kPositionStatic, true);
  });
  const QString hundred = QStringLiteral("100%");
  FCols = ParseMultiLengthList(TrimmedAttribute(*this, kAttrCOLS, hundred));
  FRows = ParseMultiLengthList(TrimmedAttribute(*this, kAttrROWS, hundred));
  // ColCount and RowCount count these lists, so they need their full length before the first
  // CalculateBox.
  FCalcCols.assign(FCols.size(), TDoubleTypeStyle{});
  FCalcRows.assign(FRows.size(), TDoubleTypeStyle{});
}

void TFRAMESET_Element::CalculateBox(float AvlblWidth, float AvlblHeight) {
  if (!FCols.empty() && !FRows.empty()) {
    // Both lists are resolved before the base calculates the box, so a frame view that asks for
    // its cell during that work gets sizes for the current room.
    ResolveFrameSizes(FCols, AvlblWidth, FCalcCols);
    ResolveFrameSizes(FRows, AvlblHeight, FCalcRows);
  }
  TElement::CalculateBox(AvlblWidth, AvlblHeight);
}

bool TFRAMESET_Element::GetFrameSize(qint32 aIndex, TDoubleTypeStyle& aWidth, TDoubleTypeStyle& aHeight) const {
  const qint32 columns = ColCount();
  if (aIndex < 0 || columns == 0) return false;
  // With 3 columns, index 4 is row 1, column 1, both counted from 0.
  const qint32 row = aIndex / columns;
  aHeight = {0.0f, kValueTypeInvalid};
  if (row >= RowCount()) return false;
  aHeight = FCalcRows[static_cast<size_t>(row)];
  aWidth = FCalcCols[static_cast<size_t>(aIndex % columns)];
  return true;
}

bool TFRAMESET_Element::GetFramePosition(qint32 aIndex, float AvlblWidth, float AvlblHeight, float& aLeft,
                                         float& aTop) const {
  const qint32 columns = ColCount();
  if (aIndex < 0 || columns == 0) return false;
  const qint32 row = aIndex / columns;
  // For a row beyond the grid aTop is set to 0 while aLeft keeps the caller's value, so callers
  // must check the result before using either.
  aTop = 0.0f;
  if (row >= RowCount()) return false;
  aTop = LeadingExtent(FCalcRows, row, AvlblHeight);
  aLeft = LeadingExtent(FCalcCols, aIndex % columns, AvlblWidth);
  return true;
}
