#pragma once
// The binding's wrapper over a browser's profile (versions 1 and 2): its name, folder,
// private mode, download folder and colour scheme, and the clearing of its browsing
// data, which needs the second version. Main thread only.
#include "platform/runtimes/com/uUnknown.h"
#include "platform/runtimes/webview2/api/uWebView2Settings.h"
#include "webview2/uWVTypes.h"

// The runtime's values unchanged.
using TWVPreferredColorScheme = webview2::COREWEBVIEW2_PREFERRED_COLOR_SCHEME;
using TWVBrowsingDataKinds = webview2::COREWEBVIEW2_BROWSING_DATA_KINDS;

class TCoreWebView2Profile {
 public:
  explicit TCoreWebView2Profile(webview2::ICoreWebView2Profile* aBaseIntf);
  TCoreWebView2Profile(const TCoreWebView2Profile&) = delete;
  TCoreWebView2Profile& operator=(const TCoreWebView2Profile&) = delete;
  ~TCoreWebView2Profile();

  [[nodiscard]] bool Initialized() const { return static_cast<bool>(FBaseIntf); }
  [[nodiscard]] webview2::ICoreWebView2Profile* BaseIntf() const { return FBaseIntf.Get(); }

  [[nodiscard]] wvstring ProfileName() const;
  [[nodiscard]] bool IsInPrivateModeEnabled() const;
  [[nodiscard]] wvstring ProfilePath() const;
  [[nodiscard]] wvstring DefaultDownloadFolderPath() const;
  void SetDefaultDownloadFolderPath(const wvstring& aValue);
  [[nodiscard]] TWVPreferredColorScheme PreferredColorScheme() const;
  void SetPreferredColorScheme(TWVPreferredColorScheme aValue);

  // Each completes later through aHandler; false without a call when aHandler is
  // nullptr or the second version is missing.
  [[nodiscard]] bool ClearBrowsingData(TWVBrowsingDataKinds aDataKinds,
                                       webview2::ICoreWebView2ClearBrowsingDataCompletedHandler* aHandler);
  // The times are days since 1899-12-30 read as UTC; the runtime gets them as whole
  // seconds since 1970. A time that is not a finite number gives false without a call.
  [[nodiscard]] bool ClearBrowsingDataInTimeRange(TWVBrowsingDataKinds aDataKinds, double aStartTime, double aEndTime,
                                                  webview2::ICoreWebView2ClearBrowsingDataCompletedHandler* aHandler);
  [[nodiscard]] bool ClearBrowsingDataAll(webview2::ICoreWebView2ClearBrowsingDataCompletedHandler* aHandler);

 private:
  com::TComPtr<webview2::ICoreWebView2Profile> FBaseIntf;
  com::TComPtr<webview2::ICoreWebView2Profile2> FBaseIntf2;
};
