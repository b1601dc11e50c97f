// The runtime's string lists in both ownerships, and its string maps: an owned list frees its handle once,
// a borrowed one never; copies into and out of the program's text lists.
#include <gtest/gtest.h>

#include <atomic>

#include "chromium/wrappers/CefBindingFixture.h"
#include "chromium/wrappers/CefValueStandIns.h"
#include "chromium/wrappers/uCEFLibFunctions.h"
#include "chromium/wrappers/uCEFStringList.h"
#include "chromium/wrappers/uCEFStringMap.h"
#include "chromium/wrappers/uCEFStrings.h"

namespace {

class CefStringLists : public TCefBindingFixture {};

// Both counting functions below share this counter, so a test sets it to zero before the part it
// measures.
std::atomic<int> GCalls{0};
// The counting functions forward to these originals, which must be set before the first call goes
// through a swapped export.
decltype(TCefExportTable::cef_string_list_free) GRealFree = nullptr;
decltype(TCefExportTable::cef_string_list_append) GRealAppend = nullptr;

void CountFree(cef_string_list_t aList) {
  ++GCalls;
  GRealFree(aList);
}

void CountAppend(cef_string_list_t aList, const cef_string_t* aValue) {
  ++GCalls;
  GRealAppend(aList, aValue);
}

// Each value is only a view of its line, which is enough because the runtime's append copies the
// text. The caller owns the returned handle and has to free it.
cef_string_list_t RuntimeList(const QStringList& aLines) {
  cef_string_list_t list = GCefExports.cef_string_list_alloc();
  for (const QString& line : aLines) {
    const cef_string_t value = TextToCefString(line);
    GCefExports.cef_string_list_append(list, &value);
  }
  return list;
}

TEST_F(CefStringLists, ABorrowedListCopiesOutAndLeavesTheHandleToItsOwner) {
  cef_string_list_t handle = RuntimeList({"one", "", "three"});
  {
    // The swap and the count stay within this scope; the test's own free of the handle comes after
    // it.
    TSwappedExport free(GCefExports.cef_string_list_free, &CountFree);
    GRealFree = free.Original();
    GCalls = 0;
    TRefPtr<ICefStringList> borrowed = MakeCounted<TCefStringListRef>(handle);
    EXPECT_EQ(borrowed->GetHandle(), handle);
    EXPECT_EQ(borrowed->GetSize(), 3U);
    EXPECT_EQ(borrowed->GetValue(2), "three");
    // Three entries have the indices 0 to 2, so 3 is the first one past the end. Entry 1 reads
    // empty too, so only the size tells an empty entry from an absent one.
    EXPECT_EQ(borrowed->GetValue(3), QString()) << "no entry there";
    QStringList lines{"kept"};
    borrowed->CopyToStrings(&lines);
    // The copy appends: what the target held stays in front, and the empty entry keeps its place.
    EXPECT_EQ(lines, QStringList({"kept", "one", "", "three"}));
    borrowed->CopyToStrings(nullptr);
    borrowed.reset();
    EXPECT_EQ(GCalls, 0) << "a borrowed handle is never freed";
  }
  EXPECT_EQ(GCefExports.cef_string_list_size(handle), 3U) << "the handle is still valid";
  GCefExports.cef_string_list_free(handle);
}

TEST_F(CefStringLists, AnOwnedListFreesItsHandleOnceAndAddsOnlyWhatItIsGiven) {
  TSwappedExport free(GCefExports.cef_string_list_free, &CountFree);
  TSwappedExport append(GCefExports.cef_string_list_append, &CountAppend);
  GRealFree = free.Original();
  GRealAppend = append.Original();
  GCalls = 0;
  TRefPtr<ICefStringList> owned = MakeCounted<TCefStringListOwn>();
  ASSERT_NE(owned->GetHandle(), nullptr);
  owned->AddStrings({});
  EXPECT_EQ(GCalls, 0) << "an empty text list calls nothing";
  owned->AddStrings({"a", "b"});
  owned->Append("c");
  // Two appends from AddStrings and one from Append; no free has happened yet.
  EXPECT_EQ(GCalls, 3);
  EXPECT_EQ(owned->GetSize(), 3U);

  cef_string_list_t copy = owned->Copy();
  ASSERT_NE(copy, nullptr);
  // Copy hands out a bare handle that the test now owns. The borrowing wrapper only reads it, so
  // it is dropped first and the handle is freed by hand below.
  TRefPtr<ICefStringList> copied = MakeCounted<TCefStringListRef>(copy);
  owned->Clear();
  EXPECT_EQ(owned->GetSize(), 0U);
  EXPECT_EQ(copied->GetValue(1), "b") << "the copy is a list of its own";
  copied.reset();
  GCefExports.cef_string_list_free(copy);

  // Freeing the copy also went through the counting export, so the counter starts again and the 1
  // below belongs to the owned list alone.
  GCalls = 0;
  owned.reset();
  EXPECT_EQ(GCalls, 1) << "freed once, with its wrapper";
}

TEST_F(CefStringLists, AMissingKeyReadsLikeAnEmptyValue) {
  TRefPtr<ICefStringMap> map = MakeCounted<TCefStringMapOwn>();
  ASSERT_NE(map->GetHandle(), nullptr);
  EXPECT_TRUE(map->Append("class", "lead"));
  EXPECT_TRUE(map->Append("hidden", ""));
  // A key with an empty value still counts as an entry. Find gives the same answer for it as for
  // an absent key, so it cannot be used to test presence.
  EXPECT_EQ(map->GetSize(), 2U);
  EXPECT_EQ(map->Find("class"), "lead");
  EXPECT_EQ(map->Find("hidden"), QString());
  EXPECT_EQ(map->Find("missing"), QString());
  EXPECT_EQ(map->GetKey(1), "hidden");
  EXPECT_EQ(map->GetValue(0), "lead");
  EXPECT_EQ(map->GetKey(2), QString()) << "no entry there";
  map->Clear();
  EXPECT_EQ(map->GetSize(), 0U);
}

}  // namespace
