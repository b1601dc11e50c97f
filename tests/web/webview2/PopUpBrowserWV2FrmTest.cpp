// The WebView2 popup window on the scripted runtime, made for a page's new window as
// the main data module makes it: it holds the request until its browser exists and
// then hands that browser over, places itself from the page's window features, stays
// private for a private opener, follows the tab's rules for the page's own windows,
// addresses and process failures, and lets go of everything when it closes.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include "i18n/uTranslations.h"
#include "platform/runtimes/webview2/WebView2EventArgs.h"
#include "platform/runtimes/webview2/api/uWebView2Test.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Screens.h"
#include "service/manager/uManagerSettings.h"
#include "service/settings/uHTTPConfigInfo.h"
#include "ui/controls/uPanelEx.h"
#include "web/webview2/FakeWV2EventArgs.h"
#include "web/webview2/HTTPWV2PanelFixture.h"
#include "web/webview2/WV2PopupModuleForm.h"
#include "web/webview2/uHTTPWV2NewWindowArgs.h"
#include "web/webview2/uPopUpBrowserWV2Frm.h"
#include "web/webview2/uPopUpBrowserWV2FrmMaker.h"
#include "webview2/uWVBrowser.h"
#include "webview2/uWVCoreWebView2Args.h"

namespace {

// Open serves all three addresses as pages of its scenario; kPhishing counts as listed only where
// a test puts it into Module->Phishing.
const QString kOpener = QStringLiteral("https://opener.example.test/");
const QString kOpened = QStringLiteral("https://opened.example.test/window.html");
const QString kPhishing = QStringLiteral("https://phishing.example.test/");
// The single monitor's bounds and work area are both this size, so a window pushed past the right
// edge has to end at exactly 1600.
constexpr int kDesktopWidth = 1600;
constexpr int kDesktopHeight = 1000;

// One scripted new-window event asking for kOpened. aBrowser names the scenario browser that
// raises it, "first" for the tab and "second" for the popup. aByUser separates a click from a
// script's call, which is what the blocker test turns on.
QJsonObject NewWindowStep(bool aByUser, const QJsonObject& aFeatures, const char* aBrowser = "first") {
  return {{"browser", aBrowser},
          {"family", "new_window"},
          {"member", "requested"},
          {"arguments", QJsonObject{{"uri", kOpened}, {"user_initiated", aByUser}, {"features", aFeatures}}}};
}

// Adds a second module form, Module, to the panel fixture. A request from a tab or popup reaches
// Module->OnPopup, which makes the popup; the test then shows it and drives its browser through
// scripted steps or direct calls to the event handlers.
class PopUpBrowserWV2Frm : public HTTPWV2PanelFixture {
 protected:
  void SetUp() override {
    HTTPWV2PanelFixture::SetUp();
    // The override is global, so the window placement does not depend on the machine's real
    // screens; TearDown has to clear it again.
    SetMonitorsOverride(std::vector<TMonitorInfo>{
        {TRect{0, 0, kDesktopWidth, kDesktopHeight}, TRect{0, 0, kDesktopWidth, kDesktopHeight}, true}});
    Module = TComponent::Create<TWV2PopupModuleForm>();
    Module->Manager = Manager();
    Application()->SetMainForm(Module.get());
    // The returned flag tells the module whether a popup was made. Tests may replace this
    // callback, to make the popup's browser fail or to refuse popups altogether.
    Module->OnPopup = [this](const std::shared_ptr<IWV2NewWindowArgsLink>& aArgs, bool aPrivate) {
      return MakePopup(aArgs, aPrivate) != nullptr;
    };
  }
  // The order matters: the tab goes first, then the popups through the module that owns them, then
  // the queue is pumped while Module still exists. ModuleForm becomes the main form again before
  // Module is destroyed, so the application is not left pointing at a freed form.
  void TearDown() override {
    FreePage();
    Form.reset();
    for (TCustomForm* Popup : Popups) Module->FreeComponent(Popup);
    Popups.clear();
    Pump();
    Application()->SetMainForm(ModuleForm.get());
    Module.reset();
    SetMonitorsOverride(std::nullopt);
    HTTPWV2PanelFixture::TearDown();
  }
  // As the main data module makes a popup: named by its form id, the request taken,
  // the private mode set, its controls made; Show places and shows it once the event
  // that asked for it has returned.
  TPopUpBrowserWV2Frm* MakePopup(const std::shared_ptr<IWV2NewWindowArgsLink>& aArgs, bool aPrivate) {
    auto* Popup = dynamic_cast<TPopUpBrowserWV2Frm*>(CreateWV2PopupForm(*Module));
    if (Popup == nullptr) return nullptr;
    // The count is raised before use, so a test's first popup has id 1 and the name PopupForm1.
    // The id also goes into the tag, by which the module is later asked to free the form.
    const int ID = ++Module->FormIDs;
    Popup->SetTag(ID);
    Popup->SetName(QStringLiteral("PopupForm") + QString::number(ID));
    Popup->SetPrivateMode(aPrivate);
    // A null request is allowed and gives a popup that has no window features and nothing to hand
    // over.
    if (aArgs) Popup->SetArgs(aArgs);
    Popup->AfterCreation();
    // Recorded only after the setup is complete, because Open takes a grown list as the sign that
    // the popup is ready to be shown.
    Popups.push_back(Popup);
    return Popup;
  }
  static void Show(TPopUpBrowserWV2Frm& aPopup) {
    // The features go first, so the window already has its place and size when it appears.
    aPopup.ApplyWindowFeatures();
    aPopup.Show();
  }
  // A tab on kOpener whose page opens kOpened with aFeatures; the popup's browser
  // plays aPopupSteps. The popup once its browser was made.
  TPopUpBrowserWV2Frm* Open(const QJsonObject& aFeatures, int aPageType = kPageTypeWebView2Web,
                            const QJsonArray& aPopupSteps = {}) {
    // The tab's own request always comes first and counts as clicked. The added steps name the
    // popup's browser and wait until a test calls PlaySteps on that browser.
    QJsonArray Steps{NewWindowStep(true, aFeatures)};
    for (const QJsonValue& Step : aPopupSteps) Steps.append(Step);
    EXPECT_TRUE(UseScenario(Steps,
                            QJsonArray{QJsonObject{{"url", kOpener}, {"title", "Opener"}, {"status", 200}},
                                       QJsonObject{{"url", kOpened}, {"title", "Opened"}, {"status", 200}},
                                       QJsonObject{{"url", kPhishing}, {"title", "Bait"}, {"status", 200}}},
                            2));
    THTTPWV2Panel& Tab = MakePanel(96, {}, aPageType);
    EXPECT_TRUE(WaitReady());
    EXPECT_TRUE(Tab.OpenURI(kOpener, true));
    // The opener's page must be the current one and the tab's setup finished before the script
    // plays, so that the request comes from a settled tab.
    EXPECT_TRUE(PumpUntil([&] { return Tab.CurrentURI() == kOpener && !Tab.Initializing(); }));
    Pump();
    EXPECT_TRUE(PlaySteps(Tab));
    // Compared as a count and not against zero, since a test may call Open twice: with one popup
    // left from before, the wait ends at two.
    const std::size_t Made = Popups.size();
    if (!PumpUntil([&] { return Popups.size() > Made; })) return nullptr;
    TPopUpBrowserWV2Frm* Popup = Popups.back();
    // This has to be checked before Show, because the request is given up once the browser exists.
    EXPECT_TRUE(Popup->HoldsNewWindow()) << "the request waits for the popup's browser";
    Show(*Popup);
    // Waits for the end of the setup, not for its success. A popup whose browser was refused is
    // therefore returned too, and the caller must check InitializedBrowser itself.
    if (!PumpUntil([&] { return !Popup->Initializing(); })) return nullptr;
    return Popup;
  }
  // The final answers of the new-window requests of a scenario browser (1: the tab, 2: the popup).
  static QList<QJsonObject> Answers(int aBrowser) {
    QList<QJsonObject> Found;
    for (const QJsonValue& Record : ScenarioRecord()) {
      const QJsonObject Step = Record.toObject();
      // The record holds steps of other kinds and of both browsers, so both the member and the
      // browser number have to match.
      if (Step.value("member").toString() != QLatin1String("requested") || Step.value("browser").toInt() != aBrowser)
        continue;
      // A request without a later entry has no answer yet and is left out, which is why callers
      // pump until the list has the size they need.
      const QJsonArray Later = Step.value("later").toArray();
      if (!Later.isEmpty()) Found << Later.first().toObject();
    }
    // The answers keep the order of the record, so a test can match them by index to the steps it
    // scripted.
    return Found;
  }

  // Distinct from the base fixture's ModuleForm: this one is the main form during a test and
  // receives the popups.
  std::unique_ptr<TWV2PopupModuleForm> Module;
  std::vector<TPopUpBrowserWV2Frm*> Popups;  // owned by the module form
};

TEST_F(PopUpBrowserWV2Frm, ThePopupHoldsTheRequestUntilItsBrowserExistsThenShowsTheNewWindowInIt) {
  // With the blocker at 1 and popups not turned into tabs, the clicked request of Open leads to a
  // popup window.
  Settings().SetPopUpBlocker(1);
  Settings().SetPopUpsAsTabs(false);
  TPopUpBrowserWV2Frm* Popup = Open({{"width", 300}, {"height", 200}});
  ASSERT_NE(Popup, nullptr);
  EXPECT_EQ(Popup->Name(), QStringLiteral("PopupForm1"));
  // The end of the popup's setup does not promise that the answer is already recorded, so it is
  // waited for separately.
  ASSERT_TRUE(PumpUntil([] { return !Answers(1).isEmpty(); }));
  const QJsonObject Answer = Answers(1).first();
  EXPECT_TRUE(Answer.value("handled").toBool());
  // The number is that of the scenario browser given to the request: the tab is 1, the popup 2,
  // and 0 would mean that none was given.
  EXPECT_EQ(Answer.value("new_window").toInt(), 2) << "the popup's own browser";
  EXPECT_FALSE(Popup->HoldsNewWindow()) << "request and deferral are gone";
  EXPECT_TRUE(PumpUntil([&] { return Popup->DocumentURL() == kOpened; })) << "the page shows in the popup";
  // The page's width and height apply to the client area, so the window's frame comes on top of
  // the 300 by 200.
  EXPECT_EQ(Popup->ClientWidth(), 300);
  EXPECT_EQ(Popup->ClientHeight(), 200);
  EXPECT_EQ(Popup->ParentPageType(), kPageTypeWebView2Web);
  EXPECT_FALSE(Popup->PrivateMode());
  // A move of the window, as the window layer reports it, reaches its browser.
  const auto Notified = [] {
    return Calls(QStringLiteral("ICoreWebView2Controller"), QStringLiteral("NotifyParentWindowPositionChanged")).size();
  };
  // Showing the window may already have caused such calls, so only the increase counts: one for
  // WM_MOVE and one for WM_MOVING.
  const qsizetype Before = Notified();
  (void)Popup->Perform(win::WM_MOVE, 0, 0);
  (void)Popup->Perform(win::WM_MOVING, 0, 0);
  EXPECT_EQ(Notified(), Before + 2);
}

TEST_F(PopUpBrowserWV2Frm, TheWindowFeaturesPlaceAndSizeTheWindowWithinTheDesktop) {
  Settings().SetPopUpBlocker(1);
  Settings().SetPopUpsAsTabs(false);
  // A width below the least gives the least.
  TPopUpBrowserWV2Frm* Narrow = Open({{"width", 50}, {"height", 200}});
  ASSERT_NE(Narrow, nullptr);
  // The requested 50 is raised to 100.
  EXPECT_EQ(Narrow->ClientWidth(), 100);
  // The first tab must go before Open builds another scenario and tab. The first popup stays in
  // Popups and is freed in TearDown.
  FreePage();
  Form.reset();
  // Far past the right edge: the window, at its size then, ends at the desktop's width.
  TPopUpBrowserWV2Frm* Far = Open({{"left", 5000}, {"top", 20}});
  ASSERT_NE(Far, nullptr);
  // A left of 5000 becomes 1600 less the window's width, while the top of 20 lies within the
  // desktop and is kept.
  EXPECT_EQ(Far->Left() + Far->Width(), kDesktopWidth);
  EXPECT_EQ(Far->Top(), 20);
  // Without features a window keeps the base's size, centred on the screen it shows on.
  TPopUpBrowserWV2Frm* Plain = MakePopup(nullptr, false);
  ASSERT_NE(Plain, nullptr);
  Show(*Plain);
  ASSERT_TRUE(PumpUntil([&] { return Plain->Visible() && !Plain->Initializing(); }));
  EXPECT_EQ(Plain->Width(), 300);
  EXPECT_EQ(Plain->Height(), 300);
  // Centring is measured against Qt's primary screen and not the overridden monitor. On an
  // available area of 800 by 600 at the origin, the 300 by 300 window would stand at 250, 150.
  const QRect Screen = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_EQ(Plain->Left(), Screen.left() + (Screen.width() - 300) / 2);
  EXPECT_EQ(Plain->Top(), Screen.top() + (Screen.height() - 300) / 2);
}

TEST_F(PopUpBrowserWV2Frm, APrivateOpenersPopupIsPrivate) {
  Settings().SetPopUpBlocker(1);
  Settings().SetPopUpsAsTabs(false);
  // Only the opener's page type differs from the ordinary case; the private flag reaches MakePopup
  // through OnPopup.
  TPopUpBrowserWV2Frm* Popup = Open({{"width", 300}, {"height", 200}}, kPageTypeWebView2WebPrivate);
  ASSERT_NE(Popup, nullptr);
  EXPECT_TRUE(Popup->PrivateMode());
  EXPECT_EQ(Popup->ParentPageType(), kPageTypeWebView2WebPrivate);
  // The form's flag alone would not prove privacy, so the browser's own mode and its profile name
  // are checked as well.
  EXPECT_TRUE(Popup->WebBrowser()->IsInPrivateModeEnabled);
  EXPECT_EQ(Popup->WebBrowser()->ProfileName(), QStringLiteral("PrivateMode"));
  // The caption joins the page's title with a translated suffix, and the title is known only after
  // the page has loaded, hence the pumping.
  EXPECT_TRUE(PumpUntil([&] { return Popup->Caption() == QStringLiteral("Opened - ") + Tr(1622); }))
      << Popup->Caption().toStdString();
}

TEST_F(PopUpBrowserWV2Frm, ABrowserNeverMadeStillAnswersTheRequestAsHandledWithoutAWindow) {
  Settings().SetPopUpBlocker(1);
  Settings().SetPopUpsAsTabs(false);
  // The failure is injected inside the callback because that moment lies between the two
  // creations. Set any earlier, it could strike the tab's controller, and no request would ever be
  // made.
  Module->OnPopup = [this](const std::shared_ptr<IWV2NewWindowArgsLink>& aArgs, bool aPrivate) {
    // The popup's controller is refused, the tab's exists already.
    const auto Inject = webview2test::RuntimeExport<webview2::TQuillWebView2TestInjectFailure>(
        webview2::kQuillWebView2TestInjectFailureName);
    // A missing export fails the test here, and the check below keeps the null pointer from being
    // called.
    EXPECT_NE(Inject, nullptr);
    if (Inject != nullptr) (void)Inject(static_cast<std::int32_t>(webview2::TFailureSite::Controller), com::E_FAIL);
    return MakePopup(aArgs, aPrivate) != nullptr;
  };
  TPopUpBrowserWV2Frm* Popup = Open({{"width", 300}, {"height", 200}});
  ASSERT_NE(Popup, nullptr);
  ASSERT_TRUE(PumpUntil([] { return !Answers(1).isEmpty(); }));
  EXPECT_TRUE(Answers(1).first().value("handled").toBool());
  // Handled with no window given: WebView2 then opens no window of its own, and the opener's
  // request is not left pending.
  EXPECT_EQ(Answers(1).first().value("new_window").toInt(), 0);
  EXPECT_FALSE(Popup->InitializedBrowser());
  EXPECT_FALSE(Popup->HoldsNewWindow());
  // The injected failure belongs to the runtime and not to the popup, so it is withdrawn
  // explicitly.
  const auto Forget = webview2test::RuntimeExport<webview2::TQuillWebView2TestForgetFailures>(
      webview2::kQuillWebView2TestForgetFailuresName);
  if (Forget != nullptr) Forget();
}

TEST_F(PopUpBrowserWV2Frm, ThePopupsOwnNewWindowsFollowTheBlocker) {
  Settings().SetPopUpsAsTabs(false);
  Settings().SetPopUpBlocker(1);
  TPopUpBrowserWV2Frm* Popup =
      Open({{"width", 300}, {"height", 200}}, kPageTypeWebView2Web,
           QJsonArray{NewWindowStep(false, {{"width", 200}}, "second"), NewWindowStep(true, {{"width", 200}}, "second")});
  ASSERT_NE(Popup, nullptr);
  // Raised only after the popup is open, so the stricter mode judges the popup's own requests and
  // not the one that made it.
  Settings().SetPopUpBlocker(2);
  // Without a callback the module form only records what it is asked for and refuses it.
  // Module->Popups is that record, not the fixture's list of forms, and it is emptied so that the
  // count starts at zero.
  Module->OnPopup = nullptr;
  Module->Popups.clear();
  ASSERT_TRUE(PlaySteps(Popup->WebBrowser()));
  // Both answers are needed before indexing: the first belongs to the script's request, the second
  // to the clicked one.
  ASSERT_TRUE(PumpUntil([] { return Answers(2).size() == 2; }));
  const QList<QJsonObject> Answered = Answers(2);
  EXPECT_TRUE(Answered[0].value("handled").toBool()) << "a script's window is blocked";
  EXPECT_FALSE(Answered[1].value("handled").toBool()) << "a clicked one is asked for, and refused here";
  ASSERT_EQ(Module->Popups.size(), 1u) << "only the clicked window was asked for";
  // With the blocker at 0 nothing is asked for at all.
  Settings().SetPopUpBlocker(0);
  auto Args = webview2test::MakeEventArgs<webview2::ICoreWebView2NewWindowRequestedEventArgs>(
      webview2::TEventArgsKind::NewWindowRequested, kOpened);
  ASSERT_TRUE(Args);
  // The handler is called directly, so its effect can be read at once without playing a scripted
  // step.
  Popup->WebBrowser()->OnNewWindowRequested(*Popup->WebBrowser(), nullptr, Args.Get());
  // The one entry is still the clicked window from before; this request added none, yet it is
  // marked as handled.
  EXPECT_EQ(Module->Popups.size(), 1u);
  EXPECT_TRUE(TCoreWebView2NewWindowRequestedEventArgs(Args.Get()).Handled());
}

TEST_F(PopUpBrowserWV2Frm, FullScreenProcessFailuresAndThePagesCloseFollowTheSettings) {
  Settings().SetPopUpBlocker(1);
  Settings().SetPopUpsAsTabs(false);
  const auto FullScreen = [](bool aContains) {
    return QJsonObject{{"browser", "second"},
                       {"family", "page"},
                       {"member", "full_screen"},
                       {"arguments", QJsonObject{{"contains", aContains}}}};
  };
  TPopUpBrowserWV2Frm* Popup = Open({{"width", 300}, {"height", 200}}, kPageTypeWebView2Web,
                                    QJsonArray{FullScreen(true), FullScreen(false)});
  ASSERT_NE(Popup, nullptr);
  ASSERT_TRUE(PlaySteps(Popup->WebBrowser()));
  // Entering is awaited before leaving, since the second wait alone would also pass if the page
  // had never gone full screen.
  EXPECT_TRUE(PumpUntil([&] { return Popup->IsFullScreen(); })) << "the page entered full screen";
  EXPECT_TRUE(PumpUntil([&] { return !Popup->IsFullScreen(); })) << "and left it";

  quint32 Now = 1000;
  // The popup reads the time through this reference, so changing Now moves its clock without any
  // real waiting.
  Popup->SetTickSource([&] { return Now; });
  const auto Fail = [&] {
    // The event arguments are null, so the reactions tested here come from the settings and the
    // clock, not from details of the failure.
    Popup->WebBrowser()->OnProcessFailed(*Popup->WebBrowser(), nullptr, nullptr);
    Pump();
  };
  Settings().SetWV2WBProcessFailedAction(TBrowserErrorAction::beShowWarning);
  Dialogs->Boxes.clear();
  Fail();
  ASSERT_EQ(Dialogs->Boxes.size(), 1u);
  EXPECT_EQ(Dialogs->Boxes[0].Title, Tr(2034));
  EXPECT_EQ(Dialogs->Boxes[0].Text, Tr(2035));
  Settings().SetWV2WBProcessFailedAction(TBrowserErrorAction::beRefresh);
  // Earlier calls are dropped, so the count of Reload below covers the two failures that follow
  // and nothing else.
  ClearCallLog();
  Fail();
  EXPECT_TRUE(Popup->InfoPnl()->Visible());
  // Hidden by hand, so that a visible panel after the next failure can only mean it was shown
  // again.
  Popup->HideInfoPanel();
  // The clock goes from 1000 to 300999, which puts the second failure 299999 ticks after the
  // first. At that distance the panel returns but the page is not refreshed again.
  Now += 299999;
  Fail();
  EXPECT_TRUE(Popup->InfoPnl()->Visible()) << "the second failure shows the panel again";
  ASSERT_TRUE(PumpUntil([] { return !Calls(QStringLiteral("ICoreWebView2"), QStringLiteral("Reload")).isEmpty(); }));
  // Pumped once more after the first Reload, to give an unwanted second one the chance to be
  // logged.
  Pump();
  EXPECT_EQ(Calls(QStringLiteral("ICoreWebView2"), QStringLiteral("Reload")).size(), 1) << "one refresh";

  // The page's window.close(): the window closes and asks the module to free it.
  Popup->WebBrowser()->OnWindowCloseRequested(*Popup->WebBrowser());
  ASSERT_TRUE(PumpUntil([&] { return !Module->DestroyedForms.empty(); }));
  // The module form merely notes the id of the form to be freed. The popup is still alive for the
  // checks below, and TearDown frees it.
  EXPECT_EQ(Module->DestroyedForms[0], static_cast<int>(Popup->Tag()));
  EXPECT_TRUE(Popup->ClosingBrowser());
  // From now on the browser's events change nothing.
  Settings().SetWV2WBProcessFailedAction(TBrowserErrorAction::beShowWarning);
  Dialogs->Boxes.clear();
  Fail();
  // The same setting produced one box before the window closed, so an empty list shows that the
  // closing state stops the handler.
  EXPECT_TRUE(Dialogs->Boxes.empty());
}

TEST_F(PopUpBrowserWV2Frm, AddressesAreClassifiedAsInTheTabAndTheSettingsHoldFromTheStart) {
  Settings().SetPopUpBlocker(1);
  Settings().SetPopUpsAsTabs(false);
  Settings().SetWV2WBJavascript(2);
  // The popup's module answers for the phishing list, so the address is set there and not on the
  // base fixture's ModuleForm.
  Module->Phishing = kPhishing;
  TPopUpBrowserWV2Frm* Popup = Open({{"width", 300}, {"height", 200}});
  ASSERT_NE(Popup, nullptr);
  EXPECT_FALSE(Popup->WebBrowser()->ScriptEnabled()) << "scripts off from the browser's creation";
  // A phishing-listed address is cancelled with the warning page.
  auto Bait = com::MakeComObject<TFakeNavigationStartingArgs>(kPhishing, false);
  Popup->WebBrowser()->OnNavigationStarting(*Popup->WebBrowser(), nullptr, Bait.Get());
  EXPECT_TRUE(Bait->Cancel);
  // The cancel is set during the handler's call, but the warning page comes later and has to be
  // pumped for.
  EXPECT_TRUE(PumpUntil([&] { return Popup->WarningType() == 1u; }));
  // A clicked mailto link opens a new tabbed window; a script's leaves nothing.
  auto Script = com::MakeComObject<TFakeNavigationStartingArgs>(QStringLiteral("mailto:someone@example.test"), false);
  Popup->WebBrowser()->OnNavigationStarting(*Popup->WebBrowser(), nullptr, Script.Get());
  EXPECT_TRUE(Script->Cancel);
  // Both module forms are checked, so a window asked for through the wrong one would be noticed
  // too.
  EXPECT_TRUE(ModuleForm->TabbedForms.empty() && Module->TabbedForms.empty());
  auto Clicked = com::MakeComObject<TFakeNavigationStartingArgs>(QStringLiteral("mailto:someone@example.test"), true);
  Popup->WebBrowser()->OnNavigationStarting(*Popup->WebBrowser(), nullptr, Clicked.Get());
  EXPECT_TRUE(Clicked->Cancel);
  ASSERT_EQ(Module->TabbedForms.size(), 1u);
  EXPECT_EQ(Module->TabbedForms[0].first, QStringLiteral("mailto:someone@example.test"));
}

TEST_F(PopUpBrowserWV2Frm, AdBlockingAndDownloadsAreTheTabsAndClosingLetsGoOfEveryRequest) {
  Settings().SetPopUpBlocker(1);
  Settings().SetPopUpsAsTabs(false);
  TPopUpBrowserWV2Frm* Popup = Open({{"width", 300}, {"height", 200}});
  ASSERT_NE(Popup, nullptr);
  TWVBrowser& Browser = *Popup->WebBrowser();
  // A listed image host gets an empty 404 in mode Media.
  ASSERT_TRUE(Service->CopyAdBlockHostsFromList({QStringLiteral("ads.example.test")}));
  Settings().SetAdBlockerType(TAdBlockerType::Media);
  // These arguments serve only to obtain a real request object for the image's address; the fakes
  // below carry it together with a chosen resource kind.
  const auto Made = webview2test::MakeEventArgs<webview2::ICoreWebView2WebResourceRequestedEventArgs>(
      webview2::TEventArgsKind::WebResourceRequested, QStringLiteral("http://ads.example.test/banner.png"));
  ASSERT_TRUE(Made);
  com::TComPtr<webview2::ICoreWebView2WebResourceRequest> Request;
  ASSERT_EQ(Made->get_Request(Request.Put()), com::S_OK);
  constexpr std::int32_t kImage = 3;
  auto Image = com::MakeComObject<TFakeResourceRequestedArgs>(Request, kImage);
  Browser.OnWebResourceRequested(Browser, nullptr, Image.Get());
  // The fake starts without a response, so having one means that the handler answered in place of
  // the network.
  EXPECT_TRUE(static_cast<bool>(Image->Response));
  // A download asks for its file and waits behind its deferral.
  Service->ChangeHTTPConfigInfo([](THTTPConfigInfo& aInfo) { aInfo.AskForDownloadDir = true; });
  auto Download = webview2test::MakeEventArgs<webview2::ICoreWebView2DownloadStartingEventArgs>(
      webview2::TEventArgsKind::DownloadStarting, QStringLiteral("https://files.example.test/get"));
  ASSERT_TRUE(Download);
  Browser.OnDownloadStarting(Browser, nullptr, Download.Get());
  EXPECT_TRUE(Popup->DownloadWaiting());
  // One deferral has been taken and not yet completed, which is what keeps the download waiting.
  EXPECT_EQ(webview2test::AnswerState(Download.Get()).open, 1);
  // Closing is allowed and ends the window's handling; the waiting download is answered.
  EXPECT_TRUE(Popup->CloseQuery());
  // CloseQuery does more than give permission: it also puts the window into its closing state,
  // though the form still exists.
  EXPECT_TRUE(Popup->ClosingBrowser());
  auto Late = webview2test::MakeEventArgs<webview2::ICoreWebView2DownloadStartingEventArgs>(
      webview2::TEventArgsKind::DownloadStarting, QStringLiteral("https://files.example.test/late"));
  Browser.OnDownloadStarting(Browser, nullptr, Late.Get());
  EXPECT_EQ(webview2test::AnswerState(Late.Get()).open, 0) << "nothing is handled while it closes";
  // A new fake is needed because the first already carries a response, which would make the check
  // pass without the handler doing anything.
  auto Again = com::MakeComObject<TFakeResourceRequestedArgs>(Request, kImage);
  Browser.OnWebResourceRequested(Browser, nullptr, Again.Get());
  EXPECT_TRUE(static_cast<bool>(Again->Response)) << "the resource filter still blocks";
  // AddRef followed by Release leaves the count unchanged and returns it. It is taken while the
  // popup still holds the download, as the value to compare with after the popup is freed.
  const com::ULONG Held = [&] {
    Download->AddRef();
    return Download->Release();
  }();
  Module->FreeComponent(Popup);
  // The form is gone, so its pointer must leave the list, or TearDown would free it a second time.
  Popups.clear();
  EXPECT_EQ(webview2test::AnswerState(Download.Get()).open, 0) << "its deferral was completed";
  Download->AddRef();
  // Only a lower count is required, not an exact one, so the check does not depend on how many
  // references the popup held.
  EXPECT_LT(Download->Release(), Held) << "and its wrapper freed";
}

}  // namespace
