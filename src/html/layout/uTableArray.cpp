/*
 * Keeps the column and row measurements of one table in parallel lists, one entry per index, and
 * redistributes widths, minimums and heights when a total changes. The count and sum methods
 * select entries by type; the resizing methods use those sums to separate the columns or rows that
 * may change from the rest. They then work out a factor or an equal share and hand it to one
 * capped loop, Distribute, which edits the list in place from right to left.
 * SetLengthAndInitializeAll must size the lists first, since the other methods index them without
 * checking bounds. Copies of the width and height lists let a caller compare with or return to an
 * earlier state.
 */
#include "html/layout/uTableArray.h"

#include <cmath>

#include "foundation/uLocaleFormats.h"
#include "html/css/uLayoutNumbers.h"

namespace {

// Decides every clamp in these calculations, so that limits, minimums and remainders are all
// compared by the same layout rule rather than by a bare greater-than.
bool Greater(float a, float b) { return LayoutExceeds(a, b); }
// Guards the divisions by a total: a sum within the tolerance of zero counts as empty, and the
// caller switches to another way of sharing instead of dividing by it.
bool Significant(float a) { return std::fabs(a) > kLayoutEpsilon; }

// What the shared distribution needs of one operation: the raw change of an
// eligible entry and, for the operations that limit it, its room.
struct TChange {
  // Leaves Limited false, so the change is bounded only by what is left of the total to
  // distribute. The growing of widths and heights uses this form.
  explicit TChange(float aRaw) : Raw(aRaw) {}
  // Sets Limited, so the change is also bounded by aRoom. Shrinking and the raising of minimums
  // use this form.
  TChange(float aRaw, float aRoom) : Raw(aRaw), Room(aRoom), Limited(true) {}
  float Raw = 0.0f;
  // Has meaning only while Limited is set. It may be zero or negative, for example when a width is
  // already below its minimum, and the entry is then left alone.
  float Room = 0.0f;
  bool Limited = false;
};

// The capped distribution: moves at most D into (aGrow) or out of the eligible
// entries of aList from aTo down to aFrom. With a count, at most K eligible
// entries are visited; an entry without room keeps its value but still counts.
template <class Eligible, class Change>
void Distribute(QList<float>& aList, qint32 aFrom, qint32 aTo, float D, bool aCounted, qint32 K, bool aGrow,
                const Eligible& aEligible, const Change& aChange) {
  // R is the amount handed out so far. With D = 10 and a raw change of 4 for each of three
  // entries, they receive 4, 4 and 2 from right to left, because the last one visited gets only
  // the remainder. An amount that an entry cannot take for lack of room is not offered again to
  // entries already passed.
  float R = 0.0f;
  for (qint32 i = aTo; i >= aFrom; --i) {
    // A D of zero or less ends the loop at once, so asking to grow to a smaller total, or to
    // shrink to a larger one, changes nothing. The negated comparison also stops on a NaN total. A
    // remainder within the tolerance is dropped rather than spread.
    if (!(D > R) || D - R <= kLayoutEpsilon || (aCounted && K <= 0)) break;
    // Skipped before K is touched, so ineligible entries do not use up the count.
    if (!aEligible(i)) continue;
    // Evaluated while the entry still holds its old value; the callbacks read the list themselves,
    // so this has to come before the write below.
    const TChange change = aChange(i);
    float c = change.Raw;
    // An entry without room keeps its value.
    const bool apply = !change.Limited || change.Room > kLayoutEpsilon;
    if (apply) {
      if (change.Limited && Greater(c, change.Room)) c = change.Room;
      // Caps the running total at D, whatever factor or share the caller computed, so rounding or
      // an inexact old total cannot push the result past the target.
      if (Greater(R + c, D)) c = D - R;
      aList[i] = aGrow ? aList[i] + c : aList[i] - c;
      R = R + c;
    }
    --K;
  }
}

QString FloatListText(const QList<float>& aList) {
  QStringList parts;
  for (const float value : aList) parts << FloatToLocaleStr(value);
  return parts.join(QStringLiteral(", "));
}

QString ColumnTypeText(qint32 aType) {
  switch (aType) {
    case ctAuto: return QStringLiteral("auto");
    case ctSpannedFixed: return QStringLiteral("spannedfixed");
    case ctFixed: return QStringLiteral("fixed");
    case ctPercent: return QStringLiteral("percent");
    default: return QStringLiteral("unknown");
  }
}

QString RowTypeText(qint32 aType) {
  switch (aType) {
    case rtAuto: return QStringLiteral("auto");
    case rtFixed: return QStringLiteral("fixed");
    default: return QStringLiteral("unknown");
  }
}

}  // namespace

// Appends one name and one value per property to the two lists, which therefore have to be
// extended in step: the n-th name added belongs to the n-th value added. Neither list is cleared
// first, so a caller can collect several objects in the same pair.
void TTableArray::GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const {
  NamesSL << QStringLiteral("ColCount") << QStringLiteral("RowCount");
  PropertiesSL << QString::number(ColCount) << QString::number(RowCount);
  const std::pair<const char*, const QList<float>*> widths[] = {
      {"ColWidthLst", &ColWidthLst},           {"ColWidthCopy1Lst", &ColWidthCopy1Lst},
      {"ColWidthCopy2Lst", &ColWidthCopy2Lst}, {"ColMinWidthLst", &ColMinWidthLst},
      {"ColEstWidthLst", &ColEstWidthLst},     {"ColPercValueLst", &ColPercValueLst}};
  for (const auto& [name, list] : widths) {
    NamesSL << QString::fromLatin1(name);
    PropertiesSL << FloatListText(*list);
  }
  QStringList types;
  for (const qint32 type : ColumnTypeLst) types << ColumnTypeText(type);
  NamesSL << QStringLiteral("ColumnTypeLst");
  PropertiesSL << types.join(QStringLiteral(", "));
  QStringList same;
  for (const bool flag : ColSameWidthLst) same << (flag ? QStringLiteral("True") : QStringLiteral("False"));
  NamesSL << QStringLiteral("ColSameWidthLst");
  PropertiesSL << same.join(QStringLiteral(", "));
  const std::pair<const char*, const QList<float>*> heights[] = {{"ColHeightLst", &ColHeightLst},
                                                                 {"ColHeightCopy1Lst", &ColHeightCopy1Lst},
                                                                 {"ColHeightCopy2Lst", &ColHeightCopy2Lst}};
  for (const auto& [name, list] : heights) {
    NamesSL << QString::fromLatin1(name);
    PropertiesSL << FloatListText(*list);
  }
  QStringList rows;
  for (const qint32 type : RowTypeLst) rows << RowTypeText(type);
  NamesSL << QStringLiteral("RowTypeLst");
  PropertiesSL << rows.join(QStringLiteral(", "));
}

// Gives every list its length from ColCount and RowCount, so both must be set before the call.
// Whatever the lists held is lost, including the saved copies.
void TTableArray::SetLengthAndInitializeAll() {
  // A negative count is treated as zero, since a list cannot be given a negative length.
  const qsizetype columns = qMax(ColCount, 0);
  const qsizetype rows = qMax(RowCount, 0);
  for (QList<float>* list :
       {&ColWidthLst, &ColWidthCopy1Lst, &ColWidthCopy2Lst, &ColMinWidthLst, &ColEstWidthLst, &ColPercValueLst})
    list->fill(0.0f, columns);
  ColumnTypeLst.fill(ctAuto, columns);
  ColSameWidthLst.fill(false, columns);
  for (QList<float>* list : {&ColHeightLst, &ColHeightCopy1Lst, &ColHeightCopy2Lst}) list->fill(0.0f, rows);
  RowTypeLst.fill(rtAuto, rows);
}

// Resets values but keeps the present lengths, because fill without a size does not resize. The
// saved copies and ColSameWidthLst keep their contents, so a later restore still brings back the
// earlier widths or heights.
void TTableArray::InitializeAll() {
  for (QList<float>* list : {&ColWidthLst, &ColMinWidthLst, &ColPercValueLst, &ColEstWidthLst}) list->fill(0.0f);
  ColumnTypeLst.fill(ctAuto);
  ColHeightLst.fill(0.0f);
  RowTypeLst.fill(rtAuto);
}

void TTableArray::InitColHeightLst() { ColHeightLst.fill(0.0f); }
void TTableArray::InitColSameWidthLst() { ColSameWidthLst.fill(false); }
void TTableArray::InitRowTypeLst() { RowTypeLst.fill(rtAuto); }

// Takes the first snapshot of both widths and heights. RestoreWidthLst1 and RestoreHeightLst1
// bring it back separately, and a second call overwrites it.
void TTableArray::CopyWidthHeightLst() {
  ColWidthCopy1Lst = ColWidthLst;
  ColHeightCopy1Lst = ColHeightLst;
}

// Fills the second snapshot, independent of the first. For widths it serves as the reference of
// SetColSameWidthLst; the heights have their own restore method.
void TTableArray::CopyWidthLst2() { ColWidthCopy2Lst = ColWidthLst; }
void TTableArray::CopyHeightLst2() { ColHeightCopy2Lst = ColHeightLst; }
void TTableArray::RestoreWidthLst1() { ColWidthLst = ColWidthCopy1Lst; }
void TTableArray::RestoreHeightLst1() { ColHeightLst = ColHeightCopy1Lst; }
void TTableArray::RestoreHeightLst2() { ColHeightLst = ColHeightCopy2Lst; }

// Flags the columns whose width has not moved since CopyWidthLst2, which must have run before, or
// the comparison is against older or zeroed values. All three lists must have the same length, as
// only the length of ColSameWidthLst is checked.
void TTableArray::SetColSameWidthLst() {
  for (qsizetype i = 0; i < ColSameWidthLst.size(); ++i)
    ColSameWidthLst[i] = std::fabs(ColWidthLst[i] - ColWidthCopy2Lst[i]) < kLayoutEpsilon;
}

// ---- Counts ----

template <class Eligible>
qint32 TTableArray::CountColumns(qint32 FromColumn, qint32 ToColumn, const Eligible& aEligible) const {
  // Both ends of the range are included. An end before the start gives 0, which is how a table
  // with no columns, passing 0 to -1, is handled without a special case.
  qint32 count = 0;
  for (qint32 i = FromColumn; i <= ToColumn; ++i) {
    if (aEligible(i)) ++count;
  }
  return count;
}

qint32 TTableArray::CountAutoColumns() const { return CountAutoColumnsEx(0, ColCount - 1); }
qint32 TTableArray::CountAutoColumnsEx(qint32 FromColumn, qint32 ToColumn) const {
  return CountColumns(FromColumn, ToColumn, [this](qint32 i) { return ColumnTypeLst[i] == ctAuto; });
}
// Uses the same condition as AutoOrSpanned, so the result fits as the count argument of
// IncAutoSpannedWidths.
qint32 TTableArray::CountAutoSpannedColumns() const {
  return CountColumns(0, ColCount - 1,
                      [this](qint32 i) { return ColumnTypeLst[i] == ctAuto || ColumnTypeLst[i] == ctSpannedFixed; });
}
qint32 TTableArray::CountPercWidthColumns() const { return CountPercWidthColumnsEx(0, ColCount - 1); }
qint32 TTableArray::CountPercWidthColumnsEx(qint32 FromColumn, qint32 ToColumn) const {
  return CountColumns(FromColumn, ToColumn, [this](qint32 i) { return ColumnTypeLst[i] == ctPercent; });
}
qint32 TTableArray::CountZeroPercWidthColumns() const { return CountZeroPercWidthColumnsEx(0, ColCount - 1); }
// Counts percent columns that have no value yet. Columns of other types are left out even when
// their percentage is zero.
qint32 TTableArray::CountZeroPercWidthColumnsEx(qint32 FromColumn, qint32 ToColumn) const {
  return CountColumns(FromColumn, ToColumn,
                      [this](qint32 i) { return ColumnTypeLst[i] == ctPercent && ColPercValueLst[i] == 0.0f; });
}
qint32 TTableArray::CountFixedWidthColumns() const { return CountFixedWidthColumnsEx(0, ColCount - 1); }
qint32 TTableArray::CountFixedWidthColumnsEx(qint32 FromColumn, qint32 ToColumn) const {
  return CountColumns(FromColumn, ToColumn, [this](qint32 i) { return ColumnTypeLst[i] == ctFixed; });
}
qint32 TTableArray::CountSpannedFixedWidthColumns() const { return CountSpannedFixedWidthColumnsEx(0, ColCount - 1); }
qint32 TTableArray::CountSpannedFixedWidthColumnsEx(qint32 FromColumn, qint32 ToColumn) const {
  return CountColumns(FromColumn, ToColumn, [this](qint32 i) { return ColumnTypeLst[i] == ctSpannedFixed; });
}
qint32 TTableArray::CountAutoRowsEx(qint32 FromRow, qint32 ToRow) const {
  qint32 count = 0;
  for (qint32 i = FromRow; i <= ToRow; ++i) {
    if (RowTypeLst[i] == rtAuto) ++count;
  }
  return count;
}

// ---- Sums ----

template <class Eligible>
float TTableArray::SumColumns(const QList<float>& aList, qint32 FromColumn, qint32 ToColumn,
                              const Eligible& aEligible) const {
  // Adds from right to left, the same direction as Distribute. Float addition depends on order, so
  // reversing the loop could change the last digits of totals that are later compared and divided.
  // An empty range gives 0.
  float sum = 0.0f;
  for (qint32 i = ToColumn; i >= FromColumn; --i) {
    if (aEligible(i)) sum = sum + aList[i];
  }
  return sum;
}

namespace {
// Predicate for the totals and distributions that do not look at the type.
constexpr auto kEvery = [](qint32) { return true; };

// The entries of one type, or of any other type, in a type list.
auto TypeIs(const QList<qint32>& aTypes, qint32 aType) {
  // Captures the type list by reference, so the predicate sees the current types and must not
  // outlive the list. The callers here pass a member list and use the predicate within the same
  // call.
  return [&aTypes, aType](qint32 i) { return aTypes[i] == aType; };
}
auto TypeIsNot(const QList<qint32>& aTypes, qint32 aType) {
  return [&aTypes, aType](qint32 i) { return aTypes[i] != aType; };
}
// Auto and spanned-fixed columns grow together.
auto AutoOrSpanned(const QList<qint32>& aTypes) {
  return [&aTypes](qint32 i) { return aTypes[i] == ctAuto || aTypes[i] == ctSpannedFixed; };
}
}  // namespace

void TTableArray::SumAllWidth(float& Result) const { SumAllWidthEx(0, ColCount - 1, Result); }
void TTableArray::SumAllWidthEx(qint32 FromColumn, qint32 ToColumn, float& Result) const {
  Result = SumColumns(ColWidthLst, FromColumn, ToColumn, kEvery);
}
void TTableArray::SumAllMinWidth(float& Result) const { SumAllMinWidthEx(0, ColCount - 1, Result); }
void TTableArray::SumAllMinWidthEx(qint32 FromColumn, qint32 ToColumn, float& Result) const {
  Result = SumColumns(ColMinWidthLst, FromColumn, ToColumn, kEvery);
}
// The sums over all types but one give the part of a total that a resizing step must leave
// untouched. Subtracting it from the full total yields what the eligible columns hold, which is
// the base for their factor.
void TTableArray::SumNonAutoWidth(float& Result) const { SumNonAutoWidthEx(0, ColCount - 1, Result); }
void TTableArray::SumNonAutoWidthEx(qint32 FromColumn, qint32 ToColumn, float& Result) const {
  Result = SumColumns(ColWidthLst, FromColumn, ToColumn, TypeIsNot(ColumnTypeLst, ctAuto));
}
void TTableArray::SumNonAutoSpannedWidth(float& Result) const {
  Result = SumColumns(ColWidthLst, 0, ColCount - 1, [this](qint32 i) { return !AutoOrSpanned(ColumnTypeLst)(i); });
}
void TTableArray::SumFixedWidth(float& Result) const {
  Result = SumColumns(ColWidthLst, 0, ColCount - 1, TypeIs(ColumnTypeLst, ctFixed));
}
void TTableArray::SumNonFixedWidth(float& Result) const { SumNonFixedWidthEx(0, ColCount - 1, Result); }
void TTableArray::SumNonFixedWidthEx(qint32 FromColumn, qint32 ToColumn, float& Result) const {
  Result = SumColumns(ColWidthLst, FromColumn, ToColumn, TypeIsNot(ColumnTypeLst, ctFixed));
}
void TTableArray::SumNonSpannedFixedWidth(float& Result) const { SumNonSpannedFixedWidthEx(0, ColCount - 1, Result); }
void TTableArray::SumNonSpannedFixedWidthEx(qint32 FromColumn, qint32 ToColumn, float& Result) const {
  Result = SumColumns(ColWidthLst, FromColumn, ToColumn, TypeIsNot(ColumnTypeLst, ctSpannedFixed));
}
void TTableArray::SumNonPercWidth(float& Result) const { SumNonPercWidthEx(0, ColCount - 1, Result); }
void TTableArray::SumNonPercWidthEx(qint32 FromColumn, qint32 ToColumn, float& Result) const {
  Result = SumColumns(ColWidthLst, FromColumn, ToColumn, TypeIsNot(ColumnTypeLst, ctPercent));
}
void TTableArray::SumPercWidthEx(qint32 FromColumn, qint32 ToColumn, float& Result) const {
  Result = SumColumns(ColWidthLst, FromColumn, ToColumn, TypeIs(ColumnTypeLst, ctPercent));
}
void TTableArray::SumPercValue(float& Result) const { SumPercValueEx(0, ColCount - 1, Result); }
// Adds only the values of percent columns; a value stored for a column of another type does not
// count.
void TTableArray::SumPercValueEx(qint32 FromColumn, qint32 ToColumn, float& Result) const {
  Result = SumColumns(ColPercValueLst, FromColumn, ToColumn, TypeIs(ColumnTypeLst, ctPercent));
}
void TTableArray::SumNonAutoMinWidth(float& Result) const { SumNonAutoMinWidthEx(0, ColCount - 1, Result); }
void TTableArray::SumNonAutoMinWidthEx(qint32 FromColumn, qint32 ToColumn, float& Result) const {
  Result = SumColumns(ColMinWidthLst, FromColumn, ToColumn, TypeIsNot(ColumnTypeLst, ctAuto));
}
void TTableArray::SumNonFixedMinWidth(float& Result) const { SumNonFixedMinWidthEx(0, ColCount - 1, Result); }
void TTableArray::SumNonFixedMinWidthEx(qint32 FromColumn, qint32 ToColumn, float& Result) const {
  Result = SumColumns(ColMinWidthLst, FromColumn, ToColumn, TypeIsNot(ColumnTypeLst, ctFixed));
}
void TTableArray::SumNonSpannedFixedMinWidth(float& Result) const {
  SumNonSpannedFixedMinWidthEx(0, ColCount - 1, Result);
}
void TTableArray::SumNonSpannedFixedMinWidthEx(qint32 FromColumn, qint32 ToColumn, float& Result) const {
  Result = SumColumns(ColMinWidthLst, FromColumn, ToColumn, TypeIsNot(ColumnTypeLst, ctSpannedFixed));
}
void TTableArray::SumAllHeight(float& Result) const { SumAllHeightEx(0, RowCount - 1, Result); }
void TTableArray::SumAllHeightEx(qint32 FromRow, qint32 ToRow, float& Result) const {
  // SumColumns works on any list with a matching index, so the row heights go through it as well,
  // with row numbers as the range.
  Result = SumColumns(ColHeightLst, FromRow, ToRow, kEvery);
}
void TTableArray::SumNonAutoHeightEx(qint32 FromRow, qint32 ToRow, float& Result) const {
  Result = SumColumns(ColHeightLst, FromRow, ToRow, TypeIsNot(RowTypeLst, rtAuto));
}

// ---- Types, percentages and minimums ----

void TTableArray::SetSpannedFixedWidthEx(qint32 FromColumn, qint32 ToColumn) {
  for (qint32 i = FromColumn; i <= ToColumn; ++i) {
    if (ColumnTypeLst[i] == ctAuto) ColumnTypeLst[i] = ctSpannedFixed;
  }
}

void TTableArray::SetFixedHeightEx(qint32 FromRow, qint32 ToRow) {
  for (qint32 i = FromRow; i <= ToRow; ++i) {
    if (RowTypeLst[i] == rtAuto) RowTypeLst[i] = rtFixed;
  }
}

// Spreads the percentage of a spanning cell over its columns, then turns them into percent
// columns. Values are added only when the cell asks for more than its percent columns already
// total.
void TTableArray::SetPercWidthEx(qint32 FromColumn, qint32 ToColumn, float SpannedPercValue) {
  // Counts and sums are taken before anything is written, because the loops below change the very
  // values and types they are based on.
  const qint32 percent = CountPercWidthColumnsEx(FromColumn, ToColumn);
  const qint32 zero = CountZeroPercWidthColumnsEx(FromColumn, ToColumn);
  float sumPerc = 0.0f;
  float sumWidths = 0.0f;
  SumPercValueEx(FromColumn, ToColumn, sumPerc);
  SumNonPercWidthEx(FromColumn, ToColumn, sumWidths);
  const qint32 columns = ToColumn - FromColumn + 1;
  if (SpannedPercValue > sumPerc) {
    const float rest = SpannedPercValue - sumPerc;
    if (zero >= 1) {
      // The branch condition guarantees a divisor of at least 1.
      const float share = rest / static_cast<float>(zero);
      for (qint32 i = FromColumn; i <= ToColumn; ++i) {
        if (IsLayoutZero(ColPercValueLst[i])) ColPercValueLst[i] = share;
      }
    } else if (percent < columns) {
      // Columns without width share the rest equally rather than dividing by
      // zero.
      const bool proportional = Significant(sumWidths);
      // Splits the rest in proportion to the present widths. For a cell of 50 percent over a 20
      // percent column and two others of width 100 and 200, the rest is 30 and the factor 0.1,
      // giving 10 and 20. If both widths were zero, each would get 15.
      const float factor = proportional ? rest / sumWidths : 0.0f;
      const float share = rest / static_cast<float>(columns - percent);
      for (qint32 i = FromColumn; i <= ToColumn; ++i) {
        if (ColumnTypeLst[i] == ctPercent) continue;
        ColPercValueLst[i] = proportional ? ColWidthLst[i] * factor : share;
      }
    }
  }
  // Runs even if no value was assigned, so a column can become a percent column with the value 0.
  // The test is numeric and depends on the order of the type constants: only types below ctPercent
  // are converted.
  for (qint32 i = FromColumn; i <= ToColumn; ++i) {
    if (ColumnTypeLst[i] < ctPercent) ColumnTypeLst[i] = ctPercent;
  }
}

// Limits the running total to 100 from left to right, so earlier columns keep their share and
// later ones lose theirs: 60, 30 and 20 become 60, 30 and 10, and a further column would drop to
// 0. The column type is not considered.
void TTableArray::FixPercValues() {
  float total = 0.0f;
  for (qint32 i = 0; i < ColCount; ++i) {
    if (Greater(total + ColPercValueLst[i], 100.0f)) ColPercValueLst[i] = 100.0f - total;
    total = total + ColPercValueLst[i];
  }
}

// Overwrites the width of each percent column with its part of AvlblWidth; 25 percent of 400 gives
// 100. The percentages are used as they are, so any capping by FixPercValues has to happen before.
void TTableArray::CalculateFixedPercWidths(float AvlblWidth) {
  for (qint32 i = 0; i < ColCount; ++i) {
    if (ColumnTypeLst[i] != ctPercent) continue;
    const float part = AvlblWidth * ColPercValueLst[i];
    ColWidthLst[i] = part * 0.01f;
  }
}

// Finds the largest table width implied by a percent column: a width of 50 at 25 percent implies
// 200. Result stays at kUnsetLength when no percent column has a positive value.
void TTableArray::GetMaxCalculatedWidth(float& Result) const {
  Result = kUnsetLength;
  for (qint32 i = ColCount - 1; i >= 0; --i) {
    // The test for a positive percentage also protects the division below.
    if (ColumnTypeLst[i] != ctPercent || !Greater(ColPercValueLst[i], 0.0f)) continue;
    const float scaled = ColWidthLst[i] * 100.0f;
    const float implied = scaled / ColPercValueLst[i];
    if (Greater(implied, Result)) Result = implied;
  }
}

void TTableArray::KeepMinimumWidths() {
  for (qint32 i = ColCount - 1; i >= 0; --i) {
    // The minimum has to be raised before the width is checked against it. With an estimate of 40,
    // a minimum of 30 and a width of 35, the minimum becomes 40 and then the width becomes 40; in
    // the opposite order the width would stay at 35, below its new minimum.
    if (Greater(ColEstWidthLst[i], ColMinWidthLst[i])) ColMinWidthLst[i] = ColEstWidthLst[i];
    if (Greater(ColMinWidthLst[i], ColWidthLst[i])) ColWidthLst[i] = ColMinWidthLst[i];
  }
}

void TTableArray::SetToMinimum() { ColWidthLst = ColMinWidthLst; }

// Clears every type except fixed, percent columns included, which leaves the fixed widths as the
// whole table total.
void TTableArray::FL_SetNonFixedColsToZero() {
  for (qint32 i = 0; i < ColCount; ++i) {
    if (ColumnTypeLst[i] != ctFixed) ColWidthLst[i] = 0.0f;
  }
}

// ---- Growing ----

namespace {

// A growing distribution of widths or heights: proportional when the eligible
// entries hold something (|Old - S| beyond the tolerance), else equal shares of
// D over aDivisor entries (none for a divisor of 0).
template <class Eligible>
void Grow(QList<float>& aList, qint32 aFrom, qint32 aTo, float New, float Old, float S, bool aCounted, qint32 K,
          qint32 aDivisor, const Eligible& aEligible) {
  // Old is the present total of the range and S the part of it held by ineligible entries. If New
  // is not larger than Old, D is not positive and Distribute leaves the list as it is.
  const float D = New - Old;
  const float base = Old - S;
  if (Significant(base)) {
    // Scales the eligible part so that it fills what New leaves beside S. With Old = 300, S = 100
    // and New = 400 the factor is 300 / 200 = 1.5, so columns of 80 and 120 become 120 and 180,
    // which uses up exactly D = 100.
    const float factor = (New - S) / base;
    Distribute(aList, aFrom, aTo, D, aCounted, K, true, aEligible, [&](qint32 i) {
      const float scaled = aList[i] * factor;
      return TChange{scaled - aList[i]};
    });
    return;
  }
  // Reached when the eligible entries hold next to nothing, where a factor would have no base. A
  // divisor of 0 means there is nobody to share with, and the list stays unchanged.
  if (aDivisor <= 0) return;
  const float share = D / static_cast<float>(aDivisor);
  Distribute(aList, aFrom, aTo, D, aCounted, K, true, aEligible, [&](qint32) { return TChange{share}; });
}

// The heights in equal-share mode are set to the share, not raised by it.
template <class Eligible>
void GrowHeights(QList<float>& aList, qint32 aFrom, qint32 aTo, float New, float Old, float S, bool aCounted, qint32 K,
                 const Eligible& aEligible) {
  // An empty range is also sent to Grow, since its loop then visits nothing and the divisor of 0
  // prevents an equal share.
  const float base = Old - S;
  if (Significant(base) || aTo < aFrom) {
    Grow(aList, aFrom, aTo, New, Old, S, aCounted, K, 0, aEligible);
    return;
  }
  // The raw change is the distance from the present height to the share. Three empty rows raised
  // together to a total of 90 each become 30 high.
  const float share = (New - S) / static_cast<float>(aTo - aFrom + 1);
  Distribute(aList, aFrom, aTo, New - Old, aCounted, K, true, aEligible,
             [&](qint32 i) { return TChange{share - aList[i]}; });
}

}  // namespace

// MaximumTableWidth is the old total in this call. Nothing is held back, so S is 0 and every
// column scales by the same factor.
void TTableArray::IncAllWidths(float NewTableWidth, float MaximumTableWidth) {
  Grow(ColWidthLst, 0, ColCount - 1, NewTableWidth, MaximumTableWidth, 0.0f, false, 0, ColCount, kEvery);
}

// AutoColCount is both the limit on columns visited and the divisor for equal shares, so it should
// cover auto and spanned-fixed columns together. A smaller count would let only the rightmost of
// them grow.
void TTableArray::IncAutoSpannedWidths(qint32 AutoColCount, float NewTableWidth, float MaximumTableWidth) {
  float S = 0.0f;
  SumNonAutoSpannedWidth(S);
  Grow(ColWidthLst, 0, ColCount - 1, NewTableWidth, MaximumTableWidth, S, true, AutoColCount, AutoColCount,
       AutoOrSpanned(ColumnTypeLst));
}

void TTableArray::IncFixedWidths(qint32 FixedColCount, float NewTableWidth, float MaximumTableWidth) {
  float S = 0.0f;
  SumNonFixedWidth(S);
  Grow(ColWidthLst, 0, ColCount - 1, NewTableWidth, MaximumTableWidth, S, true, FixedColCount, FixedColCount,
       TypeIs(ColumnTypeLst, ctFixed));
}

// The SC_ variants work on a range of columns: the old and new widths are totals of that range,
// and the reserved sum S is taken over the same range so that the difference is right.
void TTableArray::SC_IncAllWidths(float NewWidth, float OldWidth, qint32 FromColumn, qint32 ToColumn) {
  Grow(ColWidthLst, FromColumn, ToColumn, NewWidth, OldWidth, 0.0f, false, 0, ToColumn - FromColumn + 1, kEvery);
}

void TTableArray::SC_IncAutoWidths(qint32 AutoColCount, float NewWidth, float OldWidth, qint32 FromColumn,
                                   qint32 ToColumn) {
  float S = 0.0f;
  SumNonAutoWidthEx(FromColumn, ToColumn, S);
  Grow(ColWidthLst, FromColumn, ToColumn, NewWidth, OldWidth, S, true, AutoColCount, AutoColCount,
       TypeIs(ColumnTypeLst, ctAuto));
}

void TTableArray::SC_IncSpannedFixedWidths(qint32 SpannedFixedColCount, float NewWidth, float OldWidth,
                                           qint32 FromColumn, qint32 ToColumn) {
  float S = 0.0f;
  SumNonSpannedFixedWidthEx(FromColumn, ToColumn, S);
  Grow(ColWidthLst, FromColumn, ToColumn, NewWidth, OldWidth, S, true, SpannedFixedColCount, SpannedFixedColCount,
       TypeIs(ColumnTypeLst, ctSpannedFixed));
}

void TTableArray::SC_IncFixedWidths(qint32 FixedColCount, float NewWidth, float OldWidth, qint32 FromColumn,
                                    qint32 ToColumn) {
  float S = 0.0f;
  SumNonFixedWidthEx(FromColumn, ToColumn, S);
  Grow(ColWidthLst, FromColumn, ToColumn, NewWidth, OldWidth, S, true, FixedColCount, FixedColCount,
       TypeIs(ColumnTypeLst, ctFixed));
}

// Here the percent columns are the reserved part, and all other types grow together.
void TTableArray::SC_IncNonPercWidths(qint32 NonPercColCount, float NewWidth, float OldWidth, qint32 FromColumn,
                                      qint32 ToColumn) {
  float S = 0.0f;
  SumPercWidthEx(FromColumn, ToColumn, S);
  Grow(ColWidthLst, FromColumn, ToColumn, NewWidth, OldWidth, S, true, NonPercColCount, NonPercColCount,
       TypeIsNot(ColumnTypeLst, ctPercent));
}

// Takes no old total: the space to share is NewWidth less all non-auto widths. With 300, 100 and
// two auto columns, each is raised by 100. The share is added to what a column already holds, so
// the total reaches NewWidth only if the auto columns start at zero.
void TTableArray::FL_IncAutoWidths(qint32 AutoColCount, float NewWidth) {
  if (AutoColCount <= 0) return;
  float S = 0.0f;
  SumNonAutoWidth(S);
  const float D = NewWidth - S;
  const float share = D / static_cast<float>(AutoColCount);
  Distribute(ColWidthLst, 0, ColCount - 1, D, true, AutoColCount, true, TypeIs(ColumnTypeLst, ctAuto),
             [&](qint32) { return TChange{share}; });
}

void TTableArray::FL_IncAllWidths(float NewWidth, float OldWidth) {
  Grow(ColWidthLst, 0, ColCount - 1, NewWidth, OldWidth, 0.0f, false, 0, ColCount, kEvery);
}

void TTableArray::IncAllHeights(float NewTotalHeight, float RealHeights, qint32 FromRow, qint32 ToRow) {
  GrowHeights(ColHeightLst, FromRow, ToRow, NewTotalHeight, RealHeights, 0.0f, false, 0, kEvery);
}

// Rows that are not auto keep their height and form the reserved sum; AutoRowCount limits how many
// auto rows are visited from the bottom up.
void TTableArray::IncAutoHeights(qint32 AutoRowCount, float NewTotalHeight, float RealHeights, qint32 FromRow,
                                 qint32 ToRow) {
  float S = 0.0f;
  SumNonAutoHeightEx(FromRow, ToRow, S);
  GrowHeights(ColHeightLst, FromRow, ToRow, NewTotalHeight, RealHeights, S, true, AutoRowCount,
              TypeIs(RowTypeLst, rtAuto));
}

// ---- Shrinking ----

// aType: 0 for every column, else the one eligible type (ctAuto, ctFixed,
// ctSpannedFixed).
void TTableArray::ShrinkTowardMinimums(qint32 aCount, bool aCounted, float NewTableWidth, float MaximumTableWidth,
                                       float MinimumTableWidth, qint32 aType) {
  // S and Smin collect the width and the minimum of the columns that must not shrink. For type 0
  // both stay 0, as every column takes part; this relies on none of the type constants used as
  // aType being 0.
  float S = 0.0f;
  float Smin = 0.0f;
  switch (aType) {
    case ctAuto:
      SumNonAutoWidth(S);
      SumNonAutoMinWidth(Smin);
      break;
    case ctFixed:
      SumNonFixedWidth(S);
      SumNonFixedMinWidth(Smin);
      break;
    case ctSpannedFixed:
      SumNonSpannedFixedWidth(S);
      SumNonSpannedFixedMinWidth(Smin);
      break;
    default: break;
  }
  const auto eligible = [this, aType](qint32 i) { return aType == 0 || ColumnTypeLst[i] == aType; };
  // D is the amount to remove, A the present width of the eligible columns and Amin the least they
  // can shrink to.
  const float D = MaximumTableWidth - NewTableWidth;
  const float A = MaximumTableWidth - S;
  const float Amin = MinimumTableWidth - Smin;
  // Every table-wide shrink would take the first mode; with equal totals it has
  // no factor, so it falls through to the next ones like the others.
  if (Significant(A - Amin)) {
    // The factor is the fraction of the space above the minimums that survives. Widths 200 and 100
    // with minimums of 50 each, shrunk from 300 to 200, give (200 - 100) / (300 - 100) = 0.5, so
    // the columns end at 125 and 75. A column with more space above its minimum gives up more.
    const float factor = (NewTableWidth - S - Amin) / (A - Amin);
    Distribute(ColWidthLst, 0, ColCount - 1, D, aCounted, aCount, false, eligible, [&](qint32 i) {
      const float w = ColWidthLst[i];
      const float m = ColMinWidthLst[i];
      const float part = (w - m) * factor;
      float t = m + part;
      // If the target lies below the sum of minimums, the factor is negative and t would fall
      // under m; the column then stops at its minimum.
      if (Greater(m, t)) t = m;
      return TChange{w - t, w - m};
    });
  } else if (Significant(A)) {
    // With no usable difference between width and minimum totals, the widths themselves are
    // scaled. The room still keeps each column at or above its minimum.
    const float factor = (NewTableWidth - S) / A;
    Distribute(ColWidthLst, 0, ColCount - 1, D, aCounted, aCount, false, eligible, [&](qint32 i) {
      const float w = ColWidthLst[i];
      const float scaled = w * factor;
      return TChange{w - scaled, w - ColMinWidthLst[i]};
    });
  } else {
    // Last resort when the eligible columns add up to about nothing: equal parts of D, over the
    // given count or over all columns, with the minimum still as a limit.
    const qint32 divisor = aCounted ? aCount : ColCount;
    if (divisor <= 0) return;
    const float share = D / static_cast<float>(divisor);
    Distribute(ColWidthLst, 0, ColCount - 1, D, aCounted, aCount, false, eligible, [&](qint32 i) {
      return TChange{share, ColWidthLst[i] - ColMinWidthLst[i]};
    });
  }
}

void TTableArray::DecAllWidths(float NewTableWidth, float MaximumTableWidth, float MinimumTableWidth) {
  ShrinkTowardMinimums(0, false, NewTableWidth, MaximumTableWidth, MinimumTableWidth, 0);
}

// The Dec methods for one type differ only in the type and count they pass on. AutoColCount limits
// the columns visited, so passing too few leaves the leftmost auto columns unshrunk.
void TTableArray::DecAutoWidths(qint32 AutoColCount, float NewTableWidth, float MaximumTableWidth,
                                float MinimumTableWidth) {
  ShrinkTowardMinimums(AutoColCount, true, NewTableWidth, MaximumTableWidth, MinimumTableWidth, ctAuto);
}

void TTableArray::DecFixedWidths(qint32 FixedColCount, float NewTableWidth, float MaximumTableWidth,
                                 float MinimumTableWidth) {
  ShrinkTowardMinimums(FixedColCount, true, NewTableWidth, MaximumTableWidth, MinimumTableWidth, ctFixed);
}

void TTableArray::DecSpannedFixedWidths(qint32 SpannedFixedColCount, float NewTableWidth, float MaximumTableWidth,
                                        float MinimumTableWidth) {
  ShrinkTowardMinimums(SpannedFixedColCount, true, NewTableWidth, MaximumTableWidth, MinimumTableWidth, ctSpannedFixed);
}

// Shrinks every type but fixed and ignores the minimums: the room of a column is its whole width,
// so it can go down to zero but not below.
void TTableArray::FL_DecNonFixedWidths(qint32 NonFixedColCount, float NewWidth, float OldWidth) {
  float S = 0.0f;
  SumFixedWidth(S);
  const float D = OldWidth - NewWidth;
  const auto eligible = TypeIsNot(ColumnTypeLst, ctFixed);
  if (Significant(OldWidth - S)) {
    // With a table going from 500 to 300 and 100 of it fixed, the factor is 200 / 400 = 0.5, and
    // columns of 300 and 100 become 150 and 50. If NewWidth is less than the fixed part, the
    // factor turns negative and the room stops the columns at zero.
    const float factor = (NewWidth - S) / (OldWidth - S);
    Distribute(ColWidthLst, 0, ColCount - 1, D, true, NonFixedColCount, false, eligible, [&](qint32 i) {
      const float w = ColWidthLst[i];
      const float scaled = w * factor;
      return TChange{w - scaled, w};
    });
    return;
  }
  if (NonFixedColCount <= 0) return;
  const float share = D / static_cast<float>(NonFixedColCount);
  Distribute(ColWidthLst, 0, ColCount - 1, D, true, NonFixedColCount, false, eligible, [&](qint32 i) {
    return TChange{share, ColWidthLst[i]};
  });
}

// ---- Minimums of spanning cells ----

// aType: 0 for every column of the range, else the one eligible type.
void TTableArray::GrowMinimums(qint32 aCount, bool aCounted, float NewMinWidth, float OldMinWidth, float SumWidths,
                               float TotalWidth, qint32 FromColumn, qint32 ToColumn, qint32 aType) {
  // Sw and Sm are the width and minimum of the columns in the range that stay as they are; for
  // type 0 both remain 0.
  float Sw = 0.0f;
  float Sm = 0.0f;
  switch (aType) {
    case ctAuto:
      SumNonAutoWidthEx(FromColumn, ToColumn, Sw);
      SumNonAutoMinWidthEx(FromColumn, ToColumn, Sm);
      break;
    case ctFixed:
      SumNonFixedWidthEx(FromColumn, ToColumn, Sw);
      SumNonFixedMinWidthEx(FromColumn, ToColumn, Sm);
      break;
    case ctSpannedFixed:
      SumNonSpannedFixedWidthEx(FromColumn, ToColumn, Sw);
      SumNonSpannedFixedMinWidthEx(FromColumn, ToColumn, Sm);
      break;
    default: break;
  }
  const auto eligible = [this, aType](qint32 i) { return aType == 0 || ColumnTypeLst[i] == aType; };
  // A minimum may rise only as far as the present width of its column. Where the two already meet
  // there is no room and the minimum stays.
  const auto room = [this](qint32 i) { return ColWidthLst[i] - ColMinWidthLst[i]; };
  const float D = NewMinWidth - OldMinWidth;
  // The same four totals reduced to the eligible columns: nE and oE are the new and old minimum,
  // WE and TE the parts of SumWidths and TotalWidth.
  const float nE = NewMinWidth - Sm;
  const float oE = OldMinWidth - Sm;
  const float WE = SumWidths - Sw;
  const float TE = TotalWidth - Sw;
  const qint32 divisor = aCounted ? aCount : ToColumn - FromColumn + 1;
  // Guarded because a count of 0 is possible; equalShares checks the divisor again and then does
  // nothing.
  const float share = divisor > 0 ? D / static_cast<float>(divisor) : 0.0f;
  const auto equalShares = [&] {
    if (divisor <= 0) return;
    Distribute(ColMinWidthLst, FromColumn, ToColumn, D, aCounted, aCount, true, eligible, [&](qint32 i) {
      return TChange{share, room(i)};
    });
  };
  const auto scaleBy = [&](float aFactor) {
    Distribute(ColMinWidthLst, FromColumn, ToColumn, D, aCounted, aCount, true, eligible, [&](qint32 i) {
      const float m = ColMinWidthLst[i];
      const float scaled = m * aFactor;
      return TChange{scaled - m, room(i)};
    });
  };
  if (aType == 0 || aType == ctFixed) {
    if (Significant(WE - oE)) {
      // The factor is the part of the gap between minimum and width that remains. Widths of 100
      // and 100 with minimums of 20 and 60, a total of 200 and a minimum raised from 80 to 140
      // give 60 / 120 = 0.5, so the minimums become 60 and 80, adding exactly 60.
      const float factor = (TE - nE) / (WE - oE);
      Distribute(ColMinWidthLst, FromColumn, ToColumn, D, aCounted, aCount, true, eligible, [&](qint32 i) {
        const float w = ColWidthLst[i];
        const float m = ColMinWidthLst[i];
        const float part = (w - m) * factor;
        float t = w - part;
        // A factor above 1 would place the target under the present minimum; the clamp turns that
        // into no change, so a minimum is never lowered.
        if (Greater(m, t)) t = m;
        return TChange{t - m, room(i)};
      });
    } else if (Significant(oE)) {
      // Without a gap between the width and minimum totals, the minimums are scaled by their own
      // ratio, and the room still applies to each column.
      scaleBy(nE / oE);
    } else {
      equalShares();
    }
    return;
  }
  // Auto and spanned-fixed columns aim for the larger of the new minimum and their part of the
  // total width. The factor may then ask for more than D, in which case the limits in Distribute
  // decide and the columns on the right are served first. With minimums of 20 and 30, nE = 80 and
  // TE = 200, the factor is 4 and the right column takes all 30, provided its width leaves that
  // much room.
  float g = nE;
  if (Greater(TE, nE)) g = TE;
  if (Significant(oE)) {
    scaleBy(g / oE);
  } else {
    equalShares();
  }
}

// Passes no count, so every column of the range is visited until the raise is used up, and equal
// shares are divided by the length of the range.
void TTableArray::SC_IncAllMinWidths(float NewMinWidth, float OldMinWidth, float SumWidths, float TotalWidth,
                                     qint32 FromColumn, qint32 ToColumn) {
  GrowMinimums(0, false, NewMinWidth, OldMinWidth, SumWidths, TotalWidth, FromColumn, ToColumn, 0);
}

// AutoColCount should be the number of auto columns in the same range, as CountAutoColumnsEx
// returns it, because it both ends the loop and divides the equal shares.
void TTableArray::SC_IncAutoMinWidths(qint32 AutoColCount, float NewMinWidth, float OldMinWidth, float SumWidths,
                                      float TotalWidth, qint32 FromColumn, qint32 ToColumn) {
  GrowMinimums(AutoColCount, true, NewMinWidth, OldMinWidth, SumWidths, TotalWidth, FromColumn, ToColumn, ctAuto);
}

void TTableArray::SC_IncSpannedFixedMinWidths(qint32 SpannedFixedColCount, float NewMinWidth, float OldMinWidth,
                                              float SumWidths, float TotalWidth, qint32 FromColumn, qint32 ToColumn) {
  GrowMinimums(SpannedFixedColCount, true, NewMinWidth, OldMinWidth, SumWidths, TotalWidth, FromColumn, ToColumn,
               ctSpannedFixed);
}

// Fixed columns follow the gap-based calculation that is also used for all columns, unlike the
// auto and spanned-fixed variants.
void TTableArray::SC_IncFixedMinWidths(qint32 FixedColCount, float NewMinWidth, float OldMinWidth, float SumWidths,
                                       float TotalWidth, qint32 FromColumn, qint32 ToColumn) {
  GrowMinimums(FixedColCount, true, NewMinWidth, OldMinWidth, SumWidths, TotalWidth, FromColumn, ToColumn, ctFixed);
}
