#pragma once
// The options a controller is made with: its profile's name and private mode.
#include "platform/runtimes/com/uComObject.h"
#include "platform/runtimes/webview2/api/uWebView2Settings.h"
#include "platform/runtimes/webview2/library/uRuntimeHost.h"

#include <QString>

namespace webview2::runtime {

// A profile name: up to 64 letters, digits, '-' and '_' (it names a folder).
[[nodiscard]] bool IsProfileName(const QString& aName);

class TControllerOptions final : public com::TComObject<TControllerOptions, ICoreWebView2ControllerOptions> {
 public:
  HRESULT get_ProfileName(LPWSTR* aValue) override;
  HRESULT put_ProfileName(LPCWSTR aValue) override;
  HRESULT get_IsInPrivateModeEnabled(BOOL* aValue) override;
  HRESULT put_IsInPrivateModeEnabled(BOOL aValue) override;

 private:
  TLiveObject fLive;
  QString fProfileName;
  bool fPrivate = false;
};

}  // namespace webview2::runtime
