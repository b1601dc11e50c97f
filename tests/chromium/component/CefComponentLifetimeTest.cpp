// Freeing the component while the runtime still calls its handlers: a call already
// running is waited for, a later one reaches no component (run under the address
// and thread sanitizers).
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "chromium/component/CefComponentFixture.h"
#include "chromium/wrappers/CefScriptedBrowser.h"
#include "chromium/wrappers/uCEFComponentInterfaces.h"
#include "chromium/wrappers/uCEFResourceRequestHandler.h"
#include "support/chromium/TestCefTask.h"

namespace {

class CefComponentLifetime : public TCefComponentFixture {};

// A resource question the owner takes its time over, touching the component at the end.
struct TSlowOwner {
  std::atomic<bool> Entered{false};
  std::atomic<int> Finished{0};
  void Attach(TChromiumCore& aCore) {
    aCore.OnBeforeResourceLoad = [this](TChromiumCore& aSender, TCefBrowserArg, TCefFrameArg, TCefRequestArg,
                                        const TRefPtr<ICefCallback>&, TCefReturnValue& aResult) {
      Entered.store(true);
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      aResult = aSender.DefaultUrl().isEmpty() || aSender.BrowserCount() < 0 ? RV_CANCEL : RV_CONTINUE_ASYNC;
      Finished.fetch_add(1);
    };
  }
};

// The runtime's hold on the component's resource-request handler, and its question
// asked on the IO thread; the answer is read once the task ran.
class THeldResourceHandler {
 public:
  explicit THeldResourceHandler(const TRefPtr<ICefResourceRequestHandler>& aHandler)
      : FStructure(CefGetData<cef_resource_request_handler_t>(aHandler)) {}
  ~THeldResourceHandler() {
    if (FStructure != nullptr) FStructure->base.release(&FStructure->base);
  }
  THeldResourceHandler(const THeldResourceHandler&) = delete;
  THeldResourceHandler& operator=(const THeldResourceHandler&) = delete;

  [[nodiscard]] TRefPtr<TTestCefTask> AskOnIo() {
    auto task = MakeCounted<TTestCefTask>([this] {
      FAnswer.store(FStructure->on_before_resource_load(FStructure, nullptr, nullptr, nullptr, nullptr));
    });
    return CefPostTask(TID_IO, task) ? task : TRefPtr<TTestCefTask>();
  }
  [[nodiscard]] int Answer() const { return FAnswer.load(); }

 private:
  cef_resource_request_handler_t* FStructure;
  std::atomic<int> FAnswer{-1};
};

TEST_F(CefComponentLifetime, AComponentFreedRightAfterItsBrowserClosedWhileACallbackRunsIsNotReachedAgain) {
  TSlowOwner owner;
  auto core = std::make_unique<TChromiumCore>();
  owner.Attach(*core);
  std::atomic<bool> closed{false};
  core->OnBeforeClose = [&](TChromiumCore&, TCefBrowserArg) { closed.store(true); };
  ASSERT_TRUE(CreateAndWait(*core));
  THeldResourceHandler held(core->ResourceRequestHandler());

  const TRefPtr<TTestCefTask> running = held.AskOnIo();
  ASSERT_TRUE(running);
  ASSERT_TRUE(WaitUntil([&] { return owner.Entered.load(); }));
  core->CloseAllBrowsers();
  ASSERT_TRUE(PumpUntil([&] { return closed.load(); }));
  // The close waited for the question that was running when the last browser went.
  EXPECT_EQ(owner.Finished.load(), 1);
  core.reset();
  ASSERT_TRUE(running->WaitForRun());
  EXPECT_EQ(held.Answer(), RV_CONTINUE_ASYNC) << "the owner's answer";

  // Asked again after the component is gone: the handler answers its own default.
  const TRefPtr<TTestCefTask> late = held.AskOnIo();
  ASSERT_TRUE(late && late->WaitForRun());
  EXPECT_EQ(held.Answer(), RV_CONTINUE);
  EXPECT_EQ(owner.Finished.load(), 1);
}

TEST_F(CefComponentLifetime, FreeingTheComponentWaitsForTheCallbackThatRunsAndLeavesTheBrowserToItsOwner) {
  TSlowOwner owner;
  auto core = std::make_unique<TChromiumCore>();
  owner.Attach(*core);
  ASSERT_TRUE(CreateAndWait(*core));
  const TRefPtr<ICefBrowser> browser = core->Browser();
  THeldResourceHandler held(core->ResourceRequestHandler());
  const TRefPtr<TTestCefTask> running = held.AskOnIo();
  ASSERT_TRUE(running);
  ASSERT_TRUE(WaitUntil([&] { return owner.Entered.load(); }));
  core.reset();
  EXPECT_EQ(owner.Finished.load(), 1) << "the destructor returned only after the owner's event";
  ASSERT_TRUE(running->WaitForRun());

  const TRefPtr<TTestCefTask> late = held.AskOnIo();
  ASSERT_TRUE(late && late->WaitForRun());
  EXPECT_EQ(held.Answer(), RV_CONTINUE);
  // The browser outlived the component (its owner did not close it first): its
  // handlers answer their defaults as the runtime closes it.
  EXPECT_TRUE(CloseScriptedBrowser(browser));
}

}  // namespace
