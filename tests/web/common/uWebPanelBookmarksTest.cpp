// The web panel's bookmark question over a real bookmarks.db: a confirmed
// bookmark is stored (read back with sqlite3), a cancelled one is not; a page
// feed's row asks for its folder.
#include <gtest/gtest.h>

#include "bookmarks/ui/uBookmarkFolderSelectorForm.h"
#include "news/ui/uFeedFolderSelector.h"
#include "ui/controls/uListBoxEx.h"
#include "platform/vcl/VclTestSupport.h"
#include "storage/core/StorageTestSupport.h"
#include "web/common/WebPanelFixture.h"

namespace {

constexpr int kPatience = 10000;

class WebPanelBookmarksTest : public WebPanelFixture {
 protected:
  void SetUp() override {
    WebPanelFixture::SetUp();
    StartManager(true);
  }
  // The selector answers OK (or Cancel) once its folders are read.
  bool Ask(TRecordingWebPanel& aPanel, const QString& aURI, bool aConfirm) {
    const TRunnerScope Runner([&](TCustomForm& aForm) {
      auto* Form = dynamic_cast<TBookmarkFolderSelectorForm*>(&aForm);
      ASSERT_NE(Form, nullptr);
      ASSERT_TRUE(RunQtUntil([&] { return Form->Updated() && Form->Status() == 0; }, kPatience));
      if (!aConfirm) {
        Form->CancelBtnClick();
        return;
      }
      Form->OKBtnClick();
      // The window closes once the worker stored the bookmark.
      ASSERT_TRUE(RunQtUntil([&] { return Form->ModalResult() == mrOk; }, kPatience));
    });
    return aPanel.AddBookmark(aURI, QStringLiteral("Kept page"), QStringLiteral("0"));
  }
  QString Stored(const QString& aURI) const {
    return QString::fromUtf8(SQLiteCli(Folders->DataFolder() + QStringLiteral("bookmarks.db"),
                                       QStringLiteral("SELECT bk_name || '|' || bk_type FROM bookmarks "
                                                      "WHERE bk_uri='%1';")
                                           .arg(aURI)))
        .trimmed();
  }
};

TEST_F(WebPanelBookmarksTest, AConfirmedBookmarkIsStoredAndACancelledOneIsNot) {
  TRecordingWebPanel& P = MakePanel();
  EXPECT_FALSE(P.AddBookmark(QString(), QStringLiteral("No address"), QStringLiteral("0")));
  EXPECT_FALSE(Ask(P, QStringLiteral("https://dropped.example/"), false));
  EXPECT_TRUE(Stored(QStringLiteral("https://dropped.example/")).isEmpty());
  ModuleForm->Posted.clear();
  EXPECT_TRUE(Ask(P, QStringLiteral("https://kept.example/"), true));
  EXPECT_TRUE(RunQtUntil([&] { return Stored(QStringLiteral("https://kept.example/")) == "Kept page|2"; }, kPatience))
      << Stored(QStringLiteral("https://kept.example/")).toStdString();
  // Every window's explorers read the bookmarks again.
  EXPECT_EQ(ModuleForm->Posted, std::vector<win::UINT>{kMainModuleRefreshWebBookmarks});
}

TEST_F(WebPanelBookmarksTest, AFeedRowOpensTheFolderSelectorWithTheFeed) {
  TRecordingWebPanel& P = MakePanel();
  P.Feeds = {{QStringLiteral("https://news.example/rss"), QStringLiteral("Example news")},
             {QStringLiteral("https://news.example/atom"), QStringLiteral("Example atom")}};
  P.FeedInfoLbx()->SetCount(2);
  P.ShowFeedInfo(TRect{400, 28, 699, 49});
  EXPECT_EQ(P.FeedInfoLbx()->ItemText(1), QStringLiteral("Example atom"));
  P.FeedInfoLbx()->SetItemIndex(1);
  TFeedSubscription Asked;
  {
    const TRunnerScope Runner([&](TCustomForm& aForm) {
      auto* Form = dynamic_cast<TFeedFolderSelectorForm*>(&aForm);
      ASSERT_NE(Form, nullptr);
      Asked = Form->FeedSubscription();
      Form->SetModalResult(mrCancel);
    });
    P.FeedInfoLbxClick(P.FeedInfoLbx());
  }
  EXPECT_EQ(Asked.name, QStringLiteral("Example atom"));
  EXPECT_EQ(Asked.Link, QStringLiteral("https://news.example/atom"));
  EXPECT_FALSE(P.FeedInfoVisible());
}

}  // namespace
