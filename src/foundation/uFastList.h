#pragma once
// A growable array of object pointers: the base of most typed lists of the program.
// It is cheaper than a general container on purpose: no notifications, no duplicate
// checks, no index checks on the hot paths (Insert, Delete and the slots are the
// caller's responsibility), and growth in fixed steps. It never destroys its items
// except through ClearAndFree, FreeRange and FreeAndDeleteRange; a list that owns
// its items is a TFastObjectList. No locking: an owner that shares a list
// guards it with its own lock.
#include <algorithm>
#include <climits>
#include <memory>
#include <new>

#include "foundation/uFoundationLog.h"
#include "platform/win/PlatformLog.h"

template <class T>
class TFastList {
 public:
  TFastList() = default;
  TFastList(const TFastList&) = delete;
  TFastList& operator=(const TFastList&) = delete;
  // Releases the slot array only; the items stay alive.
  virtual ~TFastList() = default;

  int Count() const { return FCount; }
  int Capacity() const { return FCapacity; }

  // The slots. Valid indexes are 0 to Count()-1; they are not checked.
  T*& operator[](int Index) { return Items[Index]; }
  T* operator[](int Index) const { return Items[Index]; }

  int Add(T* Item) {
    if (FCount == FCapacity) Grow();
    Items[FCount] = Item;
    return FCount++;
  }

  // Index must lie in 0 to Count().
  void Insert(int Index, T* Item) {
    if (FCount == FCapacity) Grow();
    std::copy_backward(&Items[Index], &Items[FCount], &Items[FCount + 1]);
    Items[Index] = Item;
    ++FCount;
  }

  // Index must lie in 0 to Count()-1. The item is not freed.
  void Delete(int Index) {
    std::copy(&Items[Index + 1], &Items[FCount], &Items[Index]);
    --FCount;
  }

  int Remove(T* Item) {
    const int Index = IndexOf(Item);
    if (Index >= 0) Delete(Index);
    return Index;
  }

  // By pointer identity, the first match from the front.
  int IndexOf(const T* Item) const {
    for (int I = 0; I < FCount; ++I) {
      if (Items[I] == Item) return I;
    }
    return -1;
  }

  void Clear() {
    Items.reset();
    FCount = 0;
    FCapacity = 0;
  }

  // Frees from the last item to the first. Should an item's destructor throw, the
  // walk stops there and the items not yet reached stay in the list.
  void ClearAndFree() {
    for (int I = FCount - 1; I >= 0; --I) {
      T* Item = Items[I];
      if (Item == nullptr) continue;
      Items[I] = nullptr;
      try {
        std::default_delete<T>()(Item);
      } catch (...) {
        qCWarning(lcFoundation).noquote() << "freeing a list item failed, the items before it stay:"
                                          << CurrentExceptionText();
        return;
      }
    }
    Clear();
  }

  // Grows with its own rule: whenever the new total reaches the capacity (equal
  // included), to total + total/4, so a list filled by copying keeps some room.
  void AddItems(const TFastList* aList) {
    if (aList == nullptr || aList->FCount == 0) return;
    const int Added = aList->FCount;
    const long long Total = static_cast<long long>(FCount) + Added;
    if (Total > INT_MAX) throw std::bad_alloc();
    if (Total >= FCapacity) SetCapacity(Total + Total / 4);
    // Read the source slots only now: aList may be this list, and growing moved them.
    std::copy_n(&aList->Items[0], Added, &Items[FCount]);
    FCount += Added;
  }

  // compare(const T* a, const T* b) -> int: <0 when a sorts first, 0 equal, >0 after.
  // Not stable.
  template <class Compare>
  void Sort(Compare compare) {
    if (FCount > 1) QuickSort(0, FCount - 1, compare);
  }

  // The range operations do nothing unless 0 <= aFrom <= aTo < Count().
  void FreeRange(int aFrom, int aTo) {
    if (!ValidRange(aFrom, aTo)) return;
    for (int I = aFrom; I <= aTo; ++I) {
      T* Item = Items[I];
      Items[I] = nullptr;
      std::default_delete<T>()(Item);
    }
  }

  void DeleteRange(int aFrom, int aTo) {
    if (!ValidRange(aFrom, aTo)) return;
    std::copy(&Items[aTo + 1], &Items[FCount], &Items[aFrom]);
    FCount -= aTo - aFrom + 1;
  }

  void FreeAndDeleteRange(int aFrom, int aTo) {
    if (!ValidRange(aFrom, aTo)) return;
    FreeRange(aFrom, aTo);
    DeleteRange(aFrom, aTo);
  }

  void MoveUp(int aIndex) {
    if (aIndex > 0 && aIndex < FCount) std::swap(Items[aIndex - 1], Items[aIndex]);
  }

  void MoveDown(int aIndex) {
    if (aIndex >= 0 && aIndex + 1 < FCount) std::swap(Items[aIndex], Items[aIndex + 1]);
  }

  // Takes the item at aFrom out and puts it at aTo; the items between close up.
  void Move(int aFrom, int aTo) {
    if (aFrom < 0 || aFrom >= FCount || aTo < 0 || aTo >= FCount || aFrom == aTo) return;
    T** Base = Items.get();
    if (aFrom < aTo) {
      std::rotate(Base + aFrom, Base + aFrom + 1, Base + aTo + 1);
    } else {
      std::rotate(Base + aTo, Base + aFrom, Base + aFrom + 1);
    }
  }

 protected:
  int FCount = 0;
  int FCapacity = 0;
  std::unique_ptr<T*[]> Items;

 private:
  bool ValidRange(int aFrom, int aTo) const { return aFrom >= 0 && aFrom <= aTo && aTo < FCount; }

  // Small lists grow by 4, middling ones by 16, large ones by a quarter: the
  // capacities run 4, 8, 12, 28, 44, 60, 76, 95, 118, ...
  void Grow() {
    int Delta = 4;
    if (FCapacity > 64) {
      Delta = FCapacity / 4;
    } else if (FCapacity > 8) {
      Delta = 16;
    }
    SetCapacity(static_cast<long long>(FCapacity) + Delta);
  }

  // The new array is filled before it replaces the old one, so a failed
  // allocation leaves count, capacity and slots as they were.
  void SetCapacity(long long aCapacity) {
    if (aCapacity > INT_MAX) aCapacity = INT_MAX;
    if (aCapacity <= FCount) throw std::bad_alloc();
    auto NewItems = std::make_unique<T*[]>(static_cast<std::size_t>(aCapacity));
    if (FCount > 0) std::copy_n(Items.get(), FCount, NewItems.get());
    Items = std::move(NewItems);
    FCapacity = static_cast<int>(aCapacity);
  }

  // Hoare's partition around the middle item's value; recursion on the left part,
  // iteration on the right. The scans also stop at the bounds, so a compare
  // function that is not a consistent order cannot walk off the array.
  template <class Compare>
  void QuickSort(int L, int R, Compare& compare) {
    int I;
    do {
      I = L;
      int J = R;
      const T* P = Items[(L + R) >> 1];
      do {
        while (I < R && compare(Items[I], P) < 0) ++I;
        while (J > L && compare(Items[J], P) > 0) --J;
        if (I <= J) {
          if (I != J) std::swap(Items[I], Items[J]);
          ++I;
          --J;
        }
      } while (I <= J);
      if (L < J) QuickSort(L, J, compare);
      L = I;
    } while (I < R);
  }
};

// A TFastList that owns its items: whatever it still holds is freed, from the
// last item to the first, when the list goes.
template <class T>
class TFastObjectList : public TFastList<T> {
 public:
  TFastObjectList() = default;
  ~TFastObjectList() override { this->ClearAndFree(); }
};
