// The process handlers in a real render process of the stand-in (this program
// started again as a renderer by the runtime object): the global object's four
// render-process events run in the child, and what each saw comes back to the
// browser component in a message.
#include <gtest/gtest.h>

#include <QStringList>
#include <memory>
#include <mutex>

#include "chromium/wrappers/CefApplicationFixture.h"
#include "chromium/wrappers/uCEFClientHandler.h"
#include "chromium/wrappers/uCEFDomInterfaces.h"
#include "chromium/wrappers/uCEFEventsCell.h"
#include "chromium/wrappers/uCEFFrame.h"
#include "chromium/wrappers/uCEFListValue.h"
#include "chromium/wrappers/uCEFProcessMessage.h"
#include "chromium/wrappers/uCEFProcessStatistics.h"
#include "chromium/wrappers/uCEFStrings.h"
#include "chromium/wrappers/uCEFv8Interfaces.h"
#include "chromium/wrappers/uCEFv8StackTrace.h"
#include "platform/runtimes/chromium/capi/cef_test.h"
#include "support/chromium/MessageKeepingEvents.h"

namespace {

// The switch that makes this program's renderers run the global object's events.
constexpr const char* CProcessHandlersSwitch = "--quill-process-handlers";
const QString CSearchLinks = QStringLiteral("searchlinkscefmsg");

// Sends aLines to the browser process as the message aName.
void Report(const TRefPtr<ICefFrame>& aFrame, const QString& aName, const QStringList& aLines) {
  if (!aFrame) return;
  const TRefPtr<ICefProcessMessage> message = TCefProcessMessageRef::New(aName);
  const TRefPtr<ICefListValue> arguments = message->GetArgumentList();
  for (int i = 0; i < aLines.size(); ++i) (void)arguments->SetString(static_cast<std::size_t>(i), aLines[i]);
  aFrame->SendProcessMessage(PID_BROWSER, message);
}

// The child: the program's global object with the four events the system assigns.
int RunHandlersRenderer() {
  TCefApplication* app = CreateGlobalCEFApp();
  PrepareForTest(*app);
  // The frame of the page's load, for the loading state (its event has none).
  std::mutex lock;  // guards frame
  TRefPtr<ICefFrame> frame;
  app->OnProcessMessageReceived = [&](const TRefPtr<ICefBrowser>&, const TRefPtr<ICefFrame>& aFrame,
                                      TCefProcessId aSource, const TRefPtr<ICefProcessMessage>& aMessage,
                                      bool& aHandled) {
    if (!aMessage || aMessage->GetName() != CSearchLinks || aSource != PID_BROWSER || !aFrame) return;
    const TRefPtr<ICefProcessMessage> reply = TCefProcessMessageRef::New(CSearchLinks);
    const TRefPtr<ICefListValue> arguments = reply->GetArgumentList();
    aHandled = arguments->SetString(0, QStringLiteral("https://page.test/found")) && arguments->SetInt(1, 42) &&
               arguments->SetBool(2, true);
    aFrame->SendProcessMessage(PID_BROWSER, reply);
  };
  app->OnUncaughtException = [&](const TRefPtr<ICefBrowser>&, const TRefPtr<ICefFrame>& aFrame,
                                 const TRefPtr<ICefv8Context>&, const TRefPtr<ICefV8Exception>& aException,
                                 const TRefPtr<ICefV8StackTrace>& aStack) {
    QStringList lines{aException ? aException->GetMessage() : QStringLiteral("no exception")};
    for (std::int32_t i = 0; aStack && i < aStack->GetFrameCount(); ++i) {
      const TRefPtr<ICefV8StackFrame> stackFrame = aStack->GetFrame(i);
      lines << QStringLiteral("%1 %2:%3").arg(stackFrame->GetFunctionName(), stackFrame->GetScriptName())
                   .arg(stackFrame->GetLineNumber());
    }
    Report(aFrame, QStringLiteral("uncaught"), lines);
  };
  app->OnFocusedNodeChanged = [&](const TRefPtr<ICefBrowser>&, const TRefPtr<ICefFrame>& aFrame,
                                  const TRefPtr<ICefDomNode>& aNode) {
    Report(aFrame, QStringLiteral("focused"),
           {aNode ? aNode->GetElementTagName() + QLatin1Char('#') + aNode->GetElementAttribute(QStringLiteral("id"))
                  : QStringLiteral("none")});
  };
  app->OnLoadStart = [&](const TRefPtr<ICefBrowser>&, const TRefPtr<ICefFrame>& aFrame, cef_transition_type_t) {
    const std::lock_guard guard(lock);
    frame = aFrame;
  };
  app->OnLoadingStateChange = [&](const TRefPtr<ICefBrowser>&, bool aIsLoading, bool, bool) {
    TRefPtr<ICefFrame> page;
    {
      const std::lock_guard guard(lock);
      page = frame;
    }
    if (!aIsLoading) Report(page, QStringLiteral("loading"), {QStringLiteral("done")});
  };
  const bool started = app->StartMainProcess();
  {
    const std::lock_guard guard(lock);
    frame.reset();
  }
  DestroyGlobalCEFApp();
  return started ? 1 : 0;
}

class CefProcessHandlersRender : public TCefApplicationFixture {};

TEST_F(CefProcessHandlersRender, TheFourRenderProcessEventsRunInTheChildAndTheirAnswersComeBack) {
  auto* open = reinterpret_cast<decltype(&quill_cef_render_host_open)>(ScriptedCefExport("quill_cef_render_host_open"));
  auto* send = reinterpret_cast<decltype(&quill_cef_render_host_send)>(ScriptedCefExport("quill_cef_render_host_send"));
  auto* snapshot = reinterpret_cast<decltype(&quill_cef_render_host_send_snapshot)>(
      ScriptedCefExport("quill_cef_render_host_send_snapshot"));
  auto* script = reinterpret_cast<decltype(&quill_cef_render_host_send_script)>(
      ScriptedCefExport("quill_cef_render_host_send_script"));
  ASSERT_TRUE(open && send && snapshot && script);

  auto app = std::make_unique<TCefApplication>();
  PrepareForTest(*app);
  app->AddCustomCommandLine(QLatin1String(CProcessHandlersSwitch));
  ASSERT_TRUE(app->StartMainProcess()) << app->LastErrorMessage().toStdString();
  TMessageKeepingEvents component;
  const TCefEventsCellRef cell = MakeCefEventsCell(&component);
  {
    const TRefPtr<ICefClient> client = MakeCounted<TCustomClientHandler>(cell, false);
    const int host = open(CefGetData<cef_client_t>(client));
    ASSERT_GT(host, 0);

    const QString page = QStringLiteral(
        R"({"url": "https://page.test/", "document": {"type": "document", "children": [
             {"type": "element", "tag": "html", "children": [{"type": "element", "tag": "body", "children": [
               {"type": "element", "tag": "input", "attributes": {"id": "query"}}]}]}]}})");
    const cef_string_t vpage = TextToCefString(page);
    EXPECT_TRUE(snapshot(host, &vpage));
    EXPECT_EQ(component.Wait(QStringLiteral("loading")), QStringList{"string done"});

    const TRefPtr<ICefProcessMessage> search = TCefProcessMessageRef::New(CSearchLinks);
    EXPECT_TRUE(send(host, reinterpret_cast<cef_process_message_t*>(search->Wrap())));
    EXPECT_EQ(component.Wait(CSearchLinks),
              QStringList({"string https://page.test/found", "int 42", "bool true"}));

    const QString thrown = QStringLiteral(
        R"({"event": "uncaught_exception", "message": "Uncaught ReferenceError: q is not defined",
            "source_line": "q();", "script": "https://page.test/app.js", "line": 3, "column": 1,
            "frames": [{"function": "run", "script": "https://page.test/app.js", "line": 3, "column": 1},
                       {"function": "start", "script": "https://page.test/main.js", "line": 9, "column": 2}]})");
    const cef_string_t vthrown = TextToCefString(thrown);
    EXPECT_TRUE(script(host, &vthrown));
    EXPECT_EQ(component.Wait(QStringLiteral("uncaught")),
              QStringList({"string Uncaught ReferenceError: q is not defined", "string run https://page.test/app.js:3",
                           "string start https://page.test/main.js:9"}));

    const QString focus = QStringLiteral(R"({"event": "focused_node", "id": "query"})");
    const cef_string_t vfocus = TextToCefString(focus);
    EXPECT_TRUE(script(host, &vfocus));
    EXPECT_EQ(component.Wait(QStringLiteral("focused")), QStringList{"string INPUT#query"});
  }
  app.reset();  // the shut-down closes the render host
  cell->Clear();
  EXPECT_TRUE(WaitUntil([] { return ChildProcessesCount() == 0; }));
}

}  // namespace

std::optional<int> RunProcessHandlersSubProcess(int argc, char** argv) {
  const QByteArray withValue = QByteArray(CProcessHandlersSwitch) + '=';
  for (int i = 1; i < argc; ++i) {
    const QByteArray argument(argv[i]);
    if (argument == CProcessHandlersSwitch || argument.startsWith(withValue)) return RunHandlersRenderer();
  }
  return std::nullopt;
}
