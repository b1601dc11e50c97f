// The WebView2 tab's commands on the whole page over the scripted runtime: what
// each save filter writes and under which name, the page's picture and its
// questions, the PDF's settings and outcome boxes, printing, the find bar, the
// developer tools and full screen.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>

#include "foundation/uUnitConversions.h"
#include "i18n/uTranslations.h"
#include "platform/win/Messages.h"
#include "ui/controls/uStatusBarEx.h"
#include "web/chromium/panel/RecordingCEFTabBody.h"
#include "web/common/uButtonBar.h"
#include "web/webview2/HTTPWV2PanelFixture.h"
#include "webview2/ui/uWVWindowParent.h"
#include "webview2/uWVBrowser.h"
#include "webview2/uWVCoreWebView2PrintSettings.h"

namespace {

// A fixture whose tabs browse for real over the scripted runtime and save into the test's own data
// folder. Dialogs and message boxes are answered by the recorder Dialogs, so a test queues its
// answer before the command and counts boxes after it.
class HTTPWV2PanelPageCommands : public HTTPWV2PanelFixture {
 protected:
  // The page is freed before the base fixture takes itself down, so that teardown runs with no tab
  // left.
  void TearDown() override {
    FreePage();
    HTTPWV2PanelFixture::TearDown();
  }
  // A tab in a recording body with its browser made.
  THTTPWV2Panel& Browsing() {
    Settings().SetNewBrowserTab(0);
    Settings().SetDownloadsDir(Data.path());
    // Set before MakePanel, because the full-screen tests read the switches and flags that the
    // recording body keeps.
    UseBody = true;
    THTTPWV2Panel& Tab = MakePanel(96, [](THTTPWV2TabPage& aPage) { aPage.SetDefaultTask(0); });
    EXPECT_TRUE(PumpUntil([&] { return Tab.InitializedBrowser(); }));
    // One more pump after the browser exists lets work queued by its creation finish before a test
    // starts counting calls or boxes.
    Pump();
    return Tab;
  }
  QString Path(const QString& aName) const { return QDir(Data.path()).filePath(aName); }
  // A file that cannot be opened reads as empty. Each caller compares with non-empty content, so a
  // missing file still fails its check.
  static QByteArray Read(const QString& aPath) {
    QFile File(aPath);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
  }
};

TEST_F(HTTPWV2PanelPageCommands, EachSaveFilterWritesItsKindUnderItsName) {
  THTTPWV2Panel& Tab = Browsing();
  TWVBrowser& Browser = *Tab.WebBrowser();
  // The accented letter takes two bytes in UTF-8, so these 18 characters must become 19 bytes, and
  // the CR LF shows any newline translation on the way to the file.
  const QString Text = QStringLiteral("C++ caf\u00e9\r\nline two");
  // Completion points at the browser's event itself, so the loop raises whichever handler the
  // panel has put there. Chosen is the name from the save dialog, Written the name expected on
  // disk.
  struct TCase {
    int Filter;
    QString Chosen;
    QString Written;
    TOnRetrieveHTMLCompletedEvent* Completion;
  };
  // An extension already given is kept in its own case, as page.HTML shows; a bare name gets the
  // one of its filter. Filter 2 is missing here because it waits for no retrieval and is tested
  // after the loop.
  const TCase Cases[] = {
      {1, QStringLiteral("page.HTML"), QStringLiteral("page.HTML"), &Browser.OnRetrieveHTMLCompleted},
      {1, QStringLiteral("page"), QStringLiteral("page.htm"), &Browser.OnRetrieveHTMLCompleted},
      {3, QStringLiteral("page"), QStringLiteral("page.mht"), &Browser.OnRetrieveMHTMLCompleted},
      {4, QStringLiteral("page"), QStringLiteral("page.txt"), &Browser.OnRetrieveTextCompleted},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Written.toStdString());
    // One save is asked for and its completion is then raised twice, first failed and then good,
    // so the panel must still know the chosen path after the failure.
    Tab.ButtonBar()->OnSaveFile(Tab.ButtonBar(), Path(Case.Chosen), Case.Filter);
    (*Case.Completion)(Browser, false, QStringLiteral("lost"));
    EXPECT_FALSE(QFile::exists(Path(Case.Written))) << "a failed retrieval writes nothing";
    (*Case.Completion)(Browser, true, Text);
    EXPECT_EQ(Read(Path(Case.Written)), Text.toUtf8()) << "UTF-8, byte for byte";
    QFile::remove(Path(Case.Written));
  }
  Tab.SetCurrentURI(QStringLiteral("https://page.example.test/a?b=1"));
  // The shortcut is made from the current address alone. It is read back with no pump, so it has
  // to be on disk when the handler returns.
  Tab.ButtonBar()->OnSaveFile(Tab.ButtonBar(), Path(QStringLiteral("page")), 2);
  EXPECT_TRUE(Read(Path(QStringLiteral("page.url"))).contains("URL=https://page.example.test/a?b=1"));
}

TEST_F(HTTPWV2PanelPageCommands, ThePicturesNameQuestionAndFile) {
  THTTPWV2Panel& Tab = Browsing();
  // With no title the offered name falls back to the translated text 204. No file answer is queued
  // for the first two dialogs, so only the name they offer matters.
  Tab.SetCurrentTitle(QString());
  Tab.SaveAsImage();
  ASSERT_EQ(Dialogs->FileDialogs.size(), 1u);
  EXPECT_EQ(Dialogs->FileDialogs[0].Options.FileName, Tr(204) + QStringLiteral(".png"));
  // A colon and a question mark cannot stand in a Windows file name. The checks ask only that both
  // are gone, not what takes their place.
  Tab.SetCurrentTitle(QStringLiteral("a:b?c"));
  Tab.SaveAsImage();
  ASSERT_EQ(Dialogs->FileDialogs.size(), 2u);
  EXPECT_FALSE(Dialogs->FileDialogs[1].Options.FileName.contains(QLatin1Char(':')));
  EXPECT_FALSE(Dialogs->FileDialogs[1].Options.FileName.contains(QLatin1Char('?')));

  const QString Picture = Path(QStringLiteral("shot.png"));
  {
    // The file must exist beforehand, or the question about replacing it would not come up.
    QFile Old(Picture);
    ASSERT_TRUE(Old.open(QIODevice::WriteOnly));
    Old.write("old");
  }
  Dialogs->FileAnswers = {Picture};
  Dialogs->BoxAnswer = TMessageBoxResult::No;
  Tab.SaveAsImage();
  Pump();
  EXPECT_EQ(Read(Picture), QByteArray("old")) << "a no keeps the file";

  Dialogs->FileAnswers = {Picture};
  Dialogs->BoxAnswer = TMessageBoxResult::Yes;
  const size_t Boxes = Dialogs->Boxes.size();
  Tab.SaveAsImage();
  // The three bytes "old" are no picture, so QImage stays null until the capture has really
  // replaced the file.
  ASSERT_TRUE(PumpUntil([&] { return !QImage(Picture).isNull(); }));
  EXPECT_EQ(QImage(Picture).size(), QSize(Tab.WebBrowserContainer()->Width(), Tab.WebBrowserContainer()->Height()));
  EXPECT_EQ(Dialogs->Boxes.size(), Boxes + 1) << "only the question";

  // A negative HRESULT is a failure. Raising the completion by hand shows the error box without
  // having to make the runtime fail.
  Tab.WebBrowser()->OnCapturePreviewCompleted(*Tab.WebBrowser(), -1);
  ASSERT_FALSE(Dialogs->Boxes.empty());
  EXPECT_EQ(Dialogs->Boxes.back().Title, Tr(2022));
  EXPECT_EQ(Dialogs->Boxes.back().Text, Tr(2021));
}

TEST_F(HTTPWV2PanelPageCommands, ThePdfTakesTheProgramsSettingsAndTellsHowItWent) {
  THTTPWV2Panel& Tab = Browsing();
  TCoreWebView2PrintSettings* Print = Tab.WebBrowser()->CoreWebView2PrintSettings();
  ASSERT_TRUE(Print != nullptr && Print->Initialized());
  // Size 5 must come out as A4 in inches: 210 mm / 25.4 is about 8.27 and 297 mm / 25.4 about
  // 11.69.
  Settings().SetWV2WBpage_size(5);
  Settings().SetWV2WBlandscape(true);
  // The setting is a percentage and the runtime takes a factor, so 100 becomes 1.0.
  Settings().SetWV2WBScaleFactor(100);
  Settings().SetWV2WBmargin_top(72);
  Settings().SetWV2WBmargin_left(36);
  Settings().SetWV2WBbackgrounds_enabled(true);
  Settings().SetWV2WBPrintSelectionOnly(true);
  Settings().SetWV2WBheader_footer_enabled(true);
  WV2ApplyPdfSettings(Settings(), QStringLiteral("Title"), QStringLiteral("https://page.example.test/"), *Print);
  EXPECT_NEAR(Print->PageWidth(), 8.27, 0.01);
  EXPECT_NEAR(Print->PageHeight(), 11.69, 0.01);
  // In WebView2 orientation 1 is landscape and 0 portrait.
  EXPECT_EQ(Print->Orientation(), 1);
  EXPECT_DOUBLE_EQ(Print->ScaleFactor(), 1.0);
  EXPECT_NEAR(Print->MarginTop(), PointsToInches(72), 1e-6);
  EXPECT_NEAR(Print->MarginLeft(), PointsToInches(36), 1e-6);
  // 36 points at 72 to the inch are half an inch. This pins the unit with a plain number, while
  // the checks above rely on the program's own conversion.
  EXPECT_NEAR(Print->MarginLeft(), 0.5, 0.01);
  EXPECT_TRUE(Print->ShouldPrintBackgrounds());
  EXPECT_TRUE(Print->ShouldPrintSelectionOnly());
  EXPECT_TRUE(Print->ShouldPrintHeaderAndFooter());
  EXPECT_EQ(Print->HeaderTitle(), QStringLiteral("Title"));
  EXPECT_EQ(Print->FooterUri(), QStringLiteral("https://page.example.test/"));

  Tab.SetCurrentTitle(QString());
  const size_t Boxes = Dialogs->Boxes.size();
  Dialogs->FileAnswers = {Path(QStringLiteral("page.pdf"))};
  Tab.ButtonBar()->OnPrintToPDF(Tab.ButtonBar());
  ASSERT_FALSE(Dialogs->FileDialogs.empty());
  EXPECT_EQ(Dialogs->FileDialogs.back().Options.FileName, Tr(204) + QStringLiteral(".pdf"));
  // The PDF is written asynchronously, so its box comes only while messages are pumped. The count
  // must be exactly one more than before.
  ASSERT_TRUE(PumpUntil([&] { return Dialogs->Boxes.size() == Boxes + 1; }));
  EXPECT_EQ(Dialogs->Boxes.back().Title, Tr(1373));
  EXPECT_EQ(Dialogs->Boxes.back().Text, Tr(1374));
  EXPECT_TRUE(Read(Path(QStringLiteral("page.pdf"))).startsWith("%PDF"));

  // The error code is 0 but the success flag is false. That alone must count as a failure and show
  // text 1375 instead of 1374.
  Tab.WebBrowser()->OnPrintToPdfCompleted(*Tab.WebBrowser(), 0, false);
  ASSERT_TRUE(PumpUntil([&] { return Dialogs->Boxes.size() == Boxes + 2; }));
  EXPECT_EQ(Dialogs->Boxes.back().Text, Tr(1375));
}

TEST_F(HTTPWV2PanelPageCommands, PrintFindDevToolsAndZoomReachTheBrowser) {
  THTTPWV2Panel& Tab = Browsing();
  // Joins the recorded DevTools calls as compact JSON, one to a line, so a test can look for a
  // word anywhere in them. With no calls the result is empty.
  const auto Sent = [] {
    QStringList Keys;
    for (const QJsonObject& Call : Calls(QStringLiteral("ICoreWebView2"), QStringLiteral("CallDevToolsProtocolMethod")))
      Keys << QString::fromUtf8(QJsonDocument(Call).toJson(QJsonDocument::Compact));
    return Keys.join(QLatin1Char('\n'));
  };
  ClearCallLog();
  Tab.ButtonBar()->OnPrint(Tab.ButtonBar());
  EXPECT_TRUE(Sent().contains(QStringLiteral("print"), Qt::CaseInsensitive)) << Sent().toStdString();
  ClearCallLog();
  Tab.ButtonBar()->OnSearch(Tab.ButtonBar());
  EXPECT_TRUE(Sent().isEmpty()) << "the find bar waits for the posted message";
  // 114 is the Windows virtual-key code of F3, the key that opens the browser's find bar.
  ASSERT_TRUE(PumpUntil([&] { return Sent().contains(QStringLiteral("114")); })) << "F3 sent";
  Tab.ButtonBar()->OnInspectElement(Tab.ButtonBar());
  ASSERT_TRUE(PumpUntil([] { return !Calls(QStringLiteral("ICoreWebView2"), QStringLiteral("OpenDevToolsWindow")).isEmpty(); }));
  // The zoom commands are called through member pointers, and each must return true now that the
  // tab has a browser.
  for (const auto& Zoom : {&THTTPWV2Panel::IncZoomStep, &THTTPWV2Panel::DecZoomStep, &THTTPWV2Panel::IncZoomPct,
                           &THTTPWV2Panel::DecZoomPct, &THTTPWV2Panel::ResetZoomStep})
    EXPECT_TRUE((Tab.*Zoom)());
  EXPECT_TRUE(Tab.SwitchDevTools());
}

TEST_F(HTTPWV2PanelPageCommands, FullScreenHidesAndShowsTheTabsChrome) {
  THTTPWV2Panel& Tab = Browsing();
  // Mode 1 hides the chrome and mode 2 brings it back. Both act before the call returns, as no
  // pump stands between the call and the checks.
  Tab.SwitchToFullScreen(1);
  EXPECT_FALSE(Tab.VisibleButtons());
  EXPECT_FALSE(Tab.VisibleStatusBar());
  EXPECT_FALSE(Body->TabsVisible);
  EXPECT_EQ(Body->FullScreenSwitches, 1);
  Tab.SwitchToFullScreen(2);
  EXPECT_TRUE(Tab.VisibleButtons());
  EXPECT_TRUE(Tab.VisibleStatusBar());
  EXPECT_TRUE(Body->TabsVisible);

  // The layout update works from the window's present state as the body reports it: a full-screen
  // window is about to leave, so the chrome returns, and a normal one is about to enter, so it
  // hides.
  Body->FullScreen = true;
  Tab.UpdateFullScreenLayout();
  EXPECT_TRUE(Tab.VisibleStatusBar()) << "shown as the window leaves full screen";
  Body->FullScreen = false;
  Tab.UpdateFullScreenLayout();
  EXPECT_FALSE(Tab.VisibleStatusBar());

  // The count must settle at four before Before is taken, or a late toggle would pass for an
  // answer to the event raised next.
  ASSERT_TRUE(PumpUntil([&] { return Body->FullScreenSwitches == 4; })) << "two switches and two toggles";
  const int Before = Body->FullScreenSwitches;
  Tab.WebBrowser()->OnContainsFullScreenElementChanged(*Tab.WebBrowser());
  Pump();
  EXPECT_EQ(Body->FullScreenSwitches, Before) << "no element and no full-screen window: nothing";
  // The page still has no full-screen element, so a window reported as full screen is now out of
  // step and one switch is due.
  Body->FullScreen = true;
  Tab.WebBrowser()->OnContainsFullScreenElementChanged(*Tab.WebBrowser());
  ASSERT_TRUE(PumpUntil([&] { return Body->FullScreenSwitches == Before + 1; })) << "the element left: the window leaves";
}

// The runtime tells of a page element entering and leaving full screen: the tab
// takes its window there only from a window not there yet, and back only from one
// that is.
TEST_F(HTTPWV2PanelPageCommands, AnElementEnteringFullScreenTakesTheWindowThereAndLeavingBringsItBack) {
  const auto FullScreen = [](bool aContains) {
    return QJsonObject{{"family", "page"}, {"member", "full_screen"}, {"arguments", QJsonObject{{"contains", aContains}}}};
  };
  // The script holds one entry and one exit, and each PlaySteps call below runs both.
  ASSERT_TRUE(UseScenario(QJsonArray{FullScreen(true), FullScreen(false)}, QJsonArray{}));
  THTTPWV2Panel& Tab = Browsing();
  // Each play: the element enters, then leaves; one switch is asked for, by the window's state.
  const auto EnterAndLeave = [&](bool aWindowFullScreen) {
    // The body keeps reporting this state during both steps. With false the entry switches and the
    // exit finds no full-screen window; with true the entry finds the window there already and the
    // exit switches. Either way it is one switch.
    Body->FullScreen = aWindowFullScreen;
    const qsizetype Played = ScenarioRecord().size();
    const int Before = Body->FullScreenSwitches;
    EXPECT_TRUE(PlaySteps(Tab));
    EXPECT_TRUE(PumpUntil([&] { return ScenarioRecord().size() == Played + 2; }));
    EXPECT_TRUE(PumpUntil([&] { return Body->FullScreenSwitches == Before + 1; }));
    // Pumping again and comparing once more catches a second switch that arrives late.
    Pump();
    EXPECT_EQ(Body->FullScreenSwitches, Before + 1);
  };
  EnterAndLeave(false);
  EXPECT_FALSE(Tab.VisibleButtons()) << "entered: the chrome hides";
  EXPECT_FALSE(Tab.VisibleStatusBar());
  EXPECT_FALSE(Body->TabsVisible);
  EnterAndLeave(true);
  EXPECT_TRUE(Tab.VisibleButtons()) << "left: the chrome shows again";
  EXPECT_TRUE(Tab.VisibleStatusBar());
  EXPECT_TRUE(Body->TabsVisible);
  EXPECT_FALSE(Tab.WebBrowser()->ContainsFullScreenElement());
}

}  // namespace
