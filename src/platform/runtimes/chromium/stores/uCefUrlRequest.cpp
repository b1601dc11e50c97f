// URL requests outside a browser's page, on the thread each was made on (one of the
// runtime's, or one the program made through cef_thread_create). An engine that
// fetches for real serves them: its reports are moved to that thread. Otherwise each
// plays the scenario's response for its address there (one of the runtime's, or one the program made
// through cef_thread_create): upload progress (when asked for), an
// auth challenge through the client's get_auth_credentials, the response, its data in
// chunks with download progress, and completion (or the scripted failure). An address
// the scenario does not script fails as an unknown host does; nothing leaves the process.
#include <QUrl>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/runtimes/chromium/browser/uCefBrowserLinks.h"
#include "platform/runtimes/chromium/capi/cef_exports.h"
#include "platform/runtimes/chromium/data/uCefRefCounted.h"
#include "platform/runtimes/chromium/data/uCefStringContainers.h"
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
  std::mutex FLock;  // guards FStatus, FError, FResponse, FCached, FRun
  cef_urlrequest_status_t FStatus = UR_IO_PENDING;
  cef_errorcode_t FError = 0;
  cef_response_t* FResponse = nullptr;  // one reference of ours, or null
  bool FCached = false;
  std::shared_ptr<engine::IUrlRequestRun> FRun;  // the engine's, while it runs there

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
    self.FRun.reset();
  }
  engine::NoteCallbackFired("cef_urlrequest_client_t", "on_request_complete");
  if (self.FClient->on_request_complete != nullptr)
    self.FClient->on_request_complete(self.FClient, WithReference(aRequest.get()));
}

void TUrlRequestObject::Cancel() {
  if (FDone.load() || FCancelled.exchange(true)) return;
  {
    const std::lock_guard lock(FLock);
    if (FRun) FRun->Cancel();
  }
  Next(SharedReference(WithReference(&FStruct)), [](const TShared& aRequest) { Finish(aRequest, UR_CANCELED, CAborted); });
}

// The client's data and progress for one chunk.
void HandData(TUrlRequestObject& aSelf, cef_urlrequest_t* aRequest, const QByteArray& aChunk, qint64 aReceived,
              qint64 aTotal) {
  if ((aSelf.FRequest->get_flags(aSelf.FRequest) & UR_FLAG_NO_DOWNLOAD_DATA) == 0) {
    engine::NoteCallbackFired("cef_urlrequest_client_t", "on_download_data");
    if (aSelf.FClient->on_download_data != nullptr)
      aSelf.FClient->on_download_data(aSelf.FClient, WithReference(aRequest), aChunk.constData(),
                                      size_t(aChunk.size()));
  }
  engine::NoteCallbackFired("cef_urlrequest_client_t", "on_download_progress");
  if (aSelf.FClient->on_download_progress != nullptr)
    aSelf.FClient->on_download_progress(aSelf.FClient, WithReference(aRequest), aReceived, aTotal);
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
  const qint64 received = aReceived + chunk.size();
  HandData(self, aRequest.get(), chunk, received, aResponse.Length());
  Next(aRequest, [response = std::move(aResponse), aNext, received](const TShared& aSame) {
    Deliver(aSame, response, aNext + 1, received);
  });
}

// The response the client reads from now on.
void KeepResponse(TUrlRequestObject& aSelf, const engine::TUrlResponse& aResponse, bool aCached) {
  cef_response_t* response = cef_response_create();
  response->set_status(response, aResponse.Status);
  const cef_string_t text = ViewOf(aResponse.StatusText), mime = ViewOf(aResponse.MimeType);
  const cef_string_t urlView = ViewOf(aResponse.Url);
  response->set_status_text(response, &text);
  response->set_mime_type(response, &mime);
  response->set_url(response, &urlView);
  for (const auto& [name, value] : aResponse.Headers) {
    const cef_string_t nameView = ViewOf(name), valueView = ViewOf(value);
    response->set_header_by_name(response, &nameView, &valueView, 0);
  }
  const std::lock_guard lock(aSelf.FLock);
  GiveBack(std::exchange(aSelf.FResponse, response));
  aSelf.FCached = aCached;
}

// The response arrives (aStatus: the scripted one, or 401 when the challenge was not
// answered), then its data, or the scripted failure.
void Respond(const TShared& aRequest, const engine::TScriptedResponse& aResponse, int aStatus) {
  TUrlRequestObject& self = Of(aRequest);
  if (self.FCancelled.load() || self.FDone.load()) return;
  KeepResponse(self, {aStatus, aResponse.StatusText, aResponse.MimeType, aResponse.Url, aResponse.Headers},
               aResponse.Cached);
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

QString TakeText(cef_string_userfree_t aText) {
  QString text = ToQString(aText);
  if (aText != nullptr) cef_string_userfree_utf16_free(aText);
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

// ---- Requests the engine fetches ----

// The auth callback of an engine's login question: the first answer goes to the
// engine; letting it go unanswered refuses the login.
struct TEngineAuthCallbackObject : TRefCounted<TEngineAuthCallbackObject, TLedgerType::UrlRequestAuthCallback> {
  using TAnswer = std::function<void(std::optional<std::pair<QString, QString>>)>;
  cef_auth_callback_t FStruct{};
  std::atomic<int> FRefs{1};
  // Held apart: the object keeps a standard layout for its structure's address.
  const std::shared_ptr<const TAnswer> FAnswer;
  std::atomic<bool> FAnswered{false};

  explicit TEngineAuthCallbackObject(TAnswer aAnswer) : FAnswer(std::make_shared<const TAnswer>(std::move(aAnswer))) {}
  ~TEngineAuthCallbackObject() { Answer(std::nullopt); }
  TEngineAuthCallbackObject(const TEngineAuthCallbackObject&) = delete;
  TEngineAuthCallbackObject& operator=(const TEngineAuthCallbackObject&) = delete;

  void InstallMembers() {
    using T = TEngineAuthCallbackObject;
    FStruct.cont = &TThunk<&T::Continue>::Callback;
    FStruct.cancel = &TThunk<&T::CancelAuth>::Callback;
  }
  void Continue(const cef_string_t* aUser, const cef_string_t* aPassword) {
    Answer(std::pair{ToQString(aUser), ToQString(aPassword)});
  }
  void CancelAuth() { Answer(std::nullopt); }
  void Answer(std::optional<std::pair<QString, QString>> aLogin) {
    if (!FAnswered.exchange(true)) (*FAnswer)(std::move(aLogin));
  }
};

// Moves each of the engine's reports to the request's thread; it holds the request
// until the engine lets it go.
class TEngineSink final : public engine::IUrlRequestSink {
 public:
  explicit TEngineSink(TShared aRequest) : FRequest(std::move(aRequest)) {}

  void UploadProgress(qint64 aSent, qint64 aTotal) override {
    Next(FRequest, [aSent, aTotal](const TShared& aRequest) {
      TUrlRequestObject& self = Of(aRequest);
      if (self.FCancelled.load() || self.FDone.load()) return;
      engine::NoteCallbackFired("cef_urlrequest_client_t", "on_upload_progress");
      if (self.FClient->on_upload_progress != nullptr)
        self.FClient->on_upload_progress(self.FClient, WithReference(aRequest.get()), aSent, aTotal);
    });
  }
  void LoginAsked(const engine::TUrlLogin& aLogin,
                  std::function<void(std::optional<std::pair<QString, QString>>)> aAnswer) override {
    Next(FRequest, [aLogin, answer = std::move(aAnswer)](const TShared& aRequest) {
      TUrlRequestObject& self = Of(aRequest);
      cef_auth_callback_t* callback = TEngineAuthCallbackObject::Create(answer);
      const cef_string_t host = ViewOf(aLogin.Host), realm = ViewOf(aLogin.Realm), scheme = ViewOf(aLogin.Scheme);
      engine::NoteCallbackFired("cef_urlrequest_client_t", "get_auth_credentials");
      const bool asked = !self.FCancelled.load() && self.FClient->get_auth_credentials != nullptr;
      const int kept = asked ? self.FClient->get_auth_credentials(self.FClient, aLogin.Proxy ? 1 : 0, &host,
                                                                  aLogin.Port, &realm, &scheme, WithReference(callback))
                             : 0;
      // Not kept: the login is refused and the server's refusal is the answer.
      if (kept == 0) TEngineAuthCallbackObject::FromBase(&callback->base)->CancelAuth();
      GiveBack(callback);
    });
  }
  void Responded(const engine::TUrlResponse& aResponse) override {
    Next(FRequest, [aResponse](const TShared& aRequest) { KeepResponse(Of(aRequest), aResponse, false); });
  }
  void Data(const QByteArray& aChunk, qint64 aReceived, qint64 aTotal) override {
    Next(FRequest, [aChunk, aReceived, aTotal](const TShared& aRequest) {
      TUrlRequestObject& self = Of(aRequest);
      if (self.FCancelled.load() || self.FDone.load()) return;
      HandData(self, aRequest.get(), aChunk, aReceived, aTotal);
    });
  }
  void Finished(int aError) override {
    Next(FRequest, [aError](const TShared& aRequest) {
      Finish(aRequest, aError == 0 ? UR_SUCCESS : aError == CAborted ? UR_CANCELED : UR_FAILED,
             static_cast<cef_errorcode_t>(aError));
    });
  }

 private:
  const TShared FRequest;
};

// The request's bytes as the engine sends them (files among them are not sent).
QByteArray BodyOf(cef_request_t* aRequest) {
  TAdopted postData(aRequest->get_post_data(aRequest));
  if (postData.get() == nullptr) return {};
  size_t count = postData.get()->get_element_count(postData.get());
  std::vector<cef_post_data_element_t*> elements(count, nullptr);
  postData.get()->get_elements(postData.get(), &count, elements.data());
  QByteArray body;
  for (size_t i = 0; i < count; ++i) {
    TAdopted element(elements[i]);
    QByteArray bytes(qsizetype(element.get()->get_bytes_count(element.get())), Qt::Uninitialized);
    bytes.resize(qsizetype(element.get()->get_bytes(element.get(), size_t(bytes.size()), bytes.data())));
    body += bytes;
  }
  return body;
}

// Hands the request to an engine that fetches for real; false when none does.
bool StartOnEngine(const TShared& aRequest) {
  TUrlRequestObject& self = Of(aRequest);
  const std::shared_ptr<engine::IBrowserBackend> backend = Backend();
  if (!backend) return false;
  cef_request_t* request = self.FRequest;
  const int flags = request->get_flags(request);
  engine::TUrlRequestStart start;
  start.Context = self.FContext;
  start.Url = TakeText(request->get_url(request));
  start.Method = TakeText(request->get_method(request)).toLatin1();
  start.Referrer = TakeText(request->get_referrer_url(request));
  cef_string_multimap_t headers = cef_string_multimap_alloc();
  request->get_header_map(request, headers);
  for (const auto& [name, value] : MultimapItems(headers)) start.Headers.append({name.toLatin1(), value.toUtf8()});
  cef_string_multimap_free(headers);
  start.Body = BodyOf(request);
  start.Credentials = (flags & UR_FLAG_ALLOW_STORED_CREDENTIALS) != 0;
  start.ReportUpload = (flags & UR_FLAG_REPORT_UPLOAD_PROGRESS) != 0;
  std::shared_ptr<engine::IUrlRequestRun> run = backend->StartUrlRequest(start, std::make_shared<TEngineSink>(aRequest));
  if (!run) return false;
  const std::lock_guard lock(self.FLock);
  self.FRun = run;
  // A cancel that came meanwhile reaches the engine too.
  if (self.FCancelled.load()) run->Cancel();
  return true;
}

// The first stage: the context handler is asked for a resource handler as for any
// request; then the engine fetches it, or the upload is reported and the scripted
// response plays.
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
  if (StartOnEngine(aRequest)) return;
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
  const engine::TScriptedResponse* response = script.ResponseFor(TakeText(self.FRequest->get_url(self.FRequest)));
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
