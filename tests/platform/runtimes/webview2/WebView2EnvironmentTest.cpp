/*
 * Creates environments through the runtime's exported functions and checks how they arrive: later,
 * from the message loop of the asking thread, with one call to the completion handler. The fixture
 * lends the runtime a set of test loops and notes the number of live objects first, so that tests
 * can compare reference counts, pending deliveries and live objects before and after. Create()
 * wraps the usual path of asking, pumping and keeping the result; the tests that look at the steps
 * in between call the runtime directly.
 */
#include "platform/runtimes/webview2/WebView2TestObjects.h"

#include "platform/win/Messages.h"
#include "support/comhost/ComTestLoops.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <thread>

namespace webview2test {
namespace {

// An upper limit for a wait and not a delay, since a wait ends once its condition holds.
constexpr win::DWORD kPumpMs = 5000;

class WebView2Environment : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here skips the test body, but gtest still runs TearDown, which therefore
    // asks Bound() again before it calls into the runtime.
    ASSERT_TRUE(Runtime().Bound()) << Runtime().error.toStdString();
    // Taken before the test makes anything, so the tests compare against this number and not
    // against zero.
    fLiveBefore = Runtime().liveObjects();
    Runtime().setMessageLoops(&fLoops);
  }
  void TearDown() override {
    if (!Runtime().Bound()) return;
    // The runtime was given a pointer to a member of this fixture and has to drop it before the
    // fixture is destroyed.
    Runtime().setMessageLoops(nullptr);
    Runtime().resetVersions();
  }

  // Creates an environment and pumps until its completion arrives.
  com::TComPtr<ICoreWebView2Environment> Create(const QString& aUserDataFolder = {},
                                                ICoreWebView2EnvironmentOptions* aOptions = nullptr) {
    com::TComPtr<ICoreWebView2Environment> environment;
    // Starts as a failure, so a completion that never came cannot pass for success.
    HRESULT delivered = com::E_ABORT;
    auto handler = com::MakeComObject<TEnvironmentCompleted>([&](HRESULT aResult, ICoreWebView2Environment* aMade) {
      delivered = aResult;
      environment = com::TComPtr<ICoreWebView2Environment>::Retain(aMade);
      return com::S_OK;
    });
    // An empty folder is passed as null, which leaves the choice of the folder to the runtime.
    const HRESULT result = Runtime().createWithOptions(
        nullptr, aUserDataFolder.isEmpty() ? nullptr : Wide(aUserDataFolder), aOptions, handler.Get());
    EXPECT_EQ(result, com::S_OK);
    EXPECT_EQ(handler->Calls(), 0) << "delivered inside the call";
    EXPECT_TRUE(win::RunUntil([&] { return handler->Calls() > 0; }, kPumpMs));
    EXPECT_EQ(delivered, com::S_OK);
    return environment;
  }

  TComTestLoops fLoops;
  std::int32_t fLiveBefore = 0;
};

// Takes over the string the getter allocated, so callers free nothing. It does not check the
// result itself; a caller who wants the HRESULT passes aResult.
QString TextFrom(const std::function<HRESULT(LPWSTR*)>& aGetter, HRESULT* aResult = nullptr) {
  LPWSTR text = nullptr;
  const HRESULT result = aGetter(&text);
  if (aResult) *aResult = result;
  return com::TakeTaskMemText(text);
}

TEST_F(WebView2Environment, ArrivesFromTheLoopLaterAndTheCompletionHandlerIsReleasedAfterItsOneCall) {
  QTemporaryDir data;
  ASSERT_TRUE(data.isValid());
  auto options = com::MakeComObject<TTestEnvironmentOptions>();
  options->language = QStringLiteral("de-DE");
  options->exclusive = true;

  com::TComPtr<ICoreWebView2Environment> environment;
  auto handler = com::MakeComObject<TEnvironmentCompleted>([&](HRESULT, ICoreWebView2Environment* aMade) {
    environment = com::TComPtr<ICoreWebView2Environment>::Retain(aMade);
    return com::S_OK;
  });
  ASSERT_EQ(Runtime().createWithOptions(nullptr, Wide(data.path()), options.Get(), handler.Get()), com::S_OK);
  // The runtime read every getter of both versions during the call and keeps no reference.
  EXPECT_EQ(options->gettersRead, 5);
  // The one reference left is the test's own: the options were read during the call and not kept.
  EXPECT_EQ(options->References(), 1u);
  // Two references, the test's and the one held for the pending delivery; after the single call
  // the count falls back to one.
  EXPECT_EQ(handler->References(), 2u);
  EXPECT_EQ(handler->Calls(), 0);
  EXPECT_EQ(fLoops.Pending(), 1);

  ASSERT_TRUE(win::RunUntil([&] { return handler->Calls() > 0; }, kPumpMs));
  EXPECT_EQ(handler->Calls(), 1);
  EXPECT_EQ(handler->References(), 1u);
  ASSERT_TRUE(environment);
  EXPECT_EQ(TextFrom([&](LPWSTR* aOut) { return environment->get_BrowserVersionString(aOut); }),
            QStringLiteral("103.0.1264.42"));
  auto seventh = environment.As<ICoreWebView2Environment7>();
  ASSERT_TRUE(seventh);
  EXPECT_EQ(TextFrom([&](LPWSTR* aOut) { return seventh->get_UserDataFolder(aOut); }), data.path());
  EXPECT_EQ(environment->get_BrowserVersionString(nullptr), com::E_POINTER);

  // Two pointers but one more live object, since asking for another interface adds a reference and
  // not an object. Both have to be released before the count returns to its start.
  EXPECT_EQ(Runtime().liveObjects(), fLiveBefore + 1);
  seventh.Reset();
  environment.Reset();
  EXPECT_EQ(Runtime().liveObjects(), fLiveBefore);
}

TEST_F(WebView2Environment, WithoutAUserDataFolderUsesOneBesideTheProgram) {
  auto environment = Create();
  ASSERT_TRUE(environment);
  auto seventh = environment.As<ICoreWebView2Environment7>();
  ASSERT_TRUE(seventh);
  const QString folder = TextFrom([&](LPWSTR* aOut) { return seventh->get_UserDataFolder(aOut); });
  // Only the end of the path is checked, because the part before it depends on where the test
  // program lies.
  EXPECT_TRUE(folder.endsWith(QStringLiteral("/test_runtime_webview2.WebView2"))) << folder.toStdString();
}

TEST_F(WebView2Environment, RefusedCreationsTakeNoReferenceAndDeliverNothing) {
  QTemporaryDir noRuntime;
  ASSERT_TRUE(noRuntime.isValid());
  auto handler = com::MakeComObject<TEnvironmentCompleted>();
  auto failing = com::MakeComObject<TTestEnvironmentOptions>();
  failing->failLanguage = true;

  struct TCase {
    const char* what;
    std::function<HRESULT()> call;
    HRESULT expected;
  };
  // One row for each reason to refuse. The third passes options whose language getter fails, so a
  // failure inside the caller's own object also stops the creation.
  const TCase cases[] = {
      {"no handler", [&] { return Runtime().createWithOptions(nullptr, nullptr, nullptr, nullptr); }, com::E_POINTER},
      {"a folder without a runtime",
       [&] { return Runtime().createWithOptions(Wide(noRuntime.path()), nullptr, nullptr, handler.Get()); },
       com::kFileNotFound},
      {"a failing options getter",
       [&] { return Runtime().createWithOptions(nullptr, nullptr, failing.Get(), handler.Get()); },
       com::E_INVALIDARG},
      {"no message loops installed",
       [&] {
         // The loops are removed for this one call and put back at once, because the checks after
         // the table still rely on them.
         Runtime().setMessageLoops(nullptr);
         const HRESULT result = Runtime().create(handler.Get());
         Runtime().setMessageLoops(&fLoops);
         return result;
       },
       com::E_FAIL},
  };
  // The counts are checked after each case, so a reference left behind is blamed on the call that
  // left it.
  for (const TCase& test : cases) {
    EXPECT_EQ(test.call(), test.expected) << test.what;
    EXPECT_EQ(handler->References(), 1u) << test.what;
    EXPECT_EQ(failing->References(), 1u) << test.what;
  }
  win::ProcessMessages();
  // Read after a pump, so a completion that had been queued in spite of the refusal would have
  // been delivered by now.
  EXPECT_EQ(handler->Calls(), 0);
  EXPECT_EQ(fLoops.Pending(), 0);
  EXPECT_EQ(Runtime().liveObjects(), fLiveBefore);
}

TEST_F(WebView2Environment, IsDeliveredOnTheThreadThatAskedForIt) {
  std::thread::id askedOn;
  std::thread::id deliveredOn;
  bool created = false;
  // The handler lives on the worker's stack, so the worker itself pumps until the call has come.
  // The results are plain variables without a lock, which works because the main thread reads them
  // only after join().
  std::thread worker([&] {
    askedOn = std::this_thread::get_id();
    auto handler = com::MakeComObject<TEnvironmentCompleted>([&](HRESULT aResult, ICoreWebView2Environment* aMade) {
      deliveredOn = std::this_thread::get_id();
      created = com::Succeeded(aResult) && aMade != nullptr;
      return com::S_OK;
    });
    if (com::Failed(Runtime().create(handler.Get()))) return;
    (void)win::RunUntil([&] { return handler->Calls() > 0; }, kPumpMs);
  });
  worker.join();
  // The main thread pumped nothing, the worker got its environment from its own loop.
  EXPECT_TRUE(created);
  // Two ids that were never set would compare equal as well, so this check means something only
  // together with the one on created.
  EXPECT_EQ(deliveredOn, askedOn);
  // The handler keeps no reference to the environment, so nothing is left once the worker has
  // ended.
  EXPECT_EQ(Runtime().liveObjects(), fLiveBefore);
}

}  // namespace
}  // namespace webview2test
