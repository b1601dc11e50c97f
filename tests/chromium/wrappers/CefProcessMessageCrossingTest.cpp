// A message built through the wrappers crosses to a render host in a real child
// process (this program started again as a renderer) and comes back: the child's
// render-process handler reads it and answers through the frame, with the wrappers
// on both sides.
#include <gtest/gtest.h>

#include "chromium/wrappers/CefApplicationFixture.h"
#include "chromium/wrappers/CefBindingFixture.h"
#include "chromium/wrappers/CefDomSupport.h"
#include "chromium/wrappers/CefEchoRenderer.h"
#include "chromium/wrappers/CefRenderHostClient.h"
#include "chromium/wrappers/CefV8TestSupport.h"
#include "chromium/wrappers/uCEFLibFunctions.h"
#include "chromium/wrappers/uCEFListValue.h"
#include "chromium/wrappers/uCEFProcessMessage.h"
#include "chromium/wrappers/uCEFStrings.h"
#include "support/TestChild.h"

namespace {

// The program's one sub-process entry: the runtime object's own renderers, else the echo.
int RunRenderer(int argc, char** argv) {
  if (const std::optional<int> code = RunApplicationSubProcess(argc, argv)) return *code;
  if (const std::optional<int> code = RunProcessHandlersSubProcess(argc, argv)) return *code;
  if (const std::optional<int> code = RunV8RendererSubProcess(argc, argv)) return *code;
  if (const std::optional<int> code = RunDomWalkerSubProcess(argc, argv)) return *code;
  return RunEchoRenderer(argc, argv);
}

const TRegisterSubProcessEntry GEntry(&RunRenderer);

class CefProcessMessageCrossing : public TCefBindingFixture {};

TEST_F(CefProcessMessageCrossing, AMessageBuiltThroughTheWrappersComesBackFromARenderHost) {
  const TRenderHostExports host = BuiltRenderHostExports();
  ASSERT_TRUE(host.Complete());

  ASSERT_TRUE(StartBuiltCefRuntime());
  {
    auto client = MakeCounted<TRenderHostReplyClient>("EchoReply");
    const int id = host.Open(client->Give());
    EXPECT_GT(id, 0);

    const QString text = QString::fromUtf8("Grüße, 世界");
    TRefPtr<ICefProcessMessage> message = TCefProcessMessageRef::New("Echo");
    ASSERT_TRUE(message->GetArgumentList()->SetString(0, text));
    ASSERT_TRUE(message->GetArgumentList()->SetInt(1, -42));
    ASSERT_TRUE(message->GetArgumentList()->SetBool(2, true));
    EXPECT_EQ(host.Send(id, reinterpret_cast<cef_process_message_t*>(message->Wrap())), 1);
    message.reset();

    const TRefPtr<ICefListValue> arguments = client->Wait();
    ASSERT_TRUE(arguments) << "no answer from the render host";
    EXPECT_EQ(arguments->GetSize(), 3U);
    EXPECT_EQ(arguments->GetString(0), text);
    EXPECT_EQ(arguments->GetInt(1), -42);
    EXPECT_TRUE(arguments->GetBool(2));
  }
  GCefExports.cef_shutdown();
}

}  // namespace
