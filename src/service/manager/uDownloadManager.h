#pragma once
// The central service object: the one non-visual object that owns the program's
// worker and database threads, drives their start-up handshake, keeps the hidden
// window through which threads reach the main thread, and holds the resource
// lists and the configuration (through its base). The main module creates exactly
// one, calls AfterCreation once its own set-up is done, and frees it when it
// closes. Created, started, stopped and freed on the main thread.
#include <openssl/types.h>

#include <QReadWriteLock>
#include <QString>
#include <QStringList>
#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "foundation/uCriticalSectionWrapper.h"
#include "foundation/uFastList.h"
#include "foundation/uMutexWrapper.h"
#include "platform/win/Thread.h"
#include "platform/win/WinTypes.h"
#include "resources/cookies/uCookieJar.h"
#include "resources/elements/uSafeBrowsingListStates.h"
#include "service/manager/uDownloadFormViewer.h"
#include "service/manager/uMainModuleLink.h"
#include "service/manager/uManagerMessages.h"
#include "service/manager/uManagerThreads.h"
#include "service/settings/uDMSettings.h"
#include "storage/core/uCacheDBOwner.h"
#include "storage/core/uDatabaseOwner.h"
#include "storage/core/uPhishTankOwner.h"

class IResourceFetchThread;
class TCachedElementFactory;
class TCertificateInfoList;
class TContentTypeActionList;
class TCookiesDBThread;
class TLanguageCodeList;
class TResourceElement;
class TSettingsDBThread;
class TTranslationList;

inline constexpr char kDMStatusMutexName[] = "Quillmere_dmstts_mutex";
inline constexpr char kDownloaderMutexName[] = "Quillmere_dmdw_mutex";

class TDownloadManager final : public TDMSettings,
                               public IDatabaseOwner,
                               public ICacheDBOwner,
                               public ICookieJar,
                               public IPhishTankOwner,
                               public ISafeBrowsingListStates {
 public:
  using TNotifyEvent = std::function<void(TDownloadManager* Sender)>;
  // Makes the thread of a row; throwing means the thread could not be created.
  using TThreadFactory = std::function<std::unique_ptr<win::TThread>(TDownloadManager& aManager)>;

  // aOwner is the main module; null for an owner that is none.
  explicit TDownloadManager(IMainModuleLink* aOwner);
  ~TDownloadManager() override;

  // --- Lifecycle and threads ----------------------------------------------
  void AfterCreation();
  void StartAllThreads();
  // The starter of one row of the thread table.
  void StartThread(TManagedThread aThread);
  void StopAllThreads();
  // Replaces how a row's thread is made; an empty factory restores the default.
  void SetThreadFactory(TManagedThread aThread, TThreadFactory aFactory);
  // 0 while the thread is absent or stopped.
  win::DWORD ThreadID(TManagedThread aThread);
  // Posts nothing and answers false for thread id 0.
  bool PostThreadMsg(win::DWORD aThreadID, win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam);

  // The folder of the executable, ending in "/".
  QString ApplicationPath() const;
  // User-download item identifiers: 0 to 0xFFFE, then 0 again; 0 when the lock fails.
  quint16 IDGenerator();
  static quint16 IDGeneratorSuccessor(quint16 aValue);
  // Main thread only.
  quint32 NextWebBrowserID();
  static quint32 WebBrowserIDSuccessor(quint32 aValue);
  // The largest first web-browser identifier; the first one handed out is at
  // least 2 and at most one more.
  static constexpr quint32 kMaxWebBrowserIDSeed = 1431655764;

  // --- Start-up handshake -------------------------------------------------
  int Status() override;
  void NextStatus(unsigned aInitThread, bool aOK) override;
  // The ready mask so far.
  unsigned InitializedThreads();
  // Ask a database thread to queue its recurring jobs; nothing while it is absent.
  void AddSafeBrowsingJobs();
  void AddPhishTankUpdateJob();
  void AddEmailUpdateJob();
  void AddFeedsUpdateJob();
  void AddNNTPUpdateJob();

  // --- Cache database -----------------------------------------------------
  // The next resource ID, from a locked counter; any thread.
  quint32 GetNextResourceID();
  // What the cache database thread asks, from its own thread too: the settings
  // under the configuration lock, and the maker of cached copies' elements.
  qint64 MaxDatabaseSize() override;
  int MaxHistoryLongevity() override;
  ICachedElementFactory* CachedElementFactory() override;

  // --- Hidden window and the owner ----------------------------------------
  // Posts to the hidden window; nothing without it. Any thread.
  void SendDMMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) override;
  // Any thread.
  bool PostOwnerMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam);
  win::HWND OwnerHandle() const;
  win::HWND ActiveFormHandle() const;
  void StartDownload(const QString& aURL);
  void SendShowDownloadForm();
  void OpenDownloadedItem(int aItemID);
  void DoUpdatedFavIcons();
  void DoRefreshDockedBookmarks();
  void DoRefreshSpeedDial();
  // Assigned by the main module; fired on the main thread.
  TNotifyEvent OnUpdatedFavIcons;
  TNotifyEvent OnRefreshDockedBookmarks;
  TNotifyEvent OnRefreshSpeedDial;

  // --- Tab notices --------------------------------------------------------
  bool UpdateFeedTabs(int aJobID, quint32 aNewItems);
  bool UpdateEmailTabs(int aJobID, quint32 aNewItems);
  bool UpdateNNTPTabs(int aJobID, quint32 aNewItems);
  bool PostTabBodyMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam);
  bool DestroyingBrowser() const;

  // --- Download list window and bookmark manager --------------------------
  // The service object owns both launchers; null ones make the operations do
  // nothing and answer false.
  void SetDownloadFormViewer(std::unique_ptr<IDownloadFormViewer> aViewer);
  void SetBookmarkManagerViewer(std::unique_ptr<IBookmarkManagerViewer> aViewer);
  void ShowDownloadDlg();
  void HideDownloadDlg();
  void DestroyDownloadDlg();
  void FlashDownloadForm();
  bool DownloadFormIsShowing() const;
  bool DownloadFormIsForeground() const;
  void SendDownloadDlgDestroyed();
  // The file-downloader manager thread moves the count to the main thread with it.
  void SendUpdateFDItemCount(int aCount);
  void UpdateFileDownloaderItemCount(int aCount);
  void UpdateTranslation();
  bool ShowBookmarksEditorDlg(win::HWND aParent, bool aShowImportWarning);

  // --- Cookies of the own HTTP client -------------------------------------
  // Session cookies stay here, persistent ones go to cookies.db. A cookie stored in
  // one place displaces the cookie of the same name, domain and path in the other,
  // so that "Max-Age=0" also ends a session cookie. Any thread.
  void StoreCookie(std::unique_ptr<TBrowserCookie> aCookie) override;
  // True when third-party cookies are allowed, or one of the document hosts is the
  // cookie host or lies inside its domain (letter case ignored); an empty list never
  // passes otherwise.
  bool Check3rdPtyDomain(const QString& aCookieHost, const QStringList& aDocHosts) override;
  bool Check3rdPtyDomain(const QString& aCookieHost, const QString& aDocHost) override;
  // The Cookie header value: session and stored cookies that apply, the longer path
  // first, then the older cookie, joined by ";".
  bool GetCookies(const TURI& aURI, const QStringList& aDocHosts, QString& aRsltCookies) override;
  bool GetCookies(const TURI& aURI, const QString& aDocHost, QString& aRsltCookies) override;
  // Asks the cookies thread to read every stored cookie; it tells aHandle.
  void GetAllCookies(win::HWND aHandle);
  // The cookies that read gave; aCookieList owns them. False without the thread.
  bool CopyCookieResults(TFastList<TBrowserCookie>& aCookieList);
  bool ClearSessionCookies();
  // The session cookie of the same name, domain and path (exact), or -1; the caller
  // holds SessionCookieList_MREW.
  int SearchSessionCookie(const TBrowserCookie& aCookie) const;
  // Replaces the session cookie of the same identity, or appends.
  void AddSessionCookie(std::unique_ptr<TBrowserCookie> aCookie);

  // --- Accepted certificates ----------------------------------------------
  // Whether the user accepted the certificate the context verifies (the server's
  // own) for this host and port earlier in this run. Any thread.
  bool Cert_CheckVerified(X509_STORE_CTX* aCtx, const QString& aHost, qint32 aPort);
  // Records the acceptance; false when it was recorded before or cannot be.
  bool Cert_SetVerified(X509_STORE_CTX* aCtx, const QString& aHost, qint32 aPort);
  void FreeCertificateInfoList();

  // --- What the phishing-list thread and the safe-browsing elements read --
  bool UsePhishTank() override { return TDMSettings::UsePhishTank(); }
  void SetLastPhishTankUpdate(double aValue) override { TDMSettings::SetLastPhishTankUpdate(aValue); }
  QString MalwareListState() override { return TDMSettings::MalwareListState(); }
  void SetMalwareListState(const QString& aValue) override { TDMSettings::SetMalwareListState(aValue); }
  QString SocEngListState() override { return TDMSettings::SocEngListState(); }
  void SetSocEngListState(const QString& aValue) override { TDMSettings::SetSocEngListState(aValue); }

  // --- Interface languages of the settings database ------------------------
  // Asks the settings thread to read every stored language with its texts; it
  // answers aHandle with 33366. False when the thread has no id or the post
  // fails. Main thread.
  bool Settings_GetAllLanguages(win::HWND aHandle);
  // Hands the thread a copy of aList (the caller keeps it) and asks it to store
  // the list in place of every stored language; it answers aHandle with 33368.
  bool Settings_SetAllLanguages(win::HWND aHandle, const TTranslationList* aList);
  // The languages the thread read last, copied into aDstList (emptied first,
  // made when null).
  bool Settings_CopyToTranslationsList(std::unique_ptr<TTranslationList>& aDstList);

  // --- Lists --------------------------------------------------------------
  int ContentTypeActionListCount();
  bool CheckAndRemoveDownloaderThreadFromTexts(const IResourceFetchThread* aThread);
  bool CheckAndRemoveDownloaderThreadFromImages(const IResourceFetchThread* aThread);
  bool CheckAndRemoveDownloaderThreadFromStyles(const IResourceFetchThread* aThread);
  void CheckAndRemoveDownloaderThreadFromRsc(const IResourceFetchThread* aThread);

 protected:
  win::HWND DMWindowHandle() const override;

 private:
  using TResourceList = TFastList<TResourceElement>;

  void AfterConstruction();
  void BeforeDestruction();
  void Destroy();

  void SetThreadID(TManagedThread aThread, win::DWORD aID);
  // The settings database thread while it exists (main thread).
  TSettingsDBThread* SettingsDBThread() const;
  // Reports the row's bit as it failed; a row without a bit reports nothing.
  void ReportStarterFailure(const TManagedThreadRow& aRow);
  // Has the main thread hear when the row's thread ends; one that ends during
  // start-up without having reported its bit, and without being stopped, counts
  // as failed.
  void WatchForSilentEnd(const TManagedThreadRow& aRow, win::TThread& aThread);
  void ThreadEnded(unsigned aReadyBit, const win::TThread& aThread);
  TThreadFactory DefaultThreadFactory(TManagedThread aThread);

  win::LRESULT WindowProc(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam);
  void FinishStartup();
  // Passes a database thread's notice on, unless the owner's window is our own.
  void ForwardToOwner(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam);

  bool History_DeleteOldHistoryItems(win::HWND aHandle, bool aDeleteAll);
  bool LoadContentTypeActionList();
  bool LoadProtocolList();
  bool Cache_Delete(win::HWND aHandle);
  void ReloadSpeedDialList();
  void ShowPendingAnnouncements();
  void FreeAnnouncerForm(int aAnnouncerID);
  void Suggestions_RemoveResource(int aResourceID);
  void ExternalIP_RemoveResource(int aResourceID);
  void RefreshProtocolList();
  QString DownloaderList_GetItemPath(int aItemID);

  template <class TDocHosts>
  bool BuildCookieHeader(const TURI& aURI, const TDocHosts& aDocHosts, QString& aRsltCookies);
  // Drops the session cookie of the same identity, under the write lock.
  void RemoveSessionCookie(const TBrowserCookie& aCookie);

  bool CheckAndRemoveDownloaderThread(TCriticalSectionWrapper& aLock, TResourceList* aList,
                                      const IResourceFetchThread* aThread);
  static void FreeResourceList(TCriticalSectionWrapper& aLock, std::unique_ptr<TResourceList>& aList);

  IMainModuleLink* const FOwner;
  std::atomic<win::HWND> FWindowHandle{0};
  int FStatus = DM_STATUS_STARTING;  // under DMStatusMutex
  unsigned FInitializedThreads = 0;  // under DMStatusMutex
  quint16 FIDGenerator = 0;          // under DownloaderMutex
  quint32 FWebBrowserIDGen = 0;

  std::unique_ptr<TMutexWrapper> DownloaderMutex;
  std::unique_ptr<TMutexWrapper> DMStatusMutex;

  TCriticalSectionWrapper DMPendingCS;
  TCriticalSectionWrapper DMImagesCS;
  TCriticalSectionWrapper DMStylesCS;
  TCriticalSectionWrapper DMTextsCS;
  TCriticalSectionWrapper DMFeedsCS;
  TCriticalSectionWrapper DMEmailAccountsCS;
  TCriticalSectionWrapper DMNewsgroupSubsCS;
  TCriticalSectionWrapper DMTLDCS;
  TCriticalSectionWrapper DMVersionCS;
  TCriticalSectionWrapper DMDictCS;
  TCriticalSectionWrapper DMSNTPCS;
  TCriticalSectionWrapper DocIDGeneratorCS;
  TCriticalSectionWrapper ResIDGeneratorCS;
  TCriticalSectionWrapper LinkActionIDGeneratorCS;
  TCriticalSectionWrapper SpellingTaskListCS;
  TCriticalSectionWrapper AvlblDicsCS;
  TCriticalSectionWrapper AnnouncerCS;
  TCriticalSectionWrapper CertificateInfoListCS;
  TCriticalSectionWrapper AllowedURICS;
  TCriticalSectionWrapper AdBlockerCS;
  TCriticalSectionWrapper CookieAllowerCS;
  TCriticalSectionWrapper TabInfoListCS;
  TCriticalSectionWrapper UserAgentsCS;
  TCriticalSectionWrapper ProtocolListCS;
  TCriticalSectionWrapper AutocompleteRsrcListCS;
  TCriticalSectionWrapper AutocompleteRsltsCS;
  TCriticalSectionWrapper DMPhishingTankCS;
  TCriticalSectionWrapper DMSafeBrowsingCS;
  TCriticalSectionWrapper DMExternalIPCS;
  TCriticalSectionWrapper SpeedDialCS;
  QReadWriteLock ContentTypeActionList_MREW;
  // Guards FSessionCookieList and the cookies thread's pointer (lock order: before
  // the cookies database's mutex).
  QReadWriteLock SessionCookieList_MREW;

  // The pending list refers to elements the kind lists own.
  std::unique_ptr<TResourceList> FPendingList;
  std::unique_ptr<TResourceList> FNewsgroupResourceList;
  std::unique_ptr<TResourceList> FVersionResourceList;
  std::unique_ptr<TResourceList> FDictResourceList;
  std::unique_ptr<TResourceList> FSNTPResourceList;
  std::unique_ptr<TResourceList> FTLDResourceList;
  std::unique_ptr<TResourceList> FPhishingTankResourceList;
  std::unique_ptr<TResourceList> FSafeBrowsingResourceList;
  std::unique_ptr<TResourceList> FExternalIPList;
  std::unique_ptr<TResourceList> FEmailResourceList;
  std::unique_ptr<TResourceList> FFeedResourceList;
  std::unique_ptr<TResourceList> FTextResourceList;
  std::unique_ptr<TResourceList> FImageResourceList;
  std::unique_ptr<TResourceList> FStyleResourceList;
  std::unique_ptr<TContentTypeActionList> FContentTypeActionList;
  std::unique_ptr<std::vector<std::unique_ptr<TBrowserCookie>>> FSessionCookieList;
  // The thread of the CookiesDB row while it exists; cleared under the write lock of
  // SessionCookieList_MREW before the thread is freed.
  TCookiesDBThread* FCookiesDBThread = nullptr;
  std::unique_ptr<TCertificateInfoList> FCertificateInfoList;  // under CertificateInfoListCS
  std::unique_ptr<QStringList> FAvlblDics;
  std::unique_ptr<QStringList> FAQSuggestions;
  std::unique_ptr<QStringList> FAllowedURIs;
  std::unique_ptr<QStringList> FDNSServers;
  std::unique_ptr<IDownloadFormViewer> FDownloadFormViewer;
  std::unique_ptr<IBookmarkManagerViewer> FBookmarkManagerViewer;
  std::unique_ptr<TLanguageCodeList> FLanguageCodes;
  quint32 FResIDGenerator = 0;  // under ResIDGeneratorCS
  // Made on first use; the cache thread reaches it until the threads are freed.
  std::once_flag FCachedElementFactoryOnce;
  std::shared_ptr<TCachedElementFactory> FCachedElementFactory;

  // The thread table's state, indexed by row; touched on the main thread only,
  // except the identifiers, which any thread may read.
  std::array<std::unique_ptr<win::TThread>, kManagedThreadCount> FThreads;
  std::array<TThreadFactory, kManagedThreadCount> FThreadFactories;
  std::array<std::atomic<win::DWORD>, kManagedThreadCount> FThreadIDs{};
};
