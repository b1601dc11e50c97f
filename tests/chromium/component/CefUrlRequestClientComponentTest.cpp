// The URL-request component against the scripted runtime's responses: the owner's
// request is made on the component's runtime thread and reports back there; a
// component that went away mid-request is reached by nothing.
#include <gtest/gtest.h>

#include <QStringList>
#include <atomic>
#include <chrono>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "chromium/component/CefComponentFixture.h"
#include "chromium/component/uCEFUrlRequestClientComponent.h"
#include "chromium/wrappers/CefScriptedBrowser.h"
#include "chromium/wrappers/uCEFAuthCallback.h"
#include "chromium/wrappers/uCEFRequest.h"
#include "chromium/wrappers/uCEFResponse.h"
#include "chromium/wrappers/uCEFUrlRequest.h"
#include "support/LogCapture.h"
#include "support/chromium/TestCefTask.h"

namespace {

const char* const CStores = QUILL_SCENARIO_DIR "/stores.json";
const QString CData = QStringLiteral("https://www.example.test/data.txt");
const QString CBroken = QStringLiteral("https://www.example.test/broken");
const QString CMembers = QStringLiteral("https://www.example.test/members/");

class CefUrlRequestClientComponent : public TCefComponentFixture {
 protected:
  void SetUp() override {
    TCefComponentFixture::SetUp();
    // A fatal failure in SetUp makes gtest skip the test body, so no test waits for responses that
    // were not loaded.
    ASSERT_TRUE(LoadScenario(CStores));
  }
};

// What an owner of the component saw: one line per event with the thread it came
// on, and the requests it started.
class TRecordingOwner {
 public:
  // Assigns every event of aComponent; OnCreateURLRequest starts a GET of the next
  // address of aUrls.
  TRecordingOwner(TCEFUrlRequestClientComponent& aComponent, QStringList aUrls) : FUrls(std::move(aUrls)) {
    // The handlers capture this, and in the tests the owner is destroyed before the component or
    // outlives it only after an explicit reset. Each test therefore waits for completion, or frees
    // the component, before it returns.
    aComponent.OnCreateURLRequest = [this](TCEFUrlRequestClientComponent& aSender) {
      Note(QStringLiteral("create"));
      const TRefPtr<ICefRequest> request = TCefRequestRef::New();
      request->SetUrl(NextUrl());
      request->SetMethod(QStringLiteral("GET"));
      const TRefPtr<ICefUrlRequest> started = TCefUrlRequestRef::New(request, aSender.Client(), nullptr);
      // Locked only now, because Note and NextUrl take the same mutex, which is not recursive: a
      // lock around the whole handler would deadlock.
      const std::lock_guard lock(FLock);
      FStarted.push_back(started);
    };
    aComponent.OnDownloadData = [this](TCEFUrlRequestClientComponent&, const TRefPtr<ICefUrlRequest>&,
                                       const void* aData, std::uint64_t aLength) {
      // The text is cut by aLength, since a chunk need not end in a zero byte.
      Note(QStringLiteral("data ") + QString::fromUtf8(static_cast<const char*>(aData), qsizetype(aLength)));
    };
    aComponent.OnDownloadProgress = [this](TCEFUrlRequestClientComponent&, const TRefPtr<ICefUrlRequest>&,
                                           std::int64_t aCurrent, std::int64_t aTotal) {
      Note(QStringLiteral("download %1/%2").arg(aCurrent).arg(aTotal));
    };
    aComponent.OnUploadProgress = [this](TCEFUrlRequestClientComponent&, const TRefPtr<ICefUrlRequest>&,
                                         std::int64_t aCurrent, std::int64_t aTotal) {
      Note(QStringLiteral("upload %1/%2").arg(aCurrent).arg(aTotal));
    };
    aComponent.OnRequestComplete = [this](TCEFUrlRequestClientComponent&, const TRefPtr<ICefUrlRequest>& aRequest) {
      const TRefPtr<ICefResponse> response = aRequest->GetResponse();
      // Status, error and HTTP code in that order; without a response the last number is 0.
      Note(QStringLiteral("complete %1 %2 %3")
               .arg(int(aRequest->GetRequestStatus()))
               .arg(int(aRequest->GetRequestError()))
               .arg(response ? response->GetStatus() : 0));
    };
  }

  // Called on a runtime thread while the test thread polls. Line and thread id are added under one
  // lock, so entry i of FThreads belongs to entry i of FLines.
  void Note(const QString& aLine) {
    const std::lock_guard lock(FLock);
    FLines << aLine;
    FThreads.push_back(std::this_thread::get_id());
  }
  [[nodiscard]] QStringList Lines() const {
    const std::lock_guard lock(FLock);
    return FLines;
  }
  [[nodiscard]] std::vector<std::thread::id> Threads() const {
    const std::lock_guard lock(FLock);
    return FThreads;
  }
  // Takes no lock itself, as Lines does and hands back a copy. The filter matches any line
  // containing the word, so the scripted data must not contain it.
  [[nodiscard]] int Completed() const { return int(Lines().filter(QStringLiteral("complete")).size()); }
  [[nodiscard]] std::vector<TRefPtr<ICefUrlRequest>> Started() const {
    const std::lock_guard lock(FLock);
    return FStarted;
  }
  // The requests let go on the test thread, before the runtime stops.
  void Forget() {
    const std::lock_guard lock(FLock);
    FStarted.clear();
  }

 private:
  QString NextUrl() {
    const std::lock_guard lock(FLock);
    // An owner asked for more requests than it has addresses gets an empty address, as takeFirst
    // needs a list that is not empty.
    return FUrls.isEmpty() ? QString() : FUrls.takeFirst();
  }

  mutable std::mutex FLock;  // guards every member below
  QStringList FUrls;
  QStringList FLines;
  std::vector<std::thread::id> FThreads;
  // Keeps a reference to each request past the handler that made it, so a test can still ask for
  // its status.
  std::vector<TRefPtr<ICefUrlRequest>> FStarted;
};

// Runs on aThread once everything queued there before it ran.
[[nodiscard]] bool Drain(TCefThreadId aThread) {
  const auto probe = MakeCounted<TTestCefTask>();
  // A refused post ends the check at once, so nothing waits for a probe that will not run.
  return CefPostTask(aThread, probe) && probe->WaitForRun();
}

TEST_F(CefUrlRequestClientComponent, ARequestMadeOnTheUiThreadReportsItsDataProgressAndCompletionThere) {
  TCEFUrlRequestClientComponent component;
  EXPECT_EQ(component.ThreadID(), TID_UI);
  ASSERT_TRUE(component.Client());
  TRecordingOwner owner(component, {CData, CBroken});
  component.AddURLRequest();
  // The second request is added only after the first has completed, so their lines cannot
  // interleave.
  ASSERT_TRUE(WaitUntil([&] { return owner.Completed() == 1; }));
  component.AddURLRequest();
  ASSERT_TRUE(WaitUntil([&] { return owner.Completed() == 2; }));
  // "Hello, " is 7 bytes and "Quillmere" 9, hence 7/16 and then 16/16. The broken address brings
  // no data: its status 4 is a failure, and 0 stands where an HTTP code would be.
  EXPECT_EQ(owner.Lines(), QStringList({"create", "data Hello, ", "download 7/16", "data Quillmere", "download 16/16",
                                        "complete 1 0 200", "create", "complete 4 -324 0"}))
      << "status 1 is success; the broken address completes with its error";
  const std::thread::id ui = UiThread();
  for (const std::thread::id thread : owner.Threads()) EXPECT_EQ(thread, ui);
  owner.Forget();
}

TEST_F(CefUrlRequestClientComponent, ThreadIdChoosesTheThreadTheRequestIsMadeAndReportedOn) {
  TCEFUrlRequestClientComponent component;
  // Set before the request is added, so that its task already goes to the IO thread.
  component.SetThreadID(TID_IO);
  TRecordingOwner owner(component, {CData});
  component.AddURLRequest();
  ASSERT_TRUE(WaitUntil([&] { return owner.Completed() == 1; }));
  // Six lines: the creation, two chunks with a progress line each, and the completion.
  EXPECT_EQ(owner.Lines().size(), 6);
  const std::thread::id io = IoThread();
  for (const std::thread::id thread : owner.Threads()) EXPECT_EQ(thread, io);
  owner.Forget();
}

TEST_F(CefUrlRequestClientComponent, AComponentWithoutEventsAcceptsARequestAndNothingHappens) {
  TCEFUrlRequestClientComponent component;
  component.AddURLRequest();
  component.AddURLRequest();
  // Without this wait the component could be gone before its tasks ran, and the test would pass
  // without the unassigned event being tried.
  ASSERT_TRUE(Drain(TID_UI)) << "both tasks ran";
}

TEST_F(CefUrlRequestClientComponent, TheRuntimeGetsTheCredentialsOnlyFromAnAssignedHandler) {
  // Unassigned, the runtime is answered 0: the challenge stands and the 401 comes back.
  {
    TCEFUrlRequestClientComponent component;
    TRecordingOwner owner(component, {CMembers});
    component.AddURLRequest();
    ASSERT_TRUE(WaitUntil([&] { return owner.Completed() == 1; }));
    // Status 1 together with 401: the request itself finished, though the server refused the page.
    EXPECT_EQ(owner.Lines(), QStringList({"create", "complete 1 0 401"}));
    owner.Forget();
  }
  // Assigned, its answer and its credentials go through: the page follows.
  {
    TCEFUrlRequestClientComponent component;
    TRecordingOwner owner(component, {CMembers});
    // Written on the runtime thread without a lock of its own. It is read only after Completed has
    // seen the later completion line, and the owner's mutex makes the earlier write visible.
    QStringList asked;
    component.OnGetAuthCredentials = [&](TCEFUrlRequestClientComponent&, bool aIsProxy, const QString& aHost,
                                         int aPort, const QString& aRealm, const QString& aScheme,
                                         const std::shared_ptr<ICefAuthCallback>& aCallback, bool& aResult) {
      EXPECT_FALSE(aResult) << "the answer starts false";
      asked << QStringLiteral("%1 %2 %3 %4 %5").arg(aIsProxy).arg(aHost).arg(aPort).arg(aRealm, aScheme);
      ASSERT_TRUE(aCallback);
      // Cont delivers the credentials, and the true result tells the runtime to use them instead
      // of letting the challenge stand.
      aCallback->Cont(QStringLiteral("user"), QStringLiteral("secret"));
      aResult = true;
    };
    component.AddURLRequest();
    ASSERT_TRUE(WaitUntil([&] { return owner.Completed() == 1; }));
    EXPECT_EQ(asked, QStringList({"0 www.example.test 443 Members basic"}));
    // "members only" is 12 bytes in one chunk, hence 12/12. The 401 does not appear as a
    // completion of its own.
    EXPECT_EQ(owner.Lines(), QStringList({"create", "data members only", "download 12/12", "complete 1 0 200"}));
    owner.Forget();
  }
  // A handler that fails is reported under the client's operation, and the runtime
  // gets the answer 0.
  {
    TCEFUrlRequestClientComponent component;
    TRecordingOwner owner(component, {CMembers});
    component.OnGetAuthCredentials = [](TCEFUrlRequestClientComponent&, bool, const QString&, int, const QString&,
                                        const QString&, const std::shared_ptr<ICefAuthCallback>&,
                                        bool& aResult) {
      // Set before the throw on purpose for the check: the 401 below shows that a true left by a
      // failing handler is not passed on.
      aResult = true;
      throw std::runtime_error("no keyring");
    };
    // Begins before the request is added, since the warning comes from the runtime thread at a
    // moment the test does not control.
    TLogCapture capture;
    component.AddURLRequest();
    ASSERT_TRUE(WaitUntil([&] { return owner.Completed() == 1; }));
    EXPECT_EQ(owner.Lines(), QStringList({"create", "complete 1 0 401"}));
    EXPECT_EQ(capture
                  .WarningsOf("quill.chromium", "TCustomCefUrlrequestClient.OnGetAuthCredentials error : no keyring")
                  .size(),
              1);
    owner.Forget();
  }
}

TEST_F(CefUrlRequestClientComponent, AComponentFreedWhileARequestRunsAndATaskWaitsIsReachedByNeither) {
  std::unique_ptr<TCEFUrlRequestClientComponent> component = std::make_unique<TCEFUrlRequestClientComponent>();
  // The second address is there for the waiting task: if it did reach the component, another
  // "create" line and a second started request would give it away.
  TRecordingOwner owner(*component, {CData, CData});
  // Right after the first chunk the UI thread is held, from inside the event, so
  // the rest of the request and the second task queue behind the hold.
  std::atomic<bool> posted{false}, holding{false}, released{false};
  // Uses the flags above by reference, so the task must have ended before they go out of scope;
  // the Drain on the UI thread further down ensures that.
  const auto hold = MakeCounted<TTestCefTask>([&] {
    holding.store(true);
    while (!released.load()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  });
  // Replaces the owner's handler, so the line reads "progress" and not "download 7/16".
  component->OnDownloadProgress = [&](TCEFUrlRequestClientComponent&, const TRefPtr<ICefUrlRequest>&, std::int64_t,
                                      std::int64_t) {
    owner.Note(QStringLiteral("progress"));
    // Posting lets the event return, and the hold then runs between two chunks. The exchange makes
    // only the first progress event post it.
    if (!posted.exchange(true)) (void)CefPostTask(TID_UI, hold);
  };
  component->AddURLRequest();
  // Only when the hold is running is the UI thread surely busy. The second task then has to queue,
  // and the component is freed while none of its events is under way.
  ASSERT_TRUE(WaitUntil([&] { return holding.load(); }));
  component->AddURLRequest();
  // This reference keeps the client alive after the component, for the last check of the test.
  const TRefPtr<ICefUrlrequestClient> client = component->Client();
  component.reset();
  released.store(true);

  const std::vector<TRefPtr<ICefUrlRequest>> started = owner.Started();
  ASSERT_EQ(started.size(), 1u);
  // The request still runs to success: freeing the component silences its events but does not
  // cancel what was started.
  ASSERT_TRUE(WaitUntil([&] { return started[0]->GetRequestStatus() == UR_SUCCESS; }));
  // The second task was queued before this probe, so once the probe has run that task has had its
  // turn too.
  ASSERT_TRUE(Drain(TID_UI));
  EXPECT_EQ(owner.Lines(), QStringList({"create", "data Hello, ", "progress"}))
      << "neither the request's later calls nor the waiting task reached the freed component";
  // The client the runtime still holds answers its defaults.
  EXPECT_FALSE(client->OnGetAuthCredentials(false, {}, 0, {}, {}, {}));
  owner.Forget();
}

}  // namespace
