// URL requests through their wrapper: what each operation passes to the runtime,
// and requests the scripted copy plays from its scenario to a client of the
// component's kind.
#include <gtest/gtest.h>

#include "chromium/wrappers/CefApplicationFixture.h"
#include "chromium/wrappers/CefBindingFixture.h"
#include "chromium/wrappers/uCEFLibFunctions.h"
#include "chromium/wrappers/uCEFRequest.h"
#include "chromium/wrappers/uCEFResponse.h"
#include "chromium/wrappers/uCEFUrlRequest.h"
#include "support/chromium/TestCefTask.h"
#include "support/chromium/TestUrlRequestClient.h"

namespace {

// The two literals are joined at compile time, so the macro has to expand to a string literal.
const char* const CStores = QUILL_SCENARIO_DIR "/stores.json";

class CefUrlRequest : public TCefBindingFixture {};
class CefScriptedUrlRequest : public TCefScriptedBindingFixture {};

// A finished request in the runtime's place: it counts the cancels that reach it.
class TFinishedUrlRequest : public TCefBaseRefCountedOwn {
 public:
  TFinishedUrlRequest() : TCefBaseRefCountedOwn(sizeof(cef_urlrequest_t)) {
    auto* request = Data<cef_urlrequest_t>();
    // These lambdas capture nothing, which lets them convert to plain C function pointers. The
    // cancel member therefore has to find its counter through the structure it is given.
    request->get_request_status = [](cef_urlrequest_t*) { return UR_SUCCESS; };
    request->get_request_error = [](cef_urlrequest_t*) { return cef_errorcode_t(0); };
    request->get_response = [](cef_urlrequest_t*) -> cef_response_t* { return nullptr; };
    request->response_was_cached = [](cef_urlrequest_t*) { return 1; };
    request->cancel = [](cef_urlrequest_t* aSelf) { ++ObjectAs<TFinishedUrlRequest>(aSelf)->Cancels; };
  }
  int Cancels = 0;
};

TEST_F(CefUrlRequest, CancellingAFinishedRequestReachesTheRuntimeUnchanged) {
  auto standIn = MakeCounted<TFinishedUrlRequest>();
  {
    // Wrap hands over a reference along with the structure, and the wrapper takes that reference.
    // It is released at the end of this scope, which brings the count back to the test's own 1.
    const TRefPtr<ICefUrlRequest> request = TCefUrlRequestRef::UnWrap(standIn->Wrap());
    ASSERT_TRUE(request);
    request->Cancel();
    EXPECT_EQ(standIn->Cancels, 1);
    EXPECT_EQ(request->GetRequestStatus(), UR_SUCCESS);
    EXPECT_EQ(request->GetRequestError(), 0);
    EXPECT_FALSE(request->GetResponse()) << "no response from the runtime gives a null interface";
    EXPECT_TRUE(request->GetResponseWasCached());
    EXPECT_TRUE(request->SameAs(standIn.get()));
  }
  EXPECT_EQ(standIn->RefCount(), 1) << "the wrapper gave its reference back";
  // A null structure makes no wrapper at all, so callers can test the returned interface itself.
  EXPECT_FALSE(TCefUrlRequestRef::UnWrap(nullptr));
}

// What cef_urlrequest_create received last; it makes no request.
struct TCreateCall {
  static inline cef_request_t* Request = nullptr;
  static inline cef_urlrequest_client_t* Client = nullptr;
  // It starts as a pointer that is not null, so a null found later proves that Record received
  // one. The value is only compared and never dereferenced.
  static inline cef_request_context_t* Context = reinterpret_cast<cef_request_context_t*>(1);
  static cef_urlrequest_t* Record(cef_request_t* aRequest, cef_urlrequest_client_t* aClient,
                                  cef_request_context_t* aContext) {
    // The addresses are kept for comparison only. The test's own references keep both objects
    // alive after the releases below.
    Request = aRequest;
    Client = aClient;
    Context = aContext;
    // The runtime would own these references now: they are given back.
    if (aRequest != nullptr) aRequest->base.release(&aRequest->base);
    if (aClient != nullptr) aClient->base.release(&aClient->base);
    return nullptr;
  }
};

TEST_F(CefUrlRequest, NewPassesTheRequestAndClientAndANullContextAsNull) {
  // The table is shared by the whole program, so the original entry is kept and put back before
  // the test ends.
  const auto create = GCefExports.cef_urlrequest_create;
  GCefExports.cef_urlrequest_create = &TCreateCall::Record;
  auto client = MakeCounted<TTestUrlRequestClient>();
  {
    const TRefPtr<ICefRequest> request = TCefRequestRef::New();
    ASSERT_TRUE(request);
    EXPECT_FALSE(TCefUrlRequestRef::New(request, client, nullptr)) << "no request from the runtime gives null";
    EXPECT_TRUE(request->SameAs(TCreateCall::Request));
    EXPECT_TRUE(client->SameAs(TCreateCall::Client));
    EXPECT_EQ(TCreateCall::Context, nullptr);
  }
  GCefExports.cef_urlrequest_create = create;
  // The client's count is back to 1 because Record released the reference that New passed along.
  EXPECT_EQ(client->RefCount(), 1);
}

// A GET of aUrl made on the runtime's IO thread, as requests must be.
TRefPtr<ICefUrlRequest> StartOnIo(const QString& aUrl, const TRefPtr<ICefUrlrequestClient>& aClient) {
  TRefPtr<ICefUrlRequest> started;
  // The task writes to the local variable by reference, and the result is read only once the task
  // is known to have run.
  auto task = MakeCounted<TTestCefTask>([&] {
    const TRefPtr<ICefRequest> request = TCefRequestRef::New();
    request->SetUrl(aUrl);
    request->SetMethod(QStringLiteral("GET"));
    // The null context stands for the runtime's global request context.
    started = TCefUrlRequestRef::New(request, aClient, nullptr);
  });
  // A null result means that the task was not posted, did not run, or that the runtime made no
  // request.
  if (!CefPostTask(TID_IO, task) || !task->WaitForRun()) return {};
  return started;
}

TEST_F(CefScriptedUrlRequest, AClientReceivesTheScriptedDataProgressAndCompletion) {
  ASSERT_TRUE(StartBuiltCefRuntime());
  // The scenario is loaded before the request starts, so that its URL finds the scripted answer.
  ASSERT_TRUE(LoadScenario(CStores));
  auto client = MakeCounted<TTestUrlRequestClient>();
  {
    // This wrapper and the others in the scope are released before cef_shutdown, while the runtime
    // is still there to take the references back.
    const TRefPtr<ICefUrlRequest> request = StartOnIo(QStringLiteral("https://www.example.test/data.txt"), client);
    ASSERT_TRUE(request);
    ASSERT_TRUE(client->WaitForComplete());
    // The first part has 7 characters and the second 9, which gives the progress values 7 and 16
    // of 16. The last line holds the status, where 1 is UR_SUCCESS, and the error 0.
    EXPECT_EQ(client->Lines(), QStringList({"data Hello, ", "download 7/16", "data Quillmere", "download 16/16",
                                            "complete 1 0"}));
    const TRefPtr<ICefUrlRequest> handed = client->TakeFirstRequest();
    ASSERT_TRUE(handed);
    EXPECT_TRUE(request->SameAs(handed.get())) << "the client's wrapper is of the same runtime request";
    EXPECT_NE(request.get(), handed.get()) << "and another object";
    EXPECT_EQ(request->GetRequestStatus(), UR_SUCCESS);
    const TRefPtr<ICefRequest> sent = request->GetRequest();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->GetUrl(), "https://www.example.test/data.txt");
    const TRefPtr<ICefResponse> response = request->GetResponse();
    ASSERT_TRUE(response);
    EXPECT_EQ(response->GetStatus(), 200);
    EXPECT_EQ(response->GetMimeType(), "text/plain");
    EXPECT_FALSE(request->GetResponseWasCached());

    // A finished request stays finished: no second completion, the same status.
    request->Cancel();
    // A thread runs its tasks in the order they were posted. Without this probe the checks below
    // could be made before a second completion had the chance to arrive.
    auto probe = MakeCounted<TTestCefTask>();
    ASSERT_TRUE(CefPostTask(TID_IO, probe));
    ASSERT_TRUE(probe->WaitForRun()) << "anything the cancel posted ran before";
    EXPECT_EQ(request->GetRequestStatus(), UR_SUCCESS);
    EXPECT_EQ(request->GetRequestError(), 0);
    EXPECT_EQ(client->Lines().size(), 5);
  }
  GCefExports.cef_shutdown();
  // The count is read after the shutdown because until then the runtime may still hold references
  // to the client.
  EXPECT_EQ(client->RefCount(), 1) << "the runtime gave the client back";
}

TEST_F(CefScriptedUrlRequest, AFailedRequestReachesTheClientWithItsError) {
  ASSERT_TRUE(StartBuiltCefRuntime());
  ASSERT_TRUE(LoadScenario(CStores));
  auto broken = MakeCounted<TTestUrlRequestClient>();
  auto nowhere = MakeCounted<TTestUrlRequestClient>();
  {
    // Each request has a client of its own, so the recorded lines of the two cannot mix even when
    // they run at the same time.
    const TRefPtr<ICefUrlRequest> first = StartOnIo(QStringLiteral("https://www.example.test/broken"), broken);
    const TRefPtr<ICefUrlRequest> second = StartOnIo(QStringLiteral("https://nowhere.example.test/"), nowhere);
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    ASSERT_TRUE(broken->WaitForComplete());
    ASSERT_TRUE(nowhere->WaitForComplete());
    // A failure delivers only the completion line, with no data or progress before it. The 4 is
    // UR_FAILED, and the second number is what GetRequestError returns below.
    EXPECT_EQ(broken->Lines(), QStringList({"complete 4 -324"}));
    EXPECT_EQ(nowhere->Lines(), QStringList({"complete 4 -105"})) << "an unscripted host is unknown";
    EXPECT_EQ(first->GetRequestStatus(), UR_FAILED);
    EXPECT_EQ(first->GetRequestError(), -324);
    EXPECT_FALSE(first->SameAs(second.get()));
    EXPECT_TRUE(broken->TakeFirstRequest());
    EXPECT_TRUE(nowhere->TakeFirstRequest());
  }
  // Off the runtime's threads a request has nowhere to run.
  EXPECT_FALSE(TCefUrlRequestRef::New(TCefRequestRef::New(), broken, nullptr));
  GCefExports.cef_shutdown();
  // This client was also passed to the New that failed just above, so a count of 1 shows that the
  // failed call kept no reference either.
  EXPECT_EQ(broken->RefCount(), 1);
  EXPECT_EQ(nowhere->RefCount(), 1);
}

}  // namespace
