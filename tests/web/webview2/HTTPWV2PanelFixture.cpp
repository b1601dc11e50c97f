#include "web/webview2/HTTPWV2PanelFixture.h"

#include <QApplication>

#include "platform/runtimes/com/uTaskAllocator.h"
#include "platform/runtimes/webview2/WebView2Browsers.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/VclTestSupport.h"
#include "platform/win/Messages.h"
#include "support/CallLogFilter.h"
#include "support/web/RecordingSpeedDial.h"
#include "support/windows/TestWindowResolver.h"
#include "webview2/WVStartedLoader.h"
#include "web/webview2/uHTTPWV2PanelFactory.h"

#include <QJsonDocument>

namespace {
constexpr win::DWORD kPatience = 20000;
}  // namespace

void HTTPWV2PanelFixture::SetUp() {
  ButtonBarFixture::SetUp();
  ASSERT_TRUE(webview2test::Runtime().Bound()) << webview2test::Runtime().error.toStdString();
  ASSERT_TRUE(Data.isValid());
  (void)EnsureApplication();
  webview2test::Runtime().setWindowResolver(&TestWindowResolver());
  webview2test::Runtime().setMessageLoops(&Loops);
  ClearCallLog();
  Loader = std::make_unique<webview2test::TStartedLoader>(Data.path());
  ASSERT_TRUE(Loader->Start(true)) << Loader->ErrorMessage().toStdString();
  StartManager(true);
  TRecordingSpeedDial::Install();
  for (const int Type : {kPageTypeWebView2Web, kPageTypeWebView2WebPrivate})
    RegisterTabPanelFactory(Type, &CreateHTTPWV2Panel);
  ModuleForm = TComponent::Create<TPageModuleForm>();
  ModuleForm->Manager = Manager();
  Application()->SetMainForm(ModuleForm.get());
}

void HTTPWV2PanelFixture::TearDown() {
  FreePage();
  Form.reset();
  Pump();
  Application()->SetMainForm(nullptr);
  ModuleForm.reset();
  TRecordingSpeedDial::Uninstall();
  for (const int Type : {kPageTypeWebView2Web, kPageTypeWebView2WebPrivate}) RegisterTabPanelFactory(Type, {});
  Loader.reset();
  (void)win::ProcessMessages();
  webview2test::Runtime().setMessageLoops(nullptr);
  webview2test::Runtime().setWindowResolver(nullptr);
  ForgetRegisteredWindows();
  webview2test::Runtime().resetVersions();
  ButtonBarFixture::TearDown();
}

THTTPWV2Panel& HTTPWV2PanelFixture::MakePanel(int aPixelsPerInch,
                                              const std::function<void(THTTPWV2TabPage&)>& aBeforeCreation,
                                              int aPageType) {
  Dialogs->PixelsPerInch = aPixelsPerInch;
  Form = TComponent::Create<TCustomForm>();
  Form->SetBounds(0, 0, 800, 500);
  TabPage = TComponent::CreateOwned<THTTPWV2TabPage>(*Form);
  if (aPageType == kPageTypeWebView2WebPrivate) TabPage->SetPrivateMode(true);
  TabPage->SetParent(Form.get());
  TabPage->SetBounds(0, 0, 800, 500);
  TabPage->SetDownloadManager(Manager());
  TabPage->SetDefaultTask(1);
  if (aBeforeCreation) aBeforeCreation(*TabPage);
  TabPage->AfterCreation();
  Form->Show();
  Panel = dynamic_cast<THTTPWV2Panel*>(TabPage->Panel());
  EXPECT_NE(Panel, nullptr);
  return *Panel;
}

void HTTPWV2PanelFixture::FreePage() {
  Panel = nullptr;
  if (TabPage != nullptr && Form) (void)Form->FreeComponent(std::exchange(TabPage, nullptr));
  TabPage = nullptr;
}

bool HTTPWV2PanelFixture::PumpUntil(const std::function<bool()>& aDone) { return win::RunUntil(aDone, kPatience); }

void HTTPWV2PanelFixture::Pump() {
  for (int I = 0; I < 3; ++I) QApplication::processEvents();
  (void)win::ProcessMessages();
  for (int I = 0; I < 3; ++I) QApplication::processEvents();
}

bool HTTPWV2PanelFixture::WaitReady() {
  return Panel != nullptr && PumpUntil([this] { return Panel->Status() != kPanelStatusInitialising; });
}

QList<QJsonObject> HTTPWV2PanelFixture::Calls(const QString& aObject, const QString& aMember) {
  com::LPWSTR Json = nullptr;
  EXPECT_EQ(webview2test::Runtime().callLog(&Json), com::S_OK);
  const QJsonArray Log = QJsonDocument::fromJson(com::TakeTaskMemText(Json).toUtf8()).array();
  return CallArguments(Log, aObject, aMember);
}

void HTTPWV2PanelFixture::ClearCallLog() { webview2test::Runtime().clearCallLog(); }
