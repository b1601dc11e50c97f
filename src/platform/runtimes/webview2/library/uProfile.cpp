/*
 * Answers a profile's properties and its requests to clear browsing data. Names and paths come
 * from the setup given at construction, while the download folder and the colour scheme can be
 * changed and are recorded when they are. The three clearing methods share one course: record the
 * call, hand the kinds to ClearCookies if the setup has a cookie store, then let Complete queue
 * the owner's handler.
 */
#include "platform/runtimes/webview2/library/uProfile.h"

#include "platform/runtimes/webview2/library/uCallbackNotes.h"
#include "platform/runtimes/webview2/library/uProfileCookies.h"
#include "platform/runtimes/webview2/library/uValues.h"
#include "platform/runtimes/webview2/library/uVersionedQuery.h"

#include <QDir>
#include <cmath>

namespace webview2::runtime {

namespace {
constexpr char kObject[] = "ICoreWebView2Profile";
}  // namespace

// Members are initialised in the order the class declares them, so fSetup must be declared before
// fDelivery, which reads the owner thread from it. Reading aSetup there instead would use an
// object already moved from.
TProfile::TProfile(TProfileSetup aSetup)
    : fSetup(std::move(aSetup)),
      fVersions(CurrentOffer(TVersionedKind::Profile)),
      fDelivery(fSetup.ownerThread),
      fDownloadFolder(QDir::home().filePath(QStringLiteral("Downloads"))) {}

// Which of the two interfaces is handed out depends on fVersions, fixed when the profile was made.
HRESULT TProfile::QueryInterface(REFIID aIid, void** aObject) {
  return QueryVersioned<ICoreWebView2Profile, ICoreWebView2Profile2>(this, fVersions, aIid, aObject);
}

HRESULT TProfile::get_ProfileName(LPWSTR* aValue) { return GiveText(fSetup.name, aValue); }
HRESULT TProfile::get_IsInPrivateModeEnabled(BOOL* aValue) { return GiveFlag(fSetup.inPrivate, aValue); }
HRESULT TProfile::get_ProfilePath(LPWSTR* aValue) { return GiveText(fSetup.path, aValue); }
HRESULT TProfile::get_DefaultDownloadFolderPath(LPWSTR* aValue) { return GiveText(fDownloadFolder, aValue); }

// Empty and relative paths are refused and the old folder stays. Whether the folder exists is not
// checked here.
HRESULT TProfile::put_DefaultDownloadFolderPath(LPCWSTR aValue) {
  const QString folder = TextOf(aValue);
  if (folder.isEmpty() || QDir::isRelativePath(folder)) return com::E_INVALIDARG;
  // Stored and recorded in cleaned form: "/data/a/../b/" becomes "/data/b".
  fDownloadFolder = QDir::cleanPath(folder);
  RecordCall(kObject, "put_DefaultDownloadFolderPath", {{QStringLiteral("value"), fDownloadFolder}});
  return com::S_OK;
}

HRESULT TProfile::get_PreferredColorScheme(COREWEBVIEW2_PREFERRED_COLOR_SCHEME* aValue) {
  return GiveValue(fColorScheme, aValue);
}

// 0, 1 and 2 are stored; -1 or 3 is refused with nothing recorded.
HRESULT TProfile::put_PreferredColorScheme(COREWEBVIEW2_PREFERRED_COLOR_SCHEME aValue) {
  // Auto, light or dark.
  if (aValue < 0 || aValue > 2) return com::E_INVALIDARG;
  fColorScheme = aValue;
  RecordCall(kObject, "put_PreferredColorScheme", {{QStringLiteral("value"), aValue}});
  return com::S_OK;
}

// A null handler is fine: the owner just does not hear of the end.
HRESULT TProfile::Complete(ICoreWebView2ClearBrowsingDataCompletedHandler* aHandler) {
  if (!aHandler) return com::S_OK;
  // The handler runs after this call has returned, so the queued lambda holds its own reference;
  // the caller may release its own meanwhile.
  auto handler = com::TComPtr<ICoreWebView2ClearBrowsingDataCompletedHandler>::Retain(aHandler);
  // E_FAIL means the handler could not be queued; the clearing was already asked for by then.
  return fDelivery.Later(this, [handler] { (void)CallHandler(*handler, com::S_OK); }) ? com::S_OK : com::E_FAIL;
}

HRESULT TProfile::ClearBrowsingData(COREWEBVIEW2_BROWSING_DATA_KINDS aDataKinds,
                                    ICoreWebView2ClearBrowsingDataCompletedHandler* aHandler) {
  RecordCall(kObject, "ClearBrowsingData", {{QStringLiteral("dataKinds"), aDataKinds}});
  // Without a cookie store this is skipped and the handler is still told S_OK.
  if (fSetup.cookies) ClearCookies(*fSetup.cookies, aDataKinds);
  return Complete(aHandler);
}

HRESULT TProfile::ClearBrowsingDataInTimeRange(COREWEBVIEW2_BROWSING_DATA_KINDS aDataKinds, double aStartTime,
                                               double aEndTime,
                                               ICoreWebView2ClearBrowsingDataCompletedHandler* aHandler) {
  // Equal times pass. NaN needs the finite tests, as comparing it with anything is false, and the
  // rounding to milliseconds below needs finite numbers: 1.5 becomes 1500.
  if (!std::isfinite(aStartTime) || !std::isfinite(aEndTime) || aStartTime > aEndTime) return com::E_INVALIDARG;
  RecordCall(kObject, "ClearBrowsingDataInTimeRange",
             {{QStringLiteral("dataKinds"), aDataKinds},
              {QStringLiteral("startTime"), aStartTime},
              {QStringLiteral("endTime"), aEndTime}});
  // The times are seconds since 1970.
  if (fSetup.cookies)
    ClearCookies(*fSetup.cookies, aDataKinds,
                 QDateTime::fromMSecsSinceEpoch(std::llround(aStartTime * 1000.0), Qt::UTC),
                 QDateTime::fromMSecsSinceEpoch(std::llround(aEndTime * 1000.0), Qt::UTC));
  return Complete(aHandler);
}

HRESULT TProfile::ClearBrowsingDataAll(ICoreWebView2ClearBrowsingDataCompletedHandler* aHandler) {
  RecordCall(kObject, "ClearBrowsingDataAll");
  // No kinds come from the caller, so the constant for the whole profile takes their place, with
  // no time limits.
  if (fSetup.cookies) ClearCookies(*fSetup.cookies, kBrowsingDataAllProfile);
  return Complete(aHandler);
}

}  // namespace webview2::runtime
