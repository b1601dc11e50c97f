// email.db: the long jobs of the thread, the export of a folder as .eml files and
// the import of a directory's .eml files into a folder. Each takes the named mutex
// per message, so that the e-mail tab's calls run between the messages.
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>

#include "platform/win/Messages.h"
#include "storage/core/uDBColumnNames.h"
#include "storage/core/uStorageLog.h"
#include "storage/messages/uDBBusyScope.h"
#include "storage/messages/uEmailDBColumns.h"
#include "storage/messages/uEmailDBThread.h"
#include "storage/messages/uEmlFiles.h"
#include "storage/messages/uMessageDBMessages.h"

namespace {

using namespace dbcol;

// Progress in whole percent, posted only when it changed.
class TProgress {
 public:
  TProgress(win::HWND aWindow, int aFolderID, qsizetype aTotal)
      : FWindow(aWindow), FFolderID(aFolderID), FTotal(aTotal) {
    // Posts 0 at once, so the window hears of the job before the first message is done.
    Post(0);
  }
  void Step(qsizetype aDone) {
    // FTotal must not be 0; both jobs return earlier when their list is empty. The fraction is cut
    // off: with 3 files the steps post 33, 66 and 100, while the first of 200 gives 0.5, so 0, and
    // posts nothing.
    const int Percent = static_cast<int>(static_cast<float>(aDone) / static_cast<float>(FTotal) * 100.0f);
    if (Percent != FLast) Post(Percent);
  }

 private:
  void Post(int aPercent) {
    // Remembered even without a window, so Step compares with the right value either way.
    FLast = aPercent;
    if (FWindow != 0) win::PostMessage(FWindow, EMAILDB_PROGRESS_MSG, static_cast<win::WPARAM>(aPercent), FFolderID);
  }
  const win::HWND FWindow;
  const int FFolderID;
  const qsizetype FTotal;
  int FLast = -1;
};

// The done reply, posted when the job's scope ends, also when the job throws (the
// request loop logs that); the status and the stop request are reset first.
class TJobEnd {
 public:
  TJobEnd(TDatabaseThread& aThread, win::HWND aWindow, win::UINT aMsg, int aFolderID)
      : FThread(aThread), FWindow(aWindow), FMsg(aMsg), FFolderID(aFolderID) {}
  // A copy would post the done reply a second time from its own destructor.
  TJobEnd(const TJobEnd&) = delete;
  TJobEnd& operator=(const TJobEnd&) = delete;
  ~TJobEnd() {
    // Only the busy status is taken back; any other status set in the meantime stays. The stop
    // request is cleared because it was meant for this job and would end the next one at its first
    // check.
    if (FThread.Status() == THREAD_STATUS_BUSY) FThread.SetStatus(THREAD_STATUS_IDLE);
    FThread.SetStopProcessing(false);
    if (FWindow != 0) win::PostMessage(FWindow, FMsg, Success ? 1 : 0, FFolderID);
  }
  // Starts as false so that each early return of a job reports failure without further code.
  bool Success = false;

 private:
  TDatabaseThread& FThread;
  const win::HWND FWindow;
  const win::UINT FMsg;
  const int FFolderID;
};

}  // namespace

// Takes a snapshot of the ids under one lock, which is released before the export starts. aIDs is
// appended to and has to come in empty. An empty folder gives false, which also keeps a total of 0
// away from TProgress.
bool TEmailDBThread::CollectExportIDs(int aFolderID, TIntegerDynArray& aIDs) {
  const TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked() || Refused() || aFolderID <= 0) return false;
  const auto Bind = [&](sqlite3_stmt* aStatement) { return BindInt64(aStatement, 1, aFolderID); };
  const QString Where = QStringLiteral(" FROM messages WHERE (") + msg_folderid + QStringLiteral("=?);");
  bool Found = false;
  const qint64 Count = QueryInt(QStringLiteral("SELECT COUNT(*)") + Where, Bind, Found);
  if (!Found || Count == 0) return false;
  TSQLiteStatement Statement;
  if (!PrepareStatement(QStringLiteral("SELECT ") + id + Where, Statement) || !Bind(Statement)) return false;
  while (aIDs.size() < Count && !Terminated() && !StopProcessing() && StepStatement(Statement) == SQLITE_ROW)
    aIDs.append(ColumnInt(Statement, 0));
  return !aIDs.isEmpty();
}

void TEmailDBThread::ExportMessages(win::HWND aReplyWnd, int aFolderID) {
  const QString Directory = GetPath();
  TJobEnd End(*this, aReplyWnd, EMAILDB_EXPORT_DONE_MSG, aFolderID);
  TEmlJobReport Report;
  // Declared after End and therefore run before it: the report is stored by the time End posts the
  // done message, and the window can read it on receipt.
  const auto Finish = qScopeGuard([&] { SetJobReport(Report); });
  if (Refused()) return;
  const TDBBusyScope Busy(*this);
  if (Directory.isEmpty() || !QFileInfo(Directory).isDir()) return;
  TIntegerDynArray IDs;
  if (!CollectExportIDs(aFolderID, IDs)) return;
  const std::shared_ptr<IArticleAccess> Access = Articles();
  // One article object serves the whole export and is filled again for each message.
  const std::shared_ptr<TArticle> Article = Access ? Access->NewArticle() : nullptr;
  if (!Article) return;

  TProgress Progress(aReplyWnd, aFolderID, IDs.size());
  qsizetype Done = 0;
  for (const int MessageID : IDs) {
    if (Terminated() || StopProcessing()) break;
    bool Loaded = false;
    {
      // The mutex covers the load alone; the slower writing of the file runs without it. Refused
      // is asked again because the state may have changed since the previous message.
      const TDBMutexLock Lock(DB_Mutex.get());
      Loaded = Lock.Locked() && !Refused() && LoadStoredMessage(MessageID, *Article, nullptr);
    }
    if (Loaded) {
      const TArticleFields Fields = Access->Fields(*Article);
      const QString Written = WriteNewEmlFile(
          Directory, EmlFileStem(Fields.Subject, Fields.FromText, Fields.Date), Access->SaveAllToStream(*Article));
      if (Written.isEmpty()) {
        ++Report.Failed;
        qCWarning(lcStorage) << "email.db: message" << MessageID << "could not be written into" << Directory;
      } else {
        ++Report.Done;
      }
    } else {
      // A message deleted after the ids were collected ends up here, as its row can no longer be
      // loaded.
      ++Report.Failed;
    }
    Progress.Step(++Done);
  }
  // Success means that the export ran to its end. Messages that could not be written are told by
  // the report alone, whereas the import below counts them against success.
  End.Success = !Terminated() && !StopProcessing();
}

void TEmailDBThread::ImportMessages(win::HWND aReplyWnd, int aFolderID) {
  QString Directory = GetPath();
  TJobEnd End(*this, aReplyWnd, EMAILDB_IMPORT_DONE_MSG, aFolderID);
  TEmlJobReport Report;
  const auto Finish = qScopeGuard([&] { SetJobReport(Report); });
  if (Refused()) return;
  const TDBBusyScope Busy(*this);
  if (Directory.isEmpty() || !QFileInfo(Directory).isDir()) return;
  if (!Directory.endsWith(QLatin1Char('/'))) Directory += QLatin1Char('/');
  // Regular files of this one directory, without subdirectories or symbolic links, in the order of
  // their names.
  const QFileInfoList Files =
      QDir(Directory).entryInfoList({QStringLiteral("*.eml")}, QDir::Files | QDir::NoSymLinks, QDir::Name);
  if (Files.isEmpty()) return;
  bool FolderThere = false;
  {
    // TypeOf expects the mutex to be held. The block releases it again before the files are read,
    // since InsertMessage takes it per message.
    const TDBMutexLock Lock(DB_Mutex.get());
    FolderThere = Lock.Locked() && aFolderID > 0 && TypeOf(aFolderID) != EMAIL_FOLDER_NONE;
  }
  if (!FolderThere) {
    // Nothing could be stored: every file counts as failed.
    Report.Failed = static_cast<int>(Files.size());
    qCWarning(lcStorage) << "email.db: import into folder" << aFolderID << "which does not exist";
    return;
  }
  const std::shared_ptr<IArticleAccess> Access = Articles();
  if (!Access) return;

  TProgress Progress(aReplyWnd, aFolderID, Files.size());
  qsizetype Done = 0;
  for (const QFileInfo& File : Files) {
    if (Terminated() || StopProcessing()) break;
    // Each file gets a fresh article, so nothing of the previous file can remain in it.
    const std::shared_ptr<TArticle> Article = Access->NewArticle();
    if (!Article || !Access->LoadFromFile(*Article, File.absoluteFilePath())) {
      // One unreadable file does not end the import; it is told afterwards.
      Report.Skipped << File.fileName();
      qCWarning(lcStorage) << "email.db: import skips" << File.fileName() << "which could not be read";
    } else {
      const TArticleFields Fields = Access->Fields(*Article);
      int Flags = 0;
      if (Fields.HasBody || Fields.HasTextMessageParts) Flags |= MSG_FLAG_TEXT;
      // Attachments set the text flag too, so a message with attachments and no body still carries
      // both flags.
      if (Fields.HasAttachments) Flags |= MSG_FLAG_ATTACHMENTS | MSG_FLAG_TEXT;
      bool Exists = false;
      // The false leaves the status alone, because the job's own busy scope already covers it. A
      // message that is already in the folder returns true with Exists set, so it counts as done
      // although no row was added.
      if (InsertMessage(*Article, aFolderID, Flags, 0, false, Exists))
        ++Report.Done;
      else
        ++Report.Failed;
    }
    Progress.Step(++Done);
  }
  End.Success = !Terminated() && !StopProcessing() && Report.Failed == 0 && Report.Skipped.isEmpty();
}
