#include "chromium/wrappers/uCEFRequest.h"

#include "chromium/wrappers/uCEFComponentInterfaces.h"
#include "chromium/wrappers/uCEFLibFunctions.h"
#include "chromium/wrappers/uCEFPostData.h"
#include "chromium/wrappers/uCEFStrings.h"

bool TCefRequestRef::IsReadOnly() { return S()->is_read_only(S()) != 0; }

QString TCefRequestRef::GetUrl() { return CefUserFreeStringToText(S()->get_url(S())); }

QString TCefRequestRef::GetMethod() { return CefUserFreeStringToText(S()->get_method(S())); }

TRefPtr<ICefPostData> TCefRequestRef::GetPostData() { return TCefPostDataRef::UnWrap(S()->get_post_data(S())); }

void TCefRequestRef::GetHeaderMap(ICefStringMultimap& aHeaderMap) { S()->get_header_map(S(), aHeaderMap.GetHandle()); }

void TCefRequestRef::SetUrl(const QString& aValue) {
  const cef_string_t url = TextToCefString(aValue);
  S()->set_url(S(), &url);
}

void TCefRequestRef::SetMethod(const QString& aValue) {
  const cef_string_t method = TextToCefString(aValue);
  S()->set_method(S(), &method);
}

void TCefRequestRef::SetReferrer(const QString& aReferrerUrl, TCefReferrerPolicy aPolicy) {
  const cef_string_t referrer = TextToCefString(aReferrerUrl);
  S()->set_referrer(S(), &referrer, aPolicy);
}

QString TCefRequestRef::GetReferrerUrl() { return CefUserFreeStringToText(S()->get_referrer_url(S())); }

TCefReferrerPolicy TCefRequestRef::GetReferrerPolicy() { return S()->get_referrer_policy(S()); }

void TCefRequestRef::SetPostData(const TRefPtr<ICefPostData>& aValue) {
  // The runtime would take null for "no body"; the request keeps its own instead.
  if (aValue) S()->set_post_data(S(), CefGetData<cef_post_data_t>(aValue));
}

void TCefRequestRef::SetHeaderMap(ICefStringMultimap& aHeaderMap) { S()->set_header_map(S(), aHeaderMap.GetHandle()); }

QString TCefRequestRef::GetHeaderByName(const QString& aName) {
  const cef_string_t name = TextToCefString(aName);
  return CefUserFreeStringToText(S()->get_header_by_name(S(), &name));
}

void TCefRequestRef::SetHeaderByName(const QString& aName, const QString& aValue, bool aOverwrite) {
  const cef_string_t name = TextToCefString(aName);
  const cef_string_t value = TextToCefString(aValue);
  S()->set_header_by_name(S(), &name, &value, aOverwrite ? 1 : 0);
}

int TCefRequestRef::GetFlags() { return S()->get_flags(S()); }

void TCefRequestRef::SetFlags(int aFlags) { S()->set_flags(S(), aFlags); }

QString TCefRequestRef::GetFirstPartyForCookies() {
  return CefUserFreeStringToText(S()->get_first_party_for_cookies(S()));
}

void TCefRequestRef::SetFirstPartyForCookies(const QString& aUrl) {
  const cef_string_t url = TextToCefString(aUrl);
  S()->set_first_party_for_cookies(S(), &url);
}

void TCefRequestRef::Assign(const QString& aUrl, const QString& aMethod, const TRefPtr<ICefPostData>& aPostData,
                            ICefStringMultimap& aHeaderMap) {
  const cef_string_t url = TextToCefString(aUrl);
  const cef_string_t method = TextToCefString(aMethod);
  S()->set(S(), &url, &method, CefGetData<cef_post_data_t>(aPostData), aHeaderMap.GetHandle());
}

TCefResourceType TCefRequestRef::GetResourceType() {
  return static_cast<TCefResourceType>(S()->get_resource_type(S()));
}

TCefTransitionType TCefRequestRef::GetTransitionType() { return S()->get_transition_type(S()); }

std::uint64_t TCefRequestRef::GetIdentifier() { return S()->get_identifier(S()); }

TRefPtr<ICefRequest> TCefRequestRef::UnWrap(void* aData) {
  return TCefBaseRefCountedRef::UnWrap<TCefRequestRef, ICefRequest>(aData);
}

TRefPtr<ICefRequest> TCefRequestRef::New() {
  if (!CefLibLoaded()) return {};
  return UnWrap(GCefExports.cef_request_create());
}
