#pragma once
// The options the binding hands to environment creation: the runtime reads them
// through its two options interfaces during the call. The creator fills all five
// values and keeps no reference after the call.
#include "platform/runtimes/com/uComObject.h"
#include "platform/runtimes/webview2/api/uWebView2Environment.h"
#include "webview2/uWVTypes.h"

class TCoreWebView2EnvironmentOptions final
    : public com::TComObject<TCoreWebView2EnvironmentOptions, webview2::ICoreWebView2EnvironmentOptions,
                             webview2::ICoreWebView2EnvironmentOptions2> {
 public:
  TCoreWebView2EnvironmentOptions(const wvstring& aAdditionalBrowserArguments, const wvstring& aLanguage,
                                  const wvstring& aTargetCompatibleBrowserVersion,
                                  bool aAllowSingleSignOnUsingOSPrimaryAccount, bool aExclusiveUserDataFolderAccess);

  // Text getters give a task-allocator copy the caller frees (nullptr for an empty
  // text); text setters copy the caller's text (nullptr: empty). All answer S_OK.
  webview2::HRESULT get_AdditionalBrowserArguments(webview2::LPWSTR* aValue) override;
  webview2::HRESULT put_AdditionalBrowserArguments(webview2::LPCWSTR aValue) override;
  webview2::HRESULT get_Language(webview2::LPWSTR* aValue) override;
  webview2::HRESULT put_Language(webview2::LPCWSTR aValue) override;
  webview2::HRESULT get_TargetCompatibleBrowserVersion(webview2::LPWSTR* aValue) override;
  webview2::HRESULT put_TargetCompatibleBrowserVersion(webview2::LPCWSTR aValue) override;
  webview2::HRESULT get_AllowSingleSignOnUsingOSPrimaryAccount(webview2::BOOL* aAllow) override;
  webview2::HRESULT put_AllowSingleSignOnUsingOSPrimaryAccount(webview2::BOOL aAllow) override;
  webview2::HRESULT get_ExclusiveUserDataFolderAccess(webview2::BOOL* aValue) override;
  webview2::HRESULT put_ExclusiveUserDataFolderAccess(webview2::BOOL aValue) override;

 private:
  wvstring FAdditionalBrowserArguments;
  wvstring FLanguage;
  wvstring FTargetCompatibleBrowserVersion;
  bool FAllowSingleSignOnUsingOSPrimaryAccount = false;
  bool FExclusiveUserDataFolderAccess = false;
};
