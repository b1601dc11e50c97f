#pragma once
// What the fetch child thread tests drive the thread with: the central service
// object as the thread sees it (its configuration, the login queue and the
// certificate answers scripted, what it was told recorded), the queue entries'
// calls back into it (a fetched element is processed at once, on the fetch
// thread), a document that waits for its text, element kinds of the engine that
// are not built yet, and a wait for an element to finish. The service tests use
// the kinds and the document too.
#include <openssl/types.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

#include "foundation/uBrowserRecords.h"
#include "foundation/uConfigRecords.h"
#include "resources/elements/uFetchChildThread.h"
#include "resources/elements/uFetchThreadOwner.h"
#include "resources/elements/uResourceElement.h"
#include "resources/elements/uResourceKindFactories.h"
#include "resources/elements/uResourceKindViews.h"
#include "resources/elements/uResourceManagerLink.h"

// The fetch configuration a fresh installation gives, with a short time-out.
TDMConfig TestFetchConfig();

class TFetchOwnerDouble final : public IFetchThreadOwner {
 public:
  TFetchOwnerDouble();

  void CopyConfiguration(TDMConfig& aDstConfig) override;
  IFetchNewsStore* NewsStore() override { return News; }
  IFetchMailStore* MailStore() override { return Mail; }
  ICookieJar* CookieJar() override { return Jar; }
  int GetContentTypeAction(const QString& aContentType) override;
  bool DefaultStyle() override { return false; }
  void DMWT_SetItemStatus(win::DWORD aThreadID, qint32 aStatus) override;
  void DownloaderList_AddPendingDownload(const QString& aURI, bool aAutoExecute, int aType) override;

  int LoginManager_SearchRealm(const QString& aURI, const QString& aHost, const QString& aRealm, int aPort,
                               QString& aUsername, QString& aPassword, bool& aSendMsg,
                               std::shared_ptr<ICefAuthCallback> aCallBack) override;
  bool LoginManager_Add(const QString& aURI, const QString& aHost, const QString& aRealm, int aPort) override;
  int LoginManager_GetItemStatus(const QString& aURI, const QString& aHost, const QString& aRealm,
                                 int aPort) override;
  bool LoginManager_SetItemStatus(const QString& aURI, const QString& aHost, const QString& aRealm, int aPort,
                                  int aStatus) override;
  void LoginManager_SendLoginPending(bool aShowAutoFillCheck) override;

  bool Cert_CheckVerified(const X509* aCert, const QString& aHost, qint32 aPort) override;
  bool Cert_SetVerified(const X509* aCert, const QString& aHost, qint32 aPort) override;
  bool AskCertificateQuestion(const QString& aText) override;

  // The service object's cookie jar and news and mail databases, when a test has them.
  ICookieJar* Jar = nullptr;
  IFetchNewsStore* News = nullptr;
  IFetchMailStore* Mail = nullptr;
  // Guards every field below; the thread calls in from its own thread.
  std::mutex Lock;
  TDMConfig Config;
  // "type/subtype" and its action; every other type has action 0.
  std::vector<std::pair<QString, int>> Actions;
  std::vector<qint32> ItemStatuses;
  QStringList Downloads;  // "<address> <auto-execute>"
  // The login queue: the status SearchRealm and GetItemStatus answer, the login a
  // granted status gives, and what the thread asked.
  int LoginStatus = LOGIN_STATUS_PENDING;
  QString LoginUser;
  QString LoginPassword;
  QStringList LoginCalls;
  // The answer to every certificate question, and the questions asked.
  bool QuestionAnswer = false;
  QStringList Questions;
  // Accepted certificates: "<host>:<port> <SHA-256 of the certificate>".
  QStringList Accepted;

  int QuestionCount();
  int LoginCallCount(const QString& aPrefix);
};

// The entries' calls back into the service object: a fetched element is processed
// at once on the fetch thread; a redirected one is counted.
class TFetchLinkDouble final : public IResourceManagerLink {
 public:
  void AddResourceTask(TResourceElement* aElement) override;
  void DMWT_SendPendingResources() override { ++Dispatches; }
  qint64 MaxDatabaseSize() const override { return 0; }
  void StoreResourceElement(TResourceElement*) override {}

  std::atomic<int> Tasks{0};
  std::atomic<int> Dispatches{0};
};

// A document that asks for texts and hears when they are done.
class TTestDocument : public IResourceDocument {
 public:
  explicit TTestDocument(qint32 aDocID = 1, const QString& aBaseHost = QString());
  qint32 DocID() const override { return FDocID; }
  qint32 PageID() const override { return FDocID; }
  win::DWORD EngineThreadID() const override { return 0; }
  bool IsReloading() const override { return Reloading; }
  quint32 LastTickCount() const override { return 0; }
  void AddText(qint32 aResourceID) override;
  void SetCompletedText(qint32 aResourceID, bool aError) override;
  bool RecursiveParentURI(const QString&) const override { return false; }
  QString BaseURIHost() const override { return FBaseHost; }

  bool Stopping() const override { return IsStopping; }
  bool LoadExternalLinks() const override { return ExternalLinks; }
  bool IsPrinting() const override { return Printing; }
  bool IsFileDocument() const override { return FileDocument; }
  bool UserStartedNavigation() const override { return UserStarted; }
  void ClearCanChangeCodePage() override { CanChangeCodePage = false; }
  void AddStyle(qint32 aResourceID) override;
  void AddImage(qint32 aResourceID) override;
  const TFormDataSetList* FormDataSetList() const override { return FormData; }
  QString EncType() const override { return FormEncType; }

  std::vector<qint32> Texts();
  std::vector<qint32> Styles();
  std::vector<qint32> Images();
  std::vector<std::pair<qint32, bool>> Completed();

  bool Reloading = false;
  bool IsStopping = false;
  bool ExternalLinks = true;
  bool Printing = false;
  bool FileDocument = false;
  bool UserStarted = false;
  bool CanChangeCodePage = true;
  const TFormDataSetList* FormData = nullptr;
  // The submitting form's enctype; empty for none.
  QString FormEncType;

 private:
  const qint32 FDocID;
  const QString FBaseHost;
  std::mutex FLock;  // guards the records
  std::vector<qint32> FTexts;
  std::vector<qint32> FStyles;
  std::vector<qint32> FImages;
  std::vector<std::pair<qint32, bool>> FCompleted;
};

// The engine's image and style-sheet kinds as far as the fetch needs them: their
// numbers, and processing that keeps the bytes and finishes.
class TTestImageElement final : public TResourceElement, public IImageResourceKind {
 public:
  explicit TTestImageElement(quint32 aID) : TResourceElement(aID) {}
  bool IsImage() const override { return true; }
  qint32 ResourceType() const override { return 1; }
  bool IsFavIcon() const override { return FavIcon; }
  void SetIsFavIcon(bool aValue) override { FavIcon = aValue; }
  bool AlwaysStore() const override { return FavIcon; }
  void SetIsBackground(bool aValue) override { Background = aValue; }
  void StartAnimation() override {}
  void ProcessElement() override;
  bool FavIcon = false;
  bool Background = false;
};

class TTestStyleElement final : public TResourceElement {
 public:
  explicit TTestStyleElement(quint32 aID) : TResourceElement(aID) {}
  bool IsStyle() const override { return true; }
  qint32 ResourceType() const override { return 3; }
  void ProcessElement() override;
};

// The feed reader's kind as far as its request and its fetch go.
class TTestFeedElement final : public TResourceElement, public IFeedResourceKind {
 public:
  explicit TTestFeedElement(quint32 aID) : TResourceElement(aID) {}
  bool IsFeed() const override { return true; }
  qint32 ResourceType() const override { return 12; }
  void SetFeedInfo(const QString& aName, TColor, qint32, qint32 aSubscriptionID) override {
    Name = aName;
    SubscriptionID = aSubscriptionID;
  }
  void GetFeedResult(qint32& aNewItems, QString& aName, TColor& aColor, qint32& aAnnType) const override {
    aNewItems = 0;
    aName = Name;
    aColor = 0;
    aAnnType = 1;
  }
  void ProcessElement() override;
  QString Name;
  qint32 SubscriptionID = 0;
};

// Waits until the element has left its fetch: a final status (3 to 7). A
// redirected element (back at status 0) is queued on the thread again, as the
// dispatcher would. False on time-out.
bool AwaitFetched(TResourceElement& aElement, TFetchChildThread& aThread, int aTimeoutMs = 20000);
// Polls aDone every few milliseconds; false when the time runs out first.
bool WaitFor(const std::function<bool()>& aDone, int aTimeoutMs = 20000);
