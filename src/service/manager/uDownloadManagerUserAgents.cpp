// The per-domain user-agent rules: which browser a site is told it talks to. The
// rules are looked up through a tree of domain labels, so a rule for a domain also
// covers its subdomains.
#include <QStringList>

#include "foundation/uURI.h"
#include "foundation/uURIChecks.h"
#include "foundation/uUserAgents.h"
#include "service/manager/uDownloadManager.h"
#include "storage/settings/uUserAgentList.h"

namespace {

// The text a rule gives: the rule's own text for the custom kind, the kind's
// browser text for the others, nothing for an unknown kind.
QString RuleText(const TUserAgentItem& aRule) {
  if (aRule.uatype == kUserAgentCustom) return aRule.text.trimmed();
  if (aRule.uatype < kUserAgentOwn || aRule.uatype > kUserAgentInternetExplorer) return {};
  return GetUserAgent(UserAgentKindOfChoice(aRule.uatype));
}

}  // namespace

void TDownloadManager::ReleaseUserAgentHolders() {
  const TCSGuard Guard(&UserAgentsCS);
  if (!Guard) return;
  FUserAgentList.reset();
  FUserAgentTree.reset();
}

bool TDownloadManager::CopyUserAgentsFromList(TUserAgentList& aSrcList) {
  const TCSGuard Guard(&UserAgentsCS);
  if (!Guard) return false;
  if (!FUserAgentList) FUserAgentList = std::make_unique<TUserAgentList>();
  // The rules change owner: the source keeps none.
  FUserAgentList->ClearAndFree();
  for (int I = 0; I < aSrcList.Count(); ++I) FUserAgentList->Add(aSrcList[I]);
  aSrcList.Clear();
  FUserAgentList->Sort([](const TUserAgentItem* aLeft, const TUserAgentItem* aRight) {
    return aLeft->domain.compare(aRight->domain);
  });
  auto Tree = std::make_unique<TUASearchTreeNode>();
  for (int I = 0; I < FUserAgentList->Count(); ++I) (void)Tree->AddChildItem((*FUserAgentList)[I]->domain, I);
  FUserAgentTree = std::move(Tree);
  return true;
}

bool TDownloadManager::CopyUserAgentsToList(TUserAgentList& aDstList) {
  const TCSGuard Guard(&UserAgentsCS);
  aDstList.ClearAndFree();
  if (!Guard || !FUserAgentList) return true;
  for (int I = 0; I < FUserAgentList->Count(); ++I) {
    auto Copy = std::make_unique<TUserAgentItem>(*(*FUserAgentList)[I]);
    aDstList.Add(Copy.release());
  }
  return true;
}

bool TDownloadManager::SaveUserAgentsList(TUserAgentList& aSrcList) {
  if (!CopyUserAgentsFromList(aSrcList)) return false;
  return PostThreadMsg(ThreadID(TManagedThread::SettingsDB), SETTINGSDB_SAVE_USER_AGENTS_MSG, 0, 0);
}

bool TDownloadManager::CheckUserAgentDomain(const QString& aURI, int& aUAType, QString& aText) {
  aUAType = kUserAgentChromium;
  aText.clear();
  const TCSGuard Guard(&UserAgentsCS);
  if (!Guard || !FDynamicUAURI || !FUserAgentTree || !FUserAgentList) return false;
  // A plain address's host is read in place into this thread's buffer, kept for
  // the next check; any other is parsed.
  thread_local QString Host;
  if (!PlainWebHost(aURI, Host, false)) {
    FDynamicUAURI->SetURI(aURI);
    Host = FDynamicUAURI->Host();
  }
  qint32 Index = -1;
  if (!FUserAgentTree->FindChildItem(Host, Index) || Index < 0 ||
      Index >= FUserAgentList->Count())
    return false;
  const TUserAgentItem& Rule = *(*FUserAgentList)[Index];
  aUAType = Rule.uatype;
  aText = RuleText(Rule);
  return !aText.isEmpty();
}
