#pragma once
// What the storage tests share: the SQLite library loaded once, a recording stand-in
// for the central service object's start-up and notice calls, a window that keeps the
// replies of the threads, and the sqlite3 command-line tool as the outside reader of
// the files the threads write.
#include "support/ReplyWindow.h"
#include <QByteArray>
#include <QString>
#include <mutex>
#include <vector>

#include "storage/core/uDatabaseOwner.h"

// Loads and initialises the library on first use; true when it is usable.
bool EnsureSQLite();

// Runs `sqlite3 <file> <sql>` and gives its standard output. A SELECT reads the file
// without taking a lock, so the program's own writes never meet the test's read.
QByteArray SQLiteCli(const QString& aFile, const QString& aSQL);

// A name no other test uses, for the named mutexes of test threads.
QString UniqueMutexName();

class TRecordingDatabaseOwner : public IDatabaseOwner {
 public:
  void NextStatus(unsigned aStatusBit, bool aSuccess) override;
  void SendDMMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) override;

  int CountMessages(win::UINT aMsg) const;
  // The reported outcome for the bit: -1 none, 0 failure, 1 success.
  int StatusOf(unsigned aStatusBit) const;
  void ClearMessages();
  void ClearStatuses();

 private:
  mutable std::mutex FLock;
  std::vector<win::UINT> FMessages;
  std::vector<std::pair<unsigned, bool>> FStatuses;
};
