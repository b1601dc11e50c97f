// A frame's document walked in a real render process (this program started again
// as a renderer): the browser side loads the login page's snapshot into the host's
// frame and asks for its forms; the host's handler visits the document with a
// two-argument Fast visitor bound to its browser and frame, walks it through the
// node wrappers and answers through that frame with the forms, their inputs and the
// inputs' types.
#include <gtest/gtest.h>

#include <unistd.h>

#include "chromium/wrappers/CefBindingFixture.h"
#include "chromium/wrappers/CefDomSupport.h"
#include "chromium/wrappers/CefRenderHostClient.h"
#include "chromium/wrappers/uCEFBrowser.h"
#include "chromium/wrappers/uCEFCommandLine.h"
#include "chromium/wrappers/uCEFDomVisitor.h"
#include "chromium/wrappers/uCEFFrame.h"
#include "chromium/wrappers/uCEFLibFunctions.h"
#include "chromium/wrappers/uCEFListValue.h"
#include "chromium/wrappers/uCEFProcessMessage.h"
#include "chromium/wrappers/uCEFStrings.h"

namespace {

// Set by the browser side's command-line rewrite, which the render hosts inherit.
constexpr char CWalkerSwitch[] = "quill-dom-walker";
constexpr char CWalkDom[] = "WalkDom";
constexpr char CDomWalked[] = "DomWalked";

// The host's answer, sent through the frame the visitor was made for: the host's
// process id, that frame's identifier, whether a browser came with it, then the
// lines of FormsOf.
void Answer(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame, const QStringList& aLines) {
  TRefPtr<ICefProcessMessage> reply = TCefProcessMessageRef::New(CDomWalked);
  TRefPtr<ICefListValue> arguments = reply->GetArgumentList();
  (void)arguments->SetInt(0, static_cast<int>(getpid()));
  (void)arguments->SetInt(1, static_cast<int>(aFrame->GetIdentifier()));
  (void)arguments->SetBool(2, static_cast<bool>(aBrowser));
  for (qsizetype i = 0; i < aLines.size(); ++i) (void)arguments->SetString(static_cast<std::size_t>(i + 3), aLines[i]);
  aFrame->SendProcessMessage(PID_BROWSER, reply);
}

// Walks the document for "WalkDom" as the Chromium tab's render-process code does:
// a two-argument Fast visitor bound to the browser and frame the message came with.
class TWalkerRenderHandler : public TCefBaseRefCountedOwn {
 public:
  TWalkerRenderHandler() : TCefBaseRefCountedOwn(sizeof(cef_render_process_handler_t)) {
    Data<cef_render_process_handler_t>()->on_process_message_received =
        [](cef_render_process_handler_t*, cef_browser_t* aBrowser, cef_frame_t* aFrame, cef_process_id_t,
           cef_process_message_t* aMessage) {
          const TRefPtr<ICefProcessMessage> message = TCefProcessMessageRef::UnWrap(aMessage);
          const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
          const TRefPtr<ICefFrame> frame = TCefFrameRef::UnWrap(aFrame);
          if (!message || message->GetName() != CWalkDom || !frame) return 0;
          frame->VisitDom(MakeCounted<TCefFastDomVisitor2>(
              browser, frame,
              [](const TRefPtr<ICefBrowser>& aVisitBrowser, const TRefPtr<ICefFrame>& aVisitFrame,
                 const TRefPtr<ICefDomDocument>& aDocument) {
                Answer(aVisitBrowser, aVisitFrame, FormsOf(aDocument));
              }));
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

class CefDomRenderProcess : public TCefBindingFixture {};

TEST_F(CefDomRenderProcess, AFastVisitorInARenderHostFindsTheLoginFormItsInputsAndTheirTypes) {
  const TRenderHostExports host = BuiltRenderHostExports();
  ASSERT_TRUE(host.Complete());
  const QString page = DomSnapshotText("login-form.json");
  ASSERT_FALSE(page.isEmpty());

  cef_settings_t settings{};
  settings.size = sizeof(cef_settings_t);
  settings.no_sandbox = 1;
  settings.multi_threaded_message_loop = 1;
  const cef_main_args_t args{0, nullptr};
  ASSERT_EQ(GCefExports.cef_initialize(&args, &settings, MakeCounted<TWalkerApp>()->Give(), nullptr), 1);
  {
    auto client = MakeCounted<TRenderHostReplyClient>(CDomWalked);
    const int id = host.Open(client->Give());
    EXPECT_GT(id, 0);
    const cef_string_t json = TextToCefString(page);
    EXPECT_EQ(host.SendSnapshot(id, &json), 1);
    EXPECT_EQ(host.Send(id, reinterpret_cast<cef_process_message_t*>(TCefProcessMessageRef::New(CWalkDom)->Wrap())),
              1);

    const TRefPtr<ICefListValue> arguments = client->Wait();
    ASSERT_TRUE(arguments) << "no answer from the render host";
    EXPECT_EQ(arguments->GetInt(0), host.Pid(id)) << "the walk ran in the host";
    EXPECT_NE(arguments->GetInt(0), static_cast<int>(getpid()));
    EXPECT_EQ(arguments->GetInt(1), 1) << "the visitor handed on the host's one frame";
    EXPECT_FALSE(arguments->GetBool(2)) << "a host opened without a browser has none to hand on";
    QStringList lines;
    for (std::size_t i = 3; i < arguments->GetSize(); ++i) lines << arguments->GetString(i);
    EXPECT_EQ(lines, (QStringList{"form search get /search", "input q search", "form login post /session",
                                  "input user text", "input pass password", "input token hidden",
                                  "input remember checkbox"}));
  }
  GCefExports.cef_shutdown();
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
