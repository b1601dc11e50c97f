// Label rules stored from one reader tab reach the others of the same window: a
// window body with two news tabs and a feed tab, the real service object with
// newsgroups.db and feeds.db. What each tab holds afterwards is what its own
// database holds, so a tab that did not reload keeps the rules it started with.
#include <gtest/gtest.h>

#include "DialogTestSupport.h"
#include "FeedTestSupport.h"
#include "FetchManagerHarness.h"
#include "app/uBrowserTabBody.h"
#include "ui/pages/uBrowserTabPage.h"
#include "ui/pages/uPageTypes.h"
#include "news/uNNTPMessages.h"
#include "news/uNNTPThread.h"
#include "news/ui/uFeedPanel.h"
#include "news/ui/uFeedTabBodyLinks.h"
#include "news/ui/uNNTPPanel.h"
#include "news/ui/uNNTPPanelStatus.h"
#include "platform/win/Messages.h"
#include "service/manager/uNewsDatabaseCalls.h"
#include "service/manager/uFeedsDatabaseCalls.h"
#include "service/manager/uManagerThreads.h"
#include "ui/tabs/uGenericTabHeader.h"

namespace {

// Sixteen rules told apart by aTag.
TArticlesFlagsCfgArray Rules(const QString& aTag) {
  TArticlesFlagsCfgArray Result{};
  for (int I = 0; I < static_cast<int>(Result.size()); ++I) {
    Result[I].Field = LABEL_FIELD_SUBJECT;
    Result[I].ImageIdx = I;
    Result[I].SearchStr = QStringLiteral("%1 %2").arg(aTag).arg(I);
    Result[I].Description = QStringLiteral("%1 label %2").arg(aTag).arg(I);
  }
  return Result;
}

QStringList Texts(const TArticlesFlagsCfgArray& aRules) {
  QStringList Result;
  for (const TArticlesFlagsCfg& Rule : aRules)
    Result << QStringLiteral("%1|%2|%3|%4").arg(Rule.Field).arg(Rule.ImageIdx).arg(Rule.SearchStr, Rule.Description);
  return Result;
}

class ReaderTabsArtFlags : public testing::Test {
 protected:
  void SetUp() override {
    UseFeedGlobalLists();
    FManager = &FHarness.Start(false, false, true, [](TManagerFixture& aManager) {
      aManager.SetThreadFactory(TManagedThread::NNTPDB, {});
      aManager.SetThreadFactory(TManagedThread::SignatureDB, {});
      aManager.SetThreadFactory(TManagedThread::FeedsDB, {});
    });
    Main.Form->Manager = FManager;
    Main.Form->SetBounds(0, 0, 1000, 700);
    Header = TComponent::CreateOwned<TGenericTabHeader>(*Main.Form);
    Body = TComponent::CreateOwned<TBrowserTabBody>(*Main.Form);
    Header->SetParent(Main.Form.get());
    Header->SetHeight(28);
    Body->SetParent(Main.Form.get());
    Body->SetAlign(alClient);
    Body->SetDownloadManager(FManager);
    Header->SetTabBody(Body);
    Body->SetTabHeader(Header);
    Header->AfterCreation();
    Body->AfterCreation();
    RegisterTabPanelFactory(kPageTypeNNTP, CreateNNTPPanel);
    RegisterTabPanelFactory(kPageTypeFeed, CreateFeedPanel);
    News = Panel<TNNTPPanel>(kPageTypeNNTP);
    OtherNews = Panel<TNNTPPanel>(kPageTypeNNTP);
    Feed = Panel<TFeedPanel>(kPageTypeFeed);
    ASSERT_NE(News, nullptr);
    ASSERT_NE(OtherNews, nullptr);
    ASSERT_NE(Feed, nullptr);
    ASSERT_TRUE(Idle());
  }
  void TearDown() override {
    // The tabs go while the service object still runs.
    if (Header != nullptr) {
      EXPECT_TRUE(Main.Form->FreeComponent(Header));
    }
    if (Body != nullptr) {
      EXPECT_TRUE(Main.Form->FreeComponent(Body));
    }
    FHarness.Stop();
  }
  template <typename TPanel>
  TPanel* Panel(int aType) {
    int PageID = -1;
    int PageIndex = -1;
    if (!Header->AddPageType(aType, false, PageID, PageIndex, QString(), 0, false)) return nullptr;
    int ListIndex = -1;
    auto* Page = dynamic_cast<TBrowserTabPage*>(Body->SearchPageID(PageID, ListIndex));
    return Page != nullptr ? dynamic_cast<TPanel*>(Page->Panel()) : nullptr;
  }
  bool Idle() {
    return RunQtUntil(
        [&] {
          return News->ThreadInitialized() && News->Model().Tasks() == 0 && OtherNews->ThreadInitialized() &&
                 OtherNews->Model().Tasks() == 0 && Feed->ThreadInitialized() && Feed->Tasks() == 0;
        },
        10000);
  }
  static QStringList Held(TNNTPPanel* aPanel) {
    TArticlesFlagsCfgArray Copy{};
    EXPECT_TRUE(aPanel->CopyToArticlesFlagsCfgArray(Copy));
    return Texts(Copy);
  }
  static QStringList Held(TFeedPanel* aPanel) {
    TArticlesFlagsCfgArray Copy{};
    aPanel->CopyToArticlesFlagsCfgArray(Copy);
    return Texts(Copy);
  }

  TMainFormScope Main;
  TInstalledDialogService Service;
  TFetchManagerHarness FHarness;
  TDownloadManager* FManager = nullptr;
  TGenericTabHeader* Header = nullptr;
  TBrowserTabBody* Body = nullptr;
  TNNTPPanel* News = nullptr;
  TNNTPPanel* OtherNews = nullptr;
  TFeedPanel* Feed = nullptr;
};

TEST_F(ReaderTabsArtFlags, RulesSavedInTheFeedTabReloadEveryNewsTabOfTheWindow) {
  // newsgroups.db changes behind the news tabs' backs: only a reload shows it.
  TArticlesFlagsCfgArray NewsRules = Rules(QStringLiteral("news"));
  ASSERT_TRUE(NewsDatabaseCalls(FManager)->NNTP_SetArtFlags(NewsRules));
  ASSERT_NE(Held(News), Texts(NewsRules));
  Feed->CopyFromArticlesFlagsCfgArray(Rules(QStringLiteral("feed")));
  Feed->SaveArtFlags();
  ASSERT_TRUE(Idle());
  EXPECT_EQ(Held(News), Texts(NewsRules));
  EXPECT_EQ(Held(OtherNews), Texts(NewsRules));
  EXPECT_EQ(Held(Feed), Texts(Rules(QStringLiteral("feed"))));
  EXPECT_TRUE(Service->Boxes.empty());
  // Every tab of the body is told, the asking one included.
  EXPECT_EQ(RequestUpdatePanelArtFlags(Body, *News), 3);
  EXPECT_EQ(RequestUpdatePanelArtFlags(nullptr, *News), 1);
  ASSERT_TRUE(Idle());
}

TEST_F(ReaderTabsArtFlags, RulesSavedInANewsTabReachTheOtherNewsTabsAndTheFeedTab) {
  TArticlesFlagsCfgArray FeedRules = Rules(QStringLiteral("feed"));
  ASSERT_TRUE(FeedsDatabaseCalls(FManager)->Feeds_SetArtFlags(FeedRules));
  ASSERT_NE(Held(Feed), Texts(FeedRules));
  // The save as the news tab's options will start it: the rules handed to the
  // tab, the command to its thread, which stores them and answers.
  ASSERT_TRUE(News->CopyFromArticlesFlagsCfgArray(Rules(QStringLiteral("news"))));
  News->Model().AddTask(NNTP_TASK_SAVE_ARTFLAGS);
  ASSERT_TRUE(win::PostThreadMessage(News->Thread()->ThreadID(), NNTP_SAVE_ARTFLAGS_MSG, 0, 0));
  ASSERT_TRUE(Idle());
  EXPECT_FALSE(News->Model().HasTask(NNTP_TASK_SAVE_ARTFLAGS));
  EXPECT_EQ(Held(OtherNews), Texts(Rules(QStringLiteral("news"))));
  EXPECT_EQ(Held(News), Texts(Rules(QStringLiteral("news"))));
  EXPECT_EQ(Held(Feed), Texts(FeedRules));
  EXPECT_TRUE(Service->Boxes.empty());
}

}  // namespace
