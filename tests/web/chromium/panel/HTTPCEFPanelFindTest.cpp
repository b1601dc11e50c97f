// The Chromium tab's find bar (its keys, its history, its docking and the
// runtime's find it drives) and what its status menus do.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

#include "chromium/wrappers/CefScriptedBrowser.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/EditControls.h"
#include "platform/vcl/StdCtrls.h"
#include "chromium/component/ui/uCEFLinkedWindowParent.h"
#include "ui/controls/uPopupMenuEx.h"
#include "ui/controls/uStatusBarEx.h"
#include "web/chromium/panel/HTTPCEFPanelFixture.h"

namespace {

using namespace Qt::StringLiterals;

class HTTPCEFPanelFind : public HTTPCEFPanelFixture {};

// The text field is a component owned by the combo box, so it is looked up by type; the first
// TEdit wins. A box without one gives null, which the caller must rule out before it sends keys to
// the field.
TEdit* EditOf(TComboBox& aBox) {
  for (int I = 0; I < aBox.ComponentCount(); ++I)
    if (auto* Edit = dynamic_cast<TEdit*>(aBox.Components(I))) return Edit;
  return nullptr;
}

// A key pressed and released on aWidget as the user types it.
void TypeKey(QWidget* aWidget, int aKey, const QString& aText) {
  // sendEvent delivers at once and does not take ownership, so both events can live on the stack
  // and the key has been fully handled when the function returns.
  QKeyEvent Press(QEvent::KeyPress, aKey, Qt::NoModifier, aText);
  QCoreApplication::sendEvent(aWidget, &Press);
  QKeyEvent Release(QEvent::KeyRelease, aKey, Qt::NoModifier, aText);
  QCoreApplication::sendEvent(aWidget, &Release);
}

TMenuItem* Item(TPopupMenuEx* aMenu, int aIndex) { return aMenu->Items().Items(aIndex); }

}  // namespace

TEST_F(HTTPCEFPanelFind, EnterAddsTheTextToTheHistoryOnceAndEscapeClosesTheBar) {
  THTTPCEFPanel& Tab = MakePanel();
  ASSERT_NE(Tab.SearchBox(), nullptr);
  TEdit* Edit = EditOf(*Tab.SearchBox());
  ASSERT_NE(Edit, nullptr);
  Tab.ShowSearchBar(false);
  ASSERT_TRUE(Tab.SearchPnlVisible());
  Tab.SearchBox()->SetText(u"Quill"_s);
  // The key goes to the inner text field, not to the combo box. The carriage return travels along
  // as the key's text, so a field that took it as typing would no longer read Quill below.
  TypeKey(Edit->Widget(), Qt::Key_Return, u"\r"_s);
  EXPECT_EQ(Tab.SearchBox()->Items(), QStringList({u"Quill"_s}));
  EXPECT_EQ(Edit->Text(), u"Quill"_s) << "Enter is not passed on as text";
  // Blanks at the ends and other capitals: once trimmed and compared without case this equals the
  // stored Quill, so the list keeps its single entry in the first spelling.
  Tab.SearchBox()->SetText(u" quill "_s);
  TypeKey(Edit->Widget(), Qt::Key_Return, u"\r"_s);
  EXPECT_EQ(Tab.SearchBox()->Items(), QStringList({u"Quill"_s})) << "one line whatever its case";
  EXPECT_TRUE(Tab.SearchPnlVisible());
  TypeKey(Edit->Widget(), Qt::Key_Escape, u"\x1b"_s);
  EXPECT_FALSE(Tab.SearchPnlVisible()) << "Escape clicked close";
  // Closing also folds the panel to no height, so the hidden bar leaves no empty strip beside the
  // browser.
  EXPECT_EQ(Tab.SearchPanel()->Height(), 0);
}

TEST_F(HTTPCEFPanelFind, TypingSearchesAnewTheNextButtonContinuesAndAnEmptyBoxStops) {
  THTTPCEFPanel& Tab = MakePanel();
  ASSERT_TRUE(CreateBrowserAndWait(Tab));
  Tab.ShowSearchBar(false);
  // Creating the browser and opening the bar may already have called the host. The log is emptied
  // here so that the exact list below holds the calls of the searches alone.
  ForgetScriptedRecordedCalls();
  TComboBox& Box = *Tab.SearchBox();
  Box.SetText(u"Q"_s);
  Tab.FindNext(false);
  Box.SetText(u"Qu"_s);
  Tab.FindNext(false);
  // Button 3 is the next button. The text is still Qu, so the running search goes on without being
  // stopped first.
  Tab.SearchButton(3)->Click();
  // Q gives the first find, the changed text Qu gives stop_finding and a new find, and the button
  // gives the last find: four calls in this order.
  EXPECT_EQ(ScriptedRecordedMembers(u"cef_browser_host_t"_s), QStringList({"find", "stop_finding", "find", "find"}));
  EXPECT_EQ(ScriptedRecordedCall(u"find"_s).value("arguments").toArray().at(0).toString(), u"Qu"_s);
  EXPECT_TRUE(Tab.ShowingSearchResults());
  // Nothing is left to search for, so the same FindNext call that started the searches now has to
  // end the session.
  Box.SetText(QString());
  Tab.FindNext(false);
  EXPECT_FALSE(Tab.ShowingSearchResults()) << "an emptied box ends the search";
  // Closed and opened again with the same text: a new search.
  Box.SetText(u"Qu"_s);
  Tab.FindNext(false);
  Tab.CloseSearchBar();
  // Emptied after the close, so that whatever the close sent to the host is not counted. The one
  // find expected next comes from ShowSearchBar itself, because the box still holds Qu.
  ForgetScriptedRecordedCalls();
  Tab.ShowSearchBar(false);
  EXPECT_EQ(ScriptedRecordedMembers(u"cef_browser_host_t"_s), QStringList({"find"}));
  Tab.CloseSearchBar();
}

// Buttons 1 and 2 choose the docking. The choice is written to the shared settings as 0 for the
// top and 1 for the bottom, and the open bar moves at once.
TEST_F(HTTPCEFPanelFind, TheLayoutButtonsDockTheBarForEveryTab) {
  THTTPCEFPanel& Tab = MakePanel();
  Tab.ShowSearchPanel();
  ASSERT_TRUE(Tab.SearchPnlVisible());
  EXPECT_EQ(Tab.SearchPanel()->Align(), alBottom) << "below the browser by default";
  EXPECT_EQ(Tab.SearchPanel()->Height(), ScaleToScreen(28));
  EXPECT_TRUE(Tab.SearchButton(2)->Down());
  Tab.SearchButton(1)->Click();
  EXPECT_EQ(Settings().CEFWBSearchBarLayout(), 0);
  EXPECT_EQ(Tab.SearchPanel()->Align(), alTop);
  // The alignment alone does not show that the form was laid out again. The bar's lower edge must
  // also lie at or above the top of the browser's container.
  EXPECT_LE(Tab.SearchPanel()->Top() + Tab.SearchPanel()->Height(), Tab.WebBrowserContainer()->Top());
  Tab.SearchButton(2)->Click();
  EXPECT_EQ(Settings().CEFWBSearchBarLayout(), 1);
  EXPECT_EQ(Tab.SearchPanel()->Align(), alBottom);
}

TEST_F(HTTPCEFPanelFind, TheProxyMenuMarksTheModeAndSwitchingToOrFromTorStartsOrStopsIt) {
  THTTPCEFPanel& Tab = MakePanel();
  TPopupMenuEx* Proxy = Tab.StatusMenu(0);
  Settings().SetCEFWBProxyServer(QString());
  Settings().SetCEFWBProxyType(2);
  // The marks and the enabled state are worked out when the menu pops up. Calling the handler
  // directly refreshes them without opening a menu that somebody would have to dismiss.
  Proxy->OnPopup(Proxy);
  EXPECT_TRUE(Item(Proxy, 2)->Checked());
  EXPECT_FALSE(Item(Proxy, 3)->Enabled()) << "no proxy server: no manual mode";
  // Each row gives the mode in force, the menu item clicked and the module calls expected. Leaving
  // mode 100 through item 3 shuts Tor down, going from 2 to item 4 starts it, and the row that
  // starts from 1 leaves Tor alone.
  const struct {
    int From;
    int Item;
    QStringList Calls;
  } kRows[] = {{100, 3, {u"ShutdownTor"_s}}, {2, 4, {u"StartTor"_s}}, {1, 1, {}}};
  for (const auto& Row : kRows) {
    SCOPED_TRACE(Row.From);
    Settings().SetCEFWBProxyType(Row.From);
    Module->ModuleCalls.clear();
    // The module's counter runs on over the rows, so each row compares with the value it had just
    // before its own click.
    const int Rounds = Module->UpdateAllCfgCalls;
    Item(Proxy, Row.Item)->Click();
    // The stored mode is the item's Tag, not its position in the menu, so items can be moved as
    // long as they keep their tags.
    EXPECT_EQ(Settings().CEFWBProxyType(), static_cast<int>(Item(Proxy, Row.Item)->Tag()));
    EXPECT_EQ(Module->ModuleCalls, Row.Calls);
    EXPECT_EQ(Module->UpdateAllCfgCalls, Rounds + 1) << "every browser takes the proxy";
  }
}

TEST_F(HTTPCEFPanelFind, TheBlockerMenusStoreTheirModeAndTheUserAgentMenuOnlyTheTabs) {
  THTTPCEFPanel& Tab = MakePanel();
  TPopupMenuEx* Ads = Tab.StatusMenu(1);
  Item(Ads, 2)->Click();
  EXPECT_EQ(Settings().AdBlockerType(), TAdBlockerType::All);
  EXPECT_EQ(Module->ModuleCalls, QStringList({u"RefreshAllBrowsers"_s}));
  // The popup handler reads the setting again and moves the mark, so only the chosen mode may
  // carry it.
  Ads->OnPopup(Ads);
  EXPECT_TRUE(Item(Ads, 2)->Checked());
  EXPECT_FALSE(Item(Ads, 0)->Checked());

  TPopupMenuEx* Popups = Tab.StatusMenu(2);
  // Mode 1 is set first so that clicking item 1 picks the mode already in force; that click must
  // not cause a round of updates, while the change to 0 causes exactly one.
  Settings().SetPopUpBlocker(1);
  int Rounds = Module->UpdateAllCfgCalls;
  Item(Popups, 1)->Click();
  EXPECT_EQ(Module->UpdateAllCfgCalls, Rounds) << "the mode already set changes nothing";
  Item(Popups, 0)->Click();
  EXPECT_EQ(Settings().PopUpBlocker(), 0);
  EXPECT_EQ(Module->UpdateAllCfgCalls, Rounds + 1);

  TPopupMenuEx* Agents = Tab.StatusMenu(3);
  Settings().SetUseDynamicUA(true);
  Agents->OnPopup(Agents);
  EXPECT_TRUE(Item(Agents, 0)->Checked()) << "a new tab follows the default agent";
  EXPECT_TRUE(Item(Agents, 8)->Checked()) << "dynamic user agents are on";
  // Picking an agent changes this tab's own impersonator index, whereas item 8 flips the shared
  // setting, here from on to off.
  Item(Agents, 3)->Click();
  EXPECT_EQ(Tab.UAImpersonator(), 3);
  Item(Agents, 8)->Click();
  EXPECT_FALSE(Settings().UseDynamicUA());
}

TEST_F(HTTPCEFPanelFind, ALeftClickOnAnIconOpensItsMenuAndAnyOtherClickNothing) {
  THTTPCEFPanel& Tab = MakePanel();
  // The first panel holds the text and the icon panels follow, taken here as equally wide. With a
  // text of 300 and icons of 20, x = 322 falls into panel 2, and x = 402 lies past the fifth icon
  // and gives -1.
  const int Text = Tab.StatusBar()->Panels().front().Width;
  const int Icon = Tab.StatusBar()->Panels().at(1).Width;
  EXPECT_EQ(Tab.GetStatusPanelAt(2), 0);
  EXPECT_EQ(Tab.GetStatusPanelAt(Text + Icon + 2), 2);
  EXPECT_EQ(Tab.GetStatusPanelAt(Text + 5 * Icon + 2), -1) << "beyond the last panel";
  // Mode 3 belongs to item 3 of the proxy menu. Its mark is set only when the menu pops up, so the
  // mark shows whether a click opened the menu.
  Settings().SetCEFWBProxyType(3);
  Settings().SetCEFWBProxyServer(u"127.0.0.1:3128"_s);
  // The user leaves each menu that opens without choosing.
  QTimer Leave;
  // An open menu waits for the user. The timer looks every 20 milliseconds and closes whatever
  // popup is active, so that the click that opens the menu can return.
  QObject::connect(&Leave, &QTimer::timeout, [] {
    if (QWidget* Shown = QApplication::activePopupWidget()) Shown->close();
  });
  Leave.start(20);
  Tab.StatusBarMouseUp(mbRight, Text + Icon + 2);
  Tab.StatusBarMouseUp(mbLeft, 2);
  EXPECT_FALSE(Item(Tab.StatusMenu(0), 3)->Checked()) << "neither the right button nor the text opens it";
  Tab.StatusBarMouseUp(mbLeft, Text + Icon + 2);
  EXPECT_TRUE(Item(Tab.StatusMenu(0), 3)->Checked()) << "the proxy menu opened with its mode";
  Leave.stop();
  Tab.SetVisibleStatusBar(false);
  // With the bar hidden no position belongs to a panel: the same x = 2 gave panel 0 above.
  EXPECT_EQ(Tab.GetStatusPanelAt(2), -1);
}

TEST_F(HTTPCEFPanelFind, TextsDifferingOnlyInCaseAreOneLineOfTheHistory) {
  THTTPCEFPanel& Tab = MakePanel();
  Tab.ShowSearchBar(false);
  TComboBox& Box = *Tab.SearchBox();
  // Quill is stored; the next two match it once trimmed and compared without case; Quillmere
  // merely begins with it and gets its own line. Hence four texts leave two entries.
  for (const QString& Text : {u"Quill"_s, u"QUILL "_s, u"quill"_s, u"Quillmere"_s}) {
    Box.SetText(Text);
    Tab.AddSearchToHistory();
  }
  EXPECT_EQ(Box.Items(), QStringList({u"Quill"_s, u"Quillmere"_s}));
  Tab.CloseSearchBar();
}
