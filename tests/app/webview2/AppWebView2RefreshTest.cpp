// The main module with WebView2 tabs on the scripted runtime: choosing an
// ad-blocker mode in one tab's status bar reloads every WebView2 tab of every
// tabbed window past the cache, also when the mode stays as it was.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <memory>

#include "AppTestSupport.h"
#include "app/uBrowserTabBody.h"
#include "platform/runtimes/com/uTaskAllocator.h"
#include "platform/runtimes/webview2/WebView2TestObjects.h"
#include "platform/win/Messages.h"
#include "platform/vcl/Menus.h"
#include "service/manager/uDownloadManager.h"
#include "service/manager/uManagerSettings.h"
#include "service/settings/uDMSettings.h"
#include "support/CallLogFilter.h"
#include "support/comhost/ComTestLoops.h"
#include "support/windows/TestWindowResolver.h"
#include "ui/controls/uPopupMenuEx.h"
#include "ui/pages/uBrowserTabPages.h"
#include "web/webview2/uHTTPWV2Panel.h"
#include "web/webview2/uHTTPWV2PanelFactory.h"
#include "webview2/WVStartedLoader.h"
#include "webview2/uWVBrowser.h"
#include "webview2/uWVCoreWebView2.h"

namespace {

constexpr int kPatienceMs = 20000;

// The pages of the other kinds the start-up may open.
class TPlainPanel final : public TTabContentsPanel {
 public:
  using TTabContentsPanel::TTabContentsPanel;
};

class AppWebView2Refresh : public TAppTest {
 protected:
  void SetUp() override {
    TAppTest::SetUp();
    ASSERT_TRUE(webview2test::Runtime().Bound()) << webview2test::Runtime().error.toStdString();
    ASSERT_TRUE(Folder.isValid());
    webview2test::Runtime().setWindowResolver(&TestWindowResolver());
    webview2test::Runtime().setMessageLoops(&Loops);
    webview2test::Runtime().clearCallLog();
    Loader = std::make_unique<webview2test::TStartedLoader>(Folder.path());
    ASSERT_TRUE(Loader->Start(true)) << Loader->ErrorMessage().toStdString();
    for (int Type = 0; Type <= kPageTypeWebView2WebPrivate; ++Type)
      RegisterTabPanelFactory(Type, [](TBrowserTabPage& aPage) -> TTabContentsPanel* {
        return TComponent::CreateOwned<TPlainPanel>(aPage);
      });
    RegisterTabPanelFactory(kPageTypeWebView2Web, &CreateHTTPWV2Panel);
  }
  void TearDown() override {
    MainForm->Module = nullptr;
    if (Module != nullptr) {
      // The windows go first: each tells the module of its end.
      for (TTabbedForm* Window : TabbedForms(*Module)) (void)MainForm->FreeComponent(Window);
      (void)MainForm->FreeComponent(std::exchange(Module, nullptr));
    }
    (void)win::ProcessMessages();
    for (int Type = 0; Type <= kPageTypeWebView2WebPrivate; ++Type) RegisterTabPanelFactory(Type, nullptr);
    Loader.reset();
    (void)win::ProcessMessages();
    webview2test::Runtime().setMessageLoops(nullptr);
    webview2test::Runtime().setWindowResolver(nullptr);
    ForgetRegisteredWindows();
    webview2test::Runtime().resetVersions();
    TAppTest::TearDown();
  }
  // The WebView2 panels of every tabbed window.
  std::vector<THTTPWV2Panel*> WebView2Panels() {
    std::vector<THTTPWV2Panel*> Panels;
    for (TTabbedForm* Window : TabbedForms(*Module)) {
      auto* Body = dynamic_cast<TBrowserTabBody*>(Window->TabBody());
      if (Body == nullptr) continue;
      for (int I = 0; I < Body->PageListCount(); ++I)
        if (auto* Page = dynamic_cast<THTTPWV2TabPage*>(Body->Pages(I)))
          if (auto* Panel = dynamic_cast<THTTPWV2Panel*>(Page->Panel())) Panels.push_back(Panel);
    }
    return Panels;
  }
  // The runtime's reload scripts of all browsers since the log was cleared.
  static int ReloadScripts() {
    com::LPWSTR Json = nullptr;
    EXPECT_EQ(webview2test::Runtime().callLog(&Json), com::S_OK);
    const QJsonArray Log = QJsonDocument::fromJson(com::TakeTaskMemText(Json).toUtf8()).array();
    int Count = 0;
    for (const QJsonObject& Arguments : CallArguments(Log, QStringLiteral("ICoreWebView2"), QStringLiteral("ExecuteScript")))
      Count += Arguments.value(QStringLiteral("javaScript")).toString() == QStringLiteral("location.reload(true);") ? 1 : 0;
    return Count;
  }
  static void ClickAdBlockerMode(THTTPWV2Panel& aPanel, TAdBlockerType aMode) {
    TPopupMenuEx* Menu = aPanel.AdBlockerMenu();
    for (int I = 0; I < Menu->Items().Count(); ++I)
      if (Menu->Items().Items(I)->RadioItem() && Menu->Items().Items(I)->Tag() == static_cast<int>(aMode))
        return Menu->Items().Items(I)->Click();
    ADD_FAILURE() << "no item for the mode";
  }

  QTemporaryDir Folder;
  TComTestLoops Loops;
  std::unique_ptr<webview2test::TStartedLoader> Loader;
  TMainDataModule* Module = nullptr;
};

TEST_F(AppWebView2Refresh, AnAdBlockerModeReloadsEveryWebView2TabOfEveryWindowPastTheCache) {
  TMainModuleServices Services = TestServices();
  // The module offers WebView2 tabs once the runtime's loader is up.
  auto& Engines = static_cast<TEnginesDouble&>(*Services.Engines);
  Engines.HasWebView2 = true;
  Engines.MakesWebView2Browsers = false;
  Module = &MakeModule(std::move(Services));
  // The tabs reach the module through the program's main form, as in the program.
  MainForm->Module = Module;
  ASSERT_TRUE(StartModule(*Module));
  // The start-up window has tabs of other engines; two more windows get a WebView2 tab each.
  ASSERT_TRUE(Module->CreateTabbedForm(kPageTypeWebView2Web));
  ASSERT_TRUE(Module->CreateTabbedForm(kPageTypeWebView2Web));
  (void)win::RunUntil([&] { return WebView2Panels().size() >= 2; }, kPatienceMs);
  std::vector<THTTPWV2Panel*> Panels = WebView2Panels();
  ASSERT_EQ(Panels.size(), 2u);
  ASSERT_TRUE(win::RunUntil([&] { return Panels[0]->InitializedBrowser() && Panels[1]->InitializedBrowser(); },
                            kPatienceMs));
  ASSERT_NE(Panels[0]->WebBrowser(), Panels[1]->WebBrowser());

  // Each browser tells when its reload past the cache ran.
  int Reloads[2] = {0, 0};
  for (int I = 0; I < 2; ++I)
    Panels[I]->WebBrowser()->OnRefreshIgnoreCacheCompleted = [&Reloads, I](TWVBrowserBase&, webview2::HRESULT,
                                                                            const wvstring&) { ++Reloads[I]; };
  int Round = 0;
  for (const TAdBlockerType Mode : {TAdBlockerType::All, TAdBlockerType::All, TAdBlockerType::Disabled}) {
    SCOPED_TRACE(++Round);
    webview2test::Runtime().clearCallLog();
    const int Before[2] = {Reloads[0], Reloads[1]};
    ClickAdBlockerMode(*Panels[1], Mode);
    EXPECT_EQ(ManagerSettings(Module->DownloadManager())->AdBlockerType(), Mode);
    EXPECT_EQ(ReloadScripts(), 2) << "one for each tab, the unchanged mode too";
    ASSERT_TRUE(win::RunUntil([&] { return Reloads[0] > Before[0] && Reloads[1] > Before[1]; }, kPatienceMs));
  }
}

}  // namespace
