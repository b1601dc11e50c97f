// The Chromium tab answering its navigation bar: the reload of a posted form,
// the one box that ends a private-data clearing, the current site's items (those
// of a store the engine cannot clear disabled), the bar's check items, a tab
// left and shown again, the settings dialog switching to the Tor network, a
// speed-dial cell taking the page, the developer tools switched on and off, and
// the server information's dialog at two scales.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <functional>
#include <QJsonObject>

#include "chromium/component/ui/uCEFChromium.h"
#include "chromium/component/ui/uCEFLinkedWindowParent.h"
#include "chromium/wrappers/CefScriptedBrowser.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Grids.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/win/Messages.h"
#include "service/manager/uSpeedDialCalls.h"
#include "storage/core/uCacheDBThread.h"
#include "storage/core/uMessageNumbers.h"
#include "web/chromium/panel/HTTPCEFPanelFixture.h"
#include "web/chromium/uCEFConfigDlg.h"
#include "web/chromium/uCEFServerInformation.h"
#include "web/common/uButtonBar.h"

namespace {

using namespace Qt::StringLiterals;

class HTTPCEFPanelToolbar : public HTTPCEFPanelFixture {
 protected:
  // The flag goes before the base call so that it already holds while the base fixture sets itself
  // up.
  void SetUp() override {
    WebDatabase = true;
    HTTPCEFPanelFixture::SetUp();
  }
  // A database thread's reply as it reaches the tab's window.
  static void Reply(THTTPCEFPanel& aTab, win::UINT aMsg, bool aSuccess) {
    // Posted, not sent: the tab sees the reply only when the test pumps messages, so several
    // replies can be lined up first. The success flag travels as WParam 1 or 0.
    ASSERT_TRUE(win::PostMessage(aTab.Handle(), aMsg, aSuccess ? 1 : 0, 0));
  }
  // The list of recorded boxes is not emptied between steps, so a test takes this count beforehand
  // and compares against it. The newest box is the last entry.
  std::size_t BoxCount() const { return (*Boxes)->Boxes.size(); }
};

}  // namespace

// Runs the same command with the flag on and then off on one tab. The second pass shows that the
// flag is read at each reload and that an ordinary page is not reloaded through a script.
TEST_F(HTTPCEFPanelToolbar, TheBarsReloadOfAPostedFormRunsByScript) {
  THTTPCEFPanel& Tab = MakePanel();
  ASSERT_TRUE(CreateBrowserAndWait(Tab));
  for (const bool Posted : {true, false}) {
    SCOPED_TRACE(Posted);
    ForgetScriptedRecordedCalls();
    Tab.SetLastReqMethodPOST(Posted);
    Tab.ButtonBarReload(nullptr);
    // An empty object means no such call was recorded, which is why the record is wiped at the
    // start of each pass: the script of the posted pass would otherwise still be found in the
    // second.
    const QJsonObject Script = ScriptedRecordedCall(u"execute_java_script"_s);
    EXPECT_EQ(!Script.isEmpty(), Posted);
    if (Posted) EXPECT_EQ(Script.value("arguments").toArray().at(0).toString(), u"location.reload();"_s);
    // The pending status task is expected for both kinds of page, and it is checked before Pump,
    // which may run the task and clear its bit.
    EXPECT_NE(Tab.PendingTaskMask() & PT_STATUS, 0u);
    Pump();
  }
}

TEST_F(HTTPCEFPanelToolbar, ClearingPrivateDataShowsOneBoxOnceEveryStoreAskedReplied) {
  THTTPCEFPanel& Tab = MakePanel();
  ASSERT_TRUE(CreateBrowserAndWait(Tab));
  Tab.SetCurrentURI(u"https://www.example.test/page"_s);

  // "Cache": the cache database and the favicon cache reply.
  std::size_t Before = BoxCount();
  // Item 15 waits for two replies that carry the same message number, so the tab has to count
  // them. After the first the box count must stand still; the second brings it to Before + 1.
  Tab.ButtonBarClearPrivData(nullptr, 15);
  Reply(Tab, DB_CACHE_CLEARED_MSG, true);
  Pump();
  EXPECT_EQ(BoxCount(), Before) << "one reply of two";
  Reply(Tab, DB_CACHE_CLEARED_MSG, true);
  ASSERT_TRUE(PumpUntil([&] { return BoxCount() == Before + 1; }));
  EXPECT_EQ((*Boxes)->Boxes.back().Text, Tr(1392)) << "the runtime's cache goes at the next start";
  // The runtime's cache is not cleared on the spot. The request is kept in the settings, and the
  // text of the box just checked tells the user so.
  EXPECT_TRUE(Settings().CEFWBDeleteCache());

  // "Everything": six replies; the web database and the runtime's cookie store answer by themselves.
  const struct {
    const char* Name;
    bool HistoryReply;
    QString Text;
  } kEverything[] = {{"all done", true, Tr(1392)}, {"the history failed", false, Tr(37)}};
  // The two rows differ in the history reply alone, so one failed store out of six is enough to
  // turn the closing text from Tr(1392) into Tr(37).
  for (const auto& Row : kEverything) {
    SCOPED_TRACE(Row.Name);
    Before = BoxCount();
    Tab.ButtonBarClearPrivData(nullptr, 14);
    // Four of the six replies are posted here by hand: two for the caches, one for cookies, one
    // for history. The box can appear only after the remaining two have come in too, hence the
    // wait.
    Reply(Tab, DB_CACHE_CLEARED_MSG, true);
    Reply(Tab, DB_CACHE_CLEARED_MSG, true);
    Reply(Tab, COOKIESDB_ALL_DELETED_MSG, true);
    Reply(Tab, DB_HISTORY_DELETED_MSG, Row.HistoryReply);
    ASSERT_TRUE(PumpUntil([&] { return BoxCount() == Before + 1; }));
    EXPECT_EQ((*Boxes)->Boxes.back().Text, Row.Text);
    // A second box would come from a late message, so the loop runs a little longer before the
    // count is checked again.
    PumpFor(std::chrono::milliseconds(50));
    EXPECT_EQ(BoxCount(), Before + 1) << "one box";
  }

  // A "Current web site" item goes through the runtime alone and never shows a box.
  Before = BoxCount();
  // The clearings above may have made developer tools calls too; wiping the record ties the next
  // lookup to item 23.
  ForgetScriptedRecordedCalls();
  Tab.ButtonBarClearPrivData(nullptr, 23);
  const QJsonArray Call = ScriptedRecordedCall(u"execute_dev_tools_method"_s).value("arguments").toArray();
  EXPECT_EQ(Call.at(1).toString(), u"Storage.clearDataForOrigin"_s);
  EXPECT_EQ(Call.at(2).toObject().value("storageTypes").toString(), u"local_storage"_s);
  EXPECT_EQ(Call.at(2).toObject().value("origin").toString(), u"https://www.example.test"_s);
  // A stray reply with no clearing waiting for it. It must not be counted towards anything or
  // bring up a box.
  Reply(Tab, DB_CACHE_CLEARED_MSG, true);
  PumpFor(std::chrono::milliseconds(50));
  EXPECT_EQ(BoxCount(), Before);
}

TEST_F(HTTPCEFPanelToolbar, ACurrentSiteItemAsksTheRuntimeForItsStoreUnlessTheEngineCannotClearIt) {
  THTTPCEFPanel& Tab = MakePanel();
  ASSERT_TRUE(CreateBrowserAndWait(Tab));
  ASSERT_NE(Tab.ButtonBar(), nullptr);
  Tab.SetCurrentURI(u"https://www.example.test/page"_s);
  // Null: the item is disabled and asks nothing.
  const struct {
    int Tag;
    const char* Types;
  } kRows[] = {{19, nullptr},           {20, "cookies"}, {21, "file_systems"}, {22, "indexeddb"},
               {23, "local_storage"},   {24, nullptr},   {25, nullptr},        {26, "service_workers"},
               {27, "cache_storage"},   {28, "all"}};
  for (const auto& Row : kRows) {
    SCOPED_TRACE(Row.Tag);
    // The item is looked up by the same tag that is later passed to the command, so the menu's
    // state and the command's effect are compared for one and the same entry.
    const TMenuItem* Item = Tab.ButtonBar()->ClearPrivDataItem(Row.Tag);
    ASSERT_NE(Item, nullptr);
    EXPECT_EQ(Item->Enabled(), Row.Types != nullptr);
    ForgetScriptedRecordedCalls();
    // The command is called directly, past the menu. For a disabled item this shows that the
    // handler itself asks nothing, not merely that the item cannot be clicked.
    Tab.ButtonBarClearPrivData(nullptr, Row.Tag);
    const QJsonObject Call = ScriptedRecordedCall(u"execute_dev_tools_method"_s);
    if (Row.Types == nullptr) {
      EXPECT_TRUE(Call.isEmpty());
      // Without a call there are no arguments to read, so the remaining checks apply to the
      // supported stores.
      continue;
    }
    const QJsonArray Arguments = Call.value("arguments").toArray();
    EXPECT_EQ(Arguments.at(1).toString(), u"Storage.clearDataForOrigin"_s);
    EXPECT_EQ(Arguments.at(2).toObject().value("storageTypes").toString(), QLatin1String(Row.Types));
    EXPECT_EQ(Arguments.at(2).toObject().value("origin").toString(), u"https://www.example.test"_s);
  }
}

TEST_F(HTTPCEFPanelToolbar, TheBarsCheckItemsAskTheBrowserAndAreOffWithoutOne) {
  THTTPCEFPanel& Tab = MakePanel();
  bool Value = true;
  Tab.ButtonBarGetMIBooleanValue(nullptr, 6, Value);
  EXPECT_TRUE(Value) << "the component exists before the runtime's browser";
  ASSERT_TRUE(CreateBrowserAndWait(Tab));
  // Value is carried from row to row. Item 9 follows two true answers, so a handler that left
  // Value untouched would be caught there.
  const struct {
    int Tag;
    bool Expected;
  } kRows[] = {{1, true}, {6, true}, {9, false}, {2, false}};
  for (const auto& Row : kRows) {
    Tab.ButtonBarGetMIBooleanValue(nullptr, Row.Tag, Value);
    EXPECT_EQ(Value, Row.Expected) << Row.Tag;
  }
  // Item 6 follows the browser component's script switch: the same tag that just answered true
  // must now answer false.
  Tab.WebBrowser()->SetJavascriptEnabled(false);
  Tab.ButtonBarGetMIBooleanValue(nullptr, 6, Value);
  EXPECT_FALSE(Value);
}

TEST_F(HTTPCEFPanelToolbar, ATabLeftKeepsItsBrowserAtZeroSizeUntilItIsShownAgain) {
  THTTPCEFPanel& Tab = MakePanel();
  ASSERT_TRUE(CreateBrowserAndWait(Tab));
  Tab.SetCurrentURI(u"https://www.example.test/kept"_s);
  // Taken before the tab is left. Finding the same handle afterwards proves that the browser
  // window was kept, not made anew.
  const win::HWND Browser = static_cast<win::HWND>(Tab.WebBrowser()->WindowHandle());
  Tab.UnFocus();
  // The alignment has to be dropped along with the size: a container aligned to its parent's
  // client area would be stretched again at the next layout.
  EXPECT_EQ(Tab.WebBrowserContainer()->Align(), alNone);
  EXPECT_EQ(Tab.WebBrowserContainer()->Width(), 0);
  EXPECT_EQ(Tab.WebBrowserContainer()->Height(), 0);
  EXPECT_TRUE(Tab.ShowPageID(0));
  EXPECT_EQ(Tab.WebBrowserContainer()->Align(), alClient);
  EXPECT_GT(Tab.WebBrowserContainer()->Width(), 0);
  EXPECT_EQ(static_cast<win::HWND>(Tab.WebBrowser()->WindowHandle()), Browser) << "the same page";
  EXPECT_EQ(Tab.CurrentURI(), u"https://www.example.test/kept"_s);
}

TEST_F(HTTPCEFPanelToolbar, TheSettingsDialogConfirmedWithTheTorNetworkStartsTorOnce) {
  THTTPCEFPanel& Tab = MakePanel();
  // A starting value other than the expected 100, so the later check proves that the dialog wrote
  // the setting.
  Settings().SetCEFWBProxyType(2);
  const std::size_t Before = BoxCount();
  // The runner is handed each form shown modally. It works the settings dialog like a user and
  // closes whatever other form comes up, so that no modal call is left waiting.
  SetModalRunner([&](TCustomForm& aForm) {
    if (auto* Dialog = dynamic_cast<TCEFConfigDlg*>(&aForm)) {
      // The list position is not the stored value: position 4 ends up as proxy type 100 in the
      // settings.
      Dialog->ProxyTypeCb->SetItemIndex(4);
      Dialog->OKBtn->PerformClick();
    } else {
      aForm.Close();
    }
  });
  Tab.ButtonBarIntSettings(nullptr);
  SetModalRunner(nullptr);
  EXPECT_EQ(Settings().CEFWBProxyType(), 100);
  // Comparing the whole list also rules out a second start and any other recorded call to the
  // module.
  EXPECT_EQ(Module->ModuleCalls, QStringList{u"StartTor"_s});
  ASSERT_EQ(BoxCount(), Before + 1);
  EXPECT_EQ((*Boxes)->Boxes.back().Title, Tr(1258));
}

TEST_F(HTTPCEFPanelToolbar, ASpeedDialCellTakesThePagesAddressAndTitle) {
  THTTPCEFPanel& Tab = MakePanel();
  ASSERT_NE(Watched, nullptr);
  Tab.SetCurrentURI(u"https://www.example.test/dial"_s);
  Tab.SetCurrentTitle(u"Dialled page"_s);
  // The tab needs a decoded icon of its own before the cell is updated, or there would be no
  // favicon to hand over.
  ASSERT_TRUE(Tab.CopyFavIconFromImage(DecodedFavIcon(Qt::red).get()));
  ASSERT_TRUE(Tab.UpdateSpeedDialItem(3));
  QString URI, Title;
  QByteArray Snapshot, FavIcon, Custom;
  qint32 Used = -1;
  // Read back through the manager's own calls with the same cell number, so the check covers what
  // was stored and not what the tab holds.
  ASSERT_TRUE(SpeedDialCalls(Manager())->GetSpeedDialInfo(3, URI, Title, Snapshot, FavIcon, Custom, Used));
  EXPECT_EQ(URI, u"https://www.example.test/dial"_s);
  EXPECT_EQ(Title, u"Dialled page"_s);
  EXPECT_FALSE(FavIcon.isEmpty()) << "the page's favicon";
  EXPECT_TRUE(PumpUntil([&] { return Watched->Served(WEB_REFRESH_SPEED_DIALS) == 1; }));
}

TEST_F(HTTPCEFPanelToolbar, SwitchingTheDeveloperToolsShowsThemWhereTheyWereLast) {
  THTTPCEFPanel& Tab = MakePanel();
  ASSERT_TRUE(CreateBrowserAndWait(Tab));
  EXPECT_TRUE(Tab.SwitchDevTools());
  EXPECT_TRUE(Tab.DevToolsVisible());
  EXPECT_EQ(Tab.DevToolsLayout(), 2) << "at the bottom at first";
  Tab.SwitchDevTools();
  EXPECT_FALSE(Tab.DevToolsVisible());
  Tab.SwitchDevTools();
  EXPECT_EQ(Tab.DevToolsLayout(), 2);
  // The bottom layout was covered above. Each pass starts with the tools visible, changes their
  // place, hides them and shows them again; the layout must survive the hiding.
  for (const int Layout : {0, 1}) {
    SCOPED_TRACE(Layout);
    Tab.SetDevToolsLayout(Layout);  // the user's layout button
    Tab.SwitchDevTools();
    EXPECT_FALSE(Tab.DevToolsVisible());
    // Wiped while the tools are hidden, so the recorded show_dev_tools call can come only from the
    // switch that follows.
    ForgetScriptedRecordedCalls();
    Tab.SwitchDevTools();
    EXPECT_TRUE(Tab.DevToolsVisible());
    EXPECT_EQ(Tab.DevToolsLayout(), Layout);
    EXPECT_FALSE(ScriptedRecordedCall(u"show_dev_tools"_s).isEmpty());
  }
  Tab.HideDevTools();
  // The tabbed window's F12 finds the Chromium panel (one IWebPanel) and posts its switch.
  auto* Chromium = dynamic_cast<ICEFPanel*>(static_cast<TTabContentsPanel*>(&Tab));
  ASSERT_NE(Chromium, nullptr);
  // Both routes must lead to the same base object. With two IWebPanel bases in the panel, the cast
  // from the contents panel would be ambiguous and give null.
  EXPECT_EQ(static_cast<IWebPanel*>(Chromium), dynamic_cast<IWebPanel*>(static_cast<TTabContentsPanel*>(&Tab)));
  ASSERT_TRUE(Chromium->SendCompMessage(WEB_SWITCH_DEVTOOLS, 0, 0));
  // The switch is posted, so it takes effect once messages are pumped. The tools were hidden just
  // before, which leaves this message as the reason they show.
  EXPECT_TRUE(PumpUntil([&] { return Tab.DevToolsVisible(); }));
  Tab.HideDevTools();
}

TEST_F(HTTPCEFPanelToolbar, TheServerInformationKeepsItsOkButtonCentredAtEveryScale) {
  THTTPCEFPanel& Tab = MakePanel();
  // Names and values are matched by position. The repeated name checks that a second cookie is
  // neither merged with the first nor dropped.
  const QStringList Names{u"URL"_s, u"Set-Cookie"_s, u"Set-Cookie"_s};
  const QStringList Values{u"http://www.example.test/"_s, u"a=1"_s, u"b=2"_s};
  ASSERT_TRUE(Tab.StoreServerInfoHeaders(&Names, &Values));
  for (const int Ppi : {96, 144}) {
    SCOPED_TRACE(Ppi);
    (*Boxes)->PixelsPerInch = Ppi;
    int Shown = 0;
    SetModalRunner([&](TCustomForm& aForm) {
      auto* Dialog = dynamic_cast<TCEFServerInfoFrm*>(&aForm);
      ASSERT_NE(Dialog, nullptr);
      ++Shown;
      // Both widths are computed before the loop starts, so the second is the original plus 101.
      // The odd step changes the parity of the free space when the panel follows the dialog, which
      // exercises the rounding: 301 free pixels put the button at 150.
      for (const int Width : {Dialog->Width(), Dialog->Width() + 101}) {
        Dialog->SetWidth(Width);
        // Lets the resize reach the panel and the button before they are measured.
        Pump();
        const int Free = Dialog->ButtonPnl->Width() - Dialog->OkBtn->Width();
        EXPECT_EQ(Dialog->OkBtn->Left(), Free / 2) << Width;
      }
      // Column 1 holds the values and the entries start at row 1, so the third header, the second
      // cookie, is in row 3.
      EXPECT_EQ(Dialog->InformationVle->Cells(1, 3), u"b=2"_s) << "both cookies in order";
    });
    // A page without a certificate: the bar's command shows what the response said.
    Tab.ButtonBarServerInfo(nullptr);
    SetModalRunner(nullptr);
    // The checks above sit inside the runner and would be skipped silently if no dialog opened;
    // the counter catches that.
    EXPECT_EQ(Shown, 1);
  }
  (*Boxes)->PixelsPerInch = 96;
}

TEST_F(HTTPCEFPanelToolbar, EachWayToTheSettingsOpensItsPageAndACancelChangesNothing) {
  THTTPCEFPanel& Tab = MakePanel();
  int Shown = -1;
  SetModalRunner([&](TCustomForm& aForm) {
    if (auto* Dialog = dynamic_cast<TCEFConfigDlg*>(&aForm)) {
      // The page is read while the dialog is still open, before the click on Cancel ends it.
      Shown = Dialog->SelectedPageIndex();
      Dialog->CancelBtn->PerformClick();
    } else {
      aForm.Close();
    }
  });
  const std::size_t Before = BoxCount();
  const struct {
    const char* Name;
    std::function<void()> Open;
    int Page;
  } kRows[] = {
      {"the bar's settings", [&] { Tab.ButtonBarIntSettings(nullptr); }, 0},
      {"the Tor configuration", [&] { Tab.ButtonBarTorConfiguration(nullptr); }, 1},
      {"the speed dial's", [&] { Tab.SpeedDialConfiguration(nullptr); }, 11},
  };
  for (const auto& Row : kRows) {
    SCOPED_TRACE(Row.Name);
    // Back to a value that is no page, so a command that opens no dialog fails instead of passing
    // on the previous row's page.
    Shown = -1;
    Row.Open();
    EXPECT_EQ(Shown, Row.Page);
  }
  SetModalRunner(nullptr);
  EXPECT_EQ(BoxCount(), Before) << "no box after a cancel";
  // A cancelled dialog must not reach the module either; confirming it with the Tor network does,
  // as the test above shows.
  EXPECT_TRUE(Module->ModuleCalls.isEmpty());
}
