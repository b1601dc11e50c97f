// The own engine's web tab in a real tab body of the main window's strip, over a
// service object with its real fetch children: pages are local files loaded
// through the document panel. The speed dial is the recording one; the boxes
// and the file dialog are the test dialog service's.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <QUrl>

#include "AppTestSupport.h"
#include "FetchManagerHarness.h"
#include "app/uBrowserTabBody.h"
#include "app/uBrowserTabHeader.h"
#include "app/uTabPanelFactories.h"
#include "bookmarks/uBookmark.h"
#include "bookmarks/uBookmarksDBThread.h"
#include "bookmarks/ui/uBookmarkExplorer.h"
#include "foundation/TestDialogService.h"
#include "foundation/uGlobalVarInitialization.h"
#include "html/document/uDocument.h"
#include "html/document/uHtmlResourceKinds.h"
#include "html/panel/uHTMLDocPanel.h"
#include "html/webtab/uHTTPPanel.h"
#include "web/common/uPageFiles.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/VclTestSupport.h"
#include "platform/win/Messages.h"
#include "service/manager/uBookmarkDatabaseCalls.h"
#include "service/manager/uDownloadManager.h"
#include "service/manager/uManagerSettings.h"
#include "service/manager/uManagerThreads.h"
#include "storage/core/uCacheDBThread.h"
#include "storage/core/uMessageNumbers.h"
#include "support/NginxServer.h"
#include "support/TestChild.h"
#include "support/html/DocPdfPrintService.h"
#include "support/web/ExplorerClicks.h"
#include "support/web/PageModuleForm.h"
#include "support/web/RecordingSpeedDial.h"
#include "ui/controls/uWarningPanel.h"
#include "ui/pages/uBrowserTabPage.h"
#include "ui/pages/uPageTypes.h"
#include "web/common/uButtonBar.h"
#include "web/common/uHTTPConfigDlg.h"
#include "web/common/uQRCodeGenFrm.h"

namespace {

// An upper limit for a wait, not a delay: PumpUntil returns as soon as its condition holds.
constexpr int kPatienceMs = 20000;

// Runs the message loop until the condition holds or the time is up, and returns false in the
// second case. A condition that is constantly false turns it into a fixed pause during which
// messages are still handled; AddTab and the print test use it that way.
bool PumpUntil(const std::function<bool()>& aDone, int aTimeoutMs = kPatienceMs) {
  return win::RunUntil(aDone, static_cast<win::DWORD>(aTimeoutMs));
}

// Expected texts come from the translation table by slot number, so the checks do not depend on
// the wording of the loaded language.
QString Tr(int aSlot) { return GlobalTranslations().GetItem(aSlot); }

// Builds the surroundings a web tab needs: a manager from the harness, a main form that counts
// configuration updates, a recording speed dial and a window with strip and body. Tests usually
// set the new-tab setting, call AddTab, write a page and Load it. Boxes and file dialogs do not
// wait for a user; Screen records them and gives prepared answers.
class HTTPPanelTest : public testing::Test {
 protected:
  void SetUp() override {
    EnsureApplication();
    // The lookup lists are global and are created only when missing, so later tests in the same
    // process reuse them.
    if (GlobalSchemeList == nullptr) CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
    Previous = DialogService();
    SetDialogService(Screen);
    // The phishing list is the real phishtank.db with its own thread; the
    // explorer's tests add the real bookmarks.db.
    Manager = &Harness.Start(false, false, true, [this](TManagerFixture& aFixture) {
      aFixture.SetThreadFactory(TManagedThread::PhishTankDB, {});
      // WithBookmarks is read while the harness starts, so it has to be set before SetUp runs;
      // changing it in a test body has no effect.
      if (WithBookmarks)
        aFixture.SetThreadFactory(TManagedThread::BookmarksDB, [](TDownloadManager& aOwner) {
          return std::unique_ptr<win::TThread>(CreateDatabaseThread<TBookmarksDBThread>(DatabaseOwner(&aOwner)));
        });
    });
    ASSERT_EQ(Harness.Fixture().Status(), 0);
    ModuleForm = TComponent::Create<TPageModuleForm>();
    ModuleForm->Manager = Manager;
    PreviousMain = Application()->MainForm();
    // The former main form is kept in PreviousMain, because this setting outlives the test and
    // TearDown has to put it back.
    Application()->SetMainForm(ModuleForm.get());
    TRecordingSpeedDial::Install();
    RegisterTabPanelFactory(kPageTypeOwnEngineWeb, &CreateHTTPPanel);
    // MakeTabWindow also fills Strip and Body. They are plain pointers without ownership here and
    // must not be used once Form has been reset.
    Form = MakeTabWindow(Manager, Strip, Body);
    ASSERT_TRUE(Folder.isValid());
  }
  void TearDown() override {
    // The window goes first, while the panel factory, the main form and the manager its tabs work
    // with still exist. Stopping the harness earlier would leave open tabs with a manager that is
    // gone.
    Form.reset();
    RegisterTabPanelFactory(kPageTypeOwnEngineWeb, nullptr);
    TRecordingSpeedDial::Uninstall();
    // The application gets its earlier main form back before ModuleForm is destroyed, so it does
    // not keep a pointer to a deleted form.
    Application()->SetMainForm(PreviousMain);
    ModuleForm.reset();
    Harness.Stop();
    SetDialogService(Previous);
  }

  // A new own-engine tab of the strip (task 0: the new-tab setting decides).
  THTTPPanel* AddTab() {
    // Adds the page through the strip, then finds its panel by page ID in the body. The result is
    // nullptr if the strip refuses, the page is not found or its panel is no THTTPPanel, hence the
    // ASSERT_NE after the calls.
    int PageID = -1;
    int PageIndex = -1;
    if (!Strip->AddPageType(kPageTypeOwnEngineWeb, true, PageID, PageIndex, QString(), 0, false)) return nullptr;
    // Tests pass this ID to calls such as GetTabCaption and ShowPageID. The next AddTab overwrites
    // it, so a test that opens more tabs has to keep a copy.
    LastPageID = PageID;
    int ListIndex = -1;
    auto* Page = dynamic_cast<TBrowserTabPage*>(Body->SearchPageID(PageID, ListIndex));
    auto* Panel = Page != nullptr ? dynamic_cast<THTTPPanel*>(Page->Panel()) : nullptr;
    // A pause of 50 ms lets messages posted while the tab was created be handled before the test
    // goes on.
    PumpUntil([] { return false; }, 50);
    return Panel;
  }
  // A local page with that markup; its address.
  QString WritePage(const QString& aName, const QString& aMarkup) {
    // An existing file of that name is truncated and replaced. The file is closed when the
    // function returns, so the page is complete on disk before the address can be opened; an empty
    // string means that it could not be written.
    const QString Path = Folder.filePath(aName);
    QFile File(Path);
    if (!File.open(QIODevice::WriteOnly)) return {};
    File.write(aMarkup.toUtf8());
    return QUrl::fromLocalFile(Path).toString();
  }
  // Opens the address in the tab and waits until its document is idle.
  static bool Load(THTTPPanel& aPanel, const QString& aURI) {
    if (!aPanel.OpenURI(aURI, true)) return false;
    // Idle status alone would not do, since the page shown before may be idle as well; the address
    // has to match too. For the same reason, loading the address already shown can end the wait at
    // once.
    return PumpUntil([&] {
      const TDocument* Shown = aPanel.HTMLDocPanel()->Document();
      return Shown != nullptr && Shown->DocStatus() == 0 && aPanel.CurrentURI() == aURI;
    });
  }

  std::shared_ptr<TTestDialogService> Screen = std::make_shared<TTestDialogService>();
  std::shared_ptr<IDialogService> Previous;
  TFetchManagerHarness Harness;
  TDownloadManager* Manager = nullptr;
  std::unique_ptr<TPageModuleForm> ModuleForm;
  TCustomForm* PreviousMain = nullptr;
  std::unique_ptr<TCustomForm> Form;
  TBrowserTabHeader* Strip = nullptr;
  TBrowserTabBody* Body = nullptr;
  int LastPageID = -1;
  QTemporaryDir Folder;
  bool WithBookmarks = false;
};

// The tab over the real bookmarks.db, whose rows its explorer shows; the
// bookmarked pages come from a loopback nginx.
class HTTPPanelBookmarksTest : public HTTPPanelTest {
 protected:
  // Set in the constructor because the base SetUp reads the flag, and googletest calls SetUp only
  // after construction.
  HTTPPanelBookmarksTest() { WithBookmarks = true; }
  void SetUp() override {
    HTTPPanelTest::SetUp();
    ASSERT_TRUE(Server.Start()) << Server.Error().toStdString();
  }
  // A page of that markup on the server; its address.
  QString ServePage(const QString& aName, const QString& aMarkup) {
    // The file goes into the server's document root, so its name is also its path in the address.
    // As with WritePage, an empty string tells of a failed write.
    QFile File(Server.DocumentRoot() + QLatin1Char('/') + aName);
    if (!File.open(QIODevice::WriteOnly)) return {};
    File.write(aMarkup.toUtf8());
    return Server.Url(QLatin1Char('/') + aName);
  }

  // A bookmark in the root folder (beside the database's own first rows).
  void AddRootBookmark(const QString& aName, const QString& aURI) {
    // The ASSERT macros need a function that returns void. A failure here marks the test as failed
    // but ends only this helper, and the caller carries on.
    IBookmarkDatabaseCalls* Bookmarks = BookmarkDatabaseCalls(Manager);
    ASSERT_NE(Bookmarks, nullptr);
    TBookmark Row;
    Row.SetName(aName);
    Row.SetURI(aURI);
    Row.SetParentID(Bookmarks->Bookmark_RootBookmarkID());
    ASSERT_TRUE(Bookmarks->Bookmark_InsertBookmark(Row));
  }
  static void ClickBookmark(THTTPPanel& aPanel, const QString& aURI, Qt::KeyboardModifiers aKeys) {
    ClickExplorerBookmark(aPanel, aURI, aKeys, [](const std::function<bool()>& aDone) { return PumpUntil(aDone); });
  }

  // Folder belongs to the base class, so it is constructed before the server that takes its path
  // and destroyed after it.
  TNginxServer Server{Folder.path()};
};

TEST_F(HTTPPanelTest, ANewTabShowsTheSpeedDialUntilAnAddressOpens) {
  // The setting has to be made before AddTab, as it decides what the new tab shows; with 1 it is
  // the speed dial.
  ManagerSettings(Manager)->SetNewBrowserTab(1);
  THTTPPanel* Panel = AddTab();
  ASSERT_NE(Panel, nullptr);
  EXPECT_TRUE(Panel->ButtonBar()->EnabledComp());
  EXPECT_TRUE(Panel->SpeedDialVisible());
  EXPECT_FALSE(Panel->BrowserVisible());
  EXPECT_TRUE(Panel->ShowingSpeedDial());
  // Nothing is shown yet: the tab keeps its own caption.
  EXPECT_EQ(Panel->GetTabCaption(LastPageID), QString());

  const QString Address = WritePage(QStringLiteral("plain.html"), QStringLiteral("<p>No title here.</p>"));
  ASSERT_TRUE(Load(*Panel, Address));
  EXPECT_FALSE(Panel->SpeedDialVisible());
  EXPECT_TRUE(Panel->BrowserVisible());
  EXPECT_EQ(Panel->GetTabCaption(LastPageID), Address) << "an untitled page is named by its address";

  const QString Titled = WritePage(QStringLiteral("titled.html"), QStringLiteral("<title>Quarterly</title><p>x</p>"));
  ASSERT_TRUE(Load(*Panel, Titled));
  EXPECT_EQ(Panel->GetTabCaption(LastPageID), QStringLiteral("Quarterly"));
  EXPECT_EQ(Panel->GetRenderingEngine(), Tr(1297));
}

TEST_F(HTTPPanelTest, ClearingPrivateDataShowsOneBoxOnceEveryKindAnswered) {
  ManagerSettings(Manager)->SetNewBrowserTab(1);
  THTTPPanel* Panel = AddTab();
  ASSERT_NE(Panel, nullptr);
  // Perform delivers the message straight to the panel, so the test plays the part of the
  // databases and decides the order of their answers. The first parameter carries success as 1 and
  // failure as 0.
  const auto Reply = [&](win::UINT aMsg, bool aSuccess) { (void)Panel->Perform(aMsg, aSuccess ? 1 : 0, 0); };
  struct TCase {
    bool CookiesOK;
    TMessageBoxIcon Icon;
    int Text;
  } Cases[] = {{true, TMessageBoxIcon::Information, 36}, {false, TMessageBoxIcon::Error, 37}};
  // Both cases use the same panel, so the second also shows that the count of awaited answers
  // starts anew. A single failed answer, here the cookies', is enough to turn the final box into
  // the error with text 37.
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Text);
    Screen->Boxes.clear();
    // Five kinds are requested and five answers are needed. DB_CACHE_CLEARED_MSG must come twice,
    // so the fourth answer still shows no box and the fifth does.
    Panel->InitPrivDataDeletion(true, true, true, true, true, false, false);
    Reply(COOKIESDB_ALL_DELETED_MSG, Case.CookiesOK);
    Reply(DB_CACHE_CLEARED_MSG, true);
    Reply(DB_HISTORY_DELETED_MSG, true);
    Reply(WEBDB_DELETE_LOGIN_AUTOFILL_DONE_MSG, true);
    EXPECT_TRUE(Screen->Boxes.empty()) << "the second cache still has to answer";
    // The bookmark favicons' cache answers with the same message.
    Reply(DB_CACHE_CLEARED_MSG, true);
    ASSERT_EQ(Screen->Boxes.size(), 1u);
    EXPECT_EQ(Screen->Boxes[0].Icon, Case.Icon);
    EXPECT_EQ(Screen->Boxes[0].Title, Tr(35));
    EXPECT_EQ(Screen->Boxes[0].Text, Tr(Case.Text));
  }
}

TEST_F(HTTPPanelTest, TheSettingsItemsOpenTheDialogAndAConfirmedOneStoresAndTellsOfIt) {
  ManagerSettings(Manager)->SetNewBrowserTab(1);
  THTTPPanel* Panel = AddTab();
  ASSERT_NE(Panel, nullptr);
  int Shown = -1;
  bool Confirm = false;
  // The runner is called with the dialog in place of a user. It notes the page the dialog opened
  // on and then presses OK or Cancel, as Confirm says at that moment.
  const TRunnerScope Runner([&](TCustomForm& aForm) {
    auto* Dialog = dynamic_cast<THTTPConfigDlg*>(&aForm);
    ASSERT_NE(Dialog, nullptr);
    Shown = Dialog->SelectedPageIndex();
    if (Confirm)
      Dialog->OKBtnClick(Dialog->OKBtn);
    else
      Dialog->CancelBtn->PerformClick();
  });
  // Counts the load requests recorded for the bookmarks thread. Creating the tab may already have
  // caused some, so the later check compares with the count taken in Loads and not with a fixed
  // number.
  const auto SpeedDialLoads = [&] {
    int Count = 0;
    for (const TRecordedMessage& Post : Harness.Threads().PostsTo(TManagedThread::BookmarksDB))
      Count += Post.Msg == SPEED_DIAL_LOAD_MSG ? 1 : 0;
    return Count;
  };
  const int Loads = SpeedDialLoads();
  Screen->Boxes.clear();  // the tab's own question about importing bookmarks
  Panel->SpeedDialConfiguration(nullptr);
  EXPECT_EQ(Shown, 14) << "the speed dial's own page";
  EXPECT_TRUE(Screen->Boxes.empty()) << "a cancelled dialog tells nothing";
  EXPECT_EQ(ModuleForm->UpdateAllCfgCalls, 0);

  Confirm = true;
  Panel->ButtonBarIntSettings(nullptr);
  EXPECT_EQ(Shown, 0) << "the bar's item opens on the general page";
  ASSERT_EQ(Screen->Boxes.size(), 1u);
  EXPECT_EQ(Screen->Boxes[0].Title, Tr(1258));
  EXPECT_EQ(Screen->Boxes[0].Text, Tr(1256) + QStringLiteral("\r\n\r\n") + Tr(1257));
  EXPECT_EQ(ModuleForm->UpdateAllCfgCalls, 1);
  // The request need not have been posted when the click returns, so the test waits for it, up to
  // 5 seconds.
  EXPECT_TRUE(PumpUntil([&] { return SpeedDialLoads() == Loads + 1; }, 5000)) << "the speed dial read again";
}

TEST_F(HTTPPanelTest, APagePictureIsSavedUnderACleanNameAndNeverReplacedUnasked) {
  ManagerSettings(Manager)->SetNewBrowserTab(1);
  THTTPPanel* Panel = AddTab();
  ASSERT_NE(Panel, nullptr);
  // The proposed name comes from the title without the characters a file name cannot hold:
  // "Report: Q1?" loses its colon and question mark and becomes "Report Q1.png". A page without a
  // title is proposed as "Document.png".
  struct TCase {
    const char* Markup;
    const char* Proposed;
  } Cases[] = {{"<title>Report: Q1?</title><p style='color:red'>Figures</p>", "Report Q1.png"},
               {"<p>Untitled</p>", "Document.png"}};
  int Index = 0;
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Proposed);
    ASSERT_TRUE(Load(*Panel, WritePage(QStringLiteral("p%1.html").arg(Index++), QString::fromUtf8(Case.Markup))));
    Screen->FileDialogs.clear();
    const QString Target = Folder.filePath(QString::fromUtf8(Case.Proposed));
    // The dialog is answered with the very name it should propose, so the picture can be read back
    // from Target.
    Screen->FileAnswers = {Target};
    Panel->ButtonBarSaveAsImage(nullptr);
    ASSERT_EQ(Screen->FileDialogs.size(), 1u);
    EXPECT_EQ(Screen->FileDialogs[0].Kind, TFileDialogKind::Save);
    EXPECT_EQ(Screen->FileDialogs[0].Options.FileName, QString::fromUtf8(Case.Proposed));
    EXPECT_EQ(Screen->FileDialogs[0].Options.DefaultExt, QStringLiteral("png"));
    const QImage Saved(Target);
    ASSERT_FALSE(Saved.isNull());
    // The picture has the size of the document panel, whatever the length of the page.
    EXPECT_EQ(Saved.size(), QSize(Panel->HTMLDocPanel()->Width(), Panel->HTMLDocPanel()->Height()));
  }
  // The file is there: No keeps it as it was.
  const QString Target = Folder.filePath(QStringLiteral("Document.png"));
  // The loop above has already saved a picture under this name. A short marker takes its place, so
  // that any overwriting would show in the content.
  QFile::remove(Target);
  {
    QFile Marker(Target);
    ASSERT_TRUE(Marker.open(QIODevice::WriteOnly));
    Marker.write("keep");
  }
  Screen->Boxes.clear();
  // No is the prepared answer to the question about replacing the file; the marker must then still
  // read "keep".
  Screen->BoxAnswer = TMessageBoxResult::No;
  Screen->FileAnswers = {Target};
  Panel->ButtonBarSaveAsImage(nullptr);
  ASSERT_EQ(Screen->Boxes.size(), 1u);
  EXPECT_EQ(Screen->Boxes[0].Title, Tr(398));
  EXPECT_EQ(Screen->Boxes[0].Text, Tr(399) + QStringLiteral("\r\n\r\n") + Tr(400));
  QFile Kept(Target);
  ASSERT_TRUE(Kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(Kept.readAll(), QByteArray("keep"));
}

TEST_F(HTTPPanelTest, SavedPagesAndShortcutsGetTheirExtensions) {
  // Extensions are compared without regard to case and are added, not exchanged: "index.HTML"
  // stays as a page, "index.txt" becomes "index.txt.htm". For a page ".URL" is no fitting
  // extension, so "link.URL" gets ".htm", while as a shortcut it stays.
  const struct {
    const char* Given;
    const char* Page;
    const char* Shortcut;
  } Names[] = {{"index.HTML", "index.HTML", "index.HTML.url"},
               {"index.txt", "index.txt.htm", "index.txt.url"},
               {"page.htm", "page.htm", "page.htm.url"},
               {"link.URL", "link.URL.htm", "link.URL"}};
  for (const auto& Name : Names) {
    EXPECT_EQ(WebPageFileName(QString::fromUtf8(Name.Given)), QString::fromUtf8(Name.Page)) << Name.Given;
    EXPECT_EQ(ShortcutFileName(QString::fromUtf8(Name.Given)), QString::fromUtf8(Name.Shortcut)) << Name.Given;
  }
  ManagerSettings(Manager)->SetNewBrowserTab(1);
  THTTPPanel* Panel = AddTab();
  ASSERT_NE(Panel, nullptr);
  const QString Markup = QStringLiteral("<title>Kept</title><p>Saved as it came.</p>");
  const QString Address = WritePage(QStringLiteral("source.html"), Markup);
  ASSERT_TRUE(Load(*Panel, Address));
  // The last argument picks the format: 1 writes the page, 2 a shortcut. Neither given name has
  // the right extension, so the files are looked for under the extended names.
  Panel->ButtonBarSaveFile(nullptr, Folder.filePath(QStringLiteral("index.txt")), 1);
  QFile Page(Folder.filePath(QStringLiteral("index.txt.htm")));
  ASSERT_TRUE(Page.open(QIODevice::ReadOnly));
  // The file must equal the markup as written, which a page put together again from the parsed
  // document might not.
  EXPECT_EQ(QString::fromUtf8(Page.readAll()), Markup);
  Panel->ButtonBarSaveFile(nullptr, Folder.filePath(QStringLiteral("short")), 2);
  QString Read;
  ASSERT_TRUE(Panel->ReadURLFile(Folder.filePath(QStringLiteral("short.url")), Read));
  EXPECT_EQ(Read, Address);
}

TEST_F(HTTPPanelTest, AnUnknownPageResetsTheBarAndTheLastPageReleasesTheDropTargets) {
  ManagerSettings(Manager)->SetNewBrowserTab(1);
  THTTPPanel* Panel = AddTab();
  ASSERT_NE(Panel, nullptr);
  const QString Address = WritePage(QStringLiteral("one.html"), QStringLiteral("<p>One</p>"));
  ASSERT_TRUE(Load(*Panel, Address));
  ASSERT_FALSE(Panel->ButtonBar()->URI().isEmpty());
  // An ID the panel does not hold returns false and also empties the address in the bar. Showing
  // the known page afterwards must still succeed.
  EXPECT_FALSE(Panel->ShowPageID(987654));
  EXPECT_TRUE(Panel->ButtonBar()->URI().isEmpty()) << "the bar was reset";
  EXPECT_TRUE(Panel->ShowPageID(LastPageID));

  // A second page of the panel goes first: a page is left.
  ASSERT_TRUE(Panel->AddPageID(4242, 1));
  EXPECT_TRUE(Panel->SearchPageID(4242));
  // RemovePageID returns true only when no page is left. Removing 4242 gives false and keeps drag
  // and drop set up; removing LastPageID gives true and releases it.
  EXPECT_FALSE(Panel->RemovePageID(4242));
  EXPECT_FALSE(Panel->SearchPageID(4242));
  EXPECT_TRUE(Panel->ButtonBar()->DragDropInitialized());
  EXPECT_TRUE(Panel->RemovePageID(LastPageID));
  EXPECT_FALSE(Panel->ButtonBar()->DragDropInitialized());
}

TEST_F(HTTPPanelTest, TheQRCodeOfThePageGivesItsAddressBack) {
  ManagerSettings(Manager)->SetNewBrowserTab(1);
  THTTPPanel* Panel = AddTab();
  ASSERT_NE(Panel, nullptr);
  const QString Address = WritePage(QStringLiteral("code.html"), QStringLiteral("<p>Scan me</p>"));
  ASSERT_TRUE(Load(*Panel, Address));
  // Declared outside the runner, because the dialog's own bitmap is only reached while the dialog
  // is open; the pixels are copied out before OK closes it.
  QImage Picture;
  {
    const TRunnerScope Runner([&](TCustomForm& aForm) {
      auto* Dialog = dynamic_cast<TQRCodeGenFrm*>(&aForm);
      ASSERT_NE(Dialog, nullptr);
      TBitmap& Code = Dialog->CodeImg->Picture();
      Picture = QImage(Code.Width(), Code.Height(), QImage::Format_RGB32);
      // Copied row by row, since the two pictures need not store their rows in the same order or
      // with the same spacing. Both sides use 32 bits for a pixel.
      for (int Y = 0; Y < Code.Height(); ++Y)
        std::copy_n(Code.ScanLine(Y), Code.Width(), reinterpret_cast<std::uint32_t*>(Picture.scanLine(Y)));
      Dialog->OkBtn->PerformClick();
    });
    Panel->ButtonBarQRCodeGenerator(nullptr);
  }
  ASSERT_FALSE(Picture.isNull());
  const QString File = Folder.filePath(QStringLiteral("code.png"));
  ASSERT_TRUE(Picture.save(File));
  QByteArray Read;
  // An independent reader decodes the saved picture. With --raw it prints the content without the
  // code type in front, and trimmed() removes the line end, so the output can be compared with the
  // address.
  ASSERT_TRUE(RunChildToEnd(QStringLiteral("/usr/bin/zbarimg"), {QStringLiteral("--quiet"), QStringLiteral("--raw"), File},
                            Read, 20000));
  EXPECT_EQ(QString::fromUtf8(Read).trimmed(), Address);
}

TEST_F(HTTPPanelTest, PrintingAsksThePrintDialogAndTellsHowTheJobWent) {
  ManagerSettings(Manager)->SetNewBrowserTab(1);
  THTTPPanel* Panel = AddTab();
  ASSERT_NE(Panel, nullptr);
  // Printing waits for the page's pictures (its icon among them): the engine's own
  // picture elements tell the document when they are done.
  RegisterHtmlResourceKinds(*Manager);
  // Sixty paragraphs are enough to run over one sheet, which the check for at least two PDF pages
  // relies on.
  QString Lines;
  for (int Line = 1; Line <= 60; ++Line) Lines += QStringLiteral("<p>Line %1</p>").arg(Line);
  const QString Address = WritePage(QStringLiteral("print.html"), QStringLiteral("<title>Printed</title>") + Lines);
  ASSERT_TRUE(Load(*Panel, Address));
  TDocPdfPrintService Printing;
  Printing.FileName = Folder.filePath(QStringLiteral("job.pdf"));
  SetDocPrintService(&Printing);
  // Searches all recorded boxes instead of counting them, because the question about importing
  // bookmarks may be among them.
  const auto BoxTitled = [&](const QString& aTitle) {
    for (const TTestDialogService::TBox& Box : Screen->Boxes)
      if (Box.Title == aTitle) return true;
    return false;
  };
  // Cancelled in the dialog: nothing prints, no box.
  Printing.Answer = false;
  Panel->ButtonBarPrint(nullptr);
  // That nothing happens cannot be waited for, so the loop runs for 300 ms to give an unwanted job
  // the time to show itself.
  PumpUntil([] { return false; }, 300);
  EXPECT_EQ(Printing.Proposed.size(), 1);
  EXPECT_FALSE(QFile::exists(Printing.FileName));
  // (The first web tab's only box is the import question.)
  EXPECT_FALSE(BoxTitled(PrintStatusBoxTitle(false)) || BoxTitled(PrintStatusBoxTitle(true)));
  // Printed: the page breaks over pages of the file, and the end box names it.
  Printing.Answer = true;
  Panel->ButtonBarPrint(nullptr);
  // Printing goes on after ButtonBarPrint returns, so the test waits for the end box before it
  // looks at the PDF.
  ASSERT_TRUE(PumpUntil([&] { return BoxTitled(PrintStatusBoxTitle(false)); }, 30000));
  EXPECT_GE(Printing.PdfPages(Folder.path()).size(), 2);
  EXPECT_TRUE(Screen->Boxes.back().Text.contains(Address));
  // No printer: the error box.
  Printing.NoPrinter = true;
  Panel->ButtonBarPrint(nullptr);
  EXPECT_TRUE(PumpUntil([&] { return BoxTitled(PrintStatusBoxTitle(true)); }, 30000));
  // Printing is a local object and the service was set by pointer, so the pointer is cleared
  // before the object goes out of scope.
  SetDocPrintService(nullptr);
}

TEST_F(HTTPPanelTest, WhoisDnsAndSourceRequestsOpenTheirTabsInTheStrip) {
  ManagerSettings(Manager)->SetNewBrowserTab(1);
  THTTPPanel* Panel = AddTab();
  ASSERT_NE(Panel, nullptr);
  // The newest tab of the strip after a request.
  const auto Newest = [&] {
    // Goes from the highest page index to its page ID and from there to the page in the body. The
    // result is null if that is no TBrowserTabPage, which NewestType turns into -1.
    int ListIndex = -1;
    return dynamic_cast<TBrowserTabPage*>(
        Body->SearchPageID(Strip->GetPageIndexPageID(Strip->MaxPageIndex()), ListIndex));
  };
  const auto NewestType = [&] { return Newest() != nullptr ? Newest()->PageType() : -1; };
  // Plain panels for the domain tabs, so that no server is asked; the program's own
  // come back after the test.
  for (const int Type : {kPageTypeWhois, kPageTypeDNS})
    RegisterTabPanelFactory(Type, [](TBrowserTabPage& aPage) -> TTabContentsPanel* {
      return TComponent::CreateOwned<TTabContentsPanel>(aPage);
    });
  // The guard puts the registered factories back from the program's table however the test ends,
  // also when an ASSERT leaves it early. Otherwise later tests would get the plain panels.
  const auto Restore = qScopeGuard([] {
    for (const TTabPanelFactoryRow& Row : TabPanelFactories())
      if (Row.PageType == kPageTypeWhois || Row.PageType == kPageTypeDNS)
        RegisterTabPanelFactory(Row.PageType, Row.Create);
  });
  const int Tabs = Strip->TabInfoCount();
  EXPECT_TRUE(Panel->RequestNewTab_Whois(QStringLiteral("example.test")));
  EXPECT_EQ(Strip->TabInfoCount(), Tabs + 1);
  EXPECT_EQ(NewestType(), kPageTypeWhois);
  EXPECT_TRUE(Panel->RequestNewTab_DNS(QStringLiteral("example.test")));
  EXPECT_EQ(Strip->TabInfoCount(), Tabs + 2);
  EXPECT_EQ(NewestType(), kPageTypeDNS);
  // The text tab keeps its normal panel: its content is handed over with the request, so nothing
  // has to be fetched.
  EXPECT_TRUE(Panel->RequestNewTab_Text({QStringLiteral("<p>source</p>")}, QStringLiteral("Page")));
  EXPECT_EQ(Strip->TabInfoCount(), Tabs + 3);
  EXPECT_EQ(NewestType(), kPageTypeText);
}

TEST_F(HTTPPanelTest, AListedAddressShowsTheWarningAndClosingItReloadsTheShownPage) {
  ManagerSettings(Manager)->SetNewBrowserTab(1);
  ManagerSettings(Manager)->SetUsePhishTank(true);
  const QString Listed = QStringLiteral("http://127.0.0.1:9/phish/login.html");
  // The list has to know the address before the tab opens it, so the test waits for the manager's
  // answer. Mind the sense of HTTP_AllowedURI: the wait ends on true, for an address the panel
  // then refuses.
  ASSERT_TRUE(Manager->PhishTank_UpdateURIs({Listed}));
  ASSERT_TRUE(PumpUntil([&] { return Manager->HTTP_AllowedURI(Listed); }));
  THTTPPanel* Panel = AddTab();
  ASSERT_NE(Panel, nullptr);
  const QString Shown = WritePage(QStringLiteral("safe.html"), QStringLiteral("<title>Safe</title><p>Safe</p>"));
  ASSERT_TRUE(Load(*Panel, Shown));
  const qint32 ShownDoc = Panel->HTMLDocPanel()->SelectedDocID();

  // OpenURI returns true even for the listed address; the refusal only shows later, when the
  // warning becomes visible.
  EXPECT_TRUE(Panel->OpenURI(Listed, true));
  ASSERT_TRUE(PumpUntil([&] { return Panel->WarningVisible(); }));
  EXPECT_EQ(Panel->BlockedURI(), Listed);
  EXPECT_EQ(Panel->WarningType(), 1u);
  EXPECT_TRUE(Panel->WarningPanel()->MessageText1().contains(Listed));
  EXPECT_EQ(Panel->CurrentURI(), Shown) << "the refused address never loads";

  Panel->WarningPnlCloseClick(nullptr);
  EXPECT_FALSE(Panel->WarningVisible());
  // The shown page is made again.
  ASSERT_TRUE(PumpUntil([&] {
    // Address and idle status are the same before and after the reload, so only a document ID
    // other than ShownDoc proves that the page was made again.
    const TDocument* Doc = Panel->HTMLDocPanel()->Document();
    return Doc != nullptr && Doc->DocStatus() == 0 && Panel->HTMLDocPanel()->SelectedDocID() != ShownDoc;
  }));
  EXPECT_EQ(Panel->CurrentURI(), Shown);
}

TEST_F(HTTPPanelBookmarksTest, ACtrlClickOnABookmarkOpensABackgroundTabAPlainClickLoadsItHere) {
  ManagerSettings(Manager)->SetNewBrowserTab(1);
  const QString Marked =
      ServePage(QStringLiteral("marked.html"), QStringLiteral("<title>Marked</title><p>Kept for later</p>"));
  // The page and its bookmark exist before the tab is made, so the explorer has a row to click and
  // the click has something to load.
  AddRootBookmark(QStringLiteral("Marked"), Marked);
  THTTPPanel* Panel = AddTab();
  ASSERT_NE(Panel, nullptr);
  const int Here = LastPageID;
  const QString Shown = WritePage(QStringLiteral("shown.html"), QStringLiteral("<title>Shown</title><p>Read now</p>"));
  ASSERT_TRUE(Load(*Panel, Shown));
  // Taken after the first tab is open, so both clicks are measured against it: Ctrl must bring the
  // count to Tabs + 1, and the plain click must leave it there.
  const int Tabs = Strip->TabInfoCount();

  // Ctrl: a new tab behind this one loads the address; this one stays as it was.
  ClickBookmark(*Panel, Marked, Qt::ControlModifier);
  ASSERT_TRUE(PumpUntil([&] { return Strip->TabInfoCount() == Tabs + 1; }));
  const int Behind = Strip->GetPageIndexPageID(Strip->MaxPageIndex());
  ASSERT_NE(Behind, Here);
  int ListIndex = -1;
  auto* Page = dynamic_cast<TBrowserTabPage*>(Body->SearchPageID(Behind, ListIndex));
  ASSERT_NE(Page, nullptr);
  EXPECT_EQ(Page->PageType(), kPageTypeOwnEngineWeb);
  auto* Opened = dynamic_cast<THTTPPanel*>(Page->Panel());
  ASSERT_NE(Opened, nullptr);
  // Loaded behind the shown tab: its title, once read, and its address.
  EXPECT_TRUE(PumpUntil([&] { return Opened->GetTabCaption(Behind) == QStringLiteral("Marked"); }))
      << Opened->GetTabCaption(Behind).toStdString();
  EXPECT_EQ(Opened->HTMLDocPanel()->GetDocumentURI(Behind), Marked);
  EXPECT_EQ(Strip->SelectedPageID(), Here);
  EXPECT_EQ(Panel->CurrentURI(), Shown);

  // A plain click: the address loads here, no tab is added.
  ClickBookmark(*Panel, Marked, Qt::NoModifier);
  // The panel already shows an idle document, so the wait also asks for the new address before the
  // caption is checked.
  EXPECT_TRUE(PumpUntil([&] {
    const TDocument* Doc = Panel->HTMLDocPanel()->Document();
    return Doc != nullptr && Doc->DocStatus() == 0 && Panel->CurrentURI() == Marked;
  })) << Panel->CurrentURI().toStdString();
  EXPECT_EQ(Strip->TabInfoCount(), Tabs + 1);
  EXPECT_EQ(Strip->SelectedPageID(), Here);
  EXPECT_EQ(Panel->GetTabCaption(Here), QStringLiteral("Marked"));
}

// What a link, a speed-dial tile or a bookmark asks for "in a new tab": a fresh
// own-engine tab, in front or behind, loads the address.
TEST_F(HTTPPanelBookmarksTest, ANewTabAskedWithAnAddressLoadsIt) {
  ManagerSettings(Manager)->SetNewBrowserTab(1);
  const QString Served = ServePage(QStringLiteral("asked.html"), QStringLiteral("<title>Asked</title><p>x</p>"));
  // A local page has no host: it opens in a new tab as well.
  const QString Local = WritePage(QStringLiteral("asked.html"), QStringLiteral("<title>Asked</title><p>y</p>"));
  THTTPPanel* Panel = AddTab();
  ASSERT_NE(Panel, nullptr);
  // Covers a served and a local address, both in front and behind. Tabs stay open between the
  // rounds, so the second round starts with the tab of the first one selected.
  for (const auto& [Address, Behind] : {std::pair{Served, false}, std::pair{Served, true}, std::pair{Local, false},
                                        std::pair{Local, true}}) {
    SCOPED_TRACE((Address + (Behind ? QStringLiteral(" behind") : QStringLiteral(" in front"))).toStdString());
    // Read before the request, because a tab opened in front changes the selection. A tab opened
    // behind must leave this page selected, otherwise the new one is expected.
    const int Shown = Strip->SelectedPageID();
    ASSERT_TRUE(Strip->RequestNewTab_Web(kPageTypeOwnEngineWeb, Address, QString(), QString(), Behind, false, false,
                                         -1));
    const int Made = Strip->GetPageIndexPageID(Strip->MaxPageIndex());
    const int Selected = Behind ? Shown : Made;
    EXPECT_TRUE(PumpUntil([&] { return Strip->SelectedPageID() == Selected; })) << Strip->SelectedPageID();
    int ListIndex = -1;
    auto* Page = dynamic_cast<TBrowserTabPage*>(Body->SearchPageID(Made, ListIndex));
    ASSERT_NE(Page, nullptr);
    auto* Opened = dynamic_cast<THTTPPanel*>(Page->Panel());
    ASSERT_NE(Opened, nullptr);
    EXPECT_TRUE(PumpUntil([&] { return Opened->GetTabCaption(Made) == QStringLiteral("Asked"); }))
        << Opened->GetTabCaption(Made).toStdString();
    // CurrentURI is compared only for tabs in front; for those behind, the caption "Asked" is the
    // sign that the page was loaded.
    if (!Behind) {
      EXPECT_EQ(Opened->CurrentURI(), Address);
    }
  }
}

}  // namespace
