#pragma once
// A database thread of the base alone, on a file the test names, with a mutex name
// of its own; it records the version the file carried while its tables were checked.
#include <QString>
#include <array>

#include "storage/core/uDatabaseThread.h"

class TTestDatabaseThread : public TDatabaseThread {
 public:
  TTestDatabaseThread(IDatabaseOwner* aOwner, const QString& aPath, const QString& aMutexName)
      : TDatabaseThread(aOwner), FMutexName(aMutexName) {
    FDBPath = aPath;
  }
  ~TTestDatabaseThread() override { StopThread(); }

  QString GetMutexName() const override { return FMutexName; }
  QString GetThreadsInfo() const override { return FormatThreadsInfo(QStringLiteral("TestDB (")); }
  bool CheckTables() override {
    const bool result = TDatabaseThread::CheckTables();
    VersionDuringCheck = {FDBVersionMajor, FDBVersionMinor, FDBVersionBuild};
    OlderThan260DuringCheck = IsDBVersionOlder(2, 6, 0);
    return result;
  }
  using TDatabaseThread::ExecuteSQL;
  sqlite3* Connection() const { return db; }

  std::array<int, 3> VersionDuringCheck{-1, -1, -1};
  bool OlderThan260DuringCheck = false;

 protected:
  void Execute() override {}

 private:
  QString FMutexName;
};
