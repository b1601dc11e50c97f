// The arguments an owner answers with more than a flag: a page's resource request
// (a response of its own), a download's start (where the file goes) and a context
// menu (the entry picked in the owner's own menu).
#include "webview2/uWVCoreWebView2Args.h"

#include "webview2/uWVWrapperCalls.h"

using namespace webview2;

namespace {

using TResource = TCoreWebView2WebResourceRequestedEventArgs;
using TDownload = TCoreWebView2DownloadStartingEventArgs;
using TMenu = TCoreWebView2ContextMenuRequestedEventArgs;

}  // namespace

TResource::TCoreWebView2WebResourceRequestedEventArgs(ICoreWebView2WebResourceRequestedEventArgs* aArgs)
    : FBaseIntf(com::TComPtr<ICoreWebView2WebResourceRequestedEventArgs>::Retain(aArgs)) {}
TResource::~TCoreWebView2WebResourceRequestedEventArgs() = default;

com::TComPtr<ICoreWebView2WebResourceRequest> TResource::Request() const {
  return wvcall::ReadIntf("TCoreWebView2WebResourceRequestedEventArgs.Request", FBaseIntf,
                          &ICoreWebView2WebResourceRequestedEventArgs::get_Request);
}
com::TComPtr<ICoreWebView2WebResourceResponse> TResource::Response() const {
  return wvcall::ReadIntf("TCoreWebView2WebResourceRequestedEventArgs.Response", FBaseIntf,
                          &ICoreWebView2WebResourceRequestedEventArgs::get_Response);
}
void TResource::SetResponse(ICoreWebView2WebResourceResponse* aValue) {
  wvcall::Write("TCoreWebView2WebResourceRequestedEventArgs.Response", FBaseIntf,
                &ICoreWebView2WebResourceRequestedEventArgs::put_Response, aValue);
}
com::TComPtr<ICoreWebView2Deferral> TResource::Deferral() const {
  return wvcall::ReadIntf("TCoreWebView2WebResourceRequestedEventArgs.Deferral", FBaseIntf,
                          &ICoreWebView2WebResourceRequestedEventArgs::GetDeferral);
}
TWVWebResourceContext TResource::ResourceContext() const {
  return TWVWebResourceContext{wvcall::Read("TCoreWebView2WebResourceRequestedEventArgs.ResourceContext", FBaseIntf,
                                            &ICoreWebView2WebResourceRequestedEventArgs::get_ResourceContext)};
}

TDownload::TCoreWebView2DownloadStartingEventArgs(ICoreWebView2DownloadStartingEventArgs* aArgs)
    : FBaseIntf(com::TComPtr<ICoreWebView2DownloadStartingEventArgs>::Retain(aArgs)) {}
TDownload::~TCoreWebView2DownloadStartingEventArgs() = default;

com::TComPtr<ICoreWebView2DownloadOperation> TDownload::DownloadOperation() const {
  return wvcall::ReadIntf("TCoreWebView2DownloadStartingEventArgs.DownloadOperation", FBaseIntf,
                          &ICoreWebView2DownloadStartingEventArgs::get_DownloadOperation);
}
bool TDownload::Cancel() const {
  return wvcall::ReadBool("TCoreWebView2DownloadStartingEventArgs.Cancel", FBaseIntf,
                          &ICoreWebView2DownloadStartingEventArgs::get_Cancel);
}
void TDownload::SetCancel(bool aValue) {
  wvcall::WriteBool("TCoreWebView2DownloadStartingEventArgs.Cancel", FBaseIntf,
                    &ICoreWebView2DownloadStartingEventArgs::put_Cancel, aValue);
}
wvstring TDownload::ResultFilePath() const {
  return wvcall::ReadText("TCoreWebView2DownloadStartingEventArgs.ResultFilePath", FBaseIntf,
                          &ICoreWebView2DownloadStartingEventArgs::get_ResultFilePath);
}
void TDownload::SetResultFilePath(const wvstring& aValue) {
  wvcall::WriteText("TCoreWebView2DownloadStartingEventArgs.ResultFilePath", FBaseIntf,
                    &ICoreWebView2DownloadStartingEventArgs::put_ResultFilePath, aValue);
}
bool TDownload::Handled() const {
  return wvcall::ReadBool("TCoreWebView2DownloadStartingEventArgs.Handled", FBaseIntf,
                          &ICoreWebView2DownloadStartingEventArgs::get_Handled);
}
void TDownload::SetHandled(bool aValue) {
  wvcall::WriteBool("TCoreWebView2DownloadStartingEventArgs.Handled", FBaseIntf,
                    &ICoreWebView2DownloadStartingEventArgs::put_Handled, aValue);
}
com::TComPtr<ICoreWebView2Deferral> TDownload::Deferral() const {
  return wvcall::ReadIntf("TCoreWebView2DownloadStartingEventArgs.Deferral", FBaseIntf,
                          &ICoreWebView2DownloadStartingEventArgs::GetDeferral);
}

TMenu::TCoreWebView2ContextMenuRequestedEventArgs(ICoreWebView2ContextMenuRequestedEventArgs* aArgs)
    : FBaseIntf(com::TComPtr<ICoreWebView2ContextMenuRequestedEventArgs>::Retain(aArgs)) {}
TMenu::~TCoreWebView2ContextMenuRequestedEventArgs() = default;

com::TComPtr<ICoreWebView2ContextMenuItemCollection> TMenu::MenuItems() const {
  return wvcall::ReadIntf("TCoreWebView2ContextMenuRequestedEventArgs.MenuItems", FBaseIntf,
                          &ICoreWebView2ContextMenuRequestedEventArgs::get_MenuItems);
}
com::TComPtr<ICoreWebView2ContextMenuTarget> TMenu::ContextMenuTarget() const {
  return wvcall::ReadIntf("TCoreWebView2ContextMenuRequestedEventArgs.ContextMenuTarget", FBaseIntf,
                          &ICoreWebView2ContextMenuRequestedEventArgs::get_ContextMenuTarget);
}
// These two have their own "unavailable" values, as the owner's menu code expects:
// (0, 0) is a real place and 0 a real command.
POINT TMenu::Location() const {
  POINT value{};
  return wvcall::Call("TCoreWebView2ContextMenuRequestedEventArgs.Location", FBaseIntf,
                      &ICoreWebView2ContextMenuRequestedEventArgs::get_Location, &value)
             ? value
             : kNoLocation;
}
std::int32_t TMenu::SelectedCommandId() const {
  std::int32_t value = kNoCommandId;
  return wvcall::Call("TCoreWebView2ContextMenuRequestedEventArgs.SelectedCommandId", FBaseIntf,
                      &ICoreWebView2ContextMenuRequestedEventArgs::get_SelectedCommandId, &value)
             ? value
             : kNoCommandId;
}
void TMenu::SetSelectedCommandId(std::int32_t aValue) {
  wvcall::Write("TCoreWebView2ContextMenuRequestedEventArgs.SelectedCommandId", FBaseIntf,
                &ICoreWebView2ContextMenuRequestedEventArgs::put_SelectedCommandId, aValue);
}
bool TMenu::Handled() const {
  return wvcall::ReadBool("TCoreWebView2ContextMenuRequestedEventArgs.Handled", FBaseIntf,
                          &ICoreWebView2ContextMenuRequestedEventArgs::get_Handled);
}
void TMenu::SetHandled(bool aValue) {
  wvcall::WriteBool("TCoreWebView2ContextMenuRequestedEventArgs.Handled", FBaseIntf,
                    &ICoreWebView2ContextMenuRequestedEventArgs::put_Handled, aValue);
}
com::TComPtr<ICoreWebView2Deferral> TMenu::Deferral() const {
  return wvcall::ReadIntf("TCoreWebView2ContextMenuRequestedEventArgs.Deferral", FBaseIntf,
                          &ICoreWebView2ContextMenuRequestedEventArgs::GetDeferral);
}
