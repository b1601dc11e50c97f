/*
 * Merges newly read header rows into a list already sorted in the same order, so that the stored
 * rows need not all be read again. The packed order is reduced to one sort column, and the
 * comparisons repeat the database's ordering on the kept sort keys. Headers and Keys run in
 * parallel, so an entry of one is moved together with its partner. Only the new rows are sorted;
 * one pass then joins both lists.
 */
#include "storage/messages/uNNTPStoredHeaders.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <vector>

namespace {

using TSortKey = TNNTPStoredHeaders::TSortKey;

enum class TKeyColumn { None, Subject, FromName, Date };

struct TSequence {
  TKeyColumn Column = TKeyColumn::None;
  bool Descending = false;
};

// The first field of the packed order that is 1 (ascending) or 2 (descending),
// looked at in the order subject, sender, date, as the read's ORDER BY takes it.
TSequence SequenceOf(int aOrder) {
  const std::pair<int, TKeyColumn> Fields[] = {
      {6, TKeyColumn::Subject}, {4, TKeyColumn::FromName}, {0, TKeyColumn::Date}};
  for (const auto& [Shift, Column] : Fields) {
    // With 0x12 the subject bits give 0 and the sender bits give 1, so the result is sender
    // ascending and the date's 2 is not looked at.
    const int Field = (aOrder >> Shift) & 3;
    if (Field == 1 || Field == 2) return {Column, Field == 2};
  }
  return {};
}

int NullsFirst(const QString& aLeft, const QString& aRight) {
  return int(!aLeft.isNull()) - int(!aRight.isNull());
}

int ByLength(const QString& aLeft, const QString& aRight) {
  return aLeft.size() < aRight.size() ? -1 : int(aLeft.size() > aRight.size());
}

// SQLite's order of two stored texts: NULL first, then the stored UTF-16 bytes
// (memcmp), then the shorter first.
int CompareBytes(const QString& aLeft, const QString& aRight) {
  if (aLeft.isNull() || aRight.isNull()) return NullsFirst(aLeft, aRight);
  const qsizetype Common = qMin(aLeft.size(), aRight.size());
  if (Common > 0) {
    // Bytes are compared, not code units: on a little-endian machine U+0100 is 00 01 and sorts
    // before A, which is 41 00.
    if (const int Bytes = std::memcmp(aLeft.constData(), aRight.constData(), Common * sizeof(QChar)); Bytes != 0)
      return Bytes;
  }
  return ByLength(aLeft, aRight);
}

struct TRow {
  const TSortKey& Key;
  int ID;
};

int CompareIndexed(const TRow& aLeft, const TRow& aRight) {
  for (const auto Field : {&TSortKey::Subject, &TSortKey::FromName, &TSortKey::FromAddress, &TSortKey::Date})
    if (const int Order = CompareBytes(aLeft.Key.*Field, aRight.Key.*Field); Order != 0) return Order;
  // The ID settles full ties, so rows with different IDs never compare equal and the unstable
  // std::sort still gives one fixed result.
  return aLeft.ID < aRight.ID ? -1 : int(aLeft.ID > aRight.ID);
}

bool Before(const TRow& aLeft, const TRow& aRight, TSequence aSequence) {
  const QString TSortKey::*Field = &TSortKey::Date;
  switch (aSequence.Column) {
    case TKeyColumn::None: return CompareIndexed(aLeft, aRight) < 0;
    case TKeyColumn::Subject:
      // Descending subject turns the whole chain round, ties and ID included, whereas descending
      // sender or date reverses just its own column and leaves ties ascending.
      return aSequence.Descending ? CompareIndexed(aLeft, aRight) > 0 : CompareIndexed(aLeft, aRight) < 0;
    case TKeyColumn::FromName: Field = &TSortKey::FromName; break;
    case TKeyColumn::Date: break;
  }
  const int Order = CompareBytes(aLeft.Key.*Field, aRight.Key.*Field);
  if (Order != 0) return aSequence.Descending ? Order > 0 : Order < 0;
  return CompareIndexed(aLeft, aRight) < 0;
}

TRow RowOf(const TNNTPStoredHeaders& aList, qsizetype aIndex) {
  return {aList.Keys.at(aIndex), aList.Headers.at(aIndex).ID};
}

}  // namespace

void MergeStoredHeaders(TNNTPStoredHeaders& aHeaders, TNNTPStoredHeaders& aNewRows, int aOrder) {
  // Raised before the early returns, so that each way out keeps the highest row ID and it never
  // goes back.
  aHeaders.LastRowID = qMax(aHeaders.LastRowID, aNewRows.LastRowID);
  if (aHeaders.Headers.isEmpty()) {
    // A whole read came in the database's own order.
    aHeaders.Headers.swap(aNewRows.Headers);
    aHeaders.Keys.swap(aNewRows.Keys);
    return;
  }
  // Nothing new (the last notice of a download): the list stands as it is.
  if (aNewRows.Headers.isEmpty()) {
    aNewRows.Keys.clear();
    return;
  }
  const TSequence Sequence = SequenceOf(aOrder);
  const qsizetype Old = aHeaders.Headers.size();
  const qsizetype New = aNewRows.Headers.size();
  std::vector<qsizetype> Added(static_cast<std::size_t>(New));
  std::iota(Added.begin(), Added.end(), qsizetype(0));
  // Sorting indexes leaves Headers and Keys in place and still matched.
  std::sort(Added.begin(), Added.end(), [&](qsizetype aLeft, qsizetype aRight) {
    return Before(RowOf(aNewRows, aLeft), RowOf(aNewRows, aRight), Sequence);
  });
  TNNTPHeaderInfoArray Headers;
  QList<TSortKey> Keys;
  Headers.reserve(Old + New);
  Keys.reserve(Old + New);
  qsizetype I = 0;
  auto J = Added.cbegin();
  const auto TakeOld = [&] {
    Headers.append(std::move(aHeaders.Headers[I]));
    Keys.append(std::move(aHeaders.Keys[I]));
    ++I;
  };
  const auto TakeNew = [&] {
    Headers.append(std::move(aNewRows.Headers[*J]));
    Keys.append(std::move(aNewRows.Keys[*J]));
    ++J;
  };
  while (I < Old && J != Added.cend()) {
    // Both rows compared are still unmoved, since each take step advances past what it moved. On a
    // tie the old row goes first.
    if (Before(RowOf(aNewRows, *J), RowOf(aHeaders, I), Sequence)) {
      TakeNew();
    } else {
      TakeOld();
    }
  }
  while (I < Old) TakeOld();
  while (J != Added.cend()) TakeNew();
  aHeaders.Headers = std::move(Headers);
  aHeaders.Keys = std::move(Keys);
  aNewRows.Headers.clear();
  aNewRows.Keys.clear();
}
