/*
 * Stands in for four COM event-argument interfaces with plain public fields, so a test builds an
 * object, passes it to a handler and then reads what the handler left in it. Most getters copy a
 * field or a fixed value out and return S_OK; where there is nothing to give, the out pointer is
 * nulled and an error code returned. Text goes out through TaskMemText and interface pointers with
 * an added reference, so the caller owns what it receives. Out pointers are written without a
 * check, so each call must pass a valid one.
 */
#pragma once
// Event arguments a test hands the WebView2 tab's handlers as the runtime would:
// a navigation's start with the flags the scripted runtime cannot choose (a
// script's start, a redirect), its end with an id, and a resource request of a
// chosen context over a request the runtime made. Each records its answer.
#include <QString>
#include <cstdint>

#include "platform/runtimes/com/uComObject.h"
#include "platform/runtimes/com/uTaskAllocator.h"
#include "platform/runtimes/webview2/api/uWebView2.h"

class TFakeNavigationStartingArgs final
    : public com::TComObject<TFakeNavigationStartingArgs, webview2::ICoreWebView2NavigationStartingEventArgs> {
 public:
  // A test that passes no id gets navigation 7; completion arguments built with 7 then report the
  // same id, which lets the two events be paired.
  TFakeNavigationStartingArgs(QString aURI, bool aByUser, bool aRedirected = false, std::uint64_t aID = 7)
      : URI(std::move(aURI)), ByUser(aByUser), Redirected(aRedirected), ID(aID) {}
  webview2::HRESULT get_Uri(webview2::LPWSTR* aUri) override {
    *aUri = com::TaskMemText(URI);
    return com::S_OK;
  }
  webview2::HRESULT get_IsUserInitiated(webview2::BOOL* aValue) override { return Give(ByUser, aValue); }
  webview2::HRESULT get_IsRedirected(webview2::BOOL* aValue) override { return Give(Redirected, aValue); }
  // The pointer is nulled before the failure is returned, so a caller that overlooks the result
  // still finds null, not an uninitialised value.
  webview2::HRESULT get_RequestHeaders(webview2::ICoreWebView2HttpRequestHeaders** aHeaders) override {
    *aHeaders = nullptr;
    return com::E_NOTIMPL;
  }
  webview2::HRESULT get_Cancel(webview2::BOOL* aValue) override { return Give(Cancel, aValue); }
  // Any nonzero BOOL counts as true: putting 5 stores true, and get_Cancel then gives 1.
  webview2::HRESULT put_Cancel(webview2::BOOL aValue) override {
    Cancel = aValue != 0;
    return com::S_OK;
  }
  webview2::HRESULT get_NavigationId(std::uint64_t* aValue) override {
    *aValue = ID;
    return com::S_OK;
  }

  QString URI;
  bool ByUser = false;
  bool Redirected = false;
  std::uint64_t ID = 0;
  // Stays false until put_Cancel is called, so false alone cannot tell an untouched event from one
  // explicitly allowed.
  bool Cancel = false;

 private:
  static webview2::HRESULT Give(bool aFlag, webview2::BOOL* aValue) {
    *aValue = aFlag ? 1 : 0;
    return com::S_OK;
  }
};

class TFakeNavigationCompletedArgs final
    : public com::TComObject<TFakeNavigationCompletedArgs, webview2::ICoreWebView2NavigationCompletedEventArgs> {
 public:
  explicit TFakeNavigationCompletedArgs(std::uint64_t aID) : ID(aID) {}
  // Success and the zero error status below are fixed, so these arguments describe only
  // navigations that succeeded; the id is what a test varies.
  webview2::HRESULT get_IsSuccess(webview2::BOOL* aValue) override {
    *aValue = 1;
    return com::S_OK;
  }
  webview2::HRESULT get_WebErrorStatus(webview2::COREWEBVIEW2_WEB_ERROR_STATUS* aValue) override {
    *aValue = 0;
    return com::S_OK;
  }
  webview2::HRESULT get_NavigationId(std::uint64_t* aValue) override {
    *aValue = ID;
    return com::S_OK;
  }
  std::uint64_t ID = 0;
};

class TFakeResourceRequestedArgs final
    : public com::TComObject<TFakeResourceRequestedArgs, webview2::ICoreWebView2WebResourceRequestedEventArgs> {
 public:
  TFakeResourceRequestedArgs(com::TComPtr<webview2::ICoreWebView2WebResourceRequest> aRequest, std::int32_t aContext)
      : Request(std::move(aRequest)), Context(aContext) {}
  // The caller releases what it gets, so a reference is added for it; without that, its release
  // would use up the one Request holds. A null request goes out as null, still with S_OK.
  webview2::HRESULT get_Request(webview2::ICoreWebView2WebResourceRequest** aRequest) override {
    *aRequest = Request.Get();
    if (*aRequest != nullptr) (*aRequest)->AddRef();
    return com::S_OK;
  }
  webview2::HRESULT get_Response(webview2::ICoreWebView2WebResourceResponse** aResponse) override {
    *aResponse = Response.Get();
    if (*aResponse != nullptr) (*aResponse)->AddRef();
    return com::S_OK;
  }
  webview2::HRESULT put_Response(webview2::ICoreWebView2WebResourceResponse* aResponse) override {
    // The caller keeps its own reference to the raw pointer, so Retain takes another; the response
    // then survives the handler's release, and a second put replaces the first.
    Response = com::TComPtr<webview2::ICoreWebView2WebResourceResponse>::Retain(aResponse);
    return com::S_OK;
  }
  webview2::HRESULT GetDeferral(webview2::ICoreWebView2Deferral** aDeferral) override {
    *aDeferral = nullptr;
    return com::E_NOTIMPL;
  }
  webview2::HRESULT get_ResourceContext(webview2::COREWEBVIEW2_WEB_RESOURCE_CONTEXT* aValue) override {
    *aValue = Context;
    return com::S_OK;
  }

  com::TComPtr<webview2::ICoreWebView2WebResourceRequest> Request;
  std::int32_t Context = 0;
  com::TComPtr<webview2::ICoreWebView2WebResourceResponse> Response;
};

// A download's start whose operation the runtime does not give: the panel cannot
// handle it and must leave it to the runtime.
class TFakeDownloadWithoutOperationArgs final
    : public com::TComObject<TFakeDownloadWithoutOperationArgs, webview2::ICoreWebView2DownloadStartingEventArgs> {
 public:
  // Absence is signalled twice, by the null pointer and by the failure code.
  webview2::HRESULT get_DownloadOperation(webview2::ICoreWebView2DownloadOperation** aValue) override {
    *aValue = nullptr;
    return com::E_NOINTERFACE;
  }
  webview2::HRESULT get_Cancel(webview2::BOOL* aValue) override {
    *aValue = 0;
    return com::S_OK;
  }
  // Accepted but neither stored nor counted in Writes: get_Cancel goes on giving 0.
  webview2::HRESULT put_Cancel(webview2::BOOL) override { return com::S_OK; }
  webview2::HRESULT get_ResultFilePath(webview2::LPWSTR* aValue) override {
    *aValue = com::TaskMemText(QStringLiteral("/tmp/file.bin"));
    return com::S_OK;
  }
  webview2::HRESULT put_ResultFilePath(webview2::LPCWSTR) override {
    ++Writes;
    return com::S_OK;
  }
  webview2::HRESULT get_Handled(webview2::BOOL* aValue) override {
    *aValue = 0;
    return com::S_OK;
  }
  // Counted whatever the value, so even putting 0 shows up in Writes.
  webview2::HRESULT put_Handled(webview2::BOOL) override {
    ++Writes;
    return com::S_OK;
  }
  webview2::HRESULT GetDeferral(webview2::ICoreWebView2Deferral** aDeferral) override {
    *aDeferral = nullptr;
    // The request counts although it fails, since asking for a deferral already means taking
    // charge of the download.
    ++Writes;
    return com::E_NOTIMPL;
  }
  int Writes = 0;  // answers the panel tried to give
};
