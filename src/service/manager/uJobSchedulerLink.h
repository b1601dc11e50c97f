#pragma once
// The central service object as the job scheduler's owner: each call goes to the
// service object's own operation, with the values converted to the plain fields
// the scheduler passes. The service object owns one and hands it to the scheduler.
#include "resources/jobs/uJobSchedulerOwner.h"

class TDownloadManager;

class TJobSchedulerLink final : public IJobSchedulerOwner {
 public:
  explicit TJobSchedulerLink(TDownloadManager& aManager) : FManager(aManager) {}
  TJobSchedulerLink(const TJobSchedulerLink&) = delete;
  TJobSchedulerLink& operator=(const TJobSchedulerLink&) = delete;
  ~TJobSchedulerLink() = default;

  bool UsePhishTank() override;
  bool Feeds_GetSubscriptionInfo(int aID, QString& aURI, QString& aName, int& aColor, int& aAnnType) override;
  bool Feeds_SubscriptionExists(int aID) override;
  bool EMAIL_GetAccountLastCheck(int aID, double& aLastCheck) override;
  bool EMAIL_AccountExists(int aID) override;
  void EMAIL_UpdateLastCheck(int aID) override;
  bool NNTP_GetNewsgroupInfo(int aID, QString& aHost, QString& aUsername, QString& aPassword, QString& aNewsgroup,
                             int& aPort, int& aColor, int& aAnnType) override;
  bool LoadFeed(const QString& aURI, const QString& aName, int aJobID, int aColor, int aAnnType) override;
  // Reads the account from email.db and queues its check; false for an unknown account.
  bool LoadEmail(int aAccountID) override;
  bool LoadNewsgroup(const TURI& aURI, int aJobID, int aColor, int aAnnType) override;
  bool LoadTLD(int aJobID) override;
  bool LoadVersion(int aJobID) override;
  bool LoadSNTP(int aJobID) override;
  bool LoadPhishTankUpdate(int aJobID) override;
  bool LoadSafeBrowsing_YandexLookUp(int aJobID) override;
  void AddPhishTankUpdateJob() override;
  void AddEmailUpdateJob() override;
  void AddFeedsUpdateJob() override;
  void AddNNTPUpdateJob() override;
  // Feed elements come with the feed reader's kind, which reports its own counts;
  // until then no feed job finishes here.
  bool GetFeedResourceInfo(int aResourceID, int& aNewItems, int& aStatus, QString& aName, int& aColor,
                           int& aAnnType, QString& aResponse) override;
  bool GetEmailResourceInfo(int aResourceID, int& aNewItems, int& aStatus, QString& aName, int& aColor,
                            int& aAnnType, QString& aResponse) override;
  bool GetNewsgroupResourceInfo(int aResourceID, int& aNewItems, int& aStatus, QString& aName, int& aColor,
                                int& aAnnType, QString& aResponse) override;
  bool GetSafeBrowsingResourceInfo(int aResourceID, QString& aURI, int& aStatus, bool& aThreatFound) override;
  bool GetVersionResourceInfo(int aResourceID, bool& aHasContents, bool& aNewVerAvlbl) override;
  void AddAnnoucerItem(const QString& aTitle, const QString& aText, int aColor, int aAnnouncerType,
                       int aNotificationType, bool aFlash) override;
  void RemoveResourceFromPending(int aResourceID) override;
  void RemoveFeedResource(int aResourceID) override;
  void RemoveEmailResource(int aResourceID) override;
  void RemoveNewsgroupResource(int aResourceID) override;
  void RemoveTLDResource(int aResourceID) override;
  void RemovePhishTankUpdateResource(int aResourceID) override;
  void RemoveSafeBrowsingResource(int aResourceID) override;
  void RemoveDictResource(int aResourceID) override;
  void RemoveSNTPResource(int aResourceID) override;
  void RemoveVersionResource(int aResourceID) override;
  void UpdateFeedTabs(int aJobID, int aNewItems) override;
  void SetFeedFailure(int aJobID, const QString& aText) override;
  void UpdateEmailTabs(int aJobID, int aNewItems) override;
  void UpdateNNTPTabs(int aJobID, int aNewItems) override;

 private:
  TDownloadManager& FManager;
};
