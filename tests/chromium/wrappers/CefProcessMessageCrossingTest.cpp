// A message built through the wrappers crosses to a render host in a real child
// process (this program started again as a renderer) and comes back: the child's
// render-process handler reads it and answers through the frame, with the wrappers
// on both sides.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

#include <dlfcn.h>

#include "chromium/wrappers/CefApplicationFixture.h"
#include "chromium/wrappers/CefBindingFixture.h"
#include "chromium/wrappers/CefDomSupport.h"
#include "chromium/wrappers/uCEFLibFunctions.h"
#include "chromium/wrappers/uCEFListValue.h"
#include "chromium/wrappers/uCEFProcessMessage.h"
#include "chromium/wrappers/uCEFStrings.h"
#include "platform/runtimes/chromium/capi/cef_test.h"
#include "support/TestChild.h"

namespace {

void ReleaseStructure(void* aStructure) {
  if (auto* base = static_cast<cef_base_ref_counted_t*>(aStructure)) base->release(base);
}

// The child's handler: "Echo" from the browser is answered by "EchoReply" holding
// copies of its arguments.
class TEchoRenderHandler : public TCefBaseRefCountedOwn {
 public:
  TEchoRenderHandler() : TCefBaseRefCountedOwn(sizeof(cef_render_process_handler_t)) {
    Data<cef_render_process_handler_t>()->on_process_message_received =
        [](cef_render_process_handler_t*, cef_browser_t* aBrowser, cef_frame_t* aFrame, cef_process_id_t aSource,
           cef_process_message_t* aMessage) {
          TRefPtr<ICefProcessMessage> message = TCefProcessMessageRef::UnWrap(aMessage);
          ReleaseStructure(aBrowser);
          const bool echo = message && message->GetName() == "Echo" && aSource == PID_BROWSER && aFrame != nullptr;
          if (echo) {
            TRefPtr<ICefProcessMessage> reply = TCefProcessMessageRef::New("EchoReply");
            TRefPtr<ICefListValue> from = message->GetArgumentList();
            for (std::size_t i = 0; i < from->GetSize(); ++i)
              (void)reply->GetArgumentList()->SetValue(i, from->GetValue(i));
            aFrame->send_process_message(aFrame, PID_BROWSER, reinterpret_cast<cef_process_message_t*>(reply->Wrap()));
          }
          ReleaseStructure(aFrame);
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
  if (const std::optional<int> code = RunDomWalkerSubProcess(argc, argv)) return *code;
  return RunEchoRenderer(argc, argv);
}

const TRegisterSubProcessEntry GEntry(&RunRenderer);

// The browser side: what comes back, read through the wrappers.
class TReplyClient : public TCefBaseRefCountedOwn {
 public:
  TReplyClient() : TCefBaseRefCountedOwn(sizeof(cef_client_t)) {
    Data<cef_client_t>()->on_process_message_received = [](cef_client_t* aSelf, cef_browser_t* aBrowser,
                                                           cef_frame_t* aFrame, cef_process_id_t,
                                                           cef_process_message_t* aMessage) {
      ReleaseStructure(aBrowser);
      ReleaseStructure(aFrame);
      TRefPtr<ICefProcessMessage> message = TCefProcessMessageRef::UnWrap(aMessage);
      auto* self = TCefBaseRefCountedOwn::ObjectAs<TReplyClient>(aSelf);
      if (!message || message->GetName() != "EchoReply") return 0;
      TRefPtr<ICefListValue> arguments = message->GetArgumentList();
      const std::lock_guard lock(self->Lock);
      self->Size = arguments->GetSize();
      self->Text = arguments->GetString(0);
      self->Number = arguments->GetInt(1);
      self->Flag = arguments->GetBool(2);
      self->Arrived = true;
      self->Done.notify_all();
      return 1;
    };
  }
  [[nodiscard]] cef_client_t* Give() { return reinterpret_cast<cef_client_t*>(Wrap()); }
  [[nodiscard]] bool Wait() {
    std::unique_lock lock(Lock);
    return Done.wait_for(lock, std::chrono::seconds(10), [this] { return Arrived; });
  }

  std::mutex Lock;  // guards what the reply carried and Arrived
  std::condition_variable Done;
  bool Arrived = false;
  std::size_t Size = 0;
  QString Text;
  int Number = 0;
  bool Flag = false;
};

class CefProcessMessageCrossing : public TCefBindingFixture {};

TEST_F(CefProcessMessageCrossing, AMessageBuiltThroughTheWrappersComesBackFromARenderHost) {
  void* library = dlopen(QUILL_CEF_LIBRARY, RTLD_NOW | RTLD_NOLOAD);
  ASSERT_NE(library, nullptr);
  auto* open = reinterpret_cast<decltype(&quill_cef_render_host_open)>(dlsym(library, "quill_cef_render_host_open"));
  auto* send = reinterpret_cast<decltype(&quill_cef_render_host_send)>(dlsym(library, "quill_cef_render_host_send"));
  ASSERT_TRUE(open && send);

  ASSERT_TRUE(StartBuiltCefRuntime());
  {
    auto client = MakeCounted<TReplyClient>();
    const int host = open(client->Give());
    EXPECT_GT(host, 0);

    const QString text = QString::fromUtf8("Grüße, 世界");
    TRefPtr<ICefProcessMessage> message = TCefProcessMessageRef::New("Echo");
    ASSERT_TRUE(message->GetArgumentList()->SetString(0, text));
    ASSERT_TRUE(message->GetArgumentList()->SetInt(1, -42));
    ASSERT_TRUE(message->GetArgumentList()->SetBool(2, true));
    EXPECT_EQ(send(host, reinterpret_cast<cef_process_message_t*>(message->Wrap())), 1);
    message.reset();

    ASSERT_TRUE(client->Wait()) << "no answer from the render host";
    const std::lock_guard lock(client->Lock);
    EXPECT_EQ(client->Size, 3U);
    EXPECT_EQ(client->Text, text);
    EXPECT_EQ(client->Number, -42);
    EXPECT_TRUE(client->Flag);
  }
  GCefExports.cef_shutdown();
  dlclose(library);
}

}  // namespace
