/*
 * Builds the service object, takes it down again, hands out two kinds of identifiers and detaches
 * a fetch thread from the elements that refer to it. Construction makes the locks, the hidden
 * window, the lists and the configuration in steps; when a step throws, the rest stays unmade and
 * the object lives on, so accessors test for null lists and refused locks. Destruction stops the
 * threads first, then frees each list while its lock still works, and only then retires the locks.
 */
#include "service/manager/uDownloadManager.h"

#include <QDeadlineTimer>
#include <QRandomGenerator>
#include <QReadLocker>
#include <QWriteLocker>

#include "foundation/uFileNames.h"
#include "foundation/uGlobalVarInitialization.h"
#include "foundation/uURI.h"
#include "i18n/uLanguageCodes.h"
#include "platform/win/Messages.h"
#include "platform/win/PlatformLog.h"
#include "resources/certificates/uCertificateInfoList.h"
#include "resources/downloads/uDownloaderListItem.h"
#include "resources/elements/uDownloadManagerChildThread.h"
#include "resources/elements/uResourceElement.h"
#include "resources/logins/uLoginManager.h"
#include "service/manager/uAnnouncerItem.h"
#include "service/manager/uDNSServers.h"
#include "service/manager/uIconLibraryLink.h"
#include "service/manager/uJobSchedulerLink.h"
#include "service/manager/uNamedMutexGuard.h"
#include "service/manager/uServiceLog.h"
#include "storage/core/uCookiesDBThread.h"
#include "storage/core/uSQLite3Lib.h"
#include "storage/settings/uContentTypeActionList.h"
#include "storage/settings/uProtocolList.h"
#include "storage/settings/uTabInfoList.h"
#include "storage/settings/uUserAgentList.h"

// The upper limit of bounded() is excluded, so the + 1 lets the seed reach kMaxWebBrowserIDSeed
// itself. NextWebBrowserID steps before it answers, so a seed of 1 gives 2 as the first
// identifier.
TDownloadManager::TDownloadManager(IMainModuleLink* aOwner)
    : FOwner(aOwner), FWebBrowserIDGen(QRandomGenerator::global()->bounded(1u, kMaxWebBrowserIDSeed + 1)) {
  // The lookup tables are the service object's from here on: tables made before it
  // (by whoever needed them first) are freed, not dropped, and made again below.
  FreeGlobalLookupLists();
  AfterConstruction();
}

TDownloadManager::~TDownloadManager() {
  // Exceptions end inside this call, so Destroy runs even when stopping the threads failed.
  BeforeDestruction();
  Destroy();
}

void TDownloadManager::AfterConstruction() {
  // The constructor's boundary: what could not be made is said once, in the log and
  // to the owner through ConstructionFailure, and the object goes on with what was
  // made; every operation copes with what is missing.
  const char* Step = "the status mutexes";
  // Step names the part in progress for the handler below. If CreateMimeTypeLists throws, for
  // instance, the message starts with "the configuration and the lookup tables could not be made",
  // and everything after that call is left as it was.
  try {
    // The factory gets a function rather than a time, so Now() is asked afresh at each use.
    FFetchChildFactory = DownloadManagerChildFactory(this, [this] { return Now(); });
    DownloaderMutex = std::make_unique<TMutexWrapper>(QString::fromLatin1(kDownloaderMutexName));
    DMStatusMutex = std::make_unique<TMutexWrapper>(QString::fromLatin1(kDMStatusMutexName));

    Step = "the hidden window";
    // The callback keeps a plain pointer to this object, so the window must go before the object
    // does; Destroy begins with it.
    FWindowHandle.store(win::CreateMessageWindow([this](win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) {
      return WindowProc(aMsg, aWParam, aLParam);
    }));
    // A zero handle is no exception, so it is noted here and construction continues without the
    // window.
    if (FWindowHandle.load() == 0) NoteConstructionFailure(QStringLiteral("the hidden window could not be made"));

    Step = "the lists";
    {
      const TNamedMutexGuard Guard(DownloaderMutex.get());
      FDownloaderList = std::make_unique<std::vector<std::unique_ptr<TDownloaderListItem>>>();
    }
    FPendingList = std::make_unique<TResourceList>();
    FNewsgroupResourceList = std::make_unique<TResourceList>();
    FVersionResourceList = std::make_unique<TResourceList>();
    FDictResourceList = std::make_unique<TResourceList>();
    FSNTPResourceList = std::make_unique<TResourceList>();
    FTLDResourceList = std::make_unique<TResourceList>();
    FPhishingTankResourceList = std::make_unique<TResourceList>();
    FSafeBrowsingResourceList = std::make_unique<TResourceList>();
    FExternalIPList = std::make_unique<TResourceList>();
    FEmailResourceList = std::make_unique<TResourceList>();
    FFeedResourceList = std::make_unique<TResourceList>();
    FTextResourceList = std::make_unique<TResourceList>();
    FImageResourceList = std::make_unique<TResourceList>();
    FStyleResourceList = std::make_unique<TResourceList>();
    {
      const std::unique_lock Locker(SessionCookieList_MREW);
      FSessionCookieList = std::make_unique<std::vector<std::unique_ptr<TBrowserCookie>>>();
    }
    // When the lock is refused the list simply stays null, the same state its users meet after
    // Destroy.
    if (const TCSGuard Guard(&CertificateInfoListCS); Guard)
      FCertificateInfoList = std::make_unique<TCertificateInfoList>();

    if (const TCSGuard Guard(&AnnouncerCS); Guard)
      FAnnouncerList = std::make_unique<std::vector<std::unique_ptr<TAnnouncerItem>>>();
    // Milliseconds of a steady clock cut to 32 bits, which wrap after about 49.7 days. Compare
    // ticks by unsigned subtraction, which stays right across one wrap, and not by size.
    FTickCount = [] { return static_cast<quint32>(QDeadlineTimer::current().deadline()); };
    FLoginManager = std::make_unique<TLoginManager>(this);
    FJobSchedulerLink = std::make_unique<TJobSchedulerLink>(*this);

    FDNSServers = std::make_unique<QStringList>();
    if (const TCSGuard Guard(&UserAgentsCS); Guard) FDynamicUAURI = std::make_unique<TURI>();
    FLanguageCodes = std::make_unique<TLanguageCodeList>();

    {
      const QWriteLocker Locker(&ContentTypeActionList_MREW);
      FContentTypeActionList = std::make_unique<TContentTypeActionList>();
    }

    Step = "the policy lists";
    CreateAdBlockHolders();
    CreateCookieAllowHolders();

    Step = "the configuration and the lookup tables";
    // The defaults come before LoadConfiguration; in the other order they would replace the loaded
    // values.
    SetDefaultConfiguration();

    // The function pointer is tested as well as the library, since calling a null entry would
    // crash. BeforeDestruction makes the matching shutdown call.
    if (SQLiteLibraryLoaded() && SQLite3().sqlite3_initialize != nullptr) SQLite3().sqlite3_initialize();
    CreateMimeTypeLists();
    LoadConfiguration();
    CreateGlobalLookupLists(GetAppDataFolder());
    GetDNSServerAddresses(FDNSServers);
    if (const TCSGuard Guard(&AvlblDicsCS); Guard) FAvlblDics = std::make_unique<QStringList>();
    if (const TCSGuard Guard(&SpellingTaskListCS); Guard)
      FSpellingTaskList = std::make_unique<std::vector<std::unique_ptr<ISpellingTask>>>();
    if (const TCSGuard Guard(&AutocompleteRsltsCS); Guard) FAQSuggestions = std::make_unique<QStringList>();
    if (const TCSGuard Guard(&AutocompleteRsrcListCS); Guard) FAQResourceList = std::make_unique<TResourceList>();
    if (const TCSGuard Guard(&AllowedURICS); Guard) FAllowedURIs = std::make_unique<QStringList>();
    SetIconLibraryName(ImageStyleName());
  } catch (...) {
    // The exception's text has to be fetched here, while the handler is still active.
    NoteConstructionFailure(
        QStringLiteral("%1 could not be made: %2").arg(QLatin1String(Step), CurrentExceptionText()));
  }
}

// Each failure is logged, but only the first is kept for ConstructionFailure. If the window could
// not be made and a list then throws, the owner reads about the window.
void TDownloadManager::NoteConstructionFailure(const QString& aWhat) {
  qCWarning(lcService).noquote() << "the service object is incomplete:" << aWhat;
  if (FConstructionFailure.isEmpty()) FConstructionFailure = aWhat;
}

void TDownloadManager::BeforeDestruction() {
  // The destructor's boundary: destruction goes on with what is left.
  try {
    // Has to come first: the threads use the tables, lists and SQLite, all of which are taken away
    // after this.
    StopAllThreads();
    FLanguageCodes.reset();
    if (const TCSGuard Guard(&UserAgentsCS); Guard) FDynamicUAURI.reset();
    FreeGlobalLookupLists();
    // SQLite wants its connections closed before shutdown, so this follows the end of the database
    // threads.
    if (SQLiteLibraryLoaded() && SQLite3().sqlite3_shutdown != nullptr) SQLite3().sqlite3_shutdown();
  } catch (...) {
    qCWarning(lcService).noquote() << "taking the service object down failed:" << CurrentExceptionText();
  }
}

// Empties a member list and frees its elements under the list's lock. The list is moved out first,
// so the member is already null while the elements are being freed. The local list is declared
// after the guard and thus destroyed before the lock is released. A null list or a refused lock
// makes the call do nothing, so repeating it is harmless.
void TDownloadManager::FreeResourceList(TCriticalSectionWrapper& aLock, std::unique_ptr<TResourceList>& aList) {
  const TCSGuard Guard(&aLock);
  if (!Guard || !aList) return;
  std::unique_ptr<TResourceList> List = std::move(aList);
  List->ClearAndFree();
}

void TDownloadManager::Destroy() {
  // The handle is swapped for 0 before the window is destroyed, so a thread that reads it from
  // then on finds no window instead of a dead one.
  const win::HWND Window = FWindowHandle.exchange(0);
  if (Window != 0) win::DestroyWindow(Window);

  if (FDownloadFormViewer) FDownloadFormViewer->DestroyForm();
  FDownloadFormViewer.reset();
  // The open pop-ups go before the factory that made them.
  FAnnouncerFormList.clear();
  FAnnouncerFormFactory.reset();
  if (const TCSGuard Guard(&AnnouncerCS); Guard) FAnnouncerList.reset();
  FLoginManager.reset();

  {
    const std::unique_lock Locker(SessionCookieList_MREW);
    FSessionCookieList.reset();
  }
  // Dropped without ClearAndFree, because the pending list only refers to elements that the kind
  // lists own. It goes before those lists so that it does not point at freed elements.
  if (const TCSGuard Guard(&DMPendingCS); Guard) FPendingList.reset();
  FreeResourceList(DMImagesCS, FImageResourceList);
  FreeResourceList(DMStylesCS, FStyleResourceList);
  FreeResourceList(DMTextsCS, FTextResourceList);
  FreeResourceList(DMFeedsCS, FFeedResourceList);
  FreeResourceList(DMEmailAccountsCS, FEmailResourceList);
  FreeResourceList(DMNewsgroupSubsCS, FNewsgroupResourceList);
  FreeResourceList(DMTLDCS, FTLDResourceList);
  FreeResourceList(DMPhishingTankCS, FPhishingTankResourceList);
  FreeResourceList(DMSafeBrowsingCS, FSafeBrowsingResourceList);
  FreeResourceList(DMExternalIPCS, FExternalIPList);
  FreeResourceList(DMVersionCS, FVersionResourceList);
  FreeResourceList(DMDictCS, FDictResourceList);
  FreeResourceList(DMSNTPCS, FSNTPResourceList);
  FreeResourceList(AutocompleteRsrcListCS, FAQResourceList);

  {
    const QWriteLocker Locker(&ContentTypeActionList_MREW);
    FContentTypeActionList.reset();
  }
  // The bookmark trees the explorers loaded, before the locks they were read under.
  DestroyRootBookmark();
  DestroyRootFTPBookmark();
  DestroyRootIRCBookmark();
  DestroyRootMPBookmark();

  if (const TCSGuard Guard(&AvlblDicsCS); Guard) FAvlblDics.reset();
  if (const TCSGuard Guard(&SpellingTaskListCS); Guard) FSpellingTaskList.reset();
  FreeCertificateInfoList();
  if (const TCSGuard Guard(&AutocompleteRsltsCS); Guard) FAQSuggestions.reset();
  if (const TCSGuard Guard(&AllowedURICS); Guard) FAllowedURIs.reset();
  ReleaseAdBlockHolders();
  ReleaseCookieAllowHolders();
  ReleaseUserAgentHolders();
  DestroyTabInfoFromList();
  FDomainEditorLauncher.reset();
  {
    // Has to happen before DownloaderMutex itself is released below.
    const TNamedMutexGuard Guard(DownloaderMutex.get());
    FDownloaderList.reset();
  }

  FBookmarkManagerViewer.reset();

  // From here on every accessor that still runs finds its lock refused.
  DMStatusMutex.reset();
  DownloaderMutex.reset();
  // A marked lock refuses its guards, so a lock may be marked only after its list is gone:
  // FreeResourceList would otherwise return early and skip ClearAndFree. The lock objects
  // themselves remain until the members are destroyed, so a late caller still has something to
  // test.
  for (TCriticalSectionWrapper* Lock :
       {&DMPendingCS, &DMImagesCS, &DMStylesCS, &DMTextsCS, &DMFeedsCS, &DMEmailAccountsCS, &DMNewsgroupSubsCS,
        &DMTLDCS, &DMVersionCS, &DMDictCS, &DMSNTPCS, &DocIDGeneratorCS, &ResIDGeneratorCS, &LinkActionIDGeneratorCS,
        &SpellingTaskListCS, &AvlblDicsCS, &AnnouncerCS}) {
    Lock->MarkDestroyed();
  }
  FDNSServers.reset();
  for (TCriticalSectionWrapper* Lock : {&ConfigCS, &CertificateInfoListCS, &AllowedURICS, &AdBlockerCS,
                                        &CookieAllowerCS, &TabInfoListCS, &UserAgentsCS}) {
    Lock->MarkDestroyed();
  }
  for (TCriticalSectionWrapper* Lock : {&ProtocolListCS, &AutocompleteRsrcListCS, &AutocompleteRsltsCS,
                                        &DMPhishingTankCS, &DMSafeBrowsingCS, &DMExternalIPCS, &SpeedDialCS}) {
    Lock->MarkDestroyed();
  }
}

QString TDownloadManager::ApplicationPath() const { return GetExeFolder(); }

// 0xFFFD gives 0xFFFE, and 0xFFFE gives 0, so 0xFFFF is not produced.
quint16 TDownloadManager::IDGeneratorSuccessor(quint16 aValue) { return aValue >= 0xFFFE ? 0 : aValue + 1; }

// Answers the current value and stores its successor, both under one mutex, so two threads cannot
// draw the same number. The first identifier is 0, which is also the answer when the mutex was not
// obtained.
quint16 TDownloadManager::IDGenerator() {
  const TNamedMutexGuard Guard(DownloaderMutex.get());
  if (!Guard.Owned()) return 0;
  const quint16 Result = FIDGenerator;
  FIDGenerator = IDGeneratorSuccessor(FIDGenerator);
  return Result;
}

// 0xFFFFFFFD gives 0xFFFFFFFE, which in turn gives 0; 0xFFFFFFFF is left out.
quint32 TDownloadManager::WebBrowserIDSuccessor(quint32 aValue) { return aValue < 0xFFFFFFFE ? aValue + 1 : 0; }

// Unlike IDGenerator, this steps first and then answers, and it takes no lock, which is why it is
// bound to one thread.
quint32 TDownloadManager::NextWebBrowserID() {
  FWebBrowserIDGen = WebBrowserIDSuccessor(FWebBrowserIDGen);
  return FWebBrowserIDGen;
}

int TDownloadManager::ContentTypeActionListCount() {
  const QReadLocker Locker(&ContentTypeActionList_MREW);
  return FContentTypeActionList ? FContentTypeActionList->Count() : 0;
}

// Offers the thread to each element of the list, and the element decides whether the link is its
// own. The list's lock is held throughout, so that no element is removed under the loop. True
// means the list was gone through, not that the thread was found; false means a refused lock or no
// list.
bool TDownloadManager::CheckAndRemoveDownloaderThread(TCriticalSectionWrapper& aLock, TResourceList* aList,
                                                      const IResourceFetchThread* aThread) {
  const TCSGuard Guard(&aLock);
  if (!Guard || aList == nullptr) return false;
  for (int I = aList->Count() - 1; I >= 0; --I) {
    if (TResourceElement* Element = (*aList)[I]) Element->CheckAndRemoveDownloaderThread(aThread);
  }
  return true;
}

// This and the two wrappers below pair a list with its own lock; a mismatched pair would walk the
// list unprotected.
bool TDownloadManager::CheckAndRemoveDownloaderThreadFromTexts(const IResourceFetchThread* aThread) {
  return CheckAndRemoveDownloaderThread(DMTextsCS, FTextResourceList.get(), aThread);
}

bool TDownloadManager::CheckAndRemoveDownloaderThreadFromImages(const IResourceFetchThread* aThread) {
  return CheckAndRemoveDownloaderThread(DMImagesCS, FImageResourceList.get(), aThread);
}

bool TDownloadManager::CheckAndRemoveDownloaderThreadFromStyles(const IResourceFetchThread* aThread) {
  return CheckAndRemoveDownloaderThread(DMStylesCS, FStyleResourceList.get(), aThread);
}

// Each call takes and releases one list's lock before the next begins, so no two are held together
// and the order of the calls carries no deadlock risk. The results are ignored, so a missing list
// does not keep the others from being cleared.
void TDownloadManager::CheckAndRemoveDownloaderThreadFromRsc(const IResourceFetchThread* aThread) {
  CheckAndRemoveDownloaderThreadFromImages(aThread);
  CheckAndRemoveDownloaderThreadFromStyles(aThread);
  CheckAndRemoveDownloaderThreadFromTexts(aThread);
  // The job and question elements keep their link after their fetch as well; a
  // later removal stops them through it, so it must not outlive the thread.
  CheckAndRemoveDownloaderThread(DMFeedsCS, FFeedResourceList.get(), aThread);
  CheckAndRemoveDownloaderThread(DMTLDCS, FTLDResourceList.get(), aThread);
  CheckAndRemoveDownloaderThread(DMExternalIPCS, FExternalIPList.get(), aThread);
  CheckAndRemoveDownloaderThread(AutocompleteRsrcListCS, FAQResourceList.get(), aThread);
}
