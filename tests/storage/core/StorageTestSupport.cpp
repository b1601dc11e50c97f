#include "storage/core/StorageTestSupport.h"

#include <QThread>
#include <QUrl>
#include <QUuid>

#include "platform/win/Messages.h"
#include "storage/core/uSQLite3Lib.h"
#include "support/ExternalTool.h"

bool EnsureSQLite() {
  static const bool usable = [] {
    static_cast<void>(LoadSQLiteLibrary());  // false once loaded: the next line checks
    return SQLiteLibraryLoaded() && SQLite3().sqlite3_initialize != nullptr &&
           SQLite3().sqlite3_initialize() == SQLITE_OK;
  }();
  return usable;
}

QByteArray SQLiteCli(const QString& aFile, const QString& aSQL) {
  if (!aSQL.trimmed().startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive))
    return RunTool(QStringLiteral("/usr/bin/sqlite3"), {aFile, aSQL}).output;
  // The program's databases give up at once when another connection holds a lock,
  // so a test reading while the program writes would make the program's write fail.
  // Reads take no lock: a read that met a half-written file fails and is repeated.
  const QString Snapshot = QUrl::fromLocalFile(aFile).toString(QUrl::FullyEncoded) + QStringLiteral("?immutable=1");
  TToolResult Result;
  for (int Attempt = 0; Attempt < 20; ++Attempt) {
    Result = RunTool(QStringLiteral("/usr/bin/sqlite3"), {QStringLiteral("-readonly"), Snapshot, aSQL});
    if (Result.finished && Result.exitCode == 0 && Result.errors.isEmpty()) break;
    QThread::msleep(20);
  }
  return Result.output;
}

QString UniqueMutexName() {
  return QStringLiteral("Quillmere_test_%1_mutex").arg(QUuid::createUuid().toString(QUuid::Id128));
}

void TRecordingDatabaseOwner::NextStatus(unsigned aStatusBit, bool aSuccess) {
  std::lock_guard lock(FLock);
  FStatuses.emplace_back(aStatusBit, aSuccess);
}

void TRecordingDatabaseOwner::SendDMMessage(win::UINT aMsg, win::WPARAM, win::LPARAM) {
  std::lock_guard lock(FLock);
  FMessages.push_back(aMsg);
}

int TRecordingDatabaseOwner::CountMessages(win::UINT aMsg) const {
  std::lock_guard lock(FLock);
  int count = 0;
  for (win::UINT msg : FMessages) count += msg == aMsg ? 1 : 0;
  return count;
}

int TRecordingDatabaseOwner::StatusOf(unsigned aStatusBit) const {
  std::lock_guard lock(FLock);
  for (const auto& [bit, success] : FStatuses)
    if (bit == aStatusBit) return success ? 1 : 0;
  return -1;
}

void TRecordingDatabaseOwner::ClearMessages() {
  std::lock_guard lock(FLock);
  FMessages.clear();
}

void TRecordingDatabaseOwner::ClearStatuses() {
  std::lock_guard lock(FLock);
  FStatuses.clear();
}

