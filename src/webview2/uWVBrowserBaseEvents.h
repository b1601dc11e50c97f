#pragma once
// Placeholder for the browser component's events part, replaced wholesale by its
// owner: only what the creation, routing and decoding code needs.
#include <cstdint>

#include "platform/runtimes/webview2/api/uWebView2.h"
#include "webview2/uWVEvents.h"
#include "webview2/uWVInterfaces.h"
#include "webview2/uWVTypes.h"

class TWVBrowserEvents : public IWVBrowserEvents {
 public:
  TWVBrowserEvents() = default;
  TWVBrowserEvents(const TWVBrowserEvents&) = delete;
  TWVBrowserEvents& operator=(const TWVBrowserEvents&) = delete;
  virtual ~TWVBrowserEvents() = default;

  // The text of aJSON's "data" member: false for an empty text, one that is no JSON
  // object, or an object without the member.
  [[nodiscard]] virtual bool ExtractJSONData(const wvstring& aJSON, wvstring& aData);

  TOnInitializationErrorEvent OnInitializationError;
  TWVNotifyEvent OnEnvironmentCompleted;
  TWVNotifyEvent OnControllerCompleted;
  TWVNotifyEvent OnAfterCreated;
  TOnExecuteScriptCompletedEvent OnExecuteScriptCompleted;
  TWVNotifyEvent OnCompositionControllerCompleted;
  TOnCallDevToolsProtocolMethodCompletedEvent OnCallDevToolsProtocolMethodCompleted;
  TOnPrintCompletedEvent OnPrintCompleted;
  TOnRetrieveHTMLCompletedEvent OnRetrieveHTMLCompleted;
  TOnRetrieveTextCompletedEvent OnRetrieveTextCompleted;
  TOnRetrieveMHTMLCompletedEvent OnRetrieveMHTMLCompleted;
  TOnClearCacheCompletedEvent OnClearCacheCompleted;
  TOnClearDataForOriginCompletedEvent OnClearDataForOriginCompleted;
  TOnOfflineCompletedEvent OnOfflineCompleted;
  TOnIgnoreCertificateErrorsCompletedEvent OnIgnoreCertificateErrorsCompleted;
  TOnRefreshIgnoreCacheCompletedEvent OnRefreshIgnoreCacheCompleted;
  TOnSimulateKeyEventCompletedEvent OnSimulateKeyEventCompleted;

 protected:
  virtual void FireInitializationError(webview2::HRESULT aErrorCode, const wvstring& aErrorMessage);
  virtual void FireEnvironmentCompleted();
  virtual void FireControllerCompleted();
  virtual void FireAfterCreated();
  virtual void FireExecuteScriptCompleted(webview2::HRESULT aErrorCode, const wvstring& aResultObjectAsJson,
                                          std::int32_t aExecutionID);
  virtual void FireCompositionControllerCompleted();
  virtual void FireCallDevToolsProtocolMethodCompleted(webview2::HRESULT aErrorCode,
                                                       const wvstring& aReturnObjectAsJson, std::int32_t aExecutionID);
  virtual void FirePrintCompleted(webview2::HRESULT aErrorCode, const wvstring& aResultObjectAsJson);
  // The three below decode their result only when their event is assigned.
  virtual void FireRetrieveHTMLCompleted(webview2::HRESULT aErrorCode, const wvstring& aResultObjectAsJson);
  virtual void FireRetrieveTextCompleted(webview2::HRESULT aErrorCode, const wvstring& aResultObjectAsJson);
  virtual void FireRetrieveMHTMLCompleted(webview2::HRESULT aErrorCode, const wvstring& aReturnObjectAsJson);
  virtual void FireClearCacheCompleted(bool aResult);
  virtual void FireClearDataForOriginCompleted(bool aResult);
  virtual void FireOfflineCompleted(bool aResult);
  virtual void FireIgnoreCertificateErrorsCompleted(bool aResult);
  virtual void FireRefreshIgnoreCacheCompleted(webview2::HRESULT aErrorCode, const wvstring& aResultObjectAsJson);
  virtual void FireSimulateKeyEventCompleted(bool aResult);
};
