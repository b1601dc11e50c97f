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
#include <shared_mutex>
#include <unordered_map>
#include <vector>

#include "foundation/uCriticalSectionWrapper.h"
#include "foundation/uEnums.h"
#include "foundation/uFastList.h"
#include "foundation/uMessageRecords.h"
#include "foundation/uMutexWrapper.h"
#include "foundation/uBrowserRecords.h"
#include "foundation/uChromiumTypes.h"
#include "foundation/uEngineSettingTypes.h"
#include "foundation/uTransferRecords.h"
#include "platform/win/Thread.h"
#include "platform/win/ImageData.h"
#include "platform/win/WinTypes.h"
#include "resources/cookies/uCookieJar.h"
#include "resources/cookies/uDomainEditorLink.h"
#include "resources/cookies/uDomainSearchTree.h"
#include "resources/elements/uAQResourceElement.h"
#include "resources/elements/uDocumentResourceRequests.h"
#include "resources/elements/uEIPResourceElement.h"
#include "resources/elements/uFetchChildThread.h"
#include "resources/elements/uFetchThreadOwner.h"
#include "resources/elements/uPhishTankResourceElement.h"
#include "resources/elements/uResourceKindFactories.h"
#include "resources/elements/uResourceManagerLink.h"
#include "resources/elements/uTextResourceElement.h"
#include "resources/elements/uSafeBrowsingListStates.h"
#include "resources/downloads/uFileDownloaderManagerOwner.h"
#include "resources/downloads/uFileDownloaderOwner.h"
#include "resources/logins/uLoginManagerLinks.h"
#include "service/manager/uAnnouncerFormLink.h"
#include "service/manager/uBookmarkDatabaseCalls.h"
#include "service/manager/uCertificateVerdicts.h"
#include "service/manager/uContactsDatabaseCalls.h"
#include "service/manager/uDocumentPanelCalls.h"
#include "service/manager/uDownloadListCalls.h"
#include "service/manager/uEmailDatabaseCalls.h"
#include "service/manager/uFeedsDatabaseCalls.h"
#include "service/manager/uFlagBitmaps.h"
#include "service/manager/uLanguageListCalls.h"
#include "service/manager/uLanguageTable.h"
#include "service/manager/uManagerWindows.h"
#include "service/manager/uNewsDatabaseCalls.h"
#include "service/manager/uResourceFormRegistry.h"
#include "service/manager/uResourceTasks.h"
#include "service/manager/uSavedTabsCalls.h"
#include "service/manager/uSignatureDatabaseCalls.h"
#include "service/manager/uSpeedDialCalls.h"
#include "service/manager/uThreadFactories.h"
#include "service/manager/uSpellingCalls.h"
#include "service/manager/uUserAgentListCalls.h"
#include "service/manager/uContentTypeActionCalls.h"
#include "service/manager/uWebHostCalls.h"
#include "service/manager/uWebLoginCalls.h"
#include "service/manager/uSpellingTaskLink.h"
#include "service/manager/uBookmarkDBThreadLinks.h"
#include "service/manager/uDownloadFormViewer.h"
#include "service/manager/uFetchMessageStores.h"
#include "service/manager/uMainModuleLink.h"
#include "service/manager/uMediaPlayerCalls.h"
#include "service/manager/uManagerMessages.h"
#include "service/manager/uManagerThreads.h"
#include "service/manager/uMessageModelLink.h"
#include "service/manager/uNetToolsCalls.h"
#include "service/manager/uPingThread.h"
#include "service/manager/uSpeedDialImageLink.h"
#include "service/manager/uSpeedDialItem.h"
#include "service/manager/uPublishedThreads.h"
#include "service/manager/uWorkingThreadOwner.h"
#include "service/settings/uDMSettings.h"
#include "service/settings/uHTTPConfigInfo.h"
#include "storage/core/uCacheDBOwner.h"
#include "storage/core/uCachedResource.h"
#include "storage/core/uDatabaseOwner.h"
#include "storage/core/uJobRegistry.h"
#include "storage/core/uPhishTankOwner.h"
#include "storage/messages/uArticleAccess.h"
#include "storage/messages/uContactModel.h"
#include "storage/settings/uSettingsOwner.h"

class IContactsDBOperations;
class IEmailDBOperations;
struct TEmailHeaderBatch;
class IFeedsDBOperations;
class ICefDownloadItemCallback;
class IFileDownloaderRows;
class INNTPDBOperations;
class IPingThread;
class IResourceFetchThread;
class ISignatureDBOperations;
class IWinControlTarget;
class TArticle;
class TContactFolder;
class TEmailConfig;
class TFeedFolder;
class TFeedItem;
class IChromiumBrowserConfig;
class IWebView2BrowserConfig;
class TJobSchedulerLink;
class TJobSchedulerThread;
class TNewsgroupList;
class TNNTPResourceElement;
class TVCard;
struct TCEFDownloadReport;
namespace net {
struct TImapMailbox;
}  // namespace net
class TAnnouncerItem;
class TCachedElementFactory;
class TCacheDBThread;
class TCertificateInfoList;
class TCommonCacheDBThread;
class TContentTypeActionList;
class TContentType;
class TCookiesDBThread;
class TDownloaderListItem;
class TDownloadManagerWorkingThread;
class TFileDownloaderManagerThread;
class TLanguageCodeList;
class TLanguageList;
class TLoginManager;
class TProtocolList;
class TResourceElement;
class TSettingsDBThread;
class TTranslationList;
class TTabInfoList;
class TURI;
class TUserAgentList;
class TTaskManagerWorkingThread;
class TPhishTankDBThread;
class TWebDBThread;

inline constexpr char kDMStatusMutexName[] = "Quillmere_dmstts_mutex";
inline constexpr char kDownloaderMutexName[] = "Quillmere_dmdw_mutex";

class TDownloadManager final : public TDMSettings,
                               public IDatabaseOwner,
                               public IJobRegistry,
                               public ICacheDBOwner,
                               public ICookieJar,
                               public IPhishTankOwner,
                               public ISettingsLists,
                               public ISafeBrowsingListStates,
                               public IWorkingThreadOwner,
                               public IResourceManagerLink,
                               public ILoginManagerOwner,
                               public IFileDownloaderOwner,
                               public IFileDownloaderManagerOwner,
                               public IFetchThreadOwner,
                               public IPingThreadOwner,
                               public ITextResourceManager,
                               public ISuggestionsManager,
                               public IExternalIPManager,
                               public IDocumentResourceRequests,
                               public IPhishingListManager,
                               public IArticleAccessSource,
                               public IContactModelSource,
                               public IEmailDatabaseCalls,
                               public INewsDatabaseCalls,
                               public ISignatureDatabaseCalls,
                               public IContactsDatabaseCalls,
                               public IFeedsDatabaseCalls,
                               public IBookmarkDatabaseCalls,
                               public ICertificateVerdicts,
                               public IResourceTasks,
                               public IResourceKindRegistry,
                               public ISpellingCalls,
                               public ILanguageTable,
                               public IFlagBitmaps,
                               public INetToolsCalls,
                               public IMediaPlayerCalls,
                               public IWebLoginCalls,
                               public IWebHostCalls,
                               public IUserAgentListCalls,
                               public IContentTypeActionCalls,
                               public IDownloadListCalls,
                               public ILanguageListCalls,
                               public ISpeedDialCalls,
                               public ISavedTabsCalls,
                               public IManagerWindows,
                               public IResourceFormRegistry,
                               public IDocumentPanelCalls,
                               public IThreadFactories {
 public:
  using TNotifyEvent = std::function<void(TDownloadManager* Sender)>;
  using TThreadFactory = TManagedThreadFactory;

  // aOwner is the main module; null for an owner that is none.
  explicit TDownloadManager(IMainModuleLink* aOwner);
  ~TDownloadManager() override;
  // Empty when the constructor made everything; otherwise the first part it could
  // not make and why (also logged). The object then works with what it has.
  const QString& ConstructionFailure() const { return FConstructionFailure; }

  // --- Lifecycle and threads ----------------------------------------------
  // Starts the threads, loads the flag icons and, with a visual style of the
  // user's own in use, takes the style's text colours from the owner.
  void AfterCreation();
  void StartAllThreads();
  // The starter of one row of the thread table.
  void StartThread(TManagedThread aThread) override;
  void StopAllThreads();
  void SetThreadFactory(TManagedThread aThread, TThreadFactory aFactory) override;
  // 0 while the thread is absent or stopped.
  win::DWORD ThreadID(TManagedThread aThread);
  // Posts nothing and answers false for thread id 0.
  bool PostThreadMsg(win::DWORD aThreadID, win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam);

  // The text colours of edits, combo boxes, memos and buttons under the active
  // visual style; 0 with the default style or without styles.
  TColor DefaultInputColor() const { return FDefaultColors.Input; }
  TColor DefaultComboBoxColor() const { return FDefaultColors.ComboBox; }
  TColor DefaultMemoColor() const { return FDefaultColors.Memo; }
  TColor DefaultButtonColor() const { return FDefaultColors.Button; }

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
  // The next resource ID, from a locked counter: 1 ... 2147483646, 0, 1 ...; any thread.
  quint32 GetNextResourceID() override;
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
  win::HWND ActiveFormHandle() const override;
  void StartDownload(const QString& aURL) override;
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
  // How the last fetch of a subscription ended (any thread): the failure's text,
  // empty after a fetch that succeeded or before the first one.
  void SetFeedFailure(int aSubscriptionID, const QString& aText);
  QString FeedFailure(int aSubscriptionID) const override;
  bool UpdateEmailTabs(int aJobID, quint32 aNewItems);
  bool UpdateNNTPTabs(int aJobID, quint32 aNewItems);
  bool PostTabBodyMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam);
  bool DestroyingBrowser() const;

  // --- Download list window and bookmark manager --------------------------
  // The service object owns both launchers; null ones make the operations do
  // nothing and answer false.
  void SetDownloadFormViewer(std::unique_ptr<IDownloadFormViewer> aViewer) override;
  void SetBookmarkManagerViewer(std::unique_ptr<IBookmarkManagerViewer> aViewer);
  void ShowDownloadDlg() override;
  void HideDownloadDlg();
  void DestroyDownloadDlg();
  void FlashDownloadForm() override;
  bool DownloadFormIsShowing() const;
  bool DownloadFormIsForeground() const override;
  void SendDownloadDlgDestroyed() override;
  // The file-downloader manager thread moves the count to the main thread with it.
  void SendUpdateFDItemCount(int aCount) override;
  void UpdateFileDownloaderItemCount(int aCount);
  void UpdateTranslation() override;
  bool ShowBookmarksEditorDlg(win::HWND aParent, bool aShowImportWarning);

  // --- Notifications ------------------------------------------------------
  // Queues a notification (0: the program's own pop-up, 1: a system notification)
  // and has the hidden window show it; with aFlash the active window flashes too.
  // Any thread.
  bool AddAnnoucerItem(const QString& aTitle, const QString& aMsgText, TColor aColor, int aAnnoucerType,
                       int aNotificationType, bool aFlash) override;
  // Moves copies of the queued notifications to aList and empties the queue.
  bool CopyAnnouncements(std::vector<std::unique_ptr<TAnnouncerItem>>& aList);
  // The maker of the pop-ups; the user interface registers it. Pop-ups queued
  // before it came are shown then.
  void SetAnnouncerFormFactory(std::unique_ptr<IAnnouncerFormFactory> aFactory) override;
  // The tick source (milliseconds) that stacks pop-ups; a steady clock by default.
  void SetTickSource(std::function<quint32()> aTicks);
  // Main thread: one pop-up sized for aLines lines, stacked below its predecessor
  // when that came less than its life expectancy ago, else at the top.
  void ShowAnnouncerForm(const QString& aTitle, const QString& aText, TColor aColor, int aLines);
  int AnnouncerFormCount() const { return static_cast<int>(FAnnouncerFormList.size()); }
  // Shows every queued notification (DM_SHOW_ANNOUNCEMENTS_MSG).
  void ShowPendingAnnouncements();
  // Frees the pop-up with that ID (DM_FREE_ANNOUNCER_MSG); an unknown ID does nothing.
  void FreeAnnouncerForm(int aAnnouncerID);
  // Through the main module.
  void ShowBalloon(const QString& aTitle, const QString& aText);
  void ShowNotification(const QString& aTitle, const QString& aText, int aNotificationType);

  // --- Logins ---------------------------------------------------------------
  // The login queue's operations (uLoginManager.h); each does nothing and answers
  // 0 or false while a browser is being destroyed. Any thread.
  bool LoginManager_Add(const QString& aURI, const QString& aHost, const QString& aRealm, int aPort) override;
  void LoginManager_SendLoginPending(bool aShowAutoFillCheck) override;
  int LoginManager_SearchRealm(const QString& aURI, const QString& aHost, const QString& aRealm, int aPort,
                               QString& aUsername, QString& aPassword, bool& aSendMsg,
                               std::shared_ptr<ICefAuthCallback> aCallBack) override;
  bool LoginManager_SearchRealm(const QString& aURI, const QString& aHost, const QString& aRealm, int aPort,
                                QString& aUsername, QString& aPassword);
  int LoginManager_GetItemStatus(const QString& aURI, const QString& aHost, const QString& aRealm,
                                 int aPort) override;
  bool LoginManager_SetItemStatus(const QString& aURI, const QString& aHost, const QString& aRealm, int aPort,
                                  int aStatus) override;
  // The login dialog's launcher, handed to the login queue.
  void SetLoginDialogViewer(std::unique_ptr<ILoginDialogViewer> aViewer) override;
  TLoginManager* LoginManager() const { return FLoginManager.get(); }
  // After a login dialog: the downloads and fetches that wait for a login look at
  // its status again, and the tabbed windows resume theirs. Main thread.
  void ResumeDownloads(const QString& aURI, const QString& aHost, const QString& aRealm, const QString& aUsername,
                       const QString& aPassword) override;

  // --- User downloads -------------------------------------------------------
  // A new download of the address into the file aName: handed to the external
  // download manager when one is set up (not for item type 2), else listed for the
  // file-downloader manager thread, into the downloads folder or where the user
  // picks (AskForDownloadDir). The question and the save dialog run on the main
  // thread; the caller waits for them. Any thread.
  void DownloaderList_AddPendingDownload(const QString& aName, const QString& aURI, bool aAutoExecute,
                                         int aType) override;
  // The same with the name SuggestFileName gives for the downloads folder.
  void DownloaderList_AddPendingDownload(const QString& aURI, bool aAutoExecute, int aType) override;
  // The file name for a download of the address into the folder: the address's
  // file name ("File" for a data: address or one without a name), numbered
  // " (n)" while a file of that name is there. Not cleaned.
  QString SuggestFileName(const QString& aURI, const QString& aDirectory);
  // Starts the external download manager with the address as one argument of its
  // argument template (EDMParameters); false when it is not set up, its file is
  // missing, the template does not fit, the address holds control characters or
  // the program could not be started: the caller then downloads it itself.
  bool ExecuteEDM(const QString& aURI);
  // A new request with a fresh ID; the file-downloader manager thread is told.
  void DownloaderList_AddPendingItem(const QString& aURI, const QString& aFileName, const QString& aDirectory,
                                     bool aAutoExecute, int aType);
  // Appends the request (the list takes it); false when it cannot.
  bool DownloaderList_AddItem(std::unique_ptr<TDownloaderListItem> aItem);
  bool DownloaderList_GetNextPending(TDownloaderListItem& aDstItem) override;
  bool DownloaderList_HasPending();
  // The folder (with a closing "/") and file name of the newest request with the
  // ID; empty for none.
  QString DownloaderList_GetItemPath(int aItemID);
  int DownloaderList_Count();
  void DownloaderList_DownloadEnded(quint16 aItemID, int aStatus) override;
  // Asks before the program closes while downloads run: true for Yes, and
  // without active downloads.
  bool CheckRunningDownloads();

  // --- Chromium downloads: passed on to the file-downloader manager thread --
  // Any thread; nothing, or false, while the thread is absent.
  void DownloaderList_AddDownloaderChild(int aPageID, quint32 aCEFID, const QString& aURI, const QString& aFileName,
                                         const QString& aPath, const QString& aDirectory, int aItemType);
  bool DownloaderList_SearchCEFDownloadItem(const QString& aURL, const QString& aOriginalURL, quint32 aID,
                                            QString& aPath);
  bool DownloaderList_UpdateCEFDownloadItem(const TCEFDownloadReport& aReport,
                                            std::shared_ptr<ICefDownloadItemCallback> aCallBack, QString& aFileName);
  bool DownloaderList_CEFDownloadItemExists(const QString& aURL);
  void DownloaderList_SetAuthData(const QString& aURL, const QString& aHost, const QString& aRealm,
                                  const QString& aUsername, const QString& aPassword);
  bool DownloaderList_CheckAuthData(const QString& aHost, const QString& aRealm, const QString& aUsername,
                                    const QString& aPassword);
  void DownloaderList_SetProcessingStatus(const QString& aHost, const QString& aRealm);
  void DownloaderList_SetProcessingError(const QString& aURL);
  void DownloaderList_UpdateCEFAuthData(const QString& aURI, const QString& aHost, const QString& aRealm,
                                        const QString& aUsername, const QString& aPassword);

  // --- User downloads: the reports and commands for the rows -----------------
  // Posted to the file-downloader manager thread; nothing while it is absent.
  // The counts travel as the download ID shifted left by 16 with bits 32 to 47 of
  // the value in WPARAM and its low 32 bits in LPARAM.
  void FileDownloader_UpdateStartTime(quint16 aItemID) override;
  void FileDownloader_UpdateWorkCount(quint16 aItemID, qint64 aWorkCount) override;
  void FileDownloader_UpdateWorkCountMax(quint16 aItemID, qint64 aWorkCountMax) override;
  void FileDownloader_SetItemStatus(quint16 aItemID, int aStatus) override;
  void FileDownloader_SetItemWaitingLogin(quint16 aItemID, bool aAnnounce) override;
  // The downloads window's commands name a row by its index; the command travels
  // with the ID of the download in that row now, so that a removal handled in
  // between cannot turn it onto another download.
  void FileDownloader_PauseItem(int aIndex) override;
  void FileDownloader_ResumeItem(int aIndex) override;
  void FileDownloader_CancelItem(int aIndex);
  void FileDownloader_RemoveFinished() override;
  void FileDownloader_RemoveSingleItem(int aIndex) override;
  // Passed on to the rows (any thread); false, -1 or 0 without them.
  bool FileDownloader_GetItem(int aIndex, TDownloaderThreadInfo& aItem) override;
  int FileDownloader_SearchItem(const QString& aFindString) override;
  void FileDownloader_ResumeDownloads(const QString& aHost, const QString& aRealm);
  int ActiveDownloads() override;
  bool HasActiveDownloads();
  // Has the fetch dispatcher wake its children that wait for a login.
  void DMWT_ResumeDownloads();
  IFileDownloaderOwner* FileDownloaderOwner() override { return this; }

  // --- What a downloader thread asks besides -------------------------------
  bool CopyDownloaderConfiguration(TDMConfig& aDstConfig) override;
  ICookieJar* CookieJar() override { return this; }
  // Asked on the main thread while the calling thread waits; No at once once the
  // threads are being stopped.
  bool AskCertificateQuestion(const QString& aText) override;

  // --- Web logins (web.db) --------------------------------------------------
  // Each passes its arguments to the web database thread (uWebDBThread.h); the
  // requests give -1 and the rest false while the thread is absent. Any thread.
  int Web_SelectAllHosts(win::HWND aHandle) override;
  int Web_SelectHost(const QString& aHost, int aPort, const QString& aRealm, win::HWND aHandle);
  int Web_SelectHost(int aHostID, win::HWND aHandle);
  int Web_InsertHost(const QString& aHost, int aPort, const QString& aRealm, int aAutofill, win::HWND aHandle);
  int Web_UpdateHost(int aID, int aAutofill, win::HWND aHandle) override;
  int Web_CheckAutofill(const QString& aHost, const QString& aUsername, const QString& aPassword,
                        const QString& aRealm, int aPort, win::HWND aHandle) override;
  int Web_SelectAutofill(const QString& aHost, const QString& aRealm, int aPort, win::HWND aHandle);
  int Web_SelectAutofill(int aHostID, win::HWND aHandle) override;
  int Web_InsertAutofill(int aHostID, const QString& aHost, int aPort, const QString& aRealm, int aAutofill,
                         int aFieldType, const QString& aName1, const QString& aValue1, const QString& aName2,
                         const QString& aValue2, win::HWND aHandle) override;
  int Web_UpdateAutofill(int aID, int aHostID, int aFieldType, const QString& aName1, const QString& aValue1,
                         const QString& aName2, const QString& aValue2, win::HWND aHandle) override;
  bool Web_DeleteHost(int aID, win::HWND aHandle) override;
  bool Web_DeleteAllHosts(win::HWND aHandle);
  bool Web_DeleteAutofill(int aID, win::HWND aHandle) override;
  bool Web_DeleteAllAutoFill(win::HWND aHandle);
  bool Web_DeleteLoginAutoFill(win::HWND aHandle);
  bool Web_CopySelectHostResults(int aReqID, THostData& aHost);
  bool Web_CopySelectAllHostsResults(int aReqID, THostCfgArray& aResult) override;
  bool Web_CopyCheckAutofillResults(int aReqID, THostAutoFillResultItem& aResult) override;
  bool Web_CopyAutofillResults(int aReqID, TAutoFillResultsArray& aArray) override;

  // --- Database functions ---------------------------------------------------
  // Every client of a database calls these rather than the database thread. Each
  // follows one of five patterns: direct (the thread's operation of the same name
  // runs on the caller's thread under the file's named mutex and its answer is
  // returned), posted (the command goes to the thread's queue with the caller's
  // reply window in WPARAM; the thread answers that window with WPARAM 1 or 0),
  // staged (the input is handed to the thread object first, then the command is
  // posted; one slot per kind of input), copy (the last posted command's result
  // is copied out under the thread's result lock) and the service object's own.
  // A missing thread object gives the failure value at once (false unless a line
  // says otherwise); a thread without an identifier gets nothing posted. None of
  // them waits for a reply, retries or queues anything for later. Any thread.

  // newsgroups.db
  int NNTP_StoreServer(const TURI& aURI) override;  // 0 on failure
  bool NNTP_GetServers(TNNTPServerInfoArray& aServerArray) override;
  bool NNTP_UpdateServer(int aServerID, int aPort, const QString& aHost, const QString& aUsername,
                         const QString& aPassword) override;
  bool NNTP_GetServerDate(const QString& aHost, TDateTime& aRsltDate);
  bool NNTP_UpdateServerDate(const QString& aHost, TDateTime aPrevDateTime, TNewsgroupList& aNewsGroupsList) override;
  bool NNTP_StoreHeaders(const QString& aHost, const QString& aNewsgroup, TNNTPHeaderInfoArray& aHeaderArray,
                         int aMin, int aMax, int aMaxArt) override;
  bool NNTP_StoreHeaders(int aNewsgroupID, TNNTPHeaderInfoArray& aHeaderArray, int aMin, int aMax,
                         int aMaxArt) override;
  bool NNTP_GetHeaders(const QString& aHost, const QString& aNewsgroup, TNNTPHeaderInfoArray& aHeaderArray,
                       int aOrder) override;
  bool NNTP_GetHeaders(int aNewsgroupID, TNNTPHeaderInfoArray& aHeaderArray, int aOrder) override;
  bool NNTP_UpdateHeaders(int aNewsgroupID, int aOrder, TNNTPStoredHeaders& aHeaders) override;
  bool NNTP_GetHeader(const QString& aHost, const QString& aNewsgroup, const QString& aMessageID,
                      TNNTPHeaderInfo& aHeaderInfo) override;
  bool NNTP_StoreArticle(const QString& aHost, const QString& aNewsgroup, const QString& aMessageID,
                         const TArticle& aArticle, int aFlags) override;
  bool NNTP_StoreArticle(int aNewsgroupID, const QString& aMessageID, const TArticle& aArticle, int aFlags) override;
  bool NNTP_GetArticle(const QString& aHost, const QString& aNewsgroup, const QString& aMessageID,
                       TArticle& aArticle);
  bool NNTP_GetArticle(int aNewsgroupID, const QString& aMessageID, TArticle& aArticle) override;
  bool NNTP_SetArticleRead(const QString& aHost, const QString& aNewsgroup, const QString& aMessageID,
                           bool aRead) override;
  bool NNTP_SetArticleRead(int aNewsgroupID, const QString& aMessageID, bool aRead) override;
  bool NNTP_DeleteArticles(int aNewsgroupID, int aArtNumber);
  bool NNTP_DeleteArticles(int aNewsgroupID);
  bool NNTP_DeleteArticlesByDate(int aNewsgroupID, TDateTime aDateTime);
  int NNTP_MaxArticleNumber(const QString& aHost, const QString& aNewsgroup);  // 0 on failure
  int NNTP_MaxArticleNumber(int aNewsgroupID);                                // 0 on failure
  // Posted: the stored articles of every unsubscribed newsgroup go.
  void NNTP_DeleteUnsubsArticles(win::HWND aHandle) override;
  // The label index becomes its flag bit (LabelIndexToFlag); an index without one
  // gives false without a call.
  bool NNTP_ToggleMessageFlags(int aLabelIndex, TIntegerDynArray& aSelection, bool aIsLocalFolder) override;
  bool NNTP_GetArtFlags(TArticlesFlagsCfgArray& aItemArray) override;
  bool NNTP_SetArtFlags(TArticlesFlagsCfgArray& aItemArray) override;
  int NNTP_GetNewsgroupID(int aServerID, const QString& aNewsgroup) override;  // 0 on failure
  bool NNTP_GetNewsgroupSubscription(TNNTPSubscriptionInfoArray& aSubscriptionArray) override;
  // A news address: its host is the server and its first path segment, decoded,
  // the newsgroup. Unsubscribing deletes the group's articles when the news
  // reader's settings say so.
  bool NNTP_SetNewsgroupSubscribed(const QString& aNewsURI, bool aSubscribed) override;
  bool NNTP_SetNewsgroupSubscribed(int aNewsgroupID, bool aSubscribed) override;
  TDateTime NNTP_GetNewsgroupDate(const QString& aHost, const QString& aNewsgroup);  // 0 on failure
  TDateTime NNTP_GetNewsgroupDate(int aNewsgroupID);
  bool NNTP_SetNewsgroupDate(const QString& aHost, const QString& aNewsgroup, TDateTime aDate);
  bool NNTP_SetNewsgroupDate(int aNewsgroupID, TDateTime aDate);
  // Staged: aControl becomes the thread's reply target, then the command goes out;
  // the reply carries the settings word (NewsgroupSettingsWord). True when posted.
  bool NNTP_GetNewsgroupInfo(IWinControlTarget* aControl, int aNewsgroupID) override;
  bool NNTP_SetNewsgroupInfo(IWinControlTarget* aControl, int aNewsgroupID, int aUpdate, TColor aColor,
                             quint8 aType) override;
  bool NNTP_GetNewsgroupInfo(int aID, QString& aHost, QString& aUsername, QString& aPassword, QString& aName,
                             int& aPort, TColor& aColor, quint8& aType) override;
  bool NNTP_GetLocalFolders(TNNTPLocalFolderInfoArray& aLocalFoldersArray) override;
  bool NNTP_AddLocalFolder(int aParentFolderID, const QString& aName) override;
  bool NNTP_DeleteLocalFolder(int aFolderID) override;
  bool NNTP_TrashLocalFolder(int aFolderID) override;
  bool NNTP_RenameFolder(int aFolderID, const QString& aName) override;
  bool NNTP_MoveFolder(int aFolderID, int aDestFolderID) override;
  int NNTP_GetFolderID(int aFolderFlag) override;  // -1 on failure
  bool NNTP_FolderHasFlagParent(int aFolderID, int aParentFlag);
  bool NNTP_MessageHasFlagParent(int aMessageID, int aParentFlag) override;
  bool NNTP_GetLocalArtHeaders(int aFolderID, int aOrder, TNNTPHeaderInfoArray& aHeaderArray) override;
  bool NNTP_GetLocalArticle(int aID, TArticle& aArticle, int& aSignatureID, int& aFlags, QString& aURI) override;
  bool NNTP_InsertLocalArticle(const TArticle& aArticle, int aFolderID, int aSignatureID, int aFlags,
                               const QString& aURI) override;
  bool NNTP_UpdateLocalArticle(const TArticle& aArticle, int aArticleID, int aFolderID, int aSignatureID, int aFlags,
                               const QString& aURI) override;
  bool NNTP_SetLocalArticleRead(int aArticleID, bool aRead) override;
  bool NNTP_DelLocalArticle(int aID, TIntegerDynArray& aSelection) override;
  bool NNTP_TrashLocalArticle(int aArticleID, TIntegerDynArray& aSelection) override;
  bool NNTP_MoveLocalArticle(int aArticleID, int aFolderID, TIntegerDynArray& aSelection) override;
  bool NNTP_EmptyTrash() override;

  // email.db
  bool EMAIL_GetAccount(int aID, TEmailConfig& aConfig) override;
  bool EMAIL_AccountExists(int aID);
  bool EMAIL_GetDefaultAccount(TEmailConfig& aConfig);
  bool EMAIL_GetAccounts(TFastList<TEmailConfig>& aConfigList) override;
  // The service object's own: from the last account to the first, each stored,
  // kept and modified account's check job is registered at its KeepAlive (0
  // drops it). False for a null list.
  bool EMAIL_UpdateScheduledJobs(TFastList<TEmailConfig>* aConfigList);
  // Registers the jobs, has the thread store the list, then has the scheduler
  // drop the jobs of accounts that are gone; true when all three did.
  bool EMAIL_SetAccounts(TFastList<TEmailConfig>* aConfigList) override;
  bool EMAIL_GetFolders(TEmailFolderArray& aFolderArray) override;  // of every account
  bool EMAIL_GetSubFolderIDs(int aFolderID, TIntegerDynArray& aIDArray) override;
  bool EMAIL_AddFolder(int aParentFolderID, int aAccountID, const QString& aName) override;
  bool EMAIL_RenameFolder(int aFolderID, const QString& aName) override;
  bool EMAIL_MoveFolder(int aFolderID, int aParentFolderID) override;
  bool EMAIL_DeleteFolder(int aFolderID, int aAccountID) override;
  bool EMAIL_TrashFolder(int aFolderID, int aAccountID) override;
  bool EMAIL_EmptyFolder(int aFolderID) override;
  bool EMAIL_UpdateFolderExtraFlags(int aFolderID, int aExtraFlags) override;
  bool EMAIL_GetFolderName(int aFolderID, QString& aName) override;
  int EMAIL_GetFolderType(int aFolderID) override;       // 6 on failure
  int EMAIL_GetFolderAccountID(int aFolderID) override;  // -1 on failure
  int EMAIL_GetFolderID(int aAccountID, int aFolderFlag) override;  // 0 on failure
  int EMAIL_GetFolderID(int aMessageID) override;                   // 0 on failure
  bool EMAIL_GetFolderPath(int aFolderID, const QString& aSeparator, QString& aPath) override;
  bool EMAIL_FolderIsRemote(int aFolderID) override;
  bool EMAIL_FolderHasFlagParent(int aAccountID, int aFolderID, int aParentFlag) override;
  bool EMAIL_MessageHasFlagParent(int aAccountID, int aMessageID, int aParentFlag) override;
  bool EMAIL_UnReadCount(int aFolderID, int& aCount) override;  // the count is 0 first
  bool EMAIL_GetHeaders(int aFolderID, int aOrder, TEmailHeaderInfoArray& aHeaderArray,
                        const TFilterParameters& aFilterParameters) override;
  bool EMAIL_GetMsgIDs(int aFolderID, TIntegerDynArray& aIDArray) override;
  bool EMAIL_GetMessage(int aMessageID, TArticle& aMessage, int& aSignatureID, bool aSetRead) override;
  bool EMAIL_GetSignatureID(int aMessageID, int& aSignatureID) override;
  bool EMAIL_StoreHeader(int aAccountID, const TArticle& aMessage, int aFolderID, int aFlags) override;
  bool EMAIL_StoreHeaders(int aAccountID, int aFolderID, const TEmailHeaderBatch& aBatch) override;
  bool EMAIL_InsertMessage(const TArticle& aMessage, int aFolderID, int aMsgFlags, int aSignatureID,
                           bool& aMsgExists) override;
  bool EMAIL_UpdateMessage(const TArticle& aMessage, int aMessageID, int aFolderID, int aMsgFlags,
                           int aSignatureID) override;
  bool EMAIL_MoveMessage(int aMessageID, int aDstFolderID, TIntegerDynArray& aSelection) override;
  bool EMAIL_MoveMessage(int aDstFolderID, int aSrcFolderID, const QStringList& aUIDs) override;
  bool EMAIL_TrashMessage(int aMessageID, TIntegerDynArray& aSelection) override;
  bool EMAIL_DeleteMessage(int aMessageID) override;
  bool EMAIL_DeleteMessage(TIntegerDynArray& aSelection) override;
  bool EMAIL_DeleteMessage(const QStringList& aUIDs, int aFolderID) override;
  bool EMAIL_ArchiveMessages(int aAccountID, int aFolderID, QStringList& aUIDs) override;
  bool EMAIL_ArchiveMessages(int aAccountID, int aMessageID, TIntegerDynArray& aSelection) override;
  bool EMAIL_SetMessageFlags(int aMessageID, int aFlags) override;
  bool EMAIL_SetMessageFlags(int aFolderID, const QString& aMessageUID, int aFlags) override;
  int EMAIL_GetMessageFlags(int aFolderID, const QString& aMessageUID) override;  // 0 on failure
  // The label index becomes its flag bit first; an index without one gives false.
  bool EMAIL_ToggleMessageFlags(int aLabelIndex, TIntegerDynArray& aSelection) override;
  bool EMAIL_StoreIMAPFolders(int aAccountID, const QString& aSeparator, QStringList& aMailBoxes) override;
  // 0 on failure.
  int EMAIL_CreateIMAPSubFolder(int aAccountID, const QString& aMailBoxName, const QString& aSeparator,
                                const net::TImapMailbox& aMailBox, TIMAP4SearchType& aSearchType) override;
  int EMAIL_GetIMAPSubFolderID(int aAccountID, const QString& aMailBoxName, const QString& aSeparator) override;
  bool EMAIL_GetUIDValidatyNext(int aFolderID, QString& aUIDValidity, QString& aUIDNext) override;  // emptied first
  bool EMAIL_StoreUIDNext(int aFolderID, qint64 aUIDNext) override;
  bool EMAIL_GetLastInternalDate(int aFolderID, TDateTime& aDate) override;                          // 0 first
  int EMAIL_MessagesExists(int aAccountID, const QString& aUID);  // the folder's id; -1 when none
  bool EMAIL_MessagesExists(int aAccountID, int aFolderID, const QString& aUID);
  bool EMAIL_GetMessageUID(int aMessageID, QString& aUID, int& aFolderID, int& aFlags, bool& aHasMessage) override;
  bool EMAIL_GetMessageID(int aParentFolderID, const QString& aUID, int& aMessageID) override;
  // Account check and send jobs go to the pending list; false for none.
  bool EMAIL_CheckAccount(TResourceElement* aElement) override;
  bool EMAIL_SendMessage(TResourceElement* aElement) override;
  // Posted, no reply: the signature leaves the accounts that use it; the account's
  // last check is stored; the accounts' vCard link moves (the post's result).
  void EMAIL_DeleteAccountSignature(int aSignatureID);
  void EMAIL_UpdateLastCheck(int aAccountID);
  bool EMAIL_UpdateVCardID(int aOldID, int aNewID);
  // Staged: the folder of the .eml files, then the command; progress and the end
  // are told to aHandle. The post's result.
  bool EMAIL_ExportMessages(const QString& aPath, win::HWND aHandle, int aFolderID) override;
  bool EMAIL_ImportMessages(const QString& aPath, win::HWND aHandle, int aFolderID) override;
  // A running export or import stops before its next message.
  void EMAIL_StopProcessing() override;

  // signatures.db
  bool Signatures_GetSignatureInfoArray(TSignatureInfoArray& aSignatures) override;
  bool Signatures_SetSignatureInfoArray(TSignatureInfoArray& aSignatures) override;
  // Posted; the signatures are then taken with Signatures_CopySignatureInfoArray.
  void Signatures_GetSignatureInfoArray(win::HWND aHandle) override;
  bool Signatures_CopySignatureInfoArray(TSignatureInfoArray& aSignatures) override;

  // contacts.db: every reply is the command's number plus one.
  void Contacts_SelectAll(win::HWND aHandle) override;
  bool Contacts_CopyContacts(TContactFolder& aRootFolder) override;
  void Contacts_SaveAll(win::HWND aHandle, TContactFolder& aRootFolder) override;
  // True when the contact was staged and the command posted.
  bool Contacts_SaveContact(win::HWND aHandle, int aFolderID, const TVCard& aContact);
  void Contacts_CheckRootDate(win::HWND aHandle, TDateTime aDate) override;
  void Contacts_GetVCard(win::HWND aHandle, int aVCardID) override;
  bool Contacts_CopyVCard(int aVCardID, QString& aVCard) override;
  void Contacts_GetFullName(win::HWND aHandle, int aContactID) override;
  bool Contacts_CopyFullName(int aVCardID, QString& aFullName) override;
  void Contacts_UpdateAddressArray(win::HWND aHandle, const TEmailHeaderLbxItemArray& aAddresses) override;
  void Contacts_CopyAddressArray(TEmailHeaderLbxItemArray& aAddresses) override;
  void Contacts_SearchACData(win::HWND aHandle, const QString& aSearchStr, bool aSearchEmail) override;
  void Contacts_CopyACData(TContactACData& aResults) override;
  bool Contacts_SearchContactPhoto(const QString& aAddress, QByteArray& aPhoto) override;
  int Contacts_SearchEmail(const QString& aAddress) override;  // -1 when none or on failure
  // Staged: the working folder, then the command. The post's result.
  bool Contacts_Export(win::HWND aHandle, const QString& aWorkDir, bool aUTF8) override;
  bool Contacts_Import(win::HWND aHandle, const QString& aWorkDir) override;

  // feeds.db
  bool Feeds_GetAllFolders(TFeedFolder& aRootFolder, bool aGetSubscriptions) override;
  bool Feeds_SetAllFolders(TFeedFolder& aRootFolder) override;
  bool Feeds_AddFolder(const QString& aName, int aParentID) override;
  bool Feeds_EditFolder(const QString& aName, int aFolderID) override;
  bool Feeds_MoveFolder(int aFolderID, int aDestFolderID) override;
  // Then the scheduler drops the jobs of the subscriptions that went with it; true
  // when the folder was deleted and the scheduler told.
  bool Feeds_DeleteFolder(int aFolderID) override;
  bool Feeds_SubscriptionExists(int aID) override;
  bool Feeds_InsertSubsciption(TFeedSubscription& aSubscription) override;
  bool Feeds_DeleteFeedSubscription(int aID) override;
  bool Feeds_MoveFeed(int aID, int aDestFolderID) override;
  bool Feeds_GetSubscriptionInfo(QString& aURI, QString& aName, int aID, TColor& aColor, quint8& aType);
  // Staged: the subscription, then the command with its id.
  void Feeds_SaveSubscription(win::HWND aHandle, TFeedSubscription& aSubscription) override;
  bool Feeds_GetFeedItems(TFastList<TFeedItem>& aItemList, int aID, int aOrder) override;
  // Items dated before the cut-off of the feed reader's AutoDelete setting are
  // left out.
  bool Feeds_InsertFeedItemList(TFastList<TFeedItem>& aItemList, quint32& aNewItems) override;
  bool Feeds_AutoDeleteItems() override;
  bool Feeds_GetFeedItemContent(QString& aContent, int aID) override;
  bool Feeds_DeleteItems(TIntegerDynArray& aSelection) override;
  bool Feeds_ToggleMessageFlags(int aLabelIndex, TIntegerDynArray& aSelection) override;
  bool Feeds_GetArtFlags(TArticlesFlagsCfgArray& aItemArray) override;
  bool Feeds_SetArtFlags(TArticlesFlagsCfgArray& aItemArray) override;

  // The job scheduler's list, under its own lock.
  bool JobSched_AddJobSchedulerItem(int aID, quint32 aInterval, quint8 aItemType) override;
  bool JobSched_JobSchedulerItemTypeExists(quint8 aItemType) override;
  bool JobSched_RemoveJobSchedulerItem(int aID, quint8 aItemType);
  bool JobSched_UpdateJobSchedulerItem(int aID, quint32 aInterval, quint8 aItemType);

  // The ping thread shows the outcome itself; false for an empty domain.
  bool Ping_PingDomain(const QString& aDomain) override;

  // cache.db, history and cookies
  // Queued by the cache thread, written later with the history older than the
  // longevity setting deleted. Whether a page enters the history is the caller's
  // decision. The post's result.
  bool History_InsertHistoryItem(const QString& aURI, const QString& aTitle, TDateTime aVisitDate,
                                 TDateTime aTabDate, TDateTime aURIDate);
  bool History_SelectAllHistory(win::HWND aHandle);
  bool History_CopyToData(THistoryData& aHistory);
  // aDeleteAll: the whole history, else what the longevity setting no longer keeps.
  bool History_DeleteOldHistoryItems(win::HWND aHandle, bool aDeleteAll);
  // Trims the cache to the size setting; no reply.
  bool Cache_CheckSize();
  // Drops every session cookie, then has the cookies thread delete the stored ones.
  void Cookies_Delete(win::HWND aHandle);
  void Cookies_DeleteByID(win::HWND aHandle, qint64 aID);

  // Integrity checks: the thread runs SQLite's check and answers DB_CHECK_DONE_MSG;
  // a failed check leaves its database failed.
  void Cache_FullCheck(win::HWND aHandle);
  void Cache_QuickCheck(win::HWND aHandle);
  void Cookies_FullCheck(win::HWND aHandle);
  void Phishtank_FullCheck(win::HWND aHandle);
  void Signatures_FullCheck(win::HWND aHandle) override;
  void Contacts_FullCheck(win::HWND aHandle) override;
  void Feeds_FullCheck(win::HWND aHandle) override;
  void EMAIL_FullCheck(win::HWND aHandle) override;
  void NNTP_FullCheck(win::HWND aHandle) override;
  void Bookmark_FullCheck(win::HWND aHandle) override;
  void FTPBookmark_FullCheck(win::HWND aHandle) override;
  void IRCBookmark_FullCheck(win::HWND aHandle) override;
  void MPBookmark_FullCheck(win::HWND aHandle) override;

  // Web bookmarks (bookmarks.db). The rows a select loads are taken with the Copy
  // operations; the tree functions work on RootBookmark.
  void Bookmark_SelectAll(win::HWND aHandle) override;
  bool Bookmark_CopyAllResults(TBookmarkList& aRsltList) override;
  bool Bookmark_CopySingleResult(TCommonBookmark& aBookmark, int aID);
  // The loaded rows under aParentID become aParentBookmark's children.
  bool Bookmark_CopyChildren(int aParentID, TCommonBookmark* aParentBookmark);
  // The same for the tree's item of that id (or its root), which aParentBookmark
  // then names; null and false when the tree has no such item.
  bool Bookmark_CopyResults(int aParentID, TCommonBookmark*& aParentBookmark);
  bool Bookmark_SaveAll(win::HWND aHandle, TBookmarkList& aList) override;
  void Bookmark_Insert(const QString& aURI, const QString& aName, int aType, int aParentID, int aPosition,
                       quint64 aFavIconHash, TDateTime aLastModified) override;
  bool Bookmark_InsertBookmark(TBookmark& aBookmark) override;
  bool Bookmark_UpdateBookmark(const TBookmark& aBookmark, win::HWND aHandle) override;
  bool Bookmark_UpdateBookmarkName(TBookmark& aBookmark) override;
  void Bookmark_DeleteBookmark(int aID, win::HWND aHandle) override;
  bool Bookmark_DeleteBookmark(int aID) override;
  bool Bookmark_SelectAllFolders(TBookmarkList& aList) override;
  bool Bookmark_SelectParentBookmark(int aParentID, TBookmark& aBookmark, bool& aReplaced) override;
  bool Bookmark_GetFullBookmarkPath(int aParentID, QString& aPath) override;
  bool Bookmark_CheckURI(const QString& aURI) override;
  int Bookmark_RootBookmarkID() override;  // -1 without the thread
  // Replaces the data of RootBookmark's item with the bookmark's id.
  bool Bookmark_SearchBookmark(const TCommonBookmark& aBookmark, bool& aHasChildren) override;
  // Staged; true once the query is with the thread. The answer carries its SearchID.
  bool Bookmark_SearchAutoComplete(win::HWND aHandle, TBookmarkACData& aQuery);
  bool Bookmark_CopyToACData(TBookmarkACData& aResults);
  void Bookmark_UpdateFavIconHash(const QString& aURI, quint64 aFavIconHash);
  // A fetched favicon goes to the bookmarks' cache table.
  void Bookmark_StoreFavIcon(TResourceElement* aElement);
  // The bookmark takes a copy of the favicon this object holds for its icon's
  // address; false when there is none.
  bool Bookmark_SearchFavIcon(TBookmark& aBookmark);
  void Bookmark_Cache_Delete(win::HWND aHandle);

  // FTP, IRC and media bookmarks, each family on its own thread and tree.
  void FTPBookmark_SelectAll(win::HWND aHandle) override;
  int FTPBookmark_RootBookmarkID() override;
  void FTPBookmark_Insert(const TFTPBookmark& aBookmark) override;
  bool FTPBookmark_CopyChildren(int aParentID, TCommonBookmark* aParentBookmark);
  bool FTPBookmark_CopyAllResults(TBookmarkList& aRsltList) override;
  bool FTPBookmark_CopySingleResult(TCommonBookmark& aBookmark, int aID);
  bool FTPBookmark_CopyResults(int aParentID, TCommonBookmark*& aParentBookmark);
  bool FTPBookmark_SaveAll(win::HWND aHandle, TBookmarkList& aList) override;
  bool FTPBookmark_SearchBookmark(const TCommonBookmark& aBookmark, bool& aHasChildren) override;
  bool FTPBookmark_SelectParentBookmark(int aParentID, TFTPBookmark& aBookmark, bool& aReplaced) override;
  bool FTPBookmark_GetFullBookmarkPath(int aParentID, QString& aPath) override;
  void FTPBookmark_DeleteBookmark(int aID, win::HWND aHandle) override;
  bool FTPBookmark_DeleteBookmark(int aID) override;
  bool FTPBookmark_UpdateBookmark(const TFTPBookmark& aBookmark, win::HWND aHandle) override;

  void IRCBookmark_SelectAll(win::HWND aHandle) override;
  int IRCBookmark_RootBookmarkID() override;
  void IRCBookmark_Insert(const TIRCBookmark& aBookmark) override;
  bool IRCBookmark_CopyChildren(int aParentID, TCommonBookmark* aParentBookmark);
  bool IRCBookmark_CopyAllResults(TBookmarkList& aRsltList) override;
  bool IRCBookmark_CopySingleResult(TCommonBookmark& aBookmark, int aID);
  bool IRCBookmark_CopyResults(int aParentID, TCommonBookmark*& aParentBookmark);
  bool IRCBookmark_SaveAll(win::HWND aHandle, TBookmarkList& aList) override;
  bool IRCBookmark_SearchBookmark(const TCommonBookmark& aBookmark, bool& aHasChildren);
  bool IRCBookmark_SelectParentBookmark(int aParentID, TIRCBookmark& aBookmark, bool& aReplaced) override;
  bool IRCBookmark_GetFullBookmarkPath(int aParentID, QString& aPath) override;
  void IRCBookmark_DeleteBookmark(int aID, win::HWND aHandle) override;
  bool IRCBookmark_DeleteBookmark(int aID) override;
  bool IRCBookmark_UpdateBookmark(const TIRCBookmark& aBookmark, win::HWND aHandle) override;

  void MPBookmark_SelectAll(win::HWND aHandle);
  int MPBookmark_RootBookmarkID() override;
  void MPBookmark_Insert(const TMPBookmark& aBookmark) override;
  bool MPBookmark_CopyChildren(int aParentID, TCommonBookmark* aParentBookmark);
  bool MPBookmark_CopyAllResults(TBookmarkList& aRsltList);
  bool MPBookmark_CopySingleResult(TCommonBookmark& aBookmark, int aID);
  bool MPBookmark_CopyResults(int aParentID, TCommonBookmark*& aParentBookmark);
  bool MPBookmark_SaveAll(win::HWND aHandle, TBookmarkList& aList);
  bool MPBookmark_SearchBookmark(const TCommonBookmark& aBookmark, bool& aHasChildren);
  bool MPBookmark_SelectParentBookmark(int aParentID, TMPBookmark& aBookmark, bool& aReplaced) override;
  bool MPBookmark_GetFullBookmarkPath(int aParentID, QString& aPath) override;
  void MPBookmark_DeleteBookmark(int aID, win::HWND aHandle) override;
  bool MPBookmark_DeleteBookmark(int aID) override;
  bool MPBookmark_UpdateBookmark(const TMPBookmark& aBookmark, win::HWND aHandle) override;
  bool MPBookmark_UpdateBookmarkName(TMPBookmark& aBookmark) override;
  bool MPBookmark_SelectAllFolders(TBookmarkList& aList) override;

  // The bookmark trees of the four kinds, owned here; main thread. Setting one
  // frees the tree it replaces; the Destroy functions free theirs.
  IBookmarkTree* RootBookmark() const { return FRootBookmark.get(); }
  IBookmarkTree* RootFTPBookmark() const { return FRootFTPBookmark.get(); }
  IBookmarkTree* RootIRCBookmark() const { return FRootIRCBookmark.get(); }
  IBookmarkTree* RootMPBookmark() const { return FRootMPBookmark.get(); }
  void SetRootBookmark(std::unique_ptr<IBookmarkTree> aTree) { FRootBookmark = std::move(aTree); }
  void SetRootFTPBookmark(std::unique_ptr<IBookmarkTree> aTree) { FRootFTPBookmark = std::move(aTree); }
  void SetRootIRCBookmark(std::unique_ptr<IBookmarkTree> aTree) { FRootIRCBookmark = std::move(aTree); }
  void SetRootMPBookmark(std::unique_ptr<IBookmarkTree> aTree) { FRootMPBookmark = std::move(aTree); }
  void DestroyRootBookmark() { FRootBookmark.reset(); }
  void DestroyRootFTPBookmark() { FRootFTPBookmark.reset(); }
  void DestroyRootIRCBookmark() { FRootIRCBookmark.reset(); }
  void DestroyRootMPBookmark() { FRootMPBookmark.reset(); }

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
  [[nodiscard]] bool GetCookies(const TURI& aURI, const QStringList& aDocHosts, QString& aRsltCookies) override;
  [[nodiscard]] bool GetCookies(const TURI& aURI, const QString& aDocHost, QString& aRsltCookies) override;
  // Asks the cookies thread to read every stored cookie; it tells aHandle.
  void GetAllCookies(win::HWND aHandle);
  // The cookies that read gave; aCookieList owns them. False without the thread.
  [[nodiscard]] bool CopyCookieResults(TFastList<TBrowserCookie>& aCookieList);
  bool ClearSessionCookies();
  // The session cookie of the same name, domain and path (exact), or -1; the caller
  // holds SessionCookieList_MREW.
  int SearchSessionCookie(const TBrowserCookie& aCookie) const;
  // Replaces the session cookie of the same identity, or appends.
  void AddSessionCookie(std::unique_ptr<TBrowserCookie> aCookie);

  // --- Accepted certificates ----------------------------------------------
  // Whether the user accepted the certificate the context verifies (the server's
  // own) for this host and port earlier in this run. Any thread.
  [[nodiscard]] bool Cert_CheckVerified(X509_STORE_CTX* aCtx, const QString& aHost, qint32 aPort);
  // Records the acceptance; false when it was recorded before or cannot be.
  [[nodiscard]] bool Cert_SetVerified(X509_STORE_CTX* aCtx, const QString& aHost, qint32 aPort);
  // The same for a certificate a network client hands over directly.
  bool Cert_CheckVerified(const X509* aCert, const QString& aHost, qint32 aPort) override;
  bool Cert_SetVerified(const X509* aCert, const QString& aHost, qint32 aPort) override;
  void FreeCertificateInfoList();

  // --- What the phishing-list thread and the safe-browsing elements read --
  bool UsePhishTank() override { return TDMSettings::UsePhishTank(); }
  void SetLastPhishTankUpdate(double aValue) override { TDMSettings::SetLastPhishTankUpdate(aValue); }
  QString MalwareListState() override { return TDMSettings::MalwareListState(); }
  void SetMalwareListState(const QString& aValue) override { TDMSettings::SetMalwareListState(aValue); }
  QString SocEngListState() override { return TDMSettings::SocEngListState(); }
  void SetSocEngListState(const QString& aValue) override { TDMSettings::SetSocEngListState(aValue); }

  // --- Policy lists ---------------------------------------------------------
  // The checks run on the browser engines' threads for every request or cookie,
  // the copies on the settings database thread, the editors on the main thread;
  // each list is touched under its own lock only.
  //
  // Ad blocking: true when the address may load. An http or https address whose
  // host (decoded, lower case) is listed exactly is refused; its subdomains, its
  // parent and other schemes load.
  bool CheckAdBlocker(const QString& aURI);
  // The same as the ad-block mode asks: nothing is refused while it is Disabled,
  // only images and media in Media mode, every request in All mode.
  bool CheckAdBlocker(const QString& aURI, TCefResourceType aResourceType);
  bool CheckAdBlocker(const QString& aURI, TWVWebResourceContext aResourceContext);
  // The address's host (decoded, lower case), or the hosts of the list as they
  // are, join the hosts added since the start; the first of a batch has the
  // settings database thread store them, which then reloads the host set.
  bool AddNewAdBlockHosts(const QString& aURI);
  bool AddNewAdBlockHosts(const QStringList& aList);
  // The hosts added since the last call, appended to aList; the service object's
  // list of them is emptied.
  bool CopyAdBlockNewHostsToList(QStringList& aList) override;
  // The set is taken over whole.
  bool CopyAdBlockHostsFromList(std::unique_ptr<TAdBlockerDomains> aSet) override;
  // The hosts of the list become the set; a host listed twice is taken once.
  bool CopyAdBlockHostsFromList(const QStringList& aList);
  bool CopyAdBlockHostsToList(TAdBlockerDomains& aList);
  // Every host of the set, sorted.
  bool CopyAdBlockHostsToList(QStringList& aList) override;
  // Has the settings database thread store the whole set.
  void SaveAdBlockHosts();

  // Cookies: true when the domain (leading dots dropped) or a domain above it is
  // allowed; false for an empty one, and while the list is not loaded.
  bool CheckCookieAllowed(const QString& aDomain);
  bool AddNewCookieAllowHosts(const QString& aURI);
  bool AddNewCookieAllowHosts(const QStringList& aList);
  bool CopyCookieAllowNewHostsToList(QStringList& aList) override;
  bool CopyCookieAllowHostsFromList(const QStringList& aList) override;
  bool CopyCookieAllowHostsToList(QStringList& aList) override;
  void SaveCookieAllowHosts();
  // The domain list editor over the allowed hosts, titled "Allowed domains";
  // true when the user confirmed, the edited list then in force and saved. Main
  // thread.
  bool ShowAllowedDomains(win::HWND aParentForm);
  // The launcher of the domain list editor; the program registers it.
  void SetDomainEditorLauncher(std::unique_ptr<IDomainEditorLauncher> aLauncher) override;

  // User agents per domain: the rules of aSrcList replace ours (aSrcList is left
  // empty), sorted by domain.
  bool CopyUserAgentsFromList(TUserAgentList& aSrcList) override;
  // Copies of our rules replace aDstList's.
  bool CopyUserAgentsToList(TUserAgentList& aDstList) override;
  // CopyUserAgentsFromList, then the settings database thread stores the rules.
  bool SaveUserAgentsList(TUserAgentList& aSrcList) override;
  // The rule of the address's host, or of the deepest listed domain above it:
  // its kind and text (the kind's own text, the rule's text for kind 1). False,
  // with kind 2 and no text, when no rule applies or its text is empty.
  bool CheckUserAgentDomain(const QString& aURI, int& aUAType, QString& aText);

  // Phishing: true when the address is on the stored phishing list and the user
  // did not choose to open it anyway; false for every address while the list is
  // not in use (UsePhishTank), and for schemes other than http and https.
  bool HTTP_AllowedURI(const QString& aURI);
  // The user opens the address despite the warning; kept for this run only.
  bool HTTP_AddAllowedURI(const QString& aURI);
  // The canonical address is among those the user allowed (letter case ignored).
  bool HTTP_CheckAllowedURI(const QString& aURI);
  // A new phishing list: the phishtank.db thread takes the addresses and replaces
  // its stored list on its own thread. False without the thread or when it
  // refuses the list.
  bool PhishTank_UpdateURIs(const QStringList& aURIs) override;
  // The address (prepared as HTTP_AllowedURI prepares it) is on the stored list.
  bool PhishTank_SearchURI(const TURI& aURI);

  // --- Saved tabs and start-up pages ----------------------------------------
  // The tabs open when the program last closed and the user's start-up pages, as
  // the settings database thread hands them over at start; the first tabbed
  // window reads them. Any thread.
  //
  // The saved tab of that page index nearest the end of the list: its page type,
  // page index, address and colour. False, the outputs untouched, for none.
  bool ReadTabInfo(int aPageIndex, int& aPageType, int& aTabPageIndex, QString& aURI, qint32& aColor);
  int TabInfoCount();
  // Copies of the source's tabs replace ours.
  bool CopyTabInfoFromList(const TTabInfoList& aList) override;
  // Copies of our tabs replace aList's (made when null); false, aList empty,
  // without ours.
  bool CopyTabInfoToList(std::unique_ptr<TTabInfoList>& aList) override;
  // Frees both lists; the counts are 0 afterwards.
  void DestroyTabInfoFromList() override;
  // False, aURI untouched, for an index outside the list.
  bool ReadStartupPage(int aIndex, QString& aURI) override;
  int StartupPageCount() override;
  bool CopyStartupPagesFromList(const QStringList& aList) override;
  bool CopyStartupPagesToList(QStringList& aList) override;
  // Has the settings database thread store the start-up pages.
  void SaveStartupPages();

  // --- Interface languages of the settings database ------------------------
  // Asks the settings thread to load that language's texts into the program's
  // translation table; it answers aHandle with 33362 and the success flag.
  [[nodiscard]] bool Settings_UpdateTranslation(win::HWND aHandle, int aLangID) override;
  // Asks the settings thread to compact settings.db; it answers aHandle with 32880.
  [[nodiscard]] bool Settings_Vacuum(win::HWND aHandle);
  // Asks the settings thread to read every stored language with its texts; it
  // answers aHandle with 33366. False when the thread has no id or the post
  // fails. Main thread.
  [[nodiscard]] bool Settings_GetAllLanguages(win::HWND aHandle) override;
  // Hands the thread a copy of aList (the caller keeps it) and asks it to store
  // the list in place of every stored language; it answers aHandle with 33368.
  [[nodiscard]] bool Settings_SetAllLanguages(win::HWND aHandle, const TTranslationList* aList) override;
  // The languages the thread read last, copied into aDstList (emptied first,
  // made when null).
  [[nodiscard]] bool Settings_CopyToTranslationsList(std::unique_ptr<TTranslationList>& aDstList) override;
  // Asks the settings thread for the list of languages (names and ids); it
  // answers aHandle with 33364, WParam 1 when the list was read.
  [[nodiscard]] bool Settings_GetLanguages(win::HWND aHandle) override;
  // The language list the thread read last, copied into aDstList (emptied
  // first, made when null); false without the thread.
  [[nodiscard]] bool Settings_CopyLanguagesList(std::unique_ptr<TLanguageList>& aDstList) override;

  // --- The table of languages -----------------------------------------------
  // The index of the entry with these Windows codes (sub-code -1: the first of
  // the primary language), or of the tag ("_" read as "-", case ignored); -1 when
  // none, 0 without the table.
  int SearchLanguage(int aLangCode, int aSubLangCode) override;
  int SearchLanguage(const QString& aLangStr) override;
  // Empty outside the table.
  QString GetLanguageDescription(int aIndex) override;
  // Appends the 229 descriptions in table order.
  bool GetAllLanguageDescriptions(QStringList& aDescriptions) override;
  // The data folder's "dict" folder, ending in a path delimiter.
  static QString GetDefaultDicPath();

  // --- Installed dictionaries and the spelling tasks --------------------------
  // The spell-checker thread's finding replaces the list (both must exist).
  bool SetAvlblDics(const QStringList* aSrcList) override;
  // The installed dictionaries replace aDstList's contents.
  bool GetAvlblDics(QStringList* aDstList) override;
  // Empty outside the list.
  QString GetDicName(int aIndex) override;
  // Asks the spell-checker thread to look for dictionaries again; it tells
  // aHandle when it found some.
  bool SpellChecker_FindDictionaries(win::HWND aHandle) override;
  // The maker of the editors' task kinds; the program registers it.
  void SetSpellingTaskFactory(std::unique_ptr<ISpellingTaskFactory> aFactory) override;
  // Queue a pending task (the next misspelled word after aWordIdx when
  // aSingleWord, else the words of aWordStart to aWordEnd; or the suggestions for
  // aWord) and wake the spell-checker thread, one message per task. False when
  // nothing was queued.
  [[nodiscard]] bool SpellChecker_AddSpellingTask(const TSpellingWordList& aWordList, win::HWND aHandle,
                                                  quint32 aTaskID, bool aSingleWord, int aWordIdx, int aWordStart,
                                                  int aWordEnd, const QString& aLanguage) override;
  [[nodiscard]] bool SpellChecker_AddSpellingTask(const QString& aWord, win::HWND aHandle, quint32 aTaskID,
                                                  const QString& aLanguage) override;
  // Spell-checker thread: a copy of the first pending task replaces
  // aDstSpellingTask; the queued task stays pending. False when none waits.
  [[nodiscard]] bool SpellChecker_GetNextSpellingTask(std::unique_ptr<ISpellingTask>& aDstSpellingTask) override;
  // Spell-checker thread: the first pending task of the same window and ID takes
  // the processed copy's results and stops being pending.
  [[nodiscard]] bool SpellChecker_SetSpellingTaskCompleted(const ISpellingTask& aSpellingTask) override;
  // The window collects a finished task of its own, which leaves the queue: the
  // flags by position into aWordList (which holds at least the task's words),
  // or the suggestions into aStringList. False when no such task is finished.
  [[nodiscard]] bool SpellChecker_CopyWordListResults(TSpellingWordList& aWordList, win::HWND aHandle,
                                                      quint32 aTaskID) override;
  [[nodiscard]] bool SpellChecker_CopyNextWordResults(TSpellingWordList& aWordList, win::HWND aHandle,
                                                      quint32 aTaskID) override;
  [[nodiscard]] bool SpellChecker_CopySuggestResults(QStringList& aStringList, win::HWND aHandle,
                                                     quint32 aTaskID) override;
  int SpellingTaskCount();

  // --- Dictionaries ---------------------------------------------------------
  // The archive (a plain file name such as "en-GB.zip") from the dictionary
  // server's "/spellchk/" folder, unpacked into the dictionary folder; the job
  // scheduler hears of it under the job ID (type 6). False, queuing nothing,
  // while DictionaryServerURI is empty.
  bool DownloadDictionary(const QString& aArchive, qint32 aJobID);
  // The dictionary of the language with this description, for a form that is
  // told when it is in place; false for an unknown description.
  bool LoadDictionary(IResourceWindowOwner* aForm, const QString& aDescription) override;
  // Fetches the archive unless both the ".aff" and the ".dic" file of the base
  // name are in the dictionary folder (made when missing).
  void CheckInstalledDictionary(const QString& aBaseName, const QString& aArchive, qint32 aJobID);
  // British and American English, Spanish and French.
  void CheckInstalledDictionaries();

  // --- Window helpers -----------------------------------------------------
  // With visual styles in use and the class library knowing at least one
  // style, aList becomes every style name in the library's order; otherwise
  // the list is left as it was and the answer is false.
  bool CopyStylesToList(QStringList& aList) override;
  // True unless the new size is below the main window's minimum (800 by 600 at
  // 96 dpi, scaled to the screen).
  bool MainFormCanResize(int aNewWidth, int aNewHeight) const;

  // --- Lists --------------------------------------------------------------
  int ContentTypeActionListCount() override;
  bool CheckAndRemoveDownloaderThreadFromTexts(const IResourceFetchThread* aThread);
  bool CheckAndRemoveDownloaderThreadFromImages(const IResourceFetchThread* aThread);
  bool CheckAndRemoveDownloaderThreadFromStyles(const IResourceFetchThread* aThread);
  void CheckAndRemoveDownloaderThreadFromRsc(const IResourceFetchThread* aThread) override;

  // --- Resource lists and the pending queue -------------------------------
  // Every element waiting for a fetch thread, whoever owns it; one that is listed
  // already is not listed again. Wakes the fetch dispatcher. Any thread.
  void DMWT_AddPendingResource(TResourceElement* aElement);
  // Claims the waiting elements in dispatch order: priority 4 first, 0 last, each
  // priority in queuing order. The caller holds PendingResourcesCS.
  void GetPendingResourcesList(TFastList<TResourceElement>& aList) override;
  TCriticalSectionWrapper& PendingResourcesCS() override { return DMPendingCS; }
  // Takes the last entry with that ID off the pending list.
  void RemoveResourceFromPending(qint32 aResourceID) override;
  // One owner entry of the document (or of the panel) leaves every pending element.
  void RemoveDocFromResources(qint32 aDocID);
  void RemoveHTMLPanelFromResources(win::HWND aHandle);
  // The last pending element with that ID; nullptr for none.
  TResourceElement* GetResourceByID(qint32 aResourceID);
  // The listed image of the same address, adding nothing; else inserts aElement
  // (the list takes it over) and answers nullptr.
  TResourceElement* AddImageResource(TResourceElement* aElement);
  bool SearchImageResource(qint32 aResourceID);
  bool CopyImageResource(qint32 aResourceID, TResourceElement* aDstResource) override;
  int ImageCount() override;
  // Image aIndex of the image list drawn fitted into the rectangle, under the
  // list's lock; nothing for an index outside the list.
  void FitImageOnRect(int aIndex, gfx::TDeviceContext* aDestHDC, const TRect& aDestRect) override;
  int FeedCount();
  // One line per pending element: its kind and its description.
  void GetResourcesInfo(QStringList& aList) override;
  void GetImagesInfo(QStringList& aList) override;
  // The dispatchers' and the cache, bookmark and cookie threads' descriptions.
  // Main thread.
  QString ThreadsInfo();
  // Free the elements of a kind list that are done with, that no owner holds and
  // that no other element revalidates.
  void FreeTextResources() override;
  void FreeStyleResources() override;
  void FreeImageResources() override;
  // Has the fetch dispatcher run the three sweeps on its own thread.
  void SendFreeResources() override;
  // Remove and free a finished job element; the pending list is the caller's.
  void RemoveEmailResource(qint32 aResourceID);
  void RemoveNewsgroupResource(qint32 aResourceID);
  // A feed job goes together with the cached copy it revalidated.
  void RemoveFeedResource(qint32 aResourceID);
  void RemoveTLDResource(qint32 aResourceID);
  void RemovePhishTankUpdateResource(qint32 aResourceID);
  void RemoveSafeBrowsingResource(qint32 aResourceID);
  void RemoveExternalIPResource(qint32 aResourceID);
  void RemoveVersionResource(qint32 aResourceID);
  void RemoveDictResource(qint32 aResourceID);
  void RemoveSNTPResource(qint32 aResourceID);
  // Has the hidden window remove the external-IP element (from any thread).
  void ExternalIP_SendRemoveResource(qint32 aResourceID) override;
  // The checked address, the status and the verdict of a finished look-up.
  bool GetSafeBrowsingResourceInfo(qint32 aResourceID, QString& aURL, quint8& aStatus, bool& aThreatFound);
  // Identifiers of documents and of their link actions: 1 ... 2147483646, 0, 1 ...
  int GetNextDocID();
  int GetNextLinkActionID();
  static int IdentifierSuccessor(int aValue);

  // --- Resource requests --------------------------------------------------
  // Each reuses an element the service object holds for the address, one the disk
  // cache holds, or makes one, sets its owner, priority and kind fields, lists it
  // and queues it for the fetch threads. False when the lock, the address or the
  // scheme refuses, and where the result says so. Any thread.
  //
  // A document's text. True with the element the document waits for; false with a
  // complete element the caller uses at once (aTextElement set), or with nothing.
  bool LoadText(const QString& aURI, const QString& aReferer, IResourceDocument* aDocument, quint8 aPriority,
                TResourceElement*& aTextElement, bool aLoadedFromObject);
  bool LoadStyle(const TURI* aURI, const TURI* aReferer, IResourceDocument* aDocument, quint8 aPriority,
                 TResourceElement*& aStyleElement) override;
  // aURI is resolved against aBaseURI.
  bool LoadImage(const QString& aURI, const TURI* aReferer, const TURI* aBaseURI, IResourceDocument* aDocument,
                 quint8 aPriority, bool aBackground, bool aFavIcon, TResourceElement*& aImageElement,
                 bool aLoadedFromObject) override;
  // A panel's favicon, kept in the disk cache with aSaveToCache.
  bool LoadImage(const QString& aURI, IResourceTabPanel* aPanel, quint8 aPriority, TResourceElement*& aImageElement,
                 bool aSaveToCache);
  // A transfer that passes aMaxBytes is cut (0: any size).
  bool Contacts_LoadImage(const QString& aURI, IResourceVCardRow* aRow, qint64 aMaxBytes) override;
  // aResourceID gets the element the player waits for; -1 when none.
  bool MultiMediaPlayer_LoadLogo(const QString& aURI, IResourceWindowOwner* aPlayer, qint32& aResourceID) override;
  // A remote playlist (ftp, http, https) for the player, which hears of it by
  // RESOURCE_FINISHED_PLAYER_MSG; aResourceID gets the element, -1 when none.
  bool MultiMediaPlayer_LoadPlaylist(const QString& aURI, IResourceWindowOwner* aPlayer, qint32& aResourceID) override;
  // Takes the player's playlist element out of the text list: its bytes as they
  // came and the server's HTTP status (0 when it gave none). False when no such
  // element is left. A player that goes calls it too, so the element goes with it.
  bool MultiMediaPlayer_TakePlaylist(qint32 aResourceID, QByteArray& aData, int& aResponseCode) override;
  // A feed check for the job scheduler (job type 1).
  bool LoadFeed(const QString& aURI, const QString& aName, qint32 aJobID, TColor aColor, qint32 aAnnType);
  // The public suffix list into the data folder, unless the copy there is at most
  // 14 days old (job type 4). False, queuing nothing, while PublicSuffixListURI is
  // empty.
  bool LoadTLD(qint32 aJobID);
  // The scheduled checks (job types 2, 3, 5 and 7), the job scheduler as their
  // thread owner. The new-mail check takes a copy of the account and needs the
  // scheduler; the newsgroup check needs the scheduler and an nntp: address with a
  // host; the version check asks the whole address VersionCheckURI (http or
  // https) and the time query the sntp: address TimeServerURI: while one is empty
  // (or of another scheme) nothing is queued.
  bool LoadEmail(const TEmailConfig& aConfig);
  bool LoadNewsgroup(const TURI& aURI, qint32 aJobID, TColor aColor, qint32 aAnnType);
  // The news tasks that the news tab's thread and the news composer make and own:
  // each gets its address and is queued for the fetch children; the caller takes
  // it off the pending list (RemoveResourceFromPending) before it frees it. Each
  // needs an nntp: address with a host, and all but the group list one with a
  // path; an address whose group, article number or message id holds a line break
  // or NUL once decoded is refused, so nothing of it reaches a server. A user part
  // of the address is dropped: the task logs in with its server's stored record,
  // read here (NNTP_TakeServerLogin). The group
  // list asks for the groups since the server's stored list date. An article
  // stored already completes at once, here, without any network access.
  bool NNTP_LoadNewsgroups(const QString& aURI, TNNTPResourceElement* aElement) override;
  bool NNTP_LoadHeaders(const QString& aURI, TNNTPResourceElement* aElement, qint32 aNewsgroupID,
                        bool aMustRefresh) override;
  bool NNTP_LoadArticle(const QString& aURI, TNNTPResourceElement* aElement, qint32 aNewsgroupID) override;
  bool NNTP_SendArticle(const QString& aURI, TNNTPResourceElement* aElement) override;
  // The task's log-in becomes that of the stored record of the address's host
  // (none without a record or a user name there).
  void NNTP_TakeServerLogin(const TURI& aAddress, TNNTPResourceElement* aElement);
  bool LoadVersion(qint32 aJobID);
  bool LoadSNTP(qint32 aJobID);
  // The outcome of a finished feed job; false when the job is not listed.
  bool GetFeedResourceInfo(qint32 aResourceID, int& aNewItems, int& aStatus, QString& aName, int& aColor,
                           int& aAnnType, QString& aResponse);
  // What a finished check found; false (outputs cleared) when it is gone. The
  // name, colour and announcement type of a new-mail check are its account's. IDs
  // below 1 never match a newsgroup check.
  bool GetEmailResourceInfo(qint32 aResourceID, int& aNewItems, int& aStatus, QString& aName, int& aColor,
                            int& aAnnType, QString& aResponse);
  bool GetNewsgroupResourceInfo(qint32 aResourceID, int& aNewItems, int& aStatus, QString& aName, int& aColor,
                                int& aAnnType, QString& aResponse);
  bool GetVersionResourceInfo(qint32 aResourceID, bool& aHasContents, bool& aNewVerAvlbl);
  // The phishing list (job type 9) from the whole https address PhishingListURI,
  // at most once a day: only when the last update lies more than 24 whole hours
  // back, or ahead of the clock (set back since). The update time is stamped when
  // the job is queued. False, queuing nothing, while the address is empty or not
  // https.
  bool LoadPhishTankUpdate(qint32 aJobID);
  static bool PhishingListDue(TDateTime aNow, TDateTime aLastUpdate);
  // The look-up of SuspiciousURL at the service SafeBrowsingLookUpURI (job type
  // 12) with the key SafeBrowsingLookUpKey; the resource ID, 0 when nothing was
  // queued (no key, no service, no address to check).
  qint32 LoadSafeBrowsing_YandexLookUp(qint32 aJobID);
  // The user asks about one address: it becomes SuspiciousURL and a one-shot job
  // runs the look-up. False without a key (nothing is queued).
  bool SafeBrowsing_YandexManualCheck(const QString& aURI);
  QString SuspiciousURL();
  // The computer's external address for a web panel; the resource ID, 0 when
  // nothing was queued (also while ExternalIPServiceURI is empty).
  qint32 ExternalIP_LoadResource(IResourceWebPanel* aOwner, qint32 aPageID);
  // The address of the page that shows the external address; empty while
  // ExternalIPServiceURI is.
  QString ExternalIPPageURI();
  // The makers of the kinds other subsystems own; set before the threads start.
  // The same makers fill the disk cache's copies of those kinds.
  void SetImageResourceFactory(TImageResourceFactory aFactory) override;
  void SetStyleResourceFactory(TStyleResourceFactory aFactory) override;
  void SetFeedResourceFactory(TFeedResourceFactory aFactory) override;
  // The clock of the requests' and the fetch threads' rules (UTC day counts);
  // NowUTC by default. Set before the threads start.
  void SetClock(std::function<TDateTime()> aNow);

  // --- Search suggestions -------------------------------------------------
  // Queues a question for the suggestions of the text typed into a web tab's
  // search box; its answer goes to aHandle. False, asking nothing, while
  // SuggestionServiceURI is empty. Any thread.
  bool LoadAutocompleteQuery(win::HWND aHandle, const QString& aQuery);
  // The suggestions of whichever question was answered last, for every tab.
  void Suggestions_CopyToSuggestions(const QString& aQuery, const QStringList& aSuggestions) override;
  bool Suggestions_CopyFromSuggestions(win::HWND aHandle, const QString& aQuery, QStringList& aSuggestions);
  void Suggestions_SendRemoveResource(qint32 aResourceID) override;
  // Detaches the question from its fetch thread and frees it; an unknown ID does
  // nothing.
  void RemoveAQResource(qint32 aResourceID);
  int AQResourceCount();

  // --- What a fetch child thread asks besides ------------------------------
  // (The login queue, the accepted certificates, the certificate question and the
  // cookie jar are the downloader threads' as well, above.)
  bool DefaultStyle() override { return TDMSettings::DefaultStyle(); }

  // --- What the text kind asks of the image list ---------------------------
  std::unique_ptr<TResourceElement> CreateImageResource() override;
  TResourceElement* AddImageResource(std::unique_ptr<TResourceElement> aImage, bool& aAdded) override;
  void DecodeAndAnimateImage(TResourceElement* aImage) override;

  // --- Dispatchers --------------------------------------------------------
  // What makes the fetch dispatcher's children: fetch child threads that ask this
  // object, unless a test sets another (an empty one makes none). Set before the
  // threads start.
  void SetFetchChildFactory(TFetchChildFactory aFactory);
  // Any thread; nothing while the dispatcher is absent.
  void AddResourceTask(TResourceElement* aElement) override;
  void DMWT_SendPendingResources() override;
  // A fetch child's row; called by the fetch children only.
  void DMWT_SetItemStatus(win::DWORD aThreadID, qint32 aStatus) override;
  qint64 MaxDatabaseSize() const override;
  // Stores a fetched element in the cache databases.
  void StoreResourceElement(TResourceElement* aElement) override;
  // The pool sizes, under the configuration lock.
  int ConnectionsPerHost() override;
  int MaxResourceTasks() override;
  IResourceManagerLink* ResourceManagerLink() override { return this; }

  // --- Content-type actions, protocol rules ---------------------------------
  // At start-up completion: the stored actions, or the defaults (then saved).
  bool LoadContentTypeActionList();
  // Hands a copy to the settings database thread, which writes it.
  bool SaveContentTypeActionList() override;
  // Action of a content type: 0 show, 1 save, 2 save and open, 3 media player.
  int GetContentTypeAction(const TContentType& aContentType);
  int GetContentTypeAction(const QString& aContentType) override;
  bool GetContentTypeActionInfo(QString& aName, int& aAction, int aIndex) override;
  bool EditContentTypeAction(const QString& aName, int aAction, int aIndex) override;
  bool CreateContentTypeAction(const QString& aName, int aAction) override;
  bool DeleteContentTypeAction(int aIndex) override;
  bool SortContentTypeAction() override;
  // Each content type as text and its action as a number, in list order.
  bool CopyContentTypeActions(QStringList& aNames, QStringList& aActions) override;
  // The rules the settings database thread last staged replace ours.
  bool LoadProtocolList();
  // A copy of the rules for an editor; aList is made when null.
  bool CopyToProtocolList(std::unique_ptr<TProtocolList>& aList);
  // The rule of the scheme: its application path, scheme text and action.
  bool SearchProtocolScheme(qint32 aScheme, QString& aPath, QString& aSchemeStr, int& aAction);
  // The rule of a scheme named by text: the table's scheme, else a custom rule of
  // that text in any letter case.
  bool SearchProtocolScheme(const QString& aSchemeStr, QString& aPath, qint32& aScheme, int& aAction);
  QString SearchProtocolPath(qint32 aScheme);
  // Has the settings database thread store the rules; it then asks for a reload.
  bool SaveProtocolList(const TProtocolList* aList);
  // Asks the settings database thread to read the stored rules back.
  bool RefreshProtocolList();

  // --- Configuration snapshot and small services --------------------------
  // The fetch configuration a worker thread keeps for its whole life.
  void CopyConfiguration(TDMConfig& aDstConfig) override;
  // The database functions the news jobs and mail checks of the fetch threads call.
  IFetchNewsStore* NewsStore() override;
  IFetchMailStore* MailStore() override;
  // The mail client's message model, which the mail checks store through; none
  // until the client registers it. Any thread.
  void SetMessageModel(std::shared_ptr<IMessageModel> aModel);
  std::shared_ptr<IMessageModel> MessageModel();
  // The same model as the message databases use it (the model implements both).
  std::shared_ptr<IArticleAccess> ArticleAccess() override;
  // The address book's contact model, which contacts.db loads and saves its tree
  // through; none until the program registers it. Any thread.
  void SetContactModel(std::shared_ptr<IContactModel> aModel);
  std::shared_ptr<IContactModel> ContactModel() override;
  // The machine's DNS servers, or one public resolver when it names none.
  bool CopyDNSServers(QStringList& aDNSServers) override;
  // The twenty message-flag icons (icons 91 to 110 of the icon set) at 16 x 16,
  // over the list background of the visual style in use.
  void LoadBitmaps();
  // 16 for a flag that is loaded, 0 otherwise.
  int GetFlagBitmapWidth(int aIndex) const override;
  // The picture of a flag; nullptr for an index outside the list.
  const gfx::TImageData* FlagBitmap(int aIndex) const override;
  int FlagBitmapCount() const override { return static_cast<int>(FFlagBitmapList.size()); }
  // Stores the open tabs of a tabbed window on the calling thread.
  bool SaveOpenTabInfo(const TTabInfoList* aList, int aFormID) override;
  // Has the settings database thread delete a tabbed window's saved tabs.
  bool DeleteTabInfoList(int aFormID) override;
  // Empties the cache table (aHandle hears when done) and dates the clearing.
  void Cache_Delete(win::HWND aHandle);

  // --- Speed dial -----------------------------------------------------------
  // The grid of SpeedDialCols x SpeedDialRows cells, cells counted row by row
  // from 0. A cell is found by its tile's position (the first in list order
  // wins); every change saves the whole grid to the bookmarks database. Pictures
  // are bitmap file bytes; empty is none. Any thread.
  bool GetSpeedDialInfo(qint32 aPosition, QString& aURI, QString& aTitle, QByteArray& aSnapshot, QByteArray& aFavIcon,
                        QByteArray& aCustomImg, qint32& aUsedImg) override;
  bool GetSpeedDialInfo(qint32 aPosition, QString& aURI, QString& aTitle) override;
  bool GetSpeedDialInfo(qint32 aPosition, qint32& aUsedImg) override;
  // Cell i takes a copy of entry i (nothing for a null entry or one without a
  // full address), whatever position the entry named; entries past the grid are
  // dropped.
  bool SetSpeedDialList(const std::vector<const TSpeedDialItem*>& aList) override;
  // Replaces the cell's tile data or adds a tile there; true once it is in
  // memory, whatever the save gives. False for an address that is not full.
  bool SetSpeedDialInfo(qint32 aPosition, const QString& aURI, const QString& aTitle, const QByteArray& aSnapshot,
                        const QByteArray& aFavIcon, const QByteArray& aCustomImg, qint32 aUsedImg);
  // SetSpeedDialInfo with the given pictures as bitmap streams; a picture not
  // given, or empty, is removed from the tile.
  bool UpdateSpeedDialInfo(qint32 aPosition, const QString& aURI, const QString& aTitle,
                           const ISpeedDialImage* aSnapshot, const ISpeedDialImage* aFavIcon,
                           const ISpeedDialImage* aCustomImg, qint32 aUsedImg);
  // The picture becomes the cell's custom image, which the tile then shows.
  void SpeedDial_UpdateCustomImg(qint32 aPosition, const ISpeedDialImage& aImage);
  // The bookmarks database stores the favicon for the tiles of either address;
  // the list in memory learns of it with the next reload.
  void SpeedDial_UpdateFavIcon(const QString& aCurrentURI, const QString& aInitialURI,
                               const ISpeedDialImage* aFavIcon) override;
  // New title; a new address (other than in letter case) drops the pictures.
  bool EditSpeedDialInfo(qint32 aPosition, const QString& aURI, const QString& aTitle) override;
  // False when a tile holds the cell already.
  bool AddSpeedDialInfo(qint32 aPosition, const QString& aURI, const QString& aTitle) override;
  // The tiles between the two cells shift by one towards the old one.
  bool SetSpeedDialPosition(qint32 aOldPosition, qint32 aNewPosition) override;
  // Frees the tile and keeps its slot empty.
  bool ClearSpeedDialInfo(qint32 aPosition) override;
  bool SpeedDialSetUsedImg(qint32 aPosition, qint32 aValue);
  // The list's count, empty slots included, is the number of cells.
  bool CheckSpeedDialLength();
  // Copies the tiles to the bookmarks database thread and has it store them
  // (SPEED_DIAL_SAVE_MSG). With aUseLock the caller holds SpeedDialCS already.
  bool SaveSpeedDialInfo(bool aUseLock);
  // Has the bookmarks database thread read its table again; it answers
  // DM_REFRESH_SPEED_DIAL_MSG.
  void RefreshSpeedDialInfo() override;
  // A tile has exactly this address.
  bool SpeedDial_URIExists(const QString& aURI) override;

  // --- Browser engines ------------------------------------------------------
  // The Chromium settings written into a browser component, in a fixed order;
  // with aUpdate the component then pushes its preferences to its live browser.
  // Nothing for a null component. Main thread.
  void CopyCEFWebBrowserConfig(IChromiumBrowserConfig* aWebBrowserObj, bool aUpdate);
  // The WebView2 settings written into an initialized browser component.
  void CopyWV2WebBrowserConfig(IWebView2BrowserConfig* aWebBrowserObj);

  // --- Web settings dialog ------------------------------------------------
  void HTTP_GetConfigInfo(THTTPConfigInfo& aConfigInfo, QStringList& aContentTypes, QStringList& aActions) override;
  void HTTP_SetConfigInfo(const THTTPConfigInfo& aConfigInfo);

 protected:
  win::HWND DMWindowHandle() const override;
  void DoCacheDelete() override;
  void DoDeleteOldHistory() override;
  // From the user's interface language and the table of languages.
  QString BuildAcceptLanguageList() override;
  QString GetDefaultDicLanguage() override;

 private:
  using TResourceList = TFastList<TResourceElement>;

  void AfterConstruction();
  bool QueueDictionary(IResourceWindowOwner* aForm, const QString& aArchive, qint32 aJobID);
  // Under SpeedDialCS.
  TSpeedDialItem* FindSpeedDialCell(qint32 aPosition) const;
  // Queues a made task and wakes the spell-checker thread.
  bool QueueSpellingTask(std::unique_ptr<ISpellingTask> aTask);
  // Collects the first finished task of that kind, window and ID into the caller's
  // lists (one of them), then frees it.
  bool CollectSpellingTask(TSpellingTaskKind aKind, win::HWND aHandle, quint32 aTaskID, TSpellingWordList* aWordList,
                           QStringList* aStringList);
  void NoteConstructionFailure(const QString& aWhat);
  void BeforeDestruction();
  void Destroy();

  void SetThreadID(TManagedThread aThread, win::DWORD aID);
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

  void ReloadSpeedDialList();
  // The threads behind the database functions while they are published: the row's
  // read lock is held while the result lives (uPublishedThreads.h).
  TThreadInUse<TCacheDBThread> CacheDBThread();
  TThreadInUse<TWebDBThread> WebDBThread();
  TThreadInUse<INNTPDBOperations> NNTPDBThread();
  TThreadInUse<IEmailDBOperations> EmailDBThread();
  TThreadInUse<ISignatureDBOperations> SignatureDBThread();
  TThreadInUse<IContactsDBOperations> ContactsDBThread();
  TThreadInUse<IFeedsDBOperations> FeedsDBThread();
  TThreadInUse<TJobSchedulerThread> JobSchedulerThread();
  TThreadInUse<IPingThread> PingThread();
  TThreadInUse<IWebBookmarksDBThread> BookmarksDBThread();
  TThreadInUse<IFTPBookmarksDBThread> FTPBookmarksDBThread();
  TThreadInUse<IIRCBookmarksDBThread> IRCBookmarksDBThread();
  TThreadInUse<IMPBookmarksDBThread> MPBookmarksDBThread();
  // Posts a command with the reply window in WPARAM and 0 in LPARAM.
  void PostReplyCommand(TManagedThread aRow, win::UINT aMsg, win::HWND aHandle);
  // The file-downloader manager thread while it runs: its rows, and the thread
  // itself for the Chromium downloads it keeps.
  TThreadInUse<IFileDownloaderRows> FileDownloaderRows();
  TThreadInUse<TFileDownloaderManagerThread> FileDownloaderManagerThread();
  TThreadInUse<TPhishTankDBThread> PhishTankDBThread();
  void PostFileDownloaderMsg(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam);
  void PostWorkCount(win::UINT aMsg, quint16 aItemID, qint64 aCount);
  // Posts the command with the ID of the download in the row at aIndex.
  void PostItemCommand(win::UINT aMsg, int aIndex);
  // The cleaned name, or "File" when nothing of it is left, numbered " (n)" while
  // a file or a listed download has it. The caller holds DownloaderMutex.
  QString FreeDownloadName(const QString& aName, const QString& aDirectory);
  // A request into the downloads folder under a free name.
  void AddPendingItemWithFreeName(const QString& aName, const QString& aURI, bool aAutoExecute, int aType);
  // The part of a new download that may ask the user; main thread.
  void AddPendingDownloadAsking(const QString& aName, const QString& aURI, bool aAutoExecute, int aType);
  void Suggestions_RemoveResource(int aResourceID);
  void ExternalIP_RemoveResource(int aResourceID);

  template <class TDocHosts>
  bool BuildCookieHeader(const TURI& aURI, const TDocHosts& aDocHosts, QString& aRsltCookies);
  // Drops the session cookie of the same identity, under the write lock.
  void RemoveSessionCookie(const TBrowserCookie& aCookie);

  bool CheckAndRemoveDownloaderThread(TCriticalSectionWrapper& aLock, TResourceList* aList,
                                      const IResourceFetchThread* aThread);

  // The resource requests (uDownloadManagerRequests.cpp).
  struct TDocumentRequest;
  bool LoadDocumentResource(const TDocumentRequest& aRequest, TResourceElement*& aElement);
  // A new element of the request's kind for the document, listed behind the
  // elements of its address and queued; aRevalidated is the listed copy it
  // revalidates, or nullptr.
  bool QueueDocumentResource(const TDocumentRequest& aRequest, TResourceList& aList, TResourceElement* aRevalidated,
                             TResourceElement*& aElement);
  struct TOwnerRequest;
  bool LoadOwnerImage(const TOwnerRequest& aRequest, TResourceElement*& aElement, qint32& aResourceID);
  // A copy of the address from the disk cache as an element of the kind, while
  // the cache is in use; nullptr without one.
  std::unique_ptr<TResourceElement> CachedResource(TCachedElementKind aKind, const TURI& aURI);
  std::unique_ptr<TResourceElement> NewKindElement(TCachedElementKind aKind);
  // The service's address from a setting: its scheme, host and port, and the path
  // and query given. Empty when the setting is.
  QString ServiceAddress(const QString& aSetting, const QString& aPathAndQuery) const;
  TDateTime Now() const;
  // Publishes or withdraws the cache and bookmarks database threads.
  void PublishCacheThread(TManagedThread aThread, win::TThread* aDatabase);
  static void FreeResourceList(TCriticalSectionWrapper& aLock, std::unique_ptr<TResourceList>& aList);
  // The sweep of one hash-sorted kind list (see FreeTextResources).
  void FreeUnusedResources(TCriticalSectionWrapper& aLock, TResourceList* aList);
  // Removes and frees the last element of the list with that ID; aBeforeFree runs
  // on it first.
  void RemoveJobResource(TCriticalSectionWrapper& aLock, TResourceList* aList, qint32 aResourceID, bool aStopUsage);
  // The caller holds the kind list's lock; see FindResourceByHash.
  TResourceElement* FindTextResourceByHash(quint64 aHash, int& aIndex);
  TResourceElement* FindStyleResourceByHash(quint64 aHash, int& aIndex);
  // The dispatchers of the thread table's rows, published while they run.
  void PublishDispatcher(TManagedThread aThread, win::TThread* aDispatcher);
  // Before a dispatcher stops: callers can no longer reach it, and its children end.
  void EndChildThreadsOf(TManagedThread aThread, win::TThread& aDispatcher);
  // The settings database thread while it runs; main thread only.
  TSettingsDBThread* SettingsDBThread();
  // The policy lists' holders (AfterConstruction) and their release (Destroy).
  void CreateAdBlockHolders();
  void CreateCookieAllowHolders();
  void ReleaseAdBlockHolders();
  void ReleaseCookieAllowHolders();
  void ReleaseUserAgentHolders();
  // The list index of the saved tab of that page index nearest the end; -1 for
  // none. The caller holds TabInfoListCS.
  int SearchTabInfo(int aPageIndex) const;
  static int NextIdentifier(TCriticalSectionWrapper& aLock, int& aCounter);
  // The two dispatchers' descriptions with their children's.
  QString DispatchersInfo();

  IMainModuleLink* const FOwner;
  TStyleTextColors FDefaultColors;  // set once in AfterCreation, main thread
  QString FConstructionFailure;     // set by the constructor only
  std::atomic<win::HWND> FWindowHandle{0};
  int FStatus = DM_STATUS_STARTING;  // under DMStatusMutex
  unsigned FInitializedThreads = 0;  // under DMStatusMutex
  quint16 FIDGenerator = 0;          // under DownloaderMutex
  quint32 FWebBrowserIDGen = 0;      // main thread only

  // Lock order, outermost first:
  // - ConfigCS (of the settings base) before DMStatusMutex: nothing that holds the
  //   status mutex reads or stores a setting;
  // - SessionCookieList_MREW before the cookies database's mutex;
  // - a kind list's lock (DMImagesCS, DMStylesCS, DMTextsCS, ...) before DMPendingCS,
  //   DMPendingCS before DispatchersLock, and that before a dispatcher's ThreadListCS
  //   and its children's locks (the dispatcher base gives their order); no child
  //   thread takes a kind list's lock under its own: a task child lists the picture a
  //   text turned into (DMImagesCS) between two runs of the entry, its queue lock left;
  // - a resource list's lock before the locks of the elements in the list, whose own
  //   order the element class gives.
  // - the file-downloader manager row's published lock before that thread's list mutex,
  //   and that before DownloaderMutex: nothing that holds DownloaderMutex calls
  //   into that thread;
  // Every other lock here is taken alone. A database thread asks for settings
  // before it takes its file's mutex, never while it holds it.
  std::unique_ptr<TMutexWrapper> DownloaderMutex;  // FIDGenerator and FDownloaderList
  std::unique_ptr<TMutexWrapper> DMStatusMutex;    // FStatus and FInitializedThreads

  // Each of these guards the list of its name, or the list that lands with the
  // part of its name: the pending list, the image, style, text, feed, e-mail,
  // newsgroup, public-suffix, version, dictionary and time-server elements.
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
  TCriticalSectionWrapper DocIDGeneratorCS;         // the document ids (land with the documents)
  TCriticalSectionWrapper ResIDGeneratorCS;         // FResIDGenerator
  TCriticalSectionWrapper LinkActionIDGeneratorCS;  // the link-action ids (land with the links)
  TCriticalSectionWrapper SpellingTaskListCS;       // FSpellingTaskList
  TCriticalSectionWrapper AvlblDicsCS;              // FAvlblDics
  TCriticalSectionWrapper AnnouncerCS;              // FAnnouncerList, the notifications waiting to be shown
  TCriticalSectionWrapper CertificateInfoListCS;    // FCertificateInfoList
  TCriticalSectionWrapper AllowedURICS;             // FAllowedURIs
  TCriticalSectionWrapper AdBlockerCS;              // the ad-block hosts (land with the ad blocker)
  TCriticalSectionWrapper CookieAllowerCS;          // the cookie allow-list (lands with it)
  TCriticalSectionWrapper TabInfoListCS;            // the saved tabs (land with the tabs)
  TCriticalSectionWrapper UserAgentsCS;             // the per-domain user agents (land with them)
  TCriticalSectionWrapper ProtocolListCS;           // the protocol rules (land with them)
  TCriticalSectionWrapper AutocompleteRsrcListCS;   // the suggestion elements (land with them)
  TCriticalSectionWrapper AutocompleteRsltsCS;      // FAQSuggestions
  TCriticalSectionWrapper DMPhishingTankCS;         // FPhishingTankResourceList
  TCriticalSectionWrapper DMSafeBrowsingCS;         // FSafeBrowsingResourceList, FSuspiciousURL
  TCriticalSectionWrapper DMExternalIPCS;           // FExternalIPList
  TCriticalSectionWrapper SpeedDialCS;              // FSpeedDialList and its tiles
  // Guards FContentTypeActionList.
  QReadWriteLock ContentTypeActionList_MREW;
  // Guards FSessionCookieList and the cookies thread's pointer. A lock the thread
  // sanitizer sees: callers on many threads build their cookie headers under it.
  std::shared_mutex SessionCookieList_MREW;

  // The user's download requests, oldest first.
  std::unique_ptr<std::vector<std::unique_ptr<TDownloaderListItem>>> FDownloaderList;
  // The pending list refers to elements the kind lists own.
  std::unique_ptr<TResourceList> FPendingList;
  std::unique_ptr<TResourceList> FNewsgroupResourceList;
  std::unique_ptr<TResourceList> FVersionResourceList;
  std::unique_ptr<TResourceList> FDictResourceList;
  std::unique_ptr<TResourceList> FSNTPResourceList;
  std::unique_ptr<TResourceList> FTLDResourceList;
  std::unique_ptr<TResourceList> FPhishingTankResourceList;
  std::unique_ptr<TResourceList> FSafeBrowsingResourceList;
  // The address the next look-up asks about.
  QString FSuspiciousURL;
  // The speed-dial tiles; null for none, null entries for cleared cells.
  std::unique_ptr<std::vector<std::unique_ptr<TSpeedDialItem>>> FSpeedDialList;
  std::unique_ptr<TResourceList> FExternalIPList;
  std::unique_ptr<TResourceList> FEmailResourceList;
  std::unique_ptr<TResourceList> FFeedResourceList;
  // A feed job's ID and that of the cached copy it revalidates, under DMFeedsCS.
  std::unordered_map<qint32, qint32> FFeedCachedCopies;
  std::unique_ptr<TResourceList> FTextResourceList;
  std::unique_ptr<TResourceList> FImageResourceList;
  std::unique_ptr<TResourceList> FStyleResourceList;
  std::unique_ptr<TContentTypeActionList> FContentTypeActionList;
  std::unique_ptr<std::vector<std::unique_ptr<TBrowserCookie>>> FSessionCookieList;
  // The thread of the CookiesDB row while it exists; cleared under the write lock of
  // SessionCookieList_MREW before the thread is freed.
  TCookiesDBThread* FCookiesDBThread = nullptr;
  std::unique_ptr<TCertificateInfoList> FCertificateInfoList;  // under CertificateInfoListCS
  std::unique_ptr<QStringList> FAvlblDics;  // under AvlblDicsCS
  // The spelling tasks in queue order, under SpellingTaskListCS.
  std::unique_ptr<std::vector<std::unique_ptr<ISpellingTask>>> FSpellingTaskList;
  std::unique_ptr<ISpellingTaskFactory> FSpellingTaskFactory;  // under SpellingTaskListCS
  std::unique_ptr<QStringList> FAQSuggestions;    // under AutocompleteRsltsCS
  std::unique_ptr<TResourceList> FAQResourceList;  // under AutocompleteRsrcListCS
  std::unique_ptr<QStringList> FAllowedURIs;  // under AllowedURICS
  // The ad blocker's address parser, host set and hosts added since the start,
  // under AdBlockerCS.
  std::unique_ptr<TURI> FAdBlockerURI;
  std::unique_ptr<TAdBlockerDomains> FAdBlockedHosts;
  std::unique_ptr<QStringList> FAdBlockedNewHosts;
  // The cookie-allowed hosts (sorted), their domain tree and the hosts added
  // since the start, under CookieAllowerCS.
  std::unique_ptr<QStringList> FCookieAllowedHosts;
  std::unique_ptr<TCookieSearchTreeNode> FCookieAllowedHostsTree;
  std::unique_ptr<QStringList> FCookieAllowedNewHosts;
  // The user-agent rules' address parser, rules (sorted by domain) and domain
  // tree, under UserAgentsCS.
  std::unique_ptr<TURI> FDynamicUAURI;
  std::unique_ptr<TUserAgentList> FUserAgentList;
  std::unique_ptr<TUASearchTreeNode> FUserAgentTree;
  // The saved tabs and the start-up pages, under TabInfoListCS.
  std::unique_ptr<TTabInfoList> FTabInfoList;
  std::unique_ptr<QStringList> FStartupPages;
  std::unique_ptr<IDomainEditorLauncher> FDomainEditorLauncher;  // main thread
  std::unique_ptr<QStringList> FDNSServers;
  std::unique_ptr<IDownloadFormViewer> FDownloadFormViewer;
  std::unique_ptr<IBookmarkManagerViewer> FBookmarkManagerViewer;
  std::unique_ptr<TLoginManager> FLoginManager;
  // What the job scheduler thread calls; lives as long as the service object.
  std::unique_ptr<TJobSchedulerLink> FJobSchedulerLink;
  // Set once the threads are being stopped: questions from threads answer No.
  std::atomic<bool> FStoppingThreads{false};
  // The notifications waiting to be shown, under AnnouncerCS.
  std::unique_ptr<std::vector<std::unique_ptr<TAnnouncerItem>>> FAnnouncerList;
  // The open pop-ups; main thread only.
  std::vector<std::unique_ptr<IAnnouncerForm>> FAnnouncerFormList;
  std::unique_ptr<IAnnouncerFormFactory> FAnnouncerFormFactory;
  int FLastAnnoucerPos = -1;        // main thread only
  quint32 FLastAnnoucerTick = 0;    // main thread only
  quint32 FLastAnnoucerID = 0;      // main thread only
  std::function<quint32()> FTickCount;
  std::unique_ptr<TLanguageCodeList> FLanguageCodes;
  int FResIDGenerator = 0;         // under ResIDGeneratorCS
  int FDocIDGenerator = 0;         // under DocIDGeneratorCS
  int FLinkActionIDGenerator = 0;  // under LinkActionIDGeneratorCS
  std::unique_ptr<TProtocolList> FProtocolList;  // under ProtocolListCS
  // Made in AfterCreation, read without a lock afterwards.
  std::vector<gfx::TImageData> FFlagBitmapList;
  TFetchChildFactory FFetchChildFactory;
  // Set before the threads start, read from any thread afterwards.
  TImageResourceFactory FImageResourceFactory;
  TStyleResourceFactory FStyleResourceFactory;
  TFeedResourceFactory FFeedResourceFactory;
  std::function<TDateTime()> FClock;
  // The cache and bookmarks database threads while they run, for the callers on
  // other threads that store fetched elements and read cached copies: the read
  // side for the length of a call into one, the write side to publish and
  // withdraw them (before they are stopped). Taken after a kind list's lock.
  std::shared_mutex CacheThreadsLock;
  TCacheDBThread* FCacheDBThread = nullptr;
  TCommonCacheDBThread* FBookmarksDBThread = nullptr;
  // Guards the two dispatcher pointers, which callers on any thread use: the read
  // side for the length of a call into a dispatcher, the write side to publish and
  // withdraw them (before a dispatcher's children end). Lock order: after the
  // pending lock (queuing wakes the fetch dispatcher), before a dispatcher's list lock.
  std::shared_mutex DispatchersLock;
  TDownloadManagerWorkingThread* FDownloadManagerWorkingThread = nullptr;
  TTaskManagerWorkingThread* FTaskManagerWorkingThread = nullptr;
  // Made on first use; the cache thread reaches it until the threads are freed.
  std::once_flag FCachedElementFactoryOnce;
  std::shared_ptr<TCachedElementFactory> FCachedElementFactory;

  // The thread table's state, indexed by row; touched on the main thread only,
  // except the identifiers, which any thread may read.
  std::array<std::unique_ptr<win::TThread>, kManagedThreadCount> FThreads;
  std::array<TThreadFactory, kManagedThreadCount> FThreadFactories;
  std::array<std::atomic<win::DWORD>, kManagedThreadCount> FThreadIDs{};
  TPublishedThreads FPublishedThreads;
  TFetchMessageStores FFetchMessageStores{*this};
  std::mutex FMessageModelLock;  // guards FMessageModel
  std::shared_ptr<IMessageModel> FMessageModel;
  std::mutex FContactModelLock;  // guards FContactModel
  std::shared_ptr<IContactModel> FContactModel;
  // The bookmark trees of the four kinds; main thread only.
  std::unique_ptr<IBookmarkTree> FRootBookmark;
  std::unique_ptr<IBookmarkTree> FRootFTPBookmark;
  std::unique_ptr<IBookmarkTree> FRootIRCBookmark;
  std::unique_ptr<IBookmarkTree> FRootMPBookmark;
  mutable std::mutex FFeedFailuresLock;  // guards FFeedFailures
  std::unordered_map<int, QString> FFeedFailures;
};
