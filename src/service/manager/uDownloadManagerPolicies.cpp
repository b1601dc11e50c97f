// The ad-block hosts and the cookie-allowed hosts: the checks the browser engines
// make for every request and cookie, the hosts the user adds while the program
// runs, and the copies the settings database thread loads and saves.
#include <QStringList>
#include <algorithm>

#include "foundation/uURI.h"
#include "foundation/uURIChecks.h"
#include "i18n/uTranslations.h"
#include "service/manager/uDownloadManager.h"

namespace {

constexpr int kAllowedDomainsSlot = 1875;

// Adds the host unless the list holds it; false for an empty host.
[[nodiscard]] bool AddNewHost(QStringList& aNewHosts, const QString& aHost) {
  if (aHost.isEmpty()) return false;
  if (!aNewHosts.contains(aHost)) aNewHosts.append(aHost);
  return true;
}

// The decoded host of the address in lower case; empty without one.
QString LowerHost(TURI& aParser, const QString& aURI) {
  aParser.SetURI(aURI);
  return aParser.DecodedHost().toLower();
}

}  // namespace

// --- Holders ------------------------------------------------------------------------------

void TDownloadManager::CreateAdBlockHolders() {
  const TCSGuard Guard(&AdBlockerCS);
  if (!Guard) return;
  FAdBlockerURI = std::make_unique<TURI>();
  FAdBlockedNewHosts = std::make_unique<QStringList>();
  FAdBlockedHosts = std::make_unique<TAdBlockerDomains>();
}

void TDownloadManager::CreateCookieAllowHolders() {
  const TCSGuard Guard(&CookieAllowerCS);
  if (!Guard) return;
  FCookieAllowedNewHosts = std::make_unique<QStringList>();
  FCookieAllowedHosts = std::make_unique<QStringList>();
}

void TDownloadManager::ReleaseAdBlockHolders() {
  const TCSGuard Guard(&AdBlockerCS);
  if (!Guard) return;
  FAdBlockerURI.reset();
  FAdBlockedHosts.reset();
  FAdBlockedNewHosts.reset();
}

void TDownloadManager::ReleaseCookieAllowHolders() {
  const TCSGuard Guard(&CookieAllowerCS);
  if (!Guard) return;
  FCookieAllowedHostsTree.reset();
  FCookieAllowedHosts.reset();
  FCookieAllowedNewHosts.reset();
}

// --- Ad blocking ---------------------------------------------------------------------------

bool TDownloadManager::CheckAdBlocker(const QString& aURI) {
  const TCSGuard Guard(&AdBlockerCS);
  if (!Guard || !FAdBlockerURI || !FAdBlockedHosts || aURI.isEmpty()) return true;
  // Most addresses are plain: their host is read in place into this thread's buffer,
  // kept for the next check, and looked up as it stands.
  thread_local QString Host;
  if (PlainWebHost(aURI, Host)) return !FAdBlockedHosts->contains(Host);
  FAdBlockerURI->SetURI(aURI);
  const qint32 Scheme = FAdBlockerURI->Scheme();
  if (Scheme != kSchemeHttp && Scheme != kSchemeHttps) return true;
  // The whole host, exactly: a listed host does not block its subdomains.
  return !FAdBlockedHosts->contains(FAdBlockerURI->DecodedHost().toLower());
}

bool TDownloadManager::CheckAdBlocker(const QString& aURI, TCefResourceType aResourceType) {
  switch (AdBlockerType()) {
    case TAdBlockerType::Disabled: return true;
    case TAdBlockerType::Media:
      if (aResourceType != TCefResourceType::RT_IMAGE && aResourceType != TCefResourceType::RT_MEDIA) return true;
      break;
    case TAdBlockerType::All: break;
  }
  return CheckAdBlocker(aURI);
}

bool TDownloadManager::CheckAdBlocker(const QString& aURI, TWVWebResourceContext aResourceContext) {
  switch (AdBlockerType()) {
    case TAdBlockerType::Disabled: return true;
    case TAdBlockerType::Media:
      if (aResourceContext != COREWEBVIEW2_WEB_RESOURCE_CONTEXT_IMAGE &&
          aResourceContext != COREWEBVIEW2_WEB_RESOURCE_CONTEXT_MEDIA)
        return true;
      break;
    case TAdBlockerType::All: break;
  }
  return CheckAdBlocker(aURI);
}

bool TDownloadManager::AddNewAdBlockHosts(const QString& aURI) {
  bool FirstOfBatch = false;
  {
    const TCSGuard Guard(&AdBlockerCS);
    if (!Guard || !FAdBlockerURI || !FAdBlockedNewHosts || aURI.isEmpty()) return false;
    const bool WasEmpty = FAdBlockedNewHosts->isEmpty();
    if (!AddNewHost(*FAdBlockedNewHosts, LowerHost(*FAdBlockerURI, aURI))) return false;
    FirstOfBatch = WasEmpty;
  }
  // The set itself changes once the settings database thread stored the batch and
  // handed the reloaded set back; later hosts join the batch that waits.
  if (FirstOfBatch)
    PostThreadMsg(ThreadID(TManagedThread::SettingsDB), SETTINGSDB_ADD_ADBLOCK_HOSTS_MSG, DMWindowHandle(), 0);
  return true;
}

bool TDownloadManager::AddNewAdBlockHosts(const QStringList& aList) {
  bool FirstOfBatch = false;
  {
    const TCSGuard Guard(&AdBlockerCS);
    if (!Guard || !FAdBlockedNewHosts) return true;
    const bool WasEmpty = FAdBlockedNewHosts->isEmpty();
    for (const QString& Host : aList) (void)AddNewHost(*FAdBlockedNewHosts, Host);
    FirstOfBatch = WasEmpty && !FAdBlockedNewHosts->isEmpty();
  }
  if (FirstOfBatch)
    PostThreadMsg(ThreadID(TManagedThread::SettingsDB), SETTINGSDB_ADD_ADBLOCK_HOSTS_MSG, DMWindowHandle(), 0);
  return true;
}

bool TDownloadManager::CopyAdBlockNewHostsToList(QStringList& aList) {
  const TCSGuard Guard(&AdBlockerCS);
  if (Guard && FAdBlockedNewHosts) {
    aList.append(*FAdBlockedNewHosts);
    FAdBlockedNewHosts->clear();
  }
  return true;
}

bool TDownloadManager::CopyAdBlockHostsFromList(std::unique_ptr<TAdBlockerDomains> aSet) {
  const TCSGuard Guard(&AdBlockerCS);
  if (Guard && aSet) FAdBlockedHosts = std::move(aSet);
  return true;
}

bool TDownloadManager::CopyAdBlockHostsFromList(const QStringList& aList) {
  const TCSGuard Guard(&AdBlockerCS);
  if (!Guard) return true;
  if (!FAdBlockedHosts) FAdBlockedHosts = std::make_unique<TAdBlockerDomains>();
  FAdBlockedHosts->clear();
  // A host listed twice is taken once, and the hosts after it all the same: a copy
  // that stopped there would be stored cut short by the next save.
  for (const QString& Host : aList) FAdBlockedHosts->insert(Host, true);
  return true;
}

bool TDownloadManager::CopyAdBlockHostsToList(TAdBlockerDomains& aList) {
  const TCSGuard Guard(&AdBlockerCS);
  aList.clear();
  if (Guard && FAdBlockedHosts) {
    for (auto It = FAdBlockedHosts->cbegin(); It != FAdBlockedHosts->cend(); ++It) aList.insert(It.key(), true);
  }
  return true;
}

bool TDownloadManager::CopyAdBlockHostsToList(QStringList& aList) {
  const TCSGuard Guard(&AdBlockerCS);
  aList.clear();
  if (Guard && FAdBlockedHosts) aList = FAdBlockedHosts->keys();
  aList.sort(Qt::CaseInsensitive);
  return true;
}

void TDownloadManager::SaveAdBlockHosts() {
  PostThreadMsg(ThreadID(TManagedThread::SettingsDB), SETTINGSDB_SAVE_ADBLOCK_HOSTS_MSG, 0, 0);
}

// --- Cookie-allowed hosts ------------------------------------------------------------------

bool TDownloadManager::CheckCookieAllowed(const QString& aDomain) {
  const TCSGuard Guard(&CookieAllowerCS);
  if (!Guard || !FCookieAllowedHostsTree) return false;
  qsizetype First = 0;
  while (First < aDomain.size() && aDomain[First] == u'.') ++First;
  if (First == aDomain.size()) return false;
  return FCookieAllowedHostsTree->FindChildItem(aDomain.mid(First));
}

bool TDownloadManager::AddNewCookieAllowHosts(const QString& aURI) {
  bool FirstOfBatch = false;
  {
    const TCSGuard Guard(&CookieAllowerCS);
    if (!Guard || !FCookieAllowedNewHosts || aURI.isEmpty()) return false;
    const bool WasEmpty = FCookieAllowedNewHosts->isEmpty();
    TURI Parser;
    if (!AddNewHost(*FCookieAllowedNewHosts, LowerHost(Parser, aURI))) return false;
    FirstOfBatch = WasEmpty;
  }
  // Stored only: the allowed hosts in force change with the next load.
  if (FirstOfBatch)
    PostThreadMsg(ThreadID(TManagedThread::SettingsDB), SETTINGSDB_ADD_COOKIE_HOSTS_MSG, DMWindowHandle(), 0);
  return true;
}

bool TDownloadManager::AddNewCookieAllowHosts(const QStringList& aList) {
  bool FirstOfBatch = false;
  {
    const TCSGuard Guard(&CookieAllowerCS);
    if (!Guard || !FCookieAllowedNewHosts) return true;
    const bool WasEmpty = FCookieAllowedNewHosts->isEmpty();
    for (const QString& Host : aList) (void)AddNewHost(*FCookieAllowedNewHosts, Host);
    FirstOfBatch = WasEmpty && !FCookieAllowedNewHosts->isEmpty();
  }
  if (FirstOfBatch)
    PostThreadMsg(ThreadID(TManagedThread::SettingsDB), SETTINGSDB_ADD_COOKIE_HOSTS_MSG, DMWindowHandle(), 0);
  return true;
}

bool TDownloadManager::CopyCookieAllowNewHostsToList(QStringList& aList) {
  const TCSGuard Guard(&CookieAllowerCS);
  if (Guard && FCookieAllowedNewHosts) {
    aList.append(*FCookieAllowedNewHosts);
    FCookieAllowedNewHosts->clear();
  }
  return true;
}

bool TDownloadManager::CopyCookieAllowHostsFromList(const QStringList& aList) {
  const TCSGuard Guard(&CookieAllowerCS);
  if (!Guard || !FCookieAllowedHosts) return true;
  *FCookieAllowedHosts = aList;
  FCookieAllowedHosts->sort(Qt::CaseInsensitive);
  auto Tree = std::make_unique<TCookieSearchTreeNode>();
  // The tree refuses names that begin or end with a dot.
  for (const QString& Host : aList) (void)Tree->AddChildItem(Host);
  FCookieAllowedHostsTree = std::move(Tree);
  return true;
}

bool TDownloadManager::CopyCookieAllowHostsToList(QStringList& aList) {
  const TCSGuard Guard(&CookieAllowerCS);
  aList.clear();
  if (Guard && FCookieAllowedHosts) aList = *FCookieAllowedHosts;
  return true;
}

void TDownloadManager::SaveCookieAllowHosts() {
  PostThreadMsg(ThreadID(TManagedThread::SettingsDB), SETTINGSDB_SAVE_COOKIE_HOSTS_MSG, 0, 0);
}

void TDownloadManager::SetDomainEditorLauncher(std::unique_ptr<IDomainEditorLauncher> aLauncher) {
  FDomainEditorLauncher = std::move(aLauncher);
}

bool TDownloadManager::ShowAllowedDomains(win::HWND aParentForm) {
  if (!FDomainEditorLauncher) return false;
  QStringList Domains;
  (void)CopyCookieAllowHostsToList(Domains);
  if (!FDomainEditorLauncher->Execute(aParentForm, GlobalTranslations().GetItem(kAllowedDomainsSlot), Domains))
    return false;
  (void)CopyCookieAllowHostsFromList(Domains);
  SaveCookieAllowHosts();
  return true;
}
