// A message built through the wrappers crosses to a render host in a real child
// process (this program started again as a renderer) and comes back: the child's
// render-process handler reads it and answers through the frame, with the wrappers
// on both sides.
#include <gtest/gtest.h>

#include "chromium/wrappers/CefApplicationFixture.h"
#include "chromium/wrappers/CefBindingFixture.h"
#include "chromium/wrappers/CefDomSupport.h"
#include "chromium/wrappers/CefRenderHostClient.h"
#include "chromium/wrappers/CefV8TestSupport.h"
#include "chromium/wrappers/uCEFLibFunctions.h"
#include "chromium/wrappers/uCEFListValue.h"
#include "chromium/wrappers/uCEFProcessMessage.h"
#include "chromium/wrappers/uCEFStrings.h"
#include "support/TestChild.h"

namespace {

// The child's handler: "Echo" from the browser is answered by "EchoReply" holding
// copies of its arguments.
class TEchoRenderHandler : public TCefBaseRefCountedOwn {
 public:
  TEchoRenderHandler() : TCefBaseRefCountedOwn(sizeof(cef_render_process_handler_t)) {
    Data<cef_render_process_handler_t>()->on_process_message_received =
        [](cef_render_process_handler_t*, cef_browser_t* aBrowser, cef_frame_t* aFrame, cef_process_id_t aSource,
           cef_process_message_t* aMessage) {
          TRefPtr<ICefProcessMessage> message = TCefProcessMessageRef::UnWrap(aMessage);
          ReleaseCefStructure(aBrowser);
          const bool echo = message && message->GetName() == "Echo" && aSource == PID_BROWSER && aFrame != nullptr;
          if (echo) {
            TRefPtr<ICefProcessMessage> reply = TCefProcessMessageRef::New("EchoReply");
            TRefPtr<ICefListValue> from = message->GetArgumentList();
            for (std::size_t i = 0; i < from->GetSize(); ++i)
              (void)reply->GetArgumentList()->SetValue(i, from->GetValue(i));
            aFrame->send_process_message(aFrame, PID_BROWSER, reinterpret_cast<cef_process_message_t*>(reply->Wrap()));
          }
          ReleaseCefStructure(aFrame);
          return echo ? 1 : 0;
        };
  }
  [[nodiscard]] cef_render_process_handler_t* Give() {
    return reinterpret_cast<cef_render_process_handler_t*>(Wrap());
  }
};

class TEchoApp : public TCefBaseRefCountedOwn {
 public:
  TEchoApp() : TCefBaseRefCountedOwn(sizeof(cef_app_t)), FHandler(MakeCounted<TEchoRenderHandler>()) {
    Data<cef_app_t>()->get_render_process_handler = [](cef_app_t* aSelf) {
      return TCefBaseRefCountedOwn::ObjectAs<TEchoApp>(aSelf)->FHandler->Give();
    };
  }
  [[nodiscard]] cef_app_t* Give() { return reinterpret_cast<cef_app_t*>(Wrap()); }

 private:
  TRefPtr<TEchoRenderHandler> FHandler;
};

int RunEchoRenderer(int argc, char** argv) {
  if (!UseBuiltCefLibrary()) return 2;
  static TRefPtr<TEchoApp> app = MakeCounted<TEchoApp>();
  const cef_main_args_t args{argc, argv};
  return GCefExports.cef_execute_process(&args, app->Give(), nullptr);
}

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
