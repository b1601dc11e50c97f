#pragma once
// The stores under the runtime's browsers: the scenario's store script, the storage
// table of contexts, cookies and preferences, and what the stores' structures share
// (the runtime thread a call came on, answers posted to the owner's callbacks).
#include <QJsonArray>
#include <QJsonValue>
#include <functional>
#include <memory>

#include "platform/runtimes/chromium/capi/cef_capi.h"
#include "platform/runtimes/engine/uCertificateFixture.h"
#include "platform/runtimes/engine/uStorageContexts.h"
#include "platform/runtimes/engine/uStoreScript.h"

namespace cef {

// Starts the stores over for a scenario: its script, fresh storages; the request
// contexts handed out before no longer find theirs.
void UseStoreScript(engine::TStoreScript aScript);
[[nodiscard]] engine::TStoreScript StoreScript();
[[nodiscard]] engine::TStorageTable& Storages();
// At shutdown, after the runtime's threads ended: lets every context and DevTools
// observer go and starts the storages over (the script stays).
void DropAllStores();

// Posts aCall to the UI thread for the owner's callback (its reference taken over and
// given back after the call, or when the runtime stops first).
template <class TCallback>
void CallLater(TCallback* aCallback, std::function<void(TCallback*)> aCall);
void PostCall(std::function<void()> aCall);
// Posts on_complete (the callback taken over; null: nothing).
void CompleteLater(cef_completion_callback_t* aCallback);

// The preference value of a runtime value and back (undefined / null for none).
[[nodiscard]] QJsonValue JsonOf(cef_value_t* aValue);
[[nodiscard]] cef_value_t* NewValueOf(const QJsonValue& aJson);
[[nodiscard]] cef_dictionary_value_t* NewDictionaryOf(const QJsonObject& aJson);

// Request contexts: the structure of a context (one reference) or null; the id of one
// of ours (0 for null or a foreign structure; the reference is neither taken nor
// given back); the global context's id.
[[nodiscard]] cef_request_context_t* RequestContextOf(int aContext);
[[nodiscard]] int ContextIdOf(cef_request_context_t* aContext);
[[nodiscard]] int GlobalContextId();
// Lets every context structure the runtime keeps go (a new scenario, shutdown).
void DropRequestContexts();
// The handler the context was made with (one reference), or null.
[[nodiscard]] cef_request_context_handler_t* ContextHandlerOf(int aContext);

// A cookie manager over the context's storage; aCallback (taken over, may be null)
// hears on the UI thread that the storage is ready.
[[nodiscard]] cef_cookie_manager_t* NewCookieManager(int aContext, cef_completion_callback_t* aCallback);

// Starts a URL request in the context (references taken over); null when the caller
// is on no thread of the runtime's or lacks a request or client.
[[nodiscard]] cef_urlrequest_t* StartUrlRequest(cef_request_t* aRequest, cef_urlrequest_client_t* aClient,
                                                int aContext);

// The browser's frames make URL requests in its context.
void InstallFrameUrlRequest(cef_frame_t& aFrame);
// The browser works in the context (one of ours, or the global one for null or a
// foreign structure; the reference is neither taken nor given back).
void UseBrowserContext(int aBrowser, cef_request_context_t* aContext);
// The host's DevTools members and get_request_context.
void InstallHostDevTools(cef_browser_host_t& aHost);
// Lets every DevTools observer go (a new scenario, shutdown).
void DropDevToolsAgents();

// Certificate fixtures by name: a new certificate object (one reference), or null for
// a name not registered.
[[nodiscard]] cef_x509certificate_t* CertificateFixture(const QString& aName);
// The certificate of a chain from the network (each element's DER in base64, leaf
// first), with one reference; null when the chain does not read.
[[nodiscard]] cef_x509certificate_t* CertificateOfChain(const QJsonArray& aChain);
void AddCertificateFixture(const QString& aName, std::shared_ptr<const engine::TCertificateData> aData);

template <class TCallback>
void CallLater(TCallback* aCallback, std::function<void(TCallback*)> aCall) {
  if (aCallback == nullptr) return;
  auto held = std::shared_ptr<TCallback>(aCallback, [](TCallback* aHeld) { aHeld->base.release(&aHeld->base); });
  PostCall([held, call = std::move(aCall)] { call(held.get()); });
}

}  // namespace cef
