/*
 * Holds the browser arguments, language, target version and two flags as plain members and serves
 * them to the runtime through COM getters and setters. Three small helpers carry the conversions
 * between the binding's own types and the raw texts and BOOL values of the interfaces. The two
 * flag setters convert in place. Nothing is validated here: a value goes in and out as given, so
 * an unsuitable text shows up first in the runtime's use of it.
 */
#include "webview2/uWVCoreWebView2EnvironmentOptions.h"

#include "webview2/uWVMiscFunctions.h"

namespace {

// A null aValue is skipped before the copy, so nothing is allocated that nobody could free.
webview2::HRESULT GiveText(const wvstring& aText, webview2::LPWSTR* aValue) {
  if (aValue) *aValue = CopyToTaskMemText(aText);
  return com::S_OK;
}

// fromUtf16 without a length reads to the terminating zero, so aValue has to be zero-terminated.
// The text is copied, and the caller may free its buffer after the call.
webview2::HRESULT TakeText(webview2::LPCWSTR aValue, wvstring& aText) {
  aText = aValue ? QString::fromUtf16(aValue) : QString();
  return com::S_OK;
}

// Writes kTrue or kFalse and no other number.
webview2::HRESULT GiveFlag(bool aFlag, webview2::BOOL* aValue) {
  if (aValue) *aValue = aFlag ? com::kTrue : com::kFalse;
  return com::S_OK;
}

}  // namespace

// The three texts share one type and so do the two flags: swapped arguments compile without a
// warning, so check their order at each call.
TCoreWebView2EnvironmentOptions::TCoreWebView2EnvironmentOptions(const wvstring& aAdditionalBrowserArguments,
                                                                 const wvstring& aLanguage,
                                                                 const wvstring& aTargetCompatibleBrowserVersion,
                                                                 bool aAllowSingleSignOnUsingOSPrimaryAccount,
                                                                 bool aExclusiveUserDataFolderAccess)
    : FAdditionalBrowserArguments(aAdditionalBrowserArguments),
      FLanguage(aLanguage),
      FTargetCompatibleBrowserVersion(aTargetCompatibleBrowserVersion),
      FAllowSingleSignOnUsingOSPrimaryAccount(aAllowSingleSignOnUsingOSPrimaryAccount),
      FExclusiveUserDataFolderAccess(aExclusiveUserDataFolderAccess) {}

webview2::HRESULT TCoreWebView2EnvironmentOptions::get_AdditionalBrowserArguments(webview2::LPWSTR* aValue) {
  return GiveText(FAdditionalBrowserArguments, aValue);
}

webview2::HRESULT TCoreWebView2EnvironmentOptions::put_AdditionalBrowserArguments(webview2::LPCWSTR aValue) {
  return TakeText(aValue, FAdditionalBrowserArguments);
}

webview2::HRESULT TCoreWebView2EnvironmentOptions::get_Language(webview2::LPWSTR* aValue) {
  return GiveText(FLanguage, aValue);
}

webview2::HRESULT TCoreWebView2EnvironmentOptions::put_Language(webview2::LPCWSTR aValue) {
  return TakeText(aValue, FLanguage);
}

webview2::HRESULT TCoreWebView2EnvironmentOptions::get_TargetCompatibleBrowserVersion(webview2::LPWSTR* aValue) {
  return GiveText(FTargetCompatibleBrowserVersion, aValue);
}

webview2::HRESULT TCoreWebView2EnvironmentOptions::put_TargetCompatibleBrowserVersion(webview2::LPCWSTR aValue) {
  return TakeText(aValue, FTargetCompatibleBrowserVersion);
}

webview2::HRESULT TCoreWebView2EnvironmentOptions::get_AllowSingleSignOnUsingOSPrimaryAccount(webview2::BOOL* aAllow) {
  return GiveFlag(FAllowSingleSignOnUsingOSPrimaryAccount, aAllow);
}

// Any value but kFalse counts as true: 2 is stored as true and reads back as kTrue.
webview2::HRESULT TCoreWebView2EnvironmentOptions::put_AllowSingleSignOnUsingOSPrimaryAccount(webview2::BOOL aAllow) {
  FAllowSingleSignOnUsingOSPrimaryAccount = aAllow != com::kFalse;
  return com::S_OK;
}

// This pair comes from ICoreWebView2EnvironmentOptions2, the ones above from the first interface.
webview2::HRESULT TCoreWebView2EnvironmentOptions::get_ExclusiveUserDataFolderAccess(webview2::BOOL* aValue) {
  return GiveFlag(FExclusiveUserDataFolderAccess, aValue);
}

webview2::HRESULT TCoreWebView2EnvironmentOptions::put_ExclusiveUserDataFolderAccess(webview2::BOOL aValue) {
  FExclusiveUserDataFolderAccess = aValue != com::kFalse;
  return com::S_OK;
}
