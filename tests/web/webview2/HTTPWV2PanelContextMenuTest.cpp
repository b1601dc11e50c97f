// The WebView2 tab's own context-menu entries on the scripted runtime: what the
// selected text reads as, the entries a selection, an image and the tab's state
// offer, what each chosen entry does, and ids that never outlive their menu.
#include <gtest/gtest.h>

#include <QJsonDocument>

#include "i18n/uTranslations.h"
#include "platform/runtimes/webview2/WebView2EventArgs.h"
#include "storage/settings/uSettingsOwner.h"
#include "web/chromium/panel/RecordingCEFTabBody.h"
#include "web/webview2/HTTPWV2PanelFixture.h"
#include "web/webview2/RecordingWV2Panel.h"
#include "webview2/uWVBrowser.h"
#include "webview2/uWVCoreWebView2Args.h"
#include "webview2/uWVCoreWebView2ContextMenuItem.h"
#include "webview2/uWVCoreWebView2ContextMenuItemCollection.h"

namespace {

// Serves both as the page the scenario loads and as the address of menus raised directly.
const QString kPage = QStringLiteral("https://page.example.test/");

// One scenario step that opens a menu over aTarget and picks the entry whose caption is aPick.
// Steps given {} as the pick are there for their list of entries alone.
QJsonObject MenuStep(const QJsonObject& aTarget, const QString& aPick) {
  return {{"family", "context_menu"},
          {"member", "requested"},
          {"arguments", QJsonObject{{"x", 10}, {"y", 10}, {"target", aTarget}, {"select", aPick}}}};
}

// The text is passed on untouched, surrounding spaces included, so any trimming seen in a result
// was done by the panel.
QJsonObject Selection(const char* aText) { return {{"kind", 2}, {"selection", aText}}; }

class HTTPWV2PanelContextMenu : public HTTPWV2PanelFixture {
 protected:
  void SetUp() override {
    // Set before the base SetUp runs, so the flag is already in place when the fixture prepares
    // itself.
    PolicyDatabases = true;
    HTTPWV2PanelFixture::SetUp();
  }
  void TearDown() override {
    // Runs after every test, including those that installed nothing or stopped at an ASSERT, so
    // one test's recording panel does not reach the next.
    TRecordingWV2Panel::Uninstall();
    HTTPWV2PanelFixture::TearDown();
  }
  // A ready panel in a recording tab body, on kPage, whose browser plays aSteps.
  THTTPWV2Panel& Showing(const QJsonArray& aSteps) {
    // The scenario and UseBody are set before MakePanel, so the panel is created with both in
    // force. A test that wants the recording panel must likewise call Install before Showing.
    EXPECT_TRUE(UseScenario(aSteps, QJsonArray{QJsonObject{{"url", kPage}, {"title", "Page"}, {"status", 200}}}));
    UseBody = true;
    THTTPWV2Panel& Tab = MakePanel();
    EXPECT_TRUE(WaitReady());
    EXPECT_TRUE(Tab.OpenURI(kPage, true));
    // The address alone is not enough: the panel may still be initializing when it already reads
    // kPage, so both conditions are awaited.
    EXPECT_TRUE(PumpUntil([&] { return Tab.CurrentURI() == kPage && !Tab.Initializing(); }));
    Pump();
    return Tab;
  }
  // The menus the runtime showed, as {"menu", "selected_label"} once each was answered.
  static QList<QJsonObject> Menus(qsizetype aCount) {
    QList<QJsonObject> Answers;
    EXPECT_TRUE(PumpUntil([&] {
      // Each poll reads the whole record again; without the clear, menus already answered would be
      // counted once more.
      Answers.clear();
      for (const QJsonValue& Record : ScenarioRecord()) {
        // A menu not yet answered has an empty "later" and is skipped: with five steps played and
        // three answered, the list holds 3 and the wait goes on.
        const QJsonArray Later = Record.toObject().value("later").toArray();
        if (Record.toObject().value("family").toString() == QLatin1String("context_menu") && !Later.isEmpty())
          Answers << Later.first().toObject();
      }
      // The count must match exactly. If the wait fails, the list may have another length, which
      // is why callers assert its size before indexing.
      return Answers.size() == aCount;
    }));
    Pump();
    return Answers;
  }
  // Compares whole captions. A record without "menu" reads as an empty array and offers nothing,
  // so a false result says little unless the menu is also known to be filled.
  static bool Offers(const QJsonObject& aMenu, const QString& aCaption) {
    return aMenu.value("menu").toArray().contains(aCaption);
  }
  // A menu over the page raised directly, for the test to read and pick from.
  com::TComPtr<webview2::ICoreWebView2ContextMenuRequestedEventArgs> RaiseMenu(THTTPWV2Panel& aTab) {
    auto Args = webview2test::MakeEventArgs<webview2::ICoreWebView2ContextMenuRequestedEventArgs>(
        webview2::TEventArgsKind::ContextMenuRequested, kPage);
    EXPECT_TRUE(Args);
    // The handler is called directly, with no scenario step, and fills the item collection inside
    // Args; the returned arguments are therefore the built menu, and stay readable while the test
    // holds them.
    if (Args) aTab.WebBrowser()->OnContextMenuRequested(*aTab.WebBrowser(), nullptr, Args.Get());
    return Args;
  }
  // The top-level entry of the menu with that caption.
  static com::TComPtr<webview2::ICoreWebView2ContextMenuItem> Entry(
      webview2::ICoreWebView2ContextMenuRequestedEventArgs* aArgs, const QString& aCaption) {
    const TCoreWebView2ContextMenuRequestedEventArgs Args(aArgs);
    const TCoreWebView2ContextMenuItemCollection Items(Args.MenuItems().Get());
    // Goes through the top level only and returns the first match; entries inside a submenu are
    // not found, and no match gives an empty pointer.
    for (std::uint32_t I = 0; I < Items.Count(); ++I) {
      com::TComPtr<webview2::ICoreWebView2ContextMenuItem> Item = Items.GetValueAtIndex(I);
      if (TCoreWebView2ContextMenuItem(Item.Get()).Label_() == aCaption) return Item;
    }
    return {};
  }
};

TEST_F(HTTPWV2PanelContextMenu, TheSelectionOffersMailGoToOrSearchAndEachRunsInItsTab) {
  // A mail address offers mail and an inner dot, as in "foo.bar", offers go to. A dot at either
  // end, or a space with no dot, leaves only the search.
  THTTPWV2Panel& Tab = Showing(QJsonArray{
      MenuStep(Selection("  someone@example.test "), Tr(1472)),
      MenuStep(Selection("foo.bar"), Tr(1341)),
      MenuStep(Selection("foo."), Tr(1342)),
      MenuStep(Selection(".foo"), {}),
      MenuStep(Selection("two words"), {}),
  });
  ASSERT_TRUE(PlaySteps(Tab));
  const QList<QJsonObject> Shown = Menus(5);
  ASSERT_EQ(Shown.size(), 5);
  EXPECT_EQ(Shown[0].value("selected_label").toString(), Tr(1472));
  EXPECT_FALSE(Offers(Shown[0], Tr(1341)));
  EXPECT_EQ(Shown[1].value("selected_label").toString(), Tr(1341));
  EXPECT_FALSE(Offers(Shown[1], Tr(1342)));
  EXPECT_EQ(Shown[2].value("selected_label").toString(), Tr(1342));
  for (int I : {3, 4}) {
    EXPECT_TRUE(Offers(Shown[I], Tr(1342))) << I;
    EXPECT_FALSE(Offers(Shown[I], Tr(1341))) << I;
  }
  // Three of the five steps pick something: the mail entry opens one composer, go to and search
  // open one tab each.
  ASSERT_TRUE(PumpUntil([&] { return Body->Composers.size() == 1u && Body->NewTabs.size() == 2u; }));
  // The two leading spaces and the trailing one of the selection are gone from the address.
  EXPECT_EQ(Body->Composers[0].first, QStringLiteral("mailto:someone@example.test"));
  EXPECT_EQ(Body->NewTabs[0].URI, QStringLiteral("foo.bar"));
  EXPECT_TRUE(Body->NewTabs[0].BkgTab) << "go to: a background tab";
  // The expected address comes from the panel's own SearchQueryURL, so the check holds whichever
  // search address is configured.
  EXPECT_EQ(Body->NewTabs[1].URI, Tab.SearchQueryURL(QStringLiteral("foo.")));
  EXPECT_FALSE(Body->NewTabs[1].BkgTab) << "search: a foreground tab";
}

TEST_F(HTTPWV2PanelContextMenu, AnImageOffersItsHostForTheAdBlockerAndTheZoomStepsChangeTheZoom) {
  const QString Host = Tr(1596) + QStringLiteral(" : ads.example.test");
  THTTPWV2Panel& Tab = Showing(QJsonArray{
      MenuStep({{"kind", 1}, {"source_uri", "https://ads.example.test/banner.png"}}, Host),
      MenuStep({}, Tr(1489)),
      MenuStep({}, Tr(1489)),
      MenuStep({}, Tr(1490)),
  });
  // Read before the steps play, as the final check is relative to it.
  const quint8 Before = Tab.ZoomStep();
  ASSERT_TRUE(PlaySteps(Tab));
  const QList<QJsonObject> Shown = Menus(4);
  ASSERT_EQ(Shown.size(), 4);
  EXPECT_EQ(Shown[0].value("selected_label").toString(), Host);
  EXPECT_FALSE(Offers(Shown[1], Host)) << "no image, no ad-block entry";
  EXPECT_TRUE(Offers(Shown[1], Tr(1465))) << "the zoom submenu";
  EXPECT_EQ(Shown[3].value("selected_label").toString(), Tr(1490));
  // The host joins the new hosts, and the set once the settings database stored them.
  EXPECT_TRUE(PumpUntil([&] {
    QStringList NewHosts;
    QStringList Hosts;
    (void)SettingsLists(Manager())->CopyAdBlockNewHostsToList(NewHosts);
    (void)SettingsLists(Manager())->CopyAdBlockHostsToList(Hosts);
    return NewHosts.contains(QStringLiteral("ads.example.test")) || Hosts.contains(QStringLiteral("ads.example.test"));
  }));
  // Two steps up and one down leave a net of one: starting from 5, the zoom goes 6, 7, 6.
  EXPECT_TRUE(PumpUntil([&] { return Tab.ZoomStep() == Before + 1; })) << int(Tab.ZoomStep());
}

TEST_F(HTTPWV2PanelContextMenu, FullScreenMuteFindAndSaveFollowTheTabAndIdsNeverOutliveTheirMenu) {
  TRecordingWV2Panel::Install();
  THTTPWV2Panel& Tab = Showing({});
  // The cast is to a reference, so it throws if the panel made is not the recording one.
  auto& Recording = dynamic_cast<TRecordingWV2Panel&>(Tab);
  // Full screen and mute are set before the menu is raised, because its entries take their check
  // mark and caption from the tab's state at that moment.
  Body->FullScreen = true;
  Tab.WebBrowser()->SetIsMuted(true);
  auto Menu = RaiseMenu(Tab);
  ASSERT_TRUE(Menu);
  const auto FullScreen = Entry(Menu.Get(), Tr(1362));
  ASSERT_TRUE(FullScreen);
  EXPECT_TRUE(TCoreWebView2ContextMenuItem(FullScreen.Get()).IsChecked());
  EXPECT_TRUE(Entry(Menu.Get(), Tr(1744))) << "a muted page offers to unmute";
  EXPECT_FALSE(Entry(Menu.Get(), Tr(1743)));
  // Unmute, chosen: the browser plays sound again.
  Tab.WebBrowser()->OnCustomItemSelected(*Tab.WebBrowser(), Entry(Menu.Get(), Tr(1744)).Get());
  EXPECT_FALSE(Tab.WebBrowser()->IsMuted());
  EXPECT_EQ(Tab.ContextMenuCommandID(11), kWV2NoMenuCommandID) << "the ids went with the choice";
  // An entry of that older menu runs nothing.
  Recording.RefusePosts = true;
  Tab.WebBrowser()->OnCustomItemSelected(*Tab.WebBrowser(), Entry(Menu.Get(), Tr(1312)).Get());
  EXPECT_EQ(Tab.PendingTaskMask() & kWV2TaskSaveAsImage, 0u);
  // A new menu: save as image raises its task, and find sends the browser's find key.
  Body->FullScreen = false;
  auto Next = RaiseMenu(Tab);
  ASSERT_TRUE(Next);
  EXPECT_FALSE(TCoreWebView2ContextMenuItem(Entry(Next.Get(), Tr(1362)).Get()).IsChecked());
  EXPECT_TRUE(Entry(Next.Get(), Tr(1743)));
  Tab.WebBrowser()->OnCustomItemSelected(*Tab.WebBrowser(), Entry(Next.Get(), Tr(1312)).Get());
  EXPECT_NE(Tab.PendingTaskMask() & kWV2TaskSaveAsImage, 0u);
  Recording.RefusePosts = false;
  // Emptied so that the calls read below come from the find entry and not from earlier steps.
  ClearCallLog();
  auto Third = RaiseMenu(Tab);
  ASSERT_TRUE(Third);
  Tab.WebBrowser()->OnCustomItemSelected(*Tab.WebBrowser(), Entry(Third.Get(), Tr(656)).Get());
  const QList<QJsonObject> Keys =
      Calls(QStringLiteral("ICoreWebView2"), QStringLiteral("CallDevToolsProtocolMethod"));
  ASSERT_FALSE(Keys.isEmpty());
  // The whole record is searched as text, so the check does not depend on which argument carries
  // the method name.
  EXPECT_TRUE(QJsonDocument(Keys.last()).toJson().contains("Input.dispatchKeyEvent"));
}

TEST_F(HTTPWV2PanelContextMenu, AnEntryTheEnvironmentCannotMakeIsLeftOutAndTheRestIsBuilt) {
  TRecordingWV2Panel::Install();
  TRecordingWV2Panel::SetRefusedMenuLabel(Tr(1312));
  THTTPWV2Panel& Tab = Showing({});
  auto Menu = RaiseMenu(Tab);
  // Lifted right after the menu is built and before the ASSERT, which could leave the test early
  // with the static refusal still set.
  TRecordingWV2Panel::SetRefusedMenuLabel({});
  ASSERT_TRUE(Menu);
  EXPECT_FALSE(Entry(Menu.Get(), Tr(1312)));
  // The refused entry leaves 8 without a command while 9 below has one: a gap does not stop later
  // ids from being given.
  EXPECT_EQ(Tab.ContextMenuCommandID(8), kWV2NoMenuCommandID);
  EXPECT_TRUE(Entry(Menu.Get(), Tr(656))) << "the entries after it";
  EXPECT_NE(Tab.ContextMenuCommandID(9), kWV2NoMenuCommandID);
  // Nothing muted this tab, so the entry expected here is the one for a page with sound.
  EXPECT_TRUE(Entry(Menu.Get(), Tr(1743)));
}

}  // namespace
