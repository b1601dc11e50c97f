/*
 * Checks a list of pointers: how its capacity grows, how items are inserted, moved, removed and
 * sorted, and which operations destroy what the pointers refer to. Items that log or count their
 * destruction make a missing or double free visible. Many cases are table rows that each start
 * from a fresh five-item list and compare the slots, written as text, with the expected string.
 * Ownership is the point to watch: the list frees only through the operations named for it, so
 * each test must release the rest itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/uFastList.h"

namespace {

// An item that counts its own destructions, so freeing twice or not at all shows.
struct TCountedItem {
  // The counter belongs to the test and must outlive the item, whose destructor writes to it.
  explicit TCountedItem(int* aFreed) : Freed(aFreed) {}
  ~TCountedItem() { ++*Freed; }
  int* Freed;
};

struct TNamed {
  char Name;
};

// Five items A to E the tests arrange in lists; the list never owns them here.
class FastListOfNamed : public ::testing::Test {
 protected:
  // Each letter picks its item by distance from 'A', so "C" adds FItems[2]. Only the letters A to
  // E have an item behind them.
  void Fill(TFastList<TNamed>& aList, const std::string& aNames) {
    for (const char C : aNames) aList.Add(&FItems[C - 'A']);
  }
  // Writes the slots in order as one string, with '-' for nil, so a whole list can be compared at
  // once.
  static std::string Names(const TFastList<TNamed>& aList) {
    std::string Result;
    for (int I = 0; I < aList.Count(); ++I) Result += aList[I] ? aList[I]->Name : '-';
    return Result;
  }
  TNamed FItems[5] = {{'A'}, {'B'}, {'C'}, {'D'}, {'E'}};
};

}  // namespace

TEST(FastList, GrowsThroughTheFixedCapacitySteps) {
  TFastList<TNamed> List;
  EXPECT_EQ(List.Count(), 0);
  EXPECT_EQ(List.Capacity(), 0);
  TNamed Item{'x'};
  std::vector<int> Seen;
  for (int I = 0; I < 100; ++I) {
    // The same pointer is added a hundred times: the list accepts duplicates, and Add returns the
    // index of the new slot.
    EXPECT_EQ(List.Add(&Item), I);
    if (Seen.empty() || Seen.back() != List.Capacity()) Seen.push_back(List.Capacity());
  }
  // The steps add 4 up to a capacity of 12, then 16 up to 76, and after that a quarter of the
  // capacity, rounded down: 76 + 19 = 95 and 95 + 23 = 118.
  EXPECT_EQ(Seen, (std::vector<int>{4, 8, 12, 28, 44, 60, 76, 95, 118}));

  // Insert takes its slot by the same steps.
  TFastList<TNamed> Inserted;
  // Twelve inserts fill the steps 4, 8 and 12, and the thirteenth forces the step to 28.
  for (int I = 0; I < 13; ++I) Inserted.Insert(0, &Item);
  EXPECT_EQ(Inserted.Capacity(), 28);
}

TEST_F(FastListOfNamed, InsertDeleteRemoveAndIndexOfKeepTheOrder) {
  TFastList<TNamed> List;
  Fill(List, "ACE");
  List.Insert(1, &FItems[1]);
  List.Insert(3, &FItems[3]);
  // An index equal to the count is allowed and appends. Nil is an ordinary entry that takes a slot
  // and can be searched for.
  List.Insert(5, nullptr);
  EXPECT_EQ(Names(List), "ABCDE-");
  EXPECT_EQ(List.IndexOf(nullptr), 5);

  List.Add(&FItems[1]);
  EXPECT_EQ(List.IndexOf(&FItems[1]), 1) << "the first of two equal pointers";
  // Remove returns the index at which it found the pointer and takes out only that one entry, so
  // the second B remains and is found by the next call. With none left it returns -1.
  EXPECT_EQ(List.Remove(&FItems[1]), 1);
  EXPECT_EQ(Names(List), "ACDE-B");
  EXPECT_EQ(List.Remove(&FItems[1]), 5);
  EXPECT_EQ(List.Remove(&FItems[1]), -1);
  List.Delete(0);
  EXPECT_EQ(Names(List), "CDE-");
  List[3] = &FItems[0];
  EXPECT_EQ(Names(List), "CDEA");
}

TEST(FastList, OnlyTheFreeingOperationsDestroyItems) {
  int Freed = 0;
  // These pointers keep ownership throughout the first half. If the list freed an item there,
  // Freed would rise and the item would be destroyed a second time here.
  std::vector<std::unique_ptr<TCountedItem>> Owned;
  for (int I = 0; I < 3; ++I) Owned.push_back(std::make_unique<TCountedItem>(&Freed));
  {
    TFastList<TCountedItem> List;
    for (auto& Item : Owned) List.Add(Item.get());
    List.Remove(Owned[0].get());
    List.Delete(0);
    List.Add(Owned[0].get());
    List.Clear();
    EXPECT_EQ(List.Count(), 0);
    EXPECT_EQ(List.Capacity(), 0);
    for (auto& Item : Owned) List.Add(Item.get());
  }  // destroyed with items in it
  EXPECT_EQ(Freed, 0);

  TFastList<TCountedItem> List;
  // release hands the item over, so from here the list is the only one that can free it.
  List.Add(std::make_unique<TCountedItem>(&Freed).release());
  List.Add(nullptr);
  List.Add(std::make_unique<TCountedItem>(&Freed).release());
  List.ClearAndFree();
  // Three slots but two items: the nil in the middle is passed over.
  EXPECT_EQ(Freed, 2);
  EXPECT_EQ(List.Count(), 0);
  EXPECT_EQ(List.Capacity(), 0);
}

namespace {

struct TThrowingItem {
  TThrowingItem(bool aThrows, std::vector<int>* aLog, int aId) : Throws(aThrows), Log(aLog), Id(aId) {}
  // Destructors are noexcept by default, and an exception leaving one would end the program. The
  // id is logged before the throw, so a failed attempt is recorded too.
  ~TThrowingItem() noexcept(false) {
    Log->push_back(Id);
    if (Throws) throw std::runtime_error("cannot free");
  }
  bool Throws;
  std::vector<int>* Log;
  int Id;
};

}  // namespace

TEST(FastList, ClearAndFreeStopsAtAnItemThatFailsToFree) {
  std::vector<int> Log;
  TThrowingItem* First = std::make_unique<TThrowingItem>(false, &Log, 0).release();
  TFastList<TThrowingItem> List;
  List.Add(First);
  List.Add(std::make_unique<TThrowingItem>(true, &Log, 1).release());
  List.Add(std::make_unique<TThrowingItem>(false, &Log, 2).release());
  // The exception does not reach the caller. The failure shows only in the count, which stays at
  // 3, and in the slots: those already tried are nil, even that of the failing item.
  List.ClearAndFree();
  EXPECT_EQ(Log, (std::vector<int>{2, 1})) << "from the last item to the first";
  ASSERT_EQ(List.Count(), 3);
  EXPECT_EQ(List[0], First) << "the item not reached stays";
  EXPECT_EQ(List[1], nullptr);
  EXPECT_EQ(List[2], nullptr);
  // A second call finishes the job, since only the first slot still holds an item. The others are
  // not tried again.
  List.ClearAndFree();
  EXPECT_EQ(Log, (std::vector<int>{2, 1, 0}));
  EXPECT_EQ(List.Count(), 0);
}

namespace {

struct TLoggedItem {
  TLoggedItem(int aId, std::string* aLog) : Id(aId), Log(aLog) {}
  // Appends the id as one digit, so the log shows both which items were destroyed and in what
  // order. Ids must stay within 0 to 9.
  ~TLoggedItem() { *Log += static_cast<char>('0' + Id); }
  int Id;
  std::string* Log;
};

}  // namespace

TEST(FastList, RangeOperationsFreeAndDeleteOnlyValidRanges) {
  struct Row {
    const char* Name;
    char Op;  // F FreeRange, D DeleteRange, B FreeAndDeleteRange
    // Both ends are inclusive, so 1 to 3 covers three items. A range that is reversed or reaches
    // outside the list is refused as a whole and not cut to fit: 3 to 5 in a list of five leaves
    // items 3 and 4 alone.
    int From;
    int To;
    const char* ExpectFreed;  // ids in the order they were freed
    const char* ExpectSlots;  // ids left in the slots, '-' for nil
  };
  const Row Rows[] = {
      {"free a reversed range", 'F', 2, 1, "", "01234"},
      {"delete from before the start", 'D', -1, 3, "", "01234"},
      {"free reaching past the end", 'F', 3, 5, "", "01234"},
      {"delete reaching past the end", 'D', 0, 5, "", "01234"},
      {"free and delete reaching past the end", 'B', 4, 5, "", "01234"},
      {"free all keeps the count", 'F', 0, 4, "01234", "-----"},
      {"free the middle", 'F', 1, 2, "12", "0--34"},
      {"delete the middle frees nothing", 'D', 1, 3, "", "04"},
      {"free and delete the middle", 'B', 1, 3, "123", "04"},
      {"free and delete the last", 'B', 4, 4, "4", "0123"},
  };
  for (const Row& R : Rows) {
    SCOPED_TRACE(R.Name);
    std::string Log;
    // Remembers every item, because those dropped by DeleteRange can no longer be reached through
    // the list.
    std::vector<TLoggedItem*> All;
    TFastList<TLoggedItem> List;
    for (int I = 0; I < 5; ++I) {
      All.push_back(std::make_unique<TLoggedItem>(I, &Log).release());
      List.Add(All.back());
    }
    if (R.Op == 'F') List.FreeRange(R.From, R.To);
    if (R.Op == 'D') List.DeleteRange(R.From, R.To);
    if (R.Op == 'B') List.FreeAndDeleteRange(R.From, R.To);
    EXPECT_EQ(Log, R.ExpectFreed);
    std::string Slots;
    for (int I = 0; I < List.Count(); ++I) Slots += List[I] ? static_cast<char>('0' + List[I]->Id) : '-';
    EXPECT_EQ(Slots, R.ExpectSlots);

    // Free what the list still holds, then what it let go of without freeing.
    List.ClearAndFree();
    for (int I = 0; I < 5; ++I) {
      // An id missing from the log belongs to an item that was dropped but not freed. After
      // deleting 1 to 3, ClearAndFree destroys 4 and 0, and this loop destroys 1, 2 and 3.
      if (Log.find(static_cast<char>('0' + I)) == std::string::npos) std::default_delete<TLoggedItem>()(All[static_cast<std::size_t>(I)]);
    }
    EXPECT_EQ(Log.size(), 5u) << "every item freed exactly once";
  }
}

TEST_F(FastListOfNamed, MovesExchangeAndShiftWithinBounds) {
  struct Row {
    const char* Name;
    char Op;  // M Move, U MoveUp, D MoveDown
    int A;
    // Used by Move only. It is the index the item has afterwards: moving 0 to 3 turns ABCDE into
    // BCDAE. An index outside the list leaves the order as it was.
    int B;
    const char* Expect;
  };
  const Row Rows[] = {
      {"move forward", 'M', 0, 3, "BCDAE"},  {"move back", 'M', 3, 0, "DABCE"},
      {"move to the end", 'M', 1, 4, "ACDEB"}, {"move to itself", 'M', 2, 2, "ABCDE"},
      {"move from past the end", 'M', 5, 0, "ABCDE"}, {"move to before the start", 'M', 1, -1, "ABCDE"},
      {"up", 'U', 2, 0, "ACBDE"},            {"up at the first", 'U', 0, 0, "ABCDE"},
      {"up past the end", 'U', 5, 0, "ABCDE"}, {"down", 'D', 0, 0, "BACDE"},
      {"down at the last", 'D', 4, 0, "ABCDE"}, {"down before the start", 'D', -1, 0, "ABCDE"},
  };
  for (const Row& R : Rows) {
    SCOPED_TRACE(R.Name);
    TFastList<TNamed> List;
    Fill(List, "ABCDE");
    if (R.Op == 'M') List.Move(R.A, R.B);
    if (R.Op == 'U') List.MoveUp(R.A);
    if (R.Op == 'D') List.MoveDown(R.A);
    EXPECT_EQ(Names(List), R.Expect);
  }
}

TEST_F(FastListOfNamed, AddItemsAppendsAndGrowsByItsOwnRule) {
  TFastList<TNamed> Target;
  Fill(Target, "AB");  // capacity 4
  TFastList<TNamed> Source;
  Fill(Source, "CD");
  Target.AddItems(&Source);
  EXPECT_EQ(Names(Target), "ABCD");
  EXPECT_EQ(Target.Capacity(), 5) << "a total equal to the capacity still grows, to 4 + 4/4";

  Target.AddItems(nullptr);
  TFastList<TNamed> Empty;
  Target.AddItems(&Empty);
  EXPECT_EQ(Names(Target), "ABCD");
  EXPECT_EQ(Target.Capacity(), 5);

  TFastList<TNamed> Roomy;
  for (int I = 0; I < 5; ++I) Roomy.Add(&FItems[4]);  // capacity 8
  Roomy.Delete(0);
  Roomy.Delete(0);
  Roomy.Delete(0);
  // Two items and two more make 4, below the capacity of 8.
  Roomy.AddItems(&Source);
  EXPECT_EQ(Names(Roomy), "EECD");
  EXPECT_EQ(Roomy.Capacity(), 8) << "room enough: no growth";

  // The list is its own source here, so growing must not lose the items still to be copied, and
  // only the four original ones may be appended. The total of 8 exceeds the capacity of 5 and
  // gives 8 + 8/4 = 10.
  Target.AddItems(&Target);
  EXPECT_EQ(Names(Target), "ABCDABCD");
  EXPECT_EQ(Target.Capacity(), 10);
}

TEST(FastList, SortOrdersByTheCompareFunction) {
  // The fixed seed gives the same values on every run, so a failure can be repeated.
  std::mt19937 Random(7);
  for (const int Size : {0, 1, 2, 3, 10, 257, 2000}) {
    SCOPED_TRACE(Size);
    std::vector<int> Values(static_cast<std::size_t>(Size));
    // Few distinct values, so duplicates are plentiful.
    for (int& V : Values) V = static_cast<int>(Random() % 50);
    TFastList<int> List;
    // The list points into Values, which must not be resized while the list is in use.
    for (int& V : Values) List.Add(&V);
    // Values lie between 0 and 49, so the difference cannot overflow and its sign gives the order.
    List.Sort([](const int* A, const int* B) { return *A - *B; });
    std::vector<int> Sorted;
    for (int I = 0; I < List.Count(); ++I) Sorted.push_back(*List[I]);
    std::vector<int> Expected = Values;
    std::sort(Expected.begin(), Expected.end());
    EXPECT_EQ(Sorted, Expected);
  }
}

TEST(FastList, SortWithAnInconsistentCompareStaysInsideTheList) {
  std::vector<int> Values(500);
  for (int I = 0; I < 500; ++I) Values[static_cast<std::size_t>(I)] = I;
  TFastList<int> List;
  for (int& V : Values) List.Add(&V);
  std::mt19937 Random(11);
  // Answers -1, 0 or 1 at random, so two calls for the same pair may disagree.
  List.Sort([&Random](const int*, const int*) { return static_cast<int>(Random() % 3) - 1; });
  // Claims that each item comes before any other, even itself. A scan that relied on the compare
  // function alone to stop would run past the end of the list.
  List.Sort([](const int*, const int*) { return -1; });
  // Every item is still there exactly once.
  std::vector<int> After;
  for (int I = 0; I < List.Count(); ++I) After.push_back(*List[I]);
  std::sort(After.begin(), After.end());
  // Values holds 0 to 499 in ascending order and sorting moved only the pointers, so equality here
  // means that no item was lost or doubled.
  EXPECT_EQ(After, Values);
}
