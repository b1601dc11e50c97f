/*
 * Plays the central service object for the settings tests and sets up a private data folder for
 * them. The owner holds plain values and lists behind one lock that its methods take, so a
 * database thread and a test can both use it. Newly seen hosts are handed over once and then
 * forgotten, while the other lists are copied whole. The folder's constructor changes process-wide
 * state in a fixed order and reports through Valid() whether it got to the end, so check that
 * before using the folder.
 */
#include "storage/settings/SettingsTestSupport.h"

#include <QDir>

#include "foundation/uFileNames.h"
#include "foundation/uGlobalVarInitialization.h"
#include "foundation/uStartUpFlags.h"
#include "platform/win/SpecialFolders.h"
#include "platform/win/UserProtection.h"
#include "support/TestSystemFolders.h"

// The mutex is recursive, so a test that holds Lock to inspect the fields may still call these
// methods.
int TTestSettingsOwner::UILangID() {
  std::lock_guard lock(Lock);
  return uiLangID;
}
void TTestSettingsOwner::SetUILangID(int aValue) {
  std::lock_guard lock(Lock);
  uiLangID = aValue;
}
double TTestSettingsOwner::LastTLDCheck() {
  std::lock_guard lock(Lock);
  return lastTLDCheck;
}
void TTestSettingsOwner::SetLastTLDCheck(double aValue) {
  std::lock_guard lock(Lock);
  lastTLDCheck = aValue;
}
double TTestSettingsOwner::LastVersionCheck() {
  std::lock_guard lock(Lock);
  return lastVersionCheck;
}
void TTestSettingsOwner::SetLastVersionCheck(double aValue) {
  std::lock_guard lock(Lock);
  lastVersionCheck = aValue;
}
bool TTestSettingsOwner::UsePhishTank() {
  std::lock_guard lock(Lock);
  return usePhishTank;
}

// Appends, so what the caller already has stays: 2 hosts plus 3 new ones give 5, and a second call
// adds none. Copying and clearing under one lock means that no host added in between is lost.
bool TTestSettingsOwner::CopyAdBlockNewHostsToList(QStringList& aList) {
  std::lock_guard lock(Lock);
  aList.append(newAdBlockHosts);
  newAdBlockHosts.clear();
  return true;
}
// Takes ownership and frees the previous set. A null set is accepted and reads back as an empty
// list.
bool TTestSettingsOwner::CopyAdBlockHostsFromList(std::unique_ptr<TAdBlockerDomains> aSet) {
  std::lock_guard lock(Lock);
  adBlockHosts = std::move(aSet);
  return true;
}
bool TTestSettingsOwner::CopyAdBlockHostsToList(QStringList& aList) {
  std::lock_guard lock(Lock);
  aList.clear();
  if (adBlockHosts) aList = adBlockHosts->keys();
  // Sorted so that callers can compare the result without depending on the order of the
  // container's keys.
  aList.sort();
  return true;
}
bool TTestSettingsOwner::CopyCookieAllowNewHostsToList(QStringList& aList) {
  std::lock_guard lock(Lock);
  aList.append(newCookieHosts);
  newCookieHosts.clear();
  return true;
}
bool TTestSettingsOwner::CopyCookieAllowHostsFromList(const QStringList& aList) {
  std::lock_guard lock(Lock);
  cookieHosts = aList;
  return true;
}
bool TTestSettingsOwner::CopyCookieAllowHostsToList(QStringList& aList) {
  std::lock_guard lock(Lock);
  aList = cookieHosts;
  return true;
}
// Copies the values out, so the caller keeps its items. Only domain and kind are recorded, and the
// counter rises even for an empty list, which lets a test notice a reload that changed nothing.
bool TTestSettingsOwner::CopyUserAgentsFromList(TUserAgentList& aList) {
  std::lock_guard lock(Lock);
  userAgents.clear();
  for (int i = 0; i < aList.Count(); ++i) userAgents.emplace_back(aList[i]->domain, aList[i]->uatype);
  ++userAgentLoads;
  return true;
}
bool TTestSettingsOwner::CopyUserAgentsToList(TUserAgentList& aList) {
  std::lock_guard lock(Lock);
  aList.ClearAndFree();
  // The first and last arguments are fixed because nothing was recorded for them; a round trip
  // keeps only domain and kind.
  for (const auto& [domain, kind] : userAgents) aList.AddItem(0, kind, domain, QString());
  return true;
}
bool TTestSettingsOwner::CopyTabInfoFromList(const TTabInfoList& aList) {
  std::lock_guard lock(Lock);
  // Four of the five tuple members are ints, so a swapped order would still compile; keep it in
  // line with the field's declaration.
  tabs.clear();
  for (int i = 0; i < aList.Count(); ++i)
    tabs.emplace_back(aList[i]->PageType, aList[i]->PageIndex, aList[i]->URI, aList[i]->Color, aList[i]->FormID);
  return true;
}
bool TTestSettingsOwner::CopyStartupPagesFromList(const QStringList& aList) {
  std::lock_guard lock(Lock);
  startupPages = aList;
  return true;
}
bool TTestSettingsOwner::CopyStartupPagesToList(QStringList& aList) {
  std::lock_guard lock(Lock);
  aList = startupPages;
  return true;
}

bool TTestSettingsOwner::JobSched_AddJobSchedulerItem(int aID, quint32 aInterval, quint8 aItemType) {
  std::lock_guard lock(Lock);
  // Repeated ids or types are kept as separate entries, so a test can count the registrations.
  jobs.push_back({aID, aInterval, aItemType});
  return true;
}
bool TTestSettingsOwner::JobSched_JobSchedulerItemTypeExists(quint8 aItemType) {
  std::lock_guard lock(Lock);
  for (const TJob& job : jobs)
    if (job.type == aItemType) return true;
  return false;
}

TSettingsTestFolder::TSettingsTestFolder(const QString& aRoot) : FRoot(aRoot) {
  if (FRoot.isEmpty()) {
    // Only a root made here is deleted along with this object; a root passed in is left on disk.
    FDir = std::make_unique<QTemporaryDir>();
    if (!FDir->isValid()) return;
    FRoot = FDir->path();
  }
  if (!EnsureSQLite()) return;
  win::SetSystemFolders(TTestSystemFolders::Below(FRoot));
  SetStartUpFlags(false, true);
  win::SetUserProtectionKeyFile(FRoot + QStringLiteral("/user.key"));
  CreateMimeTypeLists();
  // The scheme table is made once per process and outlives this folder, so later folders reuse the
  // one built with the first root.
  if (GlobalSchemeList == nullptr) CreateGlobalLookupLists(FRoot + QLatin1Char('/'));
  // Compares the test's path with the one the program works out. If the redirection had not taken
  // effect they would differ, and the folder stays invalid.
  FValid = QDir().mkpath(DataFolder()) && DataFolder() == GetAppDataFolder();
}

// Resets the system folders only; the flags, key file path and global tables remain. The reset is
// process-wide, so a second folder still alive would lose its redirection too.
TSettingsTestFolder::~TSettingsTestFolder() { win::SetSystemFolders(nullptr); }

QString TSettingsTestFolder::DataFolder() const { return FRoot + QStringLiteral("/data/Quillmere/"); }
