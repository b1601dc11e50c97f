// The runtime's client library, opened by absolute path in its sub-folder of the
// runtime folder as a locator without the loader library opens it: its creation is
// the runtime library's (the same loops, allow-list and delivery from the loop), and
// unloading it when it says it may leaves pending completions intact.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/runtimes/com/uModuleFile.h"
#include "platform/runtimes/webview2/WebView2TestObjects.h"
#include "platform/win/Messages.h"
#include "support/comhost/ComTestLoops.h"

namespace webview2test {
namespace {

// Bounds each wait on the loop, so a completion that never arrives becomes a failed assertion
// instead of a hang.
constexpr win::DWORD kPumpMs = 5000;

QString ClientPath() { return QDir(RuntimeFolder()).filePath(QLatin1String(kClientLibraryPath)); }

// Opens the library anew for each test and looks up its two entry points by name. Runtime() has to
// be bound first, and the loops it is given belong to this fixture, so they are taken back before
// the fixture goes.
class WebView2Client : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Runtime().Bound()) << Runtime().error.toStdString();
    Runtime().setMessageLoops(&fLoops);
    // RTLD_NOW resolves the library's symbols here, so an unresolved one is reported by dlerror
    // below and not at a later call. RTLD_LOCAL keeps its names out of the lookups of libraries
    // loaded afterwards.
    fLibrary = dlopen(QFile::encodeName(ClientPath()).constData(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(fLibrary, nullptr) << dlerror();
    fCreate = reinterpret_cast<TCreateWebViewEnvironmentWithOptionsInternal>(
        dlsym(fLibrary, kCreateWebViewEnvironmentWithOptionsInternalName));
    fCanUnload = reinterpret_cast<TDllCanUnloadNow>(dlsym(fLibrary, kDllCanUnloadNowName));
    ASSERT_NE(fCreate, nullptr);
    ASSERT_NE(fCanUnload, nullptr);
  }
  void TearDown() override {
    // TearDown also runs after a failed assertion in SetUp, and a test may have closed the library
    // itself; the handle is null in both cases.
    if (fLibrary) dlclose(fLibrary);
    // The runtime was given the address of a member, which must not stay registered once the
    // fixture is destroyed.
    if (Runtime().Bound()) Runtime().setMessageLoops(nullptr);
  }

  TComTestLoops fLoops;
  void* fLibrary = nullptr;
  TCreateWebViewEnvironmentWithOptionsInternal fCreate = nullptr;
  TDllCanUnloadNow fCanUnload = nullptr;
};

QString TextFrom(const std::function<HRESULT(LPWSTR*)>& aGetter) {
  LPWSTR text = nullptr;
  EXPECT_EQ(aGetter(&text), com::S_OK);
  return com::TakeTaskMemText(text);
}

TEST_F(WebView2Client, SitsInItsSubFolderCarriesTheRuntimesVersionAndExportsOnlyItsTwoEntryPoints) {
  EXPECT_TRUE(QFileInfo(ClientPath()).isFile());
  EXPECT_TRUE(ClientPath().endsWith("/EBWebView/x64/EmbeddedBrowserWebView.so"));
  const auto version = com::ReadModuleVersion(ClientPath());
  ASSERT_TRUE(version);
  EXPECT_EQ(version->ToString(), "103.0.1264.42");
  // dlsym on a handle also searches the dependencies loaded with the library, so null means that
  // none of those offers the name either.
  for (const char* name : {kCreateCoreWebView2EnvironmentWithOptionsName, "quill_webview2_set_message_loops",
                           "quill_webview2_set_window_resolver", "quill_webview2_test_live_objects"})
    EXPECT_EQ(dlsym(fLibrary, name), nullptr) << name;
}

TEST_F(WebView2Client, MakesTheRuntimesEnvironmentFromTheLoopWithTheOptionsItWasGiven) {
  QTemporaryDir data;
  ASSERT_TRUE(data.isValid());
  auto options = com::MakeComObject<TTestEnvironmentOptions>();
  options->language = QStringLiteral("fr-FR");
  options->arguments = QStringLiteral("--mute-audio --remote-debugging-port=9222");
  com::TComPtr<ICoreWebView2Environment> environment;
  auto handler = com::MakeComObject<TEnvironmentCompleted>([&](HRESULT aResult, ICoreWebView2Environment* aMade) {
    EXPECT_EQ(aResult, com::S_OK);
    // The pointer is only lent for the callback; Retain takes the reference that keeps the
    // environment usable after it.
    environment = com::TComPtr<ICoreWebView2Environment>::Retain(aMade);
    return com::S_OK;
  });

  ICoreWebView2EnvironmentOptions* given = options.Get();  // the IUnknown of its first interface
  ASSERT_EQ(fCreate(1, 0, Wide(data.path()), given, handler.Get()), com::S_OK);
  EXPECT_EQ(handler->Calls(), 0) << "delivered inside the call";
  // No message has been processed yet, so the options were read inside the call. The single
  // reference checked next is the test's own: the caller may release its options at once.
  EXPECT_EQ(options->gettersRead, 5);
  EXPECT_EQ(options->References(), 1u);
  ASSERT_TRUE(win::RunUntil([&] { return handler->Calls() > 0; }, kPumpMs));
  ASSERT_TRUE(environment);
  EXPECT_EQ(TextFrom([&](LPWSTR* aOut) { return environment->get_BrowserVersionString(aOut); }), "103.0.1264.42");
  auto seventh = environment.As<ICoreWebView2Environment7>();
  ASSERT_TRUE(seventh);
  EXPECT_EQ(TextFrom([&](LPWSTR* aOut) { return seventh->get_UserDataFolder(aOut); }), data.path());
  EXPECT_EQ(handler->References(), 1u);
}

TEST_F(WebView2Client, RefusesWithoutAHandlerOrWithOptionsOfAnotherKindAndKeepsNoReference) {
  auto handler = com::MakeComObject<TEnvironmentCompleted>();
  auto notOptions = com::MakeComObject<TEnvironmentCompleted>();
  EXPECT_EQ(fCreate(1, 0, nullptr, nullptr, nullptr), com::E_POINTER);
  // The handler is valid here, so the refusal can only come from the object passed as options,
  // which implements a different interface.
  EXPECT_EQ(fCreate(1, 1, nullptr, notOptions.Get(), handler.Get()), com::E_NOINTERFACE);
  EXPECT_EQ(handler->References(), 1u);
  EXPECT_EQ(notOptions->References(), 1u);
  // Runs whatever might have been queued, so that the zero calls below also rule out a late
  // completion.
  win::ProcessMessages();
  EXPECT_EQ(handler->Calls(), 0);
  EXPECT_EQ(fLoops.Pending(), 0);
}

TEST_F(WebView2Client, UnloadedWhenItSaysItMayItLeavesAPendingCompletionToArrive) {
  auto handler = com::MakeComObject<TEnvironmentCompleted>();
  ASSERT_EQ(fCreate(1, 0, nullptr, nullptr, handler.Get()), com::S_OK);
  ASSERT_EQ(fCanUnload(), com::S_OK);
  // The member is nulled before the close, so TearDown does not close the handle twice. fCreate
  // and fCanUnload must not be called from here on.
  ASSERT_EQ(dlclose(std::exchange(fLibrary, nullptr)), 0);
  ASSERT_TRUE(win::RunUntil([&] { return handler->Calls() > 0; }, kPumpMs));
  EXPECT_EQ(handler->References(), 1u);
}

}  // namespace
}  // namespace webview2test
