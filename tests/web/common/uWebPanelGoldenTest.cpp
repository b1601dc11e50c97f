// Pictures of the web panel against the committed ones under docs/web/: the
// per-tab history list open under the bar, the security warning, and the docked
// bookmark explorer with its splitter (QUILL_REWRITE_EXPECTED=1 writes them anew).
#include <QApplication>
#include <QWidget>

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
    StartManager();
  }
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
  ASSERT_TRUE(win::RunUntil([&] { return P.BookmarksExplorerVisible(); }, kPatience));
  CompareWebPicture(Picture(), QStringLiteral("web-panel-docked-bookmarks"));
}

}  // namespace
