// The arguments of a navigation's start and end and of a new-window request: the
// three that a later runtime extends with a second version.
#include "webview2/uWVCoreWebView2Args.h"

#include "webview2/uWVWrapperCalls.h"

using namespace webview2;

namespace {

using TCompleted = TCoreWebView2NavigationCompletedEventArgs;
using TStarting = TCoreWebView2NavigationStartingEventArgs;
using TNewWindow = TCoreWebView2NewWindowRequestedEventArgs;

}  // namespace

TCompleted::TCoreWebView2NavigationCompletedEventArgs(ICoreWebView2NavigationCompletedEventArgs* aArgs)
    : FBaseIntf(com::TComPtr<ICoreWebView2NavigationCompletedEventArgs>::Retain(aArgs)) {
  wvcall::AskVersions("TCoreWebView2NavigationCompletedEventArgs.Create", FBaseIntf, FBaseIntf2);
}
TCompleted::~TCoreWebView2NavigationCompletedEventArgs() = default;

bool TCompleted::IsSuccess() const {
  return wvcall::ReadBool("TCoreWebView2NavigationCompletedEventArgs.IsSuccess", FBaseIntf,
                          &ICoreWebView2NavigationCompletedEventArgs::get_IsSuccess);
}
TWVWebErrorStatus TCompleted::WebErrorStatus() const {
  return wvcall::Read("TCoreWebView2NavigationCompletedEventArgs.WebErrorStatus", FBaseIntf,
                      &ICoreWebView2NavigationCompletedEventArgs::get_WebErrorStatus);
}
std::uint64_t TCompleted::NavigationID() const {
  return wvcall::Read("TCoreWebView2NavigationCompletedEventArgs.NavigationID", FBaseIntf,
                      &ICoreWebView2NavigationCompletedEventArgs::get_NavigationId);
}
std::int32_t TCompleted::HttpStatusCode() const {
  return wvcall::Read("TCoreWebView2NavigationCompletedEventArgs.HttpStatusCode", FBaseIntf2,
                      &ICoreWebView2NavigationCompletedEventArgs2::get_HttpStatusCode);
}

TStarting::TCoreWebView2NavigationStartingEventArgs(ICoreWebView2NavigationStartingEventArgs* aArgs)
    : FBaseIntf(com::TComPtr<ICoreWebView2NavigationStartingEventArgs>::Retain(aArgs)) {
  wvcall::AskVersions("TCoreWebView2NavigationStartingEventArgs.Create", FBaseIntf, FBaseIntf2);
}
TStarting::~TCoreWebView2NavigationStartingEventArgs() = default;

wvstring TStarting::URI() const {
  return wvcall::ReadText("TCoreWebView2NavigationStartingEventArgs.URI", FBaseIntf,
                          &ICoreWebView2NavigationStartingEventArgs::get_Uri);
}
bool TStarting::IsUserInitiated() const {
  return wvcall::ReadBool("TCoreWebView2NavigationStartingEventArgs.IsUserInitiated", FBaseIntf,
                          &ICoreWebView2NavigationStartingEventArgs::get_IsUserInitiated);
}
bool TStarting::IsRedirected() const {
  return wvcall::ReadBool("TCoreWebView2NavigationStartingEventArgs.IsRedirected", FBaseIntf,
                          &ICoreWebView2NavigationStartingEventArgs::get_IsRedirected);
}
com::TComPtr<ICoreWebView2HttpRequestHeaders> TStarting::RequestHeaders() const {
  return wvcall::ReadIntf("TCoreWebView2NavigationStartingEventArgs.RequestHeaders", FBaseIntf,
                          &ICoreWebView2NavigationStartingEventArgs::get_RequestHeaders);
}
bool TStarting::Cancel() const {
  return wvcall::ReadBool("TCoreWebView2NavigationStartingEventArgs.Cancel", FBaseIntf,
                          &ICoreWebView2NavigationStartingEventArgs::get_Cancel);
}
void TStarting::SetCancel(bool aValue) {
  wvcall::WriteBool("TCoreWebView2NavigationStartingEventArgs.Cancel", FBaseIntf,
                    &ICoreWebView2NavigationStartingEventArgs::put_Cancel, aValue);
}
std::uint64_t TStarting::NavigationID() const {
  return wvcall::Read("TCoreWebView2NavigationStartingEventArgs.NavigationID", FBaseIntf,
                      &ICoreWebView2NavigationStartingEventArgs::get_NavigationId);
}
wvstring TStarting::AdditionalAllowedFrameAncestors() const {
  return wvcall::ReadText("TCoreWebView2NavigationStartingEventArgs.AdditionalAllowedFrameAncestors", FBaseIntf2,
                          &ICoreWebView2NavigationStartingEventArgs2::get_AdditionalAllowedFrameAncestors);
}
void TStarting::SetAdditionalAllowedFrameAncestors(const wvstring& aValue) {
  wvcall::WriteText("TCoreWebView2NavigationStartingEventArgs.AdditionalAllowedFrameAncestors", FBaseIntf2,
                    &ICoreWebView2NavigationStartingEventArgs2::put_AdditionalAllowedFrameAncestors, aValue);
}

TNewWindow::TCoreWebView2NewWindowRequestedEventArgs(ICoreWebView2NewWindowRequestedEventArgs* aArgs)
    : FBaseIntf(com::TComPtr<ICoreWebView2NewWindowRequestedEventArgs>::Retain(aArgs)) {
  wvcall::AskVersions("TCoreWebView2NewWindowRequestedEventArgs.Create", FBaseIntf, FBaseIntf2);
}
TNewWindow::~TCoreWebView2NewWindowRequestedEventArgs() = default;

wvstring TNewWindow::URI() const {
  return wvcall::ReadText("TCoreWebView2NewWindowRequestedEventArgs.URI", FBaseIntf,
                          &ICoreWebView2NewWindowRequestedEventArgs::get_Uri);
}
com::TComPtr<ICoreWebView2> TNewWindow::NewWindow() const {
  return wvcall::ReadIntf("TCoreWebView2NewWindowRequestedEventArgs.NewWindow", FBaseIntf,
                          &ICoreWebView2NewWindowRequestedEventArgs::get_NewWindow);
}
void TNewWindow::SetNewWindow(ICoreWebView2* aValue) {
  wvcall::Write("TCoreWebView2NewWindowRequestedEventArgs.NewWindow", FBaseIntf,
                &ICoreWebView2NewWindowRequestedEventArgs::put_NewWindow, aValue);
}
bool TNewWindow::Handled() const {
  return wvcall::ReadBool("TCoreWebView2NewWindowRequestedEventArgs.Handled", FBaseIntf,
                          &ICoreWebView2NewWindowRequestedEventArgs::get_Handled);
}
void TNewWindow::SetHandled(bool aValue) {
  wvcall::WriteBool("TCoreWebView2NewWindowRequestedEventArgs.Handled", FBaseIntf,
                    &ICoreWebView2NewWindowRequestedEventArgs::put_Handled, aValue);
}
bool TNewWindow::IsUserInitiated() const {
  return wvcall::ReadBool("TCoreWebView2NewWindowRequestedEventArgs.IsUserInitiated", FBaseIntf,
                          &ICoreWebView2NewWindowRequestedEventArgs::get_IsUserInitiated);
}
com::TComPtr<ICoreWebView2Deferral> TNewWindow::Deferral() const {
  return wvcall::ReadIntf("TCoreWebView2NewWindowRequestedEventArgs.Deferral", FBaseIntf,
                          &ICoreWebView2NewWindowRequestedEventArgs::GetDeferral);
}
com::TComPtr<ICoreWebView2WindowFeatures> TNewWindow::WindowFeatures() const {
  return wvcall::ReadIntf("TCoreWebView2NewWindowRequestedEventArgs.WindowFeatures", FBaseIntf,
                          &ICoreWebView2NewWindowRequestedEventArgs::get_WindowFeatures);
}
wvstring TNewWindow::Name() const {
  return wvcall::ReadText("TCoreWebView2NewWindowRequestedEventArgs.Name", FBaseIntf2,
                          &ICoreWebView2NewWindowRequestedEventArgs2::get_Name);
}
