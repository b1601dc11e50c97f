// The completions of scripts and DevTools calls, told apart by the execution id each
// call was given: the component's own operations use fixed ids, every other id is an
// owner's call and reaches the general event with that id.
#include "webview2/uWVBrowserBase.h"

using webview2::HRESULT;

namespace {

[[nodiscard]] wvstring Copied(webview2::LPCWSTR aText) {
  return aText != nullptr ? QString::fromUtf16(aText) : wvstring();
}

}  // namespace

HRESULT TWVBrowserBase::HandleExecuteScriptCompleted(HRESULT aErrorCode, webview2::LPCWSTR aResultObjectAsJson,
                                                     std::int32_t aExecutionID) {
  const wvstring result = Copied(aResultObjectAsJson);
  switch (aExecutionID) {
    case kWVPrintScriptID: FirePrintCompleted(aErrorCode, result); break;
    case kWVRetrieveHTMLScriptID: FireRetrieveHTMLCompleted(aErrorCode, result); break;
    case kWVRetrieveTextScriptID: FireRetrieveTextCompleted(aErrorCode, result); break;
    case kWVRefreshIgnoreCacheScriptID: FireRefreshIgnoreCacheCompleted(aErrorCode, result); break;
    default: FireExecuteScriptCompleted(aErrorCode, result, aExecutionID); break;
  }
  return com::S_OK;
}

HRESULT TWVBrowserBase::HandleCallDevToolsProtocolMethodCompleted(HRESULT aErrorCode,
                                                                  webview2::LPCWSTR aReturnObjectAsJson,
                                                                  std::int32_t aExecutionID) {
  const wvstring result = Copied(aReturnObjectAsJson);
  const bool succeeded = com::Succeeded(aErrorCode);
  switch (aExecutionID) {
    case kWVRetrieveMHTMLDevToolsID: FireRetrieveMHTMLCompleted(aErrorCode, result); break;
    case kWVClearCacheDevToolsID: FireClearCacheCompleted(succeeded); break;
    case kWVClearDataForOriginDevToolsID: FireClearDataForOriginCompleted(succeeded); break;
    case kWVOfflineDevToolsID: FireOfflineCompleted(succeeded); break;
    case kWVIgnoreCertificateErrorsDevToolsID: FireIgnoreCertificateErrorsCompleted(succeeded); break;
    case kWVSimulateKeyEventDevToolsID: FireSimulateKeyEventCompleted(succeeded); break;
    default: FireCallDevToolsProtocolMethodCompleted(aErrorCode, result, aExecutionID); break;
  }
  return com::S_OK;
}
