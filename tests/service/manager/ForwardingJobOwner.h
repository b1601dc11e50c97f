/*
 * Lets a test see which job elements the scheduler asked for and gave up, while the target still
 * does the work. Arguments and out parameters pass straight through, and the target's answer goes
 * back unchanged. Load calls are recorded through Noted and removals of job elements through Note;
 * both append to FCalls under FLock, and Calls hands the test a copy. An entry is made only after
 * the target has returned, so the list shows the order in which calls were completed.
 */
#pragma once
// The service object's own job-scheduler link with a recorder in front: every
// call goes on to the link, and the requests and removals of job elements are
// noted as "LoadTLD(7)", "RemoveTLDResource(12)" and so on.
#include <QStringList>
#include <mutex>

#include "resources/jobs/uJobSchedulerOwner.h"

class TForwardingJobOwner : public IJobSchedulerOwner {
 public:
  // Only a reference is kept, so the target must outlive this object.
  explicit TForwardingJobOwner(IJobSchedulerOwner& aTarget) : FTarget(aTarget) {}
  // A list of its own, not a shared copy: the scheduler's thread appends to ours,
  // and a copy given up outside the lock would race with that append's reallocation.
  QStringList Calls() const {
    // The guard is destroyed after the returned list has been built, so the whole copy is made
    // under the lock.
    const std::lock_guard Guard(FLock);
    return QStringList(FCalls.cbegin(), FCalls.cend());
  }

  // Questions like this one leave no entry in the list, whatever the answer.
  bool UsePhishTank() override { return FTarget.UsePhishTank(); }
  // The target writes the out parameters directly; after false they hold whatever it left in them.
  bool Feeds_GetSubscriptionInfo(int aID, QString& aURI, QString& aName, int& aColor, int& aAnnType) override {
    return FTarget.Feeds_GetSubscriptionInfo(aID, aURI, aName, aColor, aAnnType);
  }
  bool Feeds_SubscriptionExists(int aID) override { return FTarget.Feeds_SubscriptionExists(aID); }
  bool EMAIL_GetAccountLastCheck(int aID, double& aLastCheck) override {
    return FTarget.EMAIL_GetAccountLastCheck(aID, aLastCheck);
  }
  bool EMAIL_AccountExists(int aID) override { return FTarget.EMAIL_AccountExists(aID); }
  void EMAIL_UpdateLastCheck(int aID) override { FTarget.EMAIL_UpdateLastCheck(aID); }
  bool NNTP_GetNewsgroupInfo(int aID, QString& aHost, QString& aUsername, QString& aPassword, QString& aNewsgroup,
                             int& aPort, int& aColor, int& aAnnType) override {
    return FTarget.NNTP_GetNewsgroupInfo(aID, aHost, aUsername, aPassword, aNewsgroup, aPort, aColor, aAnnType);
  }
  bool LoadFeed(const QString& aURI, const QString& aName, int aJobID, int aColor, int aAnnType) override {
    // The target's call is an argument, so it has finished before Noted takes the lock. A slow
    // target, or one that calls back into this object, therefore never runs with FLock held.
    return Noted("LoadFeed", aJobID, FTarget.LoadFeed(aURI, aName, aJobID, aColor, aAnnType));
  }
  // The number noted here is the account's ID, while the other load calls note the job ID:
  // LoadEmail(3) speaks of account 3.
  bool LoadEmail(int aAccountID) override { return Noted("LoadEmail", aAccountID, FTarget.LoadEmail(aAccountID)); }
  bool LoadNewsgroup(const TURI& aURI, int aJobID, int aColor, int aAnnType) override {
    return Noted("LoadNewsgroup", aJobID, FTarget.LoadNewsgroup(aURI, aJobID, aColor, aAnnType));
  }
  bool LoadTLD(int aJobID) override { return Noted("LoadTLD", aJobID, FTarget.LoadTLD(aJobID)); }
  bool LoadVersion(int aJobID) override { return Noted("LoadVersion", aJobID, FTarget.LoadVersion(aJobID)); }
  bool LoadSNTP(int aJobID) override { return Noted("LoadSNTP", aJobID, FTarget.LoadSNTP(aJobID)); }
  bool LoadPhishTankUpdate(int aJobID) override {
    return Noted("LoadPhishTankUpdate", aJobID, FTarget.LoadPhishTankUpdate(aJobID));
  }
  bool LoadSafeBrowsing_YandexLookUp(int aJobID) override {
    return Noted("LoadSafeBrowsing_YandexLookUp", aJobID, FTarget.LoadSafeBrowsing_YandexLookUp(aJobID));
  }
  // The four calls that add update jobs are passed on without an entry, although they ask the
  // target for work.
  void AddPhishTankUpdateJob() override { FTarget.AddPhishTankUpdateJob(); }
  void AddEmailUpdateJob() override { FTarget.AddEmailUpdateJob(); }
  void AddFeedsUpdateJob() override { FTarget.AddFeedsUpdateJob(); }
  void AddNNTPUpdateJob() override { FTarget.AddNNTPUpdateJob(); }
  bool GetFeedResourceInfo(int aResourceID, int& aNewItems, int& aStatus, QString& aName, int& aColor,
                           int& aAnnType, QString& aResponse) override {
    return FTarget.GetFeedResourceInfo(aResourceID, aNewItems, aStatus, aName, aColor, aAnnType, aResponse);
  }
  bool GetEmailResourceInfo(int aResourceID, int& aNewItems, int& aStatus, QString& aName, int& aColor,
                            int& aAnnType, QString& aResponse) override {
    return FTarget.GetEmailResourceInfo(aResourceID, aNewItems, aStatus, aName, aColor, aAnnType, aResponse);
  }
  bool GetNewsgroupResourceInfo(int aResourceID, int& aNewItems, int& aStatus, QString& aName, int& aColor,
                                int& aAnnType, QString& aResponse) override {
    return FTarget.GetNewsgroupResourceInfo(aResourceID, aNewItems, aStatus, aName, aColor, aAnnType, aResponse);
  }
  bool GetSafeBrowsingResourceInfo(int aResourceID, QString& aURI, int& aStatus, bool& aThreatFound) override {
    return FTarget.GetSafeBrowsingResourceInfo(aResourceID, aURI, aStatus, aThreatFound);
  }
  bool GetVersionResourceInfo(int aResourceID, bool& aHasContents, bool& aNewVerAvlbl) override {
    return FTarget.GetVersionResourceInfo(aResourceID, aHasContents, aNewVerAvlbl);
  }
  void AddAnnoucerItem(const QString& aTitle, const QString& aText, int aColor, int aAnnouncerType,
                       int aNotificationType, bool aFlash) override {
    FTarget.AddAnnoucerItem(aTitle, aText, aColor, aAnnouncerType, aNotificationType, aFlash);
  }
  // Not noted, unlike the removals that follow: an element leaving the pending ones shows up in
  // the list only through its own removal call.
  void RemoveResourceFromPending(int aResourceID) override { FTarget.RemoveResourceFromPending(aResourceID); }
  // Removals note the resource ID, but load calls note a job or account ID. The numbers of a load
  // and a removal can differ for the same element, so a test can't pair the entries by number
  // alone.
  void RemoveFeedResource(int aResourceID) override {
    // The target goes first, so a test that finds the entry knows the target's removal call has
    // returned.
    FTarget.RemoveFeedResource(aResourceID);
    Note("RemoveFeedResource", aResourceID);
  }
  void RemoveEmailResource(int aResourceID) override {
    FTarget.RemoveEmailResource(aResourceID);
    Note("RemoveEmailResource", aResourceID);
  }
  void RemoveNewsgroupResource(int aResourceID) override {
    FTarget.RemoveNewsgroupResource(aResourceID);
    Note("RemoveNewsgroupResource", aResourceID);
  }
  void RemoveTLDResource(int aResourceID) override {
    FTarget.RemoveTLDResource(aResourceID);
    Note("RemoveTLDResource", aResourceID);
  }
  void RemovePhishTankUpdateResource(int aResourceID) override {
    FTarget.RemovePhishTankUpdateResource(aResourceID);
    Note("RemovePhishTankUpdateResource", aResourceID);
  }
  // The entry's name doesn't mirror that of the load call, which is noted as
  // LoadSafeBrowsing_YandexLookUp.
  void RemoveSafeBrowsingResource(int aResourceID) override {
    FTarget.RemoveSafeBrowsingResource(aResourceID);
    Note("RemoveSafeBrowsingResource", aResourceID);
  }
  // This class has no load call for dictionaries, so the entry has no earlier counterpart in the
  // list.
  void RemoveDictResource(int aResourceID) override {
    FTarget.RemoveDictResource(aResourceID);
    Note("RemoveDictResource", aResourceID);
  }
  void RemoveSNTPResource(int aResourceID) override {
    FTarget.RemoveSNTPResource(aResourceID);
    Note("RemoveSNTPResource", aResourceID);
  }
  void RemoveVersionResource(int aResourceID) override {
    FTarget.RemoveVersionResource(aResourceID);
    Note("RemoveVersionResource", aResourceID);
  }
  // The tab updates and the feed failure are passed on unrecorded; a test has to observe them at
  // the target.
  void UpdateFeedTabs(int aJobID, int aNewItems) override { FTarget.UpdateFeedTabs(aJobID, aNewItems); }
  void SetFeedFailure(int aJobID, const QString& aText) override { FTarget.SetFeedFailure(aJobID, aText); }
  void UpdateEmailTabs(int aJobID, int aNewItems) override { FTarget.UpdateEmailTabs(aJobID, aNewItems); }
  void UpdateNNTPTabs(int aJobID, int aNewItems) override { FTarget.UpdateNNTPTabs(aJobID, aNewItems); }

 private:
  // Adds the target's answer to the entry and returns it, so a caller can note and answer in one
  // expression. LoadTLD for job 7 gives "LoadTLD(7) queued" when the target said true and
  // "LoadTLD(7) no" when it said false.
  bool Noted(const char* aName, int aID, bool aResult) {
    const std::lock_guard Guard(FLock);
    // The name is filled in first, so it must not contain a percent sign followed by a digit: the
    // later arg calls would take that for a place marker.
    FCalls.append(QStringLiteral("%1(%2) %3").arg(QLatin1String(aName)).arg(aID).arg(aResult ? "queued" : "no"));
    return aResult;
  }
  // For calls that return nothing, so the entry ends at the bracket, as in
  // "RemoveTLDResource(12)".
  void Note(const char* aName, int aResourceID) {
    const std::lock_guard Guard(FLock);
    FCalls.append(QStringLiteral("%1(%2)").arg(QLatin1String(aName)).arg(aResourceID));
  }

  IJobSchedulerOwner& FTarget;
  // Mutable because Calls is const and still has to lock.
  mutable std::mutex FLock;  // guards FCalls
  QStringList FCalls;
};
