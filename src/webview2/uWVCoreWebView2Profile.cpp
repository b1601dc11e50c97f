/*
 * Forwards the profile's properties to the runtime object and starts the clearing of browsing
 * data. Properties use the first version of the interface, the three clearing calls the second.
 * For a time range, both date-times are first turned into Unix seconds by UnixSeconds, and one
 * that cannot be converted stops the call before it reaches the runtime. A true result means that
 * the clearing was started, with its outcome left to the handler.
 */
#include "webview2/uWVCoreWebView2Profile.h"

#include "webview2/uWVWrapperCalls.h"

#include <cmath>
#include <optional>

using namespace webview2;

namespace {

// The date-time's seconds since 1970-01-01 00:00:00, read as UTC; nothing for a
// value that is no date-time (not finite, or before year 1 or after year 9999).
std::optional<double> UnixSeconds(double aDateTime) {
  constexpr double kFirstDay = -693594.0;  // 0001-01-01
  // An exclusive bound: 2958465.75, 18:00 on 9999-12-31, passes and 2958466.0 does not.
  constexpr double kLastDay = 2958466.0;   // 10000-01-01
  constexpr double kUnixDay = 25569.0;     // 1970-01-01
  // The finite test is needed besides the bounds: NaN compares false with both and would otherwise
  // reach llround, which has no defined result for it.
  if (!std::isfinite(aDateTime) || aDateTime < kFirstDay || aDateTime >= kLastDay) return std::nullopt;
  // Before 1899-12-30 the whole part counts days back while the fraction still counts
  // the time of that day forward.
  const double day = std::trunc(aDateTime);
  // For example, -1.25 splits into day -1 and time 0.25, together -0.75: 06:00 on 1899-12-29.
  // Using -1.25 directly would give 18:00 on the day before.
  const double time = std::fabs(aDateTime - day);
  // Rounding absorbs the binary error of day fractions. 25569.5 gives 0.5 * 86400 = 43200, noon on
  // 1970-01-01.
  return static_cast<double>(std::llround((day + time - kUnixDay) * 86400.0));
}

}  // namespace

// FBaseIntf is set in the initializer list because the body asks that object for its second
// version.
TCoreWebView2Profile::TCoreWebView2Profile(ICoreWebView2Profile* aBaseIntf)
    : FBaseIntf(com::TComPtr<ICoreWebView2Profile>::Retain(aBaseIntf)) {
  wvcall::AskVersions("TCoreWebView2Profile.Create", FBaseIntf, FBaseIntf2);
}

TCoreWebView2Profile::~TCoreWebView2Profile() = default;

wvstring TCoreWebView2Profile::ProfileName() const {
  return wvcall::ReadText("TCoreWebView2Profile.ProfileName", FBaseIntf, &ICoreWebView2Profile::get_ProfileName);
}
bool TCoreWebView2Profile::IsInPrivateModeEnabled() const {
  return wvcall::ReadBool("TCoreWebView2Profile.IsInPrivateModeEnabled", FBaseIntf,
                          &ICoreWebView2Profile::get_IsInPrivateModeEnabled);
}
wvstring TCoreWebView2Profile::ProfilePath() const {
  return wvcall::ReadText("TCoreWebView2Profile.ProfilePath", FBaseIntf, &ICoreWebView2Profile::get_ProfilePath);
}
wvstring TCoreWebView2Profile::DefaultDownloadFolderPath() const {
  return wvcall::ReadText("TCoreWebView2Profile.DefaultDownloadFolderPath", FBaseIntf,
                          &ICoreWebView2Profile::get_DefaultDownloadFolderPath);
}
void TCoreWebView2Profile::SetDefaultDownloadFolderPath(const wvstring& aValue) {
  wvcall::WriteText("TCoreWebView2Profile.DefaultDownloadFolderPath", FBaseIntf,
                    &ICoreWebView2Profile::put_DefaultDownloadFolderPath, aValue);
}
// The runtime's value 0 means automatic, so a failed read looks like that choice.
TWVPreferredColorScheme TCoreWebView2Profile::PreferredColorScheme() const {
  return wvcall::Read("TCoreWebView2Profile.PreferredColorScheme", FBaseIntf,
                      &ICoreWebView2Profile::get_PreferredColorScheme);
}
void TCoreWebView2Profile::SetPreferredColorScheme(TWVPreferredColorScheme aValue) {
  wvcall::Write("TCoreWebView2Profile.PreferredColorScheme", FBaseIntf, &ICoreWebView2Profile::put_PreferredColorScheme,
                aValue);
}

bool TCoreWebView2Profile::ClearBrowsingData(TWVBrowsingDataKinds aDataKinds,
                                             ICoreWebView2ClearBrowsingDataCompletedHandler* aHandler) {
  return aHandler && wvcall::Call("TCoreWebView2Profile.ClearBrowsingData", FBaseIntf2,
                                  &ICoreWebView2Profile2::ClearBrowsingData, aDataKinds, aHandler);
}

bool TCoreWebView2Profile::ClearBrowsingDataInTimeRange(TWVBrowsingDataKinds aDataKinds, double aStartTime,
                                                        double aEndTime,
                                                        ICoreWebView2ClearBrowsingDataCompletedHandler* aHandler) {
  const auto start = UnixSeconds(aStartTime);
  const auto end = UnixSeconds(aEndTime);
  // The tests stand before the call because *start and *end may be read only when both hold a
  // value. The order of the two times is not checked here.
  return aHandler && start && end &&
         wvcall::Call("TCoreWebView2Profile.ClearBrowsingDataInTimeRange", FBaseIntf2,
                      &ICoreWebView2Profile2::ClearBrowsingDataInTimeRange, aDataKinds, *start, *end, aHandler);
}

bool TCoreWebView2Profile::ClearBrowsingDataAll(ICoreWebView2ClearBrowsingDataCompletedHandler* aHandler) {
  return aHandler && wvcall::Call("TCoreWebView2Profile.ClearBrowsingDataAll", FBaseIntf2,
                                  &ICoreWebView2Profile2::ClearBrowsingDataAll, aHandler);
}
