/*
 * Passes the job scheduler's calls on to TDownloadManager and brings the answers back through
 * reference parameters. The scheduler's interface uses plain int for colours, announcement types,
 * statuses and counts, so the work done here is mostly conversion: narrower results land in locals
 * and are widened, and colours and counts are cast on the way in. The only state is the reference
 * to the manager, which must outlive this object. No call is locked or queued here, so each runs
 * on the caller's thread and any synchronisation is up to the manager.
 */
#include "service/manager/uJobSchedulerLink.h"

#include "foundation/uEmailConfig.h"
#include "service/manager/uDownloadManager.h"

bool TJobSchedulerLink::UsePhishTank() { return FManager.UsePhishTank(); }

bool TJobSchedulerLink::Feeds_GetSubscriptionInfo(int aID, QString& aURI, QString& aName, int& aColor,
                                                  int& aAnnType) {
  // The manager writes a TColor and a quint8, which cannot bind to the caller's int references, so
  // both go through locals. They start at 0 and are copied out even when the lookup fails; an
  // output of 0 therefore does not show that the subscription exists, only the returned flag does.
  TColor Color = 0;
  quint8 Type = 0;
  // The manager takes the address and name ahead of the ID, unlike this method and the newsgroup
  // lookup below.
  const bool Found = FManager.Feeds_GetSubscriptionInfo(aURI, aName, aID, Color, Type);
  aColor = static_cast<int>(Color);
  aAnnType = Type;
  return Found;
}

bool TJobSchedulerLink::Feeds_SubscriptionExists(int aID) { return FManager.Feeds_SubscriptionExists(aID); }

bool TJobSchedulerLink::EMAIL_GetAccountLastCheck(int aID, double& aLastCheck) {
  TEmailConfig Config;
  // Cleared before the lookup, so an unknown account leaves 0 and not whatever the caller's
  // variable held.
  aLastCheck = 0;
  // The whole account is read into Config although just its last check time is handed back.
  if (!FManager.EMAIL_GetAccount(aID, Config)) return false;
  aLastCheck = Config.LastCheck;
  return true;
}

bool TJobSchedulerLink::EMAIL_AccountExists(int aID) { return FManager.EMAIL_AccountExists(aID); }

void TJobSchedulerLink::EMAIL_UpdateLastCheck(int aID) { FManager.EMAIL_UpdateLastCheck(aID); }

bool TJobSchedulerLink::NNTP_GetNewsgroupInfo(int aID, QString& aHost, QString& aUsername, QString& aPassword,
                                              QString& aNewsgroup, int& aPort, int& aColor, int& aAnnType) {
  // The same detour through locals as for feeds; the strings and the port have matching types and
  // are filled in directly by the manager.
  TColor Color = 0;
  quint8 Type = 0;
  const bool Found = FManager.NNTP_GetNewsgroupInfo(aID, aHost, aUsername, aPassword, aNewsgroup, aPort, Color, Type);
  aColor = static_cast<int>(Color);
  aAnnType = Type;
  return Found;
}

bool TJobSchedulerLink::LoadFeed(const QString& aURI, const QString& aName, int aJobID, int aColor, int aAnnType) {
  // The colour is cast back to the manager's type, reversing the conversion made when the
  // subscription was read, so the value from Feeds_GetSubscriptionInfo can be passed here as it
  // is.
  return FManager.LoadFeed(aURI, aName, aJobID, static_cast<TColor>(aColor), aAnnType);
}

bool TJobSchedulerLink::LoadEmail(int aAccountID) {
  TEmailConfig Config;
  // The short circuit matters: LoadEmail must not run with a Config that no account has filled.
  // False can thus mean an unknown account or a check that the manager did not take on.
  return FManager.EMAIL_GetAccount(aAccountID, Config) && FManager.LoadEmail(Config);
}

bool TJobSchedulerLink::LoadNewsgroup(const TURI& aURI, int aJobID, int aColor, int aAnnType) {
  return FManager.LoadNewsgroup(aURI, aJobID, static_cast<TColor>(aColor), aAnnType);
}

bool TJobSchedulerLink::LoadTLD(int aJobID) { return FManager.LoadTLD(aJobID); }
bool TJobSchedulerLink::LoadVersion(int aJobID) { return FManager.LoadVersion(aJobID); }
bool TJobSchedulerLink::LoadSNTP(int aJobID) { return FManager.LoadSNTP(aJobID); }
bool TJobSchedulerLink::LoadPhishTankUpdate(int aJobID) { return FManager.LoadPhishTankUpdate(aJobID); }

bool TJobSchedulerLink::LoadSafeBrowsing_YandexLookUp(int aJobID) {
  // This call answers with a number where the other loads give a bool. Any value but 0 counts as
  // success, and the number itself does not reach the scheduler.
  return FManager.LoadSafeBrowsing_YandexLookUp(aJobID) != 0;
}

void TJobSchedulerLink::AddPhishTankUpdateJob() { FManager.AddPhishTankUpdateJob(); }
void TJobSchedulerLink::AddEmailUpdateJob() { FManager.AddEmailUpdateJob(); }
void TJobSchedulerLink::AddFeedsUpdateJob() { FManager.AddFeedsUpdateJob(); }
void TJobSchedulerLink::AddNNTPUpdateJob() { FManager.AddNNTPUpdateJob(); }

bool TJobSchedulerLink::GetFeedResourceInfo(int aResourceID, int& aNewItems, int& aStatus, QString& aName,
                                            int& aColor, int& aAnnType, QString& aResponse) {
  // The manager already uses int for the status, colour and type of feed, email and newsgroup
  // results, so these three queries need no locals, unlike the Safe Browsing one.
  return FManager.GetFeedResourceInfo(aResourceID, aNewItems, aStatus, aName, aColor, aAnnType, aResponse);
}

bool TJobSchedulerLink::GetEmailResourceInfo(int aResourceID, int& aNewItems, int& aStatus, QString& aName,
                                             int& aColor, int& aAnnType, QString& aResponse) {
  return FManager.GetEmailResourceInfo(aResourceID, aNewItems, aStatus, aName, aColor, aAnnType, aResponse);
}

bool TJobSchedulerLink::GetNewsgroupResourceInfo(int aResourceID, int& aNewItems, int& aStatus, QString& aName,
                                                 int& aColor, int& aAnnType, QString& aResponse) {
  return FManager.GetNewsgroupResourceInfo(aResourceID, aNewItems, aStatus, aName, aColor, aAnnType, aResponse);
}

bool TJobSchedulerLink::GetSafeBrowsingResourceInfo(int aResourceID, QString& aURI, int& aStatus,
                                                    bool& aThreatFound) {
  // Only the status needs widening from quint8. It is copied out whatever the result, so aStatus
  // becomes 0 when the manager sets nothing.
  quint8 Status = 0;
  const bool Found = FManager.GetSafeBrowsingResourceInfo(aResourceID, aURI, Status, aThreatFound);
  aStatus = Status;
  return Found;
}

bool TJobSchedulerLink::GetVersionResourceInfo(int aResourceID, bool& aHasContents, bool& aNewVerAvlbl) {
  return FManager.GetVersionResourceInfo(aResourceID, aHasContents, aNewVerAvlbl);
}

void TJobSchedulerLink::AddAnnoucerItem(const QString& aTitle, const QString& aText, int aColor, int aAnnouncerType,
                                        int aNotificationType, bool aFlash) {
  // A notice that cannot be queued (the service object is closing) is dropped.
  (void)FManager.AddAnnoucerItem(aTitle, aText, static_cast<TColor>(aColor), aAnnouncerType, aNotificationType,
                                 aFlash);
}

// This removal takes any resource ID, while those below are split by kind. Nothing here checks
// that an ID belongs to the kind named, so the caller must choose the matching method.
void TJobSchedulerLink::RemoveResourceFromPending(int aResourceID) { FManager.RemoveResourceFromPending(aResourceID); }
void TJobSchedulerLink::RemoveFeedResource(int aResourceID) { FManager.RemoveFeedResource(aResourceID); }
void TJobSchedulerLink::RemoveEmailResource(int aResourceID) { FManager.RemoveEmailResource(aResourceID); }
void TJobSchedulerLink::RemoveNewsgroupResource(int aResourceID) { FManager.RemoveNewsgroupResource(aResourceID); }
void TJobSchedulerLink::RemoveTLDResource(int aResourceID) { FManager.RemoveTLDResource(aResourceID); }

void TJobSchedulerLink::RemovePhishTankUpdateResource(int aResourceID) {
  FManager.RemovePhishTankUpdateResource(aResourceID);
}

void TJobSchedulerLink::RemoveSafeBrowsingResource(int aResourceID) {
  FManager.RemoveSafeBrowsingResource(aResourceID);
}

void TJobSchedulerLink::RemoveDictResource(int aResourceID) { FManager.RemoveDictResource(aResourceID); }
void TJobSchedulerLink::RemoveSNTPResource(int aResourceID) { FManager.RemoveSNTPResource(aResourceID); }
void TJobSchedulerLink::RemoveVersionResource(int aResourceID) { FManager.RemoveVersionResource(aResourceID); }

// The count must not be negative: the cast to quint32 would turn -1 into 4294967295. The manager's
// answer is discarded, so the scheduler does not learn whether a tab took the notice. The email
// and newsgroup versions below work the same way.
void TJobSchedulerLink::UpdateFeedTabs(int aJobID, int aNewItems) {
  (void)FManager.UpdateFeedTabs(aJobID, static_cast<quint32>(aNewItems));
}

void TJobSchedulerLink::SetFeedFailure(int aJobID, const QString& aText) { FManager.SetFeedFailure(aJobID, aText); }

void TJobSchedulerLink::UpdateEmailTabs(int aJobID, int aNewItems) {
  (void)FManager.UpdateEmailTabs(aJobID, static_cast<quint32>(aNewItems));
}

void TJobSchedulerLink::UpdateNNTPTabs(int aJobID, int aNewItems) {
  (void)FManager.UpdateNNTPTabs(aJobID, static_cast<quint32>(aNewItems));
}
