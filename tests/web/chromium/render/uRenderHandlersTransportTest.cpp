// The program's render-process handlers in a real render process of the scripted
// runtime (this program started again as a renderer, its runtime object given the
// handlers as the program gives them): focus changes on a login page and an
// uncaught script error come back to the browser component as the handlers'
// messages, with their arguments as the browser side reads them; a real browser's
// link search comes back with its page's icons and feeds.
#include <gtest/gtest.h>

#include <QStringList>
#include <map>
#include <memory>
#include <mutex>

#include "chromium/component/CefComponentFixture.h"
#include "chromium/component/uCEFChromiumCore.h"
#include "chromium/wrappers/CefApplicationFixture.h"
#include "chromium/wrappers/uCEFListValue.h"
#include "chromium/wrappers/uCEFProcessMessage.h"
#include "chromium/wrappers/uCEFClientHandler.h"
#include "chromium/wrappers/uCEFEventsCell.h"
#include "chromium/wrappers/uCEFProcessStatistics.h"
#include "chromium/wrappers/uCEFRenderProcessEvents.h"
#include "chromium/wrappers/uCEFStrings.h"
#include "foundation/uGlobalVarInitialization.h"
#include "platform/runtimes/chromium/capi/cef_test.h"
#include "support/TestChild.h"
#include "support/chromium/MessageKeepingEvents.h"
#include "web/chromium/render/uGlobalCEFAppEvents.h"

namespace {

// The child: the global object with the handlers the program registers. Every
// renderer of this program is one.
int RunPageHandlersRenderer(int, char**) {
  CreateMimeTypeLists();
  TCefApplication* app = CreateGlobalCEFApp();
  PrepareForTest(*app);
  RegisterGlobalCEFAppEvents();
  AssignRenderProcessEvents(*app);
  const bool started = app->StartMainProcess();
  DestroyGlobalCEFApp();
  return started ? 1 : 0;
}

const TRegisterSubProcessEntry GEntry(&RunPageHandlersRenderer);

class RenderHandlersTransport : public TCefApplicationFixture {
 protected:
  void TearDown() override {
    RegisterRenderProcessEvents({});
    TCefApplicationFixture::TearDown();
  }
};

TEST_F(RenderHandlersTransport, TheHandlersAnswerTheBrowserProcessThroughTheFrame) {
  auto* open = reinterpret_cast<decltype(&quill_cef_render_host_open)>(ScriptedCefExport("quill_cef_render_host_open"));
  auto* snapshot = reinterpret_cast<decltype(&quill_cef_render_host_send_snapshot)>(
      ScriptedCefExport("quill_cef_render_host_send_snapshot"));
  auto* script = reinterpret_cast<decltype(&quill_cef_render_host_send_script)>(
      ScriptedCefExport("quill_cef_render_host_send_script"));
  ASSERT_TRUE(open && snapshot && script);

  auto app = std::make_unique<TCefApplication>();
  PrepareForTest(*app);
  ASSERT_TRUE(app->StartMainProcess()) << app->LastErrorMessage().toStdString();
  TMessageKeepingEvents component;
  const TCefEventsCellRef cell = MakeCefEventsCell(&component);
  {
    const TRefPtr<ICefClient> client = MakeCounted<TCustomClientHandler>(cell, false);
    const int host = open(CefGetData<cef_client_t>(client));
    ASSERT_GT(host, 0);

    // A host without a browser: the events that come with their frame (a focus change,
    // an uncaught error) run the handlers; the DOM visits wait for a browser.
    const QString page = QStringLiteral(
        R"({"url": "https://login.test/in", "document": {"type": "document", "children": [
             {"type": "element", "tag": "html", "children": [
               {"type": "element", "tag": "head"},
               {"type": "element", "tag": "body", "children": [
                 {"type": "element", "tag": "form", "attributes": {"action": "/session"}, "children": [
                   {"type": "element", "tag": "input", "attributes": {"id": "u", "name": "login"},
                    "bounds": [10, 20, 150, 22]},
                   {"type": "element", "tag": "input", "attributes": {"id": "p", "type": "password",
                    "name": "pass"}}]},
                 {"type": "element", "tag": "input", "attributes": {"id": "q", "name": "query"}}]}]}]}})");
    const cef_string_t vpage = TextToCefString(page);
    EXPECT_TRUE(snapshot(host, &vpage));

    // The runtime's string points into the text: the text lives as long as it.
    const QString login = QStringLiteral(R"({"event": "focused_node", "id": "p"})");
    const cef_string_t vlogin = TextToCefString(login);
    EXPECT_TRUE(script(host, &vlogin));
    EXPECT_EQ(component.Wait(QStringLiteral("isloginformcefmsg")),
              QStringList({"string login", "string pass", "int 10", "int 20", "int 150", "int 22",
                           "string https://login.test/session", "bool false", "string https://login.test/in",
                           "int 1", "bool false"}));

    const QString query = QStringLiteral(R"({"event": "focused_node", "id": "q"})");
    const cef_string_t vquery = TextToCefString(query);
    EXPECT_TRUE(script(host, &vquery));
    EXPECT_TRUE(component.Came(QStringLiteral("hideautofillcefmsg")));

    const QString thrown = QStringLiteral(
        R"({"event": "uncaught_exception", "message": "Uncaught TypeError", "script": "https://login.test/a.js",
            "line": 1, "column": 1, "frames": []})");
    const cef_string_t vthrown = TextToCefString(thrown);
    EXPECT_TRUE(script(host, &vthrown));
    EXPECT_TRUE(component.Came(QStringLiteral("uncaughtexceptionmsg")));
  }
  app.reset();  // the shut-down closes the render host
  cell->Clear();
  EXPECT_TRUE(WaitUntil([] { return ChildProcessesCount() == 0; }));
}

class RenderHandlersBrowser : public TCefComponentFixture {};

// A real browser of the scripted runtime: the tab's link search reaches its page's
// render host, whose handlers answer with the page's icons and feeds.
TEST_F(RenderHandlersBrowser, TheLinkSearchOfALoadedPageAnswersWithItsIconsAndFeeds) {
  ASSERT_TRUE(LoadScenario(QUILL_RENDER_SCENARIO_DIR "/icon-page.json"));
  TChromiumCore core;
  core.SetDefaultUrl(QStringLiteral("https://icons.example.test/news/"));
  std::mutex lock;  // guards answers
  std::map<QString, QStringList> answers;
  int faviconAnswers = 0;
  core.OnProcessMessageReceived = [&](TChromiumCore&, TCefBrowserArg, TCefFrameArg, TCefProcessId,
                                      const TRefPtr<ICefProcessMessage>& aMessage, bool& aResult) {
    QStringList values;
    const TRefPtr<ICefListValue> list = aMessage->GetArgumentList();
    for (std::size_t i = 0; i < list->GetSize(); ++i)
      values << (list->GetType(i) == VTYPE_INT ? QString::number(list->GetInt(i)) : list->GetString(i));
    const std::lock_guard guard(lock);
    answers[aMessage->GetName()] = values;
    if (aMessage->GetName() == QLatin1String("searchfaviconcefmsg")) ++faviconAnswers;
    aResult = true;
  };
  ASSERT_TRUE(CreateAndWait(core));
  // Names are compared exactly: the one in capitals, sent first, stays unanswered.
  core.SendProcessMessage(PID_RENDERER, TCefProcessMessageRef::New(QStringLiteral("SEARCHLINKSCEFMSG")));
  core.SendProcessMessage(PID_RENDERER, TCefProcessMessageRef::New(QStringLiteral("searchlinkscefmsg")));
  ASSERT_TRUE(PumpUntil([&] {
    const std::lock_guard guard(lock);
    return answers.count(QStringLiteral("searchfeedscefmsg")) != 0;
  }));
  PumpFor(std::chrono::milliseconds(200));
  {
    const std::lock_guard guard(lock);
    EXPECT_EQ(faviconAnswers, 1);
    EXPECT_EQ(answers[QStringLiteral("searchfaviconcefmsg")],
              QStringList({"https://icons.example.test/f.ico", "https://icons.example.test/news/touch.png"}));
    EXPECT_EQ(answers[QStringLiteral("searchfeedscefmsg")],
              QStringList({"1", "https://icons.example.test/news/feed.xml", "News"}));
  }
  EXPECT_TRUE(CloseAndWait(core));
}

}  // namespace
