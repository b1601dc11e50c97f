/*
 * Reads and sets the profile name and the private mode that a WebView2 controller is to be created
 * with. The values live in the runtime's options object, not here, so set them before that object
 * is used to create a controller.
 */
#include "webview2/uWVCoreWebView2ControllerOptions.h"

#include "webview2/uWVWrapperCalls.h"

using namespace webview2;

TCoreWebView2ControllerOptions::TCoreWebView2ControllerOptions(ICoreWebView2ControllerOptions* aBaseIntf)
    : FBaseIntf(com::TComPtr<ICoreWebView2ControllerOptions>::Retain(aBaseIntf)) {}

TCoreWebView2ControllerOptions::~TCoreWebView2ControllerOptions() = default;

// Later calls go to the new options object; values set on the earlier one are not carried over.
void TCoreWebView2ControllerOptions::SetBaseIntf(ICoreWebView2ControllerOptions* aBaseIntf) {
  FBaseIntf = com::TComPtr<ICoreWebView2ControllerOptions>::Retain(aBaseIntf);
}

wvstring TCoreWebView2ControllerOptions::ProfileName() const {
  return wvcall::ReadText("TCoreWebView2ControllerOptions.ProfileName", FBaseIntf,
                          &ICoreWebView2ControllerOptions::get_ProfileName);
}
// Gives no result, so read ProfileName back if you must know whether the runtime accepted the
// name.
void TCoreWebView2ControllerOptions::SetProfileName(const wvstring& aValue) {
  wvcall::WriteText("TCoreWebView2ControllerOptions.ProfileName", FBaseIntf,
                    &ICoreWebView2ControllerOptions::put_ProfileName, aValue);
}
bool TCoreWebView2ControllerOptions::IsInPrivateModeEnabled() const {
  return wvcall::ReadBool("TCoreWebView2ControllerOptions.IsInPrivateModeEnabled", FBaseIntf,
                          &ICoreWebView2ControllerOptions::get_IsInPrivateModeEnabled);
}
void TCoreWebView2ControllerOptions::SetIsInPrivateModeEnabled(bool aValue) {
  wvcall::WriteBool("TCoreWebView2ControllerOptions.IsInPrivateModeEnabled", FBaseIntf,
                    &ICoreWebView2ControllerOptions::put_IsInPrivateModeEnabled, aValue);
}
