#pragma once
// The cookies of one request, from which its Cookie header is built: the session
// cookies that apply (the central service object keeps them) and the stored ones read
// for this request (the list owns those, marked MustFree).
#include <QString>

#include "foundation/uFastList.h"
#include "storage/core/uBrowserCookie.h"

class TCookieList : public TFastList<TBrowserCookie> {
 public:
  TCookieList() = default;
  // Frees the cookies it owns; the session cookies stay with their owner.
  ~TCookieList() override;

  // Appends "name=value;" per cookie in list order and drops the last ";": a=1;b=2,
  // no blank after the separator. The caller empties RsltCookies first.
  void GetCookieHeader(QString& RsltCookies) const;
  // The longer path first; for paths of equal length the older cookie first.
  void SortCookies();
  // Frees, last to first, every cookie marked MustFree and clears its slot.
  void FreeOwnedCookies();
};

// <0 when a sorts before b: longer path, then older creation.
int CompareCookies(const TBrowserCookie* a, const TBrowserCookie* b);
