// The web panel base's answers to its children's events and to its window's
// messages: the lists, the bar's file and search events, the list timers, the
// wheel, the warning page, the kept data, shortcut files and the command line.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "bookmarks/ui/uBookmarkExplorer.h"
#include "foundation/uEventThread.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/win/Messages.h"
#include "platform/win/Registry.h"
#include "service/manager/uSpeedDialCalls.h"
#include "ui/controls/uListBoxEx.h"
#include "ui/controls/uPanelEx.h"
#include "ui/controls/uWarningPanel.h"
#include "ui/pages/uTabPageLinks.h"
#include "support/web/RecordingSpeedDial.h"
#include "web/common/WebPanelFixture.h"
#include "web/common/uButtonBar.h"

namespace {

constexpr win::DWORD kPatience = 10000;

class WebPanelEventsTest : public WebPanelFixture {
 protected:
  void SetUp() override {
    WebPanelFixture::SetUp();
    StartManager();
  }
  QString WriteFile(const QString& aName, const QByteArray& aBytes) {
    const QString Path = Folder.filePath(aName);
    QFile File(Path);
    EXPECT_TRUE(File.open(QIODevice::WriteOnly));
    File.write(aBytes);
    return Path;
  }
  // The pointer in the panel's client coordinates.
  void PointerAt(int X, int Y) { Dialogs->Cursor = Panel->ClientToScreen(TPoint{X, Y}); }
  void TickListTimer() { Deliver(EVENT_THREAD_TICK_MSG, 0, Panel->ListBoxTimer()->ThreadID()); }
  void TickMouseExitTimer() { Deliver(EVENT_THREAD_TICK_MSG, 0, Panel->MouseExitTimer()->ThreadID()); }

  QTemporaryDir Folder;
};

TEST_F(WebPanelEventsTest, ClickingTheTypedAddressOnlyClosesTheList) {
  TRecordingWebPanel& P = MakePanel();
  P.ButtonBar()->SetURI(QStringLiteral("https://typed.example/"));
  P.AutoCompleteLbx()->SetCount(3);
  P.ShowAutoComplete(TRect{0, 28, 299, 49});
  ASSERT_EQ(P.AutoCompleteLbx()->ItemIndex(), 0);
  P.AutoCompleteLbxClick(P.AutoCompleteLbx());
  EXPECT_FALSE(P.AutoCompleteVisible());
  EXPECT_FALSE(P.TakeCalls().join(u'|').contains(QStringLiteral("OpenURI")));
  EXPECT_EQ(P.GetAutoCompleteURI(0), QStringLiteral("https://typed.example/"));
  EXPECT_EQ(P.AutoCompleteLbxDataFind(QStringLiteral("https://typed.example/")), 0);
  EXPECT_EQ(P.AutoCompleteLbxDataFind(QStringLiteral("https://TYPED.example/")), -1);
}

// What the engine reports is shown as the user can trust it; the bookmark check
// still gets the engine's own address.
TEST_F(WebPanelEventsTest, TheAddressBoxShowsTheEnginesAddressInItsSafeForm) {
  TRecordingWebPanel& P = MakePanel();
  const struct {
    QString Reported;
    QString Shown;
  } Rows[] = {
      {QStringLiteral("http://www.bank.example.com-login-secure-verify@127.0.0.1/"), QStringLiteral("http://127.0.0.1/")},
      {QStringLiteral("http://xn--pple-43d.xn--80ak6aa92e.com/"), QStringLiteral("http://xn--pple-43d.xn--80ak6aa92e.com/")},
      {QString::fromUtf8("http://\xD0\xB0pple.com/"), QStringLiteral("http://xn--pple-43d.com/")},
      {QStringLiteral("https://xn--mnchen-3ya.de/a?b"), QString::fromUtf8("https://m\xC3\xBCnchen.de/a?b")},
  };
  for (const auto& Row : Rows) {
    EXPECT_TRUE(P.UpdateAddressBarURI(Row.Reported)) << Row.Reported.toStdString();
    EXPECT_EQ(P.ButtonBar()->URI(), Row.Shown) << Row.Reported.toStdString();
    EXPECT_FALSE(P.UpdateAddressBarURI(Row.Reported)) << "the same address again changes nothing";
  }
}

TEST_F(WebPanelEventsTest, AHistoryRowClickedGoesToItsAddress) {
  TRecordingWebPanel& P = MakePanel();
  ASSERT_TRUE(P.AddLocalHistoryItem(QStringLiteral("https://first.example/"), QStringLiteral("First"), 46000.0));
  ASSERT_TRUE(P.AddLocalHistoryItem(QStringLiteral("https://second.example/"), QStringLiteral("Second"), 46000.1));
  P.LocalHistoryLbx()->SetCount(P.ButtonBar()->LocalHistoryCount());
  P.ShowLocalHistory(TRect{0, 28, 299, 49});
  const QString Row1 = P.LocalHistoryLbx()->ItemText(1);
  ASSERT_FALSE(Row1.isEmpty());
  P.LocalHistoryLbx()->SetItemIndex(1);
  P.LocalHistoryLbxClick(P.LocalHistoryLbx());
  EXPECT_FALSE(P.LocalHistoryVisible());
  EXPECT_EQ(P.ButtonBar()->URI(), Row1);
  EXPECT_TRUE(P.TakeCalls().contains(QStringLiteral("OpenURI ") + Row1 + QStringLiteral(" 1")));
}

TEST_F(WebPanelEventsTest, ShortSearchTextsCloseTheListsAndTheSwitchSilencesEverything) {
  TRecordingWebPanel& P = MakePanel();
  const auto OpenList = [&] {
    P.SuggestionsLbx()->AddItem(QStringLiteral("old"));
    P.ShowSuggestions(TRect{400, 28, 599, 49});
  };
  struct TCase {
    const char* Text;
    bool ServiceOn;
    bool StaysOpen;
  };
  for (const TCase Case : {TCase{"  ab  ", true, false}, TCase{"abc", true, true}, TCase{"a", false, true}}) {
    SCOPED_TRACE(Case.Text);
    Settings().SetUseSearchSuggestionService(Case.ServiceOn);
    OpenList();
    P.ButtonBar()->SetSearchText(QString::fromLatin1(Case.Text));
    P.ButtonBarSearchQueryChange(P.ButtonBar());
    EXPECT_EQ(P.SuggestionsVisible(), Case.StaysOpen);
    P.HideAllPanels();
  }
}

TEST_F(WebPanelEventsTest, OpenFileReadsShortcutsByFilterOrExtension) {
  TRecordingWebPanel& P = MakePanel();
  const QByteArray Shortcut = "[InternetShortcut]\r\nURL=https://short.example/\r\n";
  const QString Upper = WriteFile(QStringLiteral("page.URL"), Shortcut);
  const QString Text = WriteFile(QStringLiteral("page.txt"), Shortcut);
  struct TCase {
    QString File;
    int Filter;
    QString Call;
  };
  const TCase Cases[] = {{Upper, 1, QStringLiteral("OpenURI https://short.example/ 1")},
                         {Text, 2, QStringLiteral("OpenURI https://short.example/ 1")},
                         {Text, 1, QStringLiteral("LoadFromFile ") + Text},
                         {Text, 3, QStringLiteral("LoadFromFile ") + Text}};
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.File.toStdString() + " " + std::to_string(Case.Filter));
    P.ButtonBarOpenFile(P.ButtonBar(), Case.File, Case.Filter);
    EXPECT_EQ(P.TakeCalls(), QStringList{Case.Call});
  }
  // A shortcut to another scheme is not followed: the file itself is shown.
  const QString Mail = WriteFile(QStringLiteral("mail.url"), "[InternetShortcut]\nURL=mailto:a@b.example\n");
  EXPECT_TRUE(P.OpenURLFile(Mail));
  EXPECT_EQ(P.TakeCalls(), QStringList{QStringLiteral("LoadFromFile ") + Mail});
}

TEST_F(WebPanelEventsTest, TheWheelScrollsTheListUnderThePointerOneLine) {
  TRecordingWebPanel& P = MakePanel();
  TListBoxEx& List = *P.GlobalHistoryLbx();
  List.SetCount(40);
  P.ShowGlobalHistory(TRect{20, 28, 319, 49});
  List.SetTopIndex(5);
  const TPoint Inside = P.ClientToScreen(TPoint{30, 40});
  const auto Wheel = [&](const TPoint& aAt, int aDelta) {
    TMessage Message{};
    Message.Msg = win::WM_MOUSEWHEEL;
    Message.WParam = static_cast<win::WPARAM>(static_cast<quint16>(static_cast<qint16>(aDelta))) << 16;
    Message.LParam = static_cast<win::LPARAM>(static_cast<quint16>(aAt.X) | (static_cast<quint32>(aAt.Y) << 16));
    bool Handled = false;
    P.HandleMouseWheelMsg(Message, Handled);
    return Handled;
  };
  EXPECT_TRUE(Wheel(Inside, 0));
  EXPECT_EQ(List.TopIndex(), 6);
  EXPECT_TRUE(Wheel(Inside, -360));
  EXPECT_EQ(List.TopIndex(), 7);
  EXPECT_TRUE(Wheel(Inside, 120));
  EXPECT_EQ(List.TopIndex(), 6);
  EXPECT_FALSE(Wheel(P.ClientToScreen(TPoint{700, 400}), 0));
  EXPECT_EQ(List.TopIndex(), 6);
  P.CustomMouseWheelEvent(Inside, 1);
  EXPECT_EQ(List.TopIndex(), 5);
}

TEST_F(WebPanelEventsTest, TheExplorersAnswerSetsTheStarAndTheAddEntry) {
  TRecordingWebPanel& P = MakePanel();
  P.BookmarkExplorerResult(P.BookmarkExplorer(), true);
  EXPECT_FALSE(P.ButtonBar()->StarIsOn());
  EXPECT_FALSE(P.BookmarkExplorer()->CanAddItem());
  P.BookmarkExplorerResult(P.BookmarkExplorer(), false);
  EXPECT_TRUE(P.ButtonBar()->StarIsOn());
  EXPECT_TRUE(P.BookmarkExplorer()->CanAddItem());
}

TEST_F(WebPanelEventsTest, SpeedItemsStoreTheSettingAndRefreshEveryWindow) {
  UseModuleForm();
  TRecordingWebPanel& P = MakePanel();
  TComponent Item(nullptr);
  Item.SetTag(1);
  P.ButtonBarAnimationSpeedChange(&Item);
  EXPECT_EQ(Settings().BookmarkAnimSpeed(), 1);
  Item.SetTag(5);
  P.ButtonBarAutoNavSpeedChange(&Item);
  EXPECT_EQ(Settings().BookmarkAutoNavSpeed(), 5);
  EXPECT_EQ(ModuleForm->UpdateAllCfgCalls, 2);
}

TEST_F(WebPanelEventsTest, ListTimersCloseAListOnlyOnceThePointerStayedOutside) {
  TRecordingWebPanel& P = MakePanel();
  ASSERT_TRUE(
      win::RunUntil([&] { return P.MouseExitTimer()->ThreadReady() && P.ListBoxTimer()->ThreadReady(); }, kPatience));
  P.FeedInfoLbx()->SetCount(3);
  P.ShowFeedInfo(TRect{100, 28, 299, 49});
  struct TStep {
    const char* What;
    int X, Y;  // the pointer; -1: the mouse-exit timer ticks instead
    bool MouseTimer;
    bool ListOpen;
  };
  const TStep Steps[] = {{"inside", 150, 40, false, true},
                         {"left the list", 500, 300, true, true},
                         {"came back in time", 150, 40, false, true},
                         {"left again", 500, 300, true, true},
                         {"stayed out 750 ms", -1, -1, false, false}};
  for (const TStep& Step : Steps) {
    SCOPED_TRACE(Step.What);
    if (Step.X >= 0) {
      PointerAt(Step.X, Step.Y);
      // The timer thread takes a start in its own time, and refuses one while
      // it is still stopping: the list timer's next tick asks again, as every
      // 100 ms it does.
      EXPECT_TRUE(win::RunUntil(
          [&] {
            TickListTimer();
            return P.MouseTimerEnabled() == Step.MouseTimer;
          },
          kPatience));
    } else {
      TickMouseExitTimer();
      EXPECT_FALSE(P.MouseTimerEnabled());
    }
    EXPECT_EQ(P.FeedInfoVisible(), Step.ListOpen);
  }
  // With no list open the list timer stops both.
  P.SetListBoxTimerEnabled(true);
  TickListTimer();
  EXPECT_FALSE(P.ListBoxTimerEnabled());
}

TEST_F(WebPanelEventsTest, TheWindowsMessagesReachTheirOperations) {
  TRecordingWebPanel& P = MakePanel();
  struct TCase {
    win::UINT Msg;
    win::WPARAM WParam;
    win::LPARAM LParam;
    QStringList Calls;
  };
  const TCase Cases[] = {
      {WEB_SWITCH_FULL_SCREEN, 0, 0, {"UpdateFullScreenLayout"}},
      {WEB_ADD_BOOKMARK, 0, 0, {"ButtonBarAddBookmark"}},
      {WEB_PRINT, 0, 0, {"ButtonBarPrint"}},
      {WEB_SEARCH, 0, 0, {"ButtonBarSearch"}},
      {WEB_SEARCH, 1, 0, {"BrowserSearchNext", "ButtonBarSearch"}},
      {WEB_INC_ZOOM, 0, 0, {"IncZoomStep"}},
      {WEB_DEC_ZOOM, 0, 0, {"DecZoomStep"}},
      {WEB_RESET_ZOOM, 0, 0, {"ResetZoomStep"}},
      {WEB_FORCED_REFRESH, 0, 0, {"BrowserRefresh 0"}},
      {WEB_FORCED_REFRESH, 1, 0, {"BrowserRefresh 1"}},
      {WEB_UPDATE_SPEED_DIAL_ITEM, 0, 3, {"UpdateSpeedDialItem 3"}},
      {WEB_SWITCH_DEVTOOLS, 0, 0, {"SwitchDevTools"}},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Msg);
    Deliver(Case.Msg, Case.WParam, Case.LParam);
    EXPECT_EQ(P.TakeCalls(), Case.Calls);
  }
}

TEST_F(WebPanelEventsTest, BrowserCommandsClickTheBarsButtons) {
  TRecordingWebPanel& P = MakePanel();
  P.ButtonBar()->SetBackEnabled(true);
  P.ButtonBar()->SetForwardEnabled(true);
  P.ButtonBar()->SetLoading(true);
  struct TCase {
    win::UINT Msg;
    const char* Call;
  };
  for (const TCase Case : {TCase{WEB_BACK, "ButtonBarBack"}, TCase{WEB_FORWARD, "ButtonBarForward"},
                           TCase{WEB_STOP, "ButtonBarStop"}, TCase{WEB_BROWSER_HOME, "ButtonBarHome"},
                           TCase{WEB_DOWNLOADS, "ButtonBarDownloads"}}) {
    SCOPED_TRACE(Case.Call);
    Deliver(Case.Msg);
    EXPECT_EQ(P.TakeCalls(), QStringList{QString::fromLatin1(Case.Call)});
  }
  // The bookmarks button opens the floating explorer.
  Deliver(WEB_FAVORITES);
  EXPECT_TRUE(P.BookmarksExplorerVisible());
}

TEST_F(WebPanelEventsTest, AForcedReloadHappensAtMostOnceInFiveMinutesAcrossTheWrap) {
  struct TCase {
    quint32 First;
    quint32 Second;
    int Reloads;
  };
  const TCase Cases[] = {{1000, 1000 + 299999, 1},
                         {1000, 1000 + 300001, 2},
                         {0xFFFFFF00u, 0xFFFFFF00u + 299999u, 1},
                         {0xFFFFFF00u, 0xFFFFFF00u + 300001u, 2}};
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.First);
    TRecordingWebPanel& P = MakePanel();
    quint32 Now = Case.First;
    P.SetTickSource([&] { return Now; });
    P.RequestForcedRefresh();
    Now = Case.Second;
    P.RequestForcedRefresh();
    Pump();
    EXPECT_EQ(P.TakeCalls().count(QStringLiteral("BrowserRefresh 0")), Case.Reloads);
  }
}

TEST_F(WebPanelEventsTest, TheWarningTakesTheAddressOnceAndKeepsTheFooterForOtherKinds) {
  TRecordingWebPanel& P = MakePanel();
  const QString Saved = GlobalTranslations().GetItem(1351);
  GlobalTranslations().SetItem(1351, QStringLiteral("Look out: %S and %s."));
  P.ShowWarning(QString(), 1);
  EXPECT_FALSE(P.WarningVisible());
  EXPECT_FALSE(P.ButtonBar()->Visible());
  EXPECT_EQ(P.TakeCalls(),
            (QStringList{QStringLiteral("HideWebBrowser"), QStringLiteral("HideDockedBookmarkExplorer")}));
  P.ShowWarning(QStringLiteral("https://bad.example/"), 1);
  EXPECT_TRUE(P.WarningVisible());
  EXPECT_EQ(P.WarningPanel()->MessageText1(), QStringLiteral("Look out: https://bad.example/ and %s."));
  const QString PhishingFooter = P.WarningPanel()->Footer();
  EXPECT_TRUE(PhishingFooter.endsWith(QStringLiteral(" PhishTank.")));
  // While shown, a second address changes nothing.
  P.ShowWarning(QStringLiteral("https://other.example/"), 2);
  EXPECT_EQ(P.WarningPanel()->MessageText1(), QStringLiteral("Look out: https://bad.example/ and %s."));
  P.HideWarning();
  EXPECT_TRUE(P.ButtonBar()->Visible());
  P.ShowWarning(QStringLiteral("https://third.example/"), 3);
  EXPECT_EQ(P.WarningPanel()->Footer(), PhishingFooter);
  EXPECT_EQ(P.WarningType(), 3u);
  GlobalTranslations().SetItem(1351, Saved);
}

TEST_F(WebPanelEventsTest, IgnoringTheWarningAllowsTheAddressAndOpensIt) {
  TRecordingWebPanel& P = MakePanel();
  const QString Blocked = QStringLiteral("https://blocked.example/page");
  P.SetBlockedURI(Blocked);
  P.ShowWarning(Blocked, 1);
  P.TakeCalls();
  EXPECT_FALSE(Service->HTTP_CheckAllowedURI(Blocked));
  P.WarningPanel()->OnIgnoreClick(P.WarningPanel());
  EXPECT_TRUE(Service->HTTP_CheckAllowedURI(Blocked));
  EXPECT_FALSE(P.WarningVisible());
  EXPECT_TRUE(P.TakeCalls().contains(QStringLiteral("OpenURI ") + Blocked + QStringLiteral(" 1")));
}

TEST_F(WebPanelEventsTest, TheConnectionInformationComparesOnlyTheLowFourBits) {
  TRecordingWebPanel& P = MakePanel();
  P.SetResourceInfo(QStringLiteral("  203.0.113.7 \n"));
  Deliver(WEB_EXTERNAL_IP_INFO, 0, 0x13);
  ASSERT_EQ(Dialogs->Boxes.size(), 1u);
  EXPECT_TRUE(Dialogs->Boxes[0].Text.startsWith(Tr(1496) + QStringLiteral(" : 203.0.113.7\r\n")));
  EXPECT_TRUE(Dialogs->Boxes[0].Text.contains(Tr(1498) + QStringLiteral(" : Recording engine")));
  EXPECT_TRUE(Dialogs->Boxes[0].Text.endsWith(Tr(1622) + QStringLiteral(" : ") + Tr(1398)));
  Deliver(WEB_EXTERNAL_IP_INFO, 0, 0x12);
  ASSERT_EQ(Dialogs->Boxes.size(), 2u);
  EXPECT_TRUE(Dialogs->Boxes[1].Text.startsWith(Tr(1496) + QStringLiteral(" : ") + Tr(1494)));
}

TEST_F(WebPanelEventsTest, ASecondReplyForKindOneIsBookedForKindFour) {
  TRecordingWebPanel& P = MakePanel();
  P.InitPrivDataDeletion(false, true, true, false, true, false, false);
  bool AnyFailed = true;
  EXPECT_FALSE(P.SetPrivDataDeleted(1, TWebPanel::PrivDataResultState(true), AnyFailed));
  EXPECT_FALSE(AnyFailed);
  EXPECT_FALSE(P.SetPrivDataDeleted(1, TWebPanel::PrivDataResultState(false), AnyFailed));
  EXPECT_TRUE(AnyFailed);
  EXPECT_TRUE(P.SetPrivDataDeleted(2, TWebPanel::PrivDataResultState(true), AnyFailed));
  EXPECT_TRUE(AnyFailed);
}

TEST_F(WebPanelEventsTest, CommandLineParametersOpenAddressesShortcutsAndFiles) {
  UseModuleForm();
  const QString Shortcut =
      WriteFile(QStringLiteral("START.URL"), "[InternetShortcut]\r\nURL=https://from-shortcut.example/\r\n");
  const QString Html = WriteFile(QStringLiteral("page.html"), "<p>x</p>");
  struct TCase {
    QString Parameter;
    QString Call;
  };
  const TCase Cases[] = {
      {Shortcut, QStringLiteral("OpenURI https://from-shortcut.example/ 1")},
      {Html, QStringLiteral("LoadFromFile ") + Html},
      {QStringLiteral("\"http://quoted.example/a b\""), QStringLiteral("OpenURI http://quoted.example/a b 1")}};
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Parameter.toStdString());
    ModuleForm->Arguments = {QStringLiteral("-first"), Case.Parameter};
    ModuleForm->Used = false;
    TRecordingWebPanel& P = MakePanel();
    P.CheckParameters();
    EXPECT_EQ(P.TakeCalls(), QStringList{Case.Call});
    EXPECT_TRUE(ModuleForm->Used);
    P.CheckParameters();
    EXPECT_TRUE(P.TakeCalls().isEmpty()) << "the parameters are used once";
  }
}

TEST_F(WebPanelEventsTest, AddressesForOtherProgramsAreAnsweredByTheirRegistration) {
  QTemporaryDir Registry;
  win::SetRegistryRoot(Registry.filePath(QStringLiteral("registry")));
  {
    win::TRegistryKey Key;
    ASSERT_TRUE(Key.OpenKey(win::HKEY_CLASSES_ROOT, QStringLiteral("\\ddeonly"), true));
    ASSERT_TRUE(Key.WriteString(QString(), QStringLiteral("URL:ddeonly")));
    ASSERT_TRUE(Key.WriteString(QStringLiteral("URL Protocol"), QString()));
    win::TRegistryKey Dde;
    ASSERT_TRUE(Dde.OpenKey(win::HKEY_CLASSES_ROOT, QStringLiteral("\\ddeonly\\shell\\open\\ddeexec"), true));
    ASSERT_TRUE(Dde.WriteString(QString(), QStringLiteral("[open(\"%1\")]")));
  }
  TRecordingWebPanel& P = MakePanel();
  EXPECT_TRUE(P.HandleExternalProtocolURI(QStringLiteral("ddeonly:thing")));
  EXPECT_TRUE(P.TakeCalls().isEmpty());
  EXPECT_FALSE(P.HandleExternalProtocolURI(QStringLiteral("nobody:thing")));
  EXPECT_EQ(P.TakeCalls(), QStringList{QStringLiteral("PendingTaskNewTab nobody:thing")});
  EXPECT_FALSE(P.HandleExternalProtocolURI(QString()));
  win::SetRegistryRoot(QString());
}

TEST_F(WebPanelEventsTest, TheImportQuestionIsAskedOnceForTheWholeProgram) {
  MakePanel();
  Settings().SetSkipImportBookmarksWarning(false);
  Dialogs->BoxAnswer = TMessageBoxResult::No;
  Deliver(WEB_IMPORT_BOOKMARKS_PROMPT);
  EXPECT_TRUE(Settings().SkipImportBookmarksWarning());
  ASSERT_EQ(Dialogs->Boxes.size(), 1u);
  EXPECT_EQ(Dialogs->Boxes[0].Title, Tr(1605));
}

TEST_F(WebPanelEventsTest, RefreshRequestsGoToTheMainDataModule) {
  UseModuleForm();
  TRecordingWebPanel& P = MakePanel();
  P.RequestWebBookmarksExplorerRefresh();
  Deliver(WEB_REFRESH_SPEED_DIALS);
  EXPECT_EQ(ModuleForm->Posted, (std::vector<win::UINT>{kMainModuleRefreshWebBookmarks, kMainModuleRefreshSpeedDial}));
}


TEST_F(WebPanelEventsTest, TheSpeedDialIsMadeHiddenAndItsEventsReachTheirHandlers) {
  TRecordingWebPanel& P = MakePanel();
  TRecordingSpeedDial* Dial = TRecordingSpeedDial::Last();
  ASSERT_NE(Dial, nullptr);
  ASSERT_EQ(P.SpeedDial(), Dial);
  EXPECT_FALSE(P.SpeedDialVisible());
  Dial->Calls.clear();
  P.ShowSpeedDial();
  EXPECT_TRUE(P.SpeedDialVisible());
  P.RefreshSpeedDial();
  P.UpdateTranslation();
  Dial->Events.OnAdd(2);
  Dial->Events.OnEdit(3);
  P.HideSpeedDial();
  EXPECT_FALSE(P.SpeedDialVisible());
  EXPECT_EQ(Dial->Calls, (QStringList{"ShowSpeedDial", "RefreshSpeedDial", "UpdateTranslation", "ShowAddBookmarkDlg 2",
                                      "ShowEditBookmarkDlg 3", "HideSpeedDial"}));
  // A tile with an address opens in this tab, past the speed dial.
  ASSERT_TRUE(
      Service->SetSpeedDialInfo(1, QStringLiteral("https://tile.example/"), QStringLiteral("Tile"), {}, {}, {}, 0));
  P.ShowSpeedDial();
  P.TakeCalls();
  Dial->Events.OnOpen(1);
  EXPECT_EQ(P.TakeCalls(), (QStringList{"HideSpeedDial", "ShowWebBrowser", "OpenURI https://tile.example/ 1"}));
  Dial->Events.OnOpen(5);
  EXPECT_TRUE(P.TakeCalls().isEmpty()) << "an empty tile opens nothing";
  // Without the bookmarks database the deletion is not stored, so no speed dial refreshes.
  ModuleForm->Posted.clear();
  Dial->Events.OnDelete(1);
  EXPECT_TRUE(ModuleForm->Posted.empty());
}

TEST_F(WebPanelEventsTest, APictureChosenForATileBecomesItsCustomImage) {
  MakePanel();
  ASSERT_TRUE(
      Service->SetSpeedDialInfo(2, QStringLiteral("https://two.example/"), QStringLiteral("Two"), {}, {}, {}, 0));
  const QString Picture = Folder.filePath(QStringLiteral("tile.png"));
  QImage Image(24, 16, QImage::Format_RGB32);
  Image.fill(QColor(10, 120, 200));
  ASSERT_TRUE(Image.save(Picture));
  Dialogs->FileAnswers = {Picture};
  TRecordingSpeedDial::Last()->Events.OnSelectCustomImg(2);
  ASSERT_EQ(Dialogs->FileDialogs.size(), 1u);
  EXPECT_TRUE(Dialogs->FileDialogs[0].Options.Filter.endsWith(QStringLiteral("|*.jpg;*.jpeg;*.png;*.gif;*.bmp;*.ico")));
  QString URI, Title;
  QByteArray Snapshot, FavIcon, Custom;
  qint32 Used = -1;
  ASSERT_TRUE(SpeedDialCalls(Manager())->GetSpeedDialInfo(2, URI, Title, Snapshot, FavIcon, Custom, Used));
  EXPECT_FALSE(Custom.isEmpty());
  EXPECT_EQ(Used, 1);
  // A cancelled dialog leaves the tile as it was.
  TRecordingSpeedDial::Last()->Events.OnSelectCustomImg(2);
  EXPECT_EQ(Dialogs->FileDialogs.size(), 2u);
}

}  // namespace
