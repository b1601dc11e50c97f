#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "storage/core/StorageTestSupport.h"
#include "storage/core/uSQLite3Lib.h"
#include "support/ExternalTool.h"
#include "support/TestChild.h"

namespace {
// Loads by the name given, then once more by the right name, and tells what each
// load answered and whether the entry point table was touched by the second.
const TRegisterTestChild kLoadChild("sqlite-load", [](const QStringList& args) {
  const bool first = LoadSQLiteLibrary(args.value(0).toLocal8Bit().constData());
  const auto before = SQLite3().sqlite3_open16;
  const bool second = LoadSQLiteLibrary();
  std::printf("first=%d second=%d loaded=%d unchanged=%d open16=%d\n", first, second, SQLiteLibraryLoaded(),
              before == SQLite3().sqlite3_open16, SQLite3().sqlite3_open16 != nullptr);
  std::fflush(stdout);
  return 0;
});

QByteArray RunLoadChild(const QString& aLibrary) {
  TChildProcess child;
  if (!child.StartTestChild(QStringLiteral("sqlite-load"), {aLibrary})) return "not started";
  const QByteArray line = child.ReadLine(10000);
  child.Wait(10000);
  return line;
}
}  // namespace

TEST(SQLite3Lib, BindsEveryNameInOrder) {
  EXPECT_STREQ(SQLiteEntryPointName(0), "sqlite3_initialize");
  EXPECT_STREQ(SQLiteEntryPointName(46), "sqlite3_backup_pagecount");
  EXPECT_STREQ(SQLiteEntryPointName(56), "sqlite3_create_collation");
  EXPECT_STREQ(SQLiteEntryPointName(57), "sqlite3_get_autocommit");
  EXPECT_STREQ(SQLiteEntryPointName(58), "sqlite3_db_handle");
  EXPECT_EQ(SQLiteEntryPointName(59), nullptr);
  EXPECT_EQ(SQLiteEntryPointName(-1), nullptr);

  void* library = dlopen(kSQLiteLibraryName, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(library, nullptr);
  std::vector<std::string> asked;
  TSQLite3EntryPoints table;
  EXPECT_TRUE(BindSQLiteEntryPoints(
      [&](const char* aName) {
        asked.emplace_back(aName);
        return dlsym(library, aName);
      },
      table));
  ASSERT_EQ(asked.size(), 59u);
  for (int i = 0; i < 59; ++i) EXPECT_EQ(asked[static_cast<std::size_t>(i)], SQLiteEntryPointName(i));
  EXPECT_EQ(reinterpret_cast<void*>(table.sqlite3_step), dlsym(library, "sqlite3_step"));
  dlclose(library);
}

TEST(SQLite3Lib, ALibraryMissingOneNameFailsAlthoughTheNameIsNeverCalled) {
  void* library = dlopen(kSQLiteLibraryName, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(library, nullptr);
  TSQLite3EntryPoints table;
  const bool bound = BindSQLiteEntryPoints(
      [&](const char* aName) {
        return std::strcmp(aName, "sqlite3_backup_pagecount") == 0 ? nullptr : dlsym(library, aName);
      },
      table);
  EXPECT_FALSE(bound);
  EXPECT_EQ(table.sqlite3_backup_pagecount, nullptr);
  // The names after it are bound all the same.
  EXPECT_NE(table.sqlite3_create_collation, nullptr);
  dlclose(library);
}

TEST(SQLite3Lib, LoadOutcomesInAFreshProcess) {
  // The library stays loaded after any load, so each case runs in its own process.
  EXPECT_EQ(RunLoadChild(QStringLiteral("libsqlite3.so.0")), "first=1 second=0 loaded=1 unchanged=1 open16=1");
  EXPECT_EQ(RunLoadChild(QStringLiteral("libquillmere-no-such-library.so")),
            "first=0 second=1 loaded=1 unchanged=0 open16=1");
  // A library that exists but lacks the names: it stays loaded, every later load fails.
  EXPECT_EQ(RunLoadChild(QStringLiteral("libz.so.1")), "first=0 second=0 loaded=1 unchanged=1 open16=0");
}

TEST(SQLite3Lib, TheLoadedLibraryAnswers) {
  ASSERT_TRUE(EnsureSQLite());
  // The command-line tool of the same Debian package names the same release.
  const QByteArray cli = RunTool(QStringLiteral("/usr/bin/sqlite3"), {QStringLiteral("--version")}).output;
  EXPECT_TRUE(cli.startsWith(QByteArray(SQLite3().sqlite3_libversion()) + ' ')) << cli.constData();
}
