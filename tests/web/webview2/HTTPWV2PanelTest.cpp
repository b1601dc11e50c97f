// The WebView2 tab's panel as its page makes it, on the scripted runtime: what
// CreateObjects builds, the first page the worker's ready message starts, the
// caption and status rules, the lock defaults, and the settings and texts.
#include <gtest/gtest.h>

#include <QScopeGuard>

#include "foundation/uDateTime.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Forms.h"
#include "platform/win/LastError.h"
#include "service/manager/uManagerSettings.h"
#include "ui/controls/uStatusBarEx.h"
#include "web/common/uButtonBar.h"
#include "web/webview2/HTTPWV2PanelFixture.h"
#include "web/webview2/RecordingWV2Panel.h"
#include "web/webview2/uHTTPWV2Thread.h"
#include "webview2/uWVBrowser.h"
#include "webview2/ui/uWVWindowParent.h"

namespace {

// A panel comes up in stages, and each helper waits for one of them: MakePanel builds the controls
// and the worker, the worker's ready message starts the first page, and InitializedBrowser turns
// true once a browser window exists. Tests of plain rules stop at the first stage, those that look
// at the browser go on to the last.
class HTTPWV2Panel : public HTTPWV2PanelFixture {
 protected:
  // A panel whose page starts with aDefaultTask, its worker ready.
  THTTPWV2Panel& ReadyPanel(int aDefaultTask, int aPageType = kPageTypeWebView2Web) {
    // The task is set on the page while it is being made, because the ready message reads it to
    // choose the first page and a later change would miss that.
    THTTPWV2Panel& Tab =
        MakePanel(96, [aDefaultTask](THTTPWV2TabPage& aPage) { aPage.SetDefaultTask(aDefaultTask); }, aPageType);
    EXPECT_TRUE(WaitReady());
    return Tab;
  }
  // Wait for this only where a browser window is expected. A tab that starts with the speed dial
  // makes none, and the wait would run out.
  [[nodiscard]] bool WaitInitialized(THTTPWV2Panel& aTab) {
    return PumpUntil([&] { return aTab.InitializedBrowser(); });
  }
  // Controllers the runtime was asked for, with or without options.
  [[nodiscard]] static qsizetype ControllersMade() {
    const QString Environment = QStringLiteral("ICoreWebView2Environment");
    // The two calls are added up because which of them is used depends on the tab, for example on
    // a private one needing options for its profile name. The count covers what happened since the
    // log was last cleared.
    return Calls(Environment, QStringLiteral("CreateCoreWebView2Controller")).size() +
           Calls(Environment, QStringLiteral("CreateCoreWebView2ControllerWithOptions")).size();
  }
};

TEST_F(HTTPWV2Panel, CreationBuildsTheBarTheBrowserAndTheWorkerAtBothDensities) {
  for (const int Ppi : {96, 192}) {
    SCOPED_TRACE(Ppi);
    THTTPWV2Panel& Tab = MakePanel(Ppi);
    const int Scale = Ppi / 96;
    ASSERT_NE(Tab.StatusBar(), nullptr);
    EXPECT_EQ(Tab.StatusBar()->Height(), 22 * Scale);
    EXPECT_EQ(Tab.StatusBar()->Align(), alBottom);
    EXPECT_FALSE(Tab.StatusBar()->SizeGrip());
    const auto& Panels = Tab.StatusBar()->Panels();
    ASSERT_EQ(Panels.size(), 5u);
    // The text panel takes what the four fixed panels leave: 4 times 30 is 120 at 96 ppi and 240
    // at 192 ppi, where the scale is 2.
    EXPECT_EQ(Panels[0].Width, Tab.StatusBar()->Width() - 120 * Scale);
    for (size_t I = 1; I < Panels.size(); ++I) EXPECT_EQ(Panels[I].Width, 30 * Scale) << I;

    ASSERT_NE(Tab.ButtonBar(), nullptr);
    EXPECT_FALSE(Tab.ButtonBar()->BackEnabled());
    EXPECT_FALSE(Tab.ButtonBar()->ForwardEnabled());
    EXPECT_FALSE(Tab.ButtonBar()->ShowTor());

    ASSERT_NE(Tab.WebBrowserContainer(), nullptr);
    EXPECT_TRUE(Tab.WebBrowserContainer()->HandleAllocated()) << "the window parent's window is made at once";
    EXPECT_EQ(Tab.WebBrowserContainer()->Align(), alClient);
    EXPECT_EQ(Tab.WebBrowserContainer()->Browser(), Tab.WebBrowser());
    EXPECT_FALSE(Tab.InitializedBrowser()) << "no browser window before the first page";
    EXPECT_TRUE(Tab.HasFeedLists());

    ASSERT_NE(Tab.Thread(), nullptr);
    EXPECT_NE(Tab.ThreadID(), 0u);
    EXPECT_EQ(Tab.ThreadID(), Tab.Thread()->ThreadID());
    ASSERT_TRUE(WaitReady());
    FreePage();
  }
}

TEST_F(HTTPWV2Panel, TheBarsFileFiltersAreTheTabsAndFollowTheLanguage) {
  THTTPWV2Panel& Tab = MakePanel();
  // The expected texts are built anew at each call, so the same lambda gives the English filter
  // first and the Spanish one after the switch. Opening offers seven kinds, saving four of them.
  const auto Open = [] {
    return Tr(645) + "|*.htm;*.html|" + Tr(1621) + "|*.url|" + Tr(1376) + "|*.pdf|" + Tr(1302) +
           "|*.jpg;*.jpeg;*.png;*.gif;*.bmp;*.ico;*.svg|" + Tr(1993) + "|*.mht|" + Tr(1261) + "|*.txt|" + Tr(580) +
           "|*.*";
  };
  const auto Save = [] {
    return Tr(645) + "|*.htm;*.html|" + Tr(1621) + "|*.url|" + Tr(1993) + "|*.mht|" + Tr(1261) + "|*.txt";
  };
  const QString English = Open();
  EXPECT_EQ(Tab.ButtonBar()->OpenFileFilter(), English);
  EXPECT_EQ(Tab.ButtonBar()->SaveFileFilter(), Save());
  // Written out in words, as the comparisons above take both sides from the same translation
  // numbers and would agree even if these numbers led to other texts.
  EXPECT_TRUE(English.startsWith(QStringLiteral("HTML files|*.htm;*.html|Internet shortcuts|*.url|")));

  GlobalTranslations().DefaultSpanishValues();
  // The translations are global to the process, so English has to come back even if an ASSERT ends
  // the test early.
  const auto Restore = qScopeGuard([] { GlobalTranslations().DefaultEnglishValues(); });
  Tab.UpdateTranslation();
  // If the language switch had changed nothing, the two checks below would pass without the bar
  // being rebuilt.
  ASSERT_NE(Open(), English);
  EXPECT_EQ(Tab.ButtonBar()->OpenFileFilter(), Open()) << "rebuilt in the new language";
  EXPECT_EQ(Tab.ButtonBar()->SaveFileFilter(), Save());
}

TEST_F(HTTPWV2Panel, TheTabsMutexesCarryItsBrowserID) {
  // Installed before the panel is made, since the mutex names are recorded during its creation.
  // For a browser ID of 5 the first would be Quillmere5_peta_mutex.
  TRecordingWV2Panel::Install();
  MakePanel();
  const QString ID = QString::number(Panel->WebBrowserID());
  EXPECT_EQ(TRecordingWV2Panel::MutexNames(),
            (QStringList{QStringLiteral("Quillmere") + ID + QStringLiteral("_peta_mutex"),
                         QStringLiteral("Quillmere") + ID + QStringLiteral("_brin_mutex")}))
      << "the tab body numbers every web tab anew, so no two tabs share a mutex";
  TRecordingWV2Panel::Uninstall();
}

TEST_F(HTTPWV2Panel, TheFirstPageFollowsTheDefaultTaskAndTheNewTabSetting) {
  struct TRow {
    int DefaultTask;
    int NewBrowserTab;
    bool Browser;        // a browser window is made
    bool HomeNavigated;  // the home page is its first address
    bool SpeedDial;
  };
  const QString Home = QStringLiteral("https://home.example.test/");
  // With default task 0 the new-tab setting decides: 0 opens the home page, 1 shows the speed dial
  // without making a browser, and 7 makes a browser but navigates nowhere. With default task 1 the
  // setting 0 no longer counts, and the tab stays without a page.
  for (const TRow& Row : {TRow{0, 0, true, true, false}, TRow{0, 1, false, false, true},
                          TRow{0, 7, true, false, false}, TRow{1, 0, false, false, false}}) {
    SCOPED_TRACE(testing::Message() << "task " << Row.DefaultTask << ", setting " << Row.NewBrowserTab);
    // The settings must be there before the panel, as the ready message reads them. The cleared
    // log makes the controller and navigation counts those of this row alone.
    Settings().SetNewBrowserTab(Row.NewBrowserTab);
    Settings().SetHomePage(Home);
    ClearCallLog();
    THTTPWV2Panel& Tab = ReadyPanel(Row.DefaultTask);
    if (Row.Browser) {
      ASSERT_TRUE(WaitInitialized(Tab));
    }
    Pump();
    EXPECT_EQ(ControllersMade(), Row.Browser ? 1 : 0);
    const auto Navigated = Calls(QStringLiteral("ICoreWebView2"), QStringLiteral("Navigate"));
    // The empty check comes first because front() on an empty list is undefined; a row without any
    // navigation compares as false.
    EXPECT_EQ(!Navigated.isEmpty() && Navigated.front().value(u"uri").toString() == Home, Row.HomeNavigated);
    if (Row.Browser && !Row.HomeNavigated) {
      EXPECT_TRUE(Navigated.isEmpty()) << "an empty default address";
    }
    EXPECT_EQ(Tab.SpeedDialVisible(), Row.SpeedDial);
    EXPECT_TRUE(Tab.ButtonBar()->EnabledComp());
    EXPECT_NE(Tab.Status(), kPanelStatusInitialising) << "ResetStatus ran";
    FreePage();
  }
}

TEST_F(HTTPWV2Panel, DefaultTaskTwoReadsTheCommandLine) {
  TRecordingWV2Panel::Install();
  ReadyPanel(2);
  auto* Tab = dynamic_cast<TRecordingWV2Panel*>(Panel);
  ASSERT_NE(Tab, nullptr);
  // Task 2 hands the choice of the first page to CheckParameters, and the recording panel just
  // logs that call. Hence no controller is made, whatever the new-tab setting says.
  EXPECT_EQ(Tab->Log, QStringList{QStringLiteral("CheckParameters")});
  EXPECT_EQ(ControllersMade(), 0);
  TRecordingWV2Panel::Uninstall();
}

TEST_F(HTTPWV2Panel, ThePrivateTabsBrowserIsPrivate) {
  Settings().SetNewBrowserTab(0);
  THTTPWV2Panel& Tab = ReadyPanel(0, kPageTypeWebView2WebPrivate);
  ASSERT_TRUE(WaitInitialized(Tab));
  // Privacy has to reach three places: the browser object, the worker thread, and the controller
  // options, whose profile name keeps the data apart from the ordinary tabs.
  EXPECT_TRUE(Tab.WebBrowser()->IsInPrivateModeEnabled);
  EXPECT_TRUE(Tab.ThreadPrivateMode());
  const auto Options = Calls(QStringLiteral("ICoreWebView2ControllerOptions"), QStringLiteral("put_ProfileName"));
  ASSERT_FALSE(Options.isEmpty());
  EXPECT_EQ(Options.front().value(u"value").toString(), QStringLiteral("PrivateMode"));
}

TEST_F(HTTPWV2Panel, TheCaptionTable) {
  THTTPWV2Panel& Tab = MakePanel();
  const QString Private = QStringLiteral(" - ") + Tr(1622);
  struct TRow {
    QString Pending, Title, Current;
    bool PrivateMode;
    QString Caption;
  };
  const QString Page = QStringLiteral("https://page.example.test/");
  // The pending address wins over the title, and the title over the current address. A blank
  // address, compared without case or outer spaces, gives an empty caption, and a blank pending
  // one does so even when there is a title. The private suffix follows a title but not an address,
  // as the last row shows.
  for (const TRow& Row : {
           TRow{Page, QStringLiteral("News"), QString(), false, Page},
           TRow{QStringLiteral("  About:Blank "), QStringLiteral("News"), Page, false, QString()},
           TRow{QString(), QStringLiteral("News"), QString(), false, QStringLiteral("News")},
           TRow{QString(), QStringLiteral("News"), QString(), true, QStringLiteral("News") + Private},
           TRow{QString(), QStringLiteral("News"), QStringLiteral("about:blank"), false, QStringLiteral("News")},
           TRow{QString(), QString(), QStringLiteral(" ABOUT:blank"), false, QString()},
           TRow{QString(), QString(), Page, true, Page},
       }) {
    SCOPED_TRACE(Row.Caption.toStdString());
    // Each row sets all four values, so none is left over from the row before.
    Tab.SetPendingURI(Row.Pending);
    Tab.SetCurrentTitle(Row.Title);
    Tab.SetCurrentURI(Row.Current);
    Tab.SetPrivateMode(Row.PrivateMode);
    EXPECT_EQ(Tab.GetTabCaption(0), Row.Caption);
  }
}

TEST_F(HTTPWV2Panel, TheCurrentAddressKeepsItsDateUntilItChanges) {
  THTTPWV2Panel& Tab = MakePanel();
  Tab.SetCurrentURI(QStringLiteral("https://a.example.test/"));
  const TDateTime First = Tab.CurrentURIDate();
  // Setting the same address again must not count as a new visit, so the date stays as it was.
  Tab.SetCurrentURI(QStringLiteral("https://a.example.test/"));
  EXPECT_EQ(Tab.CurrentURIDate(), First);
  EXPECT_EQ(Tab.CurrentOrigin(), QStringLiteral("https://a.example.test"));
  Tab.SetPendingURI(QString());
  // 4294967293 is the highest number kept. One more, 4294967294, still fits the 32 bits but
  // already starts again at 0.
  Tab.SetDocID(4294967293u);
  EXPECT_EQ(Tab.DocID(), 4294967293u);
  Tab.SetDocID(Tab.DocID() + 1);
  EXPECT_EQ(Tab.DocID(), 0u) << "4294967294 and above wrap to 0";
}

TEST_F(HTTPWV2Panel, CloseQueryLetsTheTabUnload) {
  Settings().SetNewBrowserTab(0);
  EXPECT_TRUE(MakePanel().CanUnload()) << "no browser window yet";
  FreePage();
  THTTPWV2Panel& Ready = ReadyPanel(0);
  ASSERT_TRUE(WaitInitialized(Ready));
  // With a browser window the tab may not go until it has been asked. CloseQuery agrees and also
  // sets the state that CanUnload reports, so it has to come before the unload.
  EXPECT_FALSE(Ready.CanUnload());
  EXPECT_TRUE(Ready.CloseQuery(false));
  EXPECT_TRUE(Ready.CanUnload());
}

TEST_F(HTTPWV2Panel, AMutexThatCannotBeHadGivesTheDefaults) {
  TRecordingWV2Panel::Install();
  TRecordingWV2Panel::SetRefuseMutexes(true);
  THTTPWV2Panel& Tab = MakePanel();
  // The mutex exists; what is refused is taking it. The values set below therefore do not come
  // back: each getter answers its default, such as 999 or an empty address, instead of waiting or
  // reading without the lock.
  EXPECT_TRUE(Tab.HasBrowserInfoMutex());
  Tab.SetStatus(kPanelStatusBusy);
  Tab.SetCurrentURI(QStringLiteral("https://a.example.test/"));
  EXPECT_EQ(Tab.UAImpersonator(), 999);
  EXPECT_EQ(Tab.Status(), kPanelStatusIdle);
  EXPECT_TRUE(Tab.CurrentURI().isEmpty());
  EXPECT_TRUE(Tab.Initializing());
  EXPECT_FALSE(Tab.SetFavIconInfo(QStringLiteral("https://a.example.test/i.png"), Tab.DocID()));
  EXPECT_EQ(Tab.PendingTaskMask(), 0u) << "no bit without the lock";
  // The refusal is kept in the class, not in this panel, so it has to be switched off for the
  // tests that follow.
  TRecordingWV2Panel::SetRefuseMutexes(false);
  TRecordingWV2Panel::Uninstall();
}

TEST_F(HTTPWV2Panel, TheStatusTable) {
  THTTPWV2Panel& Tab = MakePanel();
  ASSERT_TRUE(WaitReady());
  ASSERT_NE(Tab.Thread(), nullptr);
  struct TRow {
    int WorkerStatus;
    int Before;
    bool Busy;
    int After;
  };
  // An idle worker makes the panel idle whatever the argument says. A busy one makes it busy only
  // if the argument allows it, and otherwise leaves the status alone, as an initialising worker
  // leaves the error in the last row.
  for (const TRow& Row : {TRow{THREAD_STATUS_IDLE, kPanelStatusBusy, false, kPanelStatusIdle},
                          TRow{THREAD_STATUS_IDLE, kPanelStatusBusy, true, kPanelStatusIdle},
                          TRow{THREAD_STATUS_BUSY, kPanelStatusIdle, true, kPanelStatusBusy},
                          TRow{THREAD_STATUS_BUSY, kPanelStatusIdle, false, kPanelStatusIdle},
                          TRow{THREAD_STATUS_INITIALIZING, kPanelStatusError, false, kPanelStatusError}}) {
    SCOPED_TRACE(testing::Message() << Row.WorkerStatus << " " << Row.Before << " " << Row.Busy);
    Tab.Thread()->SetStatus(Row.WorkerStatus);
    Tab.SetStatus(Row.Before);
    Tab.ResetStatus(Row.Busy);
    EXPECT_EQ(Tab.Status(), Row.After);
  }
  // The last row left the worker initialising. It is put back to idle, so that the busy status
  // below can come from the pending address alone.
  Tab.Thread()->SetStatus(THREAD_STATUS_IDLE);

  Tab.SetPendingURI(QStringLiteral("https://wait.example.test/"));
  Tab.UpdateStatus();
  EXPECT_EQ(Tab.Status(), kPanelStatusBusy);
  EXPECT_TRUE(Tab.ButtonBar()->Loading());
  Tab.SetScreenCursor();
  EXPECT_EQ(ScreenCursor(), crAppStart);
  Tab.SetPendingURI(QString());
  Tab.UpdateStatus();
  EXPECT_EQ(Tab.Status(), kPanelStatusIdle);
  EXPECT_FALSE(Tab.ButtonBar()->Loading());
  Tab.SetScreenCursor();
  EXPECT_EQ(ScreenCursor(), crDefault);
  Tab.SetStatus(kPanelStatusInitialising);
  Tab.SetScreenCursor();
  EXPECT_EQ(ScreenCursor(), crDefault) << "only status 2 is busy";
}

TEST_F(HTTPWV2Panel, TheSettingsPushAndTheBarsSwitchesReachTheBrowser) {
  Settings().SetNewBrowserTab(0);
  THTTPWV2Panel& Tab = ReadyPanel(0);
  ASSERT_TRUE(WaitInitialized(Tab));
  // The setting's 2 turns scripts off and 1 turns them on. Changing it does not touch a running
  // browser; UpdateCfg carries it over.
  Settings().SetWV2WBJavascript(2);
  Tab.UpdateCfg();
  EXPECT_FALSE(Tab.WebBrowser()->ScriptEnabled());
  Settings().SetWV2WBJavascript(1);
  Tab.UpdateCfg();
  EXPECT_TRUE(Tab.WebBrowser()->ScriptEnabled());

  ASSERT_TRUE(Tab.ButtonBar()->OnExecuteScripts);
  // The handler is called as the button bar would call it. The setting still says 1, so scripts
  // going off shows that the bar's switch acts on this tab's browser directly.
  Tab.ButtonBar()->OnExecuteScripts(Tab.ButtonBar(), false);
  EXPECT_FALSE(Tab.WebBrowser()->ScriptEnabled());
  ASSERT_TRUE(Tab.ButtonBar()->OnOffline);
  Tab.ButtonBar()->OnOffline(Tab.ButtonBar(), true);
  EXPECT_TRUE(Tab.WebBrowser()->Offline());
  Tab.ButtonBar()->OnOffline(Tab.ButtonBar(), false);
  EXPECT_FALSE(Tab.WebBrowser()->Offline());
}

TEST_F(HTTPWV2Panel, TheEngineAndProxyTexts) {
  THTTPWV2Panel& Tab = MakePanel();
  EXPECT_EQ(Tab.GetRenderingEngine(), Tr(2023));
  // Types 0 to 3 have a text each. A number beyond them, next to the range or far off, gives an
  // empty text rather than an error.
  for (const auto& [Type, Text] : std::initializer_list<std::pair<int, QString>>{
           {0, Tr(1398)}, {1, Tr(1415)}, {2, Tr(1416)}, {3, Tr(1417)}, {4, QString()}, {100, QString()}}) {
    Settings().SetWV2WBProxyType(Type);
    EXPECT_EQ(Tab.GetProxyInfo(), Text) << Type;
  }
  EXPECT_EQ(Tab.ZoomStep(), 6);
}

}  // namespace
