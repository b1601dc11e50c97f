// The program's Chromium runtime over the scripted copy of the runtime library:
// what the process's runtime object is given, the render-process events that the
// web tab's handlers register raised in a real render host (this program started
// again as the program starts itself), a tabbed window's menu loop told to the
// running runtime, and the runtime facts the foundation reads.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <QDir>
#include <QFileInfo>
#include <atomic>

#include "AppTestSupport.h"
#include "app/uChromiumRuntimeLink.h"
#include "app/uQuillmereInitialization.h"
#include "app/uTabbedForm.h"
#include "chromium/wrappers/uCEFApplication.h"
#include "chromium/wrappers/uCEFClientHandler.h"
#include "chromium/wrappers/uCEFDomInterfaces.h"
#include "chromium/wrappers/uCEFEventsCell.h"
#include "chromium/wrappers/uCEFFrame.h"
#include "chromium/wrappers/uCEFListValue.h"
#include "chromium/wrappers/uCEFProcessMessage.h"
#include "chromium/wrappers/uCEFProcessStatistics.h"
#include "chromium/wrappers/uCEFRenderProcessEvents.h"
#include "chromium/wrappers/uCEFStrings.h"
#include "chromium/wrappers/uCEFv8Interfaces.h"
#include "foundation/uUserAgents.h"
#include "platform/runtimes/chromium/capi/cef_test.h"
#include "platform/vcl/VclTypes.h"
#include "support/TestChild.h"
#include "support/chromium/MessageKeepingEvents.h"

namespace {

QString ScriptedFolder() { return QStringLiteral(QUILL_CEF_SCRIPTED_DIR); }

// An export of the scripted copy, which the runtime object has opened.
void* ScriptedExport(const char* aName) {
  void* library = dlopen(QFile::encodeName(ScriptedFolder() + QStringLiteral("/libquillcef.so")).constData(),
                         RTLD_NOW | RTLD_NOLOAD);
  if (library == nullptr) return nullptr;
  void* symbol = dlsym(library, aName);
  dlclose(library);
  return symbol;
}

int RecordedState(const char* aName) {
  auto* recorded = reinterpret_cast<decltype(&quill_cef_recorded_state)>(ScriptedExport("quill_cef_recorded_state"));
  return recorded != nullptr ? recorded(aName) : -1;
}

// Sends aLines to the browser process as the message aName.
void Report(const TRefPtr<ICefFrame>& aFrame, const QString& aName, const QStringList& aLines) {
  if (!aFrame) return;
  const TRefPtr<ICefProcessMessage> message = TCefProcessMessageRef::New(aName);
  const TRefPtr<ICefListValue> arguments = message->GetArgumentList();
  for (int i = 0; i < aLines.size(); ++i) (void)arguments->SetString(static_cast<std::size_t>(i), aLines[i]);
  aFrame->SendProcessMessage(PID_BROWSER, message);
}

// A renderer of this program, as the program runs one: its start-up's process
// object over the program's runtime link, with the four events registered as the
// web tab's handlers register theirs. Each event tells the browser what it saw.
int RunProgramRenderer(int, char**) {
  static std::atomic<bool> loaded{false};
  TCefRenderProcessEvents events;
  events.OnLoadingStateChange = [](const TRefPtr<ICefBrowser>&, bool aIsLoading, bool, bool) {
    if (!aIsLoading) loaded = true;
  };
  events.OnFocusedNodeChanged = [](const TRefPtr<ICefBrowser>&, const TRefPtr<ICefFrame>& aFrame,
                                   const TRefPtr<ICefDomNode>& aNode) {
    Report(aFrame, QStringLiteral("focused"),
           {aNode ? aNode->GetElementTagName() : QStringLiteral("none"),
            loaded ? QStringLiteral("after the load") : QStringLiteral("before the load")});
  };
  events.OnUncaughtException = [](const TRefPtr<ICefBrowser>&, const TRefPtr<ICefFrame>& aFrame,
                                  const TRefPtr<ICefv8Context>&, const TRefPtr<ICefV8Exception>& aException,
                                  const TRefPtr<ICefV8StackTrace>&) {
    Report(aFrame, QStringLiteral("uncaught"), {aException ? aException->GetMessage() : QString()});
  };
  events.OnProcessMessageReceived = [](const TRefPtr<ICefBrowser>&, const TRefPtr<ICefFrame>& aFrame,
                                       TCefProcessId aSource, const TRefPtr<ICefProcessMessage>& aMessage,
                                       bool& aHandled) {
    if (aSource != PID_BROWSER || !aMessage) return;
    aHandled = true;
    Report(aFrame, QStringLiteral("answer"), {aMessage->GetName()});
  };
  RegisterRenderProcessEvents(std::move(events));
  TQuillmereProcess process(std::make_shared<TChromiumRuntime>(ScriptedFolder()));
  if (process.CreateGlobalCEFApp(TCefProcessType::ptRenderer)) (void)process.Runtime()->StartMainProcess();
  process.FinalizeGlobalObjects();
  return 0;
}
const TRegisterSubProcessEntry GEntry(&RunProgramRenderer);

bool SendScript(int aHost, const QString& aJson) {
  auto* script = reinterpret_cast<decltype(&quill_cef_render_host_send_script)>(
      ScriptedExport("quill_cef_render_host_send_script"));
  const cef_string_t text = TextToCefString(aJson);
  return script != nullptr && script(aHost, &text) != 0;
}

class ChromiumRuntimeLink : public TAppTest {
 protected:
  void TearDown() override {
    RegisterRenderProcessEvents({});
    SetBrowserRuntime(nullptr);
    TAppTest::TearDown();
  }
};

TEST_F(ChromiumRuntimeLink, TheObjectGetsTheSettingsTheProgramsFolderAndTheRegisteredEventsOnly) {
  EXPECT_EQ(ProgramChromiumRuntimeFolder(),
            QFileInfo(QCoreApplication::applicationFilePath()).absolutePath() + QStringLiteral("/runtimes/chromium"));
  TGlobalCEFAppSettings settings;
  settings.UserAgent = QStringLiteral("Agent/1");
  settings.Locale = QStringLiteral("fr");
  const auto made = [&] {
    TChromiumRuntime runtime(ScriptedFolder());
    EXPECT_TRUE(runtime.CreateGlobalCEFApp(TCefProcessType::ptBrowser, settings));
    const TCefApplicationCore* app = GlobalCEFApp();
    QStringList seen;
    if (app == nullptr) return seen;
    seen << app->FrameworkDirPath() << app->BrowserSubprocessPath() << app->UserAgent
         << QString::number(app->ShowMessageDlg) << QString::number(bool(app->OnUncaughtException))
         << QString::number(bool(app->OnFocusedNodeChanged)) << QString::number(bool(app->OnProcessMessageReceived))
         << QString::number(bool(app->OnLoadingStateChange));
    // Made, not started: the object is there, its runtime's version not yet.
    const std::optional<TChromiumAppFacts> facts = runtime.ChromiumApp();
    seen << (facts ? facts->Locale + QLatin1Char(' ') + QString::number(facts->VersionMajor) : QStringLiteral("none"));
    runtime.DestroyGlobalCEFApp();
    EXPECT_EQ(GlobalCEFApp(), nullptr);
    EXPECT_FALSE(runtime.ChromiumApp());
    return seen;
  };
  EXPECT_EQ(made(), QStringList({ScriptedFolder(), "", "Agent/1", "0", "0", "0", "0", "0", "fr 0"}));
  TCefRenderProcessEvents events;
  events.OnUncaughtException = [](auto&&...) {};
  events.OnFocusedNodeChanged = [](auto&&...) {};
  events.OnProcessMessageReceived = [](auto&&...) {};
  events.OnLoadingStateChange = [](auto&&...) {};
  RegisterRenderProcessEvents(std::move(events));
  EXPECT_EQ(made(), QStringList({ScriptedFolder(), "", "Agent/1", "0", "1", "1", "1", "1", "fr 0"}));
}

// One start per process: every row on the running runtime is here.
TEST_F(ChromiumRuntimeLink, TheRunningRuntimeHearsTheMenuLoopGivesItsVersionAndRaisesTheEventsInARenderHost) {
  auto runtime = std::make_shared<TChromiumRuntime>(ScriptedFolder());
  ASSERT_TRUE(runtime->CreateGlobalCEFApp(TCefProcessType::ptBrowser, TGlobalCEFAppSettings()));
  ASSERT_TRUE(runtime->StartMainProcess()) << runtime->LastErrorMessage().toStdString();
  SetBrowserRuntime(runtime);
  SetRuntimeFacts(runtime.get());

  // The runtime facts: the running runtime's version, which the user agents take.
  const std::optional<TChromiumAppFacts> facts = RuntimeFacts()->ChromiumApp();
  ASSERT_TRUE(facts);
  EXPECT_EQ(facts->VersionMajor, 103u);
  EXPECT_EQ(facts->ChromeVersion, QStringLiteral("103.0.5060.114"));
  EXPECT_EQ(GetDefaultChromeVersion(), facts->ChromeVersion);

  // The window's own menu loop reaches the runtime; a shortcut menu's does not.
  const auto window = TComponent::Create<TTabbedForm>();
  (void)window->Perform(win::WM_ENTERMENULOOP, 0, 0);
  EXPECT_EQ(RecordedState("osmodal_loop"), 1);
  (void)window->Perform(win::WM_EXITMENULOOP, 0, 0);
  EXPECT_EQ(RecordedState("osmodal_loop"), 0);
  (void)window->Perform(win::WM_ENTERMENULOOP, 1, 0);
  EXPECT_EQ(RecordedState("osmodal_loop"), 0);

  // A render host of this program: the registered events run there.
  auto* open = reinterpret_cast<decltype(&quill_cef_render_host_open)>(ScriptedExport("quill_cef_render_host_open"));
  auto* send = reinterpret_cast<decltype(&quill_cef_render_host_send)>(ScriptedExport("quill_cef_render_host_send"));
  auto* snapshot = reinterpret_cast<decltype(&quill_cef_render_host_send_snapshot)>(
      ScriptedExport("quill_cef_render_host_send_snapshot"));
  ASSERT_TRUE(open && send && snapshot);
  TMessageKeepingEvents component;
  const TCefEventsCellRef cell = MakeCefEventsCell(&component);
  {
    const TRefPtr<ICefClient> client = MakeCounted<TCustomClientHandler>(cell, false);
    const int host = open(CefGetData<cef_client_t>(client));
    ASSERT_GT(host, 0);
    // The record only points into the text: the text lives as long as the record is used.
    const QString pageText = QStringLiteral(
        R"({"url": "https://page.test/", "document": {"type": "document", "children": [
             {"type": "element", "tag": "html", "children": [{"type": "element", "tag": "body", "children": [
               {"type": "element", "tag": "input", "attributes": {"id": "query"}}]}]}]}})");
    const cef_string_t page = TextToCefString(pageText);
    EXPECT_TRUE(snapshot(host, &page));
    EXPECT_TRUE(SendScript(host, QStringLiteral(R"({"event": "focused_node", "id": "query"})")));
    EXPECT_EQ(component.Wait(QStringLiteral("focused")), QStringList({"string INPUT", "string after the load"}));
    EXPECT_TRUE(SendScript(host, QStringLiteral(R"({"event": "uncaught_exception", "message": "Uncaught q",
        "source_line": "q();", "script": "https://page.test/a.js", "line": 1, "column": 1, "frames": []})")));
    EXPECT_EQ(component.Wait(QStringLiteral("uncaught")), QStringList{"string Uncaught q"});
    const TRefPtr<ICefProcessMessage> search = TCefProcessMessageRef::New(QStringLiteral("searchlinkscefmsg"));
    EXPECT_TRUE(send(host, reinterpret_cast<cef_process_message_t*>(search->Wrap())));
    EXPECT_EQ(component.Wait(QStringLiteral("answer")), QStringList{"string searchlinkscefmsg"});
  }
  SetRuntimeFacts(nullptr);
  SetBrowserRuntime(nullptr);
  runtime->DestroyGlobalCEFApp();
  cell->Clear();
  EXPECT_TRUE(PumpUntil([] { return ChildProcessesCount() == 0; }, 15000));
}

}  // namespace
