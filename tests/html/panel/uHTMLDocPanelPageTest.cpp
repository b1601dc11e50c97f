// Whole pages through the panel: a page from nginx on loopback is fetched by the
// service object, laid out and drawn by its engine thread into the panel's back
// buffer; a followed page and Back show the kept document without a new request,
// a click on a link navigates, a rebuilt entry posts its form again, and the
// link to the service object reads and writes its settings, and a drop-down
// SELECT's pop-up opens below it and hands the choice back to the engine thread.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <functional>
#include <QTemporaryDir>

#include "DocPanelTestSupport.h"
#include "DocumentFixture.h"
#include "html/document/uDocument.h"
#include "html/forms/uOPTION_Element.h"
#include "html/forms/uSELECT_Element.h"
#include "html/forms/uSelectPopup.h"
#include "html/panel/uDOMInspector.h"
#include "html/panel/uDocPanelCentralLink.h"
#include "foundation/uFormDataSet.h"
#include "foundation/uURI.h"
#include "platform/gfx/GdiObjects.h"
#include "platform/vcl/Menus.h"
#include "platform/win/Messages.h"
#include "support/NginxServer.h"
#include "service/manager/uDocumentPanelCalls.h"
#include "service/manager/uManagerSettings.h"

namespace {

// Runs the panel against a real server. The server, its pages and its access log are shared by the
// suite, while each test starts and stops its own live panel. Loading and drawing go on in other
// threads, so tests wait with RunUntil, which keeps the main thread's messages moving, before they
// look at a result.
class DocPanelPage : public testing::Test, protected TLiveDocPanel {
 protected:
  static void SetUpTestSuite() {
    sFolder = new QTemporaryDir;
    sServer = new TNginxServer(sFolder->path());
    // The log is switched on and the pages are written before the server starts, so the first
    // request already finds both.
    sServer->EnableAccessLog();
    const auto write = [](const char* aName, const QByteArray& aBytes) {
      QFile file(sServer->DocumentRoot() + u'/' + QLatin1StringView(aName));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(aBytes);
    };
    write("green.html",
          "<html><body style=\"background: #00ff00; margin: 0\"><p><a href=\"blue.html\">to blue</a></p></body></html>");
    write("blue.html", "<html><body style=\"background: #0000ff\"><p>blue</p></body></html>");
    // One option outside the group, and a group with one option that can be chosen and one that
    // can't. This is the smallest list that gives the pop-up a nested level, a check mark and a
    // disabled item.
    write("select.html",
          "<html><body style=\"margin: 20px\"><form><select name=s style=\"width: 120px\">"
          "<option selected>A<optgroup label=G><option>B<option disabled>C</optgroup></select></form></body></html>");
    // Scrolling is forced, so both bars are there however little the page holds, and with them the
    // size grip in their corner.
    write("grip.html", "<html style=\"overflow: scroll\"><body><p>bars both ways</p></body></html>");
    write("picture.html", "<html><body><img src=\"red.png\"></body></html>");
    // Twice as wide as it is high, so that the inspector test can tell a picture that keeps its
    // shape from one stretched to fill a square cell.
    QImage red(40, 20, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(sServer->DocumentRoot() + QStringLiteral("/red.png"), "PNG"));
    ASSERT_TRUE(sServer->Start()) << sServer->Error().toStdString();
  }
  static void TearDownTestSuite() {
    if (sServer != nullptr) {
      EXPECT_TRUE(sServer->Stop());
    }
    // The server works inside the folder, so it goes first; deleting the QTemporaryDir removes the
    // files.
    delete sServer;
    delete sFolder;
    sServer = nullptr;
    sFolder = nullptr;
  }
  void SetUp() override { ASSERT_TRUE(StartLivePanel()); }
  void TearDown() override { StopLivePanel(); }
  // Loads the page (into a new entry) and waits until it is processed and drawn.
  bool Load(const char* aPath) {
    // Read before the load starts, so that a page processed quickly still counts as newer than
    // this number.
    const int before = Processed;
    const QString address = Scene->Panel->LoadFromURI(sServer->Url(u'/' + QString::fromLatin1(aPath)), kSchemeHttp, true);
    // An empty address is reported, but the wait still runs, so the failure also shows the
    // document status and the requests made.
    if (address.isEmpty()) ADD_FAILURE() << "no address: " << sServer->Url(u'/' + QString::fromLatin1(aPath)).toStdString();
    const bool done = AwaitShown(before);
    if (!done)
      ADD_FAILURE() << "status " << (Scene->Panel->Document() ? Scene->Panel->Document()->DocStatus() : -1)
                    << " processed " << Processed << " requests "
                    << sServer->AccessLogLines().join(u'\n').toStdString();
    return done;
  }
  // Counts log lines that contain the text anywhere, so a longer path with this one inside it is
  // counted too.
  qsizetype Requests(const QString& aPath) const { return sServer->AccessLogLines().filter(aPath).size(); }

  static QTemporaryDir* sFolder;
  static TNginxServer* sServer;
};

QTemporaryDir* DocPanelPage::sFolder = nullptr;
TNginxServer* DocPanelPage::sServer = nullptr;

TEST_F(DocPanelPage, APageFromTheServerIsDrawnAndBackShowsTheKeptDocument) {
  ASSERT_TRUE(Load("green.html"));
  // This point lies far from the text at the top left, so it shows the plain background colour of
  // the page.
  EXPECT_EQ(Pixel(600, 350), 0x00FF00u);
  // Kept to compare identity later: Back must bring this very object to the front, not an equal
  // page loaded anew.
  TDocument* green = Scene->Panel->Document();
  ASSERT_TRUE(Load("blue.html"));
  EXPECT_EQ(Pixel(600, 350), 0x0000FFu);
  EXPECT_EQ(Scene->Panel->DocHistoryList()->GetDocHistory(Scene->FirstPageID)->Count(), 2);
  Scene->Panel->PrevURI();
  EXPECT_EQ(Scene->Panel->Document(), green);
  // The document changes at once, but its pixels return only when it has been drawn again, hence
  // the wait.
  EXPECT_TRUE(win::RunUntil([&] { return Pixel(600, 350) == 0x00FF00u; }, 10000));
  // Still the single request of the first load: going back fetched nothing.
  EXPECT_EQ(Requests(QStringLiteral("/green.html")), 1);
  Scene->Panel->NextURI();
  EXPECT_TRUE(win::RunUntil([&] { return Pixel(600, 350) == 0x0000FFu; }, 10000));
  EXPECT_EQ(Requests(QStringLiteral("/blue.html")), 1);
}

TEST_F(DocPanelPage, TheSizeGripResizesTheWindowAndARightClickThereStillOpensTheMenu) {
  ASSERT_TRUE(Load("grip.html"));
  const TRect grip = Scene->Panel->Document()->GetFinalScrollBarSizeGripRect();
  // With an empty rectangle the clicks below would land somewhere else and prove nothing.
  ASSERT_GT(grip.Right, grip.Left);
  bool menu = false;
  // Captures a local by reference, so it is removed again before the test ends.
  SetPopupMenuTracker([&](TMenu&, win::UINT, int, int) {
    menu = true;
    return true;
  });
  // The cursor is given in screen coordinates and the mouse messages in client coordinates. Both
  // have to name the same spot, two pixels inside the grip.
  Scene->Screen->Cursor = Scene->Panel->ClientToScreen(TPoint{grip.Left + 2, grip.Top + 2});
  const win::LPARAM at = PackSignedPoint(TPoint{grip.Left + 2, grip.Top + 2});
  (void)Scene->Panel->Perform(win::WM_LBUTTONDOWN, win::MK_LBUTTON, at);
  (void)Scene->Panel->Perform(win::WM_LBUTTONUP, 0, at);
  // Checked before the right click, so the one resize can only come from the left button.
  EXPECT_EQ(Scene->Panel->SystemResizes(), 1);
  (void)Scene->Panel->Perform(win::WM_RBUTTONDOWN, win::MK_RBUTTON, at);
  // The menu doesn't open inside Perform; messages have to be pumped until it is asked for.
  EXPECT_TRUE(win::RunUntil([&] { return menu; }, 10000));
  SetPopupMenuTracker(nullptr);
}

TEST_F(DocPanelPage, AClickOnALinkNavigatesThroughTheEngineThread) {
  ASSERT_TRUE(Load("green.html"));
  TDocument* green = Scene->Panel->Document();
  TElement* paragraph = FindElement(*green, QStringLiteral("p"));
  ASSERT_NE(paragraph, nullptr);
  // The paragraph holds nothing but the link.
  const TRect line = paragraph->GetFinalInnerRect();
  // The paragraph is a block and reaches far beyond its short text, so its centre would miss the
  // link. Four pixels from the left edge, at half height, hits the first letter.
  const TPoint at{line.Left + 4, (line.Top + line.Bottom) / 2};
  Scene->Screen->Cursor = Scene->Panel->ClientToScreen(at);
  const int before = Processed;
  (void)Scene->Panel->Perform(win::WM_MOUSEMOVE, 0, PackSignedPoint(at));
  (void)Scene->Panel->Perform(win::WM_LBUTTONDOWN, win::MK_LBUTTON, PackSignedPoint(at));
  (void)Scene->Panel->Perform(win::WM_LBUTTONUP, 0, PackSignedPoint(at));
  // All three conditions are needed. A higher count alone could belong to the old page, and a new
  // document alone may still be loading; only status 0 on a document other than green ends the
  // wait.
  ASSERT_TRUE(win::RunUntil(
      [&] {
        const TDocument* shown = Scene->Panel->Document();
        return Processed > before && shown != green && shown->DocStatus() == 0;
      },
      20000))
      << sServer->AccessLogLines().join(u'\n').toStdString();
  EXPECT_TRUE(Scene->Panel->Document()->OriginalURI().endsWith(QStringLiteral("/blue.html")));
  EXPECT_EQ(Scene->Panel->DocHistoryList()->GetDocHistory(Scene->FirstPageID)->Count(), 2);
  EXPECT_TRUE(win::RunUntil([&] { return Pixel(600, 350) == 0x0000FFu; }, 10000));
}

TEST_F(DocPanelPage, TheLinkReadsAndWritesTheManagersSettings) {
  TDownloadManager& manager = Harness.Manager();
  // Both values are tried so that a getter stuck at either one fails, whatever the setting was
  // before.
  for (const bool on : {true, false}) {
    ManagerSettings(&manager)->SetAskOpenLink(on);
    EXPECT_EQ(Central->AskOpenLink(), on);
    // "Allow automatic reload" changes the manager's own setting.
    Central->SetRefreshDocs(on);
    EXPECT_EQ(ManagerSettings(&manager)->RefreshDocs(), on);
    EXPECT_EQ(Central->RefreshDocs(), on);
  }
  ManagerSettings(&manager)->SetDefaultViewerFont(QStringLiteral("DejaVu Sans"));
  // Fetched after the font was set, so it must already carry the new name. Values the manager
  // holds are compared with the manager, the others with plain numbers.
  const TDocPanelSettings settings = Central->EngineSettings();
  EXPECT_EQ(settings.DefaultViewerFont, QStringLiteral("DejaVu Sans"));
  EXPECT_EQ(settings.UseMinimumFontHeight, ManagerSettings(&manager)->UseMinimumFontHeight());
  EXPECT_EQ(settings.MaxCSSImportLevel, 50u);
  EXPECT_EQ(settings.TimerInterval, 1000u);
  EXPECT_EQ(settings.TimerInitialDelay, 1000u);
  EXPECT_FALSE(settings.ShowDeveloperTools);
  EXPECT_EQ(Central->ClosePageOnNewTab(), ManagerSettings(&manager)->ClosePageOnNewTab());
  EXPECT_EQ(Central->DefaultStyle(), ManagerSettings(&manager)->DefaultStyle());
}

TEST_F(DocPanelPage, ARebuiltEntryPostsItsFormAgain) {
  ASSERT_TRUE(Load("green.html"));
  TDocInfo* entry = Scene->Panel->DocHistoryList()->GetDocInfo_PageID(Scene->FirstPageID);
  ASSERT_NE(entry, nullptr);
  TFormDataSetList form;
  // The list owns its items.
  form.Add(std::make_unique<TFormDataSetItem>(TFormDataSetItem{QStringLiteral("q"), QStringLiteral("panel"), 0}).release());
  // The suite writes no such page. The test needs only the request in the log, not a document that
  // can be shown.
  entry->URI = sServer->Url(QStringLiteral("/posted.html"));
  // The entry is changed in place and then loaded again, which is how the form has to find its way
  // from the history entry into the new document and from there into the request.
  entry->SetRequestData(&form, QString());
  Scene->Panel->LoadFromDocInfo(entry, QString(), true, Scene->FirstPageID);
  ASSERT_NE(Scene->Panel->Document()->FormDataSetList(), nullptr);
  EXPECT_EQ(Scene->Panel->Document()->FormDataSetList()->Count(), 1);
  // Waiting for the first line also makes the call to first() below valid.
  ASSERT_TRUE(win::RunUntil([&] { return Requests(QStringLiteral("/posted.html")) > 0; }, 20000));
  EXPECT_TRUE(sServer->AccessLogLines().filter(QStringLiteral("/posted.html")).first().contains(QStringLiteral("POST")))
      << sServer->AccessLogLines().join(u'\n').toStdString();
}

TEST_F(DocPanelPage, ASelectsPopUpOpensBelowItAndTheChoiceSelectsTheOption) {
  ASSERT_TRUE(Load("select.html"));
  TDocument* document = Scene->Panel->Document();
  auto* select = dynamic_cast<TSELECT_Element*>(FindElement(*document, QStringLiteral("select")));
  ASSERT_NE(select, nullptr);
  QStringList items;
  TPoint shownAt;
  int popups = 0;
  // Plays the user for each pop-up: writes the menu down as text, notes its position and picks B.
  // The list is cleared each time, so it holds only the latest menu.
  SetPopupMenuTracker([&](TMenu& aMenu, win::UINT, int aX, int aY) {
    items.clear();
    // A std::function, because the lambda calls itself for sub-menus. Each level adds two blanks,
    // so C inside the group becomes "  C (disabled)".
    const std::function<void(const TMenuItem&, const QString&)> dump = [&](const TMenuItem& aParent,
                                                                          const QString& aIndent) {
      for (int i = 0; i < aParent.Count(); ++i) {
        const TMenuItem& item = *aParent.Items(i);
        items << aIndent + item.Caption() + (item.Checked() ? QStringLiteral(" [x]") : QString()) +
                     (item.Enabled() ? QString() : QStringLiteral(" (disabled)"));
        dump(item, aIndent + QStringLiteral("  "));
      }
    };
    dump(aMenu.Items(), QString());
    shownAt = TPoint{aX, aY};
    // The user picks B inside the group.
    aMenu.Items().Items(1)->Items(0)->Click();
    // Items(1) is the group G and its Items(0) is B. The counter goes up last, so the waits below
    // end only after the menu was recorded and the choice made.
    ++popups;
    return true;
  });
  const TRect box = select->GetFinalInnerRect();
  // The centre of the box: edges at 20 and 140, for example, give 80.
  const TPoint at{(box.Left + box.Right) / 2, (box.Top + box.Bottom) / 2};
  // A whole click as the window would see it: the move comes first, then press and release at the
  // same point.
  const auto click = [&] {
    Scene->Screen->Cursor = Scene->Panel->ClientToScreen(at);
    (void)Scene->Panel->Perform(win::WM_MOUSEMOVE, 0, PackSignedPoint(at));
    (void)Scene->Panel->Perform(win::WM_LBUTTONDOWN, win::MK_LBUTTON, PackSignedPoint(at));
    (void)Scene->Panel->Perform(win::WM_LBUTTONUP, 0, PackSignedPoint(at));
  };
  click();
  ASSERT_TRUE(win::RunUntil([&] { return popups > 0; }, 20000));
  EXPECT_EQ(items, (QStringList{"A [x]", "G", "  B", "  C (disabled)"}));
  // The menu's top-left corner is the SELECT's bottom-left corner on the screen.
  EXPECT_EQ(shownAt, Scene->Panel->ClientToScreen(SelectPopupPoint(*select)));
  // The choice is made on the engine thread, which owns the document: the next
  // pop-up it fills shows B chosen (the test reads no node the thread writes).
  click();
  ASSERT_TRUE(win::RunUntil([&] { return popups > 1; }, 20000));
  SetPopupMenuTracker(nullptr);
  // The mark has moved from A to B, which shows that the first choice reached the document.
  EXPECT_EQ(items, (QStringList{"A", "G", "  B [x]", "  C (disabled)"}));
  // One pop-up for each click: making a choice must not open another one.
  EXPECT_EQ(popups, 2);
}

// The inspector's "Images" rows draw the manager's own pictures: the panel hands
// its launcher the central link, which draws image i of the manager's list
// fitted into the cell, and nothing for an index outside the list.
TEST_F(DocPanelPage, TheInspectorDrawsTheManagersImagesFittedIntoTheirCell) {
  ASSERT_TRUE(Load("picture.html"));
  // The panel hands the helper out as a more general type; the cast gives null if it is some other
  // class.
  const auto helper = std::dynamic_pointer_cast<TDevHelper>(Scene->Panel->DevHelper());
  ASSERT_NE(helper, nullptr);
  IDOMInspectorImages* images = helper->DownloadManager();
  // The same object, not merely a link to the same manager.
  ASSERT_EQ(images, Central.get());
  TDownloadManager& manager = Harness.Manager();
  ASSERT_TRUE(win::RunUntil([&] { return DocumentPanelCalls(&manager)->ImageCount() >= 1; }, 10000));

  // Each call starts with a fresh white cell, so a pixel that isn't white was drawn by this call.
  const auto draw = [&](int aIndex) {
    QImage cell(60, 60, QImage::Format_RGB32);
    cell.fill(Qt::white);
    gfx::TDeviceContext dc(cell);
    images->FitImageOnRect(aIndex, &dc, TRect{0, 0, 60, 60});
    return cell;
  };
  // The mask drops the top byte, which QImage::pixel fills with alpha: 0xFFFF0000 becomes
  // 0xFF0000.
  const auto red = [](const QImage& aCell, int aX, int aY) { return (aCell.pixel(aX, aY) & 0xFFFFFF) == 0xFF0000u; };
  // The picture is drawn whole once it has arrived, at its own place in the list.
  int index = -1;
  // A picture can be listed before its data has arrived, so the whole list is drawn again on each
  // round until the centre of some cell turns red. The first hit stays, as the inner loop ends
  // once index is no longer negative.
  ASSERT_TRUE(win::RunUntil(
      [&] {
        for (int i = 0; i < DocumentPanelCalls(&manager)->ImageCount() && index < 0; ++i)
          if (red(draw(i), 30, 30)) index = i;
        return index >= 0;
      },
      10000));
  const QImage drawn = draw(index);
  EXPECT_FALSE(red(drawn, 30, 5)) << "40 by 20 keeps its shape: nothing above it";
  EXPECT_FALSE(red(drawn, 5, 30)) << "and is not stretched past its width";
  // Centred at its own size, the picture starts at (60 - 40) / 2 = 10 across and (60 - 20) / 2 =
  // 20 down. This point is two pixels inside that corner, while the two white points above lie
  // outside the area.
  EXPECT_TRUE(red(drawn, 12, 22));
  // The edges on both sides and one far off: -1 is just before the first image, and the count
  // itself is one past the last.
  for (const int outside : {-1, DocumentPanelCalls(&manager)->ImageCount(), 1000}) {
    const QImage untouched = draw(outside);
    EXPECT_EQ(untouched.pixel(30, 30) & 0xFFFFFF, 0xFFFFFFu) << "index " << outside;
  }
}

}  // namespace
