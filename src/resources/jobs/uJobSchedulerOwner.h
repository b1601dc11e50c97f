#pragma once
// What the job scheduler asks of the central service object: the job elements it
// creates and queues, the results of finished elements, announcements, tab notices,
// and the existence of the accounts and subscriptions behind the periodic jobs.
// Values travel as plain fields. The service object implements it.
#include <QString>

class TURI;

class IJobSchedulerOwner {
 public:
  // Settings.
  virtual bool UsePhishTank() = 0;

  // Reading what a job needs; false when the item is not found.
  virtual bool Feeds_GetSubscriptionInfo(int aID, QString& aURI, QString& aName, int& aColor, int& aAnnType) = 0;
  virtual bool Feeds_SubscriptionExists(int aID) = 0;
  // The account's last check, UTC day count.
  virtual bool EMAIL_GetAccountLastCheck(int aID, double& aLastCheck) = 0;
  virtual bool EMAIL_AccountExists(int aID) = 0;
  virtual void EMAIL_UpdateLastCheck(int aID) = 0;
  virtual bool NNTP_GetNewsgroupInfo(int aID, QString& aHost, QString& aUsername, QString& aPassword,
                                     QString& aNewsgroup, int& aPort, int& aColor, int& aAnnType) = 0;

  // Creating and queuing the job elements, the scheduler as their thread owner.
  virtual bool LoadFeed(const QString& aURI, const QString& aName, int aJobID, int aColor, int aAnnType) = 0;
  virtual bool LoadEmail(int aAccountID) = 0;
  virtual bool LoadNewsgroup(const TURI& aURI, int aJobID, int aColor, int aAnnType) = 0;
  virtual bool LoadTLD(int aJobID) = 0;
  virtual bool LoadVersion(int aJobID) = 0;
  virtual bool LoadSNTP(int aJobID) = 0;
  virtual bool LoadPhishTankUpdate(int aJobID) = 0;
  virtual bool LoadSafeBrowsing_YandexLookUp(int aJobID) = 0;
  // DB_ADD_JOBS_MSG to the database thread that registers its periodic jobs.
  virtual void AddPhishTankUpdateJob() = 0;
  virtual void AddEmailUpdateJob() = 0;
  virtual void AddFeedsUpdateJob() = 0;
  virtual void AddNNTPUpdateJob() = 0;

  // Results of finished elements; false (outputs empty) when the element is gone.
  virtual bool GetFeedResourceInfo(int aResourceID, int& aNewItems, int& aStatus, QString& aName, int& aColor,
                                   int& aAnnType, QString& aResponse) = 0;
  virtual bool GetEmailResourceInfo(int aResourceID, int& aNewItems, int& aStatus, QString& aName, int& aColor,
                                    int& aAnnType, QString& aResponse) = 0;
  virtual bool GetNewsgroupResourceInfo(int aResourceID, int& aNewItems, int& aStatus, QString& aName, int& aColor,
                                        int& aAnnType, QString& aResponse) = 0;
  virtual bool GetSafeBrowsingResourceInfo(int aResourceID, QString& aURI, int& aStatus, bool& aThreatFound) = 0;
  // Whether the version check got a version, and whether that is newer than ours.
  virtual bool GetVersionResourceInfo(int aResourceID, bool& aHasContents, bool& aNewVerAvlbl) = 0;

  virtual void AddAnnoucerItem(const QString& aTitle, const QString& aText, int aColor, int aAnnouncerType,
                               int aNotificationType, bool aFlash) = 0;

  // Dropping finished elements.
  virtual void RemoveResourceFromPending(int aResourceID) = 0;
  virtual void RemoveFeedResource(int aResourceID) = 0;
  virtual void RemoveEmailResource(int aResourceID) = 0;
  virtual void RemoveNewsgroupResource(int aResourceID) = 0;
  virtual void RemoveTLDResource(int aResourceID) = 0;
  virtual void RemovePhishTankUpdateResource(int aResourceID) = 0;
  virtual void RemoveSafeBrowsingResource(int aResourceID) = 0;
  virtual void RemoveDictResource(int aResourceID) = 0;
  virtual void RemoveSNTPResource(int aResourceID) = 0;
  virtual void RemoveVersionResource(int aResourceID) = 0;

  // New-item counts for the browser tabs.
  virtual void UpdateFeedTabs(int aJobID, int aNewItems) = 0;
  // How the last fetch of a feed job's subscription ended, for its tab's tree:
  // the failure's text, or empty after a fetch that succeeded.
  virtual void SetFeedFailure(int aJobID, const QString& aText) = 0;
  virtual void UpdateEmailTabs(int aJobID, int aNewItems) = 0;
  virtual void UpdateNNTPTabs(int aJobID, int aNewItems) = 0;

 protected:
  ~IJobSchedulerOwner() = default;
};
