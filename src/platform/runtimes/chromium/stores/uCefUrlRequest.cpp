// URL requests outside a browser's page: each plays the scenario's response for its
// address on the thread it was made on (one of the runtime's, or one the program made
// through cef_thread_create): upload progress (when asked for), an
// auth challenge through the client's get_auth_credentials, the response, its data in
// chunks with download progress, and completion (or the scripted failure). An address
// the scenario does not script fails as an unknown host does; nothing leaves the process.
#include <QUrl>
#include <mutex>
#include <vector>

#include "platform/runtimes/chromium/browser/uCefBrowserLinks.h"
#include "platform/runtimes/chromium/capi/cef_exports.h"
#include "platform/runtimes/chromium/data/uCefRefCounted.h"
#include "platform/runtimes/chromium/data/uCefStrings.h"
#include "platform/runtimes/chromium/library/uGiveBack.h"
#include "platform/runtimes/chromium/process/uCefRuntime.h"
#include "platform/runtimes/engine/uRunnerThread.h"
#include "platform/runtimes/chromium/stores/uCefStores.h"
#include "platform/runtimes/engine/uCallbackCoverage.h"

namespace cef {
namespace {

constexpr cef_errorcode_t CAborted = -3;
constexpr cef_errorcode_t CNameNotResolved = -105;
constexpr int CUnauthorized = 401;

struct TUrlRequestObject : TRefCounted<TUrlRequestObject, TLedgerType::UrlRequest> {
  cef_urlrequest_t FStruct{};
  std::atomic<int> FRefs{1};
  cef_request_t* const FRequest;            // one reference of ours
  cef_urlrequest_client_t* const FClient;   // one reference of ours
  const int FContext;
  const std::weak_ptr<engine::TRunnerThread> FThread;  // the thread it was made on
  std::atomic<bool> FDone{false};
  std::atomic<bool> FCancelled{false};
  std::mutex FLock;  // guards FStatus, FError, FResponse, FCached
  cef_urlrequest_status_t FStatus = UR_IO_PENDING;
  cef_errorcode_t FError = 0;
  cef_response_t* FResponse = nullptr;  // one reference of ours, or null
  bool FCached = false;

  TUrlRequestObject(cef_request_t* aRequest, cef_urlrequest_client_t* aClient, int aContext,
                    std::weak_ptr<engine::TRunnerThread> aThread)
      : FRequest(aRequest), FClient(aClient), FContext(aContext), FThread(std::move(aThread)) {}
  ~TUrlRequestObject() { GiveBack(FResponse, FClient, FRequest); }
  TUrlRequestObject(const TUrlRequestObject&) = delete;
  TUrlRequestObject& operator=(const TUrlRequestObject&) = delete;

  void InstallMembers() {
    using T = TUrlRequestObject;
    FStruct.get_request = &TThunk<&T::GetRequest>::Callback;
    FStruct.get_client = &TThunk<&T::GetClient>::Callback;
    FStruct.get_request_status = &TThunk<&T::GetStatus>::Callback;
    FStruct.get_request_error = &TThunk<&T::GetError>::Callback;
    FStruct.get_response = &TThunk<&T::GetResponse>::Callback;
    FStruct.response_was_cached = &TThunk<&T::WasCached>::Callback;
    FStruct.cancel = &TThunk<&T::Cancel>::Callback;
  }

  cef_request_t* GetRequest() { return WithReference(FRequest); }
  cef_urlrequest_client_t* GetClient() { return WithReference(FClient); }
  cef_urlrequest_status_t GetStatus() {
    const std::lock_guard lock(FLock);
    return FStatus;
  }
  cef_errorcode_t GetError() {
    const std::lock_guard lock(FLock);
    return FError;
  }
  cef_response_t* GetResponse() {
    const std::lock_guard lock(FLock);
    return WithReference(FResponse);
  }
  int WasCached() {
    const std::lock_guard lock(FLock);
    return FCached ? 1 : 0;
  }
  void Cancel();
};

using TShared = std::shared_ptr<cef_urlrequest_t>;

TUrlRequestObject& Of(const TShared& aRequest) { return *TUrlRequestObject::FromBase(&aRequest->base); }

// Runs the next stage on the request's thread (dropped when the runtime stops).
void Next(const TShared& aRequest, std::function<void(const TShared&)> aStage) {
  const auto thread = Of(aRequest).FThread.lock();
  if (!thread || !thread->Post(engine::MakeTask([aRequest, stage = std::move(aStage)] { stage(aRequest); })))
    qCInfo(lcRuntimeChromium) << "a URL request ends with the runtime's threads";
}

// The last stage, once: the status and error, then on_request_complete.
void Finish(const TShared& aRequest, cef_urlrequest_status_t aStatus, cef_errorcode_t aError) {
  TUrlRequestObject& self = Of(aRequest);
  if (self.FDone.exchange(true)) return;
  {
    const std::lock_guard lock(self.FLock);
    self.FStatus = aStatus;
    self.FError = aError;
    if (self.FResponse != nullptr && aError != 0) self.FResponse->set_error(self.FResponse, aError);
  }
  engine::NoteCallbackFired("cef_urlrequest_client_t", "on_request_complete");
  if (self.FClient->on_request_complete != nullptr)
    self.FClient->on_request_complete(self.FClient, WithReference(aRequest.get()));
}

void TUrlRequestObject::Cancel() {
  if (FDone.load() || FCancelled.exchange(true)) return;
  Next(SharedReference(WithReference(&FStruct)), [](const TShared& aRequest) { Finish(aRequest, UR_CANCELED, CAborted); });
}

// The chunks from aNext on, one stage each, with the progress after each.
void Deliver(const TShared& aRequest, engine::TScriptedResponse aResponse, qsizetype aNext, qint64 aReceived) {
  TUrlRequestObject& self = Of(aRequest);
  if (self.FCancelled.load() || self.FDone.load()) return;
  if (aNext >= aResponse.Chunks.size()) {
    Finish(aRequest, UR_SUCCESS, 0);
    return;
  }
  const QByteArray chunk = aResponse.Chunks.at(aNext);
  if ((self.FRequest->get_flags(self.FRequest) & UR_FLAG_NO_DOWNLOAD_DATA) == 0) {
    engine::NoteCallbackFired("cef_urlrequest_client_t", "on_download_data");
    if (self.FClient->on_download_data != nullptr)
      self.FClient->on_download_data(self.FClient, WithReference(aRequest.get()), chunk.constData(),
                                     size_t(chunk.size()));
  }
  const qint64 received = aReceived + chunk.size();
  engine::NoteCallbackFired("cef_urlrequest_client_t", "on_download_progress");
  if (self.FClient->on_download_progress != nullptr)
    self.FClient->on_download_progress(self.FClient, WithReference(aRequest.get()), received, aResponse.Length());
  Next(aRequest, [response = std::move(aResponse), aNext, received](const TShared& aSame) {
    Deliver(aSame, response, aNext + 1, received);
  });
}

// The response arrives (aStatus: the scripted one, or 401 when the challenge was not
// answered), then its data, or the scripted failure.
void Respond(const TShared& aRequest, const engine::TScriptedResponse& aResponse, int aStatus) {
  TUrlRequestObject& self = Of(aRequest);
  if (self.FCancelled.load() || self.FDone.load()) return;
  cef_response_t* response = cef_response_create();
  response->set_status(response, aStatus);
  const cef_string_t text = ViewOf(aResponse.StatusText), mime = ViewOf(aResponse.MimeType);
  const QString url = aResponse.Url;
  const cef_string_t urlView = ViewOf(url);
  response->set_status_text(response, &text);
  response->set_mime_type(response, &mime);
  response->set_url(response, &urlView);
  for (const auto& [name, value] : aResponse.Headers) {
    const cef_string_t nameView = ViewOf(name), valueView = ViewOf(value);
    response->set_header_by_name(response, &nameView, &valueView, 0);
  }
  {
    const std::lock_guard lock(self.FLock);
    GiveBack(std::exchange(self.FResponse, response));
    self.FCached = aResponse.Cached;
  }
  if (aResponse.Error != 0) {
    Finish(aRequest, UR_FAILED, aResponse.Error);
    return;
  }
  engine::TScriptedResponse body = aResponse;
  if (aStatus != aResponse.Status) body.Chunks.clear();
  Deliver(aRequest, std::move(body), 0, 0);
}

// The runtime's auth callback for one challenge: the first answer (or letting the
// callback go unanswered, which cancels) moves the request on, on its own thread.
struct TAuthCallbackObject : TRefCounted<TAuthCallbackObject, TLedgerType::UrlRequestAuthCallback> {
  cef_auth_callback_t FStruct{};
  std::atomic<int> FRefs{1};
  const TShared FRequest;
  const engine::TScriptedResponse FResponse;
  std::atomic<bool> FAnswered{false};

  TAuthCallbackObject(TShared aRequest, engine::TScriptedResponse aResponse)
      : FRequest(std::move(aRequest)), FResponse(std::move(aResponse)) {}
  ~TAuthCallbackObject() { Answer(CUnauthorized); }
  TAuthCallbackObject(const TAuthCallbackObject&) = delete;
  TAuthCallbackObject& operator=(const TAuthCallbackObject&) = delete;

  void InstallMembers() {
    using T = TAuthCallbackObject;
    FStruct.cont = &TThunk<&T::Continue>::Callback;
    FStruct.cancel = &TThunk<&T::CancelAuth>::Callback;
  }
  // The stand-in takes any credentials: the scenario's response follows.
  void Continue(const cef_string_t*, const cef_string_t*) { Answer(FResponse.Status); }
  void CancelAuth() { Answer(CUnauthorized); }
  void Answer(int aStatus) {
    if (FAnswered.exchange(true)) return;
    Next(FRequest, [response = FResponse, aStatus](const TShared& aRequest) { Respond(aRequest, response, aStatus); });
  }
};

void Challenge(const TShared& aRequest, const engine::TScriptedResponse& aResponse) {
  TUrlRequestObject& self = Of(aRequest);
  const engine::TScriptedAuth& auth = *aResponse.Auth;
  const cef_string_t host = ViewOf(auth.Host), realm = ViewOf(auth.Realm), scheme = ViewOf(auth.Scheme);
  cef_auth_callback_t* callback = TAuthCallbackObject::Create(aRequest, aResponse);
  engine::NoteCallbackFired("cef_urlrequest_client_t", "get_auth_credentials");
  const int kept = self.FClient->get_auth_credentials != nullptr
                       ? self.FClient->get_auth_credentials(self.FClient, auth.IsProxy ? 1 : 0, &host, auth.Port,
                                                            &realm, &scheme, WithReference(callback))
                       : 0;
  // Not kept: the challenge stands unanswered and the 401 comes back.
  if (kept == 0) TAuthCallbackObject::FromBase(&callback->base)->CancelAuth();
  GiveBack(callback);
}

QString TakeUrl(cef_request_t* aRequest) {
  cef_string_userfree_t url = aRequest->get_url(aRequest);
  QString text = ToQString(url);
  if (url != nullptr) cef_string_userfree_utf16_free(url);
  return text;
}

qint64 UploadSize(cef_request_t* aRequest) {
  TAdopted postData(aRequest->get_post_data(aRequest));
  if (postData.get() == nullptr) return 0;
  size_t count = postData.get()->get_element_count(postData.get());
  std::vector<cef_post_data_element_t*> elements(count, nullptr);
  postData.get()->get_elements(postData.get(), &count, elements.data());
  qint64 size = 0;
  for (size_t i = 0; i < count; ++i) {
    TAdopted element(elements[i]);
    size += qint64(element.get()->get_bytes_count(element.get()));
  }
  return size;
}

// The first stage: the context handler is asked for a resource handler as for any
// request, the upload is reported, then the scripted response plays.
void Start(const TShared& aRequest) {
  TUrlRequestObject& self = Of(aRequest);
  if (self.FCancelled.load()) return;
  if (TAdopted handler(ContextHandlerOf(self.FContext)); handler.get() != nullptr) {
    int disableDefault = 0;
    const cef_string_t initiator{};
    engine::NoteCallbackFired("cef_request_context_handler_t", "get_resource_request_handler");
    if (handler.get()->get_resource_request_handler != nullptr)
      GiveBack(handler.get()->get_resource_request_handler(handler.get(), nullptr, nullptr,
                                                           WithReference(self.FRequest), 0, 0, &initiator,
                                                           &disableDefault));
  }
  if ((self.FRequest->get_flags(self.FRequest) & UR_FLAG_REPORT_UPLOAD_PROGRESS) != 0) {
    if (const qint64 size = UploadSize(self.FRequest); size > 0) {
      for (const qint64 sent : {qint64(0), size}) {
        engine::NoteCallbackFired("cef_urlrequest_client_t", "on_upload_progress");
        if (self.FClient->on_upload_progress != nullptr)
          self.FClient->on_upload_progress(self.FClient, WithReference(aRequest.get()), sent, size);
      }
    }
  }
  const engine::TStoreScript script = StoreScript();
  const engine::TScriptedResponse* response = script.ResponseFor(TakeUrl(self.FRequest));
  if (response == nullptr)
    Finish(aRequest, UR_FAILED, CNameNotResolved);
  else if (response->Auth)
    Challenge(aRequest, *response);
  else
    Respond(aRequest, *response, response->Status);
}

}  // namespace

cef_urlrequest_t* StartUrlRequest(cef_request_t* aRequest, cef_urlrequest_client_t* aClient, int aContext) {
  TAdopted request(aRequest);
  TAdopted client(aClient);
  std::shared_ptr<engine::TRunnerThread> thread = engine::TRunnerThread::Current();
  if (aRequest == nullptr || aClient == nullptr || !thread || !RuntimeRunning() || !Storages().Find(aContext)) {
    qCWarning(lcRuntimeChromium) << "a URL request is refused: it needs a request, a client, a live context and "
                                    "a thread of the runtime's to run on";
    return nullptr;
  }
  cef_urlrequest_t* made = TUrlRequestObject::Create(request.Take(), client.Take(), aContext, thread);
  Next(SharedReference(WithReference(made)), &Start);
  return made;
}

namespace {

// A frame's requests work in its browser's context.
cef_urlrequest_t* CEF_CALLBACK FrameCreateUrlRequest(cef_frame_t* aSelf, cef_request_t* aRequest,
                                                     cef_urlrequest_client_t* aClient) {
  TAdopted browser(aSelf->get_browser(aSelf));
  const auto data = browser.get() != nullptr ? Backend()->Browsers().Find(browser.get()->get_identifier(browser.get()))
                                             : std::nullopt;
  if (!data) {
    GiveBack(aRequest, aClient);
    return nullptr;
  }
  return StartUrlRequest(aRequest, aClient, data->RequestContext != 0 ? data->RequestContext : GlobalContextId());
}

}  // namespace

void InstallFrameUrlRequest(cef_frame_t& aFrame) { aFrame.create_urlrequest = &FrameCreateUrlRequest; }

}  // namespace cef

CEF_EXPORT cef_urlrequest_t* cef_urlrequest_create(cef_request_t* request, cef_urlrequest_client_t* client,
                                                   cef_request_context_t* request_context) {
  cef::TAdopted context(request_context);
  const int id = request_context != nullptr ? cef::ContextIdOf(request_context) : cef::GlobalContextId();
  return cef::StartUrlRequest(request, client, id);
}
