// The WebView2 settings dialog: its pages, the page shown first, what every
// control loads and stores, the controls that follow others, and the pictures
// of the nine pages.
#include <QImage>
#include <QWidget>

#include "WV2ConfigDlgFixture.h"
#include "foundation/uStartUpFlags.h"
#include "foundation/uUserAgents.h"
#include "foundation/uUserLocale.h"
#include "foundation/uLocaleFormats.h"
#include "ui/tabs/uGenericTabHeader.h"

namespace {

using WV2ConfigDlg = WV2ConfigDlgFixture;

TEST_F(WV2ConfigDlg, NinePagesAndThePageShownFirst) {
  // Index -1 opens page 1, and 4 and 8 open themselves. Index 9 is one past the last page and
  // selects none, which reads as -1. With DefaultPage set the index is ignored and page 0 is
  // shown.
  const struct {
    bool DefaultPage;
    int TabIdx;
    int Shown;
  } Rows[] = {{false, -1, 1}, {false, 8, 8}, {false, 9, -1}, {false, 4, 4}, {true, 8, 0}};
  for (const auto& R : Rows) {
    SCOPED_TRACE(testing::Message() << R.DefaultPage << " " << R.TabIdx);
    // Differs from every expected value, -1 included, so a script that never ran cannot pass for a
    // result.
    int Shown = -2;
    // The script leaves without pressing a button, which does not count as OK.
    EXPECT_FALSE(Run([&](TWV2ConfigDlg& Dialog) { Shown = Dialog.SelectedPageIndex(); }, R.DefaultPage, R.TabIdx));
    EXPECT_EQ(Shown, R.Shown);
  }
  Run([](TWV2ConfigDlg& Dialog) {
    EXPECT_EQ(Dialog.Caption(), QStringLiteral("Web browser configuration"));
    // Listed in index order; the page numbers used elsewhere in these tests depend on it.
    const TGenericTabPage* Pages[] = {Dialog.GeneralTp,   Dialog.NetworkTp,     Dialog.DataBaseTp,
                                      Dialog.SecurityTp,  Dialog.AdBlockerTp,   Dialog.DownloadsTp,
                                      Dialog.PDFPrintingTp, Dialog.TabsTp,      Dialog.SpeedDialTp};
    QStringList Captions;
    for (const TGenericTabPage* Page : Pages) Captions.append(Page->TabCaption());
    EXPECT_EQ(Captions, (QStringList{"General", "Network", "Data base", "Security and Privacy", "Ad Blocker",
                                     "Downloads", "PDF printing", "Tabs", "Speed dial"}));
    // Valid items are therefore 0 to 41, which the table test below uses as its limits.
    EXPECT_EQ(Dialog.PageSizeCb->ItemCount(), 42);
    EXPECT_EQ(Dialog.ProxySchemeCb->ItemCount(), 4);
    EXPECT_FALSE(Dialog.DefaultProgramsBtn->Visible());
    EXPECT_FALSE(Dialog.SPADBtn->Visible());
    EXPECT_EQ(Dialog.OKBtn->Caption(), QStringLiteral("Ok"));
  });
}

// One round trip through the dialog: Store prepares the settings before it opens, Shown runs
// inside it, and Saved checks the settings after OK.
struct TRoundTrip {
  const char* Name;
  std::function<void(TDMSettings&)> Store;
  std::function<void(TWV2ConfigDlg&)> Shown;  // may also change controls
  std::function<void(TDMSettings&)> Saved;
};

// The settings are not reset between rows, so a row has to store whatever it goes on to check.
TEST_F(WV2ConfigDlg, LoadAndStoreTable) {
  // Some stored numbers differ from the item shown. For the new tab choice, stored 0, 2 and 1 are
  // items 0, 1 and 2, and an unknown 7 falls back to item 0 and is stored as 0.
  const TRoundTrip Rows[] = {
      {"engine 0", [](TDMSettings& S) { S.SetDefaultWebBrowserEngine(0); },
       [](TWV2ConfigDlg& D) { EXPECT_EQ(D.Choices.RenderingEngCb->ItemIndex(), 0); },
       [](TDMSettings& S) { EXPECT_EQ(S.DefaultWebBrowserEngine(), 0); }},
      {"engine 1", [](TDMSettings& S) { S.SetDefaultWebBrowserEngine(1); },
       [](TWV2ConfigDlg& D) { EXPECT_EQ(D.Choices.RenderingEngCb->ItemIndex(), 1); },
       [](TDMSettings& S) { EXPECT_EQ(S.DefaultWebBrowserEngine(), 1); }},
      {"engine 2", [](TDMSettings& S) { S.SetDefaultWebBrowserEngine(2); },
       [](TWV2ConfigDlg& D) { EXPECT_EQ(D.Choices.RenderingEngCb->ItemIndex(), 2); },
       [](TDMSettings& S) { EXPECT_EQ(S.DefaultWebBrowserEngine(), 2); }},
      {"engine 4", [](TDMSettings& S) { S.SetDefaultWebBrowserEngine(4); },
       [](TWV2ConfigDlg& D) {
         // Engine 4 sits at item 3, as the row that picks item 3 confirms by storing 4. Engine 3
         // has no item of its own: it is shown as item 2 and becomes 2 on OK.
         EXPECT_EQ(D.Choices.RenderingEngCb->Text(), QStringLiteral("Blink (WebView2 Runtime)"));
       },
       [](TDMSettings& S) { EXPECT_EQ(S.DefaultWebBrowserEngine(), 4); }},
      {"engine 3", [](TDMSettings& S) { S.SetDefaultWebBrowserEngine(3); },
       [](TWV2ConfigDlg& D) { EXPECT_EQ(D.Choices.RenderingEngCb->ItemIndex(), 2); },
       [](TDMSettings& S) { EXPECT_EQ(S.DefaultWebBrowserEngine(), 2); }},
      {"engine item 3 chosen", [](TDMSettings& S) { S.SetDefaultWebBrowserEngine(0); },
       [](TWV2ConfigDlg& D) { D.Choices.RenderingEngCb->SetItemIndex(3); },
       [](TDMSettings& S) { EXPECT_EQ(S.DefaultWebBrowserEngine(), 4); }},
      {"clamped lists",
       [](TDMSettings& S) {
         // Each value lies just outside its list, such as 42 for the 42 page sizes, whose last
         // index is 41, or -1 for the cookies.
         S.SetWV2WBJavascript(3);
         S.SetWV2WBFilterCookies(-1);
         S.SetMaxHistoryLongevity(12);
         S.SetWV2WBDeleteCacheFreq(8);
         S.SetWV2WBpage_size(42);
       },
       [](TWV2ConfigDlg& D) {
         // All of them fall back to the first item, not to the nearest one. The item count in the
         // message tells which box failed.
         for (TComboBox* Combo : {D.JavascriptCb, D.DeleteCookiesCb, D.MaxHistoryLongevityCb, D.DeleteCacheCb,
                                  D.PageSizeCb})
           EXPECT_EQ(Combo->ItemIndex(), 0) << Combo->ItemCount();
       },
       [](TDMSettings& S) {
         // OK writes the item shown, so the invalid numbers are replaced by 0 in the settings as
         // well.
         EXPECT_EQ(S.WV2WBJavascript(), 0);
         EXPECT_EQ(S.WV2WBFilterCookies(), 0);
         EXPECT_EQ(S.MaxHistoryLongevity(), 0);
         EXPECT_EQ(S.WV2WBDeleteCacheFreq(), 0);
         EXPECT_EQ(S.WV2WBpage_size(), 0);
       }},
      {"lists in range",
       [](TDMSettings& S) {
         // The counterpart of the row before: 2, 11, 7 and 41 are the last values accepted where
         // 3, 12, 8 and 42 were not.
         S.SetWV2WBJavascript(2);
         S.SetWV2WBFilterCookies(2);
         S.SetMaxHistoryLongevity(11);
         S.SetWV2WBDeleteCacheFreq(7);
         S.SetWV2WBpage_size(41);
         S.SetWV2WBAutoplayPolicy(4);
         S.SetWV2WBProcessFailedAction(TBrowserErrorAction::beRefresh);
         S.SetDefaultSearchEngine(8);
         S.SetPopUpBlocker(2);
         S.SetOpenLinksAsTabs(2);
       },
       [](TWV2ConfigDlg& D) {
         // Compares texts instead of indexes, which also pins the order of the items: a new entry
         // in the middle of a list would show here.
         EXPECT_EQ(D.PageSizeCb->Text(), QStringLiteral("ISO C10"));
         EXPECT_EQ(D.Choices.SearchEngineCmb->Text(), QStringLiteral("Qwant"));
         EXPECT_EQ(D.ProcessErrorsCb->Text(), QStringLiteral("Refresh the page"));
       },
       [](TDMSettings& S) {
         EXPECT_EQ(S.WV2WBJavascript(), 2);
         EXPECT_EQ(S.WV2WBFilterCookies(), 2);
         EXPECT_EQ(S.MaxHistoryLongevity(), 11);
         EXPECT_EQ(S.WV2WBDeleteCacheFreq(), 7);
         EXPECT_EQ(S.WV2WBpage_size(), 41);
         EXPECT_EQ(S.WV2WBAutoplayPolicy(), 4);
         EXPECT_EQ(S.WV2WBProcessFailedAction(), TBrowserErrorAction::beRefresh);
         EXPECT_EQ(S.DefaultSearchEngine(), 8);
         EXPECT_EQ(S.PopUpBlocker(), 2);
         EXPECT_EQ(S.OpenLinksAsTabs(), 2);
       }},
      {"new tab 0", [](TDMSettings& S) { S.SetNewBrowserTab(0); },
       [](TWV2ConfigDlg& D) { EXPECT_EQ(D.Tabs.NewTabGrp->ItemIndex(), 0); },
       [](TDMSettings& S) { EXPECT_EQ(S.NewBrowserTab(), 0); }},
      {"new tab 2", [](TDMSettings& S) { S.SetNewBrowserTab(2); },
       [](TWV2ConfigDlg& D) { EXPECT_EQ(D.Tabs.NewTabGrp->ItemIndex(), 1); },
       [](TDMSettings& S) { EXPECT_EQ(S.NewBrowserTab(), 2); }},
      {"new tab 1", [](TDMSettings& S) { S.SetNewBrowserTab(1); },
       [](TWV2ConfigDlg& D) { EXPECT_EQ(D.Tabs.NewTabGrp->ItemIndex(), 2); },
       [](TDMSettings& S) { EXPECT_EQ(S.NewBrowserTab(), 1); }},
      {"new tab 7", [](TDMSettings& S) { S.SetNewBrowserTab(7); },
       [](TWV2ConfigDlg& D) { EXPECT_EQ(D.Tabs.NewTabGrp->ItemIndex(), 0); },
       [](TDMSettings& S) { EXPECT_EQ(S.NewBrowserTab(), 0); }},
      {"start-up task 1", [](TDMSettings& S) { S.SetBrowserStartupTask(1); },
       [](TWV2ConfigDlg& D) { EXPECT_TRUE(D.Tabs.LeftOffRbtn->Checked()); },
       [](TDMSettings& S) { EXPECT_EQ(S.BrowserStartupTask(), 1); }},
      {"speed dial rows 0",
       [](TDMSettings& S) {
         // These go to the nearest limit, unlike the lists above: 0 rows become 1, 25 columns
         // become 10, an alpha of 300 becomes 255, size 9 becomes 3 and quality -2 becomes 0.
         S.SetSpeedDialRows(0);
         S.SetSpeedDialCols(25);
         S.SetSpeedDialItemAlfa(300);
         S.SetSpeedDialItemSize(9);
         S.SetSpeedDialImgQuality(-2);
       },
       [](TWV2ConfigDlg& D) {
         EXPECT_EQ(D.SpeedDial.EntriesRowsCbx->Text(), QStringLiteral("1"));
         EXPECT_EQ(D.SpeedDial.EntriesColumnsCbx->Text(), QStringLiteral("10"));
         EXPECT_EQ(D.SpeedDial.TransparencyEdt->Value(), 255);
         EXPECT_EQ(D.SpeedDial.SizeCbx->ItemIndex(), 3);
         EXPECT_EQ(D.SpeedDial.ImgQualityCbx->ItemIndex(), 0);
       },
       [](TDMSettings& S) {
         EXPECT_EQ(S.SpeedDialRows(), 1);
         EXPECT_EQ(S.SpeedDialCols(), 10);
         EXPECT_EQ(S.SpeedDialItemAlfa(), 255);
         EXPECT_EQ(S.SpeedDialItemSize(), 3);
         EXPECT_EQ(S.SpeedDialImgQuality(), 0);
       }},
      {"speed dial rows -3", [](TDMSettings& S) { S.SetSpeedDialRows(-3); },
       [](TWV2ConfigDlg& D) {
         EXPECT_EQ(D.SpeedDial.EntriesRowsCbx->Text(), QStringLiteral("1"));
         // The entries start at 1, so item 4 stands for 5 rows.
         D.SpeedDial.EntriesRowsCbx->SetItemIndex(4);
       },
       [](TDMSettings& S) { EXPECT_EQ(S.SpeedDialRows(), 5); }},
      {"ask before closing tabs", [](TDMSettings& S) { S.SetAskCloseSeveralTabs(true); },
       [](TWV2ConfigDlg& D) {
         // The check box says the opposite of the setting: asking is on, so the box is clear, and
         // ticking it stores false.
         EXPECT_FALSE(D.Tabs.CloseAppWithoutQuestionsChk->Checked());
         D.Tabs.CloseAppWithoutQuestionsChk->SetChecked(true);
       },
       [](TDMSettings& S) { EXPECT_FALSE(S.AskCloseSeveralTabs()); }},
      {"texts and numbers",
       [](TDMSettings& S) {
         // Mixes values that are edited in the dialog with values left alone, to show that OK
         // changes the first kind and keeps the second.
         S.SetHomePage(QStringLiteral("https://home.example/"));
         S.SetWV2WBProxyServer(QStringLiteral("proxy.example"));
         S.SetWV2WBProxyPort(3128);
         S.SetWV2WBProxyType(3);
         S.SetWV2WBProxyScheme(3);
         S.SetDownloadsDir(QStringLiteral("/tmp/quill-downloads"));
         S.SetEDMExecutable(QStringLiteral("/usr/bin/edm"));
         S.SetEDMParameters(QStringLiteral("-u %s"));
         S.SetWV2WBScaleFactor(150);
         S.SetWV2WBlandscape(true);
       },
       [](TWV2ConfigDlg& D) {
         EXPECT_EQ(D.ProxySchemeCb->Text(), QStringLiteral("HTTPS"));
         // Landscape is item 0, so choosing item 1 below stores false.
         EXPECT_EQ(D.OrientationCb->ItemIndex(), 0);
         D.Choices.HomePageEdt->SetText(QStringLiteral("https://other.example/"));
         // The port field is disabled for the user, as the proxy test below shows, but a value set
         // from code is still stored on OK.
         D.ProxyPortSpn->SetValue(8080);
         D.ScaleFactorEdt->SetValue(60);
         D.OrientationCb->SetItemIndex(1);
       },
       [](TDMSettings& S) {
         EXPECT_EQ(S.HomePage(), QStringLiteral("https://other.example/"));
         EXPECT_EQ(S.WV2WBProxyServer(), QStringLiteral("proxy.example"));
         EXPECT_EQ(S.WV2WBProxyPort(), 8080);
         EXPECT_EQ(S.WV2WBProxyType(), 3);
         EXPECT_EQ(S.WV2WBProxyScheme(), 3);
         EXPECT_EQ(S.DownloadsDir(), QStringLiteral("/tmp/quill-downloads"));
         EXPECT_EQ(S.EDMExecutable(), QStringLiteral("/usr/bin/edm"));
         EXPECT_EQ(S.EDMParameters(), QStringLiteral("-u %s"));
         EXPECT_EQ(S.WV2WBScaleFactor(), 60);
         EXPECT_FALSE(S.WV2WBlandscape());
       }},
  };
  for (const TRoundTrip& Row : Rows) {
    SCOPED_TRACE(Row.Name);
    Row.Store(Settings());
    EXPECT_TRUE(Run([&](TWV2ConfigDlg& Dialog) {
      // Runs before OK is clicked, so the changes a row makes to the controls are part of what
      // gets stored.
      Row.Shown(Dialog);
      Dialog.OKBtn->PerformClick();
    }));
    Row.Saved(Settings());
  }
}

// Every check box of the nine pages with its setting, both ways.
TEST_F(WV2ConfigDlg, EveryCheckBoxLoadsAndStoresItsSetting) {
  struct TBox {
    // A function instead of a member pointer, because some boxes belong to the dialog itself and
    // others to its Downloads, Tabs and SpeedDial parts. The lambdas capture nothing, so they
    // convert to this type.
    TCheckBox* (*Box)(TWV2ConfigDlg&);
    bool (TDMSettings::*Get)();
    void (TDMSettings::*Set)(bool);
  };
  const TBox Boxes[] = {
      {[](TWV2ConfigDlg& D) { return D.OverlayScrollBarsChk; }, &TDMSettings::WV2WBOverlayScrollBars,
       &TDMSettings::SetWV2WBOverlayScrollBars},
      {[](TWV2ConfigDlg& D) { return D.LazyImageLoadingChk; }, &TDMSettings::WV2WBLazyImageLoading,
       &TDMSettings::SetWV2WBLazyImageLoading},
      {[](TWV2ConfigDlg& D) { return D.DarkModeChk; }, &TDMSettings::WV2WBDarkMode, &TDMSettings::SetWV2WBDarkMode},
      {[](TWV2ConfigDlg& D) { return D.GPURasterizerChk; }, &TDMSettings::WV2WBGPURasterizer,
       &TDMSettings::SetWV2WBGPURasterizer},
      {[](TWV2ConfigDlg& D) { return D.EnableHardwareAccelerationChk; }, &TDMSettings::WV2WBEnableGPU,
       &TDMSettings::SetWV2WBEnableGPU},
      {[](TWV2ConfigDlg& D) { return D.KeepTrayBarIconRunningChk; }, &TDMSettings::KeepTrayBarIconRunning,
       &TDMSettings::SetKeepTrayBarIconRunning},
      {[](TWV2ConfigDlg& D) { return D.EnableSearchSuggestionServiceChk; }, &TDMSettings::UseSearchSuggestionService,
       &TDMSettings::SetUseSearchSuggestionService},
      {[](TWV2ConfigDlg& D) { return D.SmartScreenChk; }, &TDMSettings::WV2WBSmartScreenProtection,
       &TDMSettings::SetWV2WBSmartScreenProtection},
      {[](TWV2ConfigDlg& D) { return D.RememberLoginChk; }, &TDMSettings::WV2WBLoginInfoAutoFill,
       &TDMSettings::SetWV2WBLoginInfoAutoFill},
      {[](TWV2ConfigDlg& D) { return D.RememberGenericInfoChk; }, &TDMSettings::WV2WBGenericInfoAutoFill,
       &TDMSettings::SetWV2WBGenericInfoAutoFill},
      {[](TWV2ConfigDlg& D) { return D.Downloads.AskForDownloadDirChk; }, &TDMSettings::AskForDownloadDir,
       &TDMSettings::SetAskForDownloadDir},
      {[](TWV2ConfigDlg& D) { return D.Downloads.UseEDMChk; }, &TDMSettings::UseEDM, &TDMSettings::SetUseEDM},
      {[](TWV2ConfigDlg& D) { return D.PrintBackgroundChk; }, &TDMSettings::WV2WBbackgrounds_enabled,
       &TDMSettings::SetWV2WBbackgrounds_enabled},
      {[](TWV2ConfigDlg& D) { return D.PrintHeadFootChk; }, &TDMSettings::WV2WBheader_footer_enabled,
       &TDMSettings::SetWV2WBheader_footer_enabled},
      {[](TWV2ConfigDlg& D) { return D.PrintSelectionChk; }, &TDMSettings::WV2WBPrintSelectionOnly,
       &TDMSettings::SetWV2WBPrintSelectionOnly},
      {[](TWV2ConfigDlg& D) { return D.Tabs.PopUpsAsTabsChk; }, &TDMSettings::PopUpsAsTabs,
       &TDMSettings::SetPopUpsAsTabs},
      {[](TWV2ConfigDlg& D) { return D.Tabs.OpenNewInstanceInTabChk; }, &TDMSettings::OpenNewInstanceInTab,
       &TDMSettings::SetOpenNewInstanceInTab},
      {[](TWV2ConfigDlg& D) { return D.SpeedDial.StretchBkgImgChk; }, &TDMSettings::SpeedDialBkgStretch,
       &TDMSettings::SetSpeedDialBkgStretch},
      {[](TWV2ConfigDlg& D) { return D.SpeedDial.ProportionalBkgImgChk; }, &TDMSettings::SpeedDialBkgProportional,
       &TDMSettings::SetSpeedDialBkgProportional},
      {[](TWV2ConfigDlg& D) { return D.SpeedDial.CenterBkgImgChk; }, &TDMSettings::SpeedDialBkgCenter,
       &TDMSettings::SetSpeedDialBkgCenter},
  };
  // Both starting values are needed: a box that ignored its setting would still match in one of
  // the two passes.
  for (const bool Stored : {false, true}) {
    SCOPED_TRACE(Stored);
    // Set before the dialog opens, because the boxes are checked against the values it loads.
    for (const TBox& Box : Boxes) (Settings().*Box.Set)(Stored);
    EXPECT_TRUE(Run([&](TWV2ConfigDlg& Dialog) {
      for (const TBox& Box : Boxes) {
        // The caption names the failing box, since all boxes share this line.
        EXPECT_EQ(Box.Box(Dialog)->Checked(), Stored) << qPrintable(Box.Box(Dialog)->Caption());
        // Flipped in the same loop, so one OK has to store the opposite of every value loaded.
        Box.Box(Dialog)->SetChecked(!Stored);
      }
      Dialog.OKBtn->PerformClick();
    }));
    for (const TBox& Box : Boxes) EXPECT_EQ((Settings().*Box.Get)(), !Stored);
  }
}

TEST_F(WV2ConfigDlg, TridentIsStoredAsChromiumInPortableMode) {
  // The flags hold for the whole process, so they are remembered here and put back at the end;
  // otherwise later tests would run in portable mode.
  const bool WasPortable = PortableMode();
  const bool Writable = DataFolderWritable();
  SetStartUpFlags(true, Writable);
  // Starts from engine 0, so the 2 found afterwards can only have been written by OK.
  Settings().SetDefaultWebBrowserEngine(0);
  EXPECT_TRUE(Run([](TWV2ConfigDlg& Dialog) {
    // Item 1 would normally be stored as engine 1, as the table test shows; in portable mode it is
    // stored as 2.
    Dialog.Choices.RenderingEngCb->SetItemIndex(1);
    Dialog.OKBtn->PerformClick();
  }));
  EXPECT_EQ(Settings().DefaultWebBrowserEngine(), 2);
  // Opens the dialog again to show that the replaced engine is also what the user sees next time.
  Run([](TWV2ConfigDlg& Dialog) {
    EXPECT_EQ(Dialog.Choices.RenderingEngCb->Text(), QStringLiteral("Blink (Chromium Embedded Framework)"));
  });
  SetStartUpFlags(WasPortable, Writable);
}

// One web engine serves every tab kind: the tab goes through the Chromium tabs' proxy,
// so its own fields are shown disabled with the reason, whatever they hold, and the
// stored proxy is kept as it was.
TEST_F(WV2ConfigDlg, TheProxyFieldsAreShownDisabledWithTheReasonAndKept) {
  // Two different proxy types, to show that the fields are disabled whichever type is stored.
  for (int Type : {0, 3}) {
    Settings().SetWV2WBProxyType(Type);
    Settings().SetWV2WBProxyServer(QStringLiteral("proxy.example.test"));
    EXPECT_TRUE(Run([](TWV2ConfigDlg& Dialog) {
      // The list type is spelled out because the controls are of different classes, and the
      // compiler cannot find a common type for the braces by itself.
      for (TWinControl* Control : std::initializer_list<TWinControl*>{
               Dialog.ProxyTypeCb, Dialog.ProxySchemeCb, Dialog.ProxyServerLbl, Dialog.ProxyServerEdt,
               Dialog.ProxyPortLbl, Dialog.ProxyPortSpn})
        EXPECT_FALSE(Control->Enabled());
      EXPECT_TRUE(Dialog.ProxyEngineLbl->Caption().contains(QStringLiteral("proxy of the Chromium tabs")));
      Dialog.OKBtn->PerformClick();
    }));
    // The dialog was left with OK, so its storing has run; the disabled fields must not have
    // altered the stored proxy.
    EXPECT_EQ(Settings().WV2WBProxyType(), Type);
    EXPECT_EQ(Settings().WV2WBProxyServer(), QStringLiteral("proxy.example.test"));
  }
}

TEST_F(WV2ConfigDlg, TheUserAgentFollowsItsChoice) {
  // Index 1 is the custom choice, the one in this test where the text comes from the settings and
  // can be edited.
  Settings().SetWV2WBUserAgentIdx(1);
  Settings().SetWV2WBUserAgent(QStringLiteral("My agent/1.0"));
  EXPECT_TRUE(Run([](TWV2ConfigDlg& Dialog) {
    EXPECT_EQ(Dialog.UserAgentCmb->Text(), QStringLiteral("Custom"));
    EXPECT_FALSE(Dialog.UserAgentEdt->ReadOnly());
    Dialog.UserAgentEdt->SetText(QStringLiteral("Typed agent/2.0"));
    Dialog.OKBtn->PerformClick();
  }));
  EXPECT_EQ(Settings().WV2WBUserAgent(), QStringLiteral("Typed agent/2.0"));
  EXPECT_TRUE(Run([](TWV2ConfigDlg& Dialog) {
    // Maps list items to the numbers GetUserAgent takes. They agree for 0, 2 and 3, but item 4 is
    // kind 5, item 5 is kind 4 and item 6 is kind 1. Item 1 is missing because the custom choice
    // has no fixed text.
    const struct {
      int Item;
      int Kind;
    } Rows[] = {{0, 0}, {2, 2}, {3, 3}, {4, 5}, {5, 4}, {6, 1}};
    for (const auto& R : Rows) {
      Dialog.UserAgentCmb->SetItemIndex(R.Item);
      // The handler is called by hand, standing in for a user's choice; the text and the read-only
      // state checked below depend on it.
      Dialog.UserAgentCmb->OnChange(Dialog.UserAgentCmb);
      EXPECT_EQ(Dialog.UserAgentEdt->Text(), GetUserAgent(R.Kind)) << R.Item;
      EXPECT_TRUE(Dialog.UserAgentEdt->ReadOnly());
    }
    Dialog.OKBtn->PerformClick();
  }));
  // The loop ends on item 6, so that choice is stored together with its text, which replaces the
  // agent typed in the first run.
  EXPECT_EQ(Settings().WV2WBUserAgentIdx(), 6);
  EXPECT_EQ(Settings().WV2WBUserAgent(), GetUserAgent(1));
}

TEST_F(WV2ConfigDlg, TheDownloadManagerControls) {
  QTemporaryDir Folder;
  const QString Manager = Folder.filePath(QStringLiteral("IDMan.exe"));
  {
    // The inner block closes the file before the dialog opens. The file stays empty, so the
    // parameters expected at the end cannot come from its contents.
    QFile File(Manager);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
  }
  Settings().SetUseEDM(false);
  EXPECT_TRUE(Run([&](TWV2ConfigDlg& Dialog) {
    // With the external manager switched off, its labels, fields and button are all disabled.
    for (TWinControl* Control : std::initializer_list<TWinControl*>{
             Dialog.Downloads.EDMLbl, Dialog.Downloads.EDMEdt, Dialog.Downloads.SelectEDMBtn,
             Dialog.Downloads.ParametersLbl, Dialog.Downloads.ParametersEdt, Dialog.Downloads.URLParamLbl})
      EXPECT_FALSE(Control->Enabled());
    // Changing the box from code is enough to enable the fields; no handler has to be called here.
    Dialog.Downloads.UseEDMChk->SetChecked(true);
    EXPECT_TRUE(Dialog.Downloads.EDMEdt->Enabled());
    EXPECT_TRUE(Dialog.Downloads.URLParamLbl->Enabled());
    // The answer must be in place before the click, which opens the file dialog and takes it.
    Service->FileAnswers = {Manager};
    Dialog.SelectEDMBtnClick(nullptr);
    Dialog.OKBtn->PerformClick();
  }));
  ASSERT_FALSE(Service->FileDialogs.empty());
  EXPECT_EQ(Service->FileDialogs.back().Options.InitialDir, QStringLiteral("/usr/bin"));
  EXPECT_EQ(Service->FileDialogs.back().Options.Filter, QStringLiteral("Executable file|*"));
  EXPECT_TRUE(Settings().UseEDM());
  EXPECT_EQ(Settings().EDMExecutable(), Manager);
  // Nothing was typed into the parameters field: choosing the executable filled it in, and OK
  // stored the result.
  EXPECT_EQ(Settings().EDMParameters(), QStringLiteral("/d \"%s\""));
}

TEST_F(WV2ConfigDlg, TheMarginsInTheLocalesUnit) {
  // The locale is shared by the whole process, so it is saved here and restored after the loop.
  const QString SavedLocale = SystemLocaleName();
  const struct {
    const char* Locale;
    QString Caption;
    QString Left;
    int Typed;
    QString TypedText;
  } Rows[] = {
      {"de-DE", QStringLiteral("Margins (millimeters)"), QStringLiteral("13"), 40, QStringLiteral("14")},
      {"en-US", QStringLiteral("Margins (inches)"), QStringLiteral("0.49"), 72, QStringLiteral("1.00")},
  };
  for (const auto& R : Rows) {
    SCOPED_TRACE(R.Locale);
    ASSERT_TRUE(SetSystemLocaleName(QString::fromLatin1(R.Locale)));
    // Both margins start at 36, but only the top one is edited below, so the left one shows what
    // OK does to an untouched field.
    Settings().SetWV2WBmargin_left(36);
    Settings().SetWV2WBmargin_top(36);
    EXPECT_TRUE(Run([&](TWV2ConfigDlg& Dialog) {
      Dialog.UpdateTranslation();
      EXPECT_EQ(Dialog.MarginsGrb->Caption(), R.Caption);
      // Trimmed because the edit mask fills unused places with blanks.
      EXPECT_EQ(Dialog.LeftMarginEdt->Text().trimmed(), R.Left);
      const bool Metric = R.Caption.contains(QStringLiteral("millimeters"));
      // Millimeters allow two digits. Inches take one digit, the separator of the current locale
      // and two decimals.
      EXPECT_EQ(Dialog.LeftMarginEdt->EditMask(),
                Metric ? QStringLiteral("!99;1; ")
                       : QStringLiteral("!9") + UserDecimalSeparator() + QStringLiteral("99;1; "));
      Dialog.TopMarginEdt->SetText(R.TypedText);
      Dialog.OKBtn->PerformClick();
    }));
    // Converting the rounded text back would shift the value: 13 mm gives 36.85 points, so 37. An
    // untouched field therefore has to keep the stored number.
    EXPECT_EQ(Settings().WV2WBmargin_left(), 36) << "untouched, the stored points";
    EXPECT_EQ(Settings().WV2WBmargin_top(), R.Typed);
  }
  SetSystemLocaleName(SavedLocale);
}

// Enter (13) and Escape (27) come back as 0, which means no key is left to handle, while an
// ordinary letter passes unchanged.
TEST_F(WV2ConfigDlg, TheKeysEnterAndEscapeAreSwallowed) {
  Run([](TWV2ConfigDlg& Dialog) {
    for (const QChar Typed : {QChar(13), QChar(27), QChar(u'a')}) {
      // A copy, because the handler receives the key by reference and overwrites it to swallow it.
      QChar Key = Typed;
      Dialog.Choices.HomePageEdt->OnKeyPress(Dialog.Choices.HomePageEdt, Key);
      EXPECT_EQ(Key, Typed == QChar(u'a') ? Typed : QChar(0));
    }
  });
}

// With QUILL_WRITE_PICTURES set, every page goes to docs/web/ as a picture.
TEST_F(WV2ConfigDlg, EveryPageDrawsItself) {
  // In the order of the page indexes, since the loop below uses the page number to pick the file
  // name.
  const char* Names[] = {"general", "network", "database", "security", "adblocker",
                         "downloads", "pdf", "tabs", "speeddial"};
  // Fills in the proxy, download and host fields so that the pictures show pages with content.
  Settings().SetWV2WBProxyType(3);
  Settings().SetWV2WBProxyServer(QStringLiteral("proxy.example"));
  Settings().SetDownloadsDir(QStringLiteral("/home/user/Downloads"));
  Settings().SetUseEDM(true);
  Settings().SetEDMExecutable(QStringLiteral("/usr/bin/uget-gtk"));
  Run([&](TWV2ConfigDlg& Dialog) {
    Dialog.AdBlocker.HostsLb->SetItems({QStringLiteral("ads.example"), QStringLiteral("tracker.example")});
    for (int Page = 0; Page < 9; ++Page) {
      Dialog.GenericTabHeader1->ShowTabIdx(Page);
      // Confirms the switch before the page is drawn, so that no picture is saved under another
      // page's name.
      EXPECT_EQ(Dialog.SelectedPageIndex(), Page);
      const QImage Picture = Dialog.Widget()->grab().toImage();
      EXPECT_FALSE(Picture.isNull());
      // Drawing is tested on each run; files are written only on request, so a normal run leaves
      // the docs folder alone.
      if (!qEnvironmentVariableIsSet("QUILL_WRITE_PICTURES")) continue;
      const QString Path = QStringLiteral(QUILL_TEST_DATA_DIR "/../docs/web/webview2-settings-") +
                           QLatin1String(Names[Page]) + QStringLiteral(".png");
      // Saving replaces an older picture and fails when the folder does not exist, as save creates
      // none; the message then gives the path.
      EXPECT_TRUE(Picture.save(Path)) << qPrintable(Path);
    }
  });
}

}  // namespace
