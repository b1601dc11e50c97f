#pragma once
// The visitor the runtime calls once per cookie of a visit: the Own structure
// (which goes on and keeps every cookie), the Fast form calling a procedure and
// the Custom form handing each cookie to the browser component. The runtime's
// cookie record converts here, both ways.
#include <functional>

#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "chromium/wrappers/uCEFEventsCell.h"
#include "foundation/uChromiumTypes.h"
#include "platform/runtimes/chromium/capi/cef_callbacks.h"

// The record's fields as the program keeps them; the expiry reads 0 without one, and
// so do a creation and last access the runtime left all zero (a time its engine does
// not know).
[[nodiscard]] TCookie CefCookieToCookie(const cef_cookie_t& aRecord);
// The runtime's record over views of aCookie's texts (aCookie must outlive it);
// without an expiry the expiry is all zero, whatever date aCookie holds, and a
// creation or last access of 0 is all zero too.
[[nodiscard]] cef_cookie_t CookieToCefCookie(const TCookie& aCookie);

class ICefCookieVisitor : public virtual ICefBaseRefCounted {
 public:
  // True goes on to the next cookie; aDeleteCookie set to true deletes this one.
  [[nodiscard]] virtual bool visit(const TCookie& aCookie, int aCount, int aTotal, bool& aDeleteCookie) = 0;

 protected:
  ~ICefCookieVisitor() = default;
};

class TCefCookieVisitorOwn : public TCefBaseRefCountedOwn, public virtual ICefCookieVisitor {
 public:
  TCefCookieVisitorOwn();
  bool visit(const TCookie& aCookie, int aCount, int aTotal, bool& aDeleteCookie) override;
};

using TCefCookieVisitorProc =
    std::function<bool(const TCookie& aCookie, int aCount, int aTotal, bool& aDeleteCookie)>;

class TCefFastCookieVisitor : public TCefCookieVisitorOwn {
 public:
  // aVisitor must be set.
  explicit TCefFastCookieVisitor(TCefCookieVisitorProc aVisitor);
  bool visit(const TCookie& aCookie, int aCount, int aTotal, bool& aDeleteCookie) override;

 private:
  const TCefCookieVisitorProc FVisitor;
};

// Hands each cookie to the component with the visit's identifier, and tells it
// when the runtime let the visitor go, while the component is still there.
class TCefCustomCookieVisitor : public TCefCookieVisitorOwn {
 public:
  TCefCustomCookieVisitor(TCefEventsCellRef aEvents, int aID);
  ~TCefCustomCookieVisitor() override;
  // Without a component: go on, keep the cookie. A failure in the component is
  // reported here and the answers stand as they were.
  bool visit(const TCookie& aCookie, int aCount, int aTotal, bool& aDeleteCookie) override;

 private:
  TCefEventsLink FEvents;
  const int FID;
};
