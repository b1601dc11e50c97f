// Pictures of the web panel against the committed ones under docs/web/: the
// per-tab history list open under the bar, the completion list with two site
// icons and the global history list (both from real databases), the security
// warning, and the docked bookmark explorer with its splitter
// (QUILL_REWRITE_EXPECTED=1 writes them anew).
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QWidget>

#include "bookmarks/ui/uBookmarkExplorer.h"
#include "service/manager/uDocumentCentralLink.h"
#include "storage/core/StorageTestSupport.h"
#include "ui/controls/uURIEditEx.h"

#include "platform/vcl/Forms.h"
#include "support/IconPackages.h"
#include "support/TestSystemFolders.h"
#include "ui/controls/uImgLibrary.h"
#include "ui/controls/uListBoxEx.h"
#include "web/common/WebPanelFixture.h"
#include "web/common/uButtonBar.h"

namespace {

constexpr win::DWORD kPatience = 10000;

class WebPanelGoldenTest : public WebPanelFixture {
 protected:
  void SetUp() override {
    WebPanelFixture::SetUp();
    ASSERT_TRUE(SystemFolders.IsValid());
    SetResourceReader(&BuiltInIconPackage);
    CreateGlobalImgLibrary();
    StartManager(UseDatabases());
  }
  virtual bool UseDatabases() const { return false; }
  void TearDown() override {
    WebPanelFixture::TearDown();
    DestroyGlobalImgLibrary();
    SetResourceReader(nullptr);
  }
  // The panel as shown, with nothing focused: no caret blinks in the pictures.
  QImage Picture() {
    if (QWidget* Focused = Form->Widget()->focusWidget()) Focused->clearFocus();
    Pump();
    return Panel->Widget()->grab().toImage();
  }

  TTempSystemFolders SystemFolders;
};

// The same over the real bookmarks.db and cache.db.
class WebPanelDatabaseGoldenTest : public WebPanelGoldenTest {
 protected:
  bool UseDatabases() const override { return true; }
  // A bookmark under the root whose site icon is a 16 x 16 square of aColour
  // with a white middle, kept in the file's cache table under aIconHash.
  void AddIconBookmark(const QString& aName, const QString& aURI, QColor aColour, int aIconHash) {
    AddBookmark(aName, aURI);
    QImage Icon(16, 16, QImage::Format_ARGB32);
    Icon.fill(aColour);
    for (int Y = 5; Y < 11; ++Y)
      for (int X = 5; X < 11; ++X) Icon.setPixelColor(X, Y, Qt::white);
    QByteArray Png;
    QBuffer Buffer(&Png);
    ASSERT_TRUE(Buffer.open(QIODevice::WriteOnly) && Icon.save(&Buffer, "PNG"));
    (void)SQLiteCli(Folders->DataFolder() + QStringLiteral("bookmarks.db"),
                    QStringLiteral("INSERT INTO cache(rsc_urihash, rsc_datastream) VALUES(%1, x'%2'); "
                                   "UPDATE bookmarks SET bk_icon_hash=%1 WHERE bk_uri='%3';")
                        .arg(aIconHash)
                        .arg(QString::fromLatin1(Png.toHex()), aURI));
  }
};

TEST_F(WebPanelGoldenTest, ThePerTabHistoryListUnderTheBar) {
  TRecordingWebPanel& P = MakePanel();
  P.ButtonBar()->SetURI(QStringLiteral("https://www.example.org/news/"));
  const char* Pages[][2] = {{"https://www.example.org/news/", "News of the day"},
                            {"https://www.example.org/", "Example home"},
                            {"https://docs.example.net/start", "Getting started"}};
  for (const auto& Page : Pages)
    ASSERT_TRUE(P.AddLocalHistoryItem(QString::fromLatin1(Page[0]), QString::fromLatin1(Page[1]), 46000.5));
  P.LocalHistoryLbx()->SetCount(3);
  P.ShowLocalHistory(TRect{4, 28, 603, 49});
  CompareWebPicture(Picture(), QStringLiteral("web-panel-local-history"));
}

TEST_F(WebPanelDatabaseGoldenTest, TheCompletionListWithTwoSiteIcons) {
  AddIconBookmark(QStringLiteral("Zqx garden"), QStringLiteral("https://zqxgarden.example/"), QColor(0, 120, 0),
                  11223344);
  AddIconBookmark(QStringLiteral("Zqx harbour"), QStringLiteral("https://zqxharbour.example/"), QColor(0, 60, 200),
                  55667788);
  TRecordingWebPanel& P = MakePanel();
  P.ButtonBar()->SetEnabledComp(true);
  P.ButtonBar()->SetURI(QStringLiteral("zqx"));
  P.ButtonBar()->URIEdit()->OnEditChange(P.ButtonBar()->URIEdit());
  ASSERT_TRUE(win::RunUntil([&] { return P.AutoCompleteVisible() && P.AutoCompleteLbx()->Count() == 3; }, kPatience));
  CompareWebPicture(Picture(), QStringLiteral("web-panel-autocomplete"));
}

TEST_F(WebPanelDatabaseGoldenTest, TheGlobalHistoryList) {
  // Rows of a fixed day are kept whatever their age.
  Settings().SetMaxHistoryLongevity(12);
  TDocumentCentralLink Documents(*Manager());
  const char* Pages[][2] = {{"https://www.example.org/", "Example home"},
                            {"https://docs.example.net/start", "Getting started"},
                            {"https://www.example.org/news/", "News of the day"}};
  for (int I = 0; I < 3; ++I) {
    const double Visit = 46000.25 + I / 4.0;
    ASSERT_TRUE(Documents.History_InsertHistoryItem(QString::fromLatin1(Pages[I][0]), QString::fromLatin1(Pages[I][1]),
                                                    Visit, Visit, Visit));
  }
  TRecordingWebPanel& P = MakePanel();
  P.ButtonBar()->SetEnabledComp(true);
  P.ButtonBar()->URIEdit()->OnArrowClick(P.ButtonBar()->URIEdit());
  ASSERT_TRUE(win::RunUntil([&] { return P.GlobalHistoryVisible() && P.GlobalHistoryLbx()->Count() == 3; }, kPatience))
      << P.GlobalHistoryLbx()->Count();
  CompareWebPicture(Picture(), QStringLiteral("web-panel-global-history"));
}

TEST_F(WebPanelGoldenTest, TheSecurityWarning) {
  TRecordingWebPanel& P = MakePanel();
  P.ShowWarning(QStringLiteral("https://phishing.example/login"), 1);
  CompareWebPicture(Picture(), QStringLiteral("web-panel-warning"));
}

TEST_F(WebPanelGoldenTest, TheDockedExplorerWithItsSplitter) {
  Settings().SetDockedBookmarks(true);
  Settings().SetDockedBookmarksWidth(220);
  TRecordingWebPanel& P = MakePanel();
  P.ButtonBar()->SetBookmarksBtnDown(true);
  P.ShowDockedBookmarkExplorer();
  // The explorer draws its rows only once its bookmark thread has said it is
  // ready, which a loaded machine can take a while to do.
  ASSERT_TRUE(
      win::RunUntil([&] { return P.BookmarksExplorerVisible() && P.BookmarkExplorer()->Initialized(); }, kPatience));
  CompareWebPicture(Picture(), QStringLiteral("web-panel-docked-bookmarks"));
}

}  // namespace
