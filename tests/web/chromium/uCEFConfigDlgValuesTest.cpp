// Stored values through the dialog and back: what each control shows for a
// setting and what OK writes again.
#include <QFontDatabase>

#include "CEFConfigDlgFixture.h"
#include "foundation/uStartUpFlags.h"
#include "foundation/uUserLocale.h"
#include "service/manager/uBrowserConfigCalls.h"
#include "storage/settings/uProtocolList.h"
#include "web/chromium/uCEFConfigValues.h"

namespace {

using CEFConfigDlgValues = CEFConfigDlgFixture;

// One row of the table in RoundTrips: Store puts values into the settings before the dialog opens,
// Shown runs while it is open, and Saved looks at the settings after OK. A control that Shown
// changes is therefore part of what Saved has to find.
struct TRoundTrip {
  const char* Name;
  std::function<void(TDMSettings&)> Store;
  std::function<void(TCEFConfigDlg&)> Shown;  // may also change controls
  std::function<void(TDMSettings&)> Saved;
};

// The rows run in turn inside one test, so no SetUp comes between them and a row must store
// whatever its own checks depend on. Some values are meant to come back changed: proxy type 150 is
// shown as item 4 and saved as 100, and new tab value 3 is shown as item 0 and saved as 0.
TEST_F(CEFConfigDlgValues, RoundTrips) {
  const QString Missing = QStringLiteral("No Such Family Quill");
  // The fonts row needs a family that is not installed. If the machine had one of this name, the
  // list could offer it and the expected fall back to Default would not hold, so the test stops
  // here.
  ASSERT_FALSE(QFontDatabase::families().contains(Missing));
  const TRoundTrip Rows[] = {
      {"engine 3", [](TDMSettings& S) { S.SetDefaultWebBrowserEngine(3); },
       [](TCEFConfigDlg& D) {
         // Item index and stored number are not interchangeable. Stored 3 and 5 both end as 2,
         // which is item 2, while stored 4 in the WebView2 row is item 3 and is saved as 4 again.
         EXPECT_EQ(D.Choices.RenderingEngCb->Text(), QStringLiteral("Blink (Chromium Embedded Framework)"));
       },
       [](TDMSettings& S) { EXPECT_EQ(S.DefaultWebBrowserEngine(), 2); }},
      {"engine 5", [](TDMSettings& S) { S.SetDefaultWebBrowserEngine(5); },
       [](TCEFConfigDlg& D) { EXPECT_EQ(D.Choices.RenderingEngCb->ItemIndex(), 2); },
       [](TDMSettings& S) { EXPECT_EQ(S.DefaultWebBrowserEngine(), 2); }},
      {"Trident", [](TDMSettings& S) { S.SetDefaultWebBrowserEngine(0); },
       [](TCEFConfigDlg& D) { D.Choices.RenderingEngCb->SetItemIndex(1); },
       [](TDMSettings& S) { EXPECT_EQ(S.DefaultWebBrowserEngine(), 1); }},
      {"WebView2", [](TDMSettings& S) { S.SetDefaultWebBrowserEngine(4); },
       [](TCEFConfigDlg& D) { EXPECT_EQ(D.Choices.RenderingEngCb->ItemIndex(), 3); },
       [](TDMSettings& S) { EXPECT_EQ(S.DefaultWebBrowserEngine(), 4); }},
      {"proxy 100", [](TDMSettings& S) { S.SetCEFWBProxyType(100); },
       [](TCEFConfigDlg& D) { EXPECT_EQ(D.ProxyTypeCb->Text(), QStringLiteral("Tor network")); },
       [](TDMSettings& S) { EXPECT_EQ(S.CEFWBProxyType(), 100); }},
      {"proxy 150", [](TDMSettings& S) { S.SetCEFWBProxyType(150); },
       [](TCEFConfigDlg& D) { EXPECT_EQ(D.ProxyTypeCb->ItemIndex(), 4); },
       [](TDMSettings& S) { EXPECT_EQ(S.CEFWBProxyType(), 100); }},
      // The engine streams media whatever is stored: the choice shows so, with the reason.
      {"media streaming", [](TDMSettings& S) { S.SetCEFWBEnableMediaStreaming(false); },
       [](TCEFConfigDlg& D) {
         // The tick is forced and the stored value is false, so Saved still expects false: OK must
         // not write the forced tick back.
         EXPECT_TRUE(D.EnableMediaStreamingChk->Checked());
         EXPECT_FALSE(D.EnableMediaStreamingChk->Enabled());
         EXPECT_TRUE(D.MediaStreamingAlwaysLbl->Visible());
         EXPECT_TRUE(D.MediaStreamingAlwaysLbl->Caption().startsWith("Media streaming is always on in this engine"));
       },
       [](TDMSettings& S) { EXPECT_FALSE(S.CEFWBEnableMediaStreaming()); }},
      {"new tab 1", [](TDMSettings& S) { S.SetNewBrowserTab(1); },
       [](TCEFConfigDlg& D) { EXPECT_EQ(D.Tabs.NewTabGrp->ItemIndex(), 2); },
       [](TDMSettings& S) { EXPECT_EQ(S.NewBrowserTab(), 1); }},
      {"new tab 2", [](TDMSettings& S) { S.SetNewBrowserTab(2); },
       [](TCEFConfigDlg& D) { EXPECT_EQ(D.Tabs.NewTabGrp->ItemIndex(), 1); },
       [](TDMSettings& S) { EXPECT_EQ(S.NewBrowserTab(), 2); }},
      {"new tab 3", [](TDMSettings& S) { S.SetNewBrowserTab(3); },
       [](TCEFConfigDlg& D) { EXPECT_EQ(D.Tabs.NewTabGrp->ItemIndex(), 0); },
       [](TDMSettings& S) { EXPECT_EQ(S.NewBrowserTab(), 0); }},
      {"start-up task 3", [](TDMSettings& S) { S.SetBrowserStartupTask(3); },
       [](TCEFConfigDlg& D) {
         // Task 3 belongs to none of the three buttons. With nothing checked OK stores 2, so this
         // unknown value is replaced, unlike the autoplay policy further down, which is kept.
         EXPECT_FALSE(D.Tabs.NewTabRbtn->Checked());
         EXPECT_FALSE(D.Tabs.LeftOffRbtn->Checked());
         EXPECT_FALSE(D.Tabs.SetOfPagesRbtn->Checked());
       },
       [](TDMSettings& S) { EXPECT_EQ(S.BrowserStartupTask(), 2); }},
      {"start-up task 1", [](TDMSettings& S) { S.SetBrowserStartupTask(1); },
       [](TCEFConfigDlg& D) { EXPECT_TRUE(D.Tabs.LeftOffRbtn->Checked()); },
       [](TDMSettings& S) { EXPECT_EQ(S.BrowserStartupTask(), 1); }},
      {"fonts", [&](TDMSettings& S) {
         // Missing is captured by reference, which holds because the table is used up within this
         // test body.
         S.SetCEFWBserif_font_family(Missing);
         S.SetCEFWBminimum_font_size(6);
         S.SetCEFWBdefault_font_size(21);
         S.SetCEFWBdefault_fixed_font_size(13);
       },
       [](TCEFConfigDlg& D) {
         EXPECT_EQ(D.SerifFamilyCmb->ItemIndex(), 0);
         EXPECT_EQ(D.SerifFamilyCmb->Text(), QStringLiteral("Default"));
         // A size the list does not offer falls back to item 0, as the family does. The 6 stored
         // above is shown that way, and 13 is found and shown as itself.
         EXPECT_EQ(D.MinimumFontSizeCmb->ItemIndex(), 0);
         EXPECT_EQ(D.DefaultFixedFontSizeCmb->Text(), QStringLiteral("13"));
       },
       [](TDMSettings& S) {
         EXPECT_EQ(S.CEFWBserif_font_family(), QString());
         // Pressing OK is enough to replace the sizes that were not found: 6 and 21 both become 0,
         // while 13 survives.
         EXPECT_EQ(S.CEFWBminimum_font_size(), 0);
         EXPECT_EQ(S.CEFWBdefault_font_size(), 0);
         EXPECT_EQ(S.CEFWBdefault_fixed_font_size(), 13);
       }},
      {"speed dial", [](TDMSettings& S) {
         // Each value lies outside what its control accepts: one below the lowest row count, one
         // above the highest column count and one above the highest transparency.
         S.SetSpeedDialRows(0);
         S.SetSpeedDialCols(15);
         S.SetSpeedDialItemAlfa(300);
       },
       [](TCEFConfigDlg& D) {
         // The controls show the nearest value they allow, so 0 becomes 1, 15 becomes 10 and 300
         // becomes 255. OK then saves these limits in place of the stored numbers.
         EXPECT_EQ(D.SpeedDial.EntriesRowsCbx->Text(), QStringLiteral("1"));
         EXPECT_EQ(D.SpeedDial.EntriesColumnsCbx->Text(), QStringLiteral("10"));
         EXPECT_EQ(D.SpeedDial.TransparencyEdt->Value(), 255);
       },
       [](TDMSettings& S) {
         EXPECT_EQ(S.SpeedDialRows(), 1);
         EXPECT_EQ(S.SpeedDialCols(), 10);
         EXPECT_EQ(S.SpeedDialItemAlfa(), 255);
       }},
      {"gesture key 4", [](TDMSettings& S) { S.SetGestureKey(4); },
       [](TCEFConfigDlg& D) { EXPECT_EQ(D.ActivationKeyCb->Text(), QStringLiteral("Shift")); },
       [](TDMSettings& S) { EXPECT_EQ(S.GestureKey(), 1); }},
      {"third-party cookies and tab questions", [](TDMSettings& S) {
         S.SetBlock3rdPartyCookies(true);
         S.SetAskCloseSeveralTabs(false);
       },
       [](TCEFConfigDlg& D) {
         // Both boxes say the opposite of their setting: Block true leaves Allow unticked, and Ask
         // false ticks the box for closing without questions.
         EXPECT_FALSE(D.Allow3rdPartyCookiesChk->Checked());
         EXPECT_TRUE(D.Tabs.CloseAppWithoutQuestionsChk->Checked());
         // Changing one box and leaving the other shows that the inversion works on the way back
         // too: ticking Allow must save Block as false, and the untouched question setting must
         // stay false.
         D.Allow3rdPartyCookiesChk->SetChecked(true);
       },
       [](TDMSettings& S) {
         EXPECT_FALSE(S.Block3rdPartyCookies());
         EXPECT_FALSE(S.AskCloseSeveralTabs());
       }},
      {"error actions", [](TDMSettings& S) {
         S.SetCEFWBJSUncaughtExceptionAction(TBrowserErrorAction::beRefresh);
         S.SetCEFWBRenderProcErrorAction(TBrowserErrorAction::beShowWarning);
       },
       [](TCEFConfigDlg& D) {
         // One box is checked by index and the other by text, so that both the order of the items
         // and their wording are covered.
         EXPECT_EQ(D.JavaScriptErrorsCb->ItemIndex(), 2);
         EXPECT_EQ(D.ProcessErrorsCb->Text(), QStringLiteral("Show a warning"));
       },
       [](TDMSettings& S) {
         EXPECT_EQ(S.CEFWBJSUncaughtExceptionAction(), TBrowserErrorAction::beRefresh);
         EXPECT_EQ(S.CEFWBRenderProcErrorAction(), TBrowserErrorAction::beShowWarning);
       }},
      {"values no item shows are kept", [](TDMSettings& S) {
         S.SetCEFWBAutoplayPolicy(9);
         S.SetOpenLinksAsTabs(5);
       },
       [](TCEFConfigDlg& D) {
         // Index -1 means that nothing is selected. OK has to take that as "leave the setting
         // alone"; writing the index or a default would lose the 9 and the 5.
         EXPECT_EQ(D.AutoplayPolicyCb->ItemIndex(), -1);
         EXPECT_EQ(D.Tabs.OpenAllLinksCb->ItemIndex(), -1);
       },
       [](TDMSettings& S) {
         EXPECT_EQ(S.CEFWBAutoplayPolicy(), 9);
         EXPECT_EQ(S.OpenLinksAsTabs(), 5);
       }},
      {"a secret stays as typed", [](TDMSettings& S) { S.SetCEFWBProxyPassword(QStringLiteral("s3cret")); },
       [](TCEFConfigDlg& D) {
         // The mask changes what is drawn, not what Text returns, so the real characters reach the
         // settings and not a row of asterisks.
         EXPECT_EQ(D.ProxyPasswordEdt->PasswordChar(), QChar(u'*'));
         EXPECT_EQ(D.ProxyPasswordEdt->Text(), QStringLiteral("s3cret"));
       },
       [](TDMSettings& S) { EXPECT_EQ(S.CEFWBProxyPassword(), QStringLiteral("s3cret")); }},
  };
  for (const TRoundTrip& Row : Rows) {
    // The checks sit in lambdas far from this loop, so the trace adds the row's name to a failure.
    SCOPED_TRACE(Row.Name);
    Row.Store(Settings());
    EXPECT_TRUE(Run([&](TCEFConfigDlg& Dialog) {
      // Shown comes before the click, because the state it leaves in the controls is what OK
      // writes.
      Row.Shown(Dialog);
      Dialog.OKBtn->PerformClick();
    }));
    Row.Saved(Settings());
  }
}

// Item 1 is saved as 1 in the Trident row of RoundTrips; in portable mode the same choice must end
// as 2.
TEST_F(CEFConfigDlgValues, TridentIsSavedAsChromiumInPortableMode) {
  const bool WasPortable = PortableMode();
  // The second flag is read and passed back unchanged, so that the portable flag alone differs
  // during the run.
  const bool Writable = DataFolderWritable();
  SetStartUpFlags(true, Writable);
  EXPECT_TRUE(Run([](TCEFConfigDlg& Dialog) {
    Dialog.Choices.RenderingEngCb->SetItemIndex(1);
    Dialog.OKBtn->PerformClick();
  }));
  // The flags outlive this test, so they are put back before the result is checked.
  SetStartUpFlags(WasPortable, Writable);
  EXPECT_EQ(Settings().DefaultWebBrowserEngine(), 2);
}

TEST_F(CEFConfigDlgValues, AGestureActionNoItemShowsIsKept) {
  Settings().SetGestureActions(3, 12);
  Settings().SetGestureActions(4, 7);
  // The settings themselves must accept 12. If they changed it on the way in, the comparison at
  // the end would say nothing about the dialog.
  ASSERT_EQ(Settings().GetGestureActions(3), 12);
  EXPECT_TRUE(Run([](TCEFConfigDlg& Dialog) {
    auto* Third = Named<TComboBox>(Dialog, QStringLiteral("ActionTaskCb3"));
    auto* Fourth = Named<TComboBox>(Dialog, QStringLiteral("ActionTaskCb4"));
    // A failed ASSERT here leaves the script and not the whole test, and OK is then not pressed.
    ASSERT_NE(Third, nullptr);
    ASSERT_NE(Fourth, nullptr);
    EXPECT_EQ(Fourth->ItemIndex(), 7);
    EXPECT_EQ(Fourth->Text(), QStringLiteral("Bookmarks"));
    // Action 12 has no item, so nothing is selected, while action 7 beside it is an ordinary item
    // at index 7. Both must come through OK unchanged.
    EXPECT_EQ(Third->ItemIndex(), -1);
    Dialog.OKBtn->PerformClick();
  }));
  EXPECT_EQ(Settings().GetGestureActions(3), 12);
  EXPECT_EQ(Settings().GetGestureActions(4), 7);
}

// Margins are stored in points and shown here in whole millimeters, which loses precision. 36
// points are 12.7 mm and are shown as 13, but 13 mm are 36.85 points and would be saved as 37. The
// left margin is not touched and must stay 36; the top one is set to 14 mm, 39.69 points, and must
// become 40.
TEST_F(CEFConfigDlgValues, AnUntouchedMarginKeepsItsPoints) {
  const QString SavedLocale = SystemLocaleName();
  // The German locale makes the dialog use millimeters, on which the numbers below depend.
  ASSERT_TRUE(SetSystemLocaleName(QStringLiteral("de-DE")));
  Settings().SetCEFWBmargin_type(3);
  Settings().SetCEFWBmargin_left(36);
  Settings().SetCEFWBmargin_top(36);
  EXPECT_TRUE(Run([](TCEFConfigDlg& Dialog) {
    EXPECT_TRUE(Dialog.MarginsGrb->Enabled());
    EXPECT_EQ(Dialog.LeftMarginEdt->Text().trimmed(), QStringLiteral("13"));
    EXPECT_EQ(Dialog.MarginsGrb->Caption(), QStringLiteral("Margins (millimeters)"));
    Dialog.TopMarginEdt->SetText(QStringLiteral("14"));
    Dialog.OKBtn->PerformClick();
  }));
  // The locale is restored before the checks, so a failure in them cannot leave the German one to
  // later tests.
  SetSystemLocaleName(SavedLocale);
  EXPECT_EQ(Settings().CEFWBmargin_left(), 36);
  EXPECT_EQ(Settings().CEFWBmargin_top(), 40);
}

TEST_F(CEFConfigDlgValues, ThePreferredLanguagesAreSavedWithoutBlanks) {
  // A blank entry is tried in two forms, a single space here and an empty string in the dialog
  // below. Neither may leave an empty field between the commas.
  EXPECT_EQ(ListToCommaText({QStringLiteral("en-US"), QStringLiteral(" "), QStringLiteral("fr")}),
            QStringLiteral("en-US,fr"));
  EXPECT_TRUE(Run([](TCEFConfigDlg& Dialog) {
    Dialog.LanguageLbx->SetItems({QStringLiteral("en-US"), QString(), QStringLiteral("fr")});
    Dialog.OKBtn->PerformClick();
  }));
  EXPECT_EQ(Settings().CEFWBAcceptLanguageList(), QStringLiteral("en-US,fr"));
}

// A keeper of the lists that cannot hand them out.
class TFailingLists final : public IBrowserConfigCalls {
 public:
  // The three calls that fill a list report failure and leave the caller's list as it was.
  bool CopyAdBlockHostsToList(QStringList&) override { return false; }
  // The comma expression counts the call and then reports success, so a caller that does write is
  // not stopped early and shows up in Writes.
  bool CopyAdBlockHostsFromList(const QStringList&) override { return ++Writes, true; }
  void SaveAdBlockHosts() override { ++Writes; }
  bool CopyStartupPagesToList(QStringList&) override { return false; }
  bool CopyStartupPagesFromList(const QStringList&) override { return ++Writes, true; }
  void SaveStartupPages() override { ++Writes; }
  bool CopyToProtocolList(std::unique_ptr<TProtocolList>&) override { return false; }
  bool SaveProtocolList(const TProtocolList*) override { return ++Writes, true; }
  void AddSafeBrowsingJobs() override {}
  bool ShowAllowedDomains(win::HWND) override { return false; }
  bool History_DeleteOldHistoryItems(win::HWND, bool) override { return false; }
  void Phishtank_FullCheck(win::HWND) override {}
  void Bookmark_FullCheck(win::HWND) override {}
  int Writes = 0;
};

// When the lists cannot be read the dialog shows them empty. If OK saved them in that state, the
// empty lists would replace the stored ones, so no writing call may arrive.
TEST_F(CEFConfigDlgValues, AFailedListCopyLeavesTheListsAlone) {
  TFailingLists Lists;
  EXPECT_TRUE(Run(
      [](TCEFConfigDlg& Dialog) {
        EXPECT_EQ(Dialog.AdBlocker.HostsLb->Count(), 0);
        EXPECT_EQ(Dialog.Tabs.StartupPagesLb->Count(), 0);
        EXPECT_EQ(Dialog.GetProtocolCount(), 0);
        Dialog.OKBtn->PerformClick();
      },
      true, 0, nullptr, &Lists));
  EXPECT_EQ(Lists.Writes, 0);
}

TEST_F(CEFConfigDlgValues, TheConversions) {
  EXPECT_EQ(MarginText(36, true), QStringLiteral("13"));
  // The way back is not exact: 36 points read as 13, and 13 gives 37. The leading blank is
  // accepted, and text that is no number gives 0 below.
  EXPECT_EQ(MarginPoints(QStringLiteral(" 13"), true), 37);
  EXPECT_EQ(MarginPoints(QStringLiteral("14"), true), 40);
  EXPECT_EQ(MarginPoints(QStringLiteral("xx"), true), 0);
  // Lower case stops after the host: the path, query and fragment keep their capitals, since these
  // may matter to a server. The next check has no path, so there the host runs to the end of the
  // text.
  EXPECT_EQ(LowerSchemeAndHost(QStringLiteral("HTTPS://Www.Example.COM:8080/Path?Q=A#Frag")),
            QStringLiteral("https://www.example.com:8080/Path?Q=A#Frag"));
  EXPECT_EQ(LowerSchemeAndHost(QStringLiteral("HTTP://HOST.example")), QStringLiteral("http://host.example"));
  EXPECT_EQ(SortedHosts({QStringLiteral("b.example"), QStringLiteral("A.example")}),
            (QStringList{QStringLiteral("A.example"), QStringLiteral("b.example")}));
}

}  // namespace
