// The engines' popup windows: the spare Chromium popup that the runtime takes,
// the legacy and WebView2 popups, the shared private request context and the
// full-screen notice, on popup doubles made by a recording factory.
#include "AppTestSupport.h"
#include "app/uBrowserEngineLinks.h"
#include "app/uBrowserTabHeader.h"
#include "app/uBrowserTabLinks.h"
#include "app/uPopupFormLinks.h"
#include "app/uWebView2Link.h"
#include "web/common/uPopupFormMakers.h"
#include "foundation/uDisplayMetrics.h"
#include "foundation/uProfileFolders.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/Screens.h"
#include "service/manager/uAnnouncerItem.h"
#include "service/manager/uDownloadManager.h"
#include "web/common/uPopUpModuleLinks.h"

#include <stdexcept>

namespace {

// Builds the module on engine and popup doubles but does not start it. Tests call StartModule
// themselves, which lets one of them look at the module before it is ready and lets others swap a
// factory first.
class MainDataModulePopups : public TAppTest {
 protected:
  void SetUp() override {
    TAppTest::SetUp();
    // The tab factory is set before the module exists, so the windows it opens get the routing tab
    // body, whose private context a test can set.
    SetBrowserTabFactory(std::make_shared<TRoutingTabFactory>());
    Engines = std::make_shared<TEnginesDouble>();
    Engines->RaisesEvents = true;
    // Popups is made by its member initialiser and so exists already when SetUp runs. The factory
    // the module uses and the one the tests inspect are the same object.
    Engines->PopupFactory = Popups;
    TMainModuleServices Services = TestServices();
    Services.Engines = Engines;
    Module = &MakeModule(std::move(Services));
  }
  void TearDown() override {
    // The tab factory is a setting outside the fixture and would otherwise reach into later tests.
    SetBrowserTabFactory(nullptr);
    TAppTest::TearDown();
  }
  // Gives null when there is no spare and also when the window is not a double, so callers check
  // the result before using it.
  TCEFPopupFormDouble* Spare() const { return dynamic_cast<TCEFPopupFormDouble*>(Module->CEFPopUpForm()); }
  // The runtime's thread takes the spare for a page's popup.
  bool TakeSpare(const QString& aURL) {
    ICefWindowInfoLink WindowInfo;
    ICefBrowserSettingsLink Settings;
    std::shared_ptr<ICefClientLink> Client;
    const bool Taken =
        Module->RequestCEFPopupParams(aURL, QString(), 3, TCefPopupFeaturesLink{}, WindowInfo, Client, Settings, false);
    // The client starts out null and must be filled exactly when the request is granted. A client
    // handed out with a refusal, or a grant without one, fails here.
    EXPECT_EQ(Taken, Client != nullptr);
    return Taken;
  }

  std::shared_ptr<TEnginesDouble> Engines;
  std::shared_ptr<TPopupFactoryDouble> Popups = std::make_shared<TPopupFactoryDouble>();
  TMainDataModule* Module = nullptr;
};

// A page popup takes two steps: the parameters claim the spare, then the new-popup request turns
// it into a real window and makes the next spare. The test goes through them twice and checks that
// no window serves two pages.
TEST_F(MainDataModulePopups, TwoPagePopupsInARowEachGetAWindowOfTheirOwn) {
  ASSERT_TRUE(StartModule(*Module));
  TCEFPopupFormDouble* First = Spare();
  ASSERT_NE(First, nullptr) << "the spare is made when the program is ready";
  EXPECT_EQ(First->Name(), QStringLiteral("PopupForm") + QString::number(First->Tag()));
  EXPECT_FALSE(First->Visible());

  ASSERT_TRUE(TakeSpare(QStringLiteral("https://one.test/")));
  EXPECT_FALSE(TakeSpare(QStringLiteral("https://late.test/"))) << "a taken spare takes no second request";
  // The size is changed after the spare was claimed, so the 640 by 480 reported below can only
  // come from the window as it stands at the second step.
  First->SetBounds(10, 20, 640, 480);
  TPopUpInfo Info;
  ASSERT_TRUE(Module->RequestNewPopup_Web_CEF(QStringLiteral("https://one.test/"), {}, {}, Info));
  EXPECT_EQ(Info.Width, 640);
  EXPECT_EQ(Info.Height, 480);
  TCEFPopupFormDouble* Second = Spare();
  ASSERT_NE(Second, nullptr);
  ASSERT_NE(Second, First);

  ASSERT_TRUE(TakeSpare(QStringLiteral("https://two.test/")));
  ASSERT_TRUE(Module->RequestNewPopup_Web_CEF(QStringLiteral("https://two.test/"), {}, {}, Info));
  Pump();
  // The tag is part of the window's name, so two popups with one tag would also share a name.
  EXPECT_NE(First->Tag(), Second->Tag());
  EXPECT_NE(Spare(), Second);
  // Each shows itself on its message; the runtime loads their pages.
  for (TCEFPopupFormDouble* Taken : {First, Second}) {
    EXPECT_EQ(Taken->Calls.filter(QStringLiteral("message 33646")).size(), 1) << Taken->Name().toStdString();
    EXPECT_TRUE(Taken->Calls.filter(QStringLiteral("open ")).isEmpty());
  }
  // Two popups for the pages and the fresh spare that replaced the second one.
  EXPECT_EQ(Popups->Made.size(), 3u);
}

TEST_F(MainDataModulePopups, ASpareTheRuntimeDidNotTakeOpensTheAddressItself) {
  ASSERT_TRUE(StartModule(*Module));
  TCEFPopupFormDouble* First = Spare();
  ASSERT_NE(First, nullptr);
  TPopUpInfo Info;
  // TakeSpare is left out on purpose: the spare is unclaimed, so the module must have it load the
  // address. The whole list of "open" calls is compared, which also rules out loading the page
  // twice.
  ASSERT_TRUE(Module->RequestNewPopup_Web_CEF(QStringLiteral("https://self.test/"), {}, {}, Info));
  EXPECT_EQ(First->Calls.filter(QStringLiteral("open ")), QStringList{QStringLiteral("open https://self.test/")});
  EXPECT_NE(Spare(), First);
}

TEST_F(MainDataModulePopups, BeforeStartUpCompletedNoPopupIsHandedOut) {
  Module->AfterCreation();  // DM_READY has not come yet: no spare
  EXPECT_EQ(Module->CEFPopUpForm(), nullptr);
  EXPECT_FALSE(TakeSpare(QStringLiteral("https://early.test/")));
  TPopUpInfo Info;
  EXPECT_FALSE(Module->RequestNewPopup_Web_CEF(QStringLiteral("https://early.test/"), {}, {}, Info));
  // Both requests were refused, and neither may have built a popup on demand: the factory was not
  // asked even once.
  EXPECT_TRUE(Popups->Made.empty());
}

TEST_F(MainDataModulePopups, ThePrivateContextOfAnOpenWindowIsShared) {
  ASSERT_TRUE(StartModule(*Module));
  auto Handler = std::make_shared<ICefRequestContextHandlerLink>();
  std::shared_ptr<ICefRequestContextLink> Context;

  // No private page anywhere: a new context, kept in the temporary cache.
  ASSERT_TRUE(Module->CreateSharedPrvCtxt(Context, Handler));
  // This list records each context the engines create. It must still hold one entry at the end,
  // which shows that the two later requests reused a context and did not make another.
  ASSERT_EQ(Engines->NewContexts.size(), 1u);
  EXPECT_EQ(Engines->NewContexts[0].CachePath, GetTempCacheFolder());
  EXPECT_EQ(Engines->NewContexts[0].AcceptLanguageList, QStringLiteral("en-GB,en"));
  EXPECT_TRUE(Engines->NewContexts[0].PersistSessionCookies);

  // A private tab is open: its context is the one.
  auto TabContext = std::make_shared<ICefRequestContextLink>();
  auto* Body = dynamic_cast<TRoutingTabBody*>(TabbedForms(*Module)[0]->TabBody());
  ASSERT_NE(Body, nullptr);
  // The context now has an owner in an open tab, and the request must return that very object. The
  // pointers are compared, not their contents.
  Body->PrivateContext = TabContext;
  ASSERT_TRUE(Module->CreateSharedPrvCtxt(Context, Handler));
  EXPECT_EQ(Context, TabContext);

  // Only a private popup is open: its context is the one.
  Body->PrivateContext.reset();
  auto PopupContext = std::make_shared<ICefRequestContextLink>();
  // The tab's context was cleared just above, so only a popup can supply one. The spare counts for
  // this search although it is not visible.
  Spare()->PrivateContext = PopupContext;
  ASSERT_TRUE(Module->CreateSharedPrvCtxt(Context, Handler));
  EXPECT_EQ(Context, PopupContext);
  EXPECT_EQ(Engines->NewContexts.size(), 1u);
}

TEST_F(MainDataModulePopups, LegacyAndWebView2PopupsAreListedAndShown) {
  ASSERT_TRUE(StartModule(*Module));
  std::shared_ptr<IWebBrowserDispatchLink> Dispatch;
  ASSERT_TRUE(Module->RequestNewPopup_Web_IE(Dispatch, true));
  auto* Legacy = dynamic_cast<TIEPopupFormDouble*>(Popups->Made.back());
  ASSERT_NE(Legacy, nullptr);
  EXPECT_EQ(Dispatch, Legacy->Dispatch);
  EXPECT_TRUE(Legacy->Visible());
  // The order matters: private mode has to be set before the popup finishes its creation. The name
  // in the second entry shows that it was assigned before that step too.
  EXPECT_EQ(Legacy->Calls,
            (QStringList{QStringLiteral("private 1"), QStringLiteral("after creation ") + Legacy->Name()}));

  auto Args = std::make_shared<IWV2NewWindowArgsLink>();
  ASSERT_TRUE(Module->RequestNewPopup_Web_WV2(Args, false));
  auto* WebView2 = dynamic_cast<TWV2PopupFormDouble*>(Popups->Made.back());
  ASSERT_NE(WebView2, nullptr);
  EXPECT_EQ(WebView2->Args, Args);
  // Placed and shown only after the engine's event returned.
  EXPECT_FALSE(WebView2->Visible());
  // Showing the window is left to a later message, so the event loop has to run before it can
  // become visible.
  ASSERT_TRUE(PumpUntil([&] { return WebView2->Visible(); }));
  EXPECT_EQ(WebView2->Calls.last(), QStringLiteral("features"));
  // Popups of both engines draw their tags from one sequence, so a legacy and a WebView2 popup
  // cannot end up with the same one.
  EXPECT_NE(Legacy->Tag(), WebView2->Tag());
}

TEST_F(MainDataModulePopups, TheLegacyPopupsRunningDownloadsCountBesideTheTabs) {
  ASSERT_TRUE(StartModule(*Module));
  EXPECT_EQ(Module->GetIEActiveFileDownloads(), 0);
  std::shared_ptr<IWebBrowserDispatchLink> Dispatch;
  ASSERT_TRUE(Module->RequestNewPopup_Web_IE(Dispatch, false));
  auto* First = dynamic_cast<TIEPopupFormDouble*>(Popups->Made.back());
  ASSERT_TRUE(Module->RequestNewPopup_Web_IE(Dispatch, true));
  auto* Second = dynamic_cast<TIEPopupFormDouble*>(Popups->Made.back());
  ASSERT_NE(First, nullptr);
  ASSERT_NE(Second, nullptr);
  // A WebView2 popup has no such count.
  ASSERT_TRUE(Module->RequestNewPopup_Web_WV2(std::make_shared<IWV2NewWindowArgsLink>(), false));
  // The numbers are set after the popups were opened, so the module has to ask each popup at the
  // time of the call: 2 and 3 give 5 here, and the same call gives 0 once both are reset.
  First->Downloads = 2;
  Second->Downloads = 3;
  EXPECT_EQ(Module->GetIEActiveFileDownloads(), 5);
  // Closing asks about them.
  EXPECT_TRUE(Module->GetHasActiveDownloads());
  First->Downloads = 0;
  Second->Downloads = 0;
  EXPECT_EQ(Module->GetIEActiveFileDownloads(), 0);
}

// A strip whose legacy tabs hand their control out: what a popup's new window asked of it.
class TLegacyTabStrip final : public TBrowserTabHeader {
 public:
  using TBrowserTabHeader::TBrowserTabHeader;
  bool RequestNewTab_Web_IE(std::shared_ptr<IWebBrowserDispatchLink>& ppDisp, bool aBkgTab,
                            bool aPrivateMode) override {
    // The flags are written as 1 or 0, so a background tab in private mode leaves "legacy tab 1
    // 1".
    Asked << QStringLiteral("legacy tab %1 %2").arg(aBkgTab).arg(aPrivateMode);
    ppDisp = Control;
    return true;
  }
  // Static because the module creates the strip through the factory and the test holds no pointer
  // to it. The list outlives a single test and has to be cleared before use.
  static inline QStringList Asked;
  // One fixed object, so the test can tell by comparing pointers that the control it received came
  // from this strip.
  static inline std::shared_ptr<IWebBrowserDispatchLink> Control = std::make_shared<IWebBrowserDispatchLink>();
};

class TLegacyTabFactory final : public IBrowserTabFactory {
 public:
  TTabHeader* CreateTabHeader(TCustomForm& aOwner) override { return TComponent::CreateOwned<TLegacyTabStrip>(aOwner); }
  TTabBody* CreateTabBody(TCustomForm& aOwner) override { return TComponent::CreateOwned<TRoutingTabBody>(aOwner); }
};

TEST_F(MainDataModulePopups, APopupsNewWindowBecomesALegacyTabOfTheLastWindow) {
  // Replaces the fixture's factory before StartModule, because the first window is made there and
  // keeps the strip it was given. TearDown removes this factory like the other one.
  SetBrowserTabFactory(std::make_shared<TLegacyTabFactory>());
  TLegacyTabStrip::Asked.clear();
  ASSERT_TRUE(StartModule(*Module));
  // The module as a popup window sees it.
  IPopupModule& AsPopupModule = *Module;
  // Starts out null and is filled by the strip, so the request must pass the caller's own
  // reference down through the module and the window.
  std::shared_ptr<IWebBrowserDispatchLink> Dispatch;
  ASSERT_TRUE(AsPopupModule.RequestNewTab_Web_IE(Dispatch, true, true));
  EXPECT_EQ(TLegacyTabStrip::Asked, QStringList{QStringLiteral("legacy tab 1 1")});
  EXPECT_EQ(Dispatch, TLegacyTabStrip::Control);
}

// A legacy popup as an engine's module registers its maker.
class TRegisteredIEPopup final : public TQuietPopupForm<IIEPopupBrowserForm> {
 public:
  using TQuietPopupForm::TQuietPopupForm;
  // The overrides do as little as the interface allows: the test only asks whether the factory
  // returns an object of this type.
  void SetPrivateMode(bool) override {}
  void AfterCreation() override {}
  bool InitializedPopup() const override { return true; }
  std::shared_ptr<IWebBrowserDispatchLink> ApplicationDispatch() override { return Dispatch; }
  int ActiveFileDownloads() override { return 0; }
  std::shared_ptr<IWebBrowserDispatchLink> Dispatch = std::make_shared<IWebBrowserDispatchLink>();
};

TEST(RegisteredPopupForms, TheEnginesDefaultFactoryMakesWhatTheEnginesRegistered) {
  (void)EnsureApplication();  // the popup is a window: run alone, no fixture has made the application
  const std::shared_ptr<IBrowserEngines> Engines = MakeWebView2Engines(nullptr);
  IPopupFormFactory* Factory = Engines->PopupForms();
  // Compared by address: the engines hand out the shared registry itself. That is why a maker
  // registered further down, after the engines were made, still takes effect.
  ASSERT_EQ(Factory, &RegisteredPopupForms());
  auto Owner = TComponent::Create<TComponent>();
  // No engine registered a Chromium popup here; the WebView2 tab registers its own.
  EXPECT_EQ(Factory->CreateCEFPopup(*Owner), nullptr);
  EXPECT_NE(dynamic_cast<IWV2PopupBrowserForm*>(Factory->CreateWV2Popup(*Owner)), nullptr);
  // The maker has to create the popup under the owner it is given, since the factory returns a
  // plain pointer and the caller does not delete it.
  RegisterPopupFormMaker(TPopupEngine::Legacy,
                         [](TComponent& aOwner) -> TCustomForm* {
                           return TComponent::CreateOwned<TRegisteredIEPopup>(aOwner);
                         });
  TCustomForm* Made = Factory->CreateIEPopup(*Owner);
  EXPECT_NE(dynamic_cast<TRegisteredIEPopup*>(Made), nullptr);
  // Registering null removes the maker again. This keeps the shared registry as other tests expect
  // it, and shows that an engine without a maker yields null instead of a crash.
  RegisterPopupFormMaker(TPopupEngine::Legacy, nullptr);
  EXPECT_EQ(Factory->CreateIEPopup(*Owner), nullptr);
}

TEST_F(MainDataModulePopups, TheChromiumVersionPageOpensInACentredPopupOfItsOwn) {
  // The work area is 40 pixels shorter than the monitor. At 96 pixels per inch the popup is 910 by
  // 450, so centring on the monitor gives left 505 and top 315, while the work area would give top
  // 295.
  SetMonitorsOverride(std::vector<TMonitorInfo>{{TRect{0, 0, 1920, 1080}, TRect{0, 0, 1920, 1040}, true}});
  ASSERT_TRUE(StartModule(*Module));
  // Remembered so that the test can tell a popup made for this page from the waiting spare being
  // used up.
  TCustomForm* SpareBefore = Module->CEFPopUpForm();
  ASSERT_TRUE(Module->ShowAboutPage(206));
  auto* Version = dynamic_cast<TCEFPopupFormDouble*>(Popups->Made.back());
  ASSERT_NE(Version, nullptr);
  EXPECT_NE(Version, SpareBefore);
  EXPECT_EQ(Module->CEFPopUpForm(), SpareBefore) << "the spare stays the spare";
  for (const char* Call : {"default chrome://version", "own browser 1", "chrome scheme 1"})
    EXPECT_TRUE(Version->Calls.contains(QString::fromLatin1(Call))) << Call;
  // A missing resolution falls back to 96, which leaves the size unscaled. At 144 pixels per inch
  // the popup would be 1365 by 675.
  const int Ppi = GetScreenPixelsPerInch() > 0 ? GetScreenPixelsPerInch() : 96;
  const int Width = MulDiv(910, Ppi, 96), Height = MulDiv(450, Ppi, 96);
  EXPECT_EQ(Version->Width(), Width);
  EXPECT_EQ(Version->Height(), Height);
  EXPECT_EQ(Version->Left(), (1920 - Width) / 2);
  EXPECT_EQ(Version->Top(), (1080 - Height) / 2);
  EXPECT_TRUE(Version->Visible());
  EXPECT_EQ(Version->Name(), QStringLiteral("PopupForm") + QString::number(Version->Tag()));
  // The monitor override is global, so the real monitors are put back for the tests that follow.
  SetMonitorsOverride(std::nullopt);
}

// A legacy popup whose set-up fails is freed: the engine gets no object.
class TFailingIEPopup final : public TQuietPopupForm<IIEPopupBrowserForm> {
 public:
  using TQuietPopupForm::TQuietPopupForm;
  // The destructor is the only sign that survives the object, so the count is static.
  ~TFailingIEPopup() override { ++Freed; }
  void SetPrivateMode(bool) override {}
  // Throws after the window was constructed and given its owner. The module has to catch this,
  // free the window and answer false.
  void AfterCreation() override { throw std::runtime_error("no control"); }
  bool InitializedPopup() const override { return false; }
  std::shared_ptr<IWebBrowserDispatchLink> ApplicationDispatch() override {
    // A control is available even here, so a null Dispatch in the test shows that the module held
    // it back after the failed set-up.
    return std::make_shared<IWebBrowserDispatchLink>();
  }
  int ActiveFileDownloads() override { return 0; }
  static inline int Freed = 0;
};

class TFailingFactory final : public IPopupFormFactory {
 public:
  // Null is a valid answer from a factory and means that it has no popup of this kind.
  TCustomForm* CreateCEFPopup(TComponent&) override { return nullptr; }
  TCustomForm* CreateIEPopup(TComponent& aOwner) override { return TComponent::CreateOwned<TFailingIEPopup>(aOwner); }
  // Not a WebView2 popup at all.
  TCustomForm* CreateWV2Popup(TComponent& aOwner) override { return TComponent::CreateOwned<TFailingIEPopup>(aOwner); }
};

TEST_F(MainDataModulePopups, APopupThatCannotBeSetUpIsFreed) {
  ASSERT_TRUE(StartModule(*Module));
  // Swapped in after StartModule, so the spare was still made by the normal factory and the
  // failures below concern only the popups asked for here.
  Engines->PopupFactory = std::make_shared<TFailingFactory>();
  TFailingIEPopup::Freed = 0;
  std::shared_ptr<IWebBrowserDispatchLink> Dispatch;
  EXPECT_FALSE(Module->RequestNewPopup_Web_IE(Dispatch, false));
  EXPECT_EQ(Dispatch, nullptr);
  EXPECT_EQ(TFailingIEPopup::Freed, 1);
  // A window of another kind than the one asked for is freed as well.
  EXPECT_FALSE(Module->RequestNewPopup_Web_WV2(nullptr, false));
  // This window failed at the type check and not in its set-up, yet it must go the same way: the
  // count rises from 1 to 2.
  EXPECT_EQ(TFailingIEPopup::Freed, 2);
  // Freeing is not enough if the module still lists the window, since a later walk over its forms
  // would reach a dead pointer.
  EXPECT_FALSE(Module->Forms().FirstAnswering(
      [](TCustomForm& aForm) { return dynamic_cast<TFailingIEPopup*>(&aForm) != nullptr; }));
  // No factory gives no popup.
  Engines->PopupFactory.reset();
  // With the factory gone the module must check for null before asking it, both for the legacy
  // popup and for the Chromium one below.
  EXPECT_FALSE(Module->RequestNewPopup_Web_IE(Dispatch, false));
  EXPECT_FALSE(Module->CreateCEFPopup(true));
}

TEST_F(MainDataModulePopups, TheFullScreenNoticeGoesToTheProgramsOwnPopUp) {
  ASSERT_TRUE(StartModule(*Module));
  std::vector<std::unique_ptr<TAnnouncerItem>> Notices;
  (void)Module->DownloadManager()->CopyAnnouncements(Notices);
  // Anything announced during start-up is taken out and dropped first, so the single notice
  // expected below can only be the full-screen one.
  Notices.clear();
  Module->ShowFullScreenWarning();
  ASSERT_TRUE(Module->DownloadManager()->CopyAnnouncements(Notices));
  ASSERT_EQ(Notices.size(), 1u);
  EXPECT_EQ(Notices[0]->AnnType(), 0);
  EXPECT_EQ(Notices[0]->NotifType(), 8);
}

}  // namespace

TEST_F(MainDataModulePopups, PopupsReachTheModulesCallsAndItsGestureManager) {
  // Starts from the other interface on purpose: the cast has to cross from IMainDataModule to
  // IPopupModule through the real object, which works only while the module derives publicly from
  // both.
  IPopupModule* Calls = dynamic_cast<IPopupModule*>(static_cast<IMainDataModule*>(Module));
  ASSERT_NE(Calls, nullptr);
  EXPECT_NE(Calls->GestureManager(), nullptr);
  // Written through the popup interface and read back from the module, which shows that both work
  // on one counter and not on copies.
  Calls->SetLastFormID(12);
  EXPECT_EQ(Module->LastFormID(), 12);
  const win::HWND Handle = Module->Handle();
  // Popups post their messages to this handle, so it must be the module's own window.
  EXPECT_EQ(Calls->ModuleHandle(), Handle);
}
