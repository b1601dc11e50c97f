#pragma once
// A growable array of strings with splitting at carriage returns, a sort and a
// search that both ignore letter case in the user's locale; the search halves the
// range once the list has been sorted. Sorted, once set by Sort, stays set: a
// caller that adds to a sorted list keeps it in order itself. No locking.
#include <QString>
#include <QStringList>
#include <memory>

class TFastStringList {
 public:
  TFastStringList() = default;
  TFastStringList(const TFastStringList&) = delete;
  TFastStringList& operator=(const TFastStringList&) = delete;
  ~TFastStringList() = default;

  int Count() const { return FCount; }
  int Capacity() const { return FCapacity; }
  // Grows the slot array to aCapacity when that is larger; never shrinks it.
  void SetCapacity(int aCapacity);
  bool Sorted() const { return FSorted; }

  // The strings. Valid indexes are 0 to Count()-1; they are not checked.
  QString& operator[](int index) { return Items[index]; }
  const QString& operator[](int index) const { return Items[index]; }

  int Add(const QString& S);
  // index must lie in 0 to Count()-1.
  void Delete(int index);
  // Keeps the strings up to and including index, drops the rest.
  void DeleteItemsFromIndex(int index);
  // Releases the strings and the slots; a list with no strings keeps its slots.
  void Clear();
  // Clears, then appends the pieces between carriage returns. A CR as the very
  // last character stays in the last piece; an empty text gives one empty string.
  void SetText(const QString& SrcString);
  void AddStrings(const QStringList& SrcStrings);
  void AddStrings(const TFastStringList& SrcStrings);

  void Sort();
  // Position of a string equal to NewString ignoring case; -1 when none.
  int IndexOf(const QString& NewString) const;

 private:
  void Grow();
  void QuickSort(int L, int R);

  int FCount = 0;
  int FCapacity = 0;
  bool FSorted = false;
  // Slots at or past FCount hold null strings, so no text outlives its removal.
  std::unique_ptr<QString[]> Items;
};
