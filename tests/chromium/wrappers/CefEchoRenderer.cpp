/*
 * Runs this program as a child process of the runtime and answers one kind of message.
 * RunEchoRenderer binds the library, then passes a TEchoApp to cef_execute_process; the app hands
 * out its TEchoRenderHandler, whose callback builds the reply and sends it through the frame the
 * message came by. The app owns the handler and a static pointer owns the app, so both last for
 * the whole call.
 */
#include "chromium/wrappers/CefEchoRenderer.h"

#include "chromium/wrappers/CefRenderHostClient.h"
#include "chromium/wrappers/CefTestLibrary.h"
#include "chromium/wrappers/uCEFLibFunctions.h"
#include "chromium/wrappers/uCEFListValue.h"
#include "chromium/wrappers/uCEFProcessMessage.h"

namespace {

// The child's handler: "Echo" from the browser is answered by "EchoReply" holding
// copies of its arguments.
class TEchoRenderHandler : public TCefBaseRefCountedOwn {
 public:
  TEchoRenderHandler() : TCefBaseRefCountedOwn(sizeof(cef_render_process_handler_t)) {
    Data<cef_render_process_handler_t>()->on_process_message_received =
        [](cef_render_process_handler_t*, cef_browser_t* aBrowser, cef_frame_t* aFrame, cef_process_id_t aSource,
           cef_process_message_t* aMessage) {
          // The wrapper takes over the message's reference, while the browser and the frame are
          // released by hand. Each must be given back whether or not the message is echoed.
          TRefPtr<ICefProcessMessage> message = TCefProcessMessageRef::UnWrap(aMessage);
          ReleaseCefStructure(aBrowser);
          const bool echo = message && message->GetName() == "Echo" && aSource == PID_BROWSER && aFrame != nullptr;
          if (echo) {
            TRefPtr<ICefProcessMessage> reply = TCefProcessMessageRef::New("EchoReply");
            TRefPtr<ICefListValue> from = message->GetArgumentList();
            for (std::size_t i = 0; i < from->GetSize(); ++i)
              (void)reply->GetArgumentList()->SetValue(i, from->GetValue(i));
            // Wrap supplies the reference that the call takes with the message.
            aFrame->send_process_message(aFrame, PID_BROWSER, reinterpret_cast<cef_process_message_t*>(reply->Wrap()));
          }
          // The frame goes last because the reply is sent through it.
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
      // Each request gets a reference of its own through Give, while FHandler keeps the object
      // alive between requests.
      return TCefBaseRefCountedOwn::ObjectAs<TEchoApp>(aSelf)->FHandler->Give();
    };
  }
  [[nodiscard]] cef_app_t* Give() { return reinterpret_cast<cef_app_t*>(Wrap()); }

 private:
  TRefPtr<TEchoRenderHandler> FHandler;
};

}  // namespace

int RunEchoRenderer(int argc, char** argv) {
  if (!UseBuiltCefLibrary()) return 2;
  static TRefPtr<TEchoApp> app = MakeCounted<TEchoApp>();
  const cef_main_args_t args{argc, argv};
  return GCefExports.cef_execute_process(&args, app->Give(), nullptr);
}

