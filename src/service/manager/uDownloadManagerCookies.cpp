// The service object's cookies: the session cookies it keeps, the third-party rule,
// and the Cookie header built from them and the cookies thread's stored ones.
#include <mutex>
#include <shared_mutex>

#include "foundation/uTextHelpers.h"
#include "foundation/uURI.h"
#include "platform/win/Messages.h"
#include "service/manager/uDownloadManager.h"
#include "service/manager/uServiceLog.h"
#include "storage/core/uCookieList.h"
#include "storage/core/uCookiesDBThread.h"

namespace {
// Hosts that differ only in case, such as Example.org and example.org, pass on the first test;
// other pairs are left to IsSubdomainOf.
bool DocHostPasses(const QString& aCookieHost, const QString& aDocHost) {
  return aDocHost.compare(aCookieHost, Qt::CaseInsensitive) == 0 || IsSubdomainOf(aCookieHost, aDocHost);
}

// Name, domain and path together identify a cookie, and no other field counts. A cookie with the
// same three parts but a new value therefore replaces the old one instead of joining it.
bool SameIdentity(const TBrowserCookie& a, const TBrowserCookie& b) {
  return a.Name == b.Name && a.Domain == b.Domain && a.Path == b.Path;
}
}  // namespace

// One passing host in the list is enough. With third-party cookies disallowed, an empty list lets
// nothing through: the signed index starts at -1 and the loop never runs.
bool TDownloadManager::Check3rdPtyDomain(const QString& aCookieHost, const QStringList& aDocHosts) {
  if (Allow3rdPtyCookies()) return true;
  for (qsizetype i = aDocHosts.size() - 1; i >= 0; --i)
    if (DocHostPasses(aCookieHost, aDocHosts[i])) return true;
  return false;
}

bool TDownloadManager::Check3rdPtyDomain(const QString& aCookieHost, const QString& aDocHost) {
  return Allow3rdPtyCookies() || DocHostPasses(aCookieHost, aDocHost);
}

// Takes no lock itself. Callers must already hold SessionCookieList_MREW and keep it for as long
// as they use the index, since an erase shifts the later entries. A missing list gives -1, just
// like a cookie that is not found.
int TDownloadManager::SearchSessionCookie(const TBrowserCookie& aCookie) const {
  if (!FSessionCookieList) return -1;
  for (qsizetype i = static_cast<qsizetype>(FSessionCookieList->size()) - 1; i >= 0; --i) {
    const TBrowserCookie* cookie = (*FSessionCookieList)[i].get();
    if (cookie != nullptr && SameIdentity(*cookie, aCookie)) return static_cast<int>(i);
  }
  return -1;
}

// Takes ownership. A cookie of the same identity is overwritten at its index, which frees the old
// one and keeps the list to one entry per identity; otherwise the cookie goes to the end.
void TDownloadManager::AddSessionCookie(std::unique_ptr<TBrowserCookie> aCookie) {
  const std::unique_lock Locker(SessionCookieList_MREW);
  if (!FSessionCookieList || !aCookie) return;
  const int index = SearchSessionCookie(*aCookie);
  if (index >= 0)
    (*FSessionCookieList)[index] = std::move(aCookie);
  else
    FSessionCookieList->push_back(std::move(aCookie));
}

void TDownloadManager::RemoveSessionCookie(const TBrowserCookie& aCookie) {
  const std::unique_lock Locker(SessionCookieList_MREW);
  const int index = SearchSessionCookie(aCookie);
  // The index also guards the pointer: without a list the search returns -1, so the list is not
  // touched.
  if (index >= 0) FSessionCookieList->erase(FSessionCookieList->begin() + index);
}

bool TDownloadManager::ClearSessionCookies() {
  const std::unique_lock Locker(SessionCookieList_MREW);
  if (!FSessionCookieList) return false;
  FSessionCookieList->clear();
  return true;
}

// Only a persistent cookie under a positive lifetime setting goes to the database. With a setting
// of 0, even a persistent cookie is kept as a session cookie.
void TDownloadManager::StoreCookie(std::unique_ptr<TBrowserCookie> aCookie) {
  if (!aCookie) return;
  const int lifetime = MaxCookieLifetime();
  if (aCookie->Persistent && lifetime > 0) {
    aCookie->CheckMaxLifetime(lifetime);
    // One cookie lives in one place: the stored one replaces a session cookie of the
    // same identity, which an expired one thereby ends as well.
    RemoveSessionCookie(*aCookie);
    // Locked only now because RemoveSessionCookie takes the write side of the same lock, which one
    // thread cannot hold together with the read side.
    const std::shared_lock Locker(SessionCookieList_MREW);
    if (FCookiesDBThread != nullptr && !FCookiesDBThread->StoreCookie(*aCookie))
      qCWarning(lcService).noquote() << "a cookie of" << aCookie->Domain << "could not be stored";
    return;
  }
  {
    // This block must end before AddSessionCookie asks for the write side; otherwise the thread
    // would wait for itself.
    const std::shared_lock Locker(SessionCookieList_MREW);
    // A stored cookie that stays beside the session one is found by both look-ups.
    if (FCookiesDBThread != nullptr && !FCookiesDBThread->RemoveCookie(aCookie->Name, aCookie->Domain, aCookie->Path))
      qCWarning(lcService).noquote() << "a stored cookie of" << aCookie->Domain << "could not be removed";
  }
  AddSessionCookie(std::move(aCookie));
}

// TDocHosts is a single host or a list of hosts, and its type picks the matching Check3rdPtyDomain
// overload. The result is always true; when no cookie matches, only the header text can show it.
template <class TDocHosts>
bool TDownloadManager::BuildCookieHeader(const TURI& aURI, const TDocHosts& aDocHosts, QString& aRsltCookies) {
  aRsltCookies.clear();
  const std::shared_lock Locker(SessionCookieList_MREW);
  TCookieList list;
  if (FSessionCookieList) {
    for (auto it = FSessionCookieList->rbegin(); it != FSessionCookieList->rend(); ++it) {
      TBrowserCookie* cookie = it->get();
      // The list receives a raw pointer while the session list keeps ownership. The read lock
      // lasts until the method returns, so no entry can be erased before the header is built.
      if (cookie != nullptr && cookie->CheckScope(aURI) && Check3rdPtyDomain(cookie->Domain, aDocHosts))
        list.Add(cookie);
    }
  }
  // None stored is no failure.
  if (FCookiesDBThread != nullptr) static_cast<void>(FCookiesDBThread->GetCookies(aURI, aDocHosts, list));
  // Sorted only after both sources have been added, so that session and stored cookies share one
  // order in the header.
  list.SortCookies();
  list.GetCookieHeader(aRsltCookies);
  return true;
}

bool TDownloadManager::GetCookies(const TURI& aURI, const QStringList& aDocHosts, QString& aRsltCookies) {
  return BuildCookieHeader(aURI, aDocHosts, aRsltCookies);
}

bool TDownloadManager::GetCookies(const TURI& aURI, const QString& aDocHost, QString& aRsltCookies) {
  return BuildCookieHeader(aURI, aDocHost, aRsltCookies);
}

// Asks the cookies thread for its cookies; CopyCookieResults fetches them afterwards under the
// read lock.
void TDownloadManager::GetAllCookies(win::HWND aHandle) {
  PostThreadMsg(ThreadID(TManagedThread::CookiesDB), COOKIESDB_SELECT_ALL_MSG, aHandle, 0);
}

bool TDownloadManager::CopyCookieResults(TFastList<TBrowserCookie>& aCookieList) {
  const std::shared_lock Locker(SessionCookieList_MREW);
  return FCookiesDBThread != nullptr && FCookiesDBThread->CopyResults(aCookieList);
}
