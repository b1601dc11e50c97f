// The legacy tab's commands over the scripted control inside a recording tab
// body: the engine options of the bar, the context menu's items over links,
// images and selections, the speed-dial cells, the page files, bookmarking the
// page, the settings dialog's pages and a page's new window handed to a new
// legacy tab.
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QScopeGuard>
#include <QTemporaryDir>

#include "bookmarks/uBookmark.h"
#include "bookmarks/ui/uBookmarkFolderSelectorForm.h"
#include "foundation/TestDialogService.h"
#include "foundation/uGlobalVarInitialization.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/VclTestSupport.h"
#include "platform/vcl/Buttons.h"
#include "platform/win/Messages.h"
#include "service/manager/uHTTPIEPanelCalls.h"
#include "service/manager/uManagerSettings.h"
#include "service/manager/uSpeedDialCalls.h"
#include "service/settings/uDMSettings.h"
#include "storage/core/StorageTestSupport.h"
#include "support/FakeClipboard.h"
#include "support/web/ExplorerClicks.h"
#include "support/web/PreviewRecordingDialogs.h"
#include "support/manager/ManagerFixture.h"
#include "ui/pages/uPageTypes.h"
#include "web/common/uButtonBar.h"
#include "web/common/uPopUpModuleLinks.h"
#include "web/common/uPopupFormLinks.h"
#include "web/common/uQRCodeGenFrm.h"
#include "web/trident/HTTPIEPanelFixture.h"
#include "web/trident/WebBrowserEx2PageFixture.h"
#include "web/trident/uHTTPIEPanelTasks.h"
#include "web/trident/uTridentConfigDlg.h"

namespace {
const QString kPage = QStringLiteral("http://menu.test/dir/page.html");
// The one newline makes this source two lines when the view-source test splits it. Its title, T,
// differs on purpose from the title "Page" that the tests expect of the tab, so the two cannot be
// mistaken for each other.
const QString kSource = QStringLiteral("<html><head><title>T</title></head>\n<body>Source</body></html>");

// A link around an image at the top left, a selection, a background picture.
QJsonObject MenuDocument(const QString& aSelection) {
  // The number after each rectangle is the index of the enclosing element: -1 for the body, 0 puts
  // the link in the body, 1 puts the image in the link. The tests point at 30,20, which hits the
  // image inside the link, and at 300,150, which hits the body alone.
  const QJsonArray Elements{
      tridenttest::Element(QStringLiteral("body"), {0, 0, 400, 200}, -1,
                           {{QStringLiteral("backgroundImage"), QStringLiteral("url('bg.png')")}}),
      tridenttest::Element(QStringLiteral("A"), {10, 10, 100, 40}, 0,
                           {{QStringLiteral("href"), QStringLiteral("link.html")}}),
      tridenttest::Element(QStringLiteral("img"), {20, 15, 50, 20}, 1,
                           {{QStringLiteral("src"), QStringLiteral("pic.png")}}),
  };
  // An empty selection text is reported with the type None, any other with Text, so one argument
  // decides both fields.
  return QJsonObject{{QStringLiteral("bodyText"), QStringLiteral("body")},
                     {QStringLiteral("source"), kSource},
                     {QStringLiteral("selection"),
                      QJsonObject{{QStringLiteral("type"), aSelection.isEmpty() ? QStringLiteral("None")
                                                                                 : QStringLiteral("Text")},
                                  {QStringLiteral("text"), aSelection}}},
                     {QStringLiteral("elements"), Elements}};
}
}  // namespace

class HTTPIEPanelCommandsTest : public HTTPIEPanelFixture {
 protected:
  // The constructor runs before SetUp, so the base fixture already sees the flag when it builds
  // the tab and puts a recording body around it.
  HTTPIEPanelCommandsTest() { WithBody = true; }
  void SetUp() override {
    HTTPIEPanelFixture::SetUp();
    // The list is global to the process and is not freed here, so it is made only when no earlier
    // test has done so.
    if (GlobalMimeTypeList == nullptr) CreateMimeTypeLists();
    // The replacement answers at once for every popup menu, so a menu asked for by MenuAt does not
    // wait for a user. TearDown takes it out again before the base fixture goes down, so that
    // later tests do not inherit it.
    SetPopupMenuTracker([](TMenu&, win::UINT, int, int) { return true; });
  }
  void TearDown() override {
    SetPopupMenuTracker(nullptr);
    HTTPIEPanelFixture::TearDown();
  }
  // A ready tab showing the menu page with that selection.
  THTTPIEPanel& Shown(const QString& aSelection = {}, int aPageType = kPageTypeIEWeb) {
    // The blank page is served next to the menu page because a new tab has to become ready before
    // it is sent to kPage.
    ServePages(QJsonArray{Page(kPage, MenuDocument(aSelection)), Page(QStringLiteral("about:blank"))});
    THTTPIEPanel& P = MakePanel(96, {}, aPageType);
    EXPECT_TRUE(WaitReady());
    EXPECT_TRUE(P.NavigateTo(kPage));
    // Both conditions are needed: the address can be right while tasks of the load are still
    // queued, and those would mix with what a test triggers next. The checks here are EXPECT,
    // since ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(PumpUntil([&] { return P.DocumentURL() == kPage && P.PendingTaskMask() == 0; }));
    return P;
  }
  // The context menu asked for at this client point of the browser.
  void MenuAt(THTTPIEPanel& aPanel, const TPoint& aClient) {
    // The event carries screen coordinates, so the client point is shifted by the browser's
    // origin. The panel turns it back: a menu at 30,20 must read as MousePoint 30,20 wherever the
    // form stands.
    const TPoint Origin = aPanel.WebBrowser()->ClientToScreen(TPoint{0, 0});
    aPanel.WebBrowser()->OnShowContextMenu(nullptr, Origin.X + aClient.X, Origin.Y + aClient.Y);
  }
  // Queries the database file through the SQLite command line, past the service objects and
  // whatever they hold in memory. A row found here has really been written. The trimming drops the
  // newline that ends the tool's output.
  QString Sql(const QString& aSQL) {
    return QString::fromUtf8(SQLiteCli(Folders->DataFolder() + QStringLiteral("bookmarks.db"), aSQL)).trimmed();
  }
};

TEST_F(HTTPIEPanelCommandsTest, TheTenEngineOptionsReadAndSetTheirProperties) {
  THTTPIEPanel& P = Shown();
  TButtonBar& Bar = *P.ButtonBar();
  // The order is that of the menu tags: the event of tag n stands at index n - 1. Moving an entry
  // would test a tag against another option's setter.
  const std::vector<TButtonBarBoolEvent*> Events{
      &Bar.OnDownloadImages, &Bar.OnDownloadVideos, &Bar.OnDownloadBgSounds, &Bar.OnDownloadActiveX,
      &Bar.OnExecuteActiveX, &Bar.OnExecuteScripts, &Bar.OnExecuteJava,     &Bar.OnDownloadFrames,
      &Bar.OnOffline,        &Bar.OnSilent};
  for (int Tag = 1; Tag <= 10; ++Tag) {
    // Going false, true, false makes the option change in both directions, whatever it was at the
    // start.
    for (const bool Value : {false, true, false}) {
      (*Events[Tag - 1])(nullptr, Value);
      // The mark starts as the opposite of the expected value, so a getter that leaves it
      // untouched fails.
      bool Mark = !Value;
      P.ButtonBarGetMIBooleanValue(nullptr, Tag, Mark);
      EXPECT_EQ(Mark, Value) << "tag " << Tag;
    }
  }
  // "Show message windows" is the control not being silent.
  Bar.OnSilent(nullptr, true);
  // The event's value is the reverse of the property: true means messages are shown, hence Silent
  // is false.
  EXPECT_FALSE(P.WebBrowser()->Silent());
  Bar.OnSilent(nullptr, false);
  EXPECT_TRUE(P.WebBrowser()->Silent());
  Bar.OnOffline(nullptr, true);
  EXPECT_TRUE(P.WebBrowser()->Offline());
}

TEST_F(HTTPIEPanelCommandsTest, TheLinkReachesTheClipboardOnlyOverALinkAndSavesGoToTheDownloadList) {
  TInstalledFakeClipboard Clipboard;
  THTTPIEPanel& P = Shown();
  // This point lies outside the link, so the two link commands that follow have no target and must
  // leave both the clipboard and the download list empty.
  MenuAt(P, TPoint{300, 150});
  P.WebBrowser()->OnCopyLinkMIClick(nullptr);
  EXPECT_TRUE(Clipboard->Texts().isEmpty());
  P.WebBrowser()->OnSaveLinkMIClick(nullptr);
  EXPECT_FALSE(Service->DownloaderList_HasPending()) << "no link there";
  MenuAt(P, TPoint{30, 20});
  EXPECT_EQ(P.MousePoint().X, 30);
  EXPECT_EQ(P.MousePoint().Y, 20);
  P.WebBrowser()->OnCopyLinkMIClick(nullptr);
  EXPECT_EQ(Clipboard->Texts(), QStringList{QStringLiteral("http://menu.test/dir/link.html")});
  // The list was still empty after the save without a link, so a pending entry now can come only
  // from the image under the pointer.
  P.WebBrowser()->OnSaveImageMIClick(nullptr);
  EXPECT_TRUE(Service->DownloaderList_HasPending());
}

TEST_F(HTTPIEPanelCommandsTest, GoToSendEmailSearchAndOpenLinkAskTheTabBodyForTheSameEngine) {
  // Both page types run through the same steps, to show that a private tab opens private tabs and
  // a normal one normal tabs.
  for (const int Type : {kPageTypeIEWeb, kPageTypeIEWebPrivate}) {
    THTTPIEPanel& P = Shown(QStringLiteral(" example.org "), Type);
    P.WebBrowser()->OnGoToMIClick(nullptr);
    ASSERT_EQ(Body->NewTabs.size(), 1u);
    EXPECT_EQ(Body->NewTabs[0].PageType, Type);
    EXPECT_EQ(Body->NewTabs[0].URI, QStringLiteral("http://example.org/"));
    EXPECT_TRUE(Body->NewTabs[0].BkgTab);
    EXPECT_FALSE(Body->NewTabs[0].Ask);
    EXPECT_FALSE(Body->NewTabs[0].Delayed);
    EXPECT_EQ(Body->NewTabs[0].ShowPageID, -1);
    // The link commands work on the point of the last context menu, so the menu has to be asked
    // for before they are called.
    MenuAt(P, TPoint{30, 20});
    P.WebBrowser()->OnOpenLinkTabMIClick(nullptr);
    P.WebBrowser()->OnOpenLinkTabBkgMIClick(nullptr);
    ASSERT_EQ(Body->NewTabs.size(), 3u);
    EXPECT_EQ(Body->NewTabs[1].URI, QStringLiteral("http://menu.test/dir/link.html"));
    EXPECT_FALSE(Body->NewTabs[1].BkgTab);
    EXPECT_TRUE(Body->NewTabs[2].BkgTab);
    EXPECT_EQ(Body->NewTabs[2].PageType, Type);
    P.WebBrowser()->OnSearchInternetMIClick(nullptr);
    ASSERT_EQ(Body->NewTabs.size(), 4u);
    // Only the selected text is looked for, because the rest of the address depends on the search
    // engine that is set.
    EXPECT_TRUE(Body->NewTabs[3].URI.contains(QStringLiteral("example.org"))) << Body->NewTabs[3].URI.toStdString();
    // Frees this pass's page before Shown makes the next one. The second pass again expects
    // exactly one tab after its first command, so the record must start empty too.
    FreePage();
  }
  THTTPIEPanel& P = Shown(QStringLiteral("someone@example.org"));
  P.WebBrowser()->OnSendEmailMIClick(nullptr);
  ASSERT_EQ(Body->Composers.size(), 1u);
  EXPECT_EQ(Body->Composers[0].first, QStringLiteral("mailto:someone@example.org"));
  EXPECT_FALSE(Body->Composers[0].second);
  // An address that already has the scheme is not given a second one, and a selection of blanks
  // alone yields no address at all.
  EXPECT_EQ(THTTPIEPanel::FixSelectionMailTo(QStringLiteral("mailto:a@b.test")), QStringLiteral("mailto:a@b.test"));
  EXPECT_TRUE(THTTPIEPanel::FixSelectionMailTo(QStringLiteral("  ")).isEmpty());
}

TEST_F(HTTPIEPanelCommandsTest, ViewSourceOpensATextTabCaptionedWithTheAddress) {
  THTTPIEPanel& P = Shown();
  P.WebBrowser()->OnViewSourceMIClick(nullptr);
  ASSERT_EQ(Body->TextTabs.size(), 1u);
  EXPECT_EQ(Body->TextTabs[0].second, kPage);
  // The text tab receives the source as a list of lines, here two, split at the newline inside
  // kSource.
  EXPECT_EQ(Body->TextTabs[0].first, kSource.split(u'\n'));
}

TEST_F(HTTPIEPanelCommandsTest, TheMenuShowsTheTabsStatesAndTheSpeedDialCells) {
  Settings().SetSpeedDialRows(2);
  Settings().SetSpeedDialCols(3);
  ISpeedDialCalls& Grid = *SpeedDialCalls(Manager());
  // Two rows of three make six cells. All are emptied first, so that the third caption below shows
  // an empty cell and cell 4 cannot already hold the page.
  for (int Cell = 0; Cell < 6; ++Cell) (void)Grid.ClearSpeedDialInfo(Cell);
  ASSERT_TRUE(Grid.AddSpeedDialInfo(0, QStringLiteral("http://one.test/"), QStringLiteral("One")));
  // This tile has no title, so its caption has to fall back on the address.
  ASSERT_TRUE(Grid.AddSpeedDialInfo(1, QStringLiteral("http://two.test/"), QString()));
  THTTPIEPanel& P = Shown();
  Body->FullScreen = true;
  Body->TabsVisible = false;
  P.SetVisibleStatusBar(false);
  // Each flag starts as the opposite of what is expected below, so the handler must write all five
  // for the test to pass.
  bool FullScreen = false, Bar = false, StatusBar = true, Tabs = true, Popup = true;
  P.WebBrowser()->OnPopupMenuShow(nullptr, FullScreen, Bar, StatusBar, Tabs, Popup);
  EXPECT_TRUE(FullScreen);
  EXPECT_TRUE(Bar);
  EXPECT_FALSE(StatusBar);
  EXPECT_FALSE(Tabs);
  EXPECT_FALSE(Popup);
  P.WebBrowser()->OnShowTabsMIClick(nullptr);
  EXPECT_TRUE(Body->TabsVisible);
  P.WebBrowser()->OnShowStatusBarMIClick(nullptr);
  EXPECT_TRUE(P.VisibleStatusBar());

  int Count = 0;
  P.WebBrowser()->OnSpeedDialCount(nullptr, Count);
  EXPECT_EQ(Count, 6);
  QStringList Captions;
  for (int Index = 0; Index < 3; ++Index) {
    QString Caption;
    P.WebBrowser()->OnSpeedDialCaption(nullptr, Index, Caption);
    Captions << Caption;
  }
  // Captions count from 1 while indexes count from 0: index 0 gives "#1 One", index 1 shows the
  // address for want of a title, and index 2, an empty cell, shows dashes.
  EXPECT_EQ(Captions, (QStringList{QStringLiteral("#1 One"), QStringLiteral("#2 http://two.test/"),
                                   QStringLiteral("#3 ---")}));
  // Choosing a cell posts the message whose handler stores this page there.
  P.WebBrowser()->OnSpeedDialMIClick(nullptr, 4);
  // The cell is read through a calls object as the panel would use it. The storing happens only
  // when the posted message is handled, so the loop keeps pumping until cell 4 holds the page's
  // address.
  const std::unique_ptr<IHTTPIEPanelCalls> Calls = CreateHTTPIEPanelCalls(Manager());
  ASSERT_TRUE(PumpUntil([&] {
    QString URI, Title;
    return Calls->GetSpeedDialInfo(4, URI, Title) && URI == kPage;
  }));
}

TEST_F(HTTPIEPanelCommandsTest, PrintPreviewShowsThePagesSourceThroughTheDialogService) {
  THTTPIEPanel& P = Shown();
  const auto Previews = std::make_shared<TPreviewRecordingDialogs>();
  SetDialogService(Previews);
  // The guard puts the fixture's dialog service back even when an ASSERT leaves the test early;
  // otherwise later code would still reach the recording one.
  const auto Restore = qScopeGuard([this] { SetDialogService(Dialogs); });
  // The bar's command and the page menu's item.
  P.ButtonBarPrintPreview(nullptr);
  P.WebBrowser()->OnPrintPreviewMIClick(nullptr);
  ASSERT_EQ(Previews->Previews.size(), 2u);
  for (const TPreviewRecordingDialogs::TPreview& Preview : Previews->Previews) {
    EXPECT_EQ(Preview.Owner, Form->Handle());
    EXPECT_EQ(Preview.Page.Title, QStringLiteral("Page"));
    EXPECT_EQ(Preview.Page.URI, kPage);
    EXPECT_EQ(Preview.Page.Source, kSource);
  }
  // A service without a preview shows none, and nothing waits for one.
  SetDialogService(Dialogs);
  P.ButtonBarPrintPreview(nullptr);
  EXPECT_EQ(Previews->Previews.size(), 2u);
}

TEST_F(HTTPIEPanelCommandsTest, SavingKeepsOrAddsTheExtensionAndTheShortcutHoldsTheAddress) {
  THTTPIEPanel& P = Shown();
  QTemporaryDir Dir;
  // A file that is missing or cannot be opened reads as an empty string, which never equals
  // kSource, so each comparison also proves that the file exists under that exact name.
  const auto Read = [&](const QString& aName) {
    QFile File(Dir.filePath(aName));
    return File.open(QIODevice::ReadOnly) ? QString::fromUtf8(File.readAll()) : QString();
  };
  // The last argument is the chosen file type: 1 saves the source, 2 a shortcut. The extension is
  // recognised without regard to case, so page.HTML keeps its name.
  P.ButtonBarSaveFile(nullptr, Dir.filePath(QStringLiteral("page.HTML")), 1);
  EXPECT_EQ(Read(QStringLiteral("page.HTML")), kSource);
  // For type 1 a foreign extension is kept and the right one added behind it: page.txt becomes
  // page.txt.htm.
  P.ButtonBarSaveFile(nullptr, Dir.filePath(QStringLiteral("page.txt")), 1);
  EXPECT_EQ(Read(QStringLiteral("page.txt.htm")), kSource);
  P.ButtonBarSaveFile(nullptr, Dir.filePath(QStringLiteral("page")), 2);
  EXPECT_TRUE(Read(QStringLiteral("page.url")).contains(QStringLiteral("URL=") + kPage));
  // Type 3 writes nothing. The three files counted are page.HTML, page.txt.htm and page.url.
  P.ButtonBarSaveFile(nullptr, Dir.filePath(QStringLiteral("other")), 3);
  EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files).size(), 3);
}

TEST_F(HTTPIEPanelCommandsTest, SaveAsImageProposesAFileNameAndNoToReplacingStops) {
  // This page is served with an empty title, unlike the one Shown uses, so that the proposed file
  // name has to fall back on "Document".
  ServePages(QJsonArray{QJsonObject{{QStringLiteral("url"), kPage}, {QStringLiteral("title"), QString()},
                                    {QStringLiteral("document"), MenuDocument({})}},
                        Page(QStringLiteral("about:blank"))});
  THTTPIEPanel& P = MakePanel();
  ASSERT_TRUE(WaitReady());
  ASSERT_TRUE(P.NavigateTo(kPage));
  ASSERT_TRUE(PumpUntil([&] { return P.DocumentURL() == kPage && P.PendingTaskMask() == 0; }));
  QTemporaryDir Dir;
  const QString Target = Dir.filePath(QStringLiteral("shot.png"));
  // The prepared answer stands for the user's choice in the save dialog. It is set again before
  // the second save, which asks for a name anew.
  Dialogs->FileAnswers = {Target};
  P.ButtonBarSaveAsImage(nullptr);
  ASSERT_EQ(Dialogs->FileDialogs.size(), 1u);
  EXPECT_EQ(Dialogs->FileDialogs[0].Options.FileName, QStringLiteral("Document.png"));
  EXPECT_EQ(Dialogs->FileDialogs[0].Options.DefaultExt, QStringLiteral("png"));
  EXPECT_EQ(Dialogs->FileDialogs[0].Options.InitialDir, Settings().DownloadsDir());
  ASSERT_TRUE(QFileInfo::exists(Target));
  // A second save over it: "no" keeps the file as it was.
  QFile(Target).resize(1);
  Dialogs->FileAnswers = {Target};
  Dialogs->BoxAnswer = TMessageBoxResult::No;
  // Empties the record so that the single box counted below is the question about replacing the
  // file.
  Dialogs->Boxes.clear();
  P.ButtonBarSaveAsImage(nullptr);
  ASSERT_EQ(Dialogs->Boxes.size(), 1u);
  EXPECT_EQ(Dialogs->Boxes[0].Title, Tr(398));
  EXPECT_EQ(QFileInfo(Target).size(), 1);
}

TEST_F(HTTPIEPanelCommandsTest, PageFilesLoadFromAFileOrAStreamAndRefuseWhatIsNotThere) {
  THTTPIEPanel& P = Shown();
  EXPECT_FALSE(P.LoadFromFile(QString()));
  EXPECT_FALSE(P.LoadFromFile(QStringLiteral("/nonexistent-quill/page.html")));
  QTemporaryDir Dir;
  // The space in the name is there to be escaped: the address must carry it as %20.
  const QString File = Dir.filePath(QStringLiteral("local page.html"));
  {
    // The inner scope closes the file before the panel loads it, so all bytes are on disk by then.
    QFile Out(File);
    ASSERT_TRUE(Out.open(QIODevice::WriteOnly));
    Out.write("<html><body>local</body></html>");
  }
  ASSERT_TRUE(P.LoadFromFile(File));
  // The pending address is checked right after the call, without waiting for the page to load.
  EXPECT_EQ(P.PendingURI(), QStringLiteral("file://") + QDir(Dir.path()).absolutePath() +
                                QStringLiteral("/local%20page.html"));
  ASSERT_TRUE(P.LoadFromString(QStringLiteral("<html><body>From the stream</body></html>")));
  QString Source;
  ASSERT_TRUE(P.SaveToString(Source));
  EXPECT_TRUE(Source.contains(QStringLiteral("From the stream"))) << Source.toStdString();
  // A page loaded from a string comes from nowhere, so the tab must not go on showing the address
  // of the page before it.
  EXPECT_TRUE(P.CurrentURI().isEmpty());
}

TEST_F(HTTPIEPanelCommandsTest, BookmarkingThePageStoresItUnderTheShownFolder) {
  THTTPIEPanel& P = Shown();
  P.InsertPageBookmark();
  // The row is written some time after the call, so the query is repeated while messages are
  // pumped. It joins type, position and name, but only the leading type, 2, is compared; the name
  // has its own check below.
  ASSERT_TRUE(PumpUntil([&] {
    return Sql(QStringLiteral("SELECT bk_type || ',' || bk_position || ',' || bk_name FROM bookmarks WHERE bk_uri='%1';")
                   .arg(kPage))
        .startsWith(QStringLiteral("2,"));
  }));
  EXPECT_TRUE(Sql(QStringLiteral("SELECT bk_name FROM bookmarks WHERE bk_uri='%1';").arg(kPage)) ==
              QStringLiteral("Page"));
}

TEST_F(HTTPIEPanelCommandsTest, TheSettingsCommandsOpenTheDialogAtTheirPages) {
  THTTPIEPanel& P = Shown();
  std::vector<std::pair<int, QString>> Opened;
  // The runner stands in for the user in every modal form shown while it is in scope. It notes the
  // page the dialog opened at and then cancels, so the commands return and change no settings.
  const TRunnerScope Runner([&](TCustomForm& aForm) {
    if (auto* Dialog = dynamic_cast<TTridentConfigDlg*>(&aForm)) {
      Opened.emplace_back(Dialog->SelectedPageIndex(), QString());
      Dialog->CancelBtn->PerformClick();
    }
  });
  P.ButtonBarIntSettings(nullptr);
  P.SpeedDialConfiguration(nullptr);
  P.ButtonBarAdvSettings(nullptr);
  ASSERT_EQ(Opened.size(), 3u);
  EXPECT_EQ(Opened[0].first, 1) << "Network";
  EXPECT_EQ(Opened[1].first, 5) << "Speed dial";
  EXPECT_EQ(Opened[2].first, 0) << "General";
  EXPECT_EQ(ModuleForm->UpdateAllCfgCalls, 0) << "cancelled";
}

TEST_F(HTTPIEPanelCommandsTest, AConfirmedDialogReappliesTheConfigurationAndTheQRCodeGetsTheAddress) {
  THTTPIEPanel& P = Shown();
  QString Symbol;
  // One runner serves both forms of this test: it confirms the settings dialog, and it reads the
  // text of the QR form before closing it.
  const TRunnerScope Runner([&](TCustomForm& aForm) {
    if (auto* Dialog = dynamic_cast<TTridentConfigDlg*>(&aForm)) Dialog->OKBtn->PerformClick();
    if (auto* QR = dynamic_cast<TQRCodeGenFrm*>(&aForm)) {
      Symbol = QR->Text();
      aForm.SetModalResult(mrCancel);
    }
  });
  // A tile written behind the service object's back shows once the speed dial is read again.
  (void)Sql(QStringLiteral("INSERT INTO speeddial (spd_uri, spd_title, spd_position, spd_usedimg) "
                           "VALUES ('http://written.test/', 'Written', 12, 0);"));
  const std::unique_ptr<IHTTPIEPanelCalls> Calls = CreateHTTPIEPanelCalls(Manager());
  QString URI, Title;
  // This must fail before the dialog is confirmed; otherwise finding the tile afterwards would not
  // prove that the speed dial was read again.
  ASSERT_FALSE(Calls->GetSpeedDialInfo(12, URI, Title));
  P.ButtonBarAdvSettings(nullptr);
  EXPECT_EQ(ModuleForm->UpdateAllCfgCalls, 1);
  // The new reading need not be finished when the dialog closes, so the tile is waited for.
  EXPECT_TRUE(PumpUntil([&] { return Calls->GetSpeedDialInfo(12, URI, Title) && Title == QStringLiteral("Written"); }));
  P.ButtonBarQRCodeGenerator(nullptr);
  EXPECT_EQ(Symbol, kPage);
}

TEST_F(HTTPIEPanelCommandsTest, APagesNewWindowOpensInABackgroundLegacyTabThatShowsItsPage) {
  const QString Opened = QStringLiteral("http://opened.test/");
  ServePages(QJsonArray{Page(kPage, MenuDocument({})), Page(Opened), Page(QStringLiteral("about:blank"))});
  THTTPIEPanel& P = MakePanel();
  ASSERT_TRUE(WaitReady());
  ASSERT_TRUE(P.NavigateTo(kPage));
  ASSERT_TRUE(PumpUntil([&] { return P.DocumentURL() == kPage && P.PendingTaskMask() == 0; }));
  // The body makes the new tab as the strip does: a legacy page whose panel receives the window.
  THTTPIETabPage* Second = nullptr;
  // The settings are given to the page before AfterCreation, and the window is handed over only
  // after it, when the page is complete. The result of OpenDispatch goes back to the caller, which
  // learns from it whether the window was taken.
  Body->MakeLegacyTab = [&](std::shared_ptr<IWebBrowserDispatchLink>& ppDisp, bool, bool aPrivate) {
    Second = TComponent::CreateOwned<THTTPIETabPage>(*Form);
    Second->SetPrivateMode(aPrivate);
    Second->SetParent(Body);
    Second->SetBounds(0, 0, 800, 500);
    Second->SetDownloadManager(Manager());
    Second->SetDefaultTask(1);
    Second->AfterCreation();
    return Second->OpenDispatch(ppDisp);
  };
  // With this setting on, a window that would otherwise become a popup goes to a new tab instead.
  Settings().SetPopUpsAsTabs(true);
  P.SetPopUpBlocker(1);
  // The flags 65538 are 0x10002, that is 0x10000 (open as a window) plus 0x2 (started by the
  // user). With blocker 1 that alone would mean a popup. The literal behind the pointer lives
  // until the end of the whole expression, long enough for the call.
  ASSERT_EQ(tridenttest::Exports().pageAction(P.WebBrowser()->ControlInterface().Get(),
                                             reinterpret_cast<const char16_t*>(
                                                 QStringLiteral(R"({"action":"openWindow","url":"http://opened.test/","flags":65538})")
                                                     .utf16())),
            com::S_OK);
  // The tab is made while messages are handled, not inside the call above, so nothing may be read
  // from Second before this wait ends.
  ASSERT_TRUE(PumpUntil([&] { return Second != nullptr; }));
  ASSERT_EQ(Body->LegacyTabs.size(), 1u);
  EXPECT_TRUE(Body->LegacyTabs[0].first) << "in the background";
  EXPECT_FALSE(Body->LegacyTabs[0].second);
  auto* Receiver = dynamic_cast<THTTPIEPanel*>(Second->Panel());
  ASSERT_NE(Receiver, nullptr);
  ASSERT_TRUE(PumpUntil([&] { return Receiver->DocumentURL() == Opened; }));
  // This is the control's own account of the event: it must have seen its window taken over, not
  // cancelled.
  const QList<QJsonObject> Windows = Calls(QStringLiteral("Page"), QStringLiteral("NewWindow"));
  ASSERT_EQ(Windows.size(), 1);
  EXPECT_TRUE(Windows[0].value(QStringLiteral("handedOver")).toBool());
  EXPECT_FALSE(Windows[0].value(QStringLiteral("cancelled")).toBool());
  (void)Form->FreeComponent(Second);
}

namespace {
// The main data module of the panel's tests that also makes popups: it records
// the legacy popups asked of it and has no window to give.
class TPopupPageModuleForm final : public TPageModuleForm, public IPopupModule {
 public:
  using TPageModuleForm::TPageModuleForm;
  std::vector<bool> LegacyPopups;  // private mode of each

  // The members from here on only satisfy the interface. The requests answer false, meaning not
  // carried out, and apart from the legacy popup none of them leaves a trace.
  bool EndingSession() const override { return false; }
  void SetLastFormID(int) override {}
  quint32 NextWebBrowserID() const override { return 9; }
  TGestureManager* GestureManager() const override { return nullptr; }
  win::HWND ModuleHandle() const override { return 0; }
  quint32 AllowedURI(const QString&) override { return 0; }
  bool AddAllowedURI(const QString&) override { return false; }
  bool SendPopupDestroyed() override { return false; }
  bool SendDestroyForm(int) override { return false; }
  bool SendOpenNewTab(int, bool) override { return false; }
  void ReopenClosedTab() override {}
  bool RequestNewTab_URL(const QString&) override { return false; }
  bool RequestNewTab_Whois(const QString&) override { return false; }
  bool RequestNewTab_DNS(const QString&) override { return false; }
  bool RequestNewTab_EmailMessageEditor(const QString&, bool) override { return false; }
  bool RequestNewTab_Web(int, const QString&, const QString&, const QString&, bool, bool, bool, int) override {
    return false;
  }
  bool RequestNewTab_Text(const QStringList&, const QString&) override { return false; }
  bool RequestNewTab_Web_IE(std::shared_ptr<IWebBrowserDispatchLink>&, bool, bool) override { return false; }
  bool RequestNewPopup_Web_IE(std::shared_ptr<IWebBrowserDispatchLink>&, bool aPrivateMode) override {
    // The request is noted before it is refused. The false makes the panel cancel the page's
    // window, as no browser has taken it.
    LegacyPopups.push_back(aPrivateMode);
    return false;
  }
  bool RequestNewPopup_Web_CEF(const QString&, const QString&, const QString&, TPopUpInfo&) override { return false; }
};
}  // namespace

TEST_F(HTTPIEPanelCommandsTest, AnAllowedWindowAsksTheMainModuleForAPopupAndStaysClosedWithoutOne) {
  auto Module = TComponent::Create<TPopupPageModuleForm>();
  Module->Manager = Manager();
  Application()->SetMainForm(Module.get());
  // Declared after Module, the guard runs before Module is destroyed, so the application never
  // keeps a main form that is gone.
  const auto Restore = qScopeGuard([&] { Application()->SetMainForm(ModuleForm.get()); });
  for (const int Type : {kPageTypeIEWeb, kPageTypeIEWebPrivate}) {
    THTTPIEPanel& P = Shown({}, Type);
    P.SetPopUpBlocker(1);
    com::TComPtr<webbrowser::IDispatch> Disp;
    bool Cancel = false;
    // The flag 0x10000 asks for a window and blocker 1 lets it through, so the panel has to turn
    // to the main form. Cancel starts as false and must be set by the handler once the popup is
    // refused.
    P.WebBrowser()->OnNewWindow3(nullptr, Disp, Cancel, 0x10000, kPage, QStringLiteral("http://popup.test/"));
    EXPECT_TRUE(Cancel) << "nothing received the window";
    EXPECT_TRUE(Body->LegacyTabs.empty());
    FreePage();
  }
  // One entry for each pass, in order: false for the normal tab, true for the private one.
  EXPECT_EQ(Module->LegacyPopups, (std::vector<bool>{false, true}));
}

TEST_F(HTTPIEPanelCommandsTest, AddBookmarkHandsTheAddressTitleAndFaviconHashToTheFolderSelector) {
  THTTPIEPanel& P = Shown();
  TBookmark Offered;
  bool Asked = false;
  const TRunnerScope Runner([&](TCustomForm& aForm) {
    if (auto* Selector = dynamic_cast<TBookmarkFolderSelectorForm*>(&aForm)) {
      // The offered bookmark is copied while the form is open, since it cannot be asked
      // afterwards. Asked stays false if the selector never appears, which the ASSERT below
      // catches.
      Asked = Selector->CopyItem(Offered);
      aForm.SetModalResult(mrCancel);
    }
  });
  P.ButtonBarAddBookmark(nullptr);
  ASSERT_TRUE(Asked);
  EXPECT_EQ(Offered.URI(), kPage);
  EXPECT_EQ(Offered.Name(), QStringLiteral("Page"));
  EXPECT_EQ(Offered.IconHash(), P.ResFavIconURIHash());
  EXPECT_EQ(P.ResFavIconURI(), QStringLiteral("http://menu.test/favicon.ico")) << "no icon loaded: the site's default";
}

TEST_F(HTTPIEPanelCommandsTest, APlainClickOnABookmarkLoadsItHereAndCtrlClickOpensABackgroundTab) {
  const QString Marked = QStringLiteral("http://marked.test/");
  // The bookmark is stored before the panel is made, so that it is there to be clicked in the
  // panel's explorer.
  AddBookmark(QStringLiteral("Marked"), Marked);
  ServePages(QJsonArray{Page(kPage, MenuDocument({})), Page(Marked), Page(QStringLiteral("about:blank"))});
  THTTPIEPanel& P = MakePanel();
  ASSERT_TRUE(WaitReady());
  ASSERT_TRUE(P.NavigateTo(kPage));
  ASSERT_TRUE(PumpUntil([&] { return P.DocumentURL() == kPage && P.PendingTaskMask() == 0; }));
  const auto Pump = [](const std::function<bool()>& aDone) { return PumpUntil(aDone); };
  // The click with Ctrl comes first, while the tab still shows kPage, so that the check that this
  // tab stays has something to compare with.
  ClickExplorerBookmark(P, Marked, Qt::ControlModifier, Pump);
  ASSERT_TRUE(PumpUntil([&] { return !Body->NewTabs.empty(); }));
  ASSERT_EQ(Body->NewTabs.size(), 1u);
  EXPECT_EQ(Body->NewTabs[0].PageType, kPageTypeIEWeb);
  EXPECT_EQ(Body->NewTabs[0].URI, Marked);
  EXPECT_TRUE(Body->NewTabs[0].BkgTab);
  EXPECT_EQ(P.CurrentURI(), kPage) << "this tab stays";
  ClickExplorerBookmark(P, Marked, Qt::NoModifier, Pump);
  EXPECT_TRUE(PumpUntil([&] { return P.DocumentURL() == Marked; })) << P.CurrentURI().toStdString();
  // Still the one tab of the first click: the plain click must not have opened another.
  EXPECT_EQ(Body->NewTabs.size(), 1u);
}

TEST(HTTPIEPanelCommandsAlone, WithoutABrowserTheEngineOptionsAreUncheckedAndTheCommandsDoNothing) {
  // A panel never set up has no browser (nor bar, thread or service object).
  (void)EnsureApplication();  // run alone, no fixture has made it
  auto P = TComponent::Create<THTTPIEPanel>();
  for (int Tag = 1; Tag <= 10; ++Tag) {
    // The mark starts as true, so each tag has to be cleared by the call, not merely left alone.
    bool Mark = true;
    P->ButtonBarGetMIBooleanValue(nullptr, Tag, Mark);
    EXPECT_FALSE(Mark) << "tag " << Tag;
  }
  // The text given in must survive the failed call: SaveToString may write to its argument only
  // when there is a page to save.
  QString Source = QStringLiteral("kept");
  EXPECT_FALSE(P->SaveToString(Source));
  EXPECT_EQ(Source, QStringLiteral("kept"));
  EXPECT_FALSE(P->LoadFromString(QStringLiteral("<p>x</p>")));
  EXPECT_FALSE(P->UpdateSpeedDialItem(1));
  EXPECT_TRUE(P->DefaultFaviconURI().isEmpty());
  // These commands return nothing to compare. The test passes if each comes back without touching
  // the browser, bar or thread that the panel does not have.
  P->ViewSource();
  P->SaveAsImage();
  P->ButtonBarSearch(nullptr);
  P->ButtonBarPrint(nullptr);
  P->ButtonBarPrintPreview(nullptr);
}
