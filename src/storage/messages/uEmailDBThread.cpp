// The email.db thread: construction, the thread body with its requests, and the
// statement helpers its operations share.
#include "storage/messages/uEmailDBThread.h"

#include "foundation/uDateTime.h"
#include "foundation/uFileNames.h"
#include "foundation/uStartUpFlags.h"
#include "platform/win/Messages.h"
#include "storage/messages/uMessageDBMessages.h"

// The file name is appended without a separator, so GetAppDataFolder must return a path that ends
// in one.
TEmailDBThread::TEmailDBThread(IDatabaseOwner* aDownloadManagerObj, IJobRegistry* aJobs,
                               IArticleAccessSource* aArticles)
    : TDatabaseThread(aDownloadManagerObj), FJobs(aJobs), FArticles(aArticles), FClock(&NowUTC) {
  // A portable copy on a read-only folder keeps its mail for this run only.
  if (PortableMode() && !DataFolderWritable())
    FDBPath = QStringLiteral(":memory:");
  else
    FDBPath = GetAppDataFolder() + QStringLiteral("email.db");
}

// The thread has to end first, since its body may still use both locks. The null tests cover an
// object whose AfterConstruction never ran.
TEmailDBThread::~TEmailDBThread() {
  StopThread();
  if (PathCS) PathCS->MarkDestroyed();
  if (JobCS) JobCS->MarkDestroyed();
}

void TEmailDBThread::AfterConstruction() {
  TDatabaseThread::AfterConstruction();
  PathCS = std::make_unique<TCriticalSectionWrapper>();
  JobCS = std::make_unique<TCriticalSectionWrapper>();
}

// Windows shares a named mutex between processes, so another name would let two running programs
// work on the file at the same time.
QString TEmailDBThread::GetMutexName() const { return QStringLiteral("Quillmere_emaildb_mutex"); }

QString TEmailDBThread::GetThreadsInfo() const { return FormatThreadsInfo(QStringLiteral("EMAILDB (")); }

// Null without a source or when the source has none to give; callers must test it, as
// BackFillRecipients does.
std::shared_ptr<IArticleAccess> TEmailDBThread::Articles() const {
  return FArticles != nullptr ? FArticles->ArticleAccess() : nullptr;
}

// The caller's thread writes the path while this thread may read it, so both sides go through
// PathCS and GetPath returns a copy.
void TEmailDBThread::SetPath(const QString& aPath) {
  TCSGuard Guard(PathCS.get());
  if (Guard) FPath = aPath;
}

QString TEmailDBThread::GetPath() const {
  TCSGuard Guard(PathCS.get());
  return Guard ? FPath : QString();
}

TEmlJobReport TEmailDBThread::LastJobReport() const {
  TCSGuard Guard(JobCS.get());
  return Guard ? FJobReport : TEmlJobReport();
}

void TEmailDBThread::SetJobReport(const TEmlJobReport& aReport) {
  TCSGuard Guard(JobCS.get());
  if (Guard) FJobReport = aReport;
}

// --- The thread body ----------------------------------------------------------------

void TEmailDBThread::Execute() {
  win::MSG Msg;
  // Peeking makes Windows create the thread's message queue. It must exist before the owner hears
  // that the thread is ready, because posting to a thread without a queue fails.
  win::PeekMessage(Msg, 0, win::WM_USER, win::WM_USER, win::PM_NOREMOVE);
  const bool Opened = FDownloadManagerObj != nullptr && OpenDatabase(false);
  SetStatus(Opened ? THREAD_STATUS_IDLE : THREAD_STATUS_ERROR);
  if (FDownloadManagerObj != nullptr) FDownloadManagerObj->NextStatus(DM_STATUS_EMAILDB_READY, Opened);
  // The owner has been told of the failure by now; the body ends and no request is served.
  if (!Opened) return;
  ServeRequests([this](const win::MSG& aMsg) { HandleMessage(aMsg); });
}

// The meaning of wParam depends on the message: a window for checks, export and import, an id for
// the signature, last check and vCard requests. Window may be used only in the first group.
void TEmailDBThread::HandleMessage(const win::MSG& aMsg) {
  const auto Window = static_cast<win::HWND>(aMsg.wParam);
  switch (aMsg.message) {
    case DB_FULL_CHECK_MSG: CheckIntegrity(true, Window); break;
    case DB_QUICK_CHECK_MSG: CheckIntegrity(false, Window); break;
    case DB_ADD_JOBS_MSG: AddAccountJobs(); break;
    case EMAILDB_DELETE_SIGNATURE_MSG: ClearAccountSignature(static_cast<int>(aMsg.wParam)); break;
    case EMAILDB_EXPORT_MSG: ExportMessages(Window, static_cast<int>(aMsg.lParam)); break;
    case EMAILDB_IMPORT_MSG: ImportMessages(Window, static_cast<int>(aMsg.lParam)); break;
    case EMAILDB_LAST_CHECK_MSG: StoreLastCheck(static_cast<int>(aMsg.wParam)); break;
    case EMAILDB_UPDATE_VCARD_MSG:
      ReplaceVCardID(static_cast<int>(aMsg.wParam), static_cast<int>(aMsg.lParam));
      break;
    default: break;
  }
}
