// Binding the runtime's exports from the built library and from its test variant,
// which lacks the top-level window export of group 50.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include "chromium/wrappers/uCEFLibFunctions.h"
#include "chromium/wrappers/uCEFLibraryLoader.h"

namespace {

struct TBound {
  int Bound = 0;
  int Unbound = 0;
};

// Counts the slots of groups aFromGroup to aToGroup, both included, by walking the whole table and
// skipping the rest. Equal bounds count a single group.
TBound CountBound(TCefExportTable& aTable, int aFromGroup, int aToGroup) {
  TBound count;
  ForEachCefExport(aTable, [&](int aGroup, const char*, auto& aSlot) {
    if (aGroup < aFromGroup || aGroup > aToGroup) return;
    (aSlot != nullptr ? count.Bound : count.Unbound) += 1;
  });
  return count;
}

TEST(CefExportBinding, TheFullLibraryBindsAll182AndItsExtraExportsDoNotMatter) {
  TCefExportTable table;
  const TCefLibraryLoad load = LoadCefRuntimeLibrary(QStringLiteral(QUILL_CEF_LIBRARY), table);
  ASSERT_EQ(load.Status, TCefAplicationStatus::asLoaded) << load.Error.toStdString();
  EXPECT_EQ(load.FailedGroup, 0);
  // Covers each group from the first to the last, so a slot left null anywhere would show in
  // Unbound.
  const TBound all = CountBound(table, 1, CEF_EXPORT_GROUP_COUNT);
  EXPECT_EQ(all.Bound, CEF_EXPORT_COUNT);
  EXPECT_EQ(all.Unbound, 0);
  // The library exports our own test functions beside the 182; they bind nothing.
  EXPECT_NE(dlsym(load.Handle, "quill_cef_ledger_outstanding"), nullptr);
  // Calling through the slot shows that it leads to the right function and is not merely filled.
  EXPECT_STREQ(table.cef_api_hash(0), "quillmere-cef-platform-1");
}

TEST(CefExportBinding, ALibraryLackingTheTopLevelWindowFailsAtGroup50AndKeepsTheGroupsBefore) {
  TCefExportTable table;
  const TCefLibraryLoad load = LoadCefRuntimeLibrary(QStringLiteral(QUILL_CEF_LIBRARY_NO_WINDOW), table);
  EXPECT_EQ(load.Status, TCefAplicationStatus::asErrorDLLVersion);
  EXPECT_EQ(load.FailedGroup, 50);
  const TBound before = CountBound(table, 1, 49);
  EXPECT_EQ(before.Unbound, 0);
  // With 182 exports in total, 175 are bound here.
  EXPECT_EQ(before.Bound, CEF_EXPORT_COUNT - 7);  // all but the window and the six time exports
  EXPECT_EQ(table.cef_window_create_top_level, nullptr);
  // Group 52 holds the six time exports and group 51 none, so any bound slot here would mean that
  // binding went on past group 50.
  EXPECT_EQ(CountBound(table, 51, 52).Bound, 0) << "the groups after the failure stay unbound";
}

TEST(CefExportBinding, EachGroupBindsOnItsOwnAndGroup51IsEmpty) {
  TCefExportTable table;
  const TCefLibraryLoad load = LoadCefRuntimeLibrary(QStringLiteral(QUILL_CEF_LIBRARY_NO_WINDOW), table);
  // The load reports a failure yet leaves the library open, and the calls below need that handle
  // to bind single groups.
  ASSERT_NE(load.Handle, nullptr);
  EXPECT_TRUE(BindCefExportGroup(table, load.Handle, 52)) << "time binds although the window group failed";
  EXPECT_EQ(CountBound(table, 52, 52).Bound, 6);
  // A group without exports has nothing that could be missing, so it succeeds.
  EXPECT_TRUE(BindCefExportGroup(table, load.Handle, 51));
  EXPECT_FALSE(BindCefExportGroup(table, load.Handle, 50));
}

TEST(CefExportBinding, OnlyAnAbsolutePathToALibraryIsOpened) {
  struct TRow {
    const char* Name;
    QString Path;
  };
  // The last row names this source file, which is absolute and no library, so it tries the opening
  // itself. The first three are not absolute paths.
  const TRow rows[] = {
      {"empty", QString()},
      {"bare name", QStringLiteral("libquillcef.so")},
      {"relative path", QStringLiteral("runtimes/chromium/libquillcef.so")},
      {"missing file", QStringLiteral("/nonexistent/quill/libquillcef.so")},
      {"not a library", QStringLiteral(QUILL_TEST_DATA_DIR "/chromium/wrappers/CefExportBindingTest.cpp")},
  };
  for (const TRow& row : rows) {
    // Each row gets a fresh table, so the count of 0 cannot be blurred by an earlier row.
    TCefExportTable table;
    const TCefLibraryLoad load = LoadCefRuntimeLibrary(row.Path, table);
    EXPECT_EQ(load.Status, TCefAplicationStatus::asErrorLoadingLibrary) << row.Name;
    EXPECT_EQ(load.Handle, nullptr) << row.Name;
    EXPECT_FALSE(load.Error.isEmpty()) << row.Name;
    EXPECT_EQ(CountBound(table, 1, CEF_EXPORT_GROUP_COUNT).Bound, 0) << row.Name;
  }
}

}  // namespace
