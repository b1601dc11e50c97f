#pragma once
// The profile a browser works in: its name, folder and private mode as the controller
// was made with them, its download folder and colour scheme, and the clearing of its
// browsing data (completed later, from the owner's loop).
#include "platform/runtimes/com/uComObject.h"
#include "platform/runtimes/webview2/api/uWebView2Settings.h"
#include "platform/runtimes/webview2/library/uCookies.h"
#include "platform/runtimes/webview2/library/uDelivery.h"
#include "platform/runtimes/webview2/library/uRuntimeHost.h"
#include "platform/runtimes/webview2/library/uVersionOffer.h"

#include <QString>

namespace webview2::runtime {

struct TProfileSetup {
  std::uint64_t ownerThread = 0;
  QString name;  // as the controller's options gave it; "Default" without
  bool inPrivate = false;
  QString path;  // the profile's folder under the user data folder
  std::shared_ptr<TCookieJar> cookies;  // the profile's, which clearing its data empties
};

class TProfile final : public com::TComObject<TProfile, ICoreWebView2Profile2> {
 public:
  explicit TProfile(TProfileSetup aSetup);

  HRESULT QueryInterface(REFIID aIid, void** aObject) override;

  HRESULT get_ProfileName(LPWSTR* aValue) override;
  HRESULT get_IsInPrivateModeEnabled(BOOL* aValue) override;
  HRESULT get_ProfilePath(LPWSTR* aValue) override;
  HRESULT get_DefaultDownloadFolderPath(LPWSTR* aValue) override;
  HRESULT put_DefaultDownloadFolderPath(LPCWSTR aValue) override;
  HRESULT get_PreferredColorScheme(COREWEBVIEW2_PREFERRED_COLOR_SCHEME* aValue) override;
  HRESULT put_PreferredColorScheme(COREWEBVIEW2_PREFERRED_COLOR_SCHEME aValue) override;
  HRESULT ClearBrowsingData(COREWEBVIEW2_BROWSING_DATA_KINDS aDataKinds,
                            ICoreWebView2ClearBrowsingDataCompletedHandler* aHandler) override;
  HRESULT ClearBrowsingDataInTimeRange(COREWEBVIEW2_BROWSING_DATA_KINDS aDataKinds, double aStartTime, double aEndTime,
                                       ICoreWebView2ClearBrowsingDataCompletedHandler* aHandler) override;
  HRESULT ClearBrowsingDataAll(ICoreWebView2ClearBrowsingDataCompletedHandler* aHandler) override;

 private:
  HRESULT Complete(ICoreWebView2ClearBrowsingDataCompletedHandler* aHandler);

  TLiveObject fLive;
  const TProfileSetup fSetup;
  const TVersionOffer fVersions;
  TDelivery fDelivery;
  QString fDownloadFolder;
  COREWEBVIEW2_PREFERRED_COLOR_SCHEME fColorScheme = 0;  // auto
};

}  // namespace webview2::runtime
