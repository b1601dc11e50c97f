/*
 * Holds the fixed tables that describe the managed threads: how each is started, which ready bit
 * it reports, and the sequences for stopping and freeing them. Lookups go either from the enum
 * value straight to a row or from a ready bit to a row by search. The tables are constant, so they
 * need no lock once initialised.
 */
#include "service/manager/uManagerThreads.h"

namespace {

using enum TManagedThread;
using enum TStarterKind;
using win::TThreadPriority;

}  // namespace

// Row order must equal the enum order, because ManagedThreadRow uses the enum value as the index:
// Timer is 13 and must be the fourteenth row. Nonzero ready bits must be unique, or the search by
// bit would stop at the wrong row. The bits here add up to 0x23FFFF; with the main module's four,
// 0x5C0000, they make DM_STATUS_ALL_READY, 0x7FFFFF, so a new reporting thread also needs that
// mask changed.
const std::array<TManagedThreadRow, kManagedThreadCount> kManagedThreads = {{
    {TaskManagerWorking, "FTaskManagerWorkingThread", nullptr, 0x2, skPlain, std::nullopt, false},
    {DownloadManagerWorking, "FDownloadManagerWorkingThread", nullptr, 0x1, skPlain, std::nullopt, false},
    {FileDownloaderManager, "FFileDownloaderManagerThread", nullptr, 0x4, skPlain, std::nullopt, false},
    {CacheDB, "FCacheDBThread", "cache.db", 0x8, skPlain, std::nullopt, false},
    // The bookmark library sits above this one: the program gives these four rows
    // their factories. Without one (a test of this library) a row reports ready at once.
    {BookmarksDB, "FBookmarksDBThread", "bookmarks.db", 0x10, skPlain, std::nullopt, true},
    {FTPBookmarksDB, "FFTPBookmarksDBThread", "ftpbookmarks.db", 0x20, skPlain, std::nullopt, true},
    {IRCBookmarksDB, "FIRCBookmarksDBThread", "ircbookmarks.db", 0x40, skPlain, std::nullopt, true},
    {MPBookmarksDB, "FMPBookmarksDBThread", "mpbookmarks.db", 0x8000, skPlain, std::nullopt, true},
    {CookiesDB, "FCookiesDBThread", "cookies.db", 0x80, skPlain, std::nullopt, false},
    {NNTPDB, "FNNTPDBThread", "newsgroups.db", 0x100, skPlain, std::nullopt, false},
    {EmailDB, "FEmailDBThread", "email.db", 0x200, skPlain, std::nullopt, false},
    {ContactsDB, "FContactsDBThread", "contacts.db", 0x400, skGuarded, std::nullopt, false},
    {SignatureDB, "FSignatureDBThread", "signatures.db", 0x800, skGuarded, std::nullopt, false},
    {Timer, "FTimerThread", nullptr, 0, skWithPriority, TThreadPriority::tpLower, false},
    // Stand-in until the spell-checker thread lands: it reports no bit.
    {SpellChecker, "FSpellCheckerThread", nullptr, 0, skWithPriority, TThreadPriority::tpLower, false},
    {FeedsDB, "FFeedsDBThread", "feeds.db", 0x1000, skGuarded, std::nullopt, false},
    {JobScheduler, "FJobSchedulerThread", nullptr, 0x10000, skWithPriority, TThreadPriority::tpLowest, false},
    {Ping, "FPingThread", nullptr, 0x20000, skWithPriority, TThreadPriority::tpLower, false},
    {SettingsDB, "FSettingsDBThread", "settings.db", 0x2000, skWithPriority, TThreadPriority::tpLower, false},
    {PhishTankDB, "FPhishTankDBThread", "phishtank.db", 0x4000, skWithPriority, TThreadPriority::tpLower, false},
    {WebDB, "FWebDBThread", "web.db", 0x200000, skWithPriority, TThreadPriority::tpLower, false},
}};

// Every thread must be listed exactly once. A list that is too short still compiles, and its
// missing entries become value 0, which is TaskManagerWorking again.
const std::array<TManagedThread, kManagedThreadCount> kThreadStopOrder = {
    Timer,
    SpellChecker,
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
    FeedsDB,
    JobScheduler,
    Ping,
    SettingsDB,
    PhishTankDB,
    WebDB,
    TaskManagerWorking,
    DownloadManagerWorking,
    FileDownloaderManager,
};

// Differs from the stop order in one place: TaskManagerWorking comes third, ahead of the database
// threads, while the other two working threads stay at the end.
const std::array<TManagedThread, kManagedThreadCount> kThreadFreeOrder = {
    Timer,
    SpellChecker,
    TaskManagerWorking,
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
    FeedsDB,
    JobScheduler,
    Ping,
    SettingsDB,
    PhishTankDB,
    WebDB,
    DownloadManagerWorking,
    FileDownloaderManager,
};

const TManagedThreadRow& ManagedThreadRow(TManagedThread aThread) {
  // There is no range check, so the argument must be a declared enum value.
  return kManagedThreads[static_cast<std::size_t>(aThread)];
}

const TManagedThreadRow* ManagedThreadOfReadyBit(unsigned aBit) {
  // Timer and SpellChecker have ReadyBit 0, so without this test a 0 would find the Timer row.
  if (aBit == 0) return nullptr;
  for (const TManagedThreadRow& Row : kManagedThreads) {
    // The match is on the whole value, not a mask: 0x3 finds nothing although 0x1 and 0x2 both
    // have rows, and a bit of the main module such as 0x40000 gives nullptr.
    if (Row.ReadyBit == aBit) return &Row;
  }
  return nullptr;
}
