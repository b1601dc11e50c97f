// The legacy tab's panel over the scripted control: its creation from the
// settings, opening and navigating, the caption, the status bar's parts, show and
// hide, the mouse wheel, configuration changes and the teardown.
#include <QJsonDocument>

#include "i18n/uTranslations.h"
#include "resources/elements/uEIPResourceElement.h"
#include "platform/vcl/Buttons.h"
#include "service/settings/uDMSettings.h"
#include "support/CallLogFilter.h"
#include "web/common/uButtonBar.h"
#include "web/trident/HTTPIEPanelFixture.h"
#include "web/trident/uHTTPIEPanelStatusBar.h"

namespace {
const QString kHome = QStringLiteral("http://home.test/");
const QString kFirst = QStringLiteral("http://first.test/");
const QString kSecond = QStringLiteral("http://second.test/");

// The index of the first call of that object and member in the log; -1 for none.
int FirstCall(const QJsonArray& aLog, const QString& aObject, const QString& aMember, int aFrom = 0) {
  // Starting at aFrom lets a search go on behind an earlier hit; an aFrom at or past the end gives
  // -1.
  for (int I = aFrom; I < aLog.size(); ++I) {
    const QJsonObject Call = aLog.at(I).toObject();
    if (Call.value(QLatin1String("object")).toString() == aObject &&
        Call.value(QLatin1String("member")).toString() == aMember)
      return I;
  }
  return -1;
}

// A wheel turn of one notch away from the user at that screen point.
TMessage WheelAt(const TPoint& aScreen) {
  // The high word of WPARAM holds the turn, 120 for one notch, and the low word, the keys held,
  // stays 0. LPARAM packs the point: X 300 and Y 200 give 200 * 65536 + 300 = 13107500. The mask
  // keeps a negative X from spilling its sign bits into Y's half.
  return TMessage{win::WM_MOUSEWHEEL, static_cast<win::WPARAM>(120u << 16),
                  static_cast<win::LPARAM>((aScreen.Y << 16) | (aScreen.X & 0xFFFF)), 0};
}

QString LogText(const QJsonArray& aLog) { return QString::fromUtf8(QJsonDocument(aLog).toJson()); }
}  // namespace

// The counts below come from the library's one call log, so a test clears it right before the step
// whose calls it wants to count.
class HTTPIEPanelTest : public HTTPIEPanelFixture {
 protected:
  void UseProxySettings(bool aOn, const QString& aServer, int aPort) {
    Settings().SetIEWBUseProxy(aOn);
    Settings().SetIEWBProxyServer(aServer);
    Settings().SetIEWBProxyPort(aPort);
  }
  [[nodiscard]] int ProxySets() const {
    int Count = 0;
    // Counts the session options numbered 38, which the tests expect once for each time a usable
    // proxy is applied.
    for (const QJsonObject& Call : Calls(QStringLiteral("UrlLayer"), QStringLiteral("SetSessionOption")))
      if (Call.value(QLatin1String("option")).toInt() == 38) ++Count;
    return Count;
  }
  [[nodiscard]] int ProxyResets() const {
    int Count = 0;
    // Counts option 39, which the tests expect when UpdateCfg finds no usable proxy.
    for (const QJsonObject& Call : Calls(QStringLiteral("UrlLayer"), QStringLiteral("SetSessionOption")))
      if (Call.value(QLatin1String("option")).toInt() == 39) ++Count;
    return Count;
  }
  // A ready tab that shows aURI.
  THTTPIEPanel& ReadyAt(const QString& aURI) {
    // The address has to be among the served pages before this is called. The wait ends once the
    // document reports the address; pending tasks of the panel may still be open then.
    THTTPIEPanel& P = MakePanel();
    EXPECT_TRUE(WaitReady());
    EXPECT_TRUE(P.NavigateTo(aURI));
    EXPECT_TRUE(PumpUntil([&] { return P.DocumentURL() == aURI; }));
    return P;
  }
  // At 192 pixels per inch a height of 22 becomes 22 * 192 / 96 = 44; at 96 the value stays as it
  // is.
  int ScaledBy(int aValue, int aPpi) const { return MulDiv(aValue, aPpi, 96); }
};

// --- Creation ------------------------------------------------------------------------------------------

TEST_F(HTTPIEPanelTest, CreationFollowsThePartsOrderAndTheSettings) {
  for (const int Ppi : {96, 192}) {
    SCOPED_TRACE(Ppi);
    // The second round needs a new page and form. In the first round there is neither, and both
    // steps do nothing.
    FreePage();
    Form.reset();
    // The settings are written before MakePanel because the checks below expect the new control to
    // carry them already.
    Settings().SetHomePage(kHome);
    Settings().SetIEWBUserAgent(QStringLiteral("Agent/1.0"));
    Settings().SetIEWBDoNotTrack(true);
    Settings().SetIEWBImpResp(true);
    UseProxySettings(true, QStringLiteral("proxy.test"), 3128);
    // Without this the second round would also count the proxy call of the first, and ProxySets
    // would give 2.
    ClearCallLog();
    THTTPIEPanel& P = MakePanel(Ppi);

    TStatusBarEx* Bar = P.StatusBar();
    ASSERT_NE(Bar, nullptr);
    EXPECT_EQ(Bar->Height(), ScaledBy(22, Ppi));
    EXPECT_EQ(Bar->Align(), alBottom);
    EXPECT_FALSE(Bar->SizeGrip());
    EXPECT_FALSE(Bar->TabStop());
    ASSERT_EQ(Bar->Panels().size(), 3u);
    // The two right parts have a fixed width and the text part gets the rest: at 96 it is the bar
    // less 60, at 192 the bar less 120, with 60 for each right part.
    EXPECT_EQ(Bar->Panels()[0].Width, Bar->Width() - ScaledBy(60, Ppi));
    EXPECT_EQ(Bar->Panels()[1].Width, ScaledBy(30, Ppi));
    EXPECT_EQ(Bar->Panels()[2].Width, ScaledBy(30, Ppi));

    TButtonBar* Buttons = P.ButtonBar();
    ASSERT_NE(Buttons, nullptr);
    // A new tab has nowhere to go back or forward to.
    EXPECT_FALSE(Buttons->BackBtn()->Enabled());
    EXPECT_FALSE(Buttons->ForwardBtn()->Enabled());
    // The loop takes the events by address and checks that each has a handler, since a button
    // without one would do nothing when clicked.
    for (const auto* Event : {&Buttons->OnDownloadImages, &Buttons->OnDownloadVideos, &Buttons->OnDownloadBgSounds,
                              &Buttons->OnDownloadActiveX, &Buttons->OnExecuteActiveX, &Buttons->OnExecuteScripts,
                              &Buttons->OnExecuteJava, &Buttons->OnDownloadFrames, &Buttons->OnOffline,
                              &Buttons->OnSilent})
      EXPECT_TRUE(static_cast<bool>(*Event));

    TWebBrowserEx2* B = P.WebBrowser();
    ASSERT_NE(B, nullptr);
    // The control's name ends in the panel's browser number, so it can be told from that of
    // another tab.
    EXPECT_EQ(B->Name(), QStringLiteral("WebBrowser") + QString::number(P.WebBrowserID()));
    EXPECT_EQ(B->Align(), alClient);
    EXPECT_FALSE(B->Silent());
    EXPECT_TRUE(B->RegisterAsBrowser());
    EXPECT_FALSE(B->IsChildForm());
    EXPECT_TRUE(B->UseCustomizedHome());
    // MakePanel was called with its default page type, so neither private flag may be on; the
    // private page has its own test below.
    EXPECT_FALSE(B->PrivateMode());
    EXPECT_FALSE(B->AllowPrivateMode());
    EXPECT_EQ(B->UAStyle(), QStringLiteral("body{color:black; background-color:white}"));
    EXPECT_EQ(B->CustomizedHome(), kHome);
    EXPECT_EQ(B->UserAgent(), QStringLiteral("Agent/1.0"));
    EXPECT_EQ(B->SessionUserAgent(), QStringLiteral("Agent/1.0"));
    EXPECT_TRUE(B->DoNotTrack());
    EXPECT_TRUE(P.ImprovedResponsiveness());

    // The proxy before the features, the features once the control's window exists.
    const QJsonArray Log = CallLog();
    // FirstCall gives -1 for a missing call. Proxy is therefore asserted first, as any Feature
    // index would be greater than -1; a missing Feature call fails the comparison by itself.
    const int Proxy = FirstCall(Log, QStringLiteral("UrlLayer"), QStringLiteral("SetSessionOption"));
    const int Feature = FirstCall(Log, QStringLiteral("UrlLayer"), QStringLiteral("SetFeatureEnabled"));
    ASSERT_GE(Proxy, 0) << LogText(Log).toStdString();
    EXPECT_GT(Feature, Proxy);
    EXPECT_EQ(ProxySets(), 1);
    // The worker thread already exists here, before the panel has been pumped to its ready state.
    EXPECT_NE(P.ThreadID(), 0u);
    // Ready: the control without a document still counts as working.
    EXPECT_TRUE(WaitReady());
    EXPECT_EQ(P.Thread()->Status(), THREAD_STATUS_IDLE);
  }
}

TEST_F(HTTPIEPanelTest, APrivatePageOpensThisPanelInPrivateModeAndItsNavigationsGoAsPrivateOnes) {
  ServePages(QJsonArray{Page(kFirst)});
  THTTPIEPanel& P = MakePanel(96, {}, kPageTypeIEWebPrivate);
  ASSERT_NE(P.WebBrowser(), nullptr);
  EXPECT_TRUE(P.PrivateMode());
  EXPECT_TRUE(P.WebBrowser()->PrivateMode());
  // Both page types need a registered factory, or a page of the type without one would come up
  // with no panel.
  EXPECT_TRUE(HasTabPanelFactory(kPageTypeIEWeb));
  EXPECT_TRUE(HasTabPanelFactory(kPageTypeIEWebPrivate));
  // No history, no cache read or written: the control keeps such a page off the record.
  ASSERT_TRUE(WaitReady());
  EXPECT_TRUE(P.OpenURI(kFirst, true));
  ASSERT_TRUE(PumpUntil([&] { return P.DocumentURL() == kFirst; })) << LogText(CallLog()).toStdString();
  // The window's first creation asks for its empty last address, which the control refuses.
  QList<QJsonObject> Sent = CallArguments(CallLog(), QStringLiteral("WebBrowser"), QStringLiteral("Navigate"));
  // The refused empty request is in the log too, so it is taken out before the navigations are
  // counted.
  Sent.removeIf([](const QJsonObject& aSent) { return aSent.value(QLatin1String("url")).toString().isEmpty(); });
  ASSERT_EQ(Sent.size(), 1);
  // The flags add up from the control's navigation constants: 2 for no history, 4 for no read from
  // the cache and 8 for no write to it, which makes 14.
  EXPECT_EQ(Sent[0].value(QLatin1String("flags")).toInt(), 14);
}

TEST_F(HTTPIEPanelTest, TheProxyIsSetOnlyWhenOnWithAServerAndAPortAndUpdateCfgResetsIt) {
  const struct {
    bool On;
    QString Server;
    int Port;
    bool Set;
  } Rows[] = {{true, QStringLiteral("proxy.test"), 8080, true},
              {true, QString(), 8080, false},
              {true, QStringLiteral("proxy.test"), 0, false},
              {false, QStringLiteral("proxy.test"), 8080, false}};
  // Only the first row has the switch on, a server and a port above 0. Each of the others lacks
  // exactly one of the three, so a dropped condition shows up in its own row.
  for (const auto& Row : Rows) {
    SCOPED_TRACE(Row.Server.toStdString() + ":" + std::to_string(Row.Port) + (Row.On ? " on" : " off"));
    FreePage();
    Form.reset();
    UseProxySettings(Row.On, Row.Server, Row.Port);
    ClearCallLog();
    THTTPIEPanel& P = MakePanel();
    // At creation an unusable proxy leads to no call at all, neither a set nor a reset.
    EXPECT_EQ(ProxySets(), Row.Set ? 1 : 0);
    EXPECT_EQ(ProxyResets(), 0);
    // The text follows the switch alone: the rows that are on but lack a server or a port still
    // expect the text for on.
    EXPECT_EQ(P.GetProxyInfo(), Tr(Row.On ? 1397 : 1398));

    ClearCallLog();
    P.UpdateCfg();
    // UpdateCfg makes one of the two calls in every row: a set for a usable proxy, otherwise a
    // reset, so that a proxy set earlier doesn't stay in force.
    EXPECT_EQ(ProxySets(), Row.Set ? 1 : 0);
    EXPECT_EQ(ProxyResets(), Row.Set ? 0 : 1);
  }
}

TEST_F(HTTPIEPanelTest, UpdateCfgCarriesTheEngineSettingsOver) {
  // The panel is made before the settings change, so the new values can reach the control only
  // through UpdateCfg.
  THTTPIEPanel& P = MakePanel();
  Settings().SetHomePage(kSecond);
  Settings().SetIEWBUserAgent(QStringLiteral("Other/2"));
  Settings().SetIEWBDoNotTrack(false);
  Settings().SetIEWBImpResp(true);
  P.UpdateCfg();
  EXPECT_EQ(P.WebBrowser()->CustomizedHome(), kSecond);
  EXPECT_EQ(P.WebBrowser()->UserAgent(), QStringLiteral("Other/2"));
  EXPECT_FALSE(P.WebBrowser()->DoNotTrack());
  EXPECT_TRUE(P.ImprovedResponsiveness());
}

// --- Opening -------------------------------------------------------------------------------------------

TEST_F(HTTPIEPanelTest, AnAddressAskedBeforeTheWorkerIsReadyWaitsAndOpensOnReady) {
  ServePages(QJsonArray{Page(kFirst)});
  THTTPIEPanel& P = MakePanel();
  // Nothing has been pumped since MakePanel, so the panel hasn't handled the worker's report yet.
  // The checks down to the empty document rely on this and must stay ahead of WaitReady.
  ASSERT_EQ(P.Status(), kPanelStatusInitialising);
  // OpenURI returns true although the address is only kept for later, as the pending action and
  // address below show.
  EXPECT_TRUE(P.OpenURI(kFirst, true));
  EXPECT_EQ(P.PendingAction(), 2);
  EXPECT_EQ(P.PendingURI(), kFirst);
  // The caption shows the waiting address, so the tab has a name before its page loads.
  EXPECT_EQ(P.GetTabCaption(TabPage->PageID()), kFirst);
  EXPECT_TRUE(Calls(QStringLiteral("WebBrowser"), QStringLiteral("Navigate2")).isEmpty() &&
              P.DocumentURL().isEmpty());

  ASSERT_TRUE(WaitReady());
  EXPECT_TRUE(PumpUntil([&] { return P.DocumentURL() == kFirst; })) << LogText(CallLog()).toStdString();
  EXPECT_EQ(P.CurrentURI(), kFirst);
  // The pending action has to be back at 0 once the address is opened, or the tab would go on
  // counting it as outstanding.
  EXPECT_EQ(P.PendingAction(), 0);
  EXPECT_TRUE(P.ButtonBar()->EnabledComp());
}

TEST_F(HTTPIEPanelTest, ABackgroundTabOpensNothingUntilItIsShown) {
  ServePages(QJsonArray{Page(kFirst)});
  // Shown once the worker is ready.
  {
    THTTPIEPanel& P = MakePanel();
    EXPECT_TRUE(P.OpenURI(TabPage->PageID(), kFirst, QString(), true, true));
    ASSERT_TRUE(WaitReady());
    // Being ready isn't enough for a delayed tab. The extra pumping gives a page opened too early
    // the time to load, so that the empty address below means something.
    Pump();
    EXPECT_TRUE(P.DocumentURL().isEmpty());
    EXPECT_EQ(P.PendingAction(), 2);
    // Showing the tab ends the delay, and as the worker is ready, the address opens from here.
    P.OpenDelayedURI();
    EXPECT_FALSE(P.Delayed());
    EXPECT_TRUE(PumpUntil([&] { return P.DocumentURL() == kFirst; }));
  }
  // The first tab goes before the second is made; the block above ends first so that its reference
  // P isn't used after that.
  FreePage();
  Form.reset();
  // Shown while the tab still starts: the address opens once the worker is ready.
  {
    THTTPIEPanel& P = MakePanel();
    EXPECT_TRUE(P.OpenURI(TabPage->PageID(), kFirst, QString(), true, true));
    // With the worker not ready, this clears the delay but leaves action 2 pending. The address
    // then opens when the panel becomes ready, without a second call.
    P.OpenDelayedURI();
    EXPECT_FALSE(P.Delayed());
    EXPECT_EQ(P.PendingAction(), 2);
    ASSERT_TRUE(WaitReady());
    EXPECT_TRUE(PumpUntil([&] { return P.DocumentURL() == kFirst; }));
  }
}

TEST_F(HTTPIEPanelTest, WithoutAStartTaskTheNewTabSettingChooses) {
  Settings().SetHomePage(kHome);
  ServePages(QJsonArray{Page(kHome), Page(QStringLiteral("about:blank"))});
  for (const int NewTab : {0, 1, 2}) {
    SCOPED_TRACE(NewTab);
    Settings().SetNewBrowserTab(NewTab);
    // MakePanel sets the default task to 1; the hook puts it to 0, and without a task of its own
    // the tab falls back on the setting.
    THTTPIEPanel& P = MakePanel(96, [](THTTPIETabPage& aPage) { aPage.SetDefaultTask(0); });
    ASSERT_TRUE(WaitReady());
    // 0 opens the home page, 1 shows the speed dial with the browser hidden, and 2 opens the blank
    // page.
    switch (NewTab) {
      case 0: EXPECT_TRUE(PumpUntil([&] { return P.DocumentURL() == kHome; })); break;
      case 1:
        EXPECT_TRUE(P.SpeedDialVisible());
        EXPECT_FALSE(P.GetBrowserVisible());
        break;
      default: EXPECT_TRUE(PumpUntil([&] { return P.CurrentURI() == QStringLiteral("about:blank"); })); break;
    }
    FreePage();
    Form.reset();
  }
}

// --- Caption -------------------------------------------------------------------------------------------

TEST(HTTPIEPanelCaption, FollowsPendingTitleAndAddress) {
  // The suffix is handed in, so the rows need neither a panel nor loaded translations.
  const QString Suffix = QStringLiteral("Private mode");
  const struct {
    QString Pending, Title, Current;
    bool Private;
    QString Expected;
  } Rows[] = {
      {kFirst, QStringLiteral("Title"), kSecond, false, kFirst},
      {QString(), QStringLiteral("Title"), kSecond, false, QStringLiteral("Title")},
      {QString(), QStringLiteral("Title"), kSecond, true, QStringLiteral("Title - Private mode")},
      {QString(), QString(), kSecond, false, kSecond},
      {QString(), QString(), QStringLiteral(" About:Blank "), false, QString()},
      {QStringLiteral("ABOUT:BLANK"), QStringLiteral("Title"), kSecond, false, QString()},
      {QString(), QString(), QStringLiteral("res://ieframe.dll/dnserror.htm#http://x/"), false, QString()},
      {QString(), QStringLiteral("about:blank"), kSecond, false, QStringLiteral("about:blank")},
  };
  // A pending address wins over the title, and the title over the current address. A blank or
  // error page as the address gives an empty caption, compared without regard to case or outer
  // spaces, so " About:Blank " counts too. A blank pending address hides even an existing title,
  // while a title that reads "about:blank" is shown as it is.
  for (const auto& Row : Rows)
    EXPECT_EQ(IETabCaption(Row.Pending, Row.Title, Row.Current, Row.Private, Suffix), Row.Expected)
        << Row.Pending.toStdString() << "|" << Row.Title.toStdString() << "|" << Row.Current.toStdString();
}

TEST_F(HTTPIEPanelTest, APrivateTabsCaptionCarriesTheTranslatedSuffix) {
  THTTPIEPanel& P = MakePanel(96, {}, kPageTypeIEWebPrivate);
  // No address is pending in this tab, so the caption is made from the title.
  P.SetCurrentTitle(QStringLiteral("News"));
  EXPECT_EQ(P.GetTabCaption(TabPage->PageID()), QStringLiteral("News - ") + Tr(1622));
}

// --- Closing and navigating ----------------------------------------------------------------------------

TEST_F(HTTPIEPanelTest, CloseQueryAsksThePageUnlessTheTabMustClose) {
  // This page answers the question whether it may be left with no, which is what CanUnload reports
  // below.
  ServePages(QJsonArray{Page(kFirst, QJsonObject{{QStringLiteral("unload"), false}})});
  THTTPIEPanel& P = ReadyAt(kFirst);
  EXPECT_FALSE(P.CanUnload());
  EXPECT_FALSE(P.CloseQuery(false));
  // With true the page's refusal doesn't count, so a tab that has to go can't be held back by its
  // page.
  EXPECT_TRUE(P.CloseQuery(true));
}

TEST_F(HTTPIEPanelTest, NavigateToRefusesAnEmptyAddressAndATabWaitingForItsEnd) {
  ServePages(QJsonArray{Page(kFirst)});
  THTTPIEPanel& P = MakePanel();
  ASSERT_TRUE(WaitReady());
  // DocID goes up by one with each document begun, so an unchanged number shows that the refused
  // call began none.
  const quint32 Before = P.DocID();
  EXPECT_FALSE(P.NavigateTo(QString()));
  EXPECT_EQ(P.DocID(), Before);
  TabPage->SetDelayedDestruction(true);
  // The false result means the page hasn't been removed yet: with the delay set, the tab now waits
  // for its end, the state the last check needs.
  EXPECT_FALSE(TabPage->RemovePageID(TabPage->PageID()));
  ASSERT_TRUE(P.WaitingDestruction());
  EXPECT_FALSE(P.NavigateTo(kFirst));
}

TEST_F(HTTPIEPanelTest, BeginDocumentStartsAFreshDocument) {
  THTTPIEPanel& P = MakePanel();
  ASSERT_TRUE(WaitReady());
  // The fields are given values first, so that finding them empty or false afterwards shows that
  // BeginDocument reset them.
  P.SetCurrentTitle(QStringLiteral("Old"));
  P.SetStatusText(QStringLiteral("Loading"));
  P.SetFavIconURI(QStringLiteral("http://old.test/favicon.ico"));
  P.SetShowLock(true);
  P.SetShowFeed(true);
  const quint32 Before = P.DocID();
  const QDateTime Date = P.CurrentURIDate();
  ASSERT_TRUE(P.BeginDocument(kSecond, true, true));
  EXPECT_EQ(P.DocID(), Before + 1);
  EXPECT_TRUE(P.CurrentTitle().isEmpty());
  EXPECT_TRUE(P.StatusText().isEmpty());
  EXPECT_TRUE(P.FavIconURI().isEmpty());
  EXPECT_EQ(P.SecureLockIcon(), 0);
  EXPECT_TRUE(P.FirstCompleted());
  EXPECT_FALSE(P.ShowLock());
  EXPECT_FALSE(P.ShowFeed());
  EXPECT_EQ(P.CurrentURI(), kSecond);
  // Both times may fall on the same clock reading, so equal dates have to pass as well.
  EXPECT_GE(P.CurrentURIDate(), Date);
  // The second argument asks for the address to be taken as the initial one too; the call below
  // passes false and the earlier one stays.
  EXPECT_EQ(P.InitialURI(), kSecond);
  EXPECT_EQ(P.ButtonBar()->URI(), kSecond);
  // Without the initial address asked for, it stays.
  ASSERT_TRUE(P.BeginDocument(kFirst, false, false));
  EXPECT_EQ(P.InitialURI(), kSecond);
  // The number still goes up when the initial address is kept, as this is a new document all the
  // same.
  EXPECT_EQ(P.DocID(), Before + 2);
}

TEST_F(HTTPIEPanelTest, BackForwardAndHomeBeginADocumentWithoutAnAddressFirst) {
  Settings().SetHomePage(kHome);
  ServePages(QJsonArray{Page(kFirst), Page(kSecond), Page(kHome)});
  THTTPIEPanel& P = ReadyAt(kFirst);
  // Back needs an earlier page and Forward a later one, so a second page is loaded before the
  // clicks.
  ASSERT_TRUE(P.NavigateTo(kSecond));
  ASSERT_TRUE(PumpUntil([&] { return P.DocumentURL() == kSecond; }));
  const struct {
    void (THTTPIEPanel::*Click)(TObject*);
    QString Lands;
  } Rows[] = {{&THTTPIEPanel::ButtonBarBack, kFirst},
              {&THTTPIEPanel::ButtonBarForward, kSecond},
              {&THTTPIEPanel::ButtonBarHome, kHome}};
  // The rows build on each other and must keep their order: Back goes from the second page to the
  // first, Forward returns to the second, and Home leaves both.
  for (const auto& Row : Rows) {
    SCOPED_TRACE(Row.Lands.toStdString());
    const quint32 Before = P.DocID();
    (P.*Row.Click)(nullptr);
    // The new document begins within the click itself, before anything is pumped; the address
    // arrives later with the navigation.
    EXPECT_EQ(P.DocID(), Before + 1);
    // The document began without an address: the initial one is empty.
    EXPECT_TRUE(P.InitialURI().isEmpty());
    EXPECT_TRUE(PumpUntil([&] { return P.DocumentURL() == Row.Lands; }));
  }
}

TEST_F(HTTPIEPanelTest, StopClearsThePendingAddressAndTheStatusText) {
  THTTPIEPanel& P = MakePanel();
  // The worker isn't ready yet, so the address stays pending and Stop has something to clear.
  EXPECT_TRUE(P.OpenURI(kFirst, true));
  P.SetStatusText(QStringLiteral("Waiting"));
  // Calls made while the control was created must not add to the count of Stop below.
  ClearCallLog();
  P.ButtonBarStop(nullptr);
  EXPECT_TRUE(P.PendingURI().isEmpty());
  EXPECT_EQ(P.PendingAction(), 0);
  EXPECT_TRUE(P.StatusText().isEmpty());
  // The flag is down again on return, so a later navigation isn't taken for part of the stop.
  EXPECT_FALSE(P.Stopping());
  EXPECT_EQ(Calls(QStringLiteral("WebBrowser"), QStringLiteral("Stop")).size(), 1);
}

// --- Status --------------------------------------------------------------------------------------------

TEST_F(HTTPIEPanelTest, BusyWhileTheBrowserWorksOrAnAddressIsPending) {
  ServePages(QJsonArray{Page(kFirst)});
  THTTPIEPanel& P = MakePanel();
  ASSERT_TRUE(WaitReady());
  ASSERT_TRUE(P.NavigateTo(kFirst));
  // Checked right after the call, because the load can finish as soon as messages are pumped. The
  // busy state below would then have no cause.
  ASSERT_TRUE(P.WebBrowser()->Occupied());
  P.UpdateStatus();
  EXPECT_EQ(P.Status(), kPanelStatusBusy);
  EXPECT_TRUE(P.ButtonBar()->Loading());

  ASSERT_TRUE(PumpUntil([&] { return !P.WebBrowser()->Occupied(); }));
  P.UpdateStatus();
  EXPECT_EQ(P.Status(), kPanelStatusIdle);
  EXPECT_FALSE(P.ButtonBar()->Loading());

  // The browser is at rest here, so the pending address alone has to make the tab busy.
  P.SetPendingURI(kFirst);
  P.UpdateStatus();
  EXPECT_EQ(P.Status(), kPanelStatusBusy);
  EXPECT_TRUE(P.ButtonBar()->Loading());
}

TEST_F(HTTPIEPanelTest, ThePopupBlockerPartCyclesAndTheHintsNameTheParts) {
  THTTPIEPanel& P = MakePanel();
  // The blocker starts from a known value, as the clicks below are judged by the order they step
  // through.
  P.SetPopUpBlocker(0);
  TStatusBarEx& Bar = *P.StatusBar();
  const int TextEnd = Bar.Panels()[0].Width;
  // At 96 pixels per inch each right part is 30 wide, so 10 past the text part lies in the blocker
  // part and 40 past it in the connection part.
  const int OnBlocker = TextEnd + 10;
  const int OnConnection = TextEnd + 40;

  P.StatusBarMouseMove(10, 5);
  EXPECT_TRUE(Bar.Hint().isEmpty());
  EXPECT_FALSE(Bar.ShowHint());
  P.StatusBarMouseMove(OnConnection, 5);
  EXPECT_EQ(Bar.Hint(), Tr(1495));
  EXPECT_TRUE(Bar.ShowHint());
  // Three clicks go from 0 to 1, to 2 and back to 0. The hint joins text 1575 with text 1576 plus
  // the value, so the first click gives 1577, the second 1578 and the third 1576.
  for (const int Expected : {1, 2, 0}) {
    P.StatusBarMouseUp(OnBlocker, 5);
    EXPECT_EQ(P.PopUpBlocker(), Expected);
    P.StatusBarMouseMove(OnBlocker, 5);
    EXPECT_EQ(Bar.Hint(), Tr(1575) + QStringLiteral(" : ") + Tr(1576 + Expected));
  }
  // A click on the text part changes nothing.
  P.StatusBarMouseUp(10, 5);
  EXPECT_EQ(P.PopUpBlocker(), 0);
}

TEST_F(HTTPIEPanelTest, TheConnectionPartAsksForThisPagesConnectionInformation) {
  // The service address is on the loopback interface, so the test asks no outside server.
  Settings().SetExternalIPServiceURI(QStringLiteral("http://127.0.0.1:9/"));
  THTTPIEPanel& P = MakePanel();
  // Counts the address lookups among the service object's pending resources; dynamic_cast gives
  // null for an element of another kind, which adds 0.
  const auto Lookups = [this] {
    TFastList<TResourceElement> Pending;
    Service->GetPendingResourcesList(Pending);
    int Count = 0;
    for (int I = 0; I < Pending.Count(); ++I) Count += dynamic_cast<TEIPResourceElement*>(Pending[I]) != nullptr;
    return Count;
  };
  // The check is on the difference, so a lookup that was already waiting doesn't upset it.
  const int Before = Lookups();
  P.StatusBarMouseUp(P.StatusBar()->Panels()[0].Width + 40, 5);
  // Read without pumping in between, while the new lookup is still on the pending list.
  EXPECT_EQ(Lookups(), Before + 1);
}

// --- Show, hide, full screen and the wheel -------------------------------------------------------------

TEST_F(HTTPIEPanelTest, WithTheStatusBarOffShowingTheBrowserKeepsItHidden) {
  THTTPIEPanel& P = MakePanel();
  P.SetVisibleStatusBar(false);
  // The speed dial takes the browser's place first, so that ShowWebBrowser later has something to
  // bring back.
  P.ShowSpeedDial();
  P.HideWebBrowser();
  EXPECT_FALSE(P.GetBrowserVisible());
  P.HideSpeedDial();
  P.ShowWebBrowser();
  // Showing the browser must respect the switch: the page returns, the bar doesn't.
  EXPECT_FALSE(P.StatusBar()->Visible());
  EXPECT_TRUE(P.GetBrowserVisible());
  P.SetVisibleStatusBar(true);
  // The browser is shown once more after the switch is on, and the bar has to come with it this
  // time.
  P.ShowWebBrowser();
  EXPECT_TRUE(P.StatusBar()->Visible());
}

TEST_F(HTTPIEPanelTest, EnteringFullScreenHidesButtonsAndStatusBar) {
  THTTPIEPanel& P = MakePanel();
  // Without this check, buttons that had never been visible would let the test pass.
  ASSERT_TRUE(P.VisibleButtons());
  P.UpdateFullScreenLayout();
  EXPECT_FALSE(P.VisibleButtons());
  EXPECT_FALSE(P.StatusBar()->Visible());
}

TEST_F(HTTPIEPanelTest, TheWheelOverThePageReachesTheDocumentWindow) {
  ServePages(QJsonArray{Page(kFirst)});
  THTTPIEPanel& P = ReadyAt(kFirst);
  const TRect Inner = P.WebBrowser()->BoundsRect();
  // The wheel message carries screen coordinates, while the browser's bounds are relative to the
  // panel, so the point is converted. The 20 pixels keep it clear of the page's edge.
  const TPoint OnPage = P.ClientToScreen(TPoint{Inner.Left + 20, Inner.Top + 20});
  TMessage Wheel = WheelAt(OnPage);
  ClearCallLog();
  bool Handled = false;
  P.HandleMouseWheelMsg(Wheel, Handled);
  EXPECT_TRUE(Handled);
  const QList<QJsonObject> Wheels = Calls(QStringLiteral("Page"), QStringLiteral("MouseWheel"));
  ASSERT_EQ(Wheels.size(), 1);
  // The turn must reach the innermost window, the one that shows the document, because the
  // control's outer windows don't scroll the page.
  EXPECT_EQ(Wheels[0].value(QLatin1String("window")).toString(), QStringLiteral("Internet Explorer_Server"));
  EXPECT_EQ(Wheels[0].value(QLatin1String("delta")).toInt(), 120);

  // Over a floating bookmark explorer above the page the page hears nothing.
  ASSERT_FALSE(P.ButtonBar()->DockedBookmarks());
  // The explorer is opened 10 pixels inside the page's corner so that it covers part of the page.
  P.ShowBookmarkExplorer(Inner.Left + 10, Inner.Top + 10);
  ASSERT_TRUE(PumpUntil([&] { return P.BookmarksExplorerVisible(); }));
  const TRect Floating = P.BookmarkExplorer()->BoundsRect();
  // The explorer's bounds are relative to its parent, so the parent converts their centre to
  // screen coordinates.
  const TPoint OnExplorer = P.BookmarkExplorer()->Parent()->ClientToScreen(
      TPoint{(Floating.Left + Floating.Right) / 2, (Floating.Top + Floating.Bottom) / 2});
  const TPoint Origin = P.ClientToScreen(TPoint{0, 0});
  // Turns the centre back into panel coordinates. The assertion then makes sure the point also
  // lies within the page, as otherwise an unhandled wheel would show only that the point was
  // outside it.
  const TPoint InPanel{OnExplorer.X - Origin.X, OnExplorer.Y - Origin.Y};
  ASSERT_TRUE(InPanel.X >= Inner.Left && InPanel.X < Inner.Right && InPanel.Y >= Inner.Top && InPanel.Y < Inner.Bottom);
  TMessage OverExplorer = WheelAt(OnExplorer);
  ClearCallLog();
  Handled = false;
  P.HandleMouseWheelMsg(OverExplorer, Handled);
  EXPECT_FALSE(Handled);
  EXPECT_TRUE(Calls(QStringLiteral("Page"), QStringLiteral("MouseWheel")).isEmpty());
  // The explorer is put away, so the last case depends on the position over the bar alone.
  P.HideBookmarkExplorer(true);

  // Outside the page (over the bar) nothing goes on.
  const TPoint OnBar = P.ClientToScreen(TPoint{5, 2});
  TMessage Outside = WheelAt(OnBar);
  ClearCallLog();
  Handled = false;
  P.HandleMouseWheelMsg(Outside, Handled);
  EXPECT_FALSE(Handled);
  EXPECT_TRUE(Calls(QStringLiteral("Page"), QStringLiteral("MouseWheel")).isEmpty());
}

// --- Downloads, removal and teardown -------------------------------------------------------------------

TEST_F(HTTPIEPanelTest, ThePageReadsThePanelsDownloadCount) {
  THTTPIEPanel& P = MakePanel();
  EXPECT_EQ(TabPage->ActiveFileDownloads(), 0);
  // The count is set on the panel and read through the page, which shows that the page asks its
  // panel for it.
  P.SetActiveFileDownloads(3);
  EXPECT_EQ(TabPage->ActiveFileDownloads(), 3);
}

TEST_F(HTTPIEPanelTest, RemovalBlanksThePageAndTheEndStartsWhenTheBlankPageCompletes) {
  ServePages(QJsonArray{Page(kFirst), Page(QStringLiteral("about:blank"))});
  THTTPIEPanel& P = ReadyAt(kFirst);
  TabPage->SetDelayedDestruction(true);
  EXPECT_FALSE(TabPage->RemovePageID(TabPage->PageID()));
  // The panel is hidden and disabled at once, although the page lives on until the blank page has
  // loaded, so the user can't work in a tab that is going.
  EXPECT_FALSE(P.Visible());
  EXPECT_FALSE(P.Enabled());
  // Outside a tab body the page's end is asked for at once: it stops waiting for the delay.
  EXPECT_TRUE(TabPage->DelayedDestruction());
  // The delay ends only after pumping, when the blank page has completed; that is why it is still
  // set just above.
  EXPECT_TRUE(PumpUntil([&] { return !TabPage->DelayedDestruction(); }));
  EXPECT_EQ(P.DocumentURL(), QStringLiteral("about:blank"));
  // A tab on its way out must not bring up dialogs.
  EXPECT_FALSE(P.ShowDialogs());
}

TEST_F(HTTPIEPanelTest, RemovalEndsThePageAtOnceWhenTheBlankPageCannotLoad) {
  ServePages(QJsonArray{Page(kFirst)});
  THTTPIEPanel& P = ReadyAt(kFirst);
  // Without the service object the panel cannot ask the control to navigate.
  P.SetDownloadManager(nullptr);
  TabPage->SetDelayedDestruction(true);
  EXPECT_FALSE(TabPage->RemovePageID(TabPage->PageID()));
  // The end isn't carried out within RemovePageID even here, so the caller can still use the page
  // on return; Pump then lets it happen.
  EXPECT_TRUE(TabPage->DelayedDestruction());
  Pump();
  EXPECT_FALSE(TabPage->DelayedDestruction());
  // The document is still the first page, so the end didn't wait for a blank page that could never
  // come.
  EXPECT_EQ(P.DocumentURL(), kFirst);
}

TEST_F(HTTPIEPanelTest, TeardownStopsTheBrowserInOrder) {
  ServePages(QJsonArray{Page(kFirst)});
  (void)ReadyAt(kFirst);
  // From here on the log holds just the calls of the teardown.
  ClearCallLog();
  FreePage();
  // Hidden, shut down (offline and silent), stopped, its download and its
  // processing stopped, then closed.
  QStringList Steps;
  // Turns the log into short steps. Property writes are kept with their number and commands with
  // theirs, whether sent by Exec or ExecWB; calls of other members are left out, so they may come
  // in between without failing the test.
  for (const QJsonValue& Value : CallLog()) {
    const QJsonObject Call = Value.toObject();
    const QString Member = Call.value(QLatin1String("member")).toString();
    const QJsonObject Arguments = Call.value(QLatin1String("arguments")).toObject();
    if (Member == QLatin1String("PutProperty"))
      Steps << QStringLiteral("put %1").arg(Arguments.value(QLatin1String("dispId")).toInt());
    else if (Member == QLatin1String("Stop"))
      Steps << Member;
    else if (Member == QLatin1String("Exec") || Member == QLatin1String("ExecWB"))
      Steps << QStringLiteral("exec %1").arg(Arguments.value(QLatin1String("command")).toInt());
  }
  // The whole list is compared, so a missing, repeated or swapped step fails, not just a wrong
  // one.
  EXPECT_EQ(Steps, (QStringList{QStringLiteral("put 402"), QStringLiteral("put 550"), QStringLiteral("put 551"),
                                QStringLiteral("Stop"), QStringLiteral("exec 30"), QStringLiteral("exec 23"),
                                QStringLiteral("exec 45")}));
}
