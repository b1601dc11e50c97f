#include "foundation/uFastStringList.h"

#include <algorithm>
#include <climits>
#include <new>
#include <utility>

#include "foundation/uUserLocale.h"

void TFastStringList::SetCapacity(int aCapacity) {
  if (aCapacity <= FCapacity) return;
  // Filled before it replaces the old array, so a failed allocation changes nothing.
  auto NewItems = std::make_unique<QString[]>(static_cast<std::size_t>(aCapacity));
  std::move(Items.get(), Items.get() + FCount, NewItems.get());
  Items = std::move(NewItems);
  FCapacity = aCapacity;
}

// The same steps as the pointer lists: 4, 8, 12, 28, 44, 60, 76, 95, 118, ...
void TFastStringList::Grow() {
  int Delta = 4;
  if (FCapacity > 64) {
    Delta = FCapacity / 4;
  } else if (FCapacity > 8) {
    Delta = 16;
  }
  if (FCapacity == INT_MAX) throw std::bad_alloc();
  SetCapacity(FCapacity > INT_MAX - Delta ? INT_MAX : FCapacity + Delta);
}

int TFastStringList::Add(const QString& S) {
  // S may be one of our own strings, which growing moves away: hold it first.
  QString Held = S;
  if (FCount == FCapacity) Grow();
  Items[FCount] = std::move(Held);
  return FCount++;
}

void TFastStringList::Delete(int index) {
  std::move(Items.get() + index + 1, Items.get() + FCount, Items.get() + index);
  --FCount;
  Items[FCount] = QString();
}

void TFastStringList::DeleteItemsFromIndex(int index) {
  const int Keep = std::clamp(index + 1, 0, FCount);
  for (int I = FCount - 1; I >= Keep; --I) Items[I] = QString();
  FCount = Keep;
}

void TFastStringList::Clear() {
  if (FCount == 0) return;
  Items.reset();
  FCount = 0;
  FCapacity = 0;
}

void TFastStringList::SetText(const QString& SrcString) {
  Clear();
  const qsizetype Len = SrcString.size();
  qsizetype PieceStart = 0;
  // The last character is never a separator: a trailing CR stays in the last piece.
  for (qsizetype I = 0; I < Len - 1; ++I) {
    if (SrcString[I] == u'\r') {
      Add(SrcString.mid(PieceStart, I - PieceStart));
      PieceStart = I + 1;
    }
  }
  Add(SrcString.mid(PieceStart));
}

void TFastStringList::AddStrings(const QStringList& SrcStrings) {
  for (const QString& S : SrcStrings) Add(S);
}

void TFastStringList::AddStrings(const TFastStringList& SrcStrings) {
  // Counted first: SrcStrings may be this very list.
  const int N = SrcStrings.FCount;
  for (int I = 0; I < N; ++I) Add(SrcStrings.Items[I]);
}

void TFastStringList::Sort() {
  if (FCount > 1) QuickSort(0, FCount - 1);
  FSorted = true;
}

// Hoare's partition around the middle string, whose index follows it through the
// exchanges; recursion on the left part, iteration on the right. The scans stop at
// the ends of the list, whatever the collation answers.
void TFastStringList::QuickSort(int L, int R) {
  int I;
  do {
    I = L;
    int J = R;
    int P = (L + R) >> 1;
    do {
      while (I < FCount - 1 && CompareTextUserLocale(Items[I], Items[P]) < 0) ++I;
      while (J > 0 && CompareTextUserLocale(Items[J], Items[P]) > 0) --J;
      if (I <= J) {
        if (I != J) {
          std::swap(Items[I], Items[J]);
          if (P == I) {
            P = J;
          } else if (P == J) {
            P = I;
          }
        }
        ++I;
        --J;
      }
    } while (I <= J);
    if (L < J) QuickSort(L, J);
    L = I;
  } while (I < R);
}

int TFastStringList::IndexOf(const QString& NewString) const {
  if (!FSorted) {
    for (int I = 0; I < FCount; ++I) {
      if (CompareTextUserLocale(NewString, Items[I]) == 0) return I;
    }
    return -1;
  }
  int Lo = -1;
  int Hi = FCount - 1;
  while (Hi - Lo > 1) {
    const int Mid = (Lo + Hi) / 2;
    const int Cmp = CompareTextUserLocale(NewString, Items[Mid]);
    if (Cmp < 0) {
      Hi = Mid;
    } else if (Cmp > 0) {
      Lo = Mid;
    } else {
      return Mid;
    }
  }
  if (Hi >= 0 && CompareTextUserLocale(NewString, Items[Hi]) == 0) return Hi;
  return -1;
}
