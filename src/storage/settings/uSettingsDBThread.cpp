/*
 * Loads the user's list settings when the thread starts, then works through posted messages one at
 * a time. A typical save handler copies data from a transfer list or the service object into a
 * local list, runs a database transaction on that local, and posts a success flag if the message
 * can name a window. Loads go the other way: a read fills a local list first, and only a complete
 * read is handed on. AfterConstruction has to run before lists are exchanged, because it creates
 * the ResultCS that guards them. InitializeSettings has to succeed before any message is served.
 */
#include "storage/settings/uSettingsDBThread.h"

#include <QDir>
#include <QFile>

#include "foundation/uDateTime.h"
#include "foundation/uFileNames.h"
#include "foundation/uStartUpFlags.h"
#include "platform/win/Messages.h"
#include "storage/core/uStorageLog.h"

namespace {
// Start-up jobs: (job ID, interval in ms), by type.
constexpr int kTLDJobID = 1;
constexpr quint32 kTLDJobInterval = 15000;
// Stale compares strictly: with 4 days, a check at day 100.0 is still fresh at 104.0 and due at
// 104.1. A last check of 105 seen at day 104, as after the clock was set back, is due at once.
constexpr double kTLDCheckDays = 4;
constexpr int kVersionJobID = 2;
constexpr quint32 kVersionJobInterval = 30000;
constexpr double kVersionCheckDays = 1;
// Shared by the e-mail, feeds and NNTP registration jobs, so a change here moves all three.
constexpr quint32 kRegistrationJobInterval = 5000;
constexpr int kEmailRegistrationJobID = 5;
constexpr int kFeedsRegistrationJobID = 6;
constexpr int kNNTPRegistrationJobID = 7;
constexpr int kSafeBrowsingJobID = 8;
constexpr quint32 kSafeBrowsingJobInterval = 36000;

// A check is due when it never ran this side of now, or ran more than aDays ago.
bool Stale(double aLast, double aNow, double aDays) { return aLast > aNow || aNow - aLast > aDays; }

// Leaves aList pointing at an empty list, reusing an object that is already there. The old entries
// are gone even if the copy that follows fails.
template <class T>
void ClearOrCreate(std::unique_ptr<T>& aList) {
  if (aList)
    aList->ClearAndFree();
  else
    aList = std::make_unique<T>();
}
}  // namespace

// Only chooses the path; the database is opened later, by InitializeSettings.
TSettingsDBThread::TSettingsDBThread(IDatabaseOwner* aDownloadManagerObj, ISettingsValues* aSettings,
                                     ISettingsLists* aLists, IJobRegistry* aJobs)
    : TDatabaseThread(aDownloadManagerObj), FSettings(aSettings), FLists(aLists), FJobs(aJobs) {
  // A portable copy on a read-only folder keeps its settings in memory only.
  if (PortableMode() && !DataFolderWritable()) {
    FDBPath = QStringLiteral(":memory:");
  } else if (const QString Folder = GetAppDataFolder(); !Folder.isEmpty()) {
    // The file name is appended without a separator, so the folder string must already end with
    // one.
    FDBPath = Folder + QStringLiteral("settings.db");
  }
  // Without a data folder the path stays empty: the database is never opened in
  // the current folder, the open fails and the start-up reports it.
}

// The thread is stopped first because it uses the lists and interfaces of this class, which are
// gone by the time the base destructor runs. ResultCS is marked destroyed last, since the Free
// methods still have to enter it, and is tested because it stays null if AfterConstruction never
// ran.
TSettingsDBThread::~TSettingsDBThread() {
  StopThread();
  FreeContentTypeActionList();
  FreeLanguagesList();
  FreeTranslationList();
  FreeProtocolList();
  FreeTabInfoList();
  if (ResultCS) ResultCS->MarkDestroyed();
}

void TSettingsDBThread::AfterConstruction() {
  TDatabaseThread::AfterConstruction();
  ResultCS = std::make_unique<TCriticalSectionWrapper>();
}

// The name does not depend on FDBPath, so every instance uses the same one.
QString TSettingsDBThread::GetMutexName() const { return QStringLiteral("Quillmere_settingsdb_mutex"); }

QString TSettingsDBThread::GetThreadsInfo() const { return FormatThreadsInfo(QStringLiteral("SettingsDB (")); }

// Handlers that pass this test call through FSettings, FLists and FJobs without testing them
// again.
bool TSettingsDBThread::HasManager() const {
  return FDownloadManagerObj != nullptr && FSettings != nullptr && FLists != nullptr && FJobs != nullptr;
}

double TSettingsDBThread::NowUTCValue() const { return FClock ? FClock() : NowUTC(); }

// Window 0 means nobody waits for an answer, as in the start-up load. The result travels in wParam
// as 1 or 0, and posting does not wait for the receiver.
void TSettingsDBThread::Reply(win::HWND aWindow, win::UINT aMsg, bool aSuccess) {
  if (aWindow != 0) win::PostMessage(aWindow, aMsg, aSuccess ? 1 : 0, 0);
}

// --- Freeing the transfer lists ---------------------------------------------------

void TSettingsDBThread::FreeContentTypeActionList() {
  // Taking the lock lets a copy running on another thread finish before the list goes. If the lock
  // cannot be entered, the list stays until its unique_ptr is destroyed.
  TCSGuard guard(ResultCS.get());
  if (guard) FContentTypeActionList.reset();
}

void TSettingsDBThread::FreeLanguagesList() {
  TCSGuard guard(ResultCS.get());
  if (guard) FLanguagesList.reset();
}

void TSettingsDBThread::FreeTranslationList() {
  TCSGuard guard(ResultCS.get());
  if (guard) FTranslationList.reset();
}

void TSettingsDBThread::FreeProtocolList() {
  TCSGuard guard(ResultCS.get());
  if (guard) FProtocolList.reset();
}

void TSettingsDBThread::FreeTabInfoList() {
  TCSGuard guard(ResultCS.get());
  if (guard) FTabInfoList.reset();
}

// --- Copy accessors ---------------------------------------------------------------

bool TSettingsDBThread::CopyFromContenTypesList(const TContentTypeActionList* aSrcList) {
  TCSGuard guard(ResultCS.get());
  if (!guard) return false;
  ClearOrCreate(FContentTypeActionList);
  return FContentTypeActionList->CopyFromContentTypeActionList(aSrcList);
}

bool TSettingsDBThread::CopyToContenTypesList(std::unique_ptr<TContentTypeActionList>& aDstList) {
  TCSGuard guard(ResultCS.get());
  if (!guard) return false;
  ClearOrCreate(aDstList);
  return aDstList->CopyFromContentTypeActionList(FContentTypeActionList.get());
}

// Languages have no CopyFrom accessor, so through the accessors this list only travels from the
// thread to a requester.
bool TSettingsDBThread::CopyToLanguagesList(std::unique_ptr<TLanguageList>& aDstList) {
  TCSGuard guard(ResultCS.get());
  if (!guard) return false;
  ClearOrCreate(aDstList);
  return aDstList->CopyFromList(FLanguagesList.get());
}

bool TSettingsDBThread::CopyFromTranslationList(const TTranslationList* aSrclist) {
  TCSGuard guard(ResultCS.get());
  if (!guard) return false;
  ClearOrCreate(FTranslationList);
  return FTranslationList->CopyFromList(aSrclist);
}

bool TSettingsDBThread::CopyToTranslationList(std::unique_ptr<TTranslationList>& aDstlist) {
  TCSGuard guard(ResultCS.get());
  if (!guard) return false;
  ClearOrCreate(aDstlist);
  return aDstlist->CopyFromList(FTranslationList.get());
}

bool TSettingsDBThread::CopyFromProtocolList(const TProtocolList* aSrcList) {
  TCSGuard guard(ResultCS.get());
  if (!guard) return false;
  ClearOrCreate(FProtocolList);
  return FProtocolList->CopyFrom(aSrcList);
}

bool TSettingsDBThread::CopyToProtocolList(std::unique_ptr<TProtocolList>& aDstList) {
  TCSGuard guard(ResultCS.get());
  if (!guard) return false;
  ClearOrCreate(aDstList);
  return aDstList->CopyFrom(FProtocolList.get());
}

bool TSettingsDBThread::CopyFromTabInfoList(const TTabInfoList* aSrcList) {
  TCSGuard guard(ResultCS.get());
  // A null source is refused before ClearOrCreate, so the tabs handed in earlier survive such a
  // call.
  if (!guard || aSrcList == nullptr) return false;
  ClearOrCreate(FTabInfoList);
  return FTabInfoList->CopyFrom(aSrcList);
}

bool TSettingsDBThread::CopyToTabInfoList(std::unique_ptr<TTabInfoList>& aDstList) {
  TCSGuard guard(ResultCS.get());
  // Tested before ClearOrCreate, so aDstList keeps its contents when no tab list has been handed
  // in.
  if (!guard || !FTabInfoList) return false;
  ClearOrCreate(aDstList);
  return aDstList->CopyFrom(FTabInfoList.get());
}

bool TSettingsDBThread::CopyToStartupList(QStringList& aDstList) {
  if (FLists == nullptr) return false;
  return FLists->CopyStartupPagesToList(aDstList);
}

// --- Start-up -----------------------------------------------------------------------

void TSettingsDBThread::CreateCustomStylesFolder() {
  const QString folder = GetCustomStylesFolder();
  // The notes are written only in the run that creates the folder, so a user who deletes them does
  // not get them back while the folder exists. A failure here is not reported, and the start-up
  // goes on.
  if (folder.isEmpty() || QDir(folder).exists() || !QDir().mkdir(folder)) return;
  const auto writeNote = [&folder](const char* aName, const char* aLine) {
    QFile file(folder + QLatin1Char('/') + QLatin1String(aName));
    // Opened without the Text flag, so the explicit CR LF reaches the file unchanged.
    if (file.open(QIODevice::WriteOnly)) file.write(QByteArray(aLine) + "\r\n");
  };
  writeNote("leeme.txt", "Copie sus estilos personalizados en este directorio.");
  writeNote("readme.txt", "Copy your custom styles in this directory.");
}

// Each step runs only while ok is still true, so the first failure skips the remaining loads but
// not the status and the report at the end.
bool TSettingsDBThread::InitializeSettings() {
  if (!HasManager()) {
    // Leaves before NextStatus, because FDownloadManagerObj may be the pointer that is null.
    SetStatus(THREAD_STATUS_ERROR);
    return false;
  }
  bool ok = false;
  CreateCustomStylesFolder();
  ok = OpenDatabase(false);
  if (ok) {
    TContentTypeActionList actions;
    ok = LoadContentTypes(actions) && CopyFromContenTypesList(&actions);
  }
  // Window 0 suppresses the reply, and aBusy false keeps the load from setting the status to idle
  // while other lists are still to be read.
  ok = ok && DoLoadProtocols(0, false);
  // A stored language that lost its texts (the user deleted it) must not keep the
  // program from starting: the start goes on in the best language there is, and
  // the stored choice stays for the user to change.
  ok = ok && (LoadUITranslation(0, FSettings->UILangID(), false) || LoadFallbackUITranslation());
  ok = ok && DoLoadAdBlockHosts();
  ok = ok && DoLoadCookieAllowHosts();
  // A hand-over the service object refuses fails the start-up as a read would.
  if (ok) {
    TTabInfoList tabs;
    ok = LoadTabInfoList(tabs) && FLists->CopyTabInfoFromList(tabs);
  }
  if (ok) {
    QStringList pages;
    ok = LoadStartupPages(pages) && FLists->CopyStartupPagesFromList(pages);
  }
  ok = ok && DoLoadUserAgents();
  SetStatus(ok ? THREAD_STATUS_IDLE : THREAD_STATUS_ERROR);
  // Sent on failure too, with ok false, and only after SetStatus, so whoever reacts to it finds
  // the final status.
  FDownloadManagerObj->NextStatus(DM_STATUS_SETTINGSDB_READY, ok);
  return ok;
}

void TSettingsDBThread::Execute() {
  win::MSG msg;
  // On Windows a thread gets its message queue with its first message call. Peeking before the
  // slow load creates it early, so requests posted meanwhile are queued instead of refused.
  win::PeekMessage(msg, 0, win::WM_USER, win::WM_USER, win::PM_NOREMOVE);
  // After a failed start-up the thread ends here, and requests already queued never reach
  // HandleMessage.
  if (!InitializeSettings()) return;
  ServeRequests([this](const win::MSG& aMsg) { HandleMessage(aMsg); });
}

void TSettingsDBThread::HandleMessage(const win::MSG& aMsg) {
  // wParam is read as the reply window for every message, though only some handlers use it; lParam
  // carries a language or form ID.
  const auto window = static_cast<win::HWND>(aMsg.wParam);
  switch (aMsg.message) {
    case DB_FULL_CHECK_MSG: CheckIntegrity(true, window); break;
    case DB_QUICK_CHECK_MSG: CheckIntegrity(false, window); break;
    case DB_VACUUM_MSG: Vacuum(window); break;
    case DB_ADD_JOBS_MSG: DoAddStartupJobs(); break;
    case SETTINGSDB_SAVE_CONTENT_TYPES_MSG: DoSaveContentTypes(); break;
    // While terminating, the failure is posted from here so that the requester still gets its
    // answer.
    case SETTINGSDB_LOAD_UI_TRANSLATION_MSG:
      if (Terminated())
        Reply(window, MDM_UI_LANGUAGE_LOADED, false);
      else
        LoadUITranslation(window, static_cast<int>(aMsg.lParam), true);
      break;
    case SETTINGSDB_GET_LANGUAGES_MSG: DoGetLanguages(window); break;
    case SETTINGSDB_GET_ALL_TRANSLATIONS_MSG: DoGetAllTranslations(window); break;
    case SETTINGSDB_SAVE_TRANSLATIONS_MSG: DoSaveTranslations(window); break;
    case SETTINGSDB_SAVE_PROTOCOLS_MSG: DoSaveProtocols(window); break;
    case SETTINGSDB_LOAD_PROTOCOLS_MSG: DoLoadProtocols(window, true); break;
    case SETTINGSDB_ADD_ADBLOCK_HOSTS_MSG: DoAddAdBlockHosts(window); break;
    case SETTINGSDB_LOAD_ADBLOCK_HOSTS_MSG: DoLoadAdBlockHosts(); break;
    case SETTINGSDB_SAVE_ADBLOCK_HOSTS_MSG: DoSaveAdBlockHosts(); break;
    case SETTINGSDB_ADD_SAFE_BROWSING_JOB_MSG: DoAddSafeBrowsingJob(); break;
    case SETTINGSDB_SAVE_STARTUP_PAGES_MSG: DoSaveStartupPages(window); break;
    case SETTINGSDB_SAVE_TABS_MSG: DoSaveTabInfoList(window, static_cast<int>(aMsg.lParam)); break;
    case SETTINGSDB_ADD_COOKIE_HOSTS_MSG: DoAddCookieAllowHosts(window); break;
    case SETTINGSDB_LOAD_COOKIE_HOSTS_MSG: DoLoadCookieAllowHosts(); break;
    case SETTINGSDB_SAVE_COOKIE_HOSTS_MSG: DoSaveCookieAllowHosts(); break;
    case SETTINGSDB_LOAD_USER_AGENTS_MSG: DoLoadUserAgents(); break;
    case SETTINGSDB_SAVE_USER_AGENTS_MSG: DoSaveUserAgents(); break;
    // For example, lParam 3 deletes the tabs of form 3 and lParam 0 those of every form. There is
    // no reply, so a failure shows only in the log.
    case SETTINGSDB_DELETE_TABS_MSG:
      if (!Terminated() && !DeleteTabInfoList(static_cast<int>(aMsg.lParam)))
        qCWarning(lcStorage).noquote() << FileName() << "could not delete the tabs of form" << aMsg.lParam;
      break;
    default: break;
  }
}

// --- Request handlers ---------------------------------------------------------------

void TSettingsDBThread::DoSaveContentTypes() {
  // The transfer list is read when the request is served, not when it was posted: after two
  // hand-overs in a row, both requests store the second list.
  if (Terminated()) return;
  std::unique_ptr<TContentTypeActionList> actions;
  if (CopyToContenTypesList(actions) && !StoreContentTypes(actions.get()))
    qCWarning(lcStorage).noquote() << FileName() << "could not store the content-type actions";
}

void TSettingsDBThread::DoSaveProtocols(win::HWND aWindow) {
  bool result = false;
  if (!Terminated()) {
    std::unique_ptr<TProtocolList> rules;
    // Working on a copy releases ResultCS before the database write, so other threads can use the
    // accessors meanwhile.
    result = CopyToProtocolList(rules) && StoreProtocols(rules.get());
  }
  Reply(aWindow, DM_REFRESH_PROTOCOLS_MSG, result);
}

bool TSettingsDBThread::DoLoadProtocols(win::HWND aWindow, bool aBusy) {
  bool result = false;
  if (!Terminated()) {
    TProtocolList rules;
    bool read;
    {
      // The inner block ends the hold on DB_Mutex before CopyFromProtocolList enters ResultCS. If
      // the mutex is not obtained, nothing is selected and the load counts as failed.
      TDBMutexLock lock(DB_Mutex.get());
      if (aBusy) SetStatus(THREAD_STATUS_BUSY);
      read = lock.Locked() && SelectProtocols(rules);
      if (aBusy) SetStatus(THREAD_STATUS_IDLE);
    }
    result = read && CopyFromProtocolList(&rules);
  }
  Reply(aWindow, DM_LOAD_PROTOCOLS_MSG, result);
  return result;
}

void TSettingsDBThread::DoAddAdBlockHosts(win::HWND aWindow) {
  bool result = false;
  if (!Terminated() && HasManager()) {
    QStringList hosts;
    FLists->CopyAdBlockNewHostsToList(hosts);
    // Appends just the new hosts, where DoSaveAdBlockHosts replaces the stored set with the full
    // list.
    result = AppendAdBlockHosts(&hosts);
  }
  Reply(aWindow, SETTINGSDB_ADBLOCK_HOSTS_ADDED_MSG, result);
}

bool TSettingsDBThread::DoLoadAdBlockHosts() {
  if (Terminated() || !HasManager()) return false;
  auto hosts = std::make_unique<TAdBlockerDomains>();
  // A failed read drops the local set and leaves the one in the service object untouched. The
  // false result fails the start-up, while HandleMessage ignores it.
  if (!LoadAdBlockHosts(*hosts)) return false;
  // Ownership moves to the service object, so hosts is null from here on.
  FLists->CopyAdBlockHostsFromList(std::move(hosts));
  return true;
}

void TSettingsDBThread::DoSaveAdBlockHosts() {
  if (Terminated() || !HasManager()) return;
  QStringList hosts;
  // Stops when the copy is refused; going on would replace the stored hosts with an incomplete or
  // empty list.
  if (!FLists->CopyAdBlockHostsToList(hosts)) return;
  if (!StoreAdBlockHosts(&hosts)) qCWarning(lcStorage).noquote() << FileName() << "could not store the ad-block hosts";
}

void TSettingsDBThread::DoAddCookieAllowHosts(win::HWND aWindow) {
  bool result = false;
  if (!Terminated() && HasManager()) {
    QStringList hosts;
    FLists->CopyCookieAllowNewHostsToList(hosts);
    result = AppendCookieAllowHosts(&hosts);
  }
  Reply(aWindow, SETTINGSDB_COOKIE_HOSTS_ADDED_MSG, result);
}

bool TSettingsDBThread::DoLoadCookieAllowHosts() {
  if (Terminated() || !HasManager()) return false;
  QStringList hosts;
  if (!LoadCookieAllowHosts(hosts)) return false;
  // Passed as a local that ends with this method, unlike the ad-block set, whose ownership is
  // moved.
  FLists->CopyCookieAllowHostsFromList(hosts);
  return true;
}

void TSettingsDBThread::DoSaveCookieAllowHosts() {
  if (Terminated() || !HasManager()) return;
  QStringList hosts;
  if (!FLists->CopyCookieAllowHostsToList(hosts)) return;
  if (!StoreCookieAllowHosts(&hosts))
    qCWarning(lcStorage).noquote() << FileName() << "could not store the cookie allow-list";
}

bool TSettingsDBThread::DoLoadUserAgents() {
  if (Terminated() || !HasManager()) return false;
  TUserAgentList rules;
  if (!LoadUserAgentList(rules)) return false;
  FLists->CopyUserAgentsFromList(rules);
  return true;
}

void TSettingsDBThread::DoSaveUserAgents() {
  if (Terminated() || !HasManager()) return;
  TUserAgentList rules;
  if (!FLists->CopyUserAgentsToList(rules)) return;
  if (!SaveUserAgentList(&rules))
    qCWarning(lcStorage).noquote() << FileName() << "could not store the user-agent rules";
}

void TSettingsDBThread::DoSaveStartupPages(win::HWND aWindow) {
  bool result = false;
  if (!Terminated() && HasManager()) {
    QStringList pages;
    // The pages come straight from the service object, so no transfer list or ResultCS is
    // involved.
    result = CopyToStartupList(pages) && StoreStartupPages(&pages);
  }
  Reply(aWindow, SETTINGSDB_STARTUP_PAGES_SAVED_MSG, result);
}

void TSettingsDBThread::DoSaveTabInfoList(win::HWND aWindow, int aFormID) {
  bool result = false;
  if (!Terminated()) {
    std::unique_ptr<TTabInfoList> tabs;
    // All forms share the one FTabInfoList, so aFormID must belong to the list handed in last.
    result = CopyToTabInfoList(tabs) && SaveTabInfoList(tabs.get(), aFormID);
  }
  Reply(aWindow, SETTINGSDB_TABS_SAVED_MSG, result);
}

// --- Start-up jobs ------------------------------------------------------------------

void TSettingsDBThread::DoAddStartupJobs() {
  if (Terminated() || !HasManager()) return;
  // Read once, so the due tests and the stored check times use the same moment.
  const double now = NowUTCValue();
  // The public suffix list is saved into the data folder, so only where it may be written.
  if (Stale(FSettings->LastTLDCheck(), now, kTLDCheckDays) && (!PortableMode() || DataFolderWritable())) {
    FJobs->JobSched_AddJobSchedulerItem(kTLDJobID, kTLDJobInterval, JOB_TYPE_TLD);
    // Stored as soon as the job is queued, whatever becomes of it, so a start two days later does
    // not queue it again.
    FSettings->SetLastTLDCheck(now);
  }
  // Needs no writable folder, unlike the check above. With a limit of 1 day, a last check at day
  // 200.0 is skipped at 200.5 and queued at 201.5.
  if (Stale(FSettings->LastVersionCheck(), now, kVersionCheckDays)) {
    FJobs->JobSched_AddJobSchedulerItem(kVersionJobID, kVersionJobInterval, JOB_TYPE_VERSION);
    FSettings->SetLastVersionCheck(now);
  }
  // These three have no due test: each DB_ADD_JOBS_MSG queues them.
  FJobs->JobSched_AddJobSchedulerItem(kEmailRegistrationJobID, kRegistrationJobInterval, JOB_TYPE_ADD_EMAIL_JOBS);
  FJobs->JobSched_AddJobSchedulerItem(kFeedsRegistrationJobID, kRegistrationJobInterval, JOB_TYPE_ADD_FEEDS_JOBS);
  FJobs->JobSched_AddJobSchedulerItem(kNNTPRegistrationJobID, kRegistrationJobInterval, JOB_TYPE_ADD_NNTP_JOBS);
  DoAddSafeBrowsingJob();
}

void TSettingsDBThread::DoAddSafeBrowsingJob() {
  if (Terminated() || !HasManager()) return;
  // Reached from the start-up jobs and from its own message, so the lookup by job type prevents a
  // second item. With the setting off nothing is added, but an item already queued is not removed.
  if (FSettings->UsePhishTank() && !FJobs->JobSched_JobSchedulerItemTypeExists(JOB_TYPE_ADD_PHISHTANK_JOBS))
    FJobs->JobSched_AddJobSchedulerItem(kSafeBrowsingJobID, kSafeBrowsingJobInterval, JOB_TYPE_ADD_PHISHTANK_JOBS);
}
