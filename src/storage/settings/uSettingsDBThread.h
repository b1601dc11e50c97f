#pragma once
// The thread of settings.db: every part of the user's configuration that is a list
// rather than a single value (content-type actions, URL-scheme rules, interface
// languages with their texts, ad-block and cookie-allowed hosts, saved tabs,
// start-up pages and per-domain user agents). At start it opens the file (creating
// and seeding missing tables), loads the lists into the central service object and
// reports its ready bit; then it serves posted requests one at a time.
//
// Lists cross as copies: a sender hands a list in with a CopyFrom accessor and
// then posts its request; a requester takes the result out with a CopyTo accessor
// after the reply. The ad-block host set is the one exception: handed over whole.
// Lock order: DB_Mutex before ResultCS; the service object is called with neither.
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "foundation/uConfigRecords.h"
#include "i18n/uLanguageList.h"
#include "i18n/uTranslations.h"
#include "storage/core/uDatabaseThread.h"
#include "storage/core/uJobRegistry.h"
#include "storage/settings/uContentTypeActionList.h"
#include "storage/settings/uProtocolList.h"
#include "storage/settings/uSettingsOwner.h"
#include "storage/settings/uTabInfoList.h"
#include "storage/settings/uUserAgentList.h"

// "No language" of the language searches.
constexpr int kNoLanguageID = static_cast<int>(0x80000000u);

// The version below which the mime and protocols tables are seeded again.
constexpr int SETTINGSDB_RESEED_MAJOR = 2;
constexpr int SETTINGSDB_RESEED_MINOR = 6;
constexpr int SETTINGSDB_RESEED_BUILD = 0;

class TSettingsDBThread : public TDatabaseThread {
 public:
  // The current UTC time as a day count (NowUTC), and the user's interface
  // language as a Windows language id (GetUserUILanguage), unless a test sets others.
  using TClock = std::function<double()>;
  using TUILanguage = std::function<int()>;

  // The four interfaces are the central service object's; without any of them the
  // thread fails its start-up without reporting.
  TSettingsDBThread(IDatabaseOwner* aDownloadManagerObj, ISettingsValues* aSettings, ISettingsLists* aLists,
                    IJobRegistry* aJobs);
  ~TSettingsDBThread() override;

  void AfterConstruction() override;
  QString GetThreadsInfo() const override;
  [[nodiscard]] bool CheckTables() override;
  QString GetMutexName() const override;

  void SetClock(TClock aClock) { FClock = std::move(aClock); }
  void SetUILanguage(TUILanguage aUILanguage) { FUILanguage = std::move(aUILanguage); }

  // Copy accessors, callable from any thread; each runs under ResultCS and answers
  // false when the lock cannot be entered.
  [[nodiscard]] bool CopyFromContenTypesList(const TContentTypeActionList* aSrcList);
  [[nodiscard]] bool CopyToContenTypesList(std::unique_ptr<TContentTypeActionList>& aDstList);
  [[nodiscard]] bool CopyToLanguagesList(std::unique_ptr<TLanguageList>& aDstList);
  [[nodiscard]] bool CopyFromTranslationList(const TTranslationList* aSrclist);
  [[nodiscard]] bool CopyToTranslationList(std::unique_ptr<TTranslationList>& aDstlist);
  [[nodiscard]] bool CopyFromProtocolList(const TProtocolList* aSrcList);
  [[nodiscard]] bool CopyToProtocolList(std::unique_ptr<TProtocolList>& aDstList);
  [[nodiscard]] bool CopyFromTabInfoList(const TTabInfoList* aSrcList);
  [[nodiscard]] bool CopyToTabInfoList(std::unique_ptr<TTabInfoList>& aDstList);
  // The service object's start-up pages; takes no lock of its own.
  [[nodiscard]] bool CopyToStartupList(QStringList& aDstList);

  // Replaces the saved tabs of window aFormID by aList, in one transaction; also
  // called directly by the service object on its own thread.
  [[nodiscard]] bool SaveTabInfoList(const TTabInfoList* aList, int aFormID);
  // The saved tabs of window aFormID (aFormID > 0) or of every window (aFormID < 1).
  [[nodiscard]] bool DeleteTabInfoList(int aFormID);

  // --- Statement routines (the caller holds DB_Mutex and, for writes, the
  // transaction). They answer their failure value while terminating; those that
  // read also in status 3. A statement that does not compile is a failure.
  [[nodiscard]] bool SelectTabInfoList(TTabInfoList& aList);
  [[nodiscard]] bool SelectStartupPages(QStringList& aList);
  // Each host once: a host stored twice is taken once.
  [[nodiscard]] bool SelectAdBlockHosts(TAdBlockerDomains& aHosts);
  [[nodiscard]] bool SelectCookieAllowHosts(QStringList& aList);
  [[nodiscard]] bool SelectProtocols(TProtocolList& aList);
  [[nodiscard]] bool SelectContentTypes(TContentTypeActionList& aList);
  [[nodiscard]] bool DeleteFormTabs(int aFormID);
  [[nodiscard]] bool DeleteAllTabs();
  [[nodiscard]] bool DeleteAllStartupPages();
  [[nodiscard]] bool DeleteAllAdBlockHosts();
  [[nodiscard]] bool DeleteAllCookieAllowHosts();
  [[nodiscard]] bool DeleteAllProtocols();
  [[nodiscard]] bool DeleteAllContentTypes();
  [[nodiscard]] bool InsertTabInfoList(const TTabInfoList* aList);
  [[nodiscard]] bool InsertStartupPages(const QStringList* aList);
  [[nodiscard]] bool InsertAdBlockHosts(const QStringList* aList);
  [[nodiscard]] bool InsertCookieAllowHosts(const QStringList* aList);
  [[nodiscard]] bool InsertProtocols(const TProtocolList* aList);
  [[nodiscard]] bool InsertContentTypes(const TContentTypeActionList* aList);

  // Transactions of whole lists (mutex, begin, status 2, delete and insert, commit
  // or roll back, status 0).
  [[nodiscard]] bool StoreStartupPages(const QStringList* aList);
  [[nodiscard]] bool StoreProtocols(const TProtocolList* aList);
  [[nodiscard]] bool StoreContentTypes(const TContentTypeActionList* aList);
  [[nodiscard]] bool StoreAdBlockHosts(const QStringList* aList);
  [[nodiscard]] bool AppendAdBlockHosts(const QStringList* aList);
  [[nodiscard]] bool StoreCookieAllowHosts(const QStringList* aList);
  [[nodiscard]] bool AppendCookieAllowHosts(const QStringList* aList);

  // Reads under the mutex.
  [[nodiscard]] bool LoadTabInfoList(TTabInfoList& aList);
  [[nodiscard]] bool LoadStartupPages(QStringList& aList);
  [[nodiscard]] bool LoadAdBlockHosts(TAdBlockerDomains& aHosts);
  [[nodiscard]] bool LoadCookieAllowHosts(QStringList& aList);
  [[nodiscard]] bool LoadContentTypes(TContentTypeActionList& aList);

  // User agents.
  [[nodiscard]] bool SelectUserAgents(TUserAgentList& aList);
  [[nodiscard]] bool LoadUserAgentList(TUserAgentList& aList);
  [[nodiscard]] bool DeleteAllUserAgents();
  [[nodiscard]] bool InsertUserAgents(const TUserAgentList* aList);
  [[nodiscard]] bool SaveUserAgentList(const TUserAgentList* aList);

  // Languages and translations.
  [[nodiscard]] bool SelectLanguages(TLanguageList& aList);
  [[nodiscard]] bool SelectLanguages(TTranslationList& aList);
  [[nodiscard]] int SelectFirstLanguageID();
  [[nodiscard]] int SearchLanguageID(int aCode, int aSubCode);
  [[nodiscard]] bool SelectLanguageInfo(int aID, int& aCode, int& aSubCode, QString& aName);
  [[nodiscard]] int InsertLanguage(int aCode, int aSubCode, const QString& aName);
  [[nodiscard]] int InsertLanguageFromTranslation(const TTranslations* aTranslation);
  [[nodiscard]] bool DeleteAllLanguages();
  [[nodiscard]] bool SelectTranslationTexts(TTranslations* aTranslation);
  [[nodiscard]] int CountTranslationTexts(int aLangID);
  [[nodiscard]] bool DeleteTranslationTexts(int aLangID);
  [[nodiscard]] bool InsertTranslationTexts(const TTranslations* aTranslation, bool aBusy);
  [[nodiscard]] bool StoreTranslations(TTranslationList* aList);
  [[nodiscard]] bool LoadAllTranslations(TTranslationList& aList);
  [[nodiscard]] int FindBestLanguageID(bool aBusy);
  bool LoadUITranslation(win::HWND aWindow, int aLangID, bool aBusy);
  // The language FindBestLanguageID chooses, else English, into the interface
  // texts; the stored choice is not touched.
  [[nodiscard]] bool LoadFallbackUITranslation();

  // The start-up load; false (status 3) when any list fails to load.
  [[nodiscard]] bool InitializeSettings();

 protected:
  void Execute() override;

 private:
  // Request handlers.
  void HandleMessage(const win::MSG& aMsg);
  void DoSaveContentTypes();
  void DoSaveProtocols(win::HWND aWindow);
  bool DoLoadProtocols(win::HWND aWindow, bool aBusy);
  void DoAddAdBlockHosts(win::HWND aWindow);
  bool DoLoadAdBlockHosts();
  void DoSaveAdBlockHosts();
  void DoAddCookieAllowHosts(win::HWND aWindow);
  bool DoLoadCookieAllowHosts();
  void DoSaveCookieAllowHosts();
  bool DoLoadUserAgents();
  void DoSaveUserAgents();
  void DoSaveStartupPages(win::HWND aWindow);
  void DoSaveTabInfoList(win::HWND aWindow, int aFormID);
  void DoGetLanguages(win::HWND aWindow);
  void DoGetAllTranslations(win::HWND aWindow);
  void DoSaveTranslations(win::HWND aWindow);
  void DoAddStartupJobs();
  void DoAddSafeBrowsingJob();
  // The language's texts and name into the interface texts; false, with them
  // unchanged, for a language without a row or without texts.
  [[nodiscard]] bool ApplyUITranslation(int aLangID, bool aBusy);
  void CreateCustomStylesFolder();
  bool HasManager() const;
  void Reply(win::HWND aWindow, win::UINT aMsg, bool aSuccess);
  double NowUTCValue() const;

  // One transaction: begin, status 2, the work, commit or roll back, status 0.
  [[nodiscard]] bool RunTransaction(const std::function<bool()>& aWork);
  // The same under the database mutex, refused while terminating.
  [[nodiscard]] bool StoreInTransaction(const std::function<bool()>& aWork);
  [[nodiscard]] bool InsertHosts(const QStringList* aList, const QString& aSQL);

  // Schema (during the open; the open holds the mutex).
  [[nodiscard]] bool CreateTable(const QString& aSQL);
  [[nodiscard]] bool CreateMimeTable();
  [[nodiscard]] bool CreateProtocolsTable();
  [[nodiscard]] bool CreateLanguagesTable();
  [[nodiscard]] bool CreateAdblockTable();
  [[nodiscard]] bool CreateCookieAllowTable();
  [[nodiscard]] bool CreateTabsTable();
  [[nodiscard]] bool CreateStartupPagesTable();
  [[nodiscard]] bool CreateTranslationsTable();
  [[nodiscard]] bool CreateUserAgentTable();
  [[nodiscard]] bool CreateTranslationsIndex();
  [[nodiscard]] bool CreateLanguagesTrigger();
  [[nodiscard]] bool AddProtocolsColumns();
  [[nodiscard]] bool AddTabsIndexColumns();
  [[nodiscard]] bool AddTabsFormIDColumn();
  [[nodiscard]] bool ClearContentTypes();
  [[nodiscard]] bool ClearProtocols();
  [[nodiscard]] bool InsertDefaultContentTypes();
  [[nodiscard]] bool InsertDefaultProtocols();
  [[nodiscard]] bool InsertDefaultAdblockHosts();
  [[nodiscard]] bool InsertDefaultUserAgents();
  [[nodiscard]] bool InsertDefaultTranslations();
  [[nodiscard]] bool CheckBuiltInTranslation(int aCode, const QString& aName);
  [[nodiscard]] bool CheckMimeTable();
  [[nodiscard]] bool CheckProtocolsTable();
  [[nodiscard]] bool CheckTabsTable();
  [[nodiscard]] bool CheckTranslationsTable();

  void FreeContentTypeActionList();
  void FreeLanguagesList();
  void FreeTranslationList();
  void FreeProtocolList();
  void FreeTabInfoList();

  ISettingsValues* const FSettings;
  ISettingsLists* const FLists;
  IJobRegistry* const FJobs;
  TClock FClock;
  TUILanguage FUILanguage;

  // The transfer lists, under ResultCS.
  std::unique_ptr<TContentTypeActionList> FContentTypeActionList;
  std::unique_ptr<TLanguageList> FLanguagesList;
  std::unique_ptr<TTranslationList> FTranslationList;
  std::unique_ptr<TProtocolList> FProtocolList;
  std::unique_ptr<TTabInfoList> FTabInfoList;
  std::unique_ptr<TCriticalSectionWrapper> ResultCS;
};

// A built-in translation (9 English, 10 Spanish, 12 French) with its texts.
std::unique_ptr<TTranslationsEx> BuiltInTranslation(int aCode);
// The number of its slots that hold a text (the rows it takes in translations).
[[nodiscard]] int BuiltInTranslationRowCount(int aCode);
