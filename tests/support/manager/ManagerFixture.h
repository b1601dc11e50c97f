#pragma once
// The real central service object for the tests of the areas above it, held
// behind a pointer to its incomplete class so that a test compiles against the
// narrow interfaces it uses, not the whole object: the fixture makes it, takes
// it through the start-up steps a test asks for and hands it out; freeing it ends
// its threads as the program's close does. Main thread.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/uDateTime.h"
#include "foundation/uFastList.h"
#include "platform/win/UITypes.h"
#include "platform/win/WinTypes.h"
#include "resources/elements/uFetchChildThread.h"
#include "resources/elements/uResourceKindFactories.h"
#include "service/manager/uManagerSettings.h"
#include "service/manager/uThreadFactories.h"

class IArticleAccessSource;
class IBookmarkTree;
class IContactModel;
class ICookieJar;
class IDatabaseOwner;
class IFetchThreadOwner;
class IFileDownloaderManagerOwner;
class IJobRegistry;
class IMainModuleLink;
class IMessageModel;
class ISettingsLists;
class TAnnouncerItem;
class TDownloadManager;
class TLoginManager;
class TResourceElement;
struct THTTPConfigInfo;

// One URL-scheme rule as the settings dialogs store it: the scheme (custom ones by
// their name), the action and the application of an application rule.
struct TProtocolRule {
  qint32 Scheme = 0;
  int Action = 0;
  QString Path;
  QString Name;
};

class TManagerFixture {
 public:
  // Made for aOwner (none: a null main module); no thread runs yet.
  explicit TManagerFixture(IMainModuleLink* aOwner = nullptr);
  ~TManagerFixture();
  TManagerFixture(const TManagerFixture&) = delete;
  TManagerFixture& operator=(const TManagerFixture&) = delete;

  // What the areas are handed.
  TDownloadManager* Get() const { return FManager.get(); }
  TDMSettings& Settings() const;

  // The start-up steps, in the order the program takes them: the makers of rows
  // first, then AfterCreation (or single rows), then the ready bits.
  void SetThreadFactory(TManagedThread aThread, TManagedThreadFactory aFactory);
  void SetClock(std::function<TDateTime()> aNow);
  void SetFetchChildFactory(TFetchChildFactory aFactory);
  // The engine's kinds of resource element, as the libraries above register them.
  void SetImageResourceFactory(TImageResourceFactory aFactory);
  void SetStyleResourceFactory(TStyleResourceFactory aFactory);
  void SetFeedResourceFactory(TFeedResourceFactory aFactory);
  // The mail client's message model and the contacts' model, as the main module registers them.
  void SetMessageModel(std::shared_ptr<IMessageModel> aModel);
  void SetContactModel(std::shared_ptr<IContactModel> aModel);
  // The flag pictures, which AfterCreation loads too.
  void LoadBitmaps();
  void AfterCreation();
  void StartThread(TManagedThread aThread);
  void NextStatus(unsigned aInitThread, bool aOK);
  unsigned InitializedThreads() const;
  int Status() const;
  // The thread of a row; 0 before it runs.
  win::DWORD ThreadID(TManagedThread aThread) const;
  // Stops every thread; the object stays until the fixture goes.
  void StopAllThreads();

  // What the program reaches through the main module or the object's own
  // messages, which no area calls: the tests drive it directly.
  // The downloads window, the pop-ups and the login queue.
  void DestroyDownloadDlg();
  bool DownloadFormIsShowing() const;
  bool DownloaderList_HasPending();
  bool HasActiveDownloads();
  // The requests the download list holds.
  int DownloaderList_Count();
  void ShowAnnouncerForm(const QString& aTitle, const QString& aText, TColor aColor, int aLines);
  int AnnouncerFormCount() const;
  TLoginManager* LoginManager() const;
  // The allowed-cookie sites.
  bool CheckCookieAllowed(const QString& aDomain);
  bool ShowAllowedDomains(win::HWND aParentForm);
  // The blocked hosts and the per-site user agents every request is checked against.
  bool CopyAdBlockHostsFromList(const QStringList& aList);
  bool CheckAdBlocker(const QString& aURI);
  bool CheckUserAgentDomain(const QString& aURI, int& aUAType, QString& aText);
  // The stored phishing list replaced on its database's thread, and the addresses
  // the user opened despite its warning.
  [[nodiscard]] bool PhishTank_UpdateURIs(const QStringList& aURIs);
  bool HTTP_CheckAllowedURI(const QString& aURI);
  // The URL-scheme rules grow by aRules, stored as a settings dialog stores them;
  // the lookups see them once the settings database thread has.
  [[nodiscard]] bool AddProtocolRules(const std::vector<TProtocolRule>& aRules);
  // The network settings the options dialog stores: all of them, or the stored
  // ones with aChange made.
  void HTTP_SetConfigInfo(const THTTPConfigInfo& aConfigInfo);
  void ChangeHTTPConfigInfo(const std::function<void(THTTPConfigInfo&)>& aChange);
  // The network time-out (connect, TLS handshake and read) of the fetches and
  // downloads from now on, in milliseconds.
  void SetReadTimeOut(int aMs);
  // The resource queue of the fetch dispatcher: an element queued, and the waiting
  // ones claimed into aList (which does not own them) as the dispatcher claims them.
  void DMWT_AddPendingResource(TResourceElement* aElement);
  void GetPendingResourcesList(TFastList<TResourceElement>& aList);
  // The speed dial's tiles.
  bool SetSpeedDialInfo(qint32 aPosition, const QString& aURI, const QString& aTitle, const QByteArray& aSnapshot,
                        const QByteArray& aFavIcon, const QByteArray& aCustomImg, qint32 aUsedImg);
  bool ClearSpeedDialInfo(qint32 aPosition);
  bool SpeedDialSetUsedImg(qint32 aPosition, qint32 aValue);
  // What the main module does when the speed dials are to read their tiles again.
  void SetOnRefreshSpeedDial(std::function<void()> aHandler);
  // The bookmark trees the object owns.
  IBookmarkTree* RootBookmark() const;
  IBookmarkTree* RootFTPBookmark() const;
  void SetRootBookmark(std::unique_ptr<IBookmarkTree> aTree);
  void SetRootFTPBookmark(std::unique_ptr<IBookmarkTree> aTree);
  void DestroyRootBookmark();

 private:
  std::unique_ptr<TDownloadManager> FManager;
};

// The object in the roles the layers below it see it in.
IJobRegistry* JobRegistry(TDownloadManager* aManager);
IArticleAccessSource* ArticleAccessSource(TDownloadManager* aManager);
ICookieJar* CookieJar(TDownloadManager* aManager);
IFetchThreadOwner* FetchThreadOwner(TDownloadManager* aManager);
ISettingsLists* SettingsLists(TDownloadManager* aManager);
IFileDownloaderManagerOwner* FileDownloaderManagerOwner(TDownloadManager* aManager);
// The mail client's message model, as the program's start hook registers it.
void SetMessageModel(TDownloadManager& aManager, std::shared_ptr<IMessageModel> aModel);
// Takes the notifications the object queued for its pop-ups, as its hidden window does.
bool CopyAnnouncements(TDownloadManager* aManager, std::vector<std::unique_ptr<TAnnouncerItem>>& aList);
