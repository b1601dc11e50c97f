#include "chromium/wrappers/uCEFCookieVisitor.h"

#include <QtGlobal>

#include <cstddef>

#include "chromium/wrappers/uCEFExceptions.h"
#include "chromium/wrappers/uCEFStrings.h"
#include "chromium/wrappers/uCEFTime.h"

static_assert(sizeof(cef_cookie_t) == 216);
static_assert(offsetof(cef_cookie_t, secure) == 96 && offsetof(cef_cookie_t, creation) == 104);
static_assert(offsetof(cef_cookie_t, has_expires) == 168 && offsetof(cef_cookie_t, expires) == 172);
static_assert(offsetof(cef_cookie_t, same_site) == 204 && offsetof(cef_cookie_t, priority) == 208);

namespace {

int CefInt(bool aValue) { return aValue ? 1 : 0; }

// A cookie's creation and last access: a record without a date (the runtime's zeroed
// one) is a time the runtime does not know, 0 here, and back.
TDateTime CookieTime(const cef_time_t& aTime) {
  const bool unknown = aTime.year == 0 && aTime.month == 0 && aTime.day_of_month == 0;
  return unknown ? 0 : CefTimeToDateTime(aTime);
}

cef_time_t CookieRecordTime(TDateTime aTime) { return aTime == 0 ? cef_time_t{} : DateTimeToCefTime(aTime); }

int CEF_CALLBACK cef_cookie_visitor_visit(cef_cookie_visitor_t* aSelf, const cef_cookie_t* aCookie, int aCount,
                                          int aTotal, int* aDeleteCookie) {
  bool deleteCookie = false;
  const bool result = CefCallbackBoundary("cef_cookie_visitor_visit", true, [&] {
    auto* object = TCefBaseRefCountedOwn::ObjectAs<TCefCookieVisitorOwn>(aSelf);
    if (object == nullptr || aCookie == nullptr) return true;
    return object->visit(CefCookieToCookie(*aCookie), aCount, aTotal, deleteCookie);
  });
  if (aDeleteCookie != nullptr) *aDeleteCookie = CefInt(deleteCookie);
  return CefInt(result);
}

}  // namespace

TCookie CefCookieToCookie(const cef_cookie_t& aRecord) {
  TCookie cookie;
  cookie.name = CefStringToText(&aRecord.name);
  cookie.value = CefStringToText(&aRecord.value);
  cookie.domain = CefStringToText(&aRecord.domain);
  cookie.path = CefStringToText(&aRecord.path);
  cookie.creation = CookieTime(aRecord.creation);
  cookie.last_access = CookieTime(aRecord.last_access);
  cookie.has_expires = aRecord.has_expires != 0;
  cookie.expires = cookie.has_expires ? CefTimeToDateTime(aRecord.expires) : 0;
  cookie.secure = aRecord.secure != 0;
  cookie.httponly = aRecord.httponly != 0;
  cookie.same_site = static_cast<TCefCookieSameSite>(aRecord.same_site);
  cookie.priority = aRecord.priority;
  return cookie;
}

cef_cookie_t CookieToCefCookie(const TCookie& aCookie) {
  cef_cookie_t record{};
  record.name = TextToCefString(aCookie.name);
  record.value = TextToCefString(aCookie.value);
  record.domain = TextToCefString(aCookie.domain);
  record.path = TextToCefString(aCookie.path);
  record.secure = CefInt(aCookie.secure);
  record.httponly = CefInt(aCookie.httponly);
  record.creation = CookieRecordTime(aCookie.creation);
  record.last_access = CookieRecordTime(aCookie.last_access);
  record.has_expires = CefInt(aCookie.has_expires);
  if (aCookie.has_expires) record.expires = DateTimeToCefTime(aCookie.expires);
  record.same_site = static_cast<cef_cookie_same_site_t>(aCookie.same_site);
  record.priority = static_cast<cef_cookie_priority_t>(aCookie.priority);
  return record;
}

TCefCookieVisitorOwn::TCefCookieVisitorOwn() : TCefBaseRefCountedOwn(sizeof(cef_cookie_visitor_t)) {
  Data<cef_cookie_visitor_t>()->visit = cef_cookie_visitor_visit;
}

bool TCefCookieVisitorOwn::visit(const TCookie&, int, int, bool&) { return true; }

TCefFastCookieVisitor::TCefFastCookieVisitor(TCefCookieVisitorProc aVisitor) : FVisitor(std::move(aVisitor)) {
  Q_ASSERT(FVisitor);
}

bool TCefFastCookieVisitor::visit(const TCookie& aCookie, int aCount, int aTotal, bool& aDeleteCookie) {
  return FVisitor(aCookie, aCount, aTotal, aDeleteCookie);
}

TCefCustomCookieVisitor::TCefCustomCookieVisitor(TCefEventsCellRef aEvents, int aID)
    : FEvents(std::move(aEvents)), FID(aID) {}

TCefCustomCookieVisitor::~TCefCustomCookieVisitor() {
  CefCallbackBoundary("TCefCustomCookieVisitor.Destroy", [&] {
    FEvents.Forward([&](IChromiumEvents& aEvents) { aEvents.DoCookieVisitorDestroyed(FID); });
  });
  FEvents.RemoveReferences();
}

bool TCefCustomCookieVisitor::visit(const TCookie& aCookie, int aCount, int aTotal, bool& aDeleteCookie) {
  // The component answers through these; a failure leaves them as preset.
  bool result = true;
  bool deleteCookie = false;
  CefGuarded("TCefCustomCookieVisitor.visit", [&] {
    FEvents.Forward([&](IChromiumEvents& aEvents) {
      aEvents.DoCookiesVisited(aCookie, aCount, aTotal, FID, deleteCookie, result);
    });
  });
  aDeleteCookie = deleteCookie;
  return result;
}
