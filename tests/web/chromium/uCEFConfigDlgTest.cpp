// The settings dialog's form, page choice, life cycle and small handlers.
#include "web/chromium/uCEFConfigDlg.h"

#include <QFile>
#include <QImage>
#include <QWidget>
#include <QTemporaryDir>

#include "CEFConfigDlgFixture.h"
#include "foundation/uUserAgents.h"
#include "ui/tabs/uGenericTabHeader.h"

namespace {

using CEFConfigDlg = CEFConfigDlgFixture;

// A true DefaultPage wins over TabIdx and gives page 0, even with 8 asked for. Otherwise TabIdx is
// the page shown, and -1, which asks for none, gives page 1 here.
TEST_F(CEFConfigDlg, TheLauncherOpensThePageItIsAskedFor) {
  const struct {
    bool DefaultPage;
    int TabIdx;
    int Shown;
  } Rows[] = {{false, 8, 8}, {false, -1, 1}, {true, 8, 0}, {true, -1, 0}, {false, 11, 11}};
  for (const auto& R : Rows) {
    SCOPED_TRACE(testing::Message() << R.DefaultPage << " " << R.TabIdx);
    // No row expects -2, so a callback that did not run is noticed.
    int Shown = -2;
    // The callback only reads the page and does not press OK, so Run returns false.
    EXPECT_FALSE(Run([&](TCEFConfigDlg& Dialog) { Shown = Dialog.SelectedPageIndex(); }, R.DefaultPage, R.TabIdx));
    EXPECT_EQ(Shown, R.Shown);
  }
}

TEST_F(CEFConfigDlg, FourteenPagesWithTheirTabTexts) {
  Run([](TCEFConfigDlg& Dialog) {
    EXPECT_EQ(Dialog.Caption(), QStringLiteral("Web browser configuration"));
    const QStringList Expected{"General", "Network", "Data base", "Security and Privacy", "Fonts", "Languages",
                               "Downloads", "PDF printing", "Ad Blocker", "Tabs", "WebRTC", "Speed dial",
                               "Gestures", "Links"};
    // The order has to match Expected, because the captions are compared as one list.
    const TGenericTabPage* Pages[] = {Dialog.GeneralTp,     Dialog.NetworkTp, Dialog.DataBaseTp,  Dialog.SecurityTp,
                                      Dialog.FontsTp,       Dialog.LanguagesTp, Dialog.DownloadsTp,
                                      Dialog.PDFPrintingTp, Dialog.AdBlockerTp, Dialog.TabsTp,    Dialog.WebRTCTp,
                                      Dialog.SpeedDialTp,   Dialog.GesturesTp,  Dialog.LinksTp};
    QStringList Captions;
    // A page that was not created gives "?" and so fails the comparison, where using its pointer
    // would crash the test.
    for (const TGenericTabPage* Page : Pages) Captions.append(Page ? Page->TabCaption() : QStringLiteral("?"));
    EXPECT_EQ(Captions, Expected);
    EXPECT_EQ(Dialog.DefaultEncodingCb->ItemCount(), 1030);
    EXPECT_EQ(Dialog.PageSizeCb->ItemCount(), 42);
    EXPECT_EQ(Dialog.LanguageNameCmb->ItemCount(), 229);
    EXPECT_EQ(Dialog.MinimumFontSizeCmb->ItemCount(), 15);
    EXPECT_EQ(Dialog.OKBtn->Caption(), QStringLiteral("Ok"));
    // The spaces on both sides are part of the caption.
    EXPECT_EQ(Dialog.BrowserErrorsGb->Caption(), QStringLiteral(" Navigation errors "));
    EXPECT_FALSE(Dialog.DefaultProgramsBtn->Visible());
    EXPECT_FALSE(Dialog.EnhancedCompatChk->Visible());
    EXPECT_FALSE(Dialog.EnhancedCompatChk->Enabled());
  });
}

// The viewer and the dialog have to know each other: ConfigDlgViewer() leads to the viewer, and
// its ConfigDlg() leads back to this same dialog.
TEST_F(CEFConfigDlg, WithoutAnOwnerTheMainFormOwnsItAndNoPopupParent) {
  Run([&](TCEFConfigDlg& Dialog) {
    EXPECT_EQ(Dialog.Owner(), Main.Form.get());
    EXPECT_EQ(Dialog.PopupParent(), nullptr);
    EXPECT_NE(Dialog.ConfigDlgViewer(), nullptr);
    EXPECT_EQ(Dialog.ConfigDlgViewer()->ConfigDlg(), &Dialog);
  });
}

// Changes a field before closing, so a close box that saved would leave the other address in the
// settings. Run has to return false, as it does for Cancel.
TEST_F(CEFConfigDlg, TheCloseBoxIsCancel) {
  Settings().SetHomePage(QStringLiteral("https://start.example/"));
  const bool Confirmed = Run([](TCEFConfigDlg& Dialog) {
    EXPECT_EQ(Dialog.Choices.HomePageEdt->Text(), QStringLiteral("https://start.example/"));
    Dialog.Choices.HomePageEdt->SetText(QStringLiteral("https://other.example/"));
    Dialog.Close();
  });
  EXPECT_FALSE(Confirmed);
  EXPECT_EQ(Settings().HomePage(), QStringLiteral("https://start.example/"));
}

TEST_F(CEFConfigDlg, OkSavesPagesNeverOpenedAndPassesTheHiddenSwitchThrough) {
  // Both values are tried, so a save that wrote a fixed value would fail in one of the two rounds.
  for (const bool ChromeRuntime : {true, false}) {
    SCOPED_TRACE(ChromeRuntime);
    Settings().SetCEFWBChromeRuntime(ChromeRuntime);
    // The values 3 and 15 come back as 0 and 10 after OK. This shows that the two pages took part
    // in loading and saving, although only page 0 was shown.
    Settings().SetNewBrowserTab(3);
    Settings().SetSpeedDialRows(15);
    const bool Confirmed = Run([](TCEFConfigDlg& Dialog) {
      EXPECT_EQ(Dialog.SelectedPageIndex(), 0);
      Dialog.OKBtn->PerformClick();
    });
    EXPECT_TRUE(Confirmed);
    EXPECT_EQ(Settings().CEFWBChromeRuntime(), ChromeRuntime);
    // The Tabs and Speed dial pages were never shown, and still saved.
    EXPECT_EQ(Settings().NewBrowserTab(), 0);
    EXPECT_EQ(Settings().SpeedDialRows(), 10);
  }
}

// Item 1 is the custom choice: its text comes from the settings, can be edited and is kept. Each
// of the other items replaces the text and makes the edit read-only.
TEST_F(CEFConfigDlg, TheUserAgentFollowsItsChoice) {
  Settings().SetCEFWBUserAgentIdx(1);
  Settings().SetCEFWBUserAgent(QStringLiteral("My agent/1.0"));
  Run([](TCEFConfigDlg& Dialog) {
    EXPECT_EQ(Dialog.UserAgentCmb->ItemIndex(), 1);
    EXPECT_EQ(Dialog.UserAgentEdt->Text(), QStringLiteral("My agent/1.0"));
    EXPECT_FALSE(Dialog.UserAgentEdt->ReadOnly());
    Dialog.UserAgentCmbChange(Dialog.UserAgentCmb);
    EXPECT_EQ(Dialog.UserAgentEdt->Text(), QStringLiteral("My agent/1.0")) << "Custom keeps the text";
    const struct {
      int Item;
      int Kind;
    } Rows[] = {{0, 0}, {2, 2}, {3, 3}, {4, 5}, {5, 4}, {6, 1}};
    for (const auto& R : Rows) {
      Dialog.UserAgentCmb->SetItemIndex(R.Item);
      Dialog.UserAgentCmbChange(Dialog.UserAgentCmb);
      EXPECT_EQ(Dialog.UserAgentEdt->Text(), GetUserAgent(R.Kind)) << R.Item;
      EXPECT_TRUE(Dialog.UserAgentEdt->ReadOnly());
    }
    // A change of search engine or engine rewrites the text of a non-custom choice.
    Dialog.UserAgentEdt->SetText(QStringLiteral("typed"));
    // The loop ended on item 6, so the text of kind 1 is expected from here on. "typed" marks the
    // old text: it has to go although the sender is another combo and the user agent's own item
    // did not change.
    Dialog.Choices.SearchEngineCmb->SetItemIndex(2);
    Dialog.UserAgentCmbChange(Dialog.Choices.SearchEngineCmb);
    EXPECT_EQ(Dialog.UserAgentEdt->Text(), GetUserAgent(1));
    Dialog.UserAgentEdt->SetText(QStringLiteral("typed"));
    Dialog.Choices.RenderingEngCb->SetItemIndex(0);
    Dialog.UserAgentCmbChange(Dialog.Choices.RenderingEngCb);
    EXPECT_EQ(Dialog.UserAgentEdt->Text(), GetUserAgent(1));
  });
}

// Index 0 of the quick settings stands for 0, 0, 0 in the three combos and index 2 for 3, 2, 2.
// Every other mix used here, such as the saved 1, 1, 2, is shown as index 1.
TEST_F(CEFConfigDlg, TheWebRTCPresets) {
  Settings().SetCEFWBWebRTCIPHandlingPolicy(1);
  Settings().SetCEFWBWebRTCMultipleRoutes(1);
  Settings().SetCEFWBWebRTCNonproxiedUDP(2);
  Run([](TCEFConfigDlg& Dialog) {
    EXPECT_EQ(Dialog.WebRTCQuickSettingsRg->ItemIndex(), 1) << "Custom for a mix";
    // The order is policy, multiple routes, non-proxied UDP.
    const auto Combos = [&] {
      return QList<int>{Dialog.IPHandlingPolicyCb->ItemIndex(), Dialog.MultipleRoutesCb->ItemIndex(),
                        Dialog.NonProxiedUDPCb->ItemIndex()};
    };
    Dialog.WebRTCQuickSettingsRg->SetItemIndex(2);
    EXPECT_EQ(Combos(), (QList<int>{3, 2, 2}));
    Dialog.WebRTCQuickSettingsRg->SetItemIndex(1);
    EXPECT_EQ(Combos(), (QList<int>{3, 2, 2})) << "Custom leaves the combos";
    Dialog.WebRTCQuickSettingsRg->SetItemIndex(0);
    EXPECT_EQ(Combos(), (QList<int>{0, 0, 0}));
    // Goes the other way, from a combo to the quick settings. 0, 1, 0 is no preset, so the group
    // has to move to index 1, and that move must not write to the combos or the new choice would
    // be lost.
    Dialog.MultipleRoutesCb->SetItemIndex(1);
    Dialog.UpdateWebRTCQuickSettings();
    EXPECT_EQ(Dialog.WebRTCQuickSettingsRg->ItemIndex(), 1);
    EXPECT_EQ(Combos(), (QList<int>{0, 1, 0}));
  });
}

TEST_F(CEFConfigDlg, TheSensitivityLabelShowsPercent) {
  Run([](TCEFConfigDlg& Dialog) {
    // The two values give "1%" and "100%"; the percent sign is joined on without a space.
    for (const int Position : {1, 100}) {
      Dialog.SensitivityTrk->SetPosition(Position);
      Dialog.SensitivityTrkChange(Dialog.SensitivityTrk);
      EXPECT_EQ(Dialog.SensitivityValueLbl->Caption(), QString::number(Position) + QLatin1Char('%'));
    }
  });
}

// Saves four times: with the file dialog cancelled, with the question about the existing file
// answered no, with it answered yes, and at last an empty list to a new name. The first two must
// leave the file's old text alone.
TEST_F(CEFConfigDlg, SavingTheHostListAsksBeforeItReplacesAFile) {
  QTemporaryDir Folder;
  const QString Existing = Folder.filePath(QStringLiteral("hosts.txt"));
  {
    QFile File(Existing);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    // The file is closed at the end of this block, so its text is on disk before the dialog's save
    // is tried.
    File.write("kept\r\n");
  }
  const auto Contents = [](const QString& aName) {
    QFile File(aName);
    // "missing" keeps a file that cannot be opened apart from one that is empty, which the last
    // check of this test depends on.
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray("missing");
  };
  Run([&](TCEFConfigDlg& Dialog) {
    Dialog.AdBlocker.HostsLb->SetItems({QStringLiteral("ads.example"), QStringLiteral("track.example")});
    // Without an answer the file dialog counts as cancelled.
    Service->FileAnswers.clear();
    Dialog.SaveHostBtnClick(nullptr);
    EXPECT_EQ(Contents(Existing), QByteArray("kept\r\n")) << "cancelled";
    Service->FileAnswers = {Existing};
    Service->BoxAnswer = TMessageBoxResult::No;
    Dialog.SaveHostBtnClick(nullptr);
    EXPECT_EQ(Contents(Existing), QByteArray("kept\r\n")) << "answered no";
    ASSERT_FALSE(Service->Boxes.empty());
    EXPECT_TRUE(Service->Boxes.back().Text.startsWith(QStringLiteral("There is a file with that name.")));
    Service->BoxAnswer = TMessageBoxResult::Yes;
    Service->FileAnswers = {Existing};
    Dialog.SaveHostBtnClick(nullptr);
    // Each host ends with CR LF, the last one too, and nothing of the old text is left.
    EXPECT_EQ(Contents(Existing), QByteArray("ads.example\r\ntrack.example\r\n"));
    Dialog.AdBlocker.HostsLb->Clear();
    const QString Empty = Folder.filePath(QStringLiteral("empty.txt"));
    Service->FileAnswers = {Empty};
    Dialog.SaveHostBtnClick(nullptr);
    // An empty list still creates its file, with no bytes in it; without a file the result would
    // be "missing".
    EXPECT_EQ(Contents(Empty), QByteArray());
  });
}

TEST_F(CEFConfigDlg, AMissingDownloadManagerFileChangesNeitherEdit) {
  Settings().SetEDMExecutable(QStringLiteral("/opt/edm/edm"));
  Settings().SetEDMParameters(QStringLiteral("-u %s"));
  Run([&](TCEFConfigDlg& Dialog) {
    // The chosen path does not exist, so the choice has to be dropped as a whole: the program
    // stays and its parameters stay with it.
    Service->FileAnswers = {QStringLiteral("/nonexistent-quill-test-data/edm.exe")};
    Dialog.SelectEDMBtnClick(nullptr);
    EXPECT_EQ(Dialog.Downloads.EDMEdt->Text(), QStringLiteral("/opt/edm/edm"));
    EXPECT_EQ(Dialog.Downloads.ParametersEdt->Text(), QStringLiteral("-u %s"));
  });
}

// With QUILL_WRITE_PICTURES set, every page goes to docs/web/ as a picture.
TEST_F(CEFConfigDlg, EveryPageDrawsItself) {
  // The position is the page index, and the name becomes part of the picture's file name. The list
  // needs one entry for each of the 14 pages that the loop visits.
  const char* Names[] = {"general",  "network",   "database", "security", "fonts",  "languages", "downloads",
                         "pdf",      "adblocker", "tabs",     "webrtc",   "speeddial", "gestures", "links"};
  Run([&](TCEFConfigDlg& Dialog) {
    for (int Page = 0; Page < 14; ++Page) {
      // The page has to be the current one before the widget is grabbed, or the picture would show
      // another page.
      Dialog.GenericTabHeader1->ShowTabIdx(Page);
      EXPECT_EQ(Dialog.SelectedPageIndex(), Page);
      const QImage Picture = Dialog.Widget()->grab().toImage();
      EXPECT_FALSE(Picture.isNull());
      // Every run draws the pages; only the saving depends on the variable.
      if (!qEnvironmentVariableIsSet("QUILL_WRITE_PICTURES")) continue;
      const QString Path = QStringLiteral(QUILL_TEST_DATA_DIR "/../docs/web/chromium-settings-") +
                           QLatin1String(Names[Page]) + QStringLiteral(".png");
      EXPECT_TRUE(Picture.save(Path)) << qPrintable(Path);
    }
  });
}

// Each switch is turned off and on again, so both directions are checked. No handler is called for
// the switches: SetChecked alone has to update the controls that depend on them.
TEST_F(CEFConfigDlg, TheControlsThatFollowOthers) {
  Run([](TCEFConfigDlg& Dialog) {
    Dialog.EnableHardwareAccelerationChk->SetChecked(false);
    EXPECT_FALSE(Dialog.GPURasterizerChk->Enabled());
    Dialog.EnableHardwareAccelerationChk->SetChecked(true);
    EXPECT_TRUE(Dialog.GPURasterizerChk->Enabled());
    Dialog.Downloads.UseEDMChk->SetChecked(false);
    EXPECT_FALSE(Dialog.Downloads.EDMEdt->Enabled());
    EXPECT_FALSE(Dialog.Downloads.URLParamLbl->Enabled());
    Dialog.Downloads.UseEDMChk->SetChecked(true);
    EXPECT_TRUE(Dialog.Downloads.SelectEDMBtn->Enabled());
    // Choosing one background has to clear the others; the test looks at image against default and
    // colour, and then at colour against image.
    Dialog.SpeedDial.ImageBkgRbtn->SetChecked(true);
    EXPECT_FALSE(Dialog.SpeedDial.DefaultBkgRbtn->Checked());
    EXPECT_FALSE(Dialog.SpeedDial.ColorBkgRbt->Checked());
    Dialog.SpeedDial.ColorBkgRbt->SetChecked(true);
    EXPECT_FALSE(Dialog.SpeedDial.ImageBkgRbtn->Checked());
    // The handler takes the key by reference. Enter, character 13, is set to 0, which swallows it,
    // while a letter such as "a" has to come back unchanged so that typing still works.
    QChar Key(13);
    Dialog.HomePageEdtKeyPress(Dialog.Choices.HomePageEdt, Key);
    EXPECT_EQ(Key, QChar(0));
    Key = QChar(u'a');
    Dialog.HomePageEdtKeyPress(Dialog.Choices.HomePageEdt, Key);
    EXPECT_EQ(Key, QChar(u'a'));
  });
}

}  // namespace
