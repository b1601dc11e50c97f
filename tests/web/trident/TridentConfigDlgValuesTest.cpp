// Stored values through the legacy settings dialog and back: what each control
// shows for a setting and what OK writes again, and in which order.
#include "TridentConfigDlgFixture.h"
#include "foundation/uStartUpFlags.h"
#include "foundation/uUserAgents.h"
#include "support/LogCapture.h"

namespace {

using TridentConfigDlgValues = TridentConfigDlgFixture;

// One row of the round trip: Store prepares the settings before the dialog opens, Shown runs
// inside the open dialog just before OK, and Saved checks the settings after it has closed.
struct TRoundTrip {
  const char* Name;
  std::function<void(TDMSettings&)> Store;
  std::function<void(TTridentConfigDlg&)> Shown;  // may also change controls
  std::function<void(TDMSettings&)> Saved;
};

// The list position and the stored engine number are not the same: engine 4 sits at item 3.
// Numbers without an item of their own, such as 3, -1 or 99, fall back to item 2, and in portable
// mode engine 1 does so too.
TEST(TridentEngineMapping, BothWaysWithAndWithoutPortableMode) {
  const struct {
    int Engine;
    bool Portable;
    int Item;
  } Shown[] = {{0, false, 0}, {1, false, 1}, {1, true, 2}, {2, false, 2},
               {4, false, 3}, {3, false, 2}, {-1, false, 2}, {99, true, 2}};
  for (const auto& R : Shown) EXPECT_EQ(TridentEngineItem(R.Engine, R.Portable), R.Item) << R.Engine << R.Portable;
  // The way back: item 3 gives engine 4, and an item outside the list, such as -1 for no selection
  // or 7, gives engine 2. Portable mode turns item 1 into engine 2 here as well, so the setting
  // cannot be stored from that list position.
  const struct {
    int Item;
    bool Portable;
    int Engine;
  } Stored[] = {{0, false, 0}, {1, false, 1}, {1, true, 2}, {2, false, 2}, {3, false, 4}, {-1, false, 2}, {7, true, 2}};
  for (const auto& R : Stored) EXPECT_EQ(TridentEngineSetting(R.Item, R.Portable), R.Engine) << R.Item << R.Portable;
}

// Besides plain values, the rows cover settings whose control uses other numbers. For the new tab,
// stored 1 and 2 appear as items 2 and 1, and stored 3 appears as item 0 and is written back as 0.
// All rows share one manager, so values stored by an earlier row remain for the later ones.
TEST_F(TridentConfigDlgValues, RoundTrips) {
  const TRoundTrip Rows[] = {
      {"general", [](TDMSettings& S) {
         S.SetHomePage(QStringLiteral("https://start.example/Home"));
         S.SetDefaultSearchEngine(6);
         S.SetPopUpBlocker(0);
         S.SetUseSearchSuggestionService(false);
         S.SetKeepTrayBarIconRunning(true);
         S.SetDefaultWebBrowserEngine(4);
       },
       [](TTridentConfigDlg& D) {
         EXPECT_EQ(D.HomePageEdt->Text(), QStringLiteral("https://start.example/Home"));
         EXPECT_EQ(D.SearchEngineCmb->Text(), QStringLiteral("DuckDuckGo"));
         EXPECT_EQ(D.PopupBlockerCb->Text(), QStringLiteral("Block all popup windows"));
         EXPECT_FALSE(D.EnableSearchSuggestionServiceChk->Checked());
         EXPECT_TRUE(D.KeepTrayBarIconRunningChk->Checked());
         // Engine 4 is the fourth list entry, index 3; see the mapping test above.
         EXPECT_EQ(D.RenderingEngCb->ItemIndex(), 3);
         // Only these two controls are changed. The other values must come back from OK exactly as
         // they were stored.
         D.PopupBlockerCb->SetItemIndex(2);
         D.RenderingEngCb->SetItemIndex(1);
       },
       [](TDMSettings& S) {
         EXPECT_EQ(S.DefaultSearchEngine(), 6);
         EXPECT_EQ(S.PopUpBlocker(), 2);
         EXPECT_FALSE(S.UseSearchSuggestionService());
         EXPECT_TRUE(S.KeepTrayBarIconRunning());
         EXPECT_EQ(S.DefaultWebBrowserEngine(), 1);
       }},
      {"engine 3 shows and stores Chromium", [](TDMSettings& S) { S.SetDefaultWebBrowserEngine(3); },
       [](TTridentConfigDlg& D) {
         // Engine 3 has no entry, so the list shows item 2. OK then writes 2, which replaces the
         // stored 3 even though nothing was touched.
         EXPECT_EQ(D.RenderingEngCb->Text(), QStringLiteral("Blink (Chromium Embedded Framework)"));
       },
       [](TDMSettings& S) { EXPECT_EQ(S.DefaultWebBrowserEngine(), 2); }},
      {"new tab 1", [](TDMSettings& S) { S.SetNewBrowserTab(1); },
       [](TTridentConfigDlg& D) { EXPECT_EQ(D.NewTabItemIndex(), 2); },
       [](TDMSettings& S) { EXPECT_EQ(S.NewBrowserTab(), 1); }},
      {"new tab 2", [](TDMSettings& S) { S.SetNewBrowserTab(2); },
       [](TTridentConfigDlg& D) { EXPECT_EQ(D.NewTabItemIndex(), 1); },
       [](TDMSettings& S) { EXPECT_EQ(S.NewBrowserTab(), 2); }},
      {"new tab 3", [](TDMSettings& S) { S.SetNewBrowserTab(3); },
       [](TTridentConfigDlg& D) { EXPECT_EQ(D.NewTabItemIndex(), 0); },
       [](TDMSettings& S) { EXPECT_EQ(S.NewBrowserTab(), 0); }},
      {"start-up task 1", [](TDMSettings& S) { S.SetBrowserStartupTask(1); },
       [](TTridentConfigDlg& D) {
         // Task 1 is the button for continuing where the user left off; the buttons have to
         // exclude each other after loading.
         EXPECT_TRUE(D.LeftOffRbtn->Checked());
         EXPECT_FALSE(D.NewTabRbtn->Checked());
       },
       [](TDMSettings& S) { EXPECT_EQ(S.BrowserStartupTask(), 1); }},
      {"start-up task 3", [](TDMSettings& S) { S.SetBrowserStartupTask(3); },
       [](TTridentConfigDlg& D) {
         // A task number beyond the known ones ticks none of the three buttons, and OK stores 2 in
         // that case.
         EXPECT_FALSE(D.NewTabRbtn->Checked());
         EXPECT_FALSE(D.LeftOffRbtn->Checked());
         EXPECT_FALSE(D.SetOfPagesRbtn->Checked());
       },
       [](TDMSettings& S) { EXPECT_EQ(S.BrowserStartupTask(), 2); }},
      {"tab questions inverted", [](TDMSettings& S) { S.SetAskCloseSeveralTabs(false); },
       [](TTridentConfigDlg& D) {
         // The setting says whether to ask, the box says not to ask, so the value is inverted both
         // ways: stored false shows as ticked, and unticking it stores true.
         EXPECT_TRUE(D.CloseAppWithoutQuestionsChk->Checked());
         D.CloseAppWithoutQuestionsChk->SetChecked(false);
       },
       [](TDMSettings& S) { EXPECT_TRUE(S.AskCloseSeveralTabs()); }},
      {"speed dial", [](TDMSettings& S) {
         // Rows, columns and opacity lie outside their ranges on purpose. Loading limits 15 rows
         // to 10, 0 columns to 1 and 300 to 255, and OK writes the limited values back.
         S.SetSpeedDialRows(15);
         S.SetSpeedDialCols(0);
         S.SetSpeedDialItemAlfa(300);
         S.SetSpeedDialItemSize(3);
         S.SetSpeedDialImgQuality(2);
         S.SetSpeedDialBkgType(2);
         S.SetSpeedDialBkgImage(QStringLiteral("/srv/pictures/back.png"));
         S.SetSpeedDialBkgCenter(true);
       },
       [](TTridentConfigDlg& D) {
         EXPECT_EQ(D.EntriesRowsCbx->Text(), QStringLiteral("10"));
         EXPECT_EQ(D.EntriesColumnsCbx->Text(), QStringLiteral("1"));
         EXPECT_EQ(D.TransparencyEdt->Value(), 255);
         EXPECT_EQ(D.SizeCbx->Text(), QStringLiteral("Stretch"));
         EXPECT_EQ(D.ImgQualityCbx->Text(), QStringLiteral("High"));
         EXPECT_TRUE(D.ImageBkgRbtn->Checked());
         EXPECT_FALSE(D.DefaultBkgRbtn->Checked());
         EXPECT_TRUE(D.ImageBkgEdt->ReadOnly());
         EXPECT_TRUE(D.CenterBkgImgChk->Checked());
         // Moves the background from picture (2) to colour (1).
         D.ColorBkgRbt->SetChecked(true);
       },
       [](TDMSettings& S) {
         EXPECT_EQ(S.SpeedDialRows(), 10);
         EXPECT_EQ(S.SpeedDialCols(), 1);
         EXPECT_EQ(S.SpeedDialItemAlfa(), 255);
         EXPECT_EQ(S.SpeedDialItemSize(), 3);
         EXPECT_EQ(S.SpeedDialImgQuality(), 2);
         EXPECT_EQ(S.SpeedDialBkgType(), 1);
         // The picture path survives the change of type, so switching back later does not lose it.
         EXPECT_EQ(S.SpeedDialBkgImage(), QStringLiteral("/srv/pictures/back.png"));
       }},
      {"history and phishing", [](TDMSettings& S) {
         // The stored number is the position in the list: 8 shows "1 week", and choosing item 11
         // stores 11.
         S.SetMaxHistoryLongevity(8);
         S.SetUsePhishTank(false);
       },
       [](TTridentConfigDlg& D) {
         EXPECT_EQ(D.MaxHistoryLongevityCb->Text(), QStringLiteral("1 week"));
         EXPECT_FALSE(D.PhishTankChk->Checked());
         D.MaxHistoryLongevityCb->SetItemIndex(11);
       },
       [](TDMSettings& S) {
         EXPECT_EQ(S.MaxHistoryLongevity(), 11);
         EXPECT_FALSE(S.UsePhishTank());
       }},
      {"proxy", [](TDMSettings& S) {
         S.SetIEWBUseProxy(true);
         S.SetIEWBProxyServer(QStringLiteral("proxy.example"));
         S.SetIEWBProxyPort(3128);
         S.SetIEWBProxyUsername(QStringLiteral("ann"));
         S.SetIEWBDoNotTrack(false);
       },
       [](TTridentConfigDlg& D) {
         EXPECT_TRUE(D.UseProxySettingsChk->Checked());
         EXPECT_EQ(D.ProxyServerEdt->Text(), QStringLiteral("proxy.example"));
         EXPECT_EQ(D.ProxyPortSpn->Value(), 3128);
         EXPECT_EQ(D.ProxyUsernameEdt->Text(), QStringLiteral("ann"));
         EXPECT_FALSE(D.SendDoNotTrackChk->Checked());
         // The proxy fields are disabled for the user, but code can still set them, and OK writes
         // them like any other value.
         D.ProxyPortSpn->SetValue(8080);
         D.SendDoNotTrackChk->SetChecked(true);
       },
       [](TDMSettings& S) {
         EXPECT_EQ(S.IEWBProxyPort(), 8080);
         EXPECT_TRUE(S.IEWBDoNotTrack());
         EXPECT_TRUE(S.IEWBUseProxy());
       }},
      {"custom user agent", [](TDMSettings& S) {
         // Index 1 selects the custom agent; only then does the edit show the stored text and
         // accept a new one.
         S.SetIEWBUserAgentIdx(1);
         S.SetIEWBUserAgent(QStringLiteral("Agent/1"));
       },
       [](TTridentConfigDlg& D) {
         EXPECT_EQ(D.UserAgentCmb->Text(), QStringLiteral("Custom"));
         EXPECT_EQ(D.UserAgentEdt->Text(), QStringLiteral("Agent/1"));
         EXPECT_FALSE(D.UserAgentEdt->ReadOnly());
         EXPECT_TRUE(D.UserAgentEdt->Enabled());
         D.UserAgentEdt->SetText(QStringLiteral("Agent/2"));
       },
       [](TDMSettings& S) {
         EXPECT_EQ(S.IEWBUserAgentIdx(), 1);
         EXPECT_EQ(S.IEWBUserAgent(), QStringLiteral("Agent/2"));
       }},
  };
  for (const TRoundTrip& Row : Rows) {
    SCOPED_TRACE(Row.Name);
    Row.Store(Settings());
    // OK is pressed after every Shown step, so changes made there are part of what Saved sees.
    EXPECT_TRUE(Run([&](TTridentConfigDlg& Dialog) {
      Row.Shown(Dialog);
      Dialog.OKBtn->PerformClick();
    }));
    Row.Saved(Settings());
  }
}

// With index 0 the stored custom text must not appear: the edit shows the built-in agent, and the
// stored "Agent/1" is left out of view.
TEST_F(TridentConfigDlgValues, TheDefaultUserAgentIsTheBuiltInOneInADisabledEdit) {
  Settings().SetIEWBUserAgentIdx(0);
  Settings().SetIEWBUserAgent(QStringLiteral("Agent/1"));
  Run([](TTridentConfigDlg& Dialog) {
    EXPECT_EQ(Dialog.UserAgentCmb->Text(), QStringLiteral("Default"));
    EXPECT_EQ(Dialog.UserAgentEdt->Text(), GetUserAgent(UA_KIND_IE11));
    EXPECT_TRUE(Dialog.UserAgentEdt->ReadOnly());
    EXPECT_FALSE(Dialog.UserAgentEdt->Enabled());
    Dialog.UserAgentCmb->SetItemIndex(1);
    // Called by hand, since a VCL combo box raises no change event for an index that is set in
    // code.
    Dialog.UserAgentCmbChange(Dialog.UserAgentCmb);
    EXPECT_FALSE(Dialog.UserAgentEdt->ReadOnly());
    EXPECT_TRUE(Dialog.UserAgentEdt->Enabled());
    // Going back to the first entry has to lock the edit again and put the built-in text back in
    // it.
    Dialog.UserAgentCmb->SetItemIndex(0);
    Dialog.UserAgentCmbChange(Dialog.UserAgentCmb);
    EXPECT_FALSE(Dialog.UserAgentEdt->Enabled());
    EXPECT_EQ(Dialog.UserAgentEdt->Text(), GetUserAgent(UA_KIND_IE11));
  });
}

// In portable mode engine 1 is treated as engine 2 at both ends: the stored 1 shows as item 2, and
// choosing item 1 still stores 2.
TEST_F(TridentConfigDlgValues, InPortableModeTridentIsChromium) {
  // The start-up flags apply to the whole process, so both are remembered, and the portable flag
  // is put back as soon as the dialog has closed.
  const bool WasPortable = PortableMode();
  const bool Writable = DataFolderWritable();
  SetStartUpFlags(true, Writable);
  Settings().SetDefaultWebBrowserEngine(1);
  int Shown = -1;
  const bool Confirmed = Run([&](TTridentConfigDlg& Dialog) {
    Shown = Dialog.RenderingEngCb->ItemIndex();
    Dialog.RenderingEngCb->SetItemIndex(1);
    Dialog.OKBtn->PerformClick();
  });
  // Restored before the checks, so that neither they nor the tests that follow run in portable
  // mode.
  SetStartUpFlags(WasPortable, Writable);
  EXPECT_TRUE(Confirmed);
  EXPECT_EQ(Shown, 2);
  EXPECT_EQ(Settings().DefaultWebBrowserEngine(), 2);
}

TEST_F(TridentConfigDlgValues, ThePasswordShowsStarsAndIsNeverLogged) {
  const QString Secret = QStringLiteral("s3cret-Quill");
  Settings().SetIEWBProxyPassword(Secret);
  // Collects log lines from here on, which covers loading the password into the dialog and writing
  // it back on OK.
  const TLogCapture Log;
  EXPECT_TRUE(Run([&](TTridentConfigDlg& Dialog) {
    EXPECT_EQ(Dialog.ProxyPasswordEdt->PasswordChar(), QChar(u'*'));
    EXPECT_EQ(Dialog.ProxyPasswordEdt->Text(), Secret);
    // The new password contains the old one, so a single search for Secret finds either of them in
    // a log line.
    Dialog.ProxyPasswordEdt->SetText(Secret + QLatin1Char('2'));
    Dialog.OKBtn->PerformClick();
  }));
  EXPECT_EQ(Settings().IEWBProxyPassword(), Secret + QLatin1Char('2'));
  for (const QString& Line : Log.Warnings()) EXPECT_FALSE(Line.contains(Secret)) << qPrintable(Line);
}

// The jobs depend on a change, not on OK itself: the first pass leaves the box alone and expects
// no call, the second unticks it and expects exactly one.
TEST_F(TridentConfigDlgValues, ThePhishTankBoxAloneAsksForTheSafeBrowsingJobsOnce) {
  for (const bool Change : {false, true}) {
    SCOPED_TRACE(Change);
    // Set again for each pass, and the calls are cleared, so that neither pass depends on what the
    // other stored or recorded.
    Settings().SetUsePhishTank(true);
    Recorder->Calls.clear();
    EXPECT_TRUE(Run([&](TTridentConfigDlg& Dialog) {
      if (Change) Dialog.PhishTankChk->SetChecked(false);
      Dialog.OKBtn->PerformClick();
    }));
    EXPECT_EQ(Recorder->Calls.count(QStringLiteral("AddSafeBrowsingJobs")), Change ? 1 : 0);
    EXPECT_EQ(Settings().UsePhishTank(), !Change);
    // Untouched lists are not written back.
    EXPECT_FALSE(Recorder->Calls.contains(QStringLiteral("SaveStartupPages")));
    EXPECT_FALSE(Recorder->Calls.contains(QStringLiteral("SaveProtocolList")));
  }
}

// Ticking one radio has to untick the other two while the user works. Type 1 is the colour
// background, so that button is the one ticked after loading.
TEST_F(TridentConfigDlgValues, TheBackgroundRadiosUntickEachOtherOnlyOutsideLoading) {
  Settings().SetSpeedDialBkgType(1);
  Run([](TTridentConfigDlg& Dialog) {
    EXPECT_TRUE(Dialog.ColorBkgRbt->Checked());
    EXPECT_FALSE(Dialog.DefaultBkgRbtn->Checked());
    EXPECT_FALSE(Dialog.ImageBkgRbtn->Checked());
    Dialog.ImageBkgRbtn->SetChecked(true);
    EXPECT_FALSE(Dialog.ColorBkgRbt->Checked());
    EXPECT_FALSE(Dialog.DefaultBkgRbtn->Checked());
    Dialog.DefaultBkgRbtn->SetChecked(true);
    EXPECT_FALSE(Dialog.ImageBkgRbtn->Checked());
    // OK was never pressed, so the settings still hold type 1. Loading again must bring the colour
    // button back and untick the default button chosen just above.
    Dialog.LoadValues();
    EXPECT_TRUE(Dialog.ColorBkgRbt->Checked());
    EXPECT_FALSE(Dialog.DefaultBkgRbtn->Checked());
  });
}

}  // namespace
