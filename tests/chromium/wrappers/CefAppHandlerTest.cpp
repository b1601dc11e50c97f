// The application handler: which process handlers the runtime object asks for in
// each kind of process, and the application structure as the runtime calls it.
#include <gtest/gtest.h>

#include <stdexcept>

#include "chromium/wrappers/CefBindingFixture.h"
#include "chromium/wrappers/uCEFApp.h"
#include "chromium/wrappers/uCEFApplication.h"
#include "chromium/wrappers/uCEFExceptions.h"
#include "chromium/wrappers/uCEFSchemeRegistrar.h"
#include "chromium/wrappers/uCEFStrings.h"
#include "support/LogCapture.h"

namespace {

// The process's arguments for each kind of process.
const std::vector<std::pair<const char*, QList<QByteArray>>> CProcesses{
    {"browser", {"quillmere"}},
    {"renderer", {"quillmere", "--type=renderer"}},
    {"zygote", {"quillmere", "--type=zygote"}},
    {"gpu", {"quillmere", "--type=gpu-process"}},
    {"other", {"quillmere", "--type=unknown-kind"}},
};

// "BRLP": browser-process, resource-bundle, load and render-process handler wanted.
QString Wanted(const TCefApplicationCore& aApp) {
  QString wanted;
  // The order fixes the digits: "1001" means the browser-process and render-process handlers are
  // wanted and the other two are not.
  for (const bool flag : {aApp.GetMustCreateBrowserProcessHandler(), aApp.GetMustCreateResourceBundleHandler(),
                          aApp.GetMustCreateLoadHandler(), aApp.GetMustCreateRenderProcessHandler()})
    wanted += flag ? QLatin1Char('1') : QLatin1Char('0');
  return wanted;
}

// Clears the two flags that ask for a handler with no event assigned. Rows that call this first
// show what their own event adds; without it the defaults' "1000" and "0001" would mix into the
// result.
void NoMustFlags(TCefApplicationCore& aApp) {
  aApp.MustCreateBrowserProcessHandler = false;
  aApp.MustCreateRenderProcessHandler = false;
}

TEST(CefAppHandler, TheHandlersWantedFollowTheProcessTypeAndTheAssignedEvents) {
  struct TCase {
    const char* Name;
    // Applied to a new runtime object before its predicates are read.
    std::function<void(TCefApplicationCore&)> Set;
    // Five groups of four digits in the order of CProcesses, so the second group of "0000 0011
    // 0011 0000 0000" is the renderer's.
    QString Expected;  // per process: browser renderer zygote gpu other
  };
  const std::vector<TCase> cases{
      {"the system's settings", [](TCefApplicationCore&) {}, "1000 0001 0001 0000 0000"},
      {"nothing asked", &NoMustFlags, "0000 0000 0000 0000 0000"},
      {"a default client alone",
       [](TCefApplicationCore& aApp) {
         NoMustFlags(aApp);
         // A default client asks for the browser-process handler whatever the process type is,
         // even in a renderer or GPU process.
         aApp.OnGetDefaultClient = [](TRefPtr<ICefClient>&) {};
       },
       "1000 1000 1000 1000 1000"},
      {"a resource event",
       [](TCefApplicationCore& aApp) {
         NoMustFlags(aApp);
         // Resource events count in the browser, renderer and zygote processes; the GPU process
         // and an unknown type get no handler for them.
         aApp.OnGetLocalizedString = [](int, QString&, bool&) {};
       },
       "0100 0100 0100 0000 0000"},
      {"a load event",
       [](TCefApplicationCore& aApp) {
         NoMustFlags(aApp);
         // A load event wants two handlers, load and render-process, and only in the renderer and
         // the zygote. CEF gets the load handler through the render-process handler, so one is no
         // use without the other.
         aApp.OnLoadEnd = [](const TRefPtr<ICefBrowser>&, const TRefPtr<ICefFrame>&, int) {};
       },
       "0000 0011 0011 0000 0000"},
      {"a browser-process event",
       [](TCefApplicationCore& aApp) {
         NoMustFlags(aApp);
         aApp.OnContextInitialized = [] {};
       },
       "1000 0000 0000 0000 0000"},
      {"single process",
       [](TCefApplicationCore& aApp) {
         // The settings are changed in a local copy, so they take effect only once they are set
         // back. The must flags keep their defaults here, and with a single process both the
         // browser's and the renderer's handlers are wanted, whatever type the arguments name.
         TCefCommandLineSettings switches = aApp.CommandLineSettings();
         switches.SingleProcess = true;
         aApp.SetCommandLineSettings(switches);
       },
       "1001 1001 1001 1001 1001"},
  };
  for (const TCase& row : cases) {
    SCOPED_TRACE(row.Name);
    QStringList wanted;
    for (const auto& [name, arguments] : CProcesses) {
      // A new object for each process and row: the process type comes from the arguments, and no
      // event or flag of an earlier row carries over.
      TCefApplication app(arguments);
      row.Set(app);
      wanted << Wanted(app);
      // The application handler makes its choice from the same predicates.
      const auto handler = MakeCounted<TCustomCefApp>(&app);
      EXPECT_EQ(handler->HandlerChoice().BrowserProcess, app.GetMustCreateBrowserProcessHandler()) << name;
      EXPECT_EQ(handler->HandlerChoice().ResourceBundle, app.GetMustCreateResourceBundleHandler()) << name;
      EXPECT_EQ(handler->HandlerChoice().RenderProcess, app.GetMustCreateRenderProcessHandler()) << name;
    }
    EXPECT_EQ(wanted.join(QLatin1Char(' ')), row.Expected);
  }
}

// A "--type=" switch with no value counts as no type at all, and the switch's name is matched
// without regard to case.
TEST(CefAppHandler, AnEmptyTypeIsTheBrowserProcess) {
  TCefApplication app(QList<QByteArray>{"quillmere", "--type="});
  EXPECT_EQ(app.ProcessType(), TCefProcessType::ptBrowser);
  TCefApplication upper(QList<QByteArray>{"quillmere", "--TYPE=renderer"});
  EXPECT_EQ(upper.ProcessType(), TCefProcessType::ptRenderer);
}

// What the runtime gets from the application structure's handler members.
struct THandlers {
  // Untyped, as only null or not null matters to the tests. A pointer that is not null comes with
  // a reference that the caller has to release.
  void* Browser;
  void* Resource;
  void* Render;
};

THandlers AskHandlers(cef_app_t* aApp) {
  return {aApp->get_browser_process_handler(aApp), aApp->get_resource_bundle_handler(aApp),
          aApp->get_render_process_handler(aApp)};
}

TEST_F(TCefBindingFixture, TheApplicationStructureForwardsTheCommandLineUntilItsReferencesGo) {
  TCefApplication runtime(QList<QByteArray>{"quillmere"});
  // The handler refers to the runtime object, which is declared first and so outlives it.
  const auto handler = MakeCounted<TCustomCefApp>(&runtime);
  // The structure comes with a reference of its own, released at the end of the test; until then
  // its members can be called.
  cef_app_t* app = handler->Give();
  const THandlers before = AskHandlers(app);
  EXPECT_TRUE(before.Browser != nullptr && before.Resource == nullptr && before.Render == nullptr)
      << "the browser process asks for the browser-process handler alone";
  auto* browserHandler = static_cast<cef_base_ref_counted_t*>(before.Browser);
  // Gives back the reference that came with the answer. The other two answers are null and have
  // nothing to release.
  browserHandler->release(browserHandler);

  // CEF passes an empty process type for the browser process.
  const cef_string_t browserType{};
  TRefPtr<ICefCommandLine> line = TCefCommandLineRef::New();
  line->InitFromString(QStringLiteral("quillmere --enable-features=C plain"));
  app->on_before_command_line_processing(app, &browserType, reinterpret_cast<cef_command_line_t*>(line->Wrap()));
  // The forwarded call changed the line in place: it added the media switch, left the value of
  // enable-features as given, and dropped the plain argument.
  EXPECT_EQ(line->GetSwitchValue(QStringLiteral("enable-media-stream")), QStringLiteral("1"));
  EXPECT_EQ(line->GetSwitchValue(QStringLiteral("enable-features")), QStringLiteral("C"));
  EXPECT_FALSE(line->HasArguments());

  // Held in a variable so that the text outlives the cef_string_t made from it.
  const QString renderer = QStringLiteral("renderer");
  const cef_string_t rendererType = TextToCefString(renderer);
  TRefPtr<ICefCommandLine> other = TCefCommandLineRef::New();
  other->InitFromString(QStringLiteral("quillmere --type=renderer plain"));
  app->on_before_command_line_processing(app, &rendererType, reinterpret_cast<cef_command_line_t*>(other->Wrap()));
  EXPECT_FALSE(other->HasSwitch(QStringLiteral("enable-media-stream"))) << "a sub-process's line stays";

  // Cuts the handler off from the runtime object while the structure is still referenced. Later
  // calls must do nothing: "plain" stays on the line and each handler member answers null.
  handler->RemoveReferences();
  TRefPtr<ICefCommandLine> after = TCefCommandLineRef::New();
  after->InitFromString(QStringLiteral("quillmere plain"));
  app->on_before_command_line_processing(app, &browserType, reinterpret_cast<cef_command_line_t*>(after->Wrap()));
  EXPECT_TRUE(after->HasArguments()) << "no runtime object to forward to";
  const THandlers removed = AskHandlers(app);
  EXPECT_TRUE(removed.Browser == nullptr && removed.Resource == nullptr && removed.Render == nullptr);
  app->base.release(&app->base);
}

// The runtime's registrar for one notification: it keeps the schemes it is given.
struct TTestRegistrar {
  // Must stay the first member: the callback gets a pointer to this structure and casts it back to
  // the whole registrar.
  cef_scheme_registrar_t FStruct{};
  QStringList FSchemes;

  TTestRegistrar() {
    FStruct.base.size = sizeof(FStruct);
    // A lambda without captures, since the member is a plain C function pointer; the registrar is
    // reached through aSelf alone.
    FStruct.add_custom_scheme = [](cef_scheme_registrar_t* aSelf, const cef_string_t* aName, int aOptions) {
      reinterpret_cast<TTestRegistrar*>(aSelf)->FSchemes << CefStringToText(aName) + ":" + QString::number(aOptions);
      // Nonzero reports success, which AddCustomScheme turns into true.
      return 1;
    };
  }
};

TEST_F(TCefBindingFixture, ACustomSchemeEventThatThrowsIsReportedAndTheRuntimeGoesOn) {
  TCefApplication runtime(QList<QByteArray>{"quillmere"});
  runtime.OnRegCustomSchemes = [](TCefSchemeRegistrarRef& aRegistrar) {
    // Registered before the throw, so the test can see that the scheme is kept although the event
    // fails: "quill:1", the name and the option's value.
    EXPECT_TRUE(aRegistrar.AddCustomScheme(QStringLiteral("quill"), CEF_SCHEME_OPTION_STANDARD));
    throw std::runtime_error("scheme table full");
  };
  const auto handler = MakeCounted<TCustomCefApp>(&runtime);
  cef_app_t* app = handler->Give();
  for (const bool reRaise : {false, true}) {
    SCOPED_TRACE(reRaise ? "re-raised" : "not re-raised");
    // A new capture for each round, so the warnings of the first are not counted in the second.
    const TLogCapture log;
    SetCefReRaiseExceptions(reRaise);
    TTestRegistrar registrar;
    app->on_register_custom_schemes(app, &registrar.FStruct);
    // Set back straight after the call, as the setting belongs to no object here and would
    // otherwise reach later tests.
    SetCefReRaiseExceptions(false);
    EXPECT_EQ(registrar.FSchemes, QStringList{"quill:1"});
    EXPECT_EQ(log.WarningsOf("quill.chromium", "TCustomCefApp.OnRegisterCustomSchemes error : scheme table full").size(),
              1);
    // Thrown again, it stops at the structure's edge: the runtime's frames see none.
    EXPECT_EQ(log.WarningsOf("quill.chromium", "cef_app_on_register_custom_schemes error : scheme table full").size(),
              reRaise ? 1 : 0);
  }
  app->base.release(&app->base);
}

}  // namespace

namespace {

TEST(CefAppHandler, TheRelaysRaiseTheAssignedEventsAndAnswerTheirDefaultsWithout) {
  TCefApplication app(QList<QByteArray>{"quillmere"});
  EXPECT_FALSE(app.GlobalContextInitialized()) << "the browser-process handler is wanted";
  app.Internal_OnContextInitialized();
  EXPECT_TRUE(app.GlobalContextInitialized());

  // Starts as true to show that the relay itself sets it to false when no event is assigned.
  bool handled = true;
  app.Internal_OnProcessMessageReceived({}, {}, PID_RENDERER, {}, handled);
  EXPECT_FALSE(handled);
  // Old text in the output must be cleared even when nothing answers.
  QString text = QStringLiteral("left over");
  EXPECT_FALSE(app.Internal_GetLocalizedString(7, text));
  EXPECT_TRUE(text.isEmpty());
  void* data = nullptr;
  std::size_t size = 0;
  EXPECT_FALSE(app.Internal_GetDataResource(3, data, size));
  EXPECT_FALSE(app.Internal_GetDataResourceForScale(3, 2, data, size));

  // Static, so the address handed out through the event stays valid; the test compares the pointer
  // itself, not a copy of the bytes.
  static const char CPak[] = "pak";
  QStringList raised;
  app.OnGetLocalizedString = [&](int aId, QString& aText, bool& aResult) {
    // The relay clears the text before it raises the event, not only when none is assigned.
    EXPECT_TRUE(aText.isEmpty());
    aText = QStringLiteral("Text %1").arg(aId);
    aResult = true;
  };
  app.OnGetDataResourceForScale = [&](int aId, int aScale, void*& aData, std::size_t& aSize, bool& aResult) {
    raised << QStringLiteral("resource %1 at %2").arg(aId).arg(aScale);
    aData = const_cast<char*>(CPak);
    // The three letters without the terminating zero.
    aSize = 3;
    aResult = true;
  };
  app.OnProcessMessageReceived = [&](const TRefPtr<ICefBrowser>&, const TRefPtr<ICefFrame>&, TCefProcessId aSource,
                                     const TRefPtr<ICefProcessMessage>&, bool& aHandled) {
    raised << QStringLiteral("message from %1").arg(aSource);
    aHandled = true;
  };
  app.OnLoadError = [&](const TRefPtr<ICefBrowser>&, const TRefPtr<ICefFrame>&, cef_errorcode_t aCode,
                        const QString& aText, const QString& aUrl) {
    raised << QStringLiteral("load error %1 %2 %3").arg(aCode).arg(aText, aUrl);
  };
  text = QStringLiteral("left over");
  EXPECT_TRUE(app.Internal_GetLocalizedString(7, text));
  EXPECT_EQ(text, QStringLiteral("Text 7"));
  EXPECT_TRUE(app.Internal_GetDataResourceForScale(3, 2, data, size));
  EXPECT_EQ(data, CPak);
  EXPECT_EQ(size, 3U);
  app.Internal_OnProcessMessageReceived({}, {}, PID_RENDERER, {}, handled);
  EXPECT_TRUE(handled);
  app.Internal_OnLoadError({}, {}, -105, QStringLiteral("NAME_NOT_RESOLVED"), QStringLiteral("http://nowhere.test/"));
  EXPECT_EQ(raised, (QStringList{"resource 3 at 2", "message from 1",
                                 "load error -105 NAME_NOT_RESOLVED http://nowhere.test/"}));

  // Counts as initialized from the start: a renderer wants no browser-process handler, so no
  // context notification has to come first.
  TCefApplication sub(QList<QByteArray>{"quillmere", "--type=renderer"});
  EXPECT_TRUE(sub.GlobalContextInitialized()) << "no browser-process handler to wait for";
}

TEST(CefAppHandler, TheProcessOwnsOneGlobalRuntimeObject) {
  // Needs a process with no global object yet, so runtime objects of earlier tests must be gone by
  // now.
  TCefApplication* app = CreateGlobalCEFApp();
  ASSERT_NE(app, nullptr);
  EXPECT_EQ(GlobalCEFApp(), app);
  EXPECT_EQ(CreateGlobalCEFApp(), nullptr);
  {
    // Created while a global object exists, it does not take its place, and its end leaves the
    // global one alone.
    TCefApplication other;
    EXPECT_EQ(GlobalCEFApp(), app);
  }
  DestroyGlobalCEFApp();
  EXPECT_EQ(GlobalCEFApp(), nullptr);
  // A second call with nothing left to destroy does no harm.
  DestroyGlobalCEFApp();
  {
    // With no global object, a runtime object made directly becomes the global one, blocks
    // CreateGlobalCEFApp while it lives, and clears the place when it goes out of scope.
    TCefApplication own;
    EXPECT_EQ(GlobalCEFApp(), &own);
    EXPECT_EQ(CreateGlobalCEFApp(), nullptr) << "the process has one";
  }
  EXPECT_EQ(GlobalCEFApp(), nullptr);
}

}  // namespace
