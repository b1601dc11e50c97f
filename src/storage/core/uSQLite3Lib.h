#pragma once
// The SQLite library, opened by name when the program starts and bound entry point
// by entry point, so that a missing or incomplete library is found at start-up and
// reported, instead of failing the program's loader. After a successful load the
// table of entry points is only read, from any thread.
#include <sqlite3.h>

#include "platform/win/SharedLibrary.h"

// The names the program binds, in binding order. The first 57 are the set the
// program was built against: only twenty of them are called, the others must be
// present all the same, so that a library of the expected build is recognised as a
// whole. The next one tells whether a statement that failed inside a transaction
// made SQLite end the transaction by itself (a full disk, an I/O error, no memory);
// the last one finds the connection of a failed statement, for its log line.
#define QUILL_SQLITE3_ENTRY_POINTS(X)                                                                              \
  X(sqlite3_initialize)                                                                                            \
  X(sqlite3_shutdown)                                                                                              \
  X(sqlite3_open)                                                                                                  \
  X(sqlite3_open16)                                                                                                \
  X(sqlite3_close)                                                                                                 \
  X(sqlite3_exec)                                                                                                  \
  X(sqlite3_libversion)                                                                                            \
  X(sqlite3_errmsg)                                                                                                \
  X(sqlite3_errcode)                                                                                               \
  X(sqlite3_free)                                                                                                  \
  X(sqlite3_get_table)                                                                                             \
  X(sqlite3_free_table)                                                                                            \
  X(sqlite3_complete)                                                                                              \
  X(sqlite3_last_insert_rowid)                                                                                     \
  X(sqlite3_interrupt)                                                                                             \
  X(sqlite3_busy_handler)                                                                                          \
  X(sqlite3_busy_timeout)                                                                                          \
  X(sqlite3_changes)                                                                                               \
  X(sqlite3_total_changes)                                                                                         \
  X(sqlite3_prepare)                                                                                               \
  X(sqlite3_prepare_v2)                                                                                            \
  X(sqlite3_prepare16)                                                                                             \
  X(sqlite3_prepare16_v2)                                                                                          \
  X(sqlite3_column_count)                                                                                          \
  X(sqlite3_column_name)                                                                                           \
  X(sqlite3_column_name16)                                                                                         \
  X(sqlite3_column_decltype)                                                                                       \
  X(sqlite3_column_decltype16)                                                                                     \
  X(sqlite3_step)                                                                                                  \
  X(sqlite3_data_count)                                                                                            \
  X(sqlite3_column_blob)                                                                                           \
  X(sqlite3_column_bytes)                                                                                          \
  X(sqlite3_column_bytes16)                                                                                        \
  X(sqlite3_column_double)                                                                                         \
  X(sqlite3_column_int)                                                                                            \
  X(sqlite3_column_text)                                                                                           \
  X(sqlite3_column_text16)                                                                                         \
  X(sqlite3_column_type)                                                                                           \
  X(sqlite3_column_int64)                                                                                          \
  X(sqlite3_finalize)                                                                                              \
  X(sqlite3_reset)                                                                                                 \
  X(sqlite3_clear_bindings)                                                                                        \
  X(sqlite3_backup_init)                                                                                           \
  X(sqlite3_backup_step)                                                                                           \
  X(sqlite3_backup_finish)                                                                                         \
  X(sqlite3_backup_remaining)                                                                                      \
  X(sqlite3_backup_pagecount)                                                                                      \
  X(sqlite3_bind_blob)                                                                                             \
  X(sqlite3_bind_text)                                                                                             \
  X(sqlite3_bind_text16)                                                                                           \
  X(sqlite3_bind_double)                                                                                           \
  X(sqlite3_bind_int)                                                                                              \
  X(sqlite3_bind_int64)                                                                                            \
  X(sqlite3_bind_null)                                                                                             \
  X(sqlite3_bind_parameter_index)                                                                                  \
  X(sqlite3_enable_shared_cache)                                                                                   \
  X(sqlite3_create_collation)                                                                                      \
  X(sqlite3_get_autocommit)                                                                                        \
  X(sqlite3_db_handle)

// One pointer per entry point, named and typed after the published C interface.
struct TSQLite3EntryPoints {
#define QUILL_SQLITE3_POINTER(name) decltype(&::name) name = nullptr;
  QUILL_SQLITE3_ENTRY_POINTS(QUILL_SQLITE3_POINTER)
#undef QUILL_SQLITE3_POINTER
};

constexpr int kSQLiteEntryPointCount = 59;
// Debian's build of the library; it is thread-safe (serialized), as the database
// threads need: one connection is used by its thread and by callers, one at a time.
constexpr const char* kSQLiteLibraryName = "libsqlite3.so.0";

// Loads the library once and binds every entry point. False when it was loaded
// before (the table is then left alone), when the library cannot be opened, or when
// any name is missing (the library then stays loaded, the table partly bound).
[[nodiscard]] bool LoadSQLiteLibrary(const char* aLibraryName = kSQLiteLibraryName);
// Unloads the library when it is loaded; also done when the process ends.
void FreeSQLiteLibrary();
bool SQLiteLibraryLoaded();

// The bound entry points; every pointer is null until a load bound it.
const TSQLite3EntryPoints& SQLite3();

// Looks up every name, in binding order, through aLookup and stores each result in
// aTable, found or not; true only when every pointer is set.
using TSQLiteSymbolLookup = win::TSymbolLookup;
[[nodiscard]] bool BindSQLiteEntryPoints(const TSQLiteSymbolLookup& aLookup, TSQLite3EntryPoints& aTable);
// The name at a binding position (0 to 57); nullptr outside.
const char* SQLiteEntryPointName(int aIndex);
