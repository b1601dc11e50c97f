#pragma once
// The central service object as the job scheduler sees it, recording every call
// (from the scheduler thread) with its arguments; the tests set what it answers.
#include <QString>
#include <QStringList>
#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <vector>

#include "foundation/uURI.h"
#include "resources/jobs/uJobSchedulerOwner.h"
#include "storage/core/uDatabaseOwner.h"

struct TRecordedCall {
  QString name;
  QStringList args;
  std::chrono::steady_clock::time_point at;
};

struct TFakeResult {
  int newItems = 0;
  int status = 3;
  QString name;
  int color = 0;
  int annType = 1;
  QString response;
};

class TTestJobSchedulerOwner : public IJobSchedulerOwner, public IDatabaseOwner {
 public:
  // What the fake answers.
  bool usePhishTank = false;
  std::map<int, QString> feeds;         // subscription id -> address
  std::map<int, double> emailAccounts;  // account id -> last check (UTC days)
  std::map<int, QString> newsgroups;    // newsgroup id -> name (host "news.test")
  std::map<int, TFakeResult> results;   // resource id -> result of a finished element
  std::map<int, std::tuple<QString, int, bool>> safeBrowsing;
  std::map<int, std::pair<bool, bool>> versions;  // resource id -> has contents, newer version

  std::vector<TRecordedCall> Calls() const;
  int Count(const QString& aName) const;
  std::vector<TRecordedCall> CallsOf(const QString& aName) const;
  std::atomic<unsigned> readyBit{0};
  // Guards the answers above once the scheduler runs jobs that read them.
  std::recursive_mutex& Lock() { return FLock; }

  void NextStatus(unsigned aStatusBit, bool aSuccess) override;
  void SendDMMessage(win::UINT, win::WPARAM, win::LPARAM) override {}

  bool UsePhishTank() override { return usePhishTank; }
  bool Feeds_GetSubscriptionInfo(int aID, QString& aURI, QString& aName, int& aColor, int& aAnnType) override;
  bool Feeds_SubscriptionExists(int aID) override;
  bool EMAIL_GetAccountLastCheck(int aID, double& aLastCheck) override;
  bool EMAIL_AccountExists(int aID) override;
  void EMAIL_UpdateLastCheck(int aID) override { Record("EMAIL_UpdateLastCheck", {QString::number(aID)}); }
  bool NNTP_GetNewsgroupInfo(int aID, QString& aHost, QString& aUsername, QString& aPassword, QString& aNewsgroup,
                             int& aPort, int& aColor, int& aAnnType) override;
  bool LoadFeed(const QString& aURI, const QString& aName, int aJobID, int aColor, int aAnnType) override;
  bool LoadEmail(int aAccountID) override { return Record("LoadEmail", {QString::number(aAccountID)}); }
  bool LoadNewsgroup(const TURI& aURI, int aJobID, int aColor, int aAnnType) override;
  bool LoadTLD(int aJobID) override { return Record("LoadTLD", {QString::number(aJobID)}); }
  bool LoadVersion(int aJobID) override { return Record("LoadVersion", {QString::number(aJobID)}); }
  bool LoadSNTP(int aJobID) override { return Record("LoadSNTP", {QString::number(aJobID)}); }
  bool LoadPhishTankUpdate(int aJobID) override { return Record("LoadPhishTankUpdate", {QString::number(aJobID)}); }
  bool LoadSafeBrowsing_YandexLookUp(int aJobID) override {
    return Record("LoadSafeBrowsing_YandexLookUp", {QString::number(aJobID)});
  }
  void AddPhishTankUpdateJob() override { Record("AddPhishTankUpdateJob", {}); }
  void AddEmailUpdateJob() override { Record("AddEmailUpdateJob", {}); }
  void AddFeedsUpdateJob() override { Record("AddFeedsUpdateJob", {}); }
  void AddNNTPUpdateJob() override { Record("AddNNTPUpdateJob", {}); }
  bool GetFeedResourceInfo(int aResourceID, int& aNewItems, int& aStatus, QString& aName, int& aColor, int& aAnnType,
                           QString& aResponse) override;
  bool GetEmailResourceInfo(int aResourceID, int& aNewItems, int& aStatus, QString& aName, int& aColor,
                            int& aAnnType, QString& aResponse) override;
  bool GetNewsgroupResourceInfo(int aResourceID, int& aNewItems, int& aStatus, QString& aName, int& aColor,
                                int& aAnnType, QString& aResponse) override;
  bool GetSafeBrowsingResourceInfo(int aResourceID, QString& aURI, int& aStatus, bool& aThreatFound) override;
  bool GetVersionResourceInfo(int aResourceID, bool& aHasContents, bool& aNewVerAvlbl) override;
  void AddAnnoucerItem(const QString& aTitle, const QString& aText, int aColor, int aAnnouncerType,
                       int aNotificationType, bool aFlash) override;
  void RemoveResourceFromPending(int aID) override { Record("RemoveResourceFromPending", {QString::number(aID)}); }
  void RemoveFeedResource(int aID) override { Record("RemoveFeedResource", {QString::number(aID)}); }
  void RemoveEmailResource(int aID) override { Record("RemoveEmailResource", {QString::number(aID)}); }
  void RemoveNewsgroupResource(int aID) override { Record("RemoveNewsgroupResource", {QString::number(aID)}); }
  void RemoveTLDResource(int aID) override { Record("RemoveTLDResource", {QString::number(aID)}); }
  void RemovePhishTankUpdateResource(int aID) override {
    Record("RemovePhishTankUpdateResource", {QString::number(aID)});
  }
  void RemoveSafeBrowsingResource(int aID) override { Record("RemoveSafeBrowsingResource", {QString::number(aID)}); }
  void RemoveDictResource(int aID) override { Record("RemoveDictResource", {QString::number(aID)}); }
  void RemoveSNTPResource(int aID) override { Record("RemoveSNTPResource", {QString::number(aID)}); }
  void RemoveVersionResource(int aID) override { Record("RemoveVersionResource", {QString::number(aID)}); }
  void UpdateFeedTabs(int aJobID, int aNewItems) override;
  void SetFeedFailure(int aJobID, const QString& aText) override {
    Record("SetFeedFailure", {QString::number(aJobID), aText});
  }
  void UpdateEmailTabs(int aJobID, int aNewItems) override;
  void UpdateNNTPTabs(int aJobID, int aNewItems) override;

 private:
  bool Record(const char* aName, const QStringList& aArgs);
  bool Result(int aResourceID, int& aNewItems, int& aStatus, QString& aName, int& aColor, int& aAnnType,
              QString& aResponse);

  mutable std::recursive_mutex FLock;
  std::vector<TRecordedCall> FCalls;
};
