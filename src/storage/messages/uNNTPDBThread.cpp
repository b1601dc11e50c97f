// The newsgroups.db thread: construction, the thread body with its requests, the
// status rules of the synchronous operations and their statement helpers.
#include "storage/messages/uNNTPDBThread.h"

#include <memory>

#include "foundation/uDateTime.h"
#include "foundation/uFileNames.h"
#include "foundation/uNewsgroupList.h"
#include "foundation/uStartUpFlags.h"
#include "platform/win/Messages.h"
#include "platform/win/WinControlTarget.h"
#include "storage/messages/uMessageDBMessages.h"

namespace {
constexpr quint32 kMillisecondsPerMinute = 60000;
}  // namespace

TNNTPDBThread::TNNTPDBThread(IDatabaseOwner* aDownloadManagerObj, IJobRegistry* aJobs,
                             IArticleAccessSource* aArticles)
    : TDatabaseThread(aDownloadManagerObj), FJobs(aJobs), FArticles(aArticles), FClock(&NowUTC) {
  // A portable copy on a read-only folder keeps its news for this run only.
  if (PortableMode() && !DataFolderWritable())
    FDBPath = QStringLiteral(":memory:");
  else
    FDBPath = GetAppDataFolder() + QStringLiteral("newsgroups.db");
}

TNNTPDBThread::~TNNTPDBThread() { StopThread(); }

QString TNNTPDBThread::GetMutexName() const { return QStringLiteral("Quillmere_nntpdb_mutex"); }

QString TNNTPDBThread::GetThreadsInfo() const { return FormatThreadsInfo(QStringLiteral("NNTPDB (")); }

std::shared_ptr<IArticleAccess> TNNTPDBThread::Articles() const {
  return FArticles != nullptr ? FArticles->ArticleAccess() : nullptr;
}

void TNNTPDBThread::SetWinControl(IWinControlTarget* aControl) {
  // Only the window is kept, never the control: a control freed before its
  // reply leaves a window that is gone, and a post to it is dropped. The
  // caller stages on the main thread, where Handle() makes a missing window.
  const win::HWND Window = aControl != nullptr ? aControl->Handle() : 0;
  const std::lock_guard Guard(FReplyLock);
  // An empty control keeps the window of the last one.
  if (Window != 0) FCompHandle = Window;
}

void TNNTPDBThread::ReplyToControl(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) {
  if (Terminated()) return;
  win::HWND Target = 0;
  {
    const std::lock_guard Guard(FReplyLock);
    Target = FCompHandle;
  }
  if (Target != 0) win::PostMessage(Target, aMsg, aWParam, aLParam);
}

// --- Status rules -----------------------------------------------------------------------

TNNTPDBThread::TCallScope::TCallScope(TNNTPDBThread& aThread, TStatusRule aRule)
    : FThread(aThread), FLock(aThread.DB_Mutex.get()), FRule(aRule) {
  if (!FLock.Locked()) return;
  const bool Failed = FThread.Status() == THREAD_STATUS_ERROR;
  switch (FRule) {
    case TStatusRule::Restoring:
    case TStatusRule::Busy:
    case TStatusRule::Quiet: FAllowed = !FThread.Terminated() && !Failed; break;
    case TStatusRule::Loose:
    case TStatusRule::Maintenance: FAllowed = !FThread.Terminated(); break;
  }
  if (FAllowed && FRule != TStatusRule::Quiet && FRule != TStatusRule::Loose) FThread.SetStatus(THREAD_STATUS_BUSY);
}

TNNTPDBThread::TCallScope::~TCallScope() {
  if (!FLock.Locked()) return;
  // A restoring call leaves the thread idle also after a refusal: that is how the
  // file comes back into use after a failed integrity check.
  if (FRule == TStatusRule::Restoring ||
      (FAllowed && (FRule == TStatusRule::Busy || FRule == TStatusRule::Maintenance)))
    FThread.SetStatus(THREAD_STATUS_IDLE);
}

// --- The thread body -------------------------------------------------------------------

void TNNTPDBThread::Execute() {
  win::MSG Msg;
  win::PeekMessage(Msg, 0, win::WM_USER, win::WM_USER, win::PM_NOREMOVE);
  const bool Opened = FDownloadManagerObj != nullptr && OpenDatabase(false);
  SetStatus(Opened ? THREAD_STATUS_IDLE : THREAD_STATUS_ERROR);
  if (FDownloadManagerObj != nullptr) FDownloadManagerObj->NextStatus(DM_STATUS_NNTPDB_READY, Opened);
  if (!Opened) return;
  ServeRequests([this](const win::MSG& aMsg) { HandleMessage(aMsg); });
}

void TNNTPDBThread::HandleMessage(const win::MSG& aMsg) {
  const auto Window = static_cast<win::HWND>(aMsg.wParam);
  switch (aMsg.message) {
    case DB_FULL_CHECK_MSG: CheckIntegrity(true, Window); break;
    case DB_QUICK_CHECK_MSG: CheckIntegrity(false, Window); break;
    case DB_ADD_JOBS_MSG: AddNewsgroupJobs(); break;
    case NNTPDB_GET_NEWSGROUP_MSG: ReadNewsgroupSettings(static_cast<int>(aMsg.lParam)); break;
    case NNTPDB_SET_NEWSGROUP_MSG:
      StoreNewsgroupSettings(static_cast<quint32>(aMsg.wParam), static_cast<int>(aMsg.lParam));
      break;
    case NNTPDB_DELETE_UNSUBSCRIBED_MSG: static_cast<void>(DeleteUnsubsArticles(Window)); break;
    default: break;
  }
}

void TNNTPDBThread::AddNewsgroupJobs() {
  TNewsgroupList List;
  if (!GetSubscriptionList(List) || FJobs == nullptr) return;
  for (int I = List.Count() - 1; I >= 0 && !Terminated(); --I) {
    const TNewsgroupInfo* Info = List[I];
    if (Info == nullptr || !Info->Subscribed() || Info->Update() <= 0) continue;
    static_cast<void>(FJobs->JobSched_AddJobSchedulerItem(
        Info->ID(), static_cast<quint32>(Info->Update()) * kMillisecondsPerMinute, JOB_TYPE_NNTP));
  }
}

void TNNTPDBThread::ReadNewsgroupSettings(int aNewsgroupID) {
  quint32 Word = 0;
  bool Read = false;
  {
    const TCallScope Call(*this, TStatusRule::Loose);
    TNewsgroupInfo Info;
    Read = Call.Allowed() && ReadNewsgroup(aNewsgroupID, Info);
    if (Read) Word = NewsgroupSettingsWord(static_cast<quint32>(Info.Color()), Info.Update(), Info.AnnType());
  }
  ReplyToControl(NNTPDB_NEWSGROUP_DONE_MSG, Word, Read ? 1 : 0);
}

void TNNTPDBThread::StoreNewsgroupSettings(quint32 aSettings, int aNewsgroupID) {
  const int Interval = NewsgroupSettingsInterval(aSettings);
  bool Stored = false;
  {
    const TCallScope Call(*this, TStatusRule::Loose);
    Stored = Call.Allowed() && UpdateNewsgroupSettings(aNewsgroupID, NewsgroupSettingsColor(aSettings), Interval,
                                                       NewsgroupSettingsAnnType(aSettings));
  }
  // An interval of 0 makes the scheduler drop the newsgroup's job.
  if (Stored && FJobs != nullptr)
    static_cast<void>(FJobs->JobSched_AddJobSchedulerItem(
        aNewsgroupID, static_cast<quint32>(Interval) * kMillisecondsPerMinute, JOB_TYPE_NNTP));
  ReplyToControl(NNTPDB_NEWSGROUP_SAVED_MSG, Stored ? 1 : 0, 0);
}
