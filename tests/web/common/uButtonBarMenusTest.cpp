// The navigation bar's menus and page indicators: the options menu's shape per
// engine and what opening it recomputes, the check items, the speed-dial
// captions, the file dialogs, the phishing check and the page's domain, the
// bookmark-options and Tor menus, and the lock and feed indicators.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/vcl/Buttons.h"
#include "platform/vcl/Menus.h"
#include "service/manager/uSpeedDialCalls.h"
#include "service/manager/uWebNavigationCalls.h"
#include "service/settings/uDMSettings.h"
#include "html/document/uDocumentMessages.h"
#include "ui/controls/uListBoxEx.h"
#include "ui/controls/uURIEditEx.h"
#include "web/common/ButtonBarFixture.h"

namespace {

// Records the phishing checks; nothing else is asked in these tests.
class TPhishingCalls final : public IWebNavigationCalls {
 public:
  bool Bookmark_SearchAutoComplete(win::HWND, TBookmarkACData&) override { return false; }
  bool Bookmark_CopyToACData(TBookmarkACData&) override { return false; }
  bool History_SelectAllHistory(win::HWND) override { return false; }
  bool History_CopyToData(THistoryData&) override { return false; }
  // Reports success without asking any service; the tests read the address from Checked.
  bool SafeBrowsing_YandexManualCheck(const QString& aURI) override {
    Checked << aURI;
    return true;
  }
  QStringList Checked;
};

// "caption" per item, "-" for separators, "(hidden)" and "(off)" marks,
// sub-items indented.
QStringList Shape(const TMenuItem& aItem, const QString& aIndent = QString()) {
  QStringList Lines;
  for (int I = 0; I < aItem.Count(); ++I) {
    const TMenuItem* Item = aItem.Items(I);
    QString Line = aIndent + Item->Caption();
    // A tag of 0 leaves no mark, so the first speed-dial position reads "#1 ---" while the second,
    // with tag 1, reads "#2 --- #1".
    if (Item->Tag() != 0) Line += QStringLiteral(" #%1").arg(Item->Tag());
    if (!Item->Visible()) Line += QStringLiteral(" (hidden)");
    if (!Item->Enabled()) Line += QStringLiteral(" (off)");
    // Each item is followed directly by its own sub-items, two blanks deeper, so the flat list
    // keeps the order seen on screen.
    Lines << Line << Shape(*Item, aIndent + QStringLiteral("  "));
  }
  return Lines;
}

class ButtonBarMenusTest : public ButtonBarFixture {
 protected:
  // The click on the button is what recomputes the items, so a test calls this again after
  // changing a state the menu depends on.
  void OpenOptions(TButtonBar& aBar) { aBar.ConfigBtn()->Click(); }
};

TEST_F(ButtonBarMenusTest, ClearingPrivateDataIsASubmenuOnlyForTheChromiumKinds) {
  StartManager();
  for (const auto Engine : {TButtonBarEngine::Chromium, TButtonBarEngine::WebView2, TButtonBarEngine::OwnEngine,
                            TButtonBarEngine::LegacyControl}) {
    SCOPED_TRACE(static_cast<int>(Engine));
    // A new list for each engine, so the tags of one round cannot satisfy the next.
    QList<int> Tags;
    TButtonBar& B = MakeBar(Engine, 96, [&](TButtonBar& aBar) {
      // A wrong sender turns the tag negative, so one comparison checks both the sender and the
      // number.
      aBar.OnClearPrivData = [&](TObject* S, int aTag) { Tags << (S == &aBar ? aTag : -aTag); };
    });
    B.SetEnabledComp(true);
    OpenOptions(B);
    TMenuItem& Clear = *B.ConfigItem(TConfigItem::ClearPrivData);
    EXPECT_TRUE(Clear.Visible());
    const bool Chromium = Engine == TButtonBarEngine::Chromium || Engine == TButtonBarEngine::WebView2;
    if (!Chromium) {
      EXPECT_EQ(Clear.Count(), 0);
      // Without a submenu the item itself raises the event, with the same tag 14 that "Everything"
      // carries in the submenu.
      Clear.Click();
      EXPECT_EQ(Tags, QList<int>({14}));
      continue;
    }
    // WebView2 hides the login entry but keeps it in the menu, so the positions used below are the
    // same for both kinds.
    const QStringList Expected = {
        "Everything #14",
        "-",
        "Cache #15",
        "Cookies #16",
        "Navigation history #17",
        QStringLiteral("Login information #18") + (Engine == TButtonBarEngine::WebView2 ? " (hidden)" : ""),
        "-",
        "Current web site",
        "  App cache #19",
        "  Cookies #20",
        "  File systems #21",
        "  Indexed DB #22",
        "  Local storage #23",
        "  Shader cache #24",
        "  WebSQL #25",
        "  Service workers #26",
        "  Cache storage #27",
        "  Everything #28",
    };
    EXPECT_EQ(Shape(Clear), Expected);
    Clear.Items(0)->Click();
    // Positions include separators and hidden entries: index 7 is "Current web site", and its
    // tenth entry, index 9, is "Everything" with tag 28.
    Clear.Items(7)->Items(9)->Click();
    EXPECT_EQ(Tags, QList<int>({14, 28}));
  }
}

TEST_F(ButtonBarMenusTest, TheOptionsMenuOfTheChromiumKind) {
  StartManager();
  // One row and two columns give the two speed-dial positions expected at the end of the menu.
  Settings().SetSpeedDialRows(1);
  Settings().SetSpeedDialCols(2);
  // The Chromium kind takes the configuration submenu from its runtime setting.
  Settings().SetCEFWBChromeRuntime(true);
  TButtonBar& B = MakeBar(TButtonBarEngine::Chromium);
  B.SetEnabledComp(true);
  // With no page shown, entries such as printing, searching and zooming are expected to be off.
  Host->PageShown = false;
  OpenOptions(B);
  QStringList Top = Shape(B.ConfigMenu()->Items());
  // The clear-private-data entries are the test above's.
  Top.erase(Top.begin() + Top.indexOf(QStringLiteral("  Everything #14")), Top.end());
  // Each item shows its own state: "Ping test" has no mark although its parent "Developer tools"
  // is off. The hidden entries #1 to #10 are the check items, for which this bar has no event
  // handlers.
  const QStringList Expected = {
      "Open file...",
      "Save as... (off)",
      "Save as image... (off)",
      "-",
      "Configuration",
      "  Internet settings...",
      "  Advanced configuration...",
      "Print... (off)",
      "Print to PDF (off)",
      "Print preview... (hidden)",
      "Search... (off)",
      "QR code generator (off)",
      "Check for phishing threat (off)",
      "Zoom (off)",
      "  Increment",
      "  Decrement",
      "  Default",
      "-",
      "Developer tools (off)",
      "  Ping test",
      "  Receive whois information",
      "  Receive name resolution information",
      "  Download images #1 (hidden)",
      "  Download videos #2 (hidden)",
      "  Download background sounds #3 (hidden)",
      "  Download ActiveX #4 (hidden)",
      "  Execute ActiveX #5 (hidden)",
      "  Execute scripts #6 (hidden)",
      "  Execute Java #7 (hidden)",
      "  Download frames #8 (hidden)",
      "  Work offline #9 (hidden)",
      "  Show message windows #10 (hidden)",
      "  Inspect #11 (off)",
      "-",
      "Add this page to the Speed Dial (off)",
      "  #1 ---",
      "  #2 --- #1",
      "-",
      "Clear private data #14",
  };
  // Compared as one text with line breaks, so a failure prints the menus in readable form.
  EXPECT_EQ(Top.join(u'\n').toStdString(), Expected.join(u'\n').toStdString());
  EXPECT_EQ(ShortCutToText(B.ConfigItem(TConfigItem::Inspect)->ShortCut()), QStringLiteral("F12"));

  // The state is read when the menu opens, so the items change only after it is opened again.
  Host->PageShown = true;
  OpenOptions(B);
  EXPECT_TRUE(B.ConfigItem(TConfigItem::Print)->Enabled());
  EXPECT_TRUE(B.ConfigItem(TConfigItem::Zoom)->Enabled());
  // The shape is fixed at creation.
  B.SetShowAdvancedCfg(false);
  OpenOptions(B);
  // The submenu chosen at creation remains, and the single item is still missing, although the
  // option is now off.
  EXPECT_NE(B.ConfigItem(TConfigItem::ConfigurationSub), nullptr);
  EXPECT_EQ(B.ConfigItem(TConfigItem::Configuration), nullptr);
}

TEST_F(ButtonBarMenusTest, WithoutAdvancedSettingsConfigurationIsOneItem) {
  StartManager();
  int Settings = 0;
  TButtonBar& B = MakeBar(TButtonBarEngine::OwnEngine, 96, [&](TButtonBar& aBar) {
    // Set in MakeBar's callback, the option still shapes the menu; changing it on a finished bar
    // has no such effect.
    aBar.SetShowAdvancedCfg(false);
    aBar.OnIntSettings = [&](TObject*) { ++Settings; };
  });
  EXPECT_EQ(B.ConfigItem(TConfigItem::ConfigurationSub), nullptr);
  ASSERT_NE(B.ConfigItem(TConfigItem::Configuration), nullptr);
  B.ConfigItem(TConfigItem::Configuration)->Click();
  EXPECT_EQ(Settings, 1);
}

TEST_F(ButtonBarMenusTest, OnlyTheCheckItemsWithAnEventShow) {
  StartManager();
  QStringList Raised;
  TButtonBar& B = MakeBar(TButtonBarEngine::OwnEngine, 96, [&](TButtonBar& aBar) {
    aBar.OnExecuteScripts = [&](TObject* S, bool aValue) {
      // The sender is the menu item, not the bar, and the value is the state the click asks for.
      Raised << QStringLiteral("%1 %2").arg(S == aBar.ConfigItem(TConfigItem::ExecuteScripts)).arg(aValue);
    };
    // The bar asks for each check item's state by its tag; here just tag 6, the scripts item, is
    // on.
    aBar.OnGetMIBooleanValue = [](TObject*, int aTag, bool& aValue) { aValue = aTag == 6; };
  });
  OpenOptions(B);
  // Walks the enumeration by number, so the check items have to stay next to each other, from
  // DownloadImages to Silent.
  for (int I = static_cast<int>(TConfigItem::DownloadImages); I <= static_cast<int>(TConfigItem::Silent); ++I) {
    const TMenuItem* Item = B.ConfigItem(static_cast<TConfigItem>(I));
    // Visible because OnExecuteScripts is the one check event that is set; the mark comes
    // separately, from the answer of OnGetMIBooleanValue.
    EXPECT_EQ(Item->Visible(), Item->Tag() == 6) << Item->Tag();
    EXPECT_EQ(Item->Checked(), Item->Tag() == 6) << Item->Tag();
  }
  // The item is marked, so the click reports 0.
  B.ConfigItem(TConfigItem::ExecuteScripts)->Click();
  EXPECT_EQ(Raised, QStringList({"1 0"})) << "the opposite of the mark";
}

TEST_F(ButtonBarMenusTest, SpeedDialPositionsReadTheirEntries) {
  StartManager(true);
  // Two rows of four columns make the eight positions counted below.
  Settings().SetSpeedDialRows(2);
  Settings().SetSpeedDialCols(4);
  QList<int> Added;
  TButtonBar& B = MakeBar(TButtonBarEngine::Chromium, 96, [&](TButtonBar& aBar) {
    aBar.OnAddSpeedDial = [&](TObject* S) { Added << static_cast<int>(static_cast<TMenuItem*>(S)->Tag()); };
  });
  ISpeedDialCalls& Dial = *SpeedDialCalls(Manager());
  // Starts from an empty list, so every position not filled below reads "---".
  ASSERT_TRUE(Dial.SetSpeedDialList({}));
  ASSERT_TRUE(Dial.AddSpeedDialInfo(0, QStringLiteral("https://titled.example/"), QStringLiteral("Titled")));
  // Without a title the caption falls back to the address.
  ASSERT_TRUE(Dial.AddSpeedDialInfo(1, QStringLiteral("https://bare.example/"), QString()));
  OpenOptions(B);
  const TMenuItem& Sub = *B.ConfigItem(TConfigItem::SpeedDial);
  ASSERT_EQ(Sub.Count(), 8);
  EXPECT_EQ(Sub.Items(0)->Caption(), QStringLiteral("#1 Titled"));
  EXPECT_EQ(Sub.Items(1)->Caption(), QStringLiteral("#2 https://bare.example/"));
  EXPECT_EQ(Sub.Items(2)->Caption(), QStringLiteral("#3 ---"));
  EXPECT_EQ(Sub.Items(7)->Caption(), QStringLiteral("#8 ---"));
  // Captions count from 1 and tags from 0: index 5 is the entry "#6" and reports 5.
  Sub.Items(5)->Click();
  EXPECT_EQ(Added, QList<int>({5}));

  Settings().SetSpeedDialCols(3);
  // The new column count takes effect through the refresh: two rows of three leave six positions.
  // The submenu is fetched again for the count.
  B.RefreshSpeedDial();
  EXPECT_EQ(B.ConfigItem(TConfigItem::SpeedDial)->Count(), 6);
}

TEST_F(ButtonBarMenusTest, FileDialogsRaiseOnlyForAChosenUsableFile) {
  StartManager();
  QTemporaryDir Folder;
  const QString Existing = QDir(Folder.path()).filePath(QStringLiteral("page.url"));
  QFile File(Existing);
  ASSERT_TRUE(File.open(QIODevice::WriteOnly));
  File.close();
  QStringList Raised;
  TButtonBar& B = MakeBar(TButtonBarEngine::Chromium, 96, [&](TButtonBar& aBar) {
    aBar.OnOpenFile = [&](TObject*, const QString& aName, int aIndex) {
      // Only the file name is logged, because the temporary folder's path differs from run to run.
      Raised << QStringLiteral("open %1 %2").arg(QFileInfo(aName).fileName()).arg(aIndex);
    };
    aBar.OnSaveFile = [&](TObject*, const QString& aName, int aIndex) {
      Raised << QStringLiteral("save %1 %2").arg(QFileInfo(aName).fileName()).arg(aIndex);
    };
  });
  TMenuItem& Open = *B.ConfigItem(TConfigItem::OpenFile);
  TMenuItem& Save = *B.ConfigItem(TConfigItem::SaveAs);

  Open.Click();  // cancelled: no answer queued
  // This file does not exist, so choosing it raises nothing.
  Dialogs->FileAnswers = {QDir(Folder.path()).filePath(QStringLiteral("missing.html"))};
  Open.Click();
  Dialogs->FileAnswers = {Existing};
  Open.Click();
  ASSERT_FALSE(Dialogs->FileDialogs.empty());
  // The first dialog is the cancelled one: it was shown and recorded although it had no result.
  EXPECT_EQ(Dialogs->FileDialogs.front().Options.Filter,
            QStringLiteral("HTML files|*.htm;*.html|Internet shortcuts|*.url|All files|*.*"));

  Settings().SetDownloadsDir(Folder.path());
  Dialogs->FileAnswers = {Existing};
  // The chosen file exists, so the user is asked before it is replaced; with No the save event is
  // not raised.
  Dialogs->BoxAnswer = TMessageBoxResult::No;
  Save.Click();
  ASSERT_EQ(Dialogs->Boxes.size(), 1u);
  EXPECT_EQ(Dialogs->Boxes[0].Title, QStringLiteral("Saving image file"));
  EXPECT_EQ(Dialogs->Boxes[0].Text,
            QStringLiteral("There is a file with that name.\r\n\r\nAre you sure you want to replace it?"));
  EXPECT_EQ(Dialogs->FileDialogs.back().Options.InitialDir, Folder.path());
  Dialogs->FileAnswers = {Existing};
  Dialogs->BoxAnswer = TMessageBoxResult::Yes;
  Save.Click();
  Dialogs->FileAnswers = {QDir(Folder.path()).filePath(QStringLiteral("new.html"))};
  Save.Click();
  // Six clicks give three events: the cancelled dialog, the missing file and the refused
  // replacement raise none. The index follows the filter list, where *.url is second and *.html
  // belongs to the first entry.
  EXPECT_EQ(Raised, QStringList({"open page.url 2", "save page.url 2", "save new.html 1"}));
}

TEST_F(ButtonBarMenusTest, PhishingCheckAndTheToolsTakeThePagesAddress) {
  StartManager();
  auto Calls = std::make_unique<TPhishingCalls>();
  // The reference is taken before the pointer is moved into the bar, and stays valid as long as
  // the bar keeps the object.
  TPhishingCalls& Phishing = *Calls;
  QStringList Domains;
  TButtonBar& B = MakeBar(TButtonBarEngine::Chromium, 96, [&](TButtonBar& aBar) {
    aBar.SetNavigationCalls(std::move(Calls));
    aBar.OnWhois = [&](TObject*, const QString& aDomain) { Domains << QStringLiteral("whois ") + aDomain; };
    aBar.OnDNS = [&](TObject*, const QString& aDomain) { Domains << QStringLiteral("dns ") + aDomain; };
  });
  // The blanks go and http is added, but the escaped %26 stays: decoded, it would be an & that
  // splits the query in two.
  B.SetURI(QStringLiteral("  example.org/?q=a%26b  "));
  Host->TakeCalls();
  B.ConfigItem(TConfigItem::Phishing)->Click();
  EXPECT_EQ(Phishing.Checked, QStringList({"http://example.org/?q=a%26b"}));
  EXPECT_EQ(Host->TakeCalls(), QStringList({"HideAllPanels"}));
  B.SetURI(QStringLiteral("   "));
  B.ConfigItem(TConfigItem::Phishing)->Click();
  EXPECT_EQ(Phishing.Checked.size(), 1) << "no address, no check";

  for (const char* Address : {"https://www.example.net/page", "example.org", ""}) {
    B.SetURI(QString::fromLatin1(Address));
    B.ConfigItem(TConfigItem::Whois)->Click();
    B.ConfigItem(TConfigItem::DNS)->Click();
    // Ping has no handler here, so its click must pass without adding an entry.
    B.ConfigItem(TConfigItem::Ping)->Click();
  }
  // The tools get just the host, also when the address was typed without a scheme. With an empty
  // address their events are still raised, with an empty domain, whereas the phishing check is
  // skipped.
  EXPECT_EQ(Domains, QStringList({"whois www.example.net", "dns www.example.net", "whois example.org",
                                  "dns example.org", "whois ", "dns "}));
}

TEST_F(ButtonBarMenusTest, TheBookmarkMenuSwitchesTheExplorerMode) {
  StartManager();
  // Starts floating, so the menu hides the "Floating" entry and offers "Docked".
  Settings().SetDockedBookmarks(false);
  Settings().SetBookmarkAnimSpeed(7);
  Settings().SetBookmarkAutoNavSpeed(3);
  QStringList Raised;
  TButtonBar& B = MakeBar(TButtonBarEngine::Chromium, 96, [&](TButtonBar& aBar) {
    aBar.OnDocked = [&](TObject* S) { Raised << QStringLiteral("docked %1").arg(S == &aBar); };
    aBar.OnAnimationSpeedChange = [&](TObject* S) {
      Raised << QStringLiteral("speed %1").arg(static_cast<TMenuItem*>(S)->Tag());
    };
  });
  B.SetEnabledComp(true);
  B.BookmarksOptBtn()->Click();
  const QStringList Expected = {
      "Floating bookmarks #12 (hidden)", "Docked bookmarks #13", "-", "Animation", "  Disabled", "  Very slow #1",
      "  Slow #2", "  Medium #3", "  Fast #4", "  Very fast #5", "Automatic bookmark navigation", "  Disabled",
      "  Very slow #1", "  Slow #2", "  Medium #3", "  Fast #4", "  Very fast #5",
  };
  TMenuItem& Root = B.BookmarksMenu()->Items();
  EXPECT_EQ(Shape(Root), Expected);
  // The entry of the current mode is checked as well as hidden.
  EXPECT_TRUE(Root.Items(0)->Checked());
  EXPECT_TRUE(Root.Items(3)->Items(0)->Checked()) << "a speed outside 1 to 5 checks Disabled";
  // Disabled takes index 0, so index and speed agree: speed 3 is "Medium".
  EXPECT_TRUE(Root.Items(4)->Items(3)->Checked());

  Root.Items(1)->Click();
  // The click changes both the stored setting and the bar's own state.
  EXPECT_TRUE(Settings().DockedBookmarks());
  EXPECT_TRUE(B.DockedBookmarks());
  EXPECT_EQ(B.BookmarksBtn()->GroupIndex(), 1) << "the button is grouped again";
  // Docked is already the mode, so this second click raises nothing.
  Root.Items(1)->Click();
  Root.Items(3)->Items(2)->Click();
  EXPECT_EQ(Raised, QStringList({"docked 1", "speed 2"})) << "docking twice raises once";
}

TEST_F(ButtonBarMenusTest, TheTorMenuFollowsTheConnection) {
  StartManager();
  TButtonBar& B = MakeBar();
  const auto Open = [&] {
    // The handler gets the position with the click and recomputes the menu, so each call of Open
    // returns the state of that moment.
    B.URIEdit()->OnTorClick(B.URIEdit(), 10, 20);
    return Shape(B.TorMenu()->Items());
  };
  // Changing the address and requesting a bridge need a connection; the log and the configuration
  // stay available without one.
  Host->TorUp = false;
  Host->TorWarnings = true;
  EXPECT_EQ(Open(), QStringList({"Show connection log", "Show connection warnings", "Change IP address (off)",
                                 "Request a bridge (off)", "Check connection (hidden) (off)", "-", "Configuration"}));
  EXPECT_EQ(B.TorMenu()->PopupPoint().X, 10);
  Host->TorUp = true;
  // Warnings are judged apart from the connection: their entry goes off while the two connection
  // entries come on.
  Host->TorWarnings = false;
  EXPECT_EQ(Open(), QStringList({"Show connection log", "Show connection warnings (off)", "Change IP address",
                                 "Request a bridge", "Check connection (hidden) (off)", "-", "Configuration"}));
}

TEST_F(ButtonBarMenusTest, LockAndFeedIndicators) {
  StartManager();
  int Feeds = 0;
  TButtonBar& B = MakeBar(TButtonBarEngine::Chromium, 96,
                          [&](TButtonBar& aBar) { aBar.OnFeed = [&](TObject*) { ++Feeds; }; });
  // Lights both indicators before each way of hiding them, so neither check can pass on icons that
  // were already off.
  const auto Show = [&] {
    B.SetShowLock(true);
    B.SetShowFeed(true);
  };
  Show();
  B.Reset();
  EXPECT_FALSE(B.ShowLock());
  EXPECT_FALSE(B.ShowFeed());
  Show();
  B.Perform(BUTTONBAR_HIDE_URI_ICONS, 0, 0);
  EXPECT_FALSE(B.ShowLock());
  EXPECT_FALSE(B.ShowFeed());
  B.SetShowTor(true);
  EXPECT_TRUE(B.URIEdit()->ShowTor());

  Host->TakeCalls();
  // The first number says whether the information is valid, the second how many feeds there are: 3
  // gives three rows and opens the list.
  B.Perform(DOC_FEED_INFO_MSG, 1, 3);
  EXPECT_EQ(Host->FeedInfo->Count(), 3);
  EXPECT_TRUE(Host->FeedInfoShown);
  B.URIEdit()->OnFeedClick(B.URIEdit());
  EXPECT_FALSE(Host->FeedInfoShown) << "a click on the feed icon closes the open list";
  B.URIEdit()->OnFeedClick(B.URIEdit());
  // Two clicks, one event: the first only closed the open list, the second found it closed and was
  // passed on.
  EXPECT_EQ(Feeds, 1);
  // Opens the list again, so the invalid message that follows has something it could wrongly
  // change.
  B.Perform(DOC_FEED_INFO_MSG, 1, 2);
  Host->TakeCalls();
  B.Perform(DOC_FEED_INFO_MSG, 0, 5);
  EXPECT_EQ(Host->TakeCalls(), QStringList()) << "not valid: nothing";
  // Valid but with no feeds: unlike the invalid message, this closes the list.
  B.Perform(DOC_FEED_INFO_MSG, 1, 0);
  EXPECT_EQ(Host->TakeCalls(), QStringList({"HideFeedInfo 1"}));
}

}  // namespace
