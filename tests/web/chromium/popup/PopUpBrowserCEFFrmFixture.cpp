/*
 * Builds the surroundings of a popup window test and takes them down again. SetUp brings up the
 * scripted runtime, then the service, then the main data module, and windows are made on top of
 * these; TearDown closes the browsers first and releases the rest after the windows are gone.
 * Windows belong to the module or, when made without it, to a spare form, while a plain list keeps
 * track of both kinds. Messages are recorded on their way into the window, which lets tests count
 * what was served.
 */
#include "web/chromium/popup/PopUpBrowserCEFFrmFixture.h"

#include <QApplication>
#include <algorithm>

#include "chromium/component/ui/uCEFChromium.h"
#include "chromium/wrappers/CefScriptedBrowser.h"
#include "foundation/uGlobalVarInitialization.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/VclTestSupport.h"
#include "platform/win/Messages.h"
#include "service/manager/uManagerMessages.h"
#include "service/manager/uThreadFactories.h"
#include "support/windows/TestWindowResolver.h"

namespace {
constexpr win::DWORD kPatience = 30000;
}  // namespace

int TTestCEFPopup::Served(win::UINT aMsg) const {
  return static_cast<int>(std::count(FServed.begin(), FServed.end(), aMsg));
}

void TTestCEFPopup::WndProc(TMessage& aMessage) {
  // Recorded before it is handled, so a message already counts while its handler is running, for
  // example inside a modal dialog.
  FServed.push_back(aMessage.Msg);
  TPopUpBrowserCEFFrm::WndProc(aMessage);
}

void TTestCEFPopup::CloseBrowser(bool aForceClose) {
  ++CloseRequests;
  TPopUpBrowserCEFFrm::CloseBrowser(aForceClose);
}

void PopUpBrowserCEFFrmFixture::SetUp() {
  (void)EnsureApplication();
  Boxes = std::make_unique<TInstalledDialogService>();
  TCefComponentFixture::SetUp();
  ASSERT_TRUE(LoadComponentScenario("render-view-ready.json"));
  SetScriptedWindowResolver(&TestWindowResolver());
  GlobalTranslations().DefaultEnglishValues();
  // The lists are global and stay after TearDown, so later tests in the same process reuse them.
  if (GlobalSchemeList == nullptr) CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
  Service = std::make_unique<TManagerFixture>(&Owner);
  // Has to come before the empty factories below, which replace what it set for those threads, and
  // before AfterCreation.
  UseTestThreads(*Service->Get(), Threads);
  Service->SetThreadFactory(TManagedThread::SettingsDB, {});
  if (WebDatabase) Service->SetThreadFactory(TManagedThread::WebDB, {});
  Service->AfterCreation();
  ReportMainModuleBits(*Service->Get());
  // A failure here ends SetUp with Module still null. TearDown copes, because no windows have been
  // made by then.
  ASSERT_TRUE(win::RunUntil([&] { return Service->Status() == DM_STATUS_RUNNING; }, kPatience));
  Module = TComponent::Create<TCEFPopupModuleForm>();
  Module->Manager = Service->Get();
  (void)Module->Handle();
  Application()->SetMainForm(Module.get());
  Orphans = TComponent::Create<TCustomForm>();
}

void PopUpBrowserCEFFrmFixture::TearDown() {
  // A window whose browser goes closes itself and frees its browser component, so
  // the wait asks the window for its component each time.
  for (TTestCEFPopup* Popup : Popups) {
    if (Popup->WebBrowser() != nullptr && Popup->WebBrowser()->BrowserCount() > 0) {
      Popup->WebBrowser()->CloseAllBrowsers();
      const auto Gone = [&] { return Popup->WebBrowser() == nullptr || Popup->WebBrowser()->BrowserCount() == 0; };
      // The runtime's next task runs once the last before-close has returned.
      EXPECT_TRUE(PumpUntil(Gone) && RunOnCefUi([] {}));
    }
  }
  // Freed while their module still answers them.
  for (TTestCEFPopup* Popup : Popups) {
    // The module refuses a window it does not own, and the spare form then frees it.
    if (!Module->FreeComponent(Popup)) (void)Orphans->FreeComponent(Popup);
  }
  Popups.clear();
  Pump();
  Orphans.reset();
  // Cleared before the module is destroyed, so the application does not keep a pointer to a dead
  // form.
  Application()->SetMainForm(nullptr);
  Module.reset();
  // Service is null if SetUp stopped before making it; googletest calls TearDown even then.
  if (Service) Service->StopAllThreads();
  Service.reset();
  SetScriptedWindowResolver(nullptr);
  TCefComponentFixture::TearDown();
  Boxes.reset();
}

TTestCEFPopup& PopUpBrowserCEFFrmFixture::MakePopup(bool aPrivate,
                                                    const std::function<void(TTestCEFPopup&)>& aBeforeCreation,
                                                    bool aWithModule) {
  // The window finds its module through the application's main form, so that is taken away during
  // creation and put back afterwards.
  if (!aWithModule) Application()->SetMainForm(nullptr);
  auto* Popup = TComponent::CreateOwned<TTestCEFPopup>(aWithModule ? static_cast<TComponent&>(*Module) : *Orphans);
  Popups.push_back(Popup);
  // The first window of a test gets tag 40 and the name PopupForm40, the next 41. Both are set
  // before AfterCreation.
  const int FormID = NextFormID++;
  Popup->SetTag(FormID);
  Popup->SetName(QStringLiteral("PopupForm") + QString::number(FormID));
  Popup->SetPrivateMode(aPrivate);
  if (aBeforeCreation) aBeforeCreation(*Popup);
  Popup->AfterCreation();
  if (!aWithModule) Application()->SetMainForm(Module.get());
  return *Popup;
}

TTestCEFPopup& PopUpBrowserCEFFrmFixture::PopupAt(const QString& aURL) {
  TTestCEFPopup& Popup = MakePopup(false, [&](TTestCEFPopup& aPopup) {
    aPopup.SetDefaultURL(aURL);
    aPopup.SetMustCreateBrowser(true);
  });
  Popup.SetBounds(0, 0, 600, 400);
  Popup.Show();
  // Not fatal, since a function returning a reference cannot use ASSERT: after a timeout the test
  // goes on with the window as it is.
  EXPECT_TRUE(PumpUntil([&] { return Popup.InitializedBrowser() && Popup.DocumentURL() == aURL; }));
  return Popup;
}

void PopUpBrowserCEFFrmFixture::Pump() {
  // Handling one queue can fill the other, so both are drained in turn. Three rounds do not wait
  // for other threads; PumpUntil is for that.
  for (int I = 0; I < 3; ++I) {
    (void)win::ProcessMessages();
    QApplication::processEvents();
  }
}
