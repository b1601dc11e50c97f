// A process message the component sends from its browser's frame reaches the render
// host, a real child (this program started again as a renderer), and the host's
// answer comes back to the owner as OnProcessMessageReceived.
#include <gtest/gtest.h>

#include <mutex>

#include "chromium/component/CefComponentFixture.h"
#include "chromium/wrappers/CefEchoRenderer.h"
#include "chromium/wrappers/uCEFListValue.h"
#include "chromium/wrappers/uCEFProcessMessage.h"
#include "support/TestChild.h"

namespace {

const TRegisterSubProcessEntry GEntry(&RunEchoRenderer);

class CefComponentProcessMessage : public TCefComponentFixture {};

TEST_F(CefComponentProcessMessage, AMessageToTheRendererIsAnsweredThroughTheEvent) {
  ASSERT_TRUE(LoadComponentScenario("render-host.json"));
  TChromiumCore core;
  std::mutex lock;  // guards the answer's copy below
  QString name;
  QString text;
  TCefProcessId source = PID_RENDERER;
  std::atomic<int> answers{0};
  core.OnProcessMessageReceived = [&](TChromiumCore&, TCefBrowserArg, TCefFrameArg, TCefProcessId aSource,
                                      const TRefPtr<ICefProcessMessage>& aMessage, bool& aResult) {
    {
      const std::lock_guard guard(lock);
      name = aMessage->GetName();
      text = aMessage->GetArgumentList()->GetString(0);
      source = aSource;
    }
    aResult = true;
    ++answers;
  };
  const auto echo = [] {
    TRefPtr<ICefProcessMessage> message = TCefProcessMessageRef::New("Echo");
    EXPECT_TRUE(message->GetArgumentList()->SetString(0, QStringLiteral("Grüße")));
    return message;
  };
  core.SendProcessMessage(PID_RENDERER, echo());  // not initialised: nothing is sent
  ASSERT_TRUE(CreateAndWait(core));
  core.SendProcessMessage(PID_RENDERER, echo(), QStringLiteral("no such frame"));
  core.SendProcessMessage(PID_RENDERER, echo());
  ASSERT_TRUE(PumpUntil([&] { return answers.load() == 1; })) << "no answer from the render host";
  PumpFor(std::chrono::milliseconds(200));
  EXPECT_EQ(answers.load(), 1) << "only the message to the main frame was sent";
  {
    const std::lock_guard guard(lock);
    EXPECT_EQ(name, QStringLiteral("EchoReply"));
    EXPECT_EQ(text, QStringLiteral("Grüße"));
    EXPECT_EQ(source, PID_RENDERER);
  }
  EXPECT_TRUE(CloseAndWait(core));
}

}  // namespace
