// The process handlers as the runtime calls them: what each member answers, what
// reaches the global runtime object, and nothing after RemoveReferences.
#include <gtest/gtest.h>

#include <QStringList>
#include <stdexcept>

#include "chromium/wrappers/CefBindingFixture.h"
#include "chromium/wrappers/CefHandlerStructures.h"
#include "chromium/wrappers/uCEFApp.h"
#include "chromium/wrappers/uCEFApplication.h"
#include "chromium/wrappers/uCEFBrowserProcessHandler.h"
#include "chromium/wrappers/uCEFExceptions.h"
#include "chromium/wrappers/uCEFRenderProcessHandler.h"
#include "chromium/wrappers/uCEFResourceBundleHandler.h"
#include "chromium/wrappers/uCEFStrings.h"
#include "support/LogCapture.h"

namespace {

class CefProcessHandlers : public TCefBindingFixture {};

const QList<QByteArray> CRenderer{"quillmere", "--type=renderer"};

TEST_F(CefProcessHandlers, TheRenderProcessLoadHandlerIsMadeOnlyWhenAskedAndHandedOutWithOneReferenceMore) {
  TCefApplication without(CRenderer);
  ASSERT_FALSE(without.GetMustCreateLoadHandler());
  const auto none = MakeCounted<TCefCustomRenderProcessHandler>(&without);
  auto* s = StructureOf<cef_render_process_handler_t>(none);
  EXPECT_EQ(s->get_load_handler(s), nullptr);
  Release(s);

  TCefApplication with(CRenderer);
  with.MustCreateLoadHandler = true;
  const auto handler = MakeCounted<TCefCustomRenderProcessHandler>(&with);
  s = StructureOf<cef_render_process_handler_t>(handler);
  cef_load_handler_t* first = s->get_load_handler(s);
  ASSERT_NE(first, nullptr);
  const auto* load = TCefBaseRefCountedOwn::ObjectOf(first);
  const std::int32_t count = load->RefCount();
  cef_load_handler_t* second = s->get_load_handler(s);
  EXPECT_EQ(second, first) << "one load handler for the process";
  EXPECT_EQ(load->RefCount(), count + 1);
  Release(second);
  Release(first);
  Release(s);
}

TEST_F(CefProcessHandlers, TheLocalizedStringIsRewrittenWhateverTheAnswer) {
  TCefApplication app(QList<QByteArray>{"quillmere"});
  bool answer = false;
  QString given;
  app.OnGetLocalizedString = [&](int, QString& aText, bool& aResult) {
    aText = given;
    aResult = answer;
  };
  const auto handler = MakeCounted<TCefCustomResourceBundleHandler>(&app);
  auto* s = StructureOf<cef_resource_bundle_handler_t>(handler);
  struct TCase {
    const char* Name;
    bool Answer;
    QString Given;
    int Back;
  };
  for (const TCase& row : {TCase{"answered true", true, QStringLiteral("Neu laden"), 1},
                           TCase{"answered false", false, QStringLiteral("Zurück"), 0},
                           TCase{"left empty", false, QString(), 0}}) {
    SCOPED_TRACE(row.Name);
    answer = row.Answer;
    given = row.Given;
    cef_string_t runtimes{};
    TextToNewCefString(runtimes, QStringLiteral("Reload"));
    EXPECT_EQ(s->get_localized_string(s, 42, &runtimes), row.Back);
    EXPECT_EQ(CefStringToTextAndClear(&runtimes), row.Given);
  }

  auto foreign = MakeCounted<TNotAHandler<cef_resource_bundle_handler_t>>(*s);
  auto* other = foreign->Structure();
  cef_string_t runtimes{};
  TextToNewCefString(runtimes, QStringLiteral("Reload"));
  answer = true;
  EXPECT_EQ(other->get_localized_string(other, 42, &runtimes), 0);
  EXPECT_EQ(CefStringToTextAndClear(&runtimes), QStringLiteral("Reload")) << "no object: the string stays";
  Release(other);
  Release(s);
}

TEST_F(CefProcessHandlers, AnUnassignedMessageEventLeavesTheMessageUnhandled) {
  TCefApplication app(CRenderer);
  const auto handler = MakeCounted<TCefCustomRenderProcessHandler>(&app);
  auto* s = StructureOf<cef_render_process_handler_t>(handler);
  EXPECT_EQ(s->on_process_message_received(s, nullptr, nullptr, PID_BROWSER, nullptr), 0);
  app.OnProcessMessageReceived = [](const TRefPtr<ICefBrowser>&, const TRefPtr<ICefFrame>&, TCefProcessId,
                                    const TRefPtr<ICefProcessMessage>&, bool& aHandled) {
    aHandled = true;
    throw std::runtime_error("reply lost");
  };
  const TLogCapture log;
  EXPECT_EQ(s->on_process_message_received(s, nullptr, nullptr, PID_BROWSER, nullptr), 1)
      << "a failing event keeps the answer it reached";
  EXPECT_EQ(log.WarningsOf("quill.chromium", QStringLiteral("reply lost")).size(), 1);
  Release(s);
}

TEST_F(CefProcessHandlers, AFailingUncaughtExceptionEventIsReportedOnceAndStopsThere) {
  TCefApplication app(CRenderer);
  int raised = 0;
  app.OnUncaughtException = [&](const TRefPtr<ICefBrowser>&, const TRefPtr<ICefFrame>&, const TRefPtr<ICefv8Context>&,
                                const TRefPtr<ICefV8Exception>&, const TRefPtr<ICefV8StackTrace>&) {
    ++raised;
    throw std::runtime_error("no console");
  };
  const auto handler = MakeCounted<TCefCustomRenderProcessHandler>(&app);
  auto* s = StructureOf<cef_render_process_handler_t>(handler);
  const TLogCapture log;
  s->on_uncaught_exception(s, nullptr, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(log.WarningsOf("quill.chromium", QStringLiteral("no console")),
            QStringList({"quill.chromium: TCefCustomRenderProcessHandler.OnUncaughtException error : no console"}));
  Release(s);
}

TEST_F(CefProcessHandlers, AfterRemoveReferencesEveryMemberAnswersItsDefault) {
  TCefApplication app(CRenderer);
  app.MustCreateLoadHandler = true;
  QStringList raised;
  app.OnContextInitialized = [&] { raised << "context"; };
  app.OnScheduleMessagePumpWork = [&](std::int64_t aDelay) { raised << QStringLiteral("pump %1").arg(aDelay); };
  app.OnGetDefaultClient = [&](TRefPtr<ICefClient>&) { raised << "client"; };
  app.OnGetDataResource = [&](int, void*&, std::size_t&, bool& aResult) {
    raised << "data";
    aResult = true;
  };
  app.OnWebKitInitialized = [&] { raised << "webkit"; };
  app.OnFocusedNodeChanged = [&](const TRefPtr<ICefBrowser>&, const TRefPtr<ICefFrame>&, const TRefPtr<ICefDomNode>&) {
    raised << "focus";
  };
  app.OnProcessMessageReceived = [&](const TRefPtr<ICefBrowser>&, const TRefPtr<ICefFrame>&, TCefProcessId,
                                     const TRefPtr<ICefProcessMessage>&, bool& aHandled) {
    raised << "message";
    aHandled = true;
  };
  const auto browser = MakeCounted<TCefCustomBrowserProcessHandler>(&app);
  const auto bundle = MakeCounted<TCefCustomResourceBundleHandler>(&app);
  const auto render = MakeCounted<TCefCustomRenderProcessHandler>(&app);
  auto* b = StructureOf<cef_browser_process_handler_t>(browser);
  auto* r = StructureOf<cef_resource_bundle_handler_t>(bundle);
  auto* p = StructureOf<cef_render_process_handler_t>(render);
  void* data = nullptr;
  size_t size = 0;
  const auto playAll = [&] {
    b->on_context_initialized(b);
    b->on_schedule_message_pump_work(b, 25);
    EXPECT_EQ(b->get_default_client(b), nullptr) << "the event set none";
    const int dataBack = r->get_data_resource(r, 3, &data, &size);
    p->on_web_kit_initialized(p);
    p->on_focused_node_changed(p, nullptr, nullptr, nullptr);
    const int messageBack = p->on_process_message_received(p, nullptr, nullptr, PID_BROWSER, nullptr);
    return dataBack + messageBack;
  };
  EXPECT_EQ(playAll(), 2);
  EXPECT_EQ(raised, QStringList({"context", "pump 25", "client", "data", "webkit", "focus", "message"}));
  cef_load_handler_t* load = p->get_load_handler(p);
  ASSERT_NE(load, nullptr);
  Release(load);

  browser->RemoveReferences();
  bundle->RemoveReferences();
  render->RemoveReferences();
  raised.clear();
  EXPECT_EQ(playAll(), 0);
  EXPECT_TRUE(raised.isEmpty()) << raised.join(", ").toStdString();
  EXPECT_EQ(p->get_load_handler(p), nullptr);
  Release(b);
  Release(r);
  Release(p);
}

TEST(CefAppProcessHandlers, TheApplicationHandsOutTheHandlersItsPredicatesAskFor) {
  for (const bool single : {false, true}) {
    SCOPED_TRACE(single ? "single process" : "browser process");
    TCefApplication app(QList<QByteArray>{"quillmere"});
    TCefCommandLineSettings switches = app.CommandLineSettings();
    switches.SingleProcess = single;
    app.SetCommandLineSettings(switches);
    const auto handler = MakeCounted<TCustomCefApp>(&app);
    cef_app_t* s = handler->Give();
    void* browser = s->get_browser_process_handler(s);
    void* bundle = s->get_resource_bundle_handler(s);
    void* render = s->get_render_process_handler(s);
    EXPECT_NE(browser, nullptr);
    EXPECT_EQ(bundle, nullptr) << "no resource event assigned";
    EXPECT_EQ(render != nullptr, single);
    EXPECT_EQ(s->get_browser_process_handler(s), browser) << "made once";
    for (void* structure : {browser, browser, render})
      if (structure != nullptr) Release(static_cast<cef_browser_process_handler_t*>(structure));
    // Cut off with the application: the handler it handed out raises nothing.
    bool raised = false;
    app.OnContextInitialized = [&] { raised = true; };
    auto* b = static_cast<cef_browser_process_handler_t*>(s->get_browser_process_handler(s));
    handler->RemoveReferences();
    b->on_context_initialized(b);
    EXPECT_FALSE(raised);
    Release(b);
    Release(s);
  }
}

}  // namespace
