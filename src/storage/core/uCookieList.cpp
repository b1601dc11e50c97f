#include "storage/core/uCookieList.h"

#include <memory>

TCookieList::~TCookieList() { FreeOwnedCookies(); }

void TCookieList::GetCookieHeader(QString& RsltCookies) const {
  for (int i = 0; i < Count(); ++i) {
    const TBrowserCookie* cookie = (*this)[i];
    if (cookie == nullptr) continue;
    RsltCookies += cookie->Name + u'=' + cookie->Value + u';';
  }
  if (RsltCookies.endsWith(u';')) RsltCookies.chop(1);
}

int CompareCookies(const TBrowserCookie* a, const TBrowserCookie* b) {
  if (a->Path.size() != b->Path.size()) return a->Path.size() > b->Path.size() ? -1 : 1;
  if (a->Creation < b->Creation) return -1;
  if (a->Creation > b->Creation) return 1;
  return 0;
}

void TCookieList::SortCookies() {
  // Empty slots sort last; GetCookieHeader skips them.
  Sort([](const TBrowserCookie* a, const TBrowserCookie* b) {
    if (a == nullptr || b == nullptr) return (a == nullptr) - (b == nullptr);
    return CompareCookies(a, b);
  });
}

void TCookieList::FreeOwnedCookies() {
  for (int i = Count() - 1; i >= 0; --i) {
    TBrowserCookie*& cookie = (*this)[i];
    if (cookie == nullptr || !cookie->MustFree) continue;
    std::unique_ptr<TBrowserCookie> owned(cookie);
    cookie = nullptr;
  }
}
