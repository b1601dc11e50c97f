/*
 * Plays the scheduler's owner for its tests: requests are answered from maps the test fills, and
 * what the scheduler asks to load, announce or update is written to a call log. Lookups return
 * false for an unknown ID and leave the output arguments as they were. The maps and the log share
 * one lock, because a scheduler thread may call in while the test reads. Test code follows
 * progress through the log queries and can raise ready bits between steps.
 */
#include "resources/jobs/TestJobSchedulerOwner.h"

// Stamps the call with the steady clock, so the time between two entries can be measured even if
// the system time changes. Returns true in each case, which lets the Load methods pass it on as
// their own success. Takes FLock itself, so its callers do not hold it.
bool TTestJobSchedulerOwner::Record(const char* aName, const QStringList& aArgs) {
  std::lock_guard lock(FLock);
  FCalls.push_back({QString::fromLatin1(aName), aArgs, std::chrono::steady_clock::now()});
  return true;
}

// Returns a copy made under the lock, so the test can walk through it while further calls are
// being recorded.
std::vector<TRecordedCall> TTestJobSchedulerOwner::Calls() const {
  std::lock_guard lock(FLock);
  return FCalls;
}

// Compares the full name, case included, and keeps the order of recording.
std::vector<TRecordedCall> TTestJobSchedulerOwner::CallsOf(const QString& aName) const {
  std::lock_guard lock(FLock);
  std::vector<TRecordedCall> calls;
  for (const auto& call : FCalls)
    if (call.name == aName) calls.push_back(call);
  return calls;
}

// Needs no lock of its own, since CallsOf takes it and hands back a copy.
int TTestJobSchedulerOwner::Count(const QString& aName) const { return static_cast<int>(CallsOf(aName).size()); }

void TTestJobSchedulerOwner::NextStatus(unsigned aStatusBit, bool aSuccess) {
  // Bits only accumulate: 1 followed by 4 leaves 5. A failure changes nothing, so the test sees it
  // as a bit that stays unset.
  if (aSuccess) readyBit.fetch_or(aStatusBit);
}

// Only the address comes from the map; name and colour are made up, so subscription 7 is called
// "Feed 7".
bool TTestJobSchedulerOwner::Feeds_GetSubscriptionInfo(int aID, QString& aURI, QString& aName, int& aColor,
                                                       int& aAnnType) {
  std::lock_guard lock(FLock);
  const auto it = feeds.find(aID);
  if (it == feeds.end()) return false;
  aURI = it->second;
  aName = QStringLiteral("Feed %1").arg(aID);
  // Shows up as 1122867 in a LoadFeed entry, which is decimal, but as 112233 in an announcement,
  // which is hexadecimal.
  aColor = 0x112233;
  aAnnType = 0;
  return true;
}

bool TTestJobSchedulerOwner::Feeds_SubscriptionExists(int aID) {
  std::lock_guard lock(FLock);
  return feeds.count(aID) > 0;
}

bool TTestJobSchedulerOwner::EMAIL_GetAccountLastCheck(int aID, double& aLastCheck) {
  std::lock_guard lock(FLock);
  const auto it = emailAccounts.find(aID);
  if (it == emailAccounts.end()) return false;
  aLastCheck = it->second;
  return true;
}

bool TTestJobSchedulerOwner::EMAIL_AccountExists(int aID) {
  std::lock_guard lock(FLock);
  return emailAccounts.count(aID) > 0;
}

// The group name comes from the map and the rest is fixed. Colour 7 and type 1 differ from the
// feed values, so a mix-up of the two kinds would show in the log.
bool TTestJobSchedulerOwner::NNTP_GetNewsgroupInfo(int aID, QString& aHost, QString& aUsername, QString& aPassword,
                                                   QString& aNewsgroup, int& aPort, int& aColor, int& aAnnType) {
  std::lock_guard lock(FLock);
  const auto it = newsgroups.find(aID);
  if (it == newsgroups.end()) return false;
  aHost = QStringLiteral("news.test");
  aUsername = QStringLiteral("reader");
  aPassword = QString();
  aNewsgroup = it->second;
  aPort = 1119;
  aColor = 7;
  aAnnType = 1;
  return true;
}

bool TTestJobSchedulerOwner::LoadFeed(const QString& aURI, const QString& aName, int aJobID, int aColor,
                                      int aAnnType) {
  return Record("LoadFeed", {aURI, aName, QString::number(aJobID), QString::number(aColor), QString::number(aAnnType)});
}

// Logs the address as text, because the log holds strings only; the numbers follow in parameter
// order.
bool TTestJobSchedulerOwner::LoadNewsgroup(const TURI& aURI, int aJobID, int aColor, int aAnnType) {
  return Record("LoadNewsgroup", {aURI.URI(), QString::number(aJobID), QString::number(aColor), QString::number(aAnnType)});
}

// The common lookup behind the feed, mail and newsgroup queries. They share one map, so an ID
// gives the same answer whichever of the three asks, and tests need different IDs for different
// kinds.
bool TTestJobSchedulerOwner::Result(int aResourceID, int& aNewItems, int& aStatus, QString& aName, int& aColor,
                                    int& aAnnType, QString& aResponse) {
  std::lock_guard lock(FLock);
  const auto it = results.find(aResourceID);
  if (it == results.end()) return false;
  aNewItems = it->second.newItems;
  aStatus = it->second.status;
  aName = it->second.name;
  aColor = it->second.color;
  aAnnType = it->second.annType;
  aResponse = it->second.response;
  return true;
}

// Takes no lock here, as Result does so; the same holds for the two queries that follow.
bool TTestJobSchedulerOwner::GetFeedResourceInfo(int aResourceID, int& aNewItems, int& aStatus, QString& aName,
                                                 int& aColor, int& aAnnType, QString& aResponse) {
  return Result(aResourceID, aNewItems, aStatus, aName, aColor, aAnnType, aResponse);
}

bool TTestJobSchedulerOwner::GetEmailResourceInfo(int aResourceID, int& aNewItems, int& aStatus, QString& aName,
                                                  int& aColor, int& aAnnType, QString& aResponse) {
  return Result(aResourceID, aNewItems, aStatus, aName, aColor, aAnnType, aResponse);
}

bool TTestJobSchedulerOwner::GetNewsgroupResourceInfo(int aResourceID, int& aNewItems, int& aStatus, QString& aName,
                                                      int& aColor, int& aAnnType, QString& aResponse) {
  return Result(aResourceID, aNewItems, aStatus, aName, aColor, aAnnType, aResponse);
}

bool TTestJobSchedulerOwner::GetSafeBrowsingResourceInfo(int aResourceID, QString& aURI, int& aStatus,
                                                         bool& aThreatFound) {
  std::lock_guard lock(FLock);
  const auto it = safeBrowsing.find(aResourceID);
  if (it == safeBrowsing.end()) return false;
  // Assigns by position: address, status, threat. The entries a test stores must keep that order.
  std::tie(aURI, aStatus, aThreatFound) = it->second;
  return true;
}

bool TTestJobSchedulerOwner::GetVersionResourceInfo(int aResourceID, bool& aHasContents, bool& aNewVerAvlbl) {
  std::lock_guard lock(FLock);
  const auto it = versions.find(aResourceID);
  if (it == versions.end()) return false;
  // Both values are flags, so swapping them in a stored entry would compile unnoticed: contents
  // come first, the new version second.
  std::tie(aHasContents, aNewVerAvlbl) = it->second;
  return true;
}

// The colour is written in base 16 without a prefix. The last entry is "flash" or an empty string,
// so the list has six entries either way and positions stay fixed.
void TTestJobSchedulerOwner::AddAnnoucerItem(const QString& aTitle, const QString& aText, int aColor,
                                             int aAnnouncerType, int aNotificationType, bool aFlash) {
  Record("AddAnnoucerItem", {aTitle, aText, QString::number(aColor, 16), QString::number(aAnnouncerType),
                             QString::number(aNotificationType), aFlash ? QStringLiteral("flash") : QString()});
}

// As in the two updates below, the job number comes first and the count of new items second; only
// the recorded name tells the kinds apart.
void TTestJobSchedulerOwner::UpdateFeedTabs(int aJobID, int aNewItems) {
  Record("UpdateFeedTabs", {QString::number(aJobID), QString::number(aNewItems)});
}

void TTestJobSchedulerOwner::UpdateEmailTabs(int aJobID, int aNewItems) {
  Record("UpdateEmailTabs", {QString::number(aJobID), QString::number(aNewItems)});
}

void TTestJobSchedulerOwner::UpdateNNTPTabs(int aJobID, int aNewItems) {
  Record("UpdateNNTPTabs", {QString::number(aJobID), QString::number(aNewItems)});
}
