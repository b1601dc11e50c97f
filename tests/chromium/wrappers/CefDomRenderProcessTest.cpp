// A frame's document walked in a real render process (this program started again
// as a renderer): the browser side loads the login page's snapshot into the host's
// frame and asks for its forms; the host's handler visits the document with a
// two-argument Fast visitor, walks it through the node wrappers and answers with
// the forms, their inputs and the inputs' types.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

#include <dlfcn.h>
#include <unistd.h>

#include "chromium/wrappers/CefBindingFixture.h"
#include "chromium/wrappers/CefDomSupport.h"
#include "chromium/wrappers/uCEFCommandLine.h"
#include "chromium/wrappers/uCEFDomVisitor.h"
#include "chromium/wrappers/uCEFLibFunctions.h"
#include "chromium/wrappers/uCEFListValue.h"
#include "chromium/wrappers/uCEFProcessMessage.h"
#include "chromium/wrappers/uCEFStrings.h"
#include "platform/runtimes/chromium/capi/cef_test.h"

namespace {

// Set by the browser side's command-line rewrite, which the render hosts inherit.
constexpr char CWalkerSwitch[] = "quill-dom-walker";
constexpr char CWalkDom[] = "WalkDom";
constexpr char CDomWalked[] = "DomWalked";

void ReleaseStructure(void* aStructure) {
  if (auto* base = static_cast<cef_base_ref_counted_t*>(aStructure)) base->release(base);
}

// A frame reference held for as long as a visitor may use it.
struct TFrameHold {
  explicit TFrameHold(cef_frame_t* aFrame) : Frame(aFrame) {}
  TFrameHold(const TFrameHold&) = delete;
  TFrameHold& operator=(const TFrameHold&) = delete;
  ~TFrameHold() { ReleaseStructure(Frame); }
  cef_frame_t* const Frame;
};

// The host's answer: its process id, then the lines of FormsOf.
void Answer(cef_frame_t* aFrame, const QStringList& aLines) {
  TRefPtr<ICefProcessMessage> reply = TCefProcessMessageRef::New(CDomWalked);
  TRefPtr<ICefListValue> arguments = reply->GetArgumentList();
  (void)arguments->SetInt(0, static_cast<int>(getpid()));
  for (qsizetype i = 0; i < aLines.size(); ++i) (void)arguments->SetString(static_cast<std::size_t>(i + 1), aLines[i]);
  aFrame->send_process_message(aFrame, PID_BROWSER, reinterpret_cast<cef_process_message_t*>(reply->Wrap()));
}

class TWalkerRenderHandler : public TCefBaseRefCountedOwn {
 public:
  TWalkerRenderHandler() : TCefBaseRefCountedOwn(sizeof(cef_render_process_handler_t)) {
    Data<cef_render_process_handler_t>()->on_process_message_received =
        [](cef_render_process_handler_t*, cef_browser_t* aBrowser, cef_frame_t* aFrame, cef_process_id_t,
           cef_process_message_t* aMessage) {
          const TRefPtr<ICefProcessMessage> message = TCefProcessMessageRef::UnWrap(aMessage);
          ReleaseStructure(aBrowser);
          const auto frame = std::make_shared<TFrameHold>(aFrame);
          if (!message || message->GetName() != CWalkDom || aFrame == nullptr) return 0;
          const TRefPtr<ICefDomVisitor> visitor = MakeCounted<TCefFastDomVisitor2>(
              nullptr, nullptr,
              [frame](const TRefPtr<ICefBrowser>&, const TRefPtr<ICefFrame>&,
                      const TRefPtr<ICefDomDocument>& aDocument) { Answer(frame->Frame, FormsOf(aDocument)); });
          aFrame->visit_dom(aFrame, CefGetData<cef_domvisitor_t>(visitor));
          return 1;
        };
  }
  [[nodiscard]] cef_render_process_handler_t* Give() {
    return reinterpret_cast<cef_render_process_handler_t*>(Wrap());
  }
};

// Both sides' app: the browser side marks the command line its hosts inherit, the
// host side gives the walking handler.
class TWalkerApp : public TCefBaseRefCountedOwn {
 public:
  TWalkerApp() : TCefBaseRefCountedOwn(sizeof(cef_app_t)), FHandler(MakeCounted<TWalkerRenderHandler>()) {
    Data<cef_app_t>()->on_before_command_line_processing = [](cef_app_t*, const cef_string_t*,
                                                              cef_command_line_t* aLine) {
      if (const TRefPtr<ICefCommandLine> line = TCefCommandLineRef::UnWrap(aLine)) line->AppendSwitch(CWalkerSwitch);
    };
    Data<cef_app_t>()->get_render_process_handler = [](cef_app_t* aSelf) {
      return TCefBaseRefCountedOwn::ObjectAs<TWalkerApp>(aSelf)->FHandler->Give();
    };
  }
  [[nodiscard]] cef_app_t* Give() { return reinterpret_cast<cef_app_t*>(Wrap()); }

 private:
  TRefPtr<TWalkerRenderHandler> FHandler;
};

// The browser side: the host's answer.
class TWalkClient : public TCefBaseRefCountedOwn {
 public:
  TWalkClient() : TCefBaseRefCountedOwn(sizeof(cef_client_t)) {
    Data<cef_client_t>()->on_process_message_received = [](cef_client_t* aSelf, cef_browser_t* aBrowser,
                                                           cef_frame_t* aFrame, cef_process_id_t,
                                                           cef_process_message_t* aMessage) {
      ReleaseStructure(aBrowser);
      ReleaseStructure(aFrame);
      const TRefPtr<ICefProcessMessage> message = TCefProcessMessageRef::UnWrap(aMessage);
      if (!message || message->GetName() != CDomWalked) return 0;
      auto* self = TCefBaseRefCountedOwn::ObjectAs<TWalkClient>(aSelf);
      const TRefPtr<ICefListValue> arguments = message->GetArgumentList();
      const std::lock_guard lock(self->Lock);
      self->HostPid = arguments->GetInt(0);
      for (std::size_t i = 1; i < arguments->GetSize(); ++i) self->Lines << arguments->GetString(i);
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

  std::mutex Lock;  // guards HostPid, Lines and Arrived
  std::condition_variable Done;
  bool Arrived = false;
  int HostPid = 0;
  QStringList Lines;
};

class CefDomRenderProcess : public TCefBindingFixture {};

TEST_F(CefDomRenderProcess, AFastVisitorInARenderHostFindsTheLoginFormItsInputsAndTheirTypes) {
  void* library = dlopen(QUILL_CEF_LIBRARY, RTLD_NOW | RTLD_NOLOAD);
  ASSERT_NE(library, nullptr);
  auto* open = reinterpret_cast<decltype(&quill_cef_render_host_open)>(dlsym(library, "quill_cef_render_host_open"));
  auto* send = reinterpret_cast<decltype(&quill_cef_render_host_send)>(dlsym(library, "quill_cef_render_host_send"));
  auto* snapshot = reinterpret_cast<decltype(&quill_cef_render_host_send_snapshot)>(
      dlsym(library, "quill_cef_render_host_send_snapshot"));
  auto* pid = reinterpret_cast<decltype(&quill_cef_render_host_pid)>(dlsym(library, "quill_cef_render_host_pid"));
  ASSERT_TRUE(open && send && snapshot && pid);
  const QString page = DomSnapshotText("login-form.json");
  ASSERT_FALSE(page.isEmpty());

  cef_settings_t settings{};
  settings.size = sizeof(cef_settings_t);
  settings.no_sandbox = 1;
  settings.multi_threaded_message_loop = 1;
  const cef_main_args_t args{0, nullptr};
  ASSERT_EQ(GCefExports.cef_initialize(&args, &settings, MakeCounted<TWalkerApp>()->Give(), nullptr), 1);
  {
    auto client = MakeCounted<TWalkClient>();
    const int host = open(client->Give());
    EXPECT_GT(host, 0);
    const cef_string_t json = TextToCefString(page);
    EXPECT_EQ(snapshot(host, &json), 1);
    EXPECT_EQ(send(host, reinterpret_cast<cef_process_message_t*>(TCefProcessMessageRef::New(CWalkDom)->Wrap())), 1);

    ASSERT_TRUE(client->Wait()) << "no answer from the render host";
    const std::lock_guard lock(client->Lock);
    EXPECT_EQ(client->HostPid, pid(host)) << "the walk ran in the host";
    EXPECT_NE(client->HostPid, static_cast<int>(getpid()));
    EXPECT_EQ(client->Lines, (QStringList{"form search get /search", "input q search", "form login post /session",
                                          "input user text", "input pass password", "input token hidden",
                                          "input remember checkbox"}));
  }
  GCefExports.cef_shutdown();
  dlclose(library);
}

int RunDomWalker(int argc, char** argv) {
  if (!UseBuiltCefLibrary()) return 2;
  static TRefPtr<TWalkerApp> app = MakeCounted<TWalkerApp>();
  const cef_main_args_t args{argc, argv};
  return GCefExports.cef_execute_process(&args, app->Give(), nullptr);
}

}  // namespace

std::optional<int> RunDomWalkerSubProcess(int argc, char** argv) {
  const QByteArray walker = QByteArray("--") + CWalkerSwitch;
  for (int i = 1; i < argc; ++i) {
    if (QByteArray(argv[i]) == walker) return RunDomWalker(argc, argv);
  }
  return std::nullopt;
}
