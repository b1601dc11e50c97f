// The WebView2 tab's status bar and its three menus on the scripted runtime: the
// panel under the pointer, each icon panel's hint and click, the check marks the
// settings give, what each item stores and who is told, and the tab's own user
// agent.
#include <gtest/gtest.h>

#include <QToolTip>
#include <functional>

#include "foundation/uUserAgents.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Forms.h"
#include "ui/controls/uPopupMenuEx.h"
#include "ui/controls/uStatusBarEx.h"
#include "web/chromium/panel/RecordingCEFTabBody.h"
#include "web/chromium/uHTTPCEFPanelLinks.h"
#include "web/webview2/HTTPWV2PanelFixture.h"
#include "web/webview2/RecordingWV2Panel.h"
#include "webview2/uWVBrowser.h"

namespace {

// The main data module as the status menus reach it: it records the refreshes
// of every browser tab.
class TRefreshingModuleForm final : public TPageModuleForm, public ICEFPanelModule {
 public:
  using TPageModuleForm::TPageModuleForm;
  // The getter is const but must hand out a changeable module, so the cast removes the const from
  // this same object.
  IMainDataModule* MainDataModule() const override { return const_cast<TRefreshingModuleForm*>(this); }
  // The false answers and empty bodies here do nothing; the class exists for the refresh counter,
  // and the other overrides just fill in the interface.
  bool RequestCEFPopupParams(const QString&, const QString&, int, const TCefPopupFeaturesLink&, ICefWindowInfoLink&,
                             std::shared_ptr<ICefClientLink>&, ICefBrowserSettingsLink&, bool) override {
    return false;
  }
  bool CreateSharedPrvCtxt(std::shared_ptr<ICefRequestContextLink>&,
                           const std::shared_ptr<ICefRequestContextHandlerLink>&) override {
    return false;
  }
  void StartTor() override {}
  void ShutdownTor() override {}
  // Counts calls and refreshes nothing, so a test can tell one refresh from two.
  void RefreshAllBrowsers() override { ++Refreshes; }
  bool RequestURL(const QString&, int) override { return false; }
  int Refreshes = 0;
};

// Adds a counting main form and a recording panel to the shared fixture, so that menu choices can
// be checked by the calls they cause.
class HTTPWV2PanelStatusBar : public HTTPWV2PanelFixture {
 protected:
  // The base fixture goes first because Manager() is passed on to the module. The main form and
  // the recording panel class are in place before a test makes its panel.
  void SetUp() override {
    HTTPWV2PanelFixture::SetUp();
    Module = TComponent::Create<TRefreshingModuleForm>();
    Module->Manager = Manager();
    Application()->SetMainForm(Module.get());
    TRecordingWV2Panel::Install();
  }
  // Undoes SetUp from the end. The page goes while its main form still exists, and the application
  // is pointed back at the fixture's own form before Module is destroyed, so it never keeps a
  // pointer to a deleted form.
  void TearDown() override {
    FreePage();
    TRecordingWV2Panel::Uninstall();
    Application()->SetMainForm(ModuleForm.get());
    Module.reset();
    HTTPWV2PanelFixture::TearDown();
  }
  // UseBody is set before the panel is made. The reference cast throws if the panel is not the
  // recording kind, so a missing Install shows up at once.
  TRecordingWV2Panel& Recording(int aPpi = 96) {
    UseBody = true;
    return dynamic_cast<TRecordingWV2Panel&>(MakePanel(aPpi));
  }
  // The x in the middle of panel aIndex.
  static int Middle(THTTPWV2Panel& aTab, int aIndex) {
    return aTab.GetStatusBarPanelLeft(aIndex) + aTab.StatusBar()->Panels()[aIndex].Width / 2;
  }
  // What the menu does as it opens.
  static void Open(TPopupMenuEx* aMenu) { aMenu->OnPopup(aMenu); }
  // Collects the tags in menu order. Comparing the result with a one-element list therefore also
  // proves that no second item is checked.
  static QList<int> Checked(TPopupMenuEx* aMenu) {
    QList<int> Tags;
    for (int I = 0; I < aMenu->Items().Count(); ++I)
      if (aMenu->Items().Items(I)->Checked()) Tags << static_cast<int>(aMenu->Items().Items(I)->Tag());
    return Tags;
  }
  // The menu's radio item with that tag, clicked.
  static void Click(TPopupMenuEx* aMenu, int aTag) {
    for (int I = 0; I < aMenu->Items().Count(); ++I) {
      TMenuItem* Item = aMenu->Items().Items(I);
      if (Item->RadioItem() && Item->Tag() == aTag) return Item->Click();
    }
    ADD_FAILURE() << "no item " << aTag;
  }
  // Finds items by their shown text, which suits the entries that are not radio choices. The first
  // match is clicked.
  static void ClickCaption(TPopupMenuEx* aMenu, const QString& aCaption) {
    for (int I = 0; I < aMenu->Items().Count(); ++I)
      if (aMenu->Items().Items(I)->Caption() == aCaption) return aMenu->Items().Items(I)->Click();
    ADD_FAILURE() << aCaption.toStdString();
  }

  std::unique_ptr<TRefreshingModuleForm> Module;
};

TEST_F(HTTPWV2PanelStatusBar, EachPanelsEdgesFindItAndNothingLiesPastTheLast) {
  // 96 and 192 dots per inch are normal and double scale, so the edges are checked with scaled
  // widths too.
  for (const int Ppi : {96, 192}) {
    SCOPED_TRACE(Ppi);
    THTTPWV2Panel& Tab = Recording(Ppi);
    const auto& Panels = Tab.StatusBar()->Panels();
    // Asserted because the loop below indexes five panels.
    ASSERT_EQ(Panels.size(), 5u);
    int Left = 0;
    for (int I = 0; I < 5; ++I) {
      SCOPED_TRACE(I);
      // Left is the sum of the widths so far. With widths of 100 and 40, x 99 is still panel 0, x
      // 100 is panel 1 and x 140 is the first position past both.
      EXPECT_EQ(Tab.GetStatusBarPanelLeft(I), Left);
      EXPECT_EQ(Tab.GetStatusBarPanelAt(Left), I);
      Left += Panels[I].Width;
      EXPECT_EQ(Tab.GetStatusBarPanelAt(Left - 1), I);
    }
    // Left now equals the width of all panels together, one past the last pixel that belongs to a
    // panel.
    EXPECT_EQ(Tab.GetStatusBarPanelAt(Left), -1);
    Tab.SetVisibleStatusBar(false);
    EXPECT_EQ(Tab.GetStatusBarPanelAt(0), -1) << "a hidden bar has no panels";
    // The page is freed so that the next round builds a new one at the other scale.
    FreePage();
  }
}

TEST_F(HTTPWV2PanelStatusBar, HintsTellEachSettingAndTheTextPanelClearsThem) {
  TRecordingWV2Panel& Tab = Recording();
  // One row names the panel to point at, the change to make first and the hint expected after it.
  struct TCase {
    int Panel;
    std::function<void()> Set;
    QString Hint;
  };
  const QString Sep = QStringLiteral(" : ");
  // The rows run in order on one tab, so a setting stays until a later row changes it.
  // Impersonator 1 has an empty hint, and pop-up mode 7 shows that a value other than 0 and 1 gets
  // the third text.
  const TCase Cases[] = {
      {1, [&] { Tab.SetUAImpersonator(3); }, Tr(1937)},
      {1, [&] { Tab.SetUAImpersonator(1); }, QString()},
      {2, [&] { Settings().SetAdBlockerType(TAdBlockerType::Media); }, Tr(1593) + Sep + Tr(1594)},
      {2, [&] { Settings().SetAdBlockerType(TAdBlockerType::Disabled); }, Tr(1593) + Sep + Tr(1595)},
      {3, [&] { Settings().SetPopUpBlocker(0); }, Tr(1575) + Sep + Tr(1576)},
      {3, [&] { Settings().SetPopUpBlocker(1); }, Tr(1575) + Sep + Tr(1577)},
      {3, [&] { Settings().SetPopUpBlocker(7); }, Tr(1575) + Sep + Tr(1578)},
      {4, [] {}, Tr(1495)},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Hint.toStdString());
    Case.Set();
    Tab.StatusBarMouseMove(Middle(Tab, Case.Panel), 5);
    EXPECT_EQ(Tab.StatusBar()->Hint(), Case.Hint);
    // Hints stay switched on even where the text is empty, as for impersonator 1; only the text
    // panel turns them off.
    EXPECT_TRUE(Tab.StatusBar()->ShowHint());
    // Shown at once where the pointer is.
    if (!Case.Hint.isEmpty()) {
      // Left out for an empty hint, because Qt shows no tooltip without text.
      EXPECT_TRUE(QToolTip::isVisible());
      EXPECT_EQ(QToolTip::text(), Case.Hint);
    }
  }
  // Panel 0 is the text panel. Visiting it last proves that the hint left by panel 4 is removed.
  Tab.StatusBarMouseMove(Middle(Tab, 0), 5);
  EXPECT_TRUE(Tab.StatusBar()->Hint().isEmpty());
  EXPECT_FALSE(Tab.StatusBar()->ShowHint());
}

TEST_F(HTTPWV2PanelStatusBar, LeftClicksOpenTheMenusAboveTheirPanelsAndTheConnectionPage) {
  TRecordingWV2Panel& Tab = Recording();
  // The menus are listed in panel order starting with panel 1, hence the index Panel - 1 below.
  TPopupMenuEx* const Menus[] = {Tab.DynamicUAMenu(), Tab.AdBlockerMenu(), Tab.PopupBlockerMenu()};
  for (int Panel = 1; Panel <= 3; ++Panel) {
    Tab.StatusBarMouseUp(mbRight, Middle(Tab, Panel), 5);
    EXPECT_TRUE(Tab.MenusShown.empty()) << "a right click opens nothing";
    Tab.StatusBarMouseUp(mbLeft, Middle(Tab, Panel), 5);
    ASSERT_EQ(Tab.MenusShown.size(), 1u);
    EXPECT_EQ(Tab.MenusShown[0].first, Menus[Panel - 1]);
    // The expected point is the panel's left edge at the top of the bar, turned into screen
    // coordinates. Together with the bottom alignment this puts the menu above the bar.
    const TPoint At = Tab.StatusBar()->ClientToScreen(TPoint{Tab.GetStatusBarPanelLeft(Panel), 0});
    EXPECT_EQ(Tab.MenusShown[0].second.X, At.X);
    EXPECT_EQ(Tab.MenusShown[0].second.Y, At.Y);
    EXPECT_EQ(Menus[Panel - 1]->VAlignment(), pvaBottom) << "opens upwards";
    // Emptied so that the next round can again expect exactly one menu.
    Tab.MenusShown.clear();
  }
  // With an empty service address the click must request nothing, so the call list stays empty
  // until an address is set.
  Settings().SetExternalIPServiceURI(QString());
  Tab.StatusBarMouseUp(mbLeft, Middle(Tab, 4), 5);
  EXPECT_TRUE(Body->Calls.isEmpty()) << "no built-in address";
  Settings().SetExternalIPServiceURI(QStringLiteral("https://service.example.test/any/path"));
  Tab.StatusBarMouseUp(mbLeft, Middle(Tab, 4), 5);
  // Scheme and host come from the setting while its path is replaced: /any/path becomes /ip.php.
  // The tab's page id goes along with the request.
  EXPECT_EQ(Body->Calls, QStringList{QStringLiteral("request https://service.example.test/ip.php ") +
                                     QString::number(Tab.PageID())});
}

TEST_F(HTTPWV2PanelStatusBar, OpenedMenusCheckTheSettingsAsTheyStand) {
  TRecordingWV2Panel& Tab = Recording();
  for (TPopupMenuEx* Menu : {Tab.DynamicUAMenu(), Tab.AdBlockerMenu(), Tab.PopupBlockerMenu()})
    for (int I = 0; I < Menu->Items().Count(); ++I)
      if (Menu->Items().Items(I)->RadioItem()) {
        // Radio items sharing a group exclude each other, so checking one clears the rest.
        EXPECT_EQ(Menu->Items().Items(I)->GroupIndex(), 1) << I;
      }
  // The tags are listed by hand because they are the menu's own numbers for the modes: 0 for
  // disabled, 1 for media, 2 for all.
  const std::pair<TAdBlockerType, int> AdBlock[] = {
      {TAdBlockerType::Media, 1}, {TAdBlockerType::All, 2}, {TAdBlockerType::Disabled, 0}};
  for (const auto& [Type, Tag] : AdBlock) {
    Settings().SetAdBlockerType(Type);
    // A text is put in first so that its removal by the opening menu can be seen.
    Tab.SetStatusBarText(QStringLiteral("busy"));
    Open(Tab.AdBlockerMenu());
    EXPECT_EQ(Checked(Tab.AdBlockerMenu()), QList<int>{Tag});
    EXPECT_TRUE(Tab.StatusBarText().isEmpty());
  }
  // Mode 9 checks the same item as mode 2, so an unknown stored number still leaves one item
  // checked.
  for (const auto& [Mode, Tag] : {std::pair{0, 0}, {1, 1}, {2, 2}, {9, 2}}) {
    Settings().SetPopUpBlocker(Mode);
    Tab.SetStatusBarText(QStringLiteral("busy"));
    Open(Tab.PopupBlockerMenu());
    EXPECT_EQ(Checked(Tab.PopupBlockerMenu()), QList<int>{Tag}) << Mode;
    EXPECT_TRUE(Tab.StatusBarText().isEmpty());
  }
  // In this menu the tag is the impersonator value itself, including 999.
  for (const int Value : {999, 0, 4, 6}) {
    Tab.SetUAImpersonator(Value);
    Open(Tab.DynamicUAMenu());
    EXPECT_EQ(Checked(Tab.DynamicUAMenu()), QList<int>{Value});
  }
}

TEST_F(HTTPWV2PanelStatusBar, ChosenModesAreStoredAndTheRightOnesAreTold) {
  TRecordingWV2Panel& Tab = Recording();
  Settings().SetAdBlockerType(TAdBlockerType::Media);
  // Goes through the item's own click, so storing and telling are tested together. Media was set
  // first to make tag 2 a real change.
  Click(Tab.AdBlockerMenu(), 2);
  EXPECT_EQ(Settings().AdBlockerType(), TAdBlockerType::All);
  EXPECT_EQ(Module->Refreshes, 1);
  Click(Tab.AdBlockerMenu(), 2);
  EXPECT_EQ(Module->Refreshes, 2) << "refreshed also when the mode stayed";

  Settings().SetPopUpBlocker(1);
  Click(Tab.PopupBlockerMenu(), 1);
  // Unlike the ad blocker above, the pop-up menu compares with the stored mode first: 1 on 1 does
  // nothing, and 0 on 1 stores and re-applies once.
  EXPECT_EQ(Module->UpdateAllCfgCalls, 0) << "the mode already set re-applies nothing";
  Click(Tab.PopupBlockerMenu(), 0);
  EXPECT_EQ(Settings().PopUpBlocker(), 0);
  EXPECT_EQ(Module->UpdateAllCfgCalls, 1);

  Tab.Log.clear();
  ClickCaption(Tab.AdBlockerMenu(), Tr(164));
  ClickCaption(Tab.DynamicUAMenu(), Tr(1024));
  // Both entries end up in the same recorded configuration call but with different second
  // arguments, so the order and the numbers prove that each menu passes its own.
  EXPECT_EQ(Tab.Log, (QStringList{QStringLiteral("config 0 4"), QStringLiteral("config 0 -1")}));
}

TEST_F(HTTPWV2PanelStatusBar, TheTabsUserAgentFollowsTheTableAndOutlivesAConfigurationChange) {
  Settings().SetNewBrowserTab(0);
  UseBody = true;
  THTTPWV2Panel& Tab = MakePanel(96, [](THTTPWV2TabPage& aPage) { aPage.SetDefaultTask(0); });
  // The runtime's own agent is read from the settings only after the browser has initialised, as
  // the checks below need it for comparison.
  ASSERT_TRUE(PumpUntil([&] { return Tab.InitializedBrowser(); }));
  const QString Orig = Settings().WV2WBOrigUserAgent();
  ASSERT_FALSE(Orig.isEmpty());
  // The tab's values and the kinds of GetUserAgent are numbered differently: 4 and 5 change places
  // and 6 means kind 1. Setting 4 must therefore give GetUserAgent(5).
  const std::pair<int, int> Kinds[] = {{0, 0}, {2, 2}, {3, 3}, {4, 5}, {5, 4}, {6, 1}};
  for (const auto& [Value, Kind] : Kinds) {
    Tab.SetUAImpersonator(Value);
    EXPECT_EQ(Tab.UAImpersonatorText(), GetUserAgent(Kind)) << Value;
    // A kind without a text (Edge, before the runtime's agent reached the texts) keeps
    // the runtime's own.
    EXPECT_EQ(Tab.WebBrowser()->UserAgent(), GetUserAgent(Kind).isEmpty() ? Orig : GetUserAgent(Kind)) << Value;
  }
  Tab.SetUAImpersonator(1);
  EXPECT_TRUE(Tab.UAImpersonatorText().isEmpty());
  EXPECT_EQ(Tab.WebBrowser()->UserAgent(), Orig) << "no text: the runtime's own agent";

  // Value 999 makes the tab take its agent from the settings, where index and text are read
  // together. With index 2 the configured text is used.
  Settings().SetWV2WBUserAgent(QStringLiteral("Configured/1.0"));
  Settings().SetWV2WBUserAgentIdx(2);
  Tab.SetUAImpersonator(999);
  EXPECT_EQ(Tab.UAImpersonatorText(), QStringLiteral("Configured/1.0"));
  // The configured text is still there, so the index alone brings back the runtime's agent.
  Settings().SetWV2WBUserAgentIdx(5);
  Tab.SetUAImpersonator(999);
  EXPECT_EQ(Tab.UAImpersonatorText(), Orig) << "index 5 keeps the runtime's agent";
  // The index returns to 2 before the text is emptied, so that the empty text is the only cause of
  // the fallback.
  Settings().SetWV2WBUserAgentIdx(2);
  Settings().SetWV2WBUserAgent(QString());
  Tab.SetUAImpersonator(999);
  EXPECT_EQ(Tab.UAImpersonatorText(), Orig) << "an empty agent keeps the runtime's";

  Tab.SetUAImpersonator(3);
  // Applying the configuration again must not reset the tab to the configured agent; its choice of
  // 3 has to survive.
  Tab.UpdateCfg();
  EXPECT_EQ(Tab.UAImpersonator(), 3);
  Open(Tab.DynamicUAMenu());
  EXPECT_EQ(Checked(Tab.DynamicUAMenu()), QList<int>{3}) << "the menu still shows the tab's choice";
}

}  // namespace
