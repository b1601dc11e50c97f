#include "webview2/uWVCoreWebView2Cookie.h"

#include "webview2/uWVWrapperCalls.h"

#include <cmath>

using namespace webview2;

namespace {

constexpr double kUnixDay = 25569.0;  // 1970-01-01 as days since 1899-12-30
constexpr double kSecondsPerDay = 86400.0;
constexpr double kSessionCookie = -1.0;

}  // namespace

TCoreWebView2Cookie::TCoreWebView2Cookie(ICoreWebView2Cookie* aBaseIntf)
    : FBaseIntf(com::TComPtr<ICoreWebView2Cookie>::Retain(aBaseIntf)) {}
TCoreWebView2Cookie::~TCoreWebView2Cookie() = default;

void TCoreWebView2Cookie::SetBaseIntf(ICoreWebView2Cookie* aBaseIntf) {
  FBaseIntf = com::TComPtr<ICoreWebView2Cookie>::Retain(aBaseIntf);
}

wvstring TCoreWebView2Cookie::Name() const {
  return wvcall::ReadText("TCoreWebView2Cookie.Name", FBaseIntf, &ICoreWebView2Cookie::get_Name);
}
wvstring TCoreWebView2Cookie::Value() const {
  return wvcall::ReadText("TCoreWebView2Cookie.Value", FBaseIntf, &ICoreWebView2Cookie::get_Value);
}
void TCoreWebView2Cookie::SetValue(const wvstring& aValue) {
  wvcall::WriteText("TCoreWebView2Cookie.Value", FBaseIntf, &ICoreWebView2Cookie::put_Value, aValue);
}
wvstring TCoreWebView2Cookie::Domain() const {
  return wvcall::ReadText("TCoreWebView2Cookie.Domain", FBaseIntf, &ICoreWebView2Cookie::get_Domain);
}
wvstring TCoreWebView2Cookie::Path() const {
  return wvcall::ReadText("TCoreWebView2Cookie.Path", FBaseIntf, &ICoreWebView2Cookie::get_Path);
}
double TCoreWebView2Cookie::Expires() const {
  return wvcall::Read("TCoreWebView2Cookie.Expires", FBaseIntf, &ICoreWebView2Cookie::get_Expires);
}
void TCoreWebView2Cookie::SetExpires(double aValue) {
  wvcall::Write("TCoreWebView2Cookie.Expires", FBaseIntf, &ICoreWebView2Cookie::put_Expires, aValue);
}

TDateTime TCoreWebView2Cookie::ExpiresDate() const {
  double seconds = 0;
  if (!wvcall::Call("TCoreWebView2Cookie.ExpiresDate", FBaseIntf, &ICoreWebView2Cookie::get_Expires, &seconds) ||
      seconds == kSessionCookie || !std::isfinite(seconds))
    return 0;
  const double days = std::round(seconds) / kSecondsPerDay + kUnixDay;
  // Before 1899-12-30 the whole part counts days back while the fraction still counts
  // the time of that day forward.
  if (days >= 0) return days;
  const double day = std::floor(days);
  return day - (days - day);
}

void TCoreWebView2Cookie::SetExpiresDate(TDateTime aValue) {
  if (!std::isfinite(aValue)) return;
  const double day = std::trunc(aValue);
  const double time = std::fabs(aValue - day);
  const double seconds = std::round((day + time - kUnixDay) * kSecondsPerDay);
  wvcall::Write("TCoreWebView2Cookie.ExpiresDate", FBaseIntf, &ICoreWebView2Cookie::put_Expires, seconds);
}

bool TCoreWebView2Cookie::IsHttpOnly() const {
  return wvcall::ReadBool("TCoreWebView2Cookie.IsHttpOnly", FBaseIntf, &ICoreWebView2Cookie::get_IsHttpOnly);
}
void TCoreWebView2Cookie::SetIsHttpOnly(bool aValue) {
  wvcall::WriteBool("TCoreWebView2Cookie.IsHttpOnly", FBaseIntf, &ICoreWebView2Cookie::put_IsHttpOnly, aValue);
}
TWVCookieSameSiteKind TCoreWebView2Cookie::SameSite() const {
  return wvcall::Read("TCoreWebView2Cookie.SameSite", FBaseIntf, &ICoreWebView2Cookie::get_SameSite);
}
void TCoreWebView2Cookie::SetSameSite(TWVCookieSameSiteKind aValue) {
  wvcall::Write("TCoreWebView2Cookie.SameSite", FBaseIntf, &ICoreWebView2Cookie::put_SameSite, aValue);
}
bool TCoreWebView2Cookie::IsSecure() const {
  return wvcall::ReadBool("TCoreWebView2Cookie.IsSecure", FBaseIntf, &ICoreWebView2Cookie::get_IsSecure);
}
void TCoreWebView2Cookie::SetIsSecure(bool aValue) {
  wvcall::WriteBool("TCoreWebView2Cookie.IsSecure", FBaseIntf, &ICoreWebView2Cookie::put_IsSecure, aValue);
}
bool TCoreWebView2Cookie::IsSession() const {
  return wvcall::ReadBool("TCoreWebView2Cookie.IsSession", FBaseIntf, &ICoreWebView2Cookie::get_IsSession);
}
