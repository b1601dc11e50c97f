#pragma once
// The 21 threads the central service object owns, in the order it starts them,
// with what each reports at start-up and how it is started; also the two orders
// in which they are stopped and freed.
#include <array>
#include <optional>

#include "platform/win/Thread.h"

enum class TManagedThread {
  TaskManagerWorking,
  DownloadManagerWorking,
  FileDownloaderManager,
  CacheDB,
  BookmarksDB,
  FTPBookmarksDB,
  IRCBookmarksDB,
  MPBookmarksDB,
  CookiesDB,
  NNTPDB,
  EmailDB,
  ContactsDB,
  SignatureDB,
  Timer,
  SpellChecker,
  FeedsDB,
  JobScheduler,
  Ping,
  SettingsDB,
  PhishTankDB,
  WebDB,
};
constexpr int kManagedThreadCount = 21;

enum class TStarterKind {
  // Created and started when absent; its identifier is stored again in any case.
  skPlain,
  // The same, for threads whose construction is expected to fail now and then.
  skGuarded,
  // Nothing at all when the thread exists; else created with its priority.
  skWithPriority,
};

struct TManagedThreadRow {
  TManagedThread Thread;
  const char* Field;
  const char* DatabaseFile;  // nullptr: the thread keeps no database
  unsigned ReadyBit;         // 0: the thread reports nothing at start-up
  TStarterKind Starter;
  std::optional<win::TThreadPriority> Priority;  // none: left unchanged
  // The thread class is not built yet: its starter reports the ready bit at once
  // unless a factory was given for the row.
  bool StandIn;
};

extern const std::array<TManagedThreadRow, kManagedThreadCount> kManagedThreads;
extern const std::array<TManagedThread, kManagedThreadCount> kThreadStopOrder;
extern const std::array<TManagedThread, kManagedThreadCount> kThreadFreeOrder;

const TManagedThreadRow& ManagedThreadRow(TManagedThread aThread);
// The row whose ready bit is exactly aBit; nullptr for none.
const TManagedThreadRow* ManagedThreadOfReadyBit(unsigned aBit);
